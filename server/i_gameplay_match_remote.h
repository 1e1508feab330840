#pragma once

// IGameplayMatchRemote is the match server's face towards the backend: the three create-match events through which
// the backend's calls reach the router, and the four reports that a match ended or was cancelled.
// CreateMatchEvent is an event whose handlers answer: the answer of the last connected handler counts.
//
// Threads: frame loop only. Report callbacks run on the frame loop, never inside the call unless an implementation
// says so.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event.h"
#include "gameplay_data/individual_match_stats.h"
#include "gameplay_data/match_data.h"
#include "platform/veskel/cluster/cluster_types.h"
#include "server/protocol/create_match_response.pb.h"
#include "server/protocol/match_ended.pb.h"
#include "server/protocol/match_ended_reply.h"

namespace server {

class CreateMatchEvent {
 public:
  using Handler = std::function<protos::CreateMatchResponse(const gameplay_data::ServerMatchmakingData&)>;

  [[nodiscard]] core::Subscription Subscribe(Handler handler) {
    return event_.Subscribe(
        [handler = std::move(handler)](const gameplay_data::ServerMatchmakingData& data,
                                       std::optional<protos::CreateMatchResponse>& answer) { answer = handler(data); });
  }
  // Every handler in order; the last one's answer, or nullopt when none is connected.
  std::optional<protos::CreateMatchResponse> Raise(const gameplay_data::ServerMatchmakingData& data) const {
    std::optional<protos::CreateMatchResponse> answer;
    event_.Raise(data, answer);
    return answer;
  }
  bool Empty() const { return event_.Empty(); }

 private:
  core::Event<const gameplay_data::ServerMatchmakingData&, std::optional<protos::CreateMatchResponse>&> event_;
};

class IGameplayMatchRemote {
 public:
  using Profiles = std::vector<std::shared_ptr<const gameplay_data::IPlayerServerGameplayProfile>>;
  // Keyed by the profile's game id.
  using Stats = std::map<int32_t, gameplay_data::IndividualMatchStats>;
  // The backend's answer with its offers' bag types read in the order the backend wrote them.
  using MatchEndedSuccess = std::function<void(const protocol::MatchEndedReply&)>;
  using Failure = std::function<void(const veskel::cluster::RpcError&)>;

  virtual ~IGameplayMatchRemote() = default;

  virtual CreateMatchEvent& CreateMatchAction() = 0;
  virtual CreateMatchEvent& CreateTournamentMatchAction() = 0;
  virtual CreateMatchEvent& CreateFriendMatchAction() = 0;

  // Throw std::invalid_argument, before anything is sent, when a profile's game id has no entry in `stats`.
  virtual void MatchEnded(const std::string& matchId, const std::string& ignoredPlayerId, const Profiles& winnerTeam,
                          const Profiles& loserTeam, const Stats& stats, int32_t winnerPoints, int32_t loserPoints,
                          const std::string& replayUrl, const std::optional<std::vector<std::string>>& forfeiterIds,
                          int32_t rematchCount, MatchEndedSuccess success, Failure failure) = 0;
  virtual void TournamentMatchEnded(const std::string& matchId, const std::string& ignoredPlayerId,
                                    const Profiles& winnerTeam, const Profiles& loserTeam, const Stats& stats,
                                    int32_t winnerPoints, int32_t loserPoints, const std::string& replayUrl,
                                    const std::optional<std::vector<std::string>>& forfeiterIds, int32_t rematchCount,
                                    MatchEndedSuccess success, Failure failure) = 0;
  virtual void FriendMatchEnded(const std::string& matchId, const std::string& ignoredPlayerId,
                                const Profiles& winnerTeam, const Profiles& loserTeam, const Stats& stats,
                                int32_t winnerPoints, int32_t loserPoints, const std::string& replayUrl,
                                const std::optional<std::vector<std::string>>& forfeiterIds, int32_t rematchCount,
                                MatchEndedSuccess success, Failure failure) = 0;
  virtual void MatchCancelled(const std::string& matchId, std::function<void()> success, Failure failure) = 0;
};

}  // namespace server
