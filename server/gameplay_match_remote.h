#pragma once

// GameplayMatchRemote is the match server's remote "gameRemote" in the backend's cluster and the one sender of its
// match-end and cancellation reports. The five create-match calls ("createMatch", "createBotMatch",
// "createTournamentMatch", "createTournamentBotMatch", "createFriendMatch") arrive on library threads and are only
// queued there; on the main loop the descriptor is built and the event's handlers (the router) answer. A call
// whose message is refused (see ServerMatchmakingDataFactory) is answered with a "ZET-400" error; a call that fails
// otherwise, or that finds no handler connected, with "ZET-500"; every call is answered exactly once. Reports are
// cluster RPCs whose outcome reaches `success` or `failure` on the main loop; a match-end answer reaches `success`
// with its offers' bag types in the backend's order, and one that does not read reaches `failure` ("ZET-500").
//
// LocalGameplayMatchRemote is the same interface without a cluster, for matches the client plays against itself:
// every report succeeds at once with an empty answer.
//
// Threads: the frame loop, except the create-match calls described above. Calls that arrive after the remote is
// destroyed are answered with an error.

#include <memory>
#include <string>

#include "server/i_cluster_server_interface.h"
#include "server/i_gameplay_match_remote.h"
#include "server/protocol/create_match.pb.h"
#include "server/server_matchmaking_data_factory.h"

namespace services {
class DispatchQueue;
}

namespace server {

// The routes of the reports.
struct GameplayMatchRoutes {
  static constexpr const char* MatchEnded = "metagame.matchmakingRemote.matchEnded";
  static constexpr const char* TournamentMatchEnded = "metagame.eventsRemote.tournamentMatchEnded";
  static constexpr const char* FriendMatchEnded = "metagame.matchmakingRemote.friendMatchEnded";
  static constexpr const char* MatchCancelled = "metagame.matchmakingRemote.matchCancelled";
};

// The argument of a match-end report. Throws std::invalid_argument when a profile's game id has no statistics.
protos::MatchEndedArg CreateMatchEndedArg(const std::string& matchId, const std::string& ignoredPlayerId,
                                          const IGameplayMatchRemote::Profiles& winnerTeam,
                                          const IGameplayMatchRemote::Profiles& loserTeam,
                                          const IGameplayMatchRemote::Stats& stats, int32_t winnerPoints,
                                          int32_t loserPoints, const std::string& replayUrl,
                                          const std::optional<std::vector<std::string>>& forfeiterIds,
                                          int32_t rematchCount, const std::string& gameplayVersion);

class GameplayMatchRemote final : public IGameplayMatchRemote {
 public:
  static constexpr const char* kRemoteName = "gameRemote";

  // `cluster` must outlive the remote; `mainLoop` is the world's dispatcher queue; `gameplayVersion` is the
  // application's version text sent with every match-end report.
  GameplayMatchRemote(IClusterServerInterface& cluster, ServerMatchmakingDataFactory factory,
                      std::shared_ptr<services::DispatchQueue> mainLoop, std::string gameplayVersion);
  ~GameplayMatchRemote() override;

  // Registers the remote; false (logged as "Failed to register veskel server remotes!") when that fails.
  bool StartListening();

  CreateMatchEvent& CreateMatchAction() override;
  CreateMatchEvent& CreateTournamentMatchAction() override;
  CreateMatchEvent& CreateFriendMatchAction() override;

  void MatchEnded(const std::string& matchId, const std::string& ignoredPlayerId, const Profiles& winnerTeam,
                  const Profiles& loserTeam, const Stats& stats, int32_t winnerPoints, int32_t loserPoints,
                  const std::string& replayUrl, const std::optional<std::vector<std::string>>& forfeiterIds,
                  int32_t rematchCount, MatchEndedSuccess success, Failure failure) override;
  void TournamentMatchEnded(const std::string& matchId, const std::string& ignoredPlayerId, const Profiles& winnerTeam,
                            const Profiles& loserTeam, const Stats& stats, int32_t winnerPoints, int32_t loserPoints,
                            const std::string& replayUrl, const std::optional<std::vector<std::string>>& forfeiterIds,
                            int32_t rematchCount, MatchEndedSuccess success, Failure failure) override;
  void FriendMatchEnded(const std::string& matchId, const std::string& ignoredPlayerId, const Profiles& winnerTeam,
                        const Profiles& loserTeam, const Stats& stats, int32_t winnerPoints, int32_t loserPoints,
                        const std::string& replayUrl, const std::optional<std::vector<std::string>>& forfeiterIds,
                        int32_t rematchCount, MatchEndedSuccess success, Failure failure) override;
  void MatchCancelled(const std::string& matchId, std::function<void()> success, Failure failure) override;

  struct State;

 private:
  void Report(const char* route, const protos::MatchEndedArg& arg, MatchEndedSuccess success, Failure failure);

  // Fixed after construction.
  IClusterServerInterface& cluster_;
  const std::shared_ptr<services::DispatchQueue> mainLoop_;
  const std::string gameplayVersion_;
  // Shared with the queued create-match calls, which hold it weakly.
  const std::shared_ptr<State> state_;
};

class LocalGameplayMatchRemote final : public IGameplayMatchRemote {
 public:
  explicit LocalGameplayMatchRemote(ServerMatchmakingDataFactory gameplayMatchFactory)
      : gameplayMatchFactory_(std::move(gameplayMatchFactory)) {}

  // The tour descriptor of `arg` handed to CreateMatchAction; nullopt when no handler is connected. Throws what
  // the factory throws.
  std::optional<protos::CreateMatchResponse> ForceCreateMatch(const protos::CreateMatchArg& arg);

  CreateMatchEvent& CreateMatchAction() override { return createMatch_; }
  CreateMatchEvent& CreateTournamentMatchAction() override { return createTournamentMatch_; }
  CreateMatchEvent& CreateFriendMatchAction() override { return createFriendMatch_; }

  // Each calls `success`, when given, at once with an empty answer; `failure` is never called.
  void MatchEnded(const std::string& matchId, const std::string& ignoredPlayerId, const Profiles& winnerTeam,
                  const Profiles& loserTeam, const Stats& stats, int32_t winnerPoints, int32_t loserPoints,
                  const std::string& replayUrl, const std::optional<std::vector<std::string>>& forfeiterIds,
                  int32_t rematchCount, MatchEndedSuccess success, Failure failure) override;
  void TournamentMatchEnded(const std::string& matchId, const std::string& ignoredPlayerId, const Profiles& winnerTeam,
                            const Profiles& loserTeam, const Stats& stats, int32_t winnerPoints, int32_t loserPoints,
                            const std::string& replayUrl, const std::optional<std::vector<std::string>>& forfeiterIds,
                            int32_t rematchCount, MatchEndedSuccess success, Failure failure) override;
  void FriendMatchEnded(const std::string& matchId, const std::string& ignoredPlayerId, const Profiles& winnerTeam,
                        const Profiles& loserTeam, const Stats& stats, int32_t winnerPoints, int32_t loserPoints,
                        const std::string& replayUrl, const std::optional<std::vector<std::string>>& forfeiterIds,
                        int32_t rematchCount, MatchEndedSuccess success, Failure failure) override;
  void MatchCancelled(const std::string& matchId, std::function<void()> success, Failure failure) override;

 private:
  const ServerMatchmakingDataFactory gameplayMatchFactory_;
  CreateMatchEvent createMatch_;
  CreateMatchEvent createTournamentMatch_;
  CreateMatchEvent createFriendMatch_;
};

}  // namespace server
