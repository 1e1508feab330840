/*
 * Handlers given to RegisterHandler reach the transport inside a lambda that turns exceptions into
 * status codes and counts the outcome. Connection events travel the other way: the lambdas set in
 * Initialize raise them again on on_connected_ and on_disconnected_ for whoever subscribed. Update
 * drives the transport first and then counts the requests it forwarded during and before that
 * poll. The event lambdas hold this object's address, so Stop replaces them with empty ones after
 * the transport has stopped.
 */
#include "server/rooms/gameplay_server.h"

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"
#include "match/networking/gameplay_msg.h"

namespace server::rooms {

namespace {

// An id without a known name becomes its decimal text, so the out_of_range ends here and the
// metric tag still tells such ids apart.
std::string MessageName(int16_t msgType) {
  try {
    return std::string(networking::GameplayMsg::GetMsgName(msgType));
  } catch (const std::out_of_range&) {
    return std::to_string(msgType);
  }
}

}  // namespace

GameplayServer::GameplayServer(networking::IServer& server, networking::NetworkingConfig networkingConfig,
                               networking::GameplayRemoteConfig gameplayRemoteConfig, IRoomMetrics& metrics)
    : server_(server),
      networking_config_(std::move(networkingConfig)),
      gameplay_remote_config_(std::move(gameplayRemoteConfig)),
      metrics_(metrics) {
  // Passes the member, because the parameter has been moved from by now.
  server_.Configure(networking_config_);
}

void GameplayServer::Initialize(int32_t port) {
  server_.Initialize();
  server_.SetOnConnectedHandler([this](networking::INetworkConnection& c) { on_connected_.Raise(c); });
  server_.SetOnConnectErrorHandler([](int32_t, uint8_t) {});
  server_.SetOnDisconnectedHandler([this](networking::INetworkConnection& c) { on_disconnected_.Raise(c); });
  server_.SetOnDisconnectErrorHandler([](networking::INetworkConnection&, uint8_t) {});
  server_.SetOnDataErrorHandler([](networking::INetworkConnection&, uint8_t) {});
  // Listening comes last, so the event handlers are in place before a client can connect. A
  // failure is not reported to the caller but kept for Listening().
  listening_ = server_.Listen(port);
}

void GameplayServer::Update() {
  server_.Update();
  const uint64_t forwarded = server_.ForwardedCount();
  // The transport's count is a running total. If it was 40 at the last report and is 47 now, 7 are
  // counted; an unchanged total sends no metric.
  if (forwarded == forwarded_counted_) return;
  // What the handler's count of a relayed request would say; built once, so that counting allocates nothing.
  static const std::string kName = kHandlersMetric;
  static const std::map<std::string, std::string> kTags{
      {"messageType", MessageName(networking::GameplayMsg::RequestTransmission)}, {"statusCode", "200"}};
  metrics_.CountMany(kName, kTags, forwarded - forwarded_counted_);
  forwarded_counted_ = forwarded;
}

void GameplayServer::RegisterHandler(int16_t msgType, networking::GameNetworkMessageDelegate handler) {
  static const std::string kMetricName = kHandlersMetric;
  std::string name = MessageName(msgType);
  // The tags of the last answer without an error text, kept: a relayed message repeats them and builds none.
  std::map<std::string, std::string> tags{{"messageType", name}};
  server_.RegisterHandler(
      msgType, [this, name = std::move(name), tags = std::move(tags), tagged = std::optional<int32_t>(),
                handler = std::move(handler)](networking::INetworkMessage& message) mutable {
        networking::HandlerResult result;
        // One bad message must not end the process or the other rooms.
        try {
          result = handler(message);
        } catch (const networking::FormatError& e) {
          // This catch stands ahead of the std::exception one because the first match wins, and a
          // malformed body must come out as 400 rather than 500.
          result = {400, "Malformed message."};
          core::Logger::LogError("Dropped a malformed {messageType} message: {error}", name, std::string(e.what()));
        } catch (const std::exception& e) {
          result = {500, "Internal error."};
          core::Logger::LogError("Handling a {messageType} message failed: {error}", name, std::string(e.what()));
        } catch (...) {
          result = {500, "Internal error."};
          core::Logger::LogError("Handling a {messageType} message failed", name);
        }
        // An empty optional differs from every code, so the first answer always writes statusCode.
        // After that a run of 200s leaves the map alone, while 200, 400, 200 rewrites it at each
        // change.
        if (tagged != result.code) {
          tags["statusCode"] = std::to_string(result.code);
          tagged = result.code;
        }
        if (result.error.empty()) {
          metrics_.Count(kMetricName, tags);
        } else {
          // The error text goes into a copy; put into the kept tags, it would also mark later
          // answers that had no error.
          std::map<std::string, std::string> with_error = tags;
          with_error["error"] = result.error;
          metrics_.Count(kMetricName, with_error);
        }
        return result;
      });
}

void GameplayServer::Send(int16_t msgType, const networking::IMessageBase& message,
                          std::span<const int32_t> connectionIds) {
  server_.Send(msgType, message, connectionIds);
}

void GameplayServer::SendUnreliable(int16_t msgType, const networking::IMessageBase& message,
                                    std::span<const int32_t> connectionIds) {
  server_.SendUnreliable(msgType, message, connectionIds);
}

void GameplayServer::Stop() {
  // Disconnecting comes before the callbacks are cleared, so a disconnect event raised by it can
  // still reach the subscribers of on_disconnected_.
  DisconnectAllClients();
  server_.Stop();
  server_.SetOnConnectedHandler({});
  server_.SetOnConnectErrorHandler({});
  server_.SetOnDisconnectedHandler({});
  server_.SetOnDisconnectErrorHandler({});
  server_.SetOnDataErrorHandler({});
}

}  // namespace server::rooms
