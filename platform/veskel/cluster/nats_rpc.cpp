/*
 * Carries calls and answers between members as NATS messages and matches each answer to its call
 * by a number in the reply subject. Call registers the callback in pending_, then publishes the
 * request; HandleReply reads the number back and finishes that entry. Incoming requests pass from
 * the library's callback to HandleRequest, which gives ServeRequest an answer object that
 * publishes through the shared Link. Start makes the link visible before it subscribes, and Stop
 * drains the subscriptions before it takes the link away, so handlers find a link while they run.
 */
#include "platform/veskel/cluster/nats_rpc.h"

#include <nats/nats.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <utility>

#include "platform/veskel/cluster/envelope_codec.h"

namespace veskel::cluster {

namespace {

constexpr std::string_view kSubjectRoot = "veskel.servers.";

// The library keeps its last error per thread, so this must run on the thread of the failed call,
// before another library call replaces the detail.
std::string StatusText(natsStatus status) {
  const char* last = nats_GetLastError(nullptr);
  std::string text = natsStatus_GetText(status);
  if (last != nullptr && *last != '\0') text += std::string(" (") + last + ")";
  return text;
}

}  // namespace

// What a transport does when its link goes and comes back. The library may report a change after the transport is
// gone, so its callbacks find the watch by number and drop a change of a watch no longer listed.
struct NatsRpc::LinkWatch {
  std::string endpoint;
  LogFn log;
  std::function<void()> reconnected;
  std::atomic<bool> lost{false};

  using Registry = std::map<uintptr_t, std::shared_ptr<LinkWatch>>;
  static std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
  }
  static Registry& Listed() {
    static Registry registry;
    return registry;
  }
  // Keys start at 1 and are not reused, so 0 in watch_key_ can stand for no watch, and a late
  // callback cannot hit a newer transport's watch.
  static uintptr_t List(std::shared_ptr<LinkWatch> watch) {
    static uintptr_t next = 0;
    std::lock_guard<std::mutex> guard(RegistryLock());
    Listed().emplace(++next, std::move(watch));
    return next;
  }
  static void Unlist(uintptr_t key) {
    std::lock_guard<std::mutex> guard(RegistryLock());
    Listed().erase(key);
  }
  // The closure is a number carried in a pointer and is never dereferenced. The returned shared
  // pointer keeps the watch alive if Unlist runs while the callback is still working.
  static std::shared_ptr<LinkWatch> Find(void* closure) {
    std::lock_guard<std::mutex> guard(RegistryLock());
    const auto it = Listed().find(reinterpret_cast<uintptr_t>(closure));
    return it == Listed().end() ? nullptr : it->second;
  }

  // Each outage is logged once when it begins and once when it ends, however many attempts it takes; both at Warn, so
  // that a member that logs only warnings still shows when its outage ended.
  static void OnDisconnected(natsConnection*, void* closure) {
    const auto watch = Find(closure);
    // exchange returns the previous state: the first loss sees false and logs, a repeated one sees
    // true and stops here.
    if (watch == nullptr || watch->lost.exchange(true)) return;
    if (watch->log) watch->log(NativeLogLevel::Warn, "lost the NATS link to " + watch->endpoint + "; reconnecting");
  }
  static void OnReconnected(natsConnection*, void* closure) {
    const auto watch = Find(closure);
    if (watch == nullptr || !watch->lost.exchange(false)) return;
    if (watch->log)
      watch->log(NativeLogLevel::Warn, "the NATS link to " + watch->endpoint + " is back; listening again");
    if (watch->reconnected) watch->reconnected();
  }
};

// The lock guards `conn` and is held through a publish, so Stop cannot close the connection in the
// middle of one. Answer functions share this object and may use it after the transport has let go
// of it.
struct NatsRpc::Link {
  std::mutex lock;
  natsConnection* conn = nullptr;  // null once stopped: late replies are dropped
  natsSubscription* requests = nullptr;
  natsSubscription* replies = nullptr;

  bool Publish(const std::string& subject, const std::string& bytes, const char* reply, std::string* error) {
    std::lock_guard<std::mutex> guard(lock);
    if (conn == nullptr) {
      if (error) *error = "not connected";
      return false;
    }
    const natsStatus status =
        reply == nullptr ? natsConnection_Publish(conn, subject.c_str(), bytes.data(), int(bytes.size()))
                         : natsConnection_PublishRequest(conn, subject.c_str(), reply, bytes.data(), int(bytes.size()));
    if (status != NATS_OK) {
      if (error) *error = StatusText(status);
      return false;
    }
    return true;
  }
};

// The closure is the NatsRpc itself, so it has to outlive both subscriptions. The byte views point
// into the message and are valid only until the handler returns, when the message is destroyed.
struct NatsRpc::Callbacks {
  static void OnRequest(natsConnection*, natsSubscription*, natsMsg* msg, void* closure) {
    const char* reply = natsMsg_GetReply(msg);
    static_cast<NatsRpc*>(closure)->HandleRequest(reply ? reply : "",
                                                  std::string_view(natsMsg_GetData(msg), natsMsg_GetDataLength(msg)));
    natsMsg_Destroy(msg);
  }
  static void OnReply(natsConnection*, natsSubscription*, natsMsg* msg, void* closure) {
    const char* subject = natsMsg_GetSubject(msg);
    static_cast<NatsRpc*>(closure)->HandleReply(subject ? subject : "",
                                                std::string_view(natsMsg_GetData(msg), natsMsg_GetDataLength(msg)),
                                                natsMsg_IsNoResponders(msg));
    natsMsg_Destroy(msg);
  }
};

std::string NatsRpc::SubjectOf(const std::string& type, const std::string& id) {
  return std::string(kSubjectRoot) + type + "." + id;
}

// pending_ reads the time-out from config_, not from the moved-from parameter; this relies on
// config_ being declared before pending_ in the class.
NatsRpc::NatsRpc(NatsConfig config, Server self, RequestFn onRequest, LogFn log, std::function<void()> onReconnected)
    : config_(std::move(config)),
      self_(std::move(self)),
      on_request_(std::move(onRequest)),
      log_(std::move(log)),
      on_reconnected_(std::move(onReconnected)),
      pending_(config_.requestTimeoutMs) {}

// After an earlier Stop, or without a successful Start, link_ is null and this does nothing.
NatsRpc::~NatsRpc() { Stop(); }

std::optional<std::string> NatsRpc::Start() {
  {
    std::lock_guard<std::mutex> guard(link_lock_);
    if (link_) return std::string("already started");
  }
  // Both become part of the subject, where '.', '*' and '>' have a meaning to NATS.
  if (!IsValidName(self_.id) || !IsValidToken(self_.type)) return std::string("invalid server id or type");
  natsOptions* options = nullptr;
  if (natsOptions_Create(&options) != NATS_OK) return std::string("cannot create NATS options");
  natsOptions_SetURL(options, config_.endpoint.c_str());
  natsOptions_SetTimeout(options, config_.connectionTimeoutMs);
  // The retries bound the join; a member that joined keeps trying for good, since it serves nothing without the link.
  natsOptions_SetMaxReconnect(options, -1);
  natsOptions_SetName(options, self_.id.c_str());
  auto watch = std::make_shared<LinkWatch>();
  watch->endpoint = config_.endpoint;
  watch->log = log_;
  watch->reconnected = on_reconnected_;
  const uintptr_t watch_key = LinkWatch::List(watch);
  natsOptions_SetDisconnectedCB(options, LinkWatch::OnDisconnected, reinterpret_cast<void*>(watch_key));
  natsOptions_SetReconnectedCB(options, LinkWatch::OnReconnected, reinterpret_cast<void*>(watch_key));
  natsConnection* conn = nullptr;
  natsStatus status = NATS_ERR;
  // 3 retries make 4 attempts; a negative setting still makes one.
  const int attempts = 1 + std::max(0, config_.maxReconnectionRetries);
  for (int attempt = 0; attempt < attempts && status != NATS_OK; ++attempt) {
    status = natsConnection_Connect(&conn, options);
  }
  natsOptions_Destroy(options);
  if (status != NATS_OK) {
    LinkWatch::Unlist(watch_key);
    return "cannot connect to NATS at " + config_.endpoint + ": " + StatusText(status);
  }
  watch_key_ = watch_key;

  // One wildcard subscription serves the answers to all calls: call 42 gets the reply subject
  // "<inbox>.42". The prefix is set before link_ is published, so a Call that finds a link also
  // finds the prefix.
  natsInbox* inbox = nullptr;
  natsInbox_Create(&inbox);
  reply_prefix_ = std::string(inbox) + ".";
  natsInbox_Destroy(inbox);

  auto link = std::make_shared<Link>();
  link->conn = conn;
  {
    // Set before subscribing: requests may arrive as soon as the subscription exists.
    std::lock_guard<std::mutex> guard(link_lock_);
    link_ = link;
  }
  const std::string own = SubjectOf(self_.type, self_.id);
  status = natsConnection_Subscribe(&link->requests, conn, own.c_str(), Callbacks::OnRequest, this);
  if (status == NATS_OK) {
    status = natsConnection_Subscribe(&link->replies, conn, (reply_prefix_ + "*").c_str(), Callbacks::OnReply, this);
  }
  if (status == NATS_OK && config_.maxPendingMessages > 0) {
    // Limits the number of waiting requests only; -1 leaves their total bytes unlimited. The
    // library drops requests beyond the limit.
    status = natsSubscription_SetPendingLimits(link->requests, config_.maxPendingMessages, -1);
  }
  // Subscribing only queues the command. The flush waits for the server's response, so peers can
  // reach this member once Start returns without an error.
  if (status == NATS_OK) status = natsConnection_FlushTimeout(conn, config_.connectionTimeoutMs);
  if (status != NATS_OK) {
    // The text is built before the cleanup, whose library calls could replace the error detail.
    const std::string error = "cannot listen on " + own + ": " + StatusText(status);
    {
      std::lock_guard<std::mutex> guard(link->lock);
      // A request handler may already be running; with a null connection its answer fails as "not
      // connected" instead of using a closed one.
      link->conn = nullptr;
    }
    natsConnection_Close(conn);
    natsSubscription_Destroy(link->requests);
    natsSubscription_Destroy(link->replies);
    natsConnection_Destroy(conn);
    std::lock_guard<std::mutex> guard(link_lock_);
    link_.reset();
    LinkWatch::Unlist(std::exchange(watch_key_, 0));
    return error;
  }
  pending_.Start();
  return std::nullopt;
}

void NatsRpc::HandleRequest(const std::string& reply, std::string_view bytes) {
  if (reply.empty()) return;  // nobody waits for an answer
  std::shared_ptr<Link> link;
  {
    std::lock_guard<std::mutex> guard(link_lock_);
    link = link_;
  }
  if (!link) return;
  // The answer function captures the link and the reply subject, not `this`, so an answer sent
  // after Stop is dropped quietly. A failed publish is not reported here either; the caller's
  // time-out covers it.
  auto answer = std::make_shared<ReplyOnce>(
      [link, reply](veskel_cluster::Response response) {
        link->Publish(reply, response.SerializeAsString(), nullptr, nullptr);
      },
      in_flight_);
  veskel_cluster::Request request;
  if (!request.ParseFromArray(bytes.data(), int(bytes.size()))) {
    // Answering at once spares the caller the wait for its time-out.
    answer->Send(MakeRpcError(ErrorCodes::BadRequest, "unreadable request envelope"));
    return;
  }
  ServeRequest(answer, request, self_.type, config_.serverMaxNumberOfRpcs, on_request_);
}

void NatsRpc::Call(const std::string& targetId, const Route& route, std::string data, RawDone done) {
  std::optional<RpcError> refused;
  if (!IsValidName(targetId) || !IsValidToken(route.server)) {
    refused = MakeRpcError(ErrorCodes::BadRequest, "invalid target server '" + targetId + "' or route");
  }
  std::shared_ptr<Link> link;
  {
    std::lock_guard<std::mutex> guard(link_lock_);
    link = link_;
  }
  if (!link) {
    // Comes before pending_ is involved, so `done` runs directly on the caller's thread, and a
    // stopped transport reports Unavailable even for an invalid target.
    done(MakeRpcError(ErrorCodes::Unavailable, "the cluster is not running"));
    return;
  }
  // The entry must exist before the publish, because the answer can arrive on a library thread
  // before Publish returns. A refused call is handed over with its error and is not sent.
  const auto id = pending_.Add(std::move(done), std::move(refused));
  if (!id || refused) return;
  std::string error;
  const std::string reply = reply_prefix_ + std::to_string(*id);
  const auto request = RequestEnvelopeOf(route, std::move(data), self_);
  if (!link->Publish(SubjectOf(route.server, targetId), request.SerializeAsString(), reply.c_str(), &error)) {
    // `done` was moved into pending_, so a failed send has to end the call through its number.
    pending_.Finish(*id, MakeRpcError(ErrorCodes::Unavailable, "cannot send to " + targetId + ": " + error));
  }
}

// Reverses the subject built in Call: "<inbox>.42" gives 42. A foreign prefix, an empty or partly
// numeric ending such as "42x", or a number too large for 64 bits is ignored.
void NatsRpc::HandleReply(const std::string& subject, std::string_view bytes, bool noResponders) {
  if (subject.size() <= reply_prefix_.size() || subject.compare(0, reply_prefix_.size(), reply_prefix_) != 0) return;
  uint64_t id = 0;
  const char* first = subject.data() + reply_prefix_.size();
  const char* last = subject.data() + subject.size();
  if (const auto [end, ec] = std::from_chars(first, last, id); ec != std::errc() || end != last) return;
  // The NATS server sends this notice itself when the target's subject has no subscriber, so the
  // call fails right away instead of timing out.
  if (noResponders) {
    pending_.Finish(id, MakeRpcError(ErrorCodes::Unavailable, "no server listens on the target's subject"));
    return;
  }
  pending_.Finish(id, ReadAnswerEnvelope(bytes));
}

void NatsRpc::Stop() {
  std::shared_ptr<Link> link;
  {
    std::lock_guard<std::mutex> guard(link_lock_);
    link = link_;
  }
  if (!link) return;
  // Closing is no outage: nothing is logged or announced for it.
  LinkWatch::Unlist(std::exchange(watch_key_, 0));
  // Requests already taken are handed over (and may still answer); new ones are no longer taken. Draining both
  // subscriptions also waits for their handlers to return, within one deadline for both. Without the link there is
  // nobody to hand anything to and a drain would only wait out its deadline: the close below ends the handlers.
  if (natsConnection_Status(link->conn) == NATS_CONN_STATUS_CONNECTED) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(1, config_.serverShutdownDeadlineMs));
    // The second wait gets what the first left over: of 5000 ms, a request drain of 3000 ms leaves
    // 2000 ms for the replies. The floor of 1 keeps the timeout positive once the deadline has
    // passed.
    const auto left_ms = [deadline] {
      return std::max<int64_t>(
          1,
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    };
    // Both drains begin before either wait, so they run side by side.
    natsSubscription_Drain(link->requests);
    natsSubscription_Drain(link->replies);
    natsSubscription_WaitForDrainCompletion(link->requests, left_ms());
    natsSubscription_WaitForDrainCompletion(link->replies, left_ms());
  }
  {
    std::lock_guard<std::mutex> guard(link_lock_);
    // Cleared only after the drain, since HandleRequest needs link_ to answer the requests still
    // being handed over. Later calls are refused as not running.
    link_.reset();
  }
  pending_.Stop();
  natsConnection* conn = nullptr;
  {
    std::lock_guard<std::mutex> guard(link->lock);
    // Taking the lock waits for a publish in progress; later ones find null and fail. The
    // connection is then closed outside the lock.
    conn = link->conn;
    link->conn = nullptr;
  }
  natsConnection_Close(conn);
  natsSubscription_Destroy(link->requests);
  natsSubscription_Destroy(link->replies);
  natsConnection_Destroy(conn);
}

}  // namespace veskel::cluster
