/*
 * Turns the end of an onboarding match first into a tutorial-step request and then into the
 * message that shows both players their results. MatchEnded decides whether a step is due, sends
 * it through the tutorial client and passes the answer through ResponseOf. Parse runs on that
 * reply later, reads nothing but the chest from it, and takes the balances from the player cache
 * and the amounts from constants. The two handlers share no state: the reply and its entry under
 * the local player's id are their only link.
 */
#include "app/matches/onboard_match_end_handlers.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "core/logging/logger.h"
#include "match/networking/match_ended_message.h"

namespace matches {

using core::Logger;
using networking::EndMatchPlayerResult;

OnboardLocalRouterMatchEndHandler::OnboardLocalRouterMatchEndHandler(std::shared_ptr<metagame::ITutorialClient> client,
                                                                     std::string local_player_id, int32_t tutorial_step,
                                                                     metagame::Tutorials tutorial,
                                                                     bool proceed_tutorial_on_match_loss)
    : client_(std::move(client)),
      local_player_id_(std::move(local_player_id)),
      tutorial_step_(tutorial_step),
      tutorial_(tutorial),
      proceed_tutorial_on_match_loss_(proceed_tutorial_on_match_loss) {
  assert(client_ != nullptr);
}

void OnboardLocalRouterMatchEndHandler::MatchEnded(const std::string&, const std::string&,
                                                   const server::rooms::TeamProfiles& winnerTeam,
                                                   const server::rooms::TeamProfiles&,
                                                   const std::map<int32_t, gameplay_data::IndividualMatchStats>&,
                                                   int32_t, int32_t, const std::string&,
                                                   const std::vector<std::string>&, int32_t,
                                                   std::function<void(const protocol::MatchEndedReply&)> callback) {
  // The fallback reply has a payload with no players in it, so has_payload() is true while a
  // lookup by id finds nothing. Parse then builds its usual results with an empty prize.
  protocol::MatchEndedReply empty;
  empty.response.mutable_payload();
  // Seats may hold null profiles, which are skipped. An empty winner team counts as not won.
  const bool won = std::any_of(winnerTeam.begin(), winnerTeam.end(),
                               [&](const auto& profile) { return profile && profile->PlayerId() == local_player_id_; });
  // A loss without proceed-on-loss is answered inside this call and sends no request. The other
  // three combinations of the two flags go on to the client.
  if (!proceed_tutorial_on_match_loss_ && !won) {
    if (callback) callback(empty);
    return;
  }
  // The room waits for exactly one answer: whichever of success and failure comes first.
  auto answer = std::make_shared<std::function<void(const protocol::MatchEndedReply&)>>(std::move(callback));
  // Both callbacks below hold copies of this lambda, so the function lives behind a shared_ptr:
  // emptying it through one copy empties it for the other. The exchange clears it before the call,
  // so a second answer finds null even when it arrives while the first is still running. A null
  // callback also ends here without a call.
  auto answer_once = [answer](const protocol::MatchEndedReply& reply) {
    if (auto pending = std::exchange(*answer, nullptr)) pending(reply);
  };
  // The step passed on is one below the one held: a handler built with 1 passes 0. The callbacks
  // capture the id and the reply by value and not `this`, so they stay valid if the handler is
  // gone when the answer comes.
  client_->FinishTutorialStepWithReward(
      tutorial_, tutorial_step_ - 1,
      [answer_once, player_id = local_player_id_](const core::Json& data) {
        answer_once(protocol::MatchEndedReply{ResponseOf(data, player_id), {}});
      },
      false,
      [answer_once, empty] {
        Logger::LogError("Onboarding match end: the tutorial step was not finished; the match ends without rewards");
        answer_once(empty);
      });
}

// Missing data, a missing reward and a reward that throws JsonError all lead to the same result:
// an entry under the id with default values. Callers can therefore count on finding the entry and
// need not tell these cases apart.
protos::MatchEndedResponse OnboardLocalRouterMatchEndHandler::ResponseOf(const core::Json& data,
                                                                         const std::string& local_player_id) {
  protos::MatchEndedPlayer player;
  if (data.is_object() && data.contains("reward")) {
    try {
      // Reads whole or not at all: a reward that is no object, or a member of another type or range, throws.
      const core::Json& reward = data.at("reward");
      // Members are set on a scratch object because a later one may still throw. With trophies 3
      // and a chest position of 70000, the 3 is already set when the position fails, and `player`
      // keeps its zero deltas.
      protos::MatchEndedPlayer read;
      read.set_trophiesdelta(core::GetWithDefault<int32_t>(reward, "trophies", 0));
      read.set_softcurrencydelta(core::GetWithDefault<int32_t>(reward, "softCurrency", 0));
      // A chest that is absent or no object only means no chest, and the deltas already read are
      // kept. A chest object with an unreadable member gives up the whole reward instead.
      if (reward.contains("chest") && reward.at("chest").is_object()) {
        const core::Json& chest = reward.at("chest");
        protos::MatchChest* match_chest = read.mutable_matchchest();
        // Read as 16 bits because Parse narrows the position to int16_t for the prize. The range
        // check happens here, where it can still reject the answer.
        match_chest->set_position(core::GetWithDefault<int16_t>(chest, "position", 0));
        match_chest->set_subtype(core::GetWithDefault<std::string>(chest, "subType", ""));
        // The tour is fixed: a tourId in the answer's chest is not read.
        match_chest->set_tourid(kChestTourId);
      }
      player = std::move(read);
    } catch (const core::JsonError& error) {
      Logger::LogError(error, "Onboarding match end: the tutorial reward does not read; no reward given");
    }
  }
  protos::MatchEndedResponse response;
  (*response.mutable_payload()->mutable_players())[local_player_id] = std::move(player);
  return response;
}

OnboardServerMatchEndHandler::OnboardServerMatchEndHandler(
    std::shared_ptr<const gameplay_data::MatchData> match_data,
    std::shared_ptr<const metagame::IPlayerCacheReadonly> player_cache)
    : match_data_(std::move(match_data)), player_cache_(std::move(player_cache)) {
  assert(match_data_ != nullptr && player_cache_ != nullptr);
}

namespace {

// Fills what both results have in common. Balances, deltas, sigma and prize keep their defaults
// until Parse sets them.
EndMatchPlayerResult ResultOf(const gameplay_data::IPlayerGameplayProfile& profile, const server::rooms::Scores& scores,
                              const std::string& tour_id) {
  EndMatchPlayerResult result;
  // The names cross over: the text id from PlayerId() goes into Id, and the number from Id() goes
  // into PlayerId below.
  result.Id = profile.PlayerId();
  result.PlayerName = profile.Name();
  // A team without an entry in the scores counts as 0.
  const int32_t* score = scores.Find(profile.Team());
  result.Score = static_cast<int16_t>(score != nullptr ? *score : 0);
  result.PlayerId = profile.Id();
  result.TourId = tour_id;
  // Both offers are present but hold default messages, which differs from leaving them unset.
  result.Offer = networking::MatchEndOfferMessage();
  result.ArenaOffer = networking::MatchEndArenaOfferMessage();
  return result;
}

}  // namespace

std::shared_ptr<const networking::IMessageBase> OnboardServerMatchEndHandler::Parse(
    const protocol::MatchEndedReply& reply, const server::rooms::Scores& scores) {
  const protos::MatchEndedResponse& response = reply.response;
  const std::string player_id = player_cache_->PlayerId();
  // Only P1 is compared with the cached id; in every other case P2 is taken as the player. A null
  // P1 makes `first` false, becomes the bot's profile and ends in the check below.
  const bool first = match_data_->P1() && match_data_->P1()->PlayerId() == player_id;
  const auto& player_profile = first ? match_data_->P1() : match_data_->P2();
  const auto& bot_profile = first ? match_data_->P2() : match_data_->P1();
  if (!player_profile || !bot_profile) {
    Logger::LogError("Onboarding match end: the descriptor lacks a profile; no results");
    return std::make_shared<networking::MatchEndedMessage>();
  }

  // Stays empty when the reply has no entry for the player or the entry has no chest. That is the
  // case for the empty reply from MatchEnded.
  networking::EndMatchPrize prize;
  const auto& players = response.payload().players();
  if (const auto entry = players.find(player_profile->PlayerId());
      entry != players.end() && entry->second.has_matchchest()) {
    const protos::MatchChest& chest = entry->second.matchchest();
    prize = networking::EndMatchPrize(static_cast<int16_t>(chest.position()), chest.subtype(), chest.tourid());
  }

  EndMatchPlayerResult player = ResultOf(*player_profile, scores, match_data_->TourId);
  // These are the balances before the reward; the branches below add to them or subtract from
  // them.
  player.SoftCurrency = player_cache_->SoftCurrency();
  player.HardCurrency = player_cache_->HardCurrency();
  player.Trophies = player_cache_->Trophies();
  player.Sigma = kPlayerSigma;
  EndMatchPlayerResult bot = ResultOf(*bot_profile, scores, match_data_->TourId);

  // A 2:2 draw takes the else branch. The prize is moved in just one branch, so it ends up with
  // one side.
  if (player.Score > bot.Score) {
    player.SoftCurrencyDelta = kCoinsReward;
    player.SoftCurrency += kCoinsReward;
    player.TrophiesDelta = kTrophiesReward;
    player.Trophies += kTrophiesReward;
    player.Prize = std::move(prize);
  } else {
    // The bot has no cached balance to add to, so its totals are set to the reward itself.
    bot.SoftCurrencyDelta = kCoinsReward;
    bot.SoftCurrency = kCoinsReward;
    bot.TrophiesDelta = kTrophiesReward;
    bot.Trophies = kTrophiesReward;
    bot.Prize = std::move(prize);
    // The delta stays at -500 even when the balance cannot cover it: with 300 coins the result
    // shows -500 and a balance of 0. Trophies are left as they were.
    player.SoftCurrencyDelta = -kCoinsReward;
    player.SoftCurrency = std::max<int64_t>(0, player.SoftCurrency - kCoinsReward);
  }
  return std::make_shared<networking::MatchEndedMessage>(std::vector<EndMatchPlayerResult>{player, bot});
}

}  // namespace matches
