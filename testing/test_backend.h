#pragma once

// TestBackend is a stand-in for one backend server in tests and local runs: a cluster member of type "metagame"
// whose metadata names a chosen stack. It serves "metagame.metagameRemote.get", "metagame.matchmakingRemote.
// matchEnded", "...friendMatchEnded", "...matchCancelled" and "metagame.eventsRemote.tournamentMatchEnded" with
// answers the test sets (a success code by default), records every request it received, lists the game servers it
// discovered with the addresses their records announce (server/match_address.h), and calls their "game.gameRemote.*"
// methods. Answer functions are set before Start and run on library
// threads; everything else is thread-safe.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/veskel/cluster/cluster.h"
#include "server/match_address.h"
#include "server/protocol/create_match.pb.h"
#include "server/protocol/create_match_response.pb.h"
#include "server/protocol/match_cancelled.pb.h"
#include "server/protocol/match_ended.pb.h"
#include "server/protocol/metagame.pb.h"
#include "server/protocol/simple_response.pb.h"

namespace testing_support {

struct TestBackendOptions {
  std::string natsAddress;  // "nats://127.0.0.1:<port>"
  // Calls over gRPC instead of NATS, served on 127.0.0.1 at a port the system chooses.
  bool useGrpc = false;
  std::string etcdAddress;  // "http://127.0.0.1:<port>"
  std::string etcdPrefix = "soccer/";
  std::string serverId = "metagame-1";
  std::string stack = "default";  // empty: the metadata has no "stack" member
  int32_t heartbeatTTLSec = 2;
  int32_t syncServersIntervalSec = 1;
  int32_t requestTimeoutMs = 2000;  // of the calls it makes, over either transport
};

class TestBackend {
 public:
  struct Request {
    std::string route;
    std::string bytes;  // the argument message, serialized
  };
  // A game server discovered: its id, and where its record says players reach it (none when it says nowhere).
  struct GameServer {
    std::string id;
    std::optional<server::MatchAddress> address;
  };
  // The outcome of a call to one of the game servers, with the server that gave it (an empty id when none did).
  using Reached = std::function<void(const GameServer& server,
                                     std::variant<protos::CreateMatchResponse, veskel::cluster::RpcError>)>;

  explicit TestBackend(TestBackendOptions options);
  ~TestBackend();

  // Answers; each receives the parsed argument.
  std::function<protos::MetagameGetResponse(const protos::MetagameGetArg&)> onConfigGet;
  // An error refuses the report.
  std::function<std::variant<protos::MatchEndedResponse, veskel::cluster::RpcError>(const std::string& route,
                                                                                    const protos::MatchEndedArg&)>
      onMatchEnded;
  std::function<protos::SimpleResponse(const protos::MatchCancelledArg&)> onMatchCancelled;

  // Joins the cluster and registers the remotes. Success: nullopt; failure: why.
  std::optional<std::string> Start();
  // Leaves the cluster. Idempotent.
  void Stop();

  std::vector<Request> Requests() const;
  // Waits until a request on `route` arrived; its argument parsed into `arg` when given.
  bool WaitForRequest(const std::string& route, google::protobuf::MessageLite* arg = nullptr,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // Ids of the game servers currently discovered.
  std::vector<std::string> GameServers() const;
  bool WaitForGameServer(const std::string& id, bool present,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // Calls "game.gameRemote.<method>" on the game server `serverId`; `done` runs on a library thread.
  void CallGameRemote(const std::string& serverId, const std::string& method, const protos::CreateMatchArg& arg,
                      veskel::cluster::Answered<protos::CreateMatchResponse> done);
  // The same on one of the game servers discovered, chosen at random; one that nobody listens for any more (the
  // record of a server that died, until its lease lapses) fails at once with ZET-503 and the call goes to another
  // of them, so that a stale record fails no call while a live server is listed. `done` gets ZET-503 when none was
  // listed or none was reached, and any other outcome with the server reached.
  void CallAnyGameRemote(const std::string& method, const protos::CreateMatchArg& arg, Reached done);
  // Whether a match a game server took from a CallGameRemote create call (answered "ZET-200") seats `playerId`.
  bool MadeAMatchOf(const std::string& playerId) const;

  veskel::cluster::Cluster& Cluster() { return cluster_; }

 private:
  template <typename Arg>
  void Record(const std::string& route, const Arg& arg);
  // CallGameRemote's call, its match not noted.
  void CallGame(const std::string& serverId, const std::string& method, const protos::CreateMatchArg& arg,
                veskel::cluster::Answered<protos::CreateMatchResponse> done);

  // Fixed after construction.
  const TestBackendOptions options_;

  veskel::cluster::Cluster cluster_;
  mutable std::mutex lock_;
  std::vector<Request> requests_;
  std::vector<GameServer> game_servers_;
  // The players of the matches the game servers took from this backend.
  std::set<std::string> seated_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace testing_support
