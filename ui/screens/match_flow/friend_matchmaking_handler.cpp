/*
 * Carries a friendly match through the matchmaking screen's steps without using a queue:
 * requesting does nothing, and cancelling only logs. The flow's reports go to analytics, and the
 * match itself comes from the friends' factory method with the stored configuration. A lost
 * metagame connection logs the same message as a cancel, until Dispose ends that subscription.
 */
#include "ui/screens/match_flow/friend_matchmaking_handler.h"

#include <utility>

#include "core/logging/logger.h"
#include "match/descriptors/match_data_factory.h"

namespace match_flow {

namespace {

// A free function, so the disconnect callback can call it without capturing the handler.
void LogNoQueue() { core::Logger::LogError(FriendMatchmakingHandler::kNoQueueLog); }

}  // namespace

FriendMatchmakingHandler::FriendMatchmakingHandler(front_end::IMatchFactory& matchFactory,
                                                   const metagame::IPlayerCacheReadonly& playerCache,
                                                   const core::IMetagameClient& metagameClient,
                                                   telemetry::IAnalytics& analytics,
                                                   gameplay_data::FriendMatchConfiguration friendMatchConfig,
                                                   const core::IRuntimeConfiguration& configuration)
    : _matchFactory(matchFactory),
      _playerCache(playerCache),
      _analytics(analytics),
      _friendMatchConfig(std::move(friendMatchConfig)),
      _configuration(configuration) {
  // The subscription holds no pointer to the handler: a late event logs and touches nothing.
  if (const auto handler = metagameClient.Handler()) {
    // Without a metagame handler there is nothing to subscribe to, and _disconnected stays empty.
    _disconnected =
        handler->Disconnected().Subscribe([](core::IMetagameClient&, const veskel::NetworkError&) { LogNoQueue(); });
  }
}

// Both switches must be on, the remote one and the match's own. The remote config is fetched at
// each call, so a later change takes effect.
bool FriendMatchmakingHandler::ConsumableSuggestionEnabled() const {
  return _configuration.RemoteConfig()->EnableConsumables() && _friendMatchConfig.AllStrings;
}

// The challenge already asked the backend for this match, and the friend's acceptance brings it: the waiting
// screen's request is no fault, and logging one as an error would flag every healthy friendly match.
void FriendMatchmakingHandler::RequestMatch(std::function<void(float)>) {}
void FriendMatchmakingHandler::CancelMatch() { LogNoQueue(); }
void FriendMatchmakingHandler::ForceCancelMatch() { LogNoQueue(); }

// Reports tour 1 whatever tour the match data will name.
void FriendMatchmakingHandler::FoundMatch(const std::string& matchId, int32_t opponentTrophies, float maxTTL,
                                          bool againstBot, int32_t matchQuality) {
  _analytics.FoundMatch(kFriendMatchDefaultTour, matchId, opponentTrophies, maxTTL, againstBot, matchQuality);
}

// Only the match id is reported; the unnamed arguments are accepted for the interface and dropped.
void FriendMatchmakingHandler::EnteredMatch(const std::string& matchId, int32_t, bool, int32_t, int32_t, int32_t) {
  _analytics.EnteredMatchFromFriendlyMatchRequest(kFriendMatchDefaultTour, matchId);
}

// Unlike the two reports above, this one takes the tour from the match data. The memory is set
// before the start event is sent.
void FriendMatchmakingHandler::StartedMatch(const gameplay_data::MatchData& matchData,
                                            const gameplay_data::IPlayerGameplayProfile& player,
                                            const gameplay_data::IPlayerGameplayProfile& opponent) {
  _analytics.SetFriendMatchMemory(matchData.TourId, -1, matchData.MatchId, matchData.Region, player.PlayerId(),
                                  opponent.PlayerId());
  _analytics.StartFriendMatchEvent(matchData.TourId, matchData.MatchId, player, opponent);
}

// Reads the player id from the cache at the time of the call. The friend configuration is const
// and passed without a move, so the handler keeps its own.
front_end::Match FriendMatchmakingHandler::CreateMatch(RemoteConfigPtr gameplayRemoteConfig, MatchDataPtr matchData,
                                                       ClientPtr client, front_end::Action exit) {
  return _matchFactory.CreateFriendsClientMatch(std::move(gameplayRemoteConfig), _playerCache.PlayerId(),
                                                std::move(matchData), std::move(client), _friendMatchConfig,
                                                std::move(exit));
}

IMatchmakingHandler::MatchDataPtr FriendMatchmakingHandler::CreateMatchData(
    const gameplay_data::MatchmakingData& matchmakingData, const networking::PrepareMatchMessage& message) {
  return match_descriptors::MatchDataFactory::CreateMatchData(matchmakingData, message);
}

}  // namespace match_flow
