#include "server/rooms/gameplay_server.h"

#include <exception>
#include <map>
#include <string>
#include <utility>

#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"
#include "match/networking/gameplay_msg.h"

namespace server::rooms {

namespace {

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
  server_.Configure(networking_config_);
}

void GameplayServer::Initialize(int32_t port) {
  server_.Initialize();
  server_.SetOnConnectedHandler([this](networking::INetworkConnection& c) { on_connected_.Raise(c); });
  server_.SetOnConnectErrorHandler([](int32_t, uint8_t) {});
  server_.SetOnDisconnectedHandler([this](networking::INetworkConnection& c) { on_disconnected_.Raise(c); });
  server_.SetOnDisconnectErrorHandler([](networking::INetworkConnection&, uint8_t) {});
  server_.SetOnDataErrorHandler([](networking::INetworkConnection&, uint8_t) {});
  listening_ = server_.Listen(port);
}

void GameplayServer::RegisterHandler(int16_t msgType, networking::GameNetworkMessageDelegate handler) {
  server_.RegisterHandler(
      msgType, [this, name = MessageName(msgType), handler = std::move(handler)](networking::INetworkMessage& message) {
        networking::HandlerResult result;
        // One bad message must not end the process or the other rooms.
        try {
          result = handler(message);
        } catch (const networking::FormatError& e) {
          result = {400, "Malformed message."};
          core::Logger::LogError("Dropped a malformed {messageType} message: {error}", name, std::string(e.what()));
        } catch (const std::exception& e) {
          result = {500, "Internal error."};
          core::Logger::LogError("Handling a {messageType} message failed: {error}", name, std::string(e.what()));
        } catch (...) {
          result = {500, "Internal error."};
          core::Logger::LogError("Handling a {messageType} message failed", name);
        }
        std::map<std::string, std::string> tags{{"messageType", name}, {"statusCode", std::to_string(result.code)}};
        if (!result.error.empty()) tags["error"] = result.error;
        metrics_.Count(kHandlersMetric, tags);
        return result;
      });
}

void GameplayServer::Send(int16_t msgType, const networking::IMessageBase& message,
                          std::span<const int32_t> connectionIds) {
  for (int32_t id : connectionIds) server_.ConnectionPool().FindConnection(id)->Send(msgType, message);
}

void GameplayServer::SendUnreliable(int16_t msgType, const networking::IMessageBase& message,
                                    std::span<const int32_t> connectionIds) {
  for (int32_t id : connectionIds) server_.ConnectionPool().FindConnection(id)->SendUnreliable(msgType, message);
}

void GameplayServer::Stop() {
  DisconnectAllClients();
  server_.Stop();
  server_.SetOnConnectedHandler({});
  server_.SetOnConnectErrorHandler({});
  server_.SetOnDisconnectedHandler({});
  server_.SetOnDisconnectErrorHandler({});
  server_.SetOnDataErrorHandler({});
}

}  // namespace server::rooms
