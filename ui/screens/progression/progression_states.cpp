/*
 * Reduces season and quest data to one state each by returning at the first check that holds, so
 * the order of the ifs is the priority.
 */
#include "ui/screens/progression/progression_states.h"

namespace progression {

main_hub::SeasonState SeasonStateExtensions::Get(const metagame::PlayerSeason& season,
                                                 const metagame::IQuestsCacheReadonly& quests) {
  using main_hub::SeasonState;
  const metagame::RewardsTrack& track = season.RewardsTrack();
  if (track.HasClaimableRewards()) return SeasonState::HasClaimableRewards;
  if (quests.HasQuestsToClaim()) return SeasonState::HasClaimableQuests;
  if (quests.HasUnseenQuest()) return SeasonState::HasUnseenQuests;
  if (track.IsComplete()) return SeasonState::Complete;
  return SeasonState::Default;
}

main_hub::QuestsState QuestStateExtensions::Get(const metagame::IQuestsCacheReadonly& quests) {
  using main_hub::QuestsState;
  // Asked first, so it must be false while something can still be claimed, such as a ready victory
  // bag after all quests are claimed.
  if (quests.HasNoQuestsLeft()) return QuestsState::HasNoQuestsLeft;
  if (quests.HasQuestsRewardsToClaim()) return QuestsState::HasClaimableRewards;
  if (quests.HasUnseenQuest()) return QuestsState::HasUnseenQuests;
  return QuestsState::Default;
}

}  // namespace progression
