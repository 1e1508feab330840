/*
 * Runs one link to a server over a host of the world's transport and turns link events and
 * received frames into handler calls. Open reuses or creates the host and starts the connect, but
 * the link counts as up only when the server's connect message arrives. In every frame Update
 * reports a stored error or a cut-short connect before it services the host, and Flush later sends
 * what has been queued. Handlers run inside Update and may end the link, so the code checks its
 * state again between frames.
 */
#include "platform/legacy_net/network_client.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace legacy_net {

void NetworkClientBehaviour::Update() {
  if (client_ != nullptr) client_->Update();
}

void NetworkClientBehaviour::LateUpdate() {
  if (client_ != nullptr) client_->Flush();
}

NetworkClient::NetworkClient(engine::World& world) : world_(world) {
  engine::GameObject* object = world.CreateGameObject("NetworkClient");
  // Without this a scene load that replaces the others would destroy the object, and nothing would
  // drive the client any more.
  world.DontDestroyOnLoad(object);
  behaviour_ = object->AddComponent<NetworkClientBehaviour>();
  behaviour_->SetClient(this);
}

NetworkClient::~NetworkClient() {
  if (NetworkClientBehaviour* behaviour = behaviour_.Get()) {
    // Destroy takes effect only at the end of a frame, so the component may still update before
    // that. Clearing its pointer first keeps it from calling a client that is gone.
    behaviour->SetClient(nullptr);
    world_.Destroy(&behaviour->GetGameObject());
  }
  Shutdown();
}

bool NetworkClient::Configure(const HostTopology& topology) {
  if (!IsValid(topology)) return false;
  topology_ = topology;
  return true;
}

void NetworkClient::Connect(const std::string& host, int32_t port) {
  simulator_.reset();
  Open(host, port);
}

void NetworkClient::ConnectWithSimulator(const std::string& host, int32_t port, int32_t latencyMs, float packetLoss) {
  simulator_ = std::make_unique<NetworkSimulator>(world_, latencyMs, packetLoss);
  Open(host, port);
  // Open leaves connection_ null when it fails. The connection gets a bare pointer, as the client
  // keeps ownership of the simulator.
  if (connection_) connection_->SetSimulator(simulator_.get());
}

void NetworkClient::Open(const std::string& host, int32_t port) {
  // Disconnect may set cut_short_, which is cleared right after: a connect replaced by a new one
  // gives no notice 33.
  Disconnect();
  cut_short_ = false;
  NetworkTransport& transport = NetworkTransport::Of(world_);
  // A host torn down by its owner's error handling is opened again.
  if (host_id_ && transport.Host(*host_id_) != host_) host_id_.reset();
  if (!host_id_) {
    auto added = transport.AddHost(topology_, false, 0, 1);
    if (!added) {
      // Errors are stored, not reported here, so a handler runs from the next Update and never
      // inside Connect.
      pending_error_ = NetworkError::kHostNotFound;
      return;
    }
    host_id_ = added->first;
    host_ = added->second;
  }
  // Checked before the cast, as a uint16_t would turn 65536 into port 0.
  if (port < 0 || port > 65535) {
    pending_error_ = NetworkError::kHostNotFound;
    return;
  }
  slot_ = host_->Connect(host, static_cast<uint16_t>(port), kConnectData);
  if (!slot_) {
    pending_error_ = NetworkError::kHostNotFound;
    return;
  }
  host_->SetTimeout(*slot_, topology_.DefaultConfig.DisconnectTimeoutMs, topology_.DefaultConfig.PingTimeoutMs);
  connection_ = std::make_shared<NetworkConnection>(host_, *host_id_, *slot_, 1, topology_.DefaultConfig.Channels);
  // Sends the connect request now instead of at the next LateUpdate.
  host_->Flush();
}

void NetworkClient::Disconnect() {
  // Must come before linked_ is cleared below, since it tells a connect in progress from an
  // established link.
  if (connection_ && !linked_) cut_short_ = true;
  if (connection_) connection_->Dispose();
  connection_.reset();
  slot_.reset();
  linked_ = false;
  pending_error_.reset();
}

void NetworkClient::Shutdown() {
  Disconnect();
  // Takes back what Disconnect may have set, so a shutdown is not followed by a notice 33.
  cut_short_ = false;
  simulator_.reset();
  if (host_id_) NetworkTransport::Of(world_).RemoveHost(*host_id_);
  host_id_.reset();
  host_.reset();
}

bool NetworkClient::isConnected() const { return linked_ && connection_ && connection_->isConnected(); }

int32_t NetworkClient::GetRTT() const { return isConnected() ? static_cast<int32_t>(host_->RoundTripMs(*slot_)) : 0; }

void NetworkClient::Update() {
  if (pending_error_) {
    // The exchange empties pending_error_ before the handler runs, so an error caused by a new
    // connect in the handler is kept for the next Update.
    Notify(kErrorMsgId, *std::exchange(pending_error_, std::nullopt));
    return;
  }
  if (std::exchange(cut_short_, false)) Notify(kDisconnectMsgId, NetworkError::kOk);
  // A host removed from the transport takes its link with it.
  if (host_ && host_id_ && NetworkTransport::Of(world_).Host(*host_id_) != host_) {
    connection_.reset();
    slot_.reset();
    linked_ = false;
    host_.reset();
    host_id_.reset();
  }
  // host_ is tested on every turn because a handler may call Shutdown.
  for (int handled = 0; handled < kMaxEventsPerUpdate && host_ && host_->Service(event_); ++handled) {
    // The event's buffer is reused by the next service, which a handler may cause.
    const net::UdpEvent event = event_;
    OnEvent(event);
  }
}

void NetworkClient::Flush() {
  // Released before the flush, so that delayed packets now due leave in the same frame.
  if (simulator_) simulator_->Release();
  if (host_) host_->Flush();
}

void NetworkClient::OnEvent(const net::UdpEvent& event) {
  // Disconnect clears slot_, so events still arriving for a closed link are ignored.
  if (!slot_ || event.slot != *slot_) return;
  switch (event.type) {
    case net::UdpEvent::Type::kConnect:
      break;  // linked once the server's accept arrives
    case net::UdpEvent::Type::kDisconnect: {
      const bool was_linked = std::exchange(linked_, false);
      // A connect that ended without a word from the server timed out.
      const bool timed_out = !was_linked && event.code == 0;
      // A connect refused with a nonzero code gives notice 33, one that ends with code 0 gives 34
      // with kTimeout, and an established link that drops gives 33 whatever its code.
      Notify(timed_out ? kErrorMsgId : kDisconnectMsgId, timed_out ? NetworkError::kTimeout : NetworkError::kOk);
      connection_.reset();
      slot_.reset();
      break;
    }
    case net::UdpEvent::Type::kReceive: {
      const std::optional<std::vector<Frame>> frames = SplitFrames(event.data);
      if (!frames) {
        world_.GetConsole().LogError("NetworkClient dropped a packet that is not whole messages");
        return;
      }
      for (const Frame& frame : *frames) {
        if (!connection_) return;  // a handler ended the link
        if (frame.msgType == kConnectMsgId) {
          // Only the first connect message raises the notice; a repeated one is ignored.
          if (!std::exchange(linked_, true)) Notify(kConnectMsgId, NetworkError::kOk);
        } else if (linked_) {
          // Frames ahead of the server's connect message are dropped without a log entry.
          Deliver(frame.msgType, frame.body);
        }
      }
      break;
    }
  }
}

void NetworkClient::Notify(int16_t msgType, NetworkError error) {
  const uint8_t code = static_cast<uint8_t>(error);
  // The body is a view of the local code, valid only during this call. Only an error carries the
  // byte; other notices have an empty body.
  Deliver(msgType, std::span<const uint8_t>(&code, msgType == kErrorMsgId ? 1 : 0));
}

void NetworkClient::Deliver(int16_t msgType, std::span<const uint8_t> body) {
  auto it = handlers_.find(msgType);
  if (it == handlers_.end()) {
    if (msgType != kConnectMsgId && msgType != kDisconnectMsgId && msgType != kErrorMsgId) {
      world_.GetConsole().LogError("NetworkClient unknown message id " + std::to_string(msgType));
    }
    return;
  }
  // The notice names a connection even when the link is already gone.
  std::shared_ptr<NetworkConnection> connection =
      connection_ ? connection_
                  : std::make_shared<NetworkConnection>(std::weak_ptr<net::UdpHost>(), host_id_.value_or(-1), 0, 0,
                                                        std::vector<QosType>{});
  NetworkMessage message{msgType, std::move(connection), body};
  const NetworkMessageDelegate handler = it->second;  // it may unregister itself
  handler(message);
}

}  // namespace legacy_net
