#pragma once

// The season's and the quests' notification states that the home tab's
// buttons show, and ProgressionStates, which hands both rules to the home
// tab. Each rule takes the first state whose condition holds:
//   season: claimable track rewards (either side), quests to claim, an
//           unseen quest, a complete track, else Default;
//   quests: nothing left to do, rewards to claim, an unseen quest, else
//           Default.
// Stateless; frame-loop only (the caches are).

#include "metagame/caches/quests_cache.h"
#include "metagame/models/player_season.h"
#include "ui/screens/main_hub/home_button_neighbours.h"

namespace progression {

struct SeasonStateExtensions {
  static main_hub::SeasonState Get(const metagame::PlayerSeason& season, const metagame::IQuestsCacheReadonly& quests);
};

struct QuestStateExtensions {
  static main_hub::QuestsState Get(const metagame::IQuestsCacheReadonly& quests);
};

class ProgressionStates final : public main_hub::IProgressionStates {
 public:
  main_hub::SeasonState GetSeasonState(const metagame::PlayerSeason& season,
                                       const metagame::IQuestsCacheReadonly& quests) const override {
    return SeasonStateExtensions::Get(season, quests);
  }
  main_hub::QuestsState GetQuestsState(const metagame::IQuestsCacheReadonly& quests) const override {
    return QuestStateExtensions::Get(quests);
  }
};

}  // namespace progression
