/*
 * Joins a cluster through ICluster, keeps a locked list of matching backend ids from its discovery
 * events, and sends calls to ids from that list. Initialize hands over the listener that feeds
 * OnDiscovery, which filters records before AddServer or RemoveServer touches the list. RpcBytes
 * copies the request and CallOne picks a target, starting over with a longer tried list when a
 * target is unavailable. Results come back through the dispatch queue, so callbacks do not run
 * inside the library's completion. Destroy ends the membership, and the destructor calls it too.
 */
#include "server/veskel_cluster_server.h"

#include <algorithm>
#include <charconv>

#include "core/json/bounded_json.h"
#include "core/logging/logger.h"
#include "platform/veskel/cluster/etcd_codec.h"
#include "services/dispatcher/main_thread_dispatcher.h"

namespace server {

namespace {

using veskel::cluster::DiscoveryAction;
using veskel::cluster::ErrorCodes;
using veskel::cluster::RpcError;

constexpr const char* kDefaultStack = "default";

// The stack a backend server's metadata names, or nullopt when the metadata is unreadable.
std::optional<std::string> StackOf(const std::string& metadata) {
  const auto object = core::ParseBoundedJsonObject(metadata);
  if (!object) return std::nullopt;
  const auto it = object->find("stack");
  // A missing or null "stack" means the default, while a value of another type makes the whole
  // metadata unreadable: {} gives "default", {"stack":"blue"} gives "blue", {"stack":5} gives
  // nullopt.
  if (it == object->end() || it->is_null()) return std::string(kDefaultStack);
  if (!it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The member a record names: "the match server at HOST:PORT (host name H)" when it announces its address, else its
// host name and gRPC endpoint as far as it names them.
std::string HolderOf(const std::string& record) {
  std::string endpoint;
  const auto server = veskel::cluster::ParseServerRecord(record, &endpoint);
  if (!server) return "a member whose record does not read";
  std::string holder = "a " + server->type + " server";
  if (const auto address = MatchAddressOf(server->metadata)) holder += " at " + address->ToString();
  std::string details;
  if (!server->hostname.empty()) details = "host " + server->hostname;
  // The separator appears only when a host name came first: type "game", host h1 and endpoint e1
  // without an address give "a game server (host h1, gRPC e1)". The inner parentheses make a
  // std::string first, as two character pointers cannot be added.
  if (!endpoint.empty()) details += (details.empty() ? "" : ", ") + ("gRPC " + endpoint);
  return details.empty() ? holder : holder + " (" + details + ")";
}

}  // namespace

VeskelClusterServer::VeskelClusterServer(ClusterConfigs configs, ServerDefines defines, std::string serverId,
                                         std::optional<MatchAddress> address, std::function<void()> ready,
                                         std::shared_ptr<services::DispatchQueue> mainLoop,
                                         std::unique_ptr<veskel::cluster::ICluster> cluster, uint32_t seed)
    : configs_(std::move(configs)),
      defines_(std::move(defines)),
      server_{std::move(serverId), kServerType, MatchAddressMetadata(address), ServerDefines::localhost(), false},
      main_loop_(std::move(mainLoop)),
      cluster_(std::move(cluster)),
      ready_(std::move(ready)),
      random_(seed) {}

// Destroy does nothing when the server never joined or has already left, so an earlier explicit
// call is fine. It runs here while cluster_ and lock_ still exist.
VeskelClusterServer::~VeskelClusterServer() { Destroy(); }

// Returns true on failure and false on success. The listener holds a plain pointer to this object,
// so the membership has to end before the object does.
bool VeskelClusterServer::Initialize() {
  auto listener = [this](DiscoveryAction action, const veskel::cluster::Server& server) {
    OnDiscovery(action, server);
  };
  const auto level = veskel::cluster::NativeLogLevel(int32_t(defines_.nativeLogLevel));
  id_taken_by_.reset();
  std::optional<std::string> error =
      defines_.useGRPC ? cluster_->Initialize(configs_.grpc, configs_.sd, server_, level, listener, "")
                       : cluster_->Initialize(configs_.nats, configs_.sd, server_, level, listener, "");
  if (!error) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      // Set before the reporter is added, because Destroy returns early while joined_ is false and
      // a failed reporter setup would then leave the membership running.
      joined_ = true;
    }
    error = AddStatsdReporter();
    // A member that cannot report as asked does not stay joined.
    if (error) Destroy();
  }
  if (const size_t taken = error ? error->find(veskel::cluster::kIdTakenError) : std::string::npos;
      taken != std::string::npos) {
    // The text after the marker is taken as the holder's record; HolderOf still gives a usable
    // phrase when it does not parse.
    id_taken_by_ = HolderOf(error->substr(taken + veskel::cluster::kIdTakenError.size()));
  }
  if (error) {
    core::Logger::LogError("Failed to initialize veskel server! {Error}", *error);
    return true;
  }
  return false;
}

std::optional<std::string> VeskelClusterServer::IdTakenBy() const { return id_taken_by_; }

std::optional<std::string> VeskelClusterServer::AddStatsdReporter() {
  if (!defines_.statsdEnabled) return std::nullopt;
  const std::string& address = defines_.statsdAddr;
  // The last colon splits host from port, so earlier colons stay in the host part.
  const size_t colon = address.rfind(':');
  int32_t port = 0;
  if (colon == std::string::npos) return "statsd address has no port: \"" + address + "\"";
  const char* first = address.data() + colon + 1;
  const char* last = address.data() + address.size();
  // The whole remainder has to be a number: "host:8125" gives 8125, while "host:" and "host:81x"
  // are refused, as is a number too large for int32_t.
  if (const auto [end, ec] = std::from_chars(first, last, port); ec != std::errc() || end != last) {
    return "statsd port is not an integer: \"" + address + "\"";
  }
  const veskel::cluster::MetricTags tags = {
      {"game", std::string(ServerDefines::gameId)}, {"serverType", kServerType}, {"stack", defines_.stack}};
  std::string error;
  auto reporter =
      veskel::cluster::StatsdReporter::Create(address.substr(0, colon), port, defines_.statsdPrefix, tags, &error);
  if (!reporter) return error;
  cluster_->GetMetrics().AddReporter(std::move(reporter));
  return std::nullopt;
}

void VeskelClusterServer::OnDiscovery(DiscoveryAction action, const veskel::cluster::Server& server) {
  if (server.type != kMetagameServerType) return;
  const auto stack = StackOf(server.metadata);
  if (!stack) {
    core::Logger::LogWarning("Ignoring backend server {ServerId}: unreadable metadata", server.id);
    return;
  }
  if (*stack != defines_.stack) return;
  // Every action other than ServerAdded takes the id off the list.
  if (action == DiscoveryAction::ServerAdded) {
    AddServer(server.id);
  } else {
    RemoveServer(server.id);
  }
}

void VeskelClusterServer::AddServer(const std::string& serverId) {
  std::function<void()> ready;
  {
    std::lock_guard<std::mutex> guard(lock_);
    validServers_.push_back(serverId);
    ready = std::move(ready_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly; that is
    // what keeps later additions from running the action again.
    ready_ = nullptr;
  }
  if (ready) main_loop_->Dispatch(std::move(ready));
}

void VeskelClusterServer::RemoveServer(const std::string& serverId) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto it = std::find(validServers_.begin(), validServers_.end(), serverId);
  // An unknown id is ignored. One entry goes per call, matching AddServer, which appends without
  // looking for duplicates.
  if (it != validServers_.end()) validServers_.erase(it);
}

std::vector<std::string> VeskelClusterServer::ValidServers() const {
  std::lock_guard<std::mutex> guard(lock_);
  return validServers_;
}

void VeskelClusterServer::Destroy() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!joined_) return;
    joined_ = false;
  }
  // Called after the lock is released, since discovery callbacks take the same lock and a
  // Terminate that waited for them would never return.
  cluster_->Terminate();
}

namespace {

void Fail(services::DispatchQueue& mainLoop, const std::string& route, const RpcError& error,
          IClusterServerInterface::Failure failure) {
  core::Logger::LogError("Failed to RPC route: {Route}, error: {Error}", route, error.ToString());
  // An empty callback leaves just the log line. The error is captured by value because the
  // caller's object may be gone when the queue runs this.
  if (failure) mainLoop.Dispatch([failure = std::move(failure), error] { failure(error); });
}

}  // namespace

void VeskelClusterServer::RpcBytes(const std::string& route, const google::protobuf::MessageLite& args,
                                   RawSuccess success, Failure failure) {
  const auto parsed = veskel::cluster::Route::Parse(route);
  if (!parsed) {
    Fail(*main_loop_, route, {std::string(ErrorCodes::BadRequest), "malformed route"}, std::move(failure));
    return;
  }
  // A retry can happen after RpcBytes has returned, so the request is copied. New() creates the
  // same concrete type, which CheckTypeAndMergeFrom requires.
  std::shared_ptr<google::protobuf::MessageLite> copy(args.New());
  copy->CheckTypeAndMergeFrom(args);
  CallOne(*parsed, route, std::move(copy), {}, std::move(success), std::move(failure));
}

// Each round adds one id to tried, so the retries end. With A and B listed, B may be picked first;
// if it is unavailable, the next round has tried = {B} and picks A; if A is unavailable too, the
// caller gets A's error.
void VeskelClusterServer::CallOne(const veskel::cluster::Route& parsed, const std::string& route,
                                  std::shared_ptr<google::protobuf::MessageLite> args, std::vector<std::string> tried,
                                  RawSuccess success, Failure failure) {
  std::string target;
  {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<std::string> untried;
    for (const auto& id : validServers_) {
      if (std::find(tried.begin(), tried.end(), id) == tried.end()) untried.push_back(id);
    }
    if (!untried.empty()) {
      // Both bounds are inclusive, so three candidates give 0 to 2. With none, size() - 1 would
      // wrap around, hence the check above. The generator's state is guarded by the same lock.
      std::uniform_int_distribution<size_t> pick(0, untried.size() - 1);
      target = untried[pick(random_)];
    }
  }
  if (target.empty()) {
    Fail(*main_loop_, route,
         {std::string(ErrorCodes::NotFound),
          "no " + std::string(kMetagameServerType) + " server of stack " + defines_.stack + " is known"},
         std::move(failure));
    return;
  }
  tried.push_back(target);
  // Completions hold the queue, the callbacks and a token of this object's life, never this object itself: a late
  // answer after Destroy is harmless.
  std::weak_ptr<services::DispatchQueue> queue = main_loop_;
  std::weak_ptr<bool> alive = alive_;
  // args is copied into the completion, not moved: argument evaluation order is unspecified, and a
  // move could empty it before *args is read.
  cluster_->Rpc(target, parsed, *args,
                [this, queue, alive, parsed, route, args, tried, success = std::move(success),
                 failure = std::move(failure)](veskel::cluster::RawResult result) mutable {
                  const auto main_loop = queue.lock();
                  // Once the queue is gone there is nowhere to deliver, so the outcome is dropped
                  // without a log line or callback.
                  if (!main_loop) return;
                  if (auto* error = std::get_if<RpcError>(&result)) {
                    // Nobody listens for the chosen one (it died, its record still leased): another one is chosen,
                    // on the main loop, while any is left untried.
                    if (error->code == ErrorCodes::Unavailable) {
                      main_loop->Dispatch([this, alive, parsed, route, args, tried, success, failure, error = *error] {
                        // Checked before any member is used, as this object may have been
                        // destroyed while the task was queued.
                        if (!alive.lock()) return;
                        bool others = false;
                        {
                          // The lock ends with this block because CallOne takes it again and
                          // std::mutex is not recursive. If the last candidate leaves in between,
                          // CallOne reports NotFound.
                          std::lock_guard<std::mutex> guard(lock_);
                          for (const auto& id : validServers_) {
                            others = others || std::find(tried.begin(), tried.end(), id) == tried.end();
                          }
                        }
                        if (others) {
                          CallOne(parsed, route, args, tried, success, failure);
                        } else {
                          Fail(*main_loop_, route, error, failure);
                        }
                      });
                      return;
                    }
                    // Any other error is final and is not tried on another server.
                    Fail(*main_loop, route, *error, std::move(failure));
                    return;
                  }
                  if (success) {
                    main_loop->Dispatch([success = std::move(success),
                                         bytes = std::get<std::string>(std::move(result))] { success(bytes); });
                  }
                });
}

std::optional<std::string> VeskelClusterServer::RegisterRemote(const veskel::cluster::Remote& remote,
                                                               const std::string& name,
                                                               const veskel::cluster::NameRule& rule) {
  return cluster_->RegisterRemote(remote, name, rule);
}

}  // namespace server
