/*
 * Turns calls about quests and the season track into a named event with an ordered key list, and
 * hands both to SendEvent. Quest events take their name from the quest type plus a suffix;
 * progress, completion and claim also share one helper for their opening keys. Season events start
 * from the player's balances and tour, then add their own keys. The quests cache and the current
 * track are both optional and are checked where they are used. The specific perk calls only format
 * their bonus text and go through SubscriptionUsePerk.
 */
#include <memory>
#include <utility>

#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Quest and season track events: quests shown, progressed, completed and claimed, the season track's points,
// screens and prizes, and the season's perks. Stateless: every value is read at the call.

namespace telemetry {
namespace {

// clang-format off
constexpr std::pair<SeasonPointsSource, const char*> kSourceNames[] = {
    {SeasonPointsSource::MatchPoints, "MatchPoints"},
    {SeasonPointsSource::TournamentMatchPoints, "TournamentMatchPoints"},
    {SeasonPointsSource::QuestPoints, "QuestPoints"},
    {SeasonPointsSource::VictoryBag, "VictoryBag"},
};
// clang-format on

// The member's name; its number for a value that names none.
std::string SourceName(SeasonPointsSource source) {
  // A linear scan is enough for four entries. An enum value without a row here is still reported,
  // as its number, so a new source needs a row to appear by name.
  for (const auto& [member, name] : kSourceNames) {
    if (member == source) return name;
  }
  return std::to_string(static_cast<int32_t>(source));
}

// "QuestId", "QuestName" (the template) and "QuestLevel" (the difficulty), which every quest event opens with.
AnalyticsObjectParameters QuestParameters(const std::string& quest_id, const std::string& template_id,
                                          const std::string& difficulty) {
  return {{"QuestId", quest_id}, {"QuestName", template_id}, {"QuestLevel", difficulty}};
}

}  // namespace

// Joins a prefix chosen by type to the caller's suffix: Daily with "Progress" gives
// "DailyQuestsProgress". Lifetime quests go out under the "OnboardingQuests" prefix, so the enum
// name can't be used to search for these events.
std::string AnalyticsWrapper::GetQuestsEventName(metagame::QuestType type, const char* suffix) {
  switch (type) {
    case metagame::QuestType::Premium:
      return std::string("PremiumQuests") + suffix;
    case metagame::QuestType::Lifetime:
      return std::string("OnboardingQuests") + suffix;
    case metagame::QuestType::Daily:
      return std::string("DailyQuests") + suffix;
    default:
      // No prefix for this type: the whole name is empty, and the event still goes out under it.
      return "";
  }
}

// The order of this list is the order of the events: daily, lifetime, premium. A type with no
// active quests is skipped by QuestsShow, so a call sends between zero and three events.
void AnalyticsWrapper::ShowQuests() {
  for (metagame::QuestType type :
       {metagame::QuestType::Daily, metagame::QuestType::Lifetime, metagame::QuestType::Premium}) {
    QuestsShow(type);
  }
}

// Sends one event for the whole type, with its active quests encoded into a single QuestStatus
// text. Without a quests cache, or with no active quest of the type, nothing is sent. The other
// quest events need no such check because their data arrives as arguments.
void AnalyticsWrapper::QuestsShow(metagame::QuestType type) {
  if (dependencies_.questsCache == nullptr) return;
  const metagame::QuestList quests = dependencies_.questsCache->GetActiveQuestsByType(type);
  if (quests.empty()) return;
  SendEvent(GetQuestsEventName(type, "Show"), {{"QuestStatus", AnalyticsEncodings::StringfyQuests(quests, Culture())}});
}

// The scores are sent as given; the delta is not computed or checked here, so the caller must keep
// them consistent, for example previous 2, delta 3, current 5. Completion is not announced from
// here either: the caller sends QuestCompletion as a separate event.
void AnalyticsWrapper::QuestsProgress(metagame::QuestType type, const std::string& quest_id,
                                      const std::string& template_id, const std::string& difficulty,
                                      int32_t previous_score, int32_t delta_score, int32_t current_score,
                                      int32_t target_score, bool completed) {
  AnalyticsObjectParameters parameters = QuestParameters(quest_id, template_id, difficulty);
  parameters.emplace_back("PreviousScore", previous_score);
  parameters.emplace_back("DeltaScore", delta_score);
  parameters.emplace_back("CurrentScore", current_score);
  parameters.emplace_back("CompletionScore", target_score);
  parameters.emplace_back("CompletionStatus", completed);
  SendEvent(GetQuestsEventName(type, "Progress"), parameters);
}

void AnalyticsWrapper::QuestCompletion(metagame::QuestType type, const std::string& quest_id,
                                       const std::string& template_id, const std::string& difficulty,
                                       int32_t target_score, const std::string& reward_type, int32_t reward_amount) {
  AnalyticsObjectParameters parameters = QuestParameters(quest_id, template_id, difficulty);
  // CompletionScore is the target here too, the same meaning as in the progress event, not the
  // score the player reached.
  parameters.emplace_back("CompletionScore", target_score);
  parameters.emplace_back("RewardKind", reward_type);
  parameters.emplace_back("RewardAmount", reward_amount);
  SendEvent(GetQuestsEventName(type, "Completion"), parameters);
}

void AnalyticsWrapper::QuestsClaimReward(metagame::QuestType type, const std::string& quest_id,
                                         const std::string& template_id, const std::string& difficulty,
                                         const std::string& reward_type, int32_t reward_amount) {
  AnalyticsObjectParameters parameters = QuestParameters(quest_id, template_id, difficulty);
  parameters.emplace_back("RewardKind", reward_type);
  parameters.emplace_back("RewardAmount", reward_amount);
  SendEvent(GetQuestsEventName(type, "ClaimReward"), parameters);
}

// Opening keys of the season events in this file. Callers append to the returned list, so these
// three stay in front. The balances are those at the moment of the call, so a caller that changes
// them first reports the new amounts.
AnalyticsObjectParameters AnalyticsWrapper::GetBaseBattlePassParameters() const {
  return {
      {"PlayerHardCurrency", Gems()},
      {"PlayerSoftCurrency", Coins()},
      {"HighestUnlockedTour", HighestUnlockedTourNumber()},
  };
}

// The scores come from the progress record, the target and collected rewards from the track as it
// stands now, so the track must already have taken the points. Current need not equal previous
// plus delta, because passing a milestone uses up its points: 10 + 25 with a milestone at 30
// leaves 5, and the next target is then 40.
void AnalyticsWrapper::BattlePassProgress(SeasonPointsSource points_source,
                                          const metagame::RewardsTrack::Progress& progress) {
  // Without a current season the track's values are left out.
  const metagame::RewardsTrack* track = CurrentRewardsTrack();
  AnalyticsObjectParameters parameters = GetBaseBattlePassParameters();
  parameters.emplace_back("Source", SourceName(points_source));
  parameters.emplace_back("PreviousPoints", progress.PreviousScore);
  parameters.emplace_back("DeltaPoints", progress.Amount);
  parameters.emplace_back("CurrentPoints", progress.Score);
  // A default AnalyticsValue keeps the key out of the sent event. Sending 0 instead would read as
  // a real target.
  parameters.emplace_back("NextRewardPoints", track ? AnalyticsValue(track->TargetScore()) : AnalyticsValue());
  parameters.emplace_back("MilestoneCompleted", progress.UnlockedMilestone);
  parameters.emplace_back("CollectedRewards", track ? AnalyticsValue(AnalyticsEncodings::StringfyRewards(
                                                          track->GetCollectedRewards(), Culture()))
                                                    : AnalyticsValue());
  SendEvent("BattlePassProgress", parameters);
}

// The two optional sources are treated differently when missing: without a quests cache both
// challenge keys are still sent, while without a current track PrizesToClaim is left out.
void AnalyticsWrapper::EnteredBattlePassScreen() {
  const engine::CultureInfo& culture = Culture();
  const metagame::IQuestsCacheReadonly* quests = dependencies_.questsCache;
  const metagame::RewardsTrack* track = CurrentRewardsTrack();
  AnalyticsObjectParameters parameters = GetBaseBattlePassParameters();
  // HasUnseenQuest answers for the cache as a whole, so a single unseen quest makes this key list
  // all incomplete quests, including those already seen. The null check has to come first in the
  // condition.
  parameters.emplace_back("NewChallenges",
                          quests && quests->HasUnseenQuest()
                              ? AnalyticsEncodings::StringfyQuests(quests->GetIncompleteQuests(), culture)
                              : "");
  // Takes the active quests without filtering by progress or by the unseen flag, so a quest at 1
  // of 3 is listed as well as one at 3 of 3.
  parameters.emplace_back("ChallengesToClaim",
                          quests ? AnalyticsEncodings::StringfyQuests(quests->ActiveQuests(), culture) : "");
  parameters.emplace_back(
      "PrizesToClaim", track ? AnalyticsValue(AnalyticsEncodings::StringfyRewards(track->GetRewardsToClaim(), culture))
                             : AnalyticsValue());
  SendEvent("EnteredBattlePassScreen", parameters);
}

void AnalyticsWrapper::ClickedBattlePassTab(const std::string& tab_name) {
  AnalyticsObjectParameters parameters = GetBaseBattlePassParameters();
  parameters.emplace_back("Tab", tab_name);
  SendEvent("ClickedBattlePassTab", parameters);
}

// Only the claimed reward comes from the caller. Points, target and collected rewards are read
// from the track, so the claim must be recorded there before this call if CollectedRewards is to
// include the new prize.
void AnalyticsWrapper::BattlePassClaimPrize(const metagame::PackReward& claimed_reward) {
  const engine::CultureInfo& culture = Culture();
  const metagame::RewardsTrack* track = CurrentRewardsTrack();
  AnalyticsObjectParameters parameters = GetBaseBattlePassParameters();
  parameters.emplace_back("CurrentPoints", track ? AnalyticsValue(track->Score()) : AnalyticsValue());
  parameters.emplace_back("NextRewardPoints", track ? AnalyticsValue(track->TargetScore()) : AnalyticsValue());
  parameters.emplace_back("ClaimedReward", AnalyticsEncodings::StringfyRewards(claimed_reward, culture));
  parameters.emplace_back("CollectedRewards", track ? AnalyticsValue(AnalyticsEncodings::StringfyRewards(
                                                          track->GetCollectedRewards(), culture))
                                                    : AnalyticsValue());
  SendEvent("BattlePassClaimPrize", parameters);
}

void AnalyticsWrapper::ClickedDialogs(const std::string& location, const std::string& prize_kind,
                                      int32_t prize_position) {
  AnalyticsObjectParameters parameters = GetBaseBattlePassParameters();
  parameters.emplace_back("Prize", prize_kind);
  parameters.emplace_back("PrizePosition", prize_position);
  parameters.emplace_back("Location", location);
  SendEvent("ClickedDialogs", parameters);
}

// Common end of the perk events. PerkType tells how to read BonusAttained, whose text differs by
// perk: a tour id, two card ids, or one or two encoded quests.
void AnalyticsWrapper::SubscriptionUsePerk(const std::string& location, const std::string& perk_type,
                                           const std::string& perk_bonus) {
  AnalyticsObjectParameters parameters = GetBaseBattlePassParameters();
  parameters.emplace_back("Location", location);
  parameters.emplace_back("PerkType", perk_type);
  parameters.emplace_back("BonusAttained", perk_bonus);
  SendEvent("SubscriptionUsePerk", parameters);
}

void AnalyticsWrapper::SubscriptionUseFreeEntryPerk(const std::string& location, const std::string& tour_id) {
  SubscriptionUsePerk(location, "FreeEntryPerk", tour_id);
}

// The card given up comes first and its replacement second: "A" and "B" give "A|B".
void AnalyticsWrapper::SubscriptionUseBagRerollPerk(const std::string& location, const std::string& old_card_id,
                                                    const std::string& new_card_id) {
  SubscriptionUsePerk(location, "BagRerollPerk", old_card_id + "|" + new_card_id);
}

// The encoder takes a list of shared pointers, so both quests are copied into new ones that live
// only for this call; the caller's objects are neither kept nor changed. The old quest must stay
// first, since the records carry no mark of which is which.
void AnalyticsWrapper::SubscriptionUseQuestRerollPerk(const std::string& location, const metagame::Quest& old_quest,
                                                      const metagame::Quest& new_quest) {
  const metagame::QuestList pair = {std::make_shared<metagame::Quest>(old_quest),
                                    std::make_shared<metagame::Quest>(new_quest)};
  SubscriptionUsePerk(location, "QuestRerollPerk", AnalyticsEncodings::StringfyQuests(pair, Culture()));
}

// Encodes a single quest as one record, such as "p1:winMatches:medium:hard:5:3:3:True:False", with
// no separator for a second one.
void AnalyticsWrapper::SubscriptionUsePremiumQuestPerk(const std::string& location,
                                                       const metagame::Quest& premium_quest) {
  SubscriptionUsePerk(location, "PremiumQuestPerk", AnalyticsEncodings::StringfyQuest(premium_quest, Culture()));
}

}  // namespace telemetry
