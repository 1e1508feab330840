/*
 * Carries calls between cluster members over gRPC, as server and client at once. An incoming call
 * is entered in `serving` and handed to ServeRequest, and the reply's callback finishes it. An
 * outgoing call is entered in `pending_`, which holds its `done`, and in `calling`, which keeps
 * its gRPC objects alive until gRPC's callback has run. Start publishes a shared Impl holding this
 * state; Stop takes it back and drains both directions before tearing it down.
 */
#include "platform/veskel/cluster/grpc_rpc.h"

#include <grpcpp/grpcpp.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "platform/veskel/cluster/envelope.grpc.pb.h"
#include "platform/veskel/cluster/envelope_codec.h"

namespace veskel::cluster {

namespace {

// Why these: a peer that restarts is reached again within a second, instead of after gRPC's default back-off of up
// to two minutes, while a peer that is gone costs one connection attempt a second. (gRPC's "minimum reconnect
// back-off" is left alone: it is the time a connection attempt may take, and a short one fails slow handshakes.)
constexpr int kInitialReconnectBackoffMs = 100;
constexpr int kMaxReconnectBackoffMs = 1000;

std::string HostPort(const std::string& host, int32_t port) {
  // A bare IPv6 address needs brackets to set its colons apart from the port's: "::1" and 3434
  // give "[::1]:3434", while "[::1]" is kept as it is.
  const bool ipv6 = host.find(':') != std::string::npos && host.front() != '[';
  return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// A negative time counts as 0, that is, a deadline of now.
std::chrono::system_clock::time_point After(int32_t ms) {
  return std::chrono::system_clock::now() + std::chrono::milliseconds(std::max(0, ms));
}

}  // namespace

struct GrpcRpc::Impl {
  class Service final : public veskel_cluster::Member::CallbackService {
   public:
    // The Impl owns the service, so a shared pointer back to it would be a cycle that is never
    // freed.
    Service(GrpcRpc& rpc, std::weak_ptr<Impl> impl) : rpc_(rpc), impl_(std::move(impl)) {}

    grpc::ServerUnaryReactor* Call(grpc::CallbackServerContext* context, const veskel_cluster::Request* request,
                                   veskel_cluster::Response* response) override {
      grpc::ServerUnaryReactor* reactor = context->DefaultReactor();
      std::shared_ptr<ReplyOnce> reply;
      if (const auto impl = impl_.lock()) {
        // Testing `stopping` and entering the call happen under one lock, so Stop either finds the
        // call in `serving` or the call is refused.
        std::lock_guard<std::mutex> guard(impl->lock);
        if (!impl->stopping) {
          const uint64_t id = impl->next_serving++;
          reply = std::make_shared<ReplyOnce>(
              [reactor, response, owner = impl_, id](veskel_cluster::Response answer) {
                *response = std::move(answer);
                // The response must be filled in before Finish, since gRPC may release both it and
                // the reactor afterwards. Served comes last, so a call leaves `serving` only once
                // it has been finished.
                reactor->Finish(grpc::Status::OK);
                if (const auto live = owner.lock()) live->Served(id);
              },
              rpc_.in_flight_);
          impl->serving.emplace(id, reply);
        }
      }
      if (!reply) {
        reactor->Finish(grpc::Status(grpc::StatusCode::UNAVAILABLE, "the server is stopping"));
        return reactor;
      }
      veskel_cluster::Request envelope = *request;
      // Called without the lock: a handler that answers at once ends up in Served, which takes
      // that lock.
      ServeRequest(reply, envelope, rpc_.self_.type, rpc_.config_.serverMaxNumberOfRpcs, rpc_.on_request_);
      return reactor;
    }

   private:
    GrpcRpc& rpc_;
    const std::weak_ptr<Impl> impl_;
  };

  // gRPC works on these members by pointer until its callback runs, so the object must not move or
  // be freed before then.
  struct ClientCall {
    uint64_t id = 0;
    grpc::ClientContext context;
    veskel_cluster::Request request;
    veskel_cluster::Response response;
  };

  // Erasing an id that Stop has already cleared does nothing.
  void Served(uint64_t id) {
    std::lock_guard<std::mutex> guard(lock);
    serving.erase(id);
    changed.notify_all();
  }

  void CallEnded(uint64_t id) {
    std::lock_guard<std::mutex> guard(lock);
    calling.erase(id);
    changed.notify_all();
  }

  // REQUIRES: `lock` held.
  std::shared_ptr<veskel_cluster::Member::Stub> StubFor(const std::string& target) {
    // One channel per endpoint, reused by later calls and kept until Stop. Making one under the
    // lock is cheap, as gRPC connects later by itself.
    auto& stub = stubs[target];
    if (!stub) {
      grpc::ChannelArguments arguments;
      arguments.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, kInitialReconnectBackoffMs);
      arguments.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, kMaxReconnectBackoffMs);
      stub = veskel_cluster::Member::NewStub(
          grpc::CreateCustomChannel(target, grpc::InsecureChannelCredentials(), arguments));
    }
    return stub;
  }

  std::unique_ptr<Service> service;
  std::unique_ptr<grpc::Server> server;
  std::string endpoint;

  std::mutex lock;  // guards what follows
  std::condition_variable changed;
  // Weak, so this map does not keep a reply alive that its handler has dropped.
  std::map<uint64_t, std::weak_ptr<ReplyOnce>> serving;  // incoming calls not answered yet
  uint64_t next_serving = 0;
  std::map<uint64_t, std::shared_ptr<ClientCall>> calling;                     // outgoing calls gRPC has not ended yet
  std::map<std::string, std::shared_ptr<veskel_cluster::Member::Stub>> stubs;  // by endpoint
  // Never goes back to false: a new Start makes a new Impl.
  bool stopping = false;
};

GrpcRpc::GrpcRpc(GrpcConfig config, Server self, RequestFn onRequest, LogFn log, ResolveFn resolve)
    : config_(std::move(config)),
      self_(std::move(self)),
      on_request_(std::move(onRequest)),
      log_(std::move(log)),
      resolve_(std::move(resolve)),
      pending_(config_.clientRpcTimeoutMs) {}

// The service and the call callbacks refer to this object, so they must be finished before its
// members go.
GrpcRpc::~GrpcRpc() { Stop(); }

// Empty before Start and after Stop.
std::string GrpcRpc::Endpoint() const {
  std::lock_guard<std::mutex> guard(lock_);
  return impl_ ? impl_->endpoint : std::string();
}

std::optional<std::string> GrpcRpc::Start() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (impl_) return std::string("already started");
  }
  if (!IsValidName(self_.id) || !IsValidToken(self_.type)) return std::string("invalid server id or type");
  if (config_.host.empty()) return std::string("no gRPC host");
  // Port 0 is allowed: the system then picks a free port, which gRPC reports in `chosen_port`.
  if (config_.port < 0 || config_.port > 65535) return "gRPC port out of range: " + std::to_string(config_.port);
  auto impl = std::make_shared<Impl>();
  impl->service = std::make_unique<Impl::Service>(*this, impl);
  const std::string address = HostPort(config_.host, config_.port);
  int chosen_port = 0;
  grpc::ServerBuilder builder;
  // Without this, a second server could bind the port another one listens on, and calls would reach either.
  builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
  builder.AddListeningPort(address, grpc::InsecureServerCredentials(), &chosen_port);
  builder.RegisterService(impl->service.get());
  impl->server = builder.BuildAndStart();
  if (!impl->server || chosen_port == 0) {
    if (impl->server) impl->server->Shutdown();
    return "cannot listen for gRPC on " + address + " (the port is in use, or the address cannot be opened)";
  }
  // Names the port really bound, so that with port 0 configured the others still get one they can
  // reach.
  impl->endpoint = HostPort(config_.host, chosen_port);
  // Running before impl_ is published, because Call takes a set impl_ as leave to use pending_.
  pending_.Start();
  std::lock_guard<std::mutex> guard(lock_);
  impl_ = std::move(impl);
  return std::nullopt;
}

// Checks the target, enters `done` in pending_, then starts the gRPC call. The local copy of impl_
// keeps the Impl alive if Stop runs meanwhile.
void GrpcRpc::Call(const std::string& targetId, const Route& route, std::string data, RawDone done) {
  std::shared_ptr<Impl> impl;
  {
    std::lock_guard<std::mutex> guard(lock_);
    impl = impl_;
  }
  if (!impl) {
    done(MakeRpcError(ErrorCodes::Unavailable, "the cluster is not running"));
    return;
  }
  std::optional<RpcError> refused;
  std::optional<std::string> endpoint;
  if (!IsValidName(targetId) || !IsValidToken(route.server)) {
    refused = MakeRpcError(ErrorCodes::BadRequest, "invalid target server '" + targetId + "' or route");
  } else if (endpoint = resolve_(route.server, targetId); !endpoint) {
    refused =
        MakeRpcError(ErrorCodes::Unavailable, "no gRPC endpoint known for " + route.server + " server " + targetId);
  }
  const auto id = pending_.Add(std::move(done), std::move(refused));
  // A refusal was handed to Add along with `done`, so nothing is left to send.
  if (!id || !endpoint) return;

  auto call = std::make_shared<Impl::ClientCall>();
  call->id = *id;
  call->context.set_deadline(After(config_.clientRpcTimeoutMs));
  call->request = RequestEnvelopeOf(route, std::move(data), self_);
  std::shared_ptr<veskel_cluster::Member::Stub> stub;
  {
    std::lock_guard<std::mutex> guard(impl->lock);
    if (impl->stopping) return;  // Stop ends it
    // Entered under the lock that guards `stopping`, so Stop sees the call and waits for its
    // callback.
    impl->calling.emplace(*id, call);
    stub = impl->StubFor(*endpoint);
  }
  // Started after the lock is released, as the callback takes it in CallEnded. The callback's
  // copies of `impl` and `call` keep both alive until it returns.
  stub->async()->Call(&call->context, &call->request, &call->response,
                      [this, impl, call, target = targetId + " at " + *endpoint](const grpc::Status& status) {
                        RawResult result;
                        switch (status.error_code()) {
                          case grpc::StatusCode::OK:
                            // OK means just that an envelope came back; it may hold an error, as
                            // the replies that Stop sends do.
                            result = ResultFromEnvelope(call->response);
                            break;
                          case grpc::StatusCode::DEADLINE_EXCEEDED:
                            result = PendingCalls::Timeout(config_.clientRpcTimeoutMs);
                            break;
                          case grpc::StatusCode::UNAVAILABLE:
                          // CANCELLED is also what calls cancelled by Stop end with.
                          case grpc::StatusCode::CANCELLED:
                            result = MakeRpcError(ErrorCodes::Unavailable,
                                                  "cannot reach " + target + ": " + status.error_message());
                            break;
                          default:
                            result = MakeRpcError(ErrorCodes::Internal, "gRPC call to " + target + " failed (code " +
                                                                            std::to_string(int(status.error_code())) +
                                                                            "): " + status.error_message());
                        }
                        pending_.Finish(call->id, std::move(result));
                        // Must come after pending_.Finish: once `calling` is empty Stop may return
                        // and this object be destroyed, so the callback may not touch `this` any
                        // more.
                        impl->CallEnded(call->id);
                      });
}

// Moving impl_ out first makes new calls fail at once and a repeated Stop return without doing
// anything.
void GrpcRpc::Stop() {
  std::shared_ptr<Impl> impl;
  {
    std::lock_guard<std::mutex> guard(lock_);
    impl = std::move(impl_);
  }
  if (!impl) return;
  // New calls are refused from now on; those taken may answer until the deadline, when the rest are answered for them.
  const auto deadline = After(std::max(1, config_.serverShutdownDeadlineMs));
  {
    std::lock_guard<std::mutex> guard(impl->lock);
    impl->stopping = true;
  }
  // Shutdown blocks until the calls have ended or the deadline passes, so it gets its own thread
  // while this one waits for the replies and answers the rest.
  std::thread shutdown([&impl, deadline] { impl->server->Shutdown(deadline); });
  std::vector<std::shared_ptr<ReplyOnce>> unanswered;
  {
    std::unique_lock<std::mutex> guard(impl->lock);
    impl->changed.wait_until(guard, deadline, [&impl] { return impl->serving.empty(); });
    for (auto& [id, reply] : impl->serving) {
      // The replies are gathered here and sent after the lock is released, since their callback
      // takes it in Served. An expired entry has nobody left to answer it.
      if (auto live = reply.lock()) unanswered.push_back(std::move(live));
    }
    impl->serving.clear();
  }
  if (!unanswered.empty() && log_) {
    log_(NativeLogLevel::Warn, std::to_string(unanswered.size()) +
                                   " calls still unanswered at the shutdown deadline are answered unavailable");
  }
  for (const auto& reply : unanswered) {
    reply->Send(MakeRpcError(ErrorCodes::Unavailable, "the server stopped before the remote answered"));
  }
  // The thread uses the local `impl` by reference, so it must end before the server is reset.
  shutdown.join();
  pending_.Stop();
  // gRPC still ends each call it holds through its callback: cancelled, they end at once.
  std::unique_lock<std::mutex> guard(impl->lock);
  // Holding the lock keeps CallEnded from erasing entries during the loop; the wait below releases
  // it.
  for (auto& [id, call] : impl->calling) call->context.TryCancel();
  // Has no deadline: it relies on gRPC running the callback of each cancelled call.
  impl->changed.wait(guard, [&impl] { return impl->calling.empty(); });
  // Torn down here rather than where the last callback lets go of `impl`: that may be a gRPC thread.
  impl->stubs.clear();
  guard.unlock();
  // The server goes before the service, which it refers to by plain pointer.
  impl->server.reset();
  impl->service.reset();
}

}  // namespace veskel::cluster
