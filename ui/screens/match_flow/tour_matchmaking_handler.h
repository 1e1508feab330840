#pragma once

// TourMatchmakingHandler looks for a match in one tour (arena), paid with coins or a free entry: the tour
// matchmaking client's request and cancel, the tour's analytics reports, the tour match factory. The string
// suggestion is offered when the remote switch is on and the player's highest unlocked tour is above the first.
// Frame-loop only.

#include "core/config/runtime_configuration.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/tours_configs.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/screens/match_flow/matchmaking_handler.h"

namespace match_flow {

class TourMatchmakingHandler final : public BackendMatchmakingHandler {
 public:
  // REQUIRES: every reference outlives the handler.
  TourMatchmakingHandler(front_end::IMatchFactory& matchFactory, metagame::TourConfig tourInfo,
                         const metagame::IToursConfig& toursConfig, metagame::MatchPaymentMethod matchPaymentMethod,
                         const metagame::IPlayerCacheReadonly& playerCache,
                         metagame::IMatchmakingClient& matchmakingClient, const core::IMetagameClient& metagameClient,
                         telemetry::IAnalytics& analytics, const core::IRuntimeConfiguration& configuration);

  bool ConsumableSuggestionEnabled() const override;
  void FoundMatch(const std::string& matchId, int32_t opponentTrophies, float maxTTL, bool againstBot,
                  int32_t matchQuality) override;
  void EnteredMatch(const std::string& matchId, int32_t opponentTrophies, bool againstBot, int32_t matchQuality,
                    int32_t opponentElo, int32_t opponentSigma) override;
  void StartedMatch(const gameplay_data::MatchData& matchData, const gameplay_data::IPlayerGameplayProfile& player,
                    const gameplay_data::IPlayerGameplayProfile& opponent) override;
  front_end::Match CreateMatch(RemoteConfigPtr gameplayRemoteConfig, MatchDataPtr matchData, ClientPtr client,
                               front_end::Action exit) override;
  MatchDataPtr CreateMatchData(const gameplay_data::MatchmakingData& matchmakingData,
                               const networking::PrepareMatchMessage& message) override;

 private:
  void SendRequest(metagame::OnMatchFound found, metagame::AfterMatchRequest accepted,
                   metagame::MatchFailure failed) override;
  void SendCancel(metagame::CancelSuccess success, metagame::CancelFailure failure) override {
    _matchmakingClient.CancelMatch(std::move(success), std::move(failure));
  }
  void UnsubscribeFromRoutes() override { _matchmakingClient.UnsubscribeFromRoutes(); }
  void ReportEnteredMatchmaking() override { _analytics.EnteredMatchmaking(_tourInfo.TourNumber()); }
  void ReportError(const std::string& code) override { _analytics.MatchmakingError(code, _tourInfo.TourNumber()); }
  void ReportPressedCancel() override { _analytics.PressedCancelMatchmaking(_tourInfo.TourNumber()); }
  void ReportMinimized() override { _analytics.MinimizedMatchmaking(_tourInfo.TourNumber()); }

  // Fixed after construction.
  front_end::IMatchFactory& _matchFactory;
  const metagame::TourConfig _tourInfo;
  const metagame::IToursConfig& _toursConfig;
  const metagame::MatchPaymentMethod _matchPaymentMethod;
  const metagame::IPlayerCacheReadonly& _playerCache;
  metagame::IMatchmakingClient& _matchmakingClient;
  const core::IRuntimeConfiguration& _configuration;
};

}  // namespace match_flow
