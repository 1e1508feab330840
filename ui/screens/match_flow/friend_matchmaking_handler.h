#pragma once

// FriendMatchmakingHandler serves the screen of a friendly match, whose match was made by the friendly-match request
// before the screen was built: it raises none of its events, a request (the screen's, as it shows) does nothing, and
// asking it to cancel or force-cancel, or a lost metagame connection, only logs an error. It reports the match flow as
// a friendly match of the default tour and builds the match through the friends' match factory with the friend-match
// configuration. Dispose drops its subscription to the metagame connection. Frame-loop only.

#include "core/config/runtime_configuration.h"
#include "metagame/caches/player_cache.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/screens/match_flow/matchmaking_handler.h"

namespace match_flow {

class FriendMatchmakingHandler final : public IMatchmakingHandler {
 public:
  // The tour number its reports carry.
  static constexpr int32_t kFriendMatchDefaultTour = 1;
  static constexpr const char* kNoQueueLog = "Can't enter normal matchmaking queue when requesting a match with player";

  // REQUIRES: every reference outlives the handler.
  FriendMatchmakingHandler(front_end::IMatchFactory& matchFactory, const metagame::IPlayerCacheReadonly& playerCache,
                           const core::IMetagameClient& metagameClient, telemetry::IAnalytics& analytics,
                           gameplay_data::FriendMatchConfiguration friendMatchConfig,
                           const core::IRuntimeConfiguration& configuration);

  bool ConsumableSuggestionEnabled() const override;
  MatchFoundEvent& MatchFound() override { return _matchFound; }
  MatchFailedEvent& MatchFailed() override { return _matchFailed; }
  core::Event<>& MatchCancelled() override { return _matchCancelled; }
  void RequestMatch(std::function<void(float)>) override;
  void CancelMatch() override;
  void ForceCancelMatch() override;
  void FoundMatch(const std::string& matchId, int32_t opponentTrophies, float maxTTL, bool againstBot,
                  int32_t matchQuality) override;
  void EnteredMatch(const std::string& matchId, int32_t opponentTrophies, bool againstBot, int32_t matchQuality,
                    int32_t opponentElo, int32_t opponentSigma) override;
  void FailedToEnterMatch(const std::string& errorCode) override { _analytics.FriendMatchmakingError(errorCode); }
  void CanceledMatch() override { _analytics.MatchCancelled(); }
  void StartedMatch(const gameplay_data::MatchData& matchData, const gameplay_data::IPlayerGameplayProfile& player,
                    const gameplay_data::IPlayerGameplayProfile& opponent) override;
  front_end::Match CreateMatch(RemoteConfigPtr gameplayRemoteConfig, MatchDataPtr matchData, ClientPtr client,
                               front_end::Action exit) override;
  MatchDataPtr CreateMatchData(const gameplay_data::MatchmakingData& matchmakingData,
                               const networking::PrepareMatchMessage& message) override;
  void Dispose() override { _disconnected.Reset(); }

  const gameplay_data::FriendMatchConfiguration& FriendMatchConfig() const { return _friendMatchConfig; }

 private:
  // Fixed after construction.
  front_end::IMatchFactory& _matchFactory;
  const metagame::IPlayerCacheReadonly& _playerCache;
  telemetry::IAnalytics& _analytics;
  const gameplay_data::FriendMatchConfiguration _friendMatchConfig;
  const core::IRuntimeConfiguration& _configuration;

  MatchFoundEvent _matchFound;
  MatchFailedEvent _matchFailed;
  core::Event<> _matchCancelled;
  core::Subscription _disconnected;
};

}  // namespace match_flow
