/*
 * Applies the results of an onboarding match on the player's side: analytics first, then the
 * wrapped reward handler, then the tutorial bag. Both handlers find the local player's result in
 * the message and stop before any effect when there is none. They differ in what they report and
 * in the tutorial whose id marks the bag; AddTutorialBag does the last step for both. The order is
 * visible to the analytics, so moving a step changes the sequence of events.
 */
#include "app/matches/onboard_match_reward_handler.h"

#include <stdexcept>
#include <string>

#include "app/matches/match_reward_steps.h"
#include "core/logging/logger.h"
#include "metagame/models/tutorial_utils.h"

namespace matches {

using networking::EndMatchPlayerResult;

namespace {

// An empty prize reports full slots; else the bag goes to its slot under the tutorial's id, without rerolls. The slot
// comes from the backend's answer: one the player does not have is logged and the bag dropped (the next load brings
// the server's bags).
void AddTutorialBag(const networking::EndMatchPrize& prize, metagame::Tutorials tutorial, metagame::BagCache& bags,
                    telemetry::IAnalytics& analytics) {
  if (prize.IsEmpty()) {
    analytics.BagSlotsAreFull();
    return;
  }
  try {
    // The marker id is what sets this bag apart as a tutorial bag, so each handler has to pass its
    // own tutorial. The final 0 is the reroll count.
    bags.AddBagAtIndex(prize.BagSlot, prize.BagType, prize.TourId, metagame::TutorialUtils::GetTutorialId(tutorial), 0);
  } catch (const std::out_of_range& error) {
    core::Logger::LogError(error, "Tutorial bag won for slot {slot}: no such slot; bag dropped", prize.BagSlot);
    // Leaves before the report below, so a dropped bag is never announced as new. The exception
    // stops here and the match end goes on.
    return;
  }
  analytics.TutorialNewBag(prize.BagType, prize.TourId);
}

}  // namespace

// Holds references only: the descriptor, the caches, the wrapped handler and the analytics must
// all outlive this object.
OnboardFullMatchRewardHandler::OnboardFullMatchRewardHandler(const gameplay_data::MatchData& match_data,
                                                             metagame::PlayerCache& player_cache,
                                                             metagame::BagCache& bag_cache,
                                                             IMatchRewardHandler& reward_handler,
                                                             telemetry::IAnalytics& analytics)
    : match_data_(match_data),
      player_cache_(player_cache),
      bag_cache_(bag_cache),
      reward_handler_(reward_handler),
      analytics_(analytics) {}

void OnboardFullMatchRewardHandler::HandleReward(const networking::MatchEndedMessage& message) {
  const std::string player_id = player_cache_.PlayerId();
  // Points into `message`, so it is valid only during this call.
  const EndMatchPlayerResult* result = reward_steps::LocalResult(message, player_id);
  if (result == nullptr) return;
  if (const EndMatchPlayerResult* bot = reward_steps::OpponentResult(message, player_id)) {
    const reward_steps::Profiles profiles = reward_steps::PlayerProfiles(match_data_, player_id);
    // Only the report needs the profiles. Trophies, the base handler and the bag still follow.
    if (profiles.player == nullptr || profiles.opponent == nullptr) {
      core::Logger::LogError("Match descriptor without both profiles: no match report");
    } else if (result->WonAgainst(*bot)) {
      // The score and the forfeit flag are the loser's, here the bot's: a 7:3 win reports 3. The
      // coins are the sum of both deltas, so 500 for the player and 0 for the bot give 500.
      analytics_.WonMatch(*profiles.player, *profiles.opponent, static_cast<float>(bot->Score), bot->Forfeited,
                          result->SoftCurrencyDelta + bot->SoftCurrencyDelta, result->HardCurrencyDelta, bot->Mu,
                          bot->Sigma);
    } else {
      // The loser is now the player, so the score and the forfeit flag come from `result`, and the
      // coins are the player's delta alone. Mu and sigma are the bot's in both reports.
      analytics_.LostMatch(*profiles.player, *profiles.opponent, static_cast<float>(result->Score), result->Forfeited,
                           result->SoftCurrencyDelta, result->HardCurrencyDelta, bot->Mu, bot->Sigma);
    }
  }
  analytics_.TrophiesVariation(result->Trophies, result->TrophiesDelta);
  // The base handler only reads the message: the result stays valid.
  reward_handler_.HandleReward(message);
  AddTutorialBag(result->Prize, metagame::Tutorials::GameplayMatchTutorial, bag_cache_, analytics_);
}

OnboardShortMatchRewardHandler::OnboardShortMatchRewardHandler(metagame::PlayerCache& player_cache,
                                                               metagame::BagCache& bag_cache,
                                                               IMatchRewardHandler& reward_handler,
                                                               telemetry::IAnalytics& analytics)
    : player_cache_(player_cache), bag_cache_(bag_cache), reward_handler_(reward_handler), analytics_(analytics) {}

void OnboardShortMatchRewardHandler::HandleReward(const networking::MatchEndedMessage& message) {
  const std::string player_id = player_cache_.PlayerId();
  const EndMatchPlayerResult* result = reward_steps::LocalResult(message, player_id);
  if (result == nullptr) return;
  const EndMatchPlayerResult* bot = reward_steps::OpponentResult(message, player_id);
  // Without a bot result the match counts as not won, so the coins are reported as "MatchLost".
  const bool won = bot != nullptr && result->WonAgainst(*bot);
  analytics_.TutorialWinScreen();
  analytics_.CoinsVariation(result->SoftCurrencyDelta, won ? "MatchWon" : "MatchLost");
  analytics_.TrophiesVariation(result->Trophies, result->TrophiesDelta);
  reward_handler_.HandleReward(message);
  // Comes after the base handler, as in the full handler, but marks the bag for the start-up
  // tutorial.
  AddTutorialBag(result->Prize, metagame::Tutorials::GameplayStartupTutorial, bag_cache_, analytics_);
}

}  // namespace matches
