#pragma once

// IMainHubPresentRequester is the hub's popup queue as the match flow sees it: each request is stored for the hub
// to show when the player is back on it, and a forget removes a request not shown yet. The hub's popup chooser
// (MainHubPresentRequestPool) implements it; NullMainHubPresentRequester stores nothing. Frame-loop only.

#include <cstdint>
#include <string>

#include "metagame/models/league_ranking.h"

namespace main_hub {

class IMainHubPresentRequester {
 public:
  virtual ~IMainHubPresentRequester() = default;
  // Kept in the player's lifetime events under "cancelledMatch".
  virtual void RequestPresentMatchWarning(const std::string& message) = 0;
  // The session request "rating".
  virtual void RequestPresentRating() = 0;
  virtual void ForgetPresentRating() = 0;
  // The session request "doubleLossOffer": the one-time offer the offer cache holds.
  virtual void RequestPresentDoubleOfferLoss() = 0;
  // The one-shot request "leagueRankUp": the standings and the two positions to animate between.
  virtual void RequestPresentLeagueRankUp(const metagame::LeagueRanking& ranking, int32_t old_position,
                                          int32_t new_position) = 0;
  virtual void ForgetPresentLeagueRankUpRequest() = 0;
};

class NullMainHubPresentRequester final : public IMainHubPresentRequester {
 public:
  void RequestPresentMatchWarning(const std::string&) override {}
  void RequestPresentRating() override {}
  void ForgetPresentRating() override {}
  void RequestPresentDoubleOfferLoss() override {}
  void RequestPresentLeagueRankUp(const metagame::LeagueRanking&, int32_t, int32_t) override {}
  void ForgetPresentLeagueRankUpRequest() override {}
};

}  // namespace main_hub
