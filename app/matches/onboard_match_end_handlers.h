#pragma once

// The onboarding (and coach) match ends without the backend's match-end route: the local router hands the end to
// OnboardLocalRouterMatchEndHandler, which only finishes the tutorial step (a win, or any end with proceed-on-loss)
// and turns the step's answer into the room's match-ended response; the room then hands that response and the
// final scores to OnboardServerMatchEndHandler, which builds the players' message with fixed rewards: the winner
// (the player only on a strictly higher score, else the bot) gets 500 coins, 5 trophies and the answer's chest; a
// player who does not win loses 500 coins, never below 0. Replays are neither stored nor named.
//
// The room is answered exactly once: a finish request that the queue gives up answers it with the empty response
// (logged), so the player never waits on the match screen for good, and a success after that answers nothing. An
// answer that does not read gives the player zero deltas and no chest (logged). Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/match_data.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/tutorial_client.h"
#include "metagame/models/tutorial_utils.h"
#include "server/rooms/local_gameplay_match_router.h"
#include "server/rooms/room_services.h"

namespace matches {

class OnboardLocalRouterMatchEndHandler final : public server::rooms::ILocalRouterMatchEndHandler {
 public:
  static constexpr const char* kChestTourId = "Tour1";

  // `tutorial_step` is the step the route carries (the finished step plus one). REQUIRES: `client` is not null.
  OnboardLocalRouterMatchEndHandler(std::shared_ptr<metagame::ITutorialClient> client, std::string local_player_id,
                                    int32_t tutorial_step, metagame::Tutorials tutorial,
                                    bool proceed_tutorial_on_match_loss);

  // Reads only the winners and the callback.
  void MatchEnded(const std::string& matchId, const std::string& ignoredPlayerId,
                  const server::rooms::TeamProfiles& winnerTeam, const server::rooms::TeamProfiles& loserTeam,
                  const std::map<int32_t, gameplay_data::IndividualMatchStats>& stats, int32_t winnerPoints,
                  int32_t loserPoints, const std::string& replayUrl, const std::vector<std::string>& forfeiterIds,
                  int32_t rematchCount, std::function<void(const protocol::MatchEndedReply&)> callback) override;

  // The response for the finish answer `data`: one player under `local_player_id`, with the answer's reward.
  static protos::MatchEndedResponse ResponseOf(const core::Json& data, const std::string& local_player_id);

 private:
  // Fixed after construction.
  const std::shared_ptr<metagame::ITutorialClient> client_;
  const std::string local_player_id_;
  const int32_t tutorial_step_;
  const metagame::Tutorials tutorial_;
  const bool proceed_tutorial_on_match_loss_;
};

class OnboardServerMatchEndHandler final : public server::rooms::IMatchServerEndMatchHandler {
 public:
  static constexpr int32_t kCoinsReward = 500;
  static constexpr int32_t kTrophiesReward = 5;
  static constexpr int32_t kPlayerSigma = 9;

  // REQUIRES: neither pointer is null.
  OnboardServerMatchEndHandler(std::shared_ptr<const gameplay_data::MatchData> match_data,
                               std::shared_ptr<const metagame::IPlayerCacheReadonly> player_cache);

  std::string BuildReplayUrl(const std::string&) override { return {}; }
  // The player's result first, then the bot's; a descriptor without both profiles gives no results (logged).
  std::shared_ptr<const networking::IMessageBase> Parse(const protocol::MatchEndedReply& reply,
                                                        const server::rooms::Scores& scores) override;
  void UploadReplay(const std::string&, const networking::Replay&) override {}

 private:
  // Fixed after construction.
  const std::shared_ptr<const gameplay_data::MatchData> match_data_;
  const std::shared_ptr<const metagame::IPlayerCacheReadonly> player_cache_;
};

}  // namespace matches
