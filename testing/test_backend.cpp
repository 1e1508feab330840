/*
 * Plays the metagame's part in a cluster: it registers the remotes that game servers call, records
 * each request and answers it, and calls game servers to create matches. Cluster callbacks and
 * test code share the request list, the known servers and the seated players, all under lock_. The
 * on... handlers are read without that lock, so set them before Start. They and the callers'
 * callbacks run with the lock released and may therefore use the query methods.
 */
#include "testing/test_backend.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/veskel/cluster/testing/cluster_test_servers.h"

namespace testing_support {

namespace {

using veskel::cluster::Answered;
using veskel::cluster::DiscoveryAction;

// Serves both as the default answer to callers and as the code that a game server's answer must
// carry to count as a made match.
constexpr const char* kOk = "ZET-200";
}  // namespace

TestBackend::TestBackend(TestBackendOptions options) : options_(std::move(options)) {}

// The callbacks hold a pointer to this object, so the cluster is stopped before the members go.
TestBackend::~TestBackend() { Stop(); }

template <typename Arg>
void TestBackend::Record(const std::string& route, const Arg& arg) {
  std::lock_guard<std::mutex> guard(lock_);
  // Kept as bytes, so one list can hold every message type; WaitForRequest parses them back into
  // the type the test names.
  requests_.push_back({route, arg.SerializeAsString()});
}

// Gives nullopt on success. On a failure the cluster is terminated first and the error returned,
// so nothing stays half started.
std::optional<std::string> TestBackend::Start() {
  veskel::cluster::NatsConfig nats;
  nats.endpoint = options_.natsAddress;
  nats.requestTimeoutMs = options_.requestTimeoutMs;
  veskel::cluster::SdConfig sd;
  sd.endpoints = options_.etcdAddress;
  sd.etcdPrefix = options_.etcdPrefix;
  // Limits discovery to game servers, which is why the listener below does not look at a server's
  // type.
  sd.serverTypesFilter = {"game"};
  sd.heartbeatTTLSec = options_.heartbeatTTLSec;
  sd.syncServersIntervalSec = options_.syncServersIntervalSec;
  nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
  // Without a stack the metadata is {}, and with "a" it is {"stack":"a"}, so an unset stack is
  // absent and not an empty text.
  if (!options_.stack.empty()) metadata["stack"] = options_.stack;
  const veskel::cluster::Server self{options_.serverId, "metagame", metadata.dump(), "localhost", false};
  auto listener = [this](DiscoveryAction action, const veskel::cluster::Server& server) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto it = std::find_if(game_servers_.begin(), game_servers_.end(),
                                 [&](const GameServer& known) { return known.id == server.id; });
    // A repeated add is ignored and keeps the first address; a removal of an unknown id does
    // nothing.
    if (action == DiscoveryAction::ServerAdded && it == game_servers_.end()) {
      game_servers_.push_back({server.id, server::MatchAddressOf(server.metadata)});
    }
    if (action == DiscoveryAction::ServerRemoved && it != game_servers_.end()) game_servers_.erase(it);
  };
  veskel::cluster::Remote metagame;
  metagame.Add<protos::MetagameGetArg, protos::MetagameGetResponse>(
      "Get", [this](const protos::MetagameGetArg& arg, Answered<protos::MetagameGetResponse> answer) {
        // Recorded before the answer goes out, so a caller that has its answer can rely on the
        // request being listed.
        Record("metagame.metagameRemote.get", arg);
        protos::MetagameGetResponse response;
        response.set_code(kOk);
        answer(onConfigGet ? onConfigGet(arg) : response);
      });
  veskel::cluster::Remote matchmaking;
  veskel::cluster::Remote events;
  // Builds one handler per route for the three calls that report a finished match. The route is
  // copied into the handler, which outlives this call.
  auto match_ended = [this](std::string route) {
    return [this, route](const protos::MatchEndedArg& arg, Answered<protos::MatchEndedResponse> answer) {
      Record(route, arg);
      protos::MatchEndedResponse response;
      response.set_code(kOk);
      if (!onMatchEnded) return answer(response);
      answer(onMatchEnded(route, arg));
    };
  };
  matchmaking.Add<protos::MatchEndedArg, protos::MatchEndedResponse>(
      "MatchEnded", match_ended("metagame.matchmakingRemote.matchEnded"));
  matchmaking.Add<protos::MatchEndedArg, protos::MatchEndedResponse>(
      "FriendMatchEnded", match_ended("metagame.matchmakingRemote.friendMatchEnded"));
  matchmaking.Add<protos::MatchCancelledArg, protos::SimpleResponse>(
      "MatchCancelled", [this](const protos::MatchCancelledArg& arg, Answered<protos::SimpleResponse> answer) {
        Record("metagame.matchmakingRemote.matchCancelled", arg);
        protos::SimpleResponse response;
        response.set_code(kOk);
        answer(onMatchCancelled ? onMatchCancelled(arg) : response);
      });
  events.Add<protos::MatchEndedArg, protos::MatchEndedResponse>(
      "TournamentMatchEnded", match_ended("metagame.eventsRemote.tournamentMatchEnded"));
  for (const auto& [remote, name] :
       {std::pair{&metagame, "metagameRemote"}, std::pair{&matchmaking, "matchmakingRemote"},
        std::pair{&events, "eventsRemote"}}) {
    // The name rule turns "MatchEnded" into "matchEnded", which under "matchmakingRemote" gives
    // the route recorded above, metagame.matchmakingRemote.matchEnded.
    if (auto error = cluster_.RegisterRemote(*remote, name, veskel::cluster::LowerFirstLetter)) {
      cluster_.Terminate();  // drops the remotes already registered
      return error;
    }
  }
  // Registered first: a caller that finds this member finds its remotes too.
  veskel::cluster::GrpcConfig grpc;
  grpc.host = "127.0.0.1";
  grpc.clientRpcTimeoutMs = options_.requestTimeoutMs;
  const auto level = veskel::cluster::NativeLogLevel::Warn;
  // Only the transport differs; discovery, this member's identity and the listener are the same on
  // both paths.
  if (auto error = options_.useGrpc ? cluster_.Initialize(grpc, sd, self, level, listener, "")
                                    : cluster_.Initialize(nats, sd, self, level, listener, "")) {
    cluster_.Terminate();
    return error;
  }
  return std::nullopt;
}

void TestBackend::Stop() { cluster_.Terminate(); }

std::vector<TestBackend::Request> TestBackend::Requests() const {
  std::lock_guard<std::mutex> guard(lock_);
  // Returns a copy made under the lock, so the caller can walk it while new requests come in.
  return requests_;
}

// Looks through the whole list on each poll and takes the first match, so a request from before
// the call counts and a second wait on the same route finds the same one. A null arg skips the
// parsing, and on a timeout arg is left untouched.
bool TestBackend::WaitForRequest(const std::string& route, google::protobuf::MessageLite* arg,
                                 std::chrono::milliseconds timeout) const {
  return veskel::cluster::testing::WaitFor(
      [&] {
        for (const auto& request : Requests()) {
          if (request.route != route) continue;
          if (arg != nullptr) arg->ParseFromString(request.bytes);
          return true;
        }
        return false;
      },
      timeout);
}

std::vector<std::string> TestBackend::GameServers() const {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> ids;
  for (const GameServer& server : game_servers_) ids.push_back(server.id);
  return ids;
}

// With present false it waits for a departure, and is satisfied at once by an id that was never
// seen.
bool TestBackend::WaitForGameServer(const std::string& id, bool present, std::chrono::milliseconds timeout) const {
  return veskel::cluster::testing::WaitFor(
      [&] {
        const auto servers = GameServers();
        return (std::find(servers.begin(), servers.end(), id) != servers.end()) == present;
      },
      timeout);
}

void TestBackend::CallGameRemote(const std::string& serverId, const std::string& method,
                                 const protos::CreateMatchArg& arg, Answered<protos::CreateMatchResponse> done) {
  // The ids are copied out now because arg is only a reference and may be gone when the answer
  // arrives.
  std::vector<std::string> players;
  for (const auto* team : {&arg.teama(), &arg.teamb()}) {
    for (const auto& player : *team) players.push_back(player.id());
  }
  CallGame(serverId, method, arg,
           [this, players = std::move(players),
            done = std::move(done)](std::variant<protos::CreateMatchResponse, veskel::cluster::RpcError> result) {
             if (const auto* created = std::get_if<protos::CreateMatchResponse>(&result);
                 created && created->code() == kOk) {
               // The lock ends with this block, before done runs, so done can call MadeAMatchOf
               // without a deadlock.
               std::lock_guard<std::mutex> guard(lock_);
               seated_.insert(players.begin(), players.end());
             }
             done(std::move(result));
           });
}

void TestBackend::CallGame(const std::string& serverId, const std::string& method, const protos::CreateMatchArg& arg,
                           Answered<protos::CreateMatchResponse> done) {
  veskel::cluster::RpcAs<protos::CreateMatchResponse>(
      cluster_, serverId, veskel::cluster::Route{"game", "gameRemote", method}, arg, std::move(done));
}

bool TestBackend::MadeAMatchOf(const std::string& playerId) const {
  std::lock_guard<std::mutex> guard(lock_);
  // Ids enter the set only through CallGameRemote; a match made by CallAnyGameRemote or CallGame
  // is not counted.
  return seated_.count(playerId) != 0;
}

void TestBackend::CallAnyGameRemote(const std::string& method, const protos::CreateMatchArg& arg, Reached done) {
  auto left = std::make_shared<std::vector<GameServer>>();
  {
    std::lock_guard<std::mutex> guard(lock_);
    *left = game_servers_;
    // Works on a shuffled copy, so the load spreads and servers that join later are not tried. The
    // generator is shared too, hence the shuffle under the lock.
    std::shuffle(left->begin(), left->end(), random_);
  }
  // Tries the last of `left` and, while nobody listens there, the one before.
  auto next = std::make_shared<std::function<void()>>();
  *next = [this, left, method, arg, done = std::move(done), weak = std::weak_ptr(next)]() {
    // Also reached on the first step when no server is known; done then runs before
    // CallAnyGameRemote returns, with an empty server and Unavailable.
    if (left->empty()) {
      done(GameServer{}, veskel::cluster::RpcError{std::string(veskel::cluster::ErrorCodes::Unavailable),
                                                   "no game server of the cluster is reached"});
      return;
    }
    // Copied before pop_back destroys the element. With A, B and C left, C is tried first, then B,
    // then A, each once.
    const GameServer target = left->back();
    left->pop_back();
    // The call in flight keeps the chain alive; the chain itself holds no reference to itself.
    CallGame(target.id, method, arg,
             [done, target,
              again = weak.lock()](std::variant<protos::CreateMatchResponse, veskel::cluster::RpcError> result) {
               const auto* error = std::get_if<veskel::cluster::RpcError>(&result);
               // Only Unavailable moves on to the next server. Any other error, such as a timeout,
               // may come from a server that did get the call, and a retry elsewhere could make a
               // second match.
               if (error != nullptr && error->code == veskel::cluster::ErrorCodes::Unavailable && again) {
                 (*again)();
                 return;
               }
               done(target, std::move(result));
             });
  };
  (*next)();
}

}  // namespace testing_support
