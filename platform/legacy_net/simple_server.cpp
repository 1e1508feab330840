/*
 * Runs a listening host and turns its socket events into connection entries, notices and handler
 * calls. Configure supplies the topology that Listen needs, and Update then drains events through
 * OnEvent, which passes new peers to Accept. The peer slot ties everything together: it indexes
 * both the connection list and the refusal flags, and slot + 1 is the connection id. Handlers and
 * notices run inside Update and may stop the server, so state is checked again after them.
 */
#include "platform/legacy_net/simple_server.h"

#include <string>

#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace legacy_net {
namespace {

// Peer slots beyond the connections, so that a refusal never waits for a free slot.
constexpr size_t kRefusalSlots = 4;

}  // namespace

SimpleServer::~SimpleServer() { Stop(); }

// An invalid topology leaves the earlier one in place.
bool SimpleServer::Configure(const HostTopology& topology) {
  if (!IsValid(topology)) return false;
  topology_ = topology;
  return true;
}

bool SimpleServer::Listen(int32_t port) {
  if (host_ || port < 0 || port > 65535 || !IsValid(topology_)) return false;
  // With 8 allowed connections the host gets 12 peer slots.
  const size_t peers = static_cast<size_t>(topology_.MaxDefaultConnections) + kRefusalSlots;
  auto added = NetworkTransport::Of(world_).AddHost(topology_, true, static_cast<uint16_t>(port), peers);
  if (!added) return false;
  host_id_ = added->first;
  host_ = added->second;
  // Sized for every peer slot, so OnEvent and Accept can index it directly; connections_ instead
  // grows as slots are first used.
  refused_.assign(peers, false);
  return true;
}

// Peers being refused have no connection entry, hence the walk over the host's slots instead of
// connections_. Flush has to precede RemoveHost, which closes the socket at once.
void SimpleServer::Stop() {
  if (!host_) return;
  for (size_t slot = 0; slot < host_->PeerCount(); ++slot) {
    if (host_->State(slot) != net::UdpPeerState::kIdle) host_->DisconnectNow(slot, kClosedCode);
  }
  host_->Flush();
  NetworkTransport::Of(world_).RemoveHost(host_id_);
  host_.reset();
  host_id_ = -1;
  connections_.clear();
}

// Entries stay in the list here; the kDisconnect event handled by a later Update empties them.
void SimpleServer::DisconnectAllConnections() {
  for (const auto& connection : connections_) {
    if (connection) connection->Disconnect();
  }
}

std::shared_ptr<NetworkConnection> SimpleServer::FindConnection(int32_t connectionId) const {
  // Id 3 is slot 2. Id 0 would wrap to a huge slot, but the test below rejects it before any
  // indexing.
  const size_t slot = static_cast<size_t>(connectionId) - 1;
  if (connectionId < 1 || slot >= connections_.size()) return nullptr;
  return connections_[slot];
}

void SimpleServer::Update() {
  // A host removed from the transport takes its links with it.
  if (host_ && NetworkTransport::Of(world_).Host(host_id_) != host_) {
    host_.reset();
    connections_.clear();
  }
  // host_ is tested on each pass because a handler may call Stop. Events beyond the limit wait for
  // the next Update.
  for (int handled = 0; handled < kMaxEventsPerUpdate && host_ && host_->Service(event_); ++handled) {
    // The event's buffer is reused by the next service, which a handler may cause.
    const net::UdpEvent event = event_;
    OnEvent(event);
  }
  if (host_) host_->Flush();
}

void SimpleServer::Accept(size_t slot) {
  int32_t live = 0;
  // The new peer has no entry yet, so it isn't counted: with a limit of 8, the ninth finds 8 live
  // and is refused.
  for (const auto& connection : connections_) live += connection ? 1 : 0;
  const int32_t id = static_cast<int32_t>(slot) + 1;
  if (live >= topology_.MaxDefaultConnections) {
    refused_[slot] = true;
    host_->DisconnectLater(slot, kRefusedCode);
    OnConnectError(id, static_cast<uint8_t>(NetworkError::kNoResources));
    return;
  }
  host_->SetTimeout(slot, topology_.DefaultConfig.DisconnectTimeoutMs, topology_.DefaultConfig.PingTimeoutMs);
  if (connections_.size() <= slot) connections_.resize(slot + 1);
  connections_[slot] = std::make_shared<NetworkConnection>(host_, host_id_, slot, id, topology_.DefaultConfig.Channels);
  // The accept: the client counts itself connected only from here.
  const uint8_t accept[] = {0, 0, static_cast<uint8_t>(kConnectMsgId), 0};
  connections_[slot]->SendBytes(accept, 0);
  OnConnected(connections_[slot]);
}

void SimpleServer::OnEvent(const net::UdpEvent& event) {
  const size_t slot = event.slot;
  // This copy keeps the connection alive for the notices after its entry is emptied.
  const std::shared_ptr<NetworkConnection> connection = slot < connections_.size() ? connections_[slot] : nullptr;
  switch (event.type) {
    case net::UdpEvent::Type::kConnect:
      Accept(slot);
      break;
    case net::UdpEvent::Type::kDisconnect: {
      // Frees the slot for its next peer. A refused peer has no connection, so it leaves without
      // OnDisconnected.
      refused_[slot] = false;
      if (connection == nullptr) return;
      // The entry stays, empty, after the notices.
      connections_[slot].reset();
      if (event.code == 0) OnDisconnectError(connection, static_cast<uint8_t>(NetworkError::kTimeout));
      OnDisconnected(connection);
      break;
    }
    case net::UdpEvent::Type::kReceive: {
      if (connection == nullptr || refused_[slot]) return;
      const std::optional<std::vector<Frame>> frames = SplitFrames(event.data);
      if (!frames) {
        OnDataError(connection, static_cast<uint8_t>(NetworkError::kBadMessage));
        return;
      }
      for (const Frame& frame : *frames) {
        // A handler may have ended the link.
        if (slot >= connections_.size() || connections_[slot] != connection) return;
        auto it = handlers_.find(frame.msgType);
        if (it == handlers_.end()) {
          world_.GetConsole().LogError("SimpleServer unknown message id " + std::to_string(frame.msgType) +
                                       " connId:" + std::to_string(connection->connectionId()));
          continue;
        }
        const MessageHandler handler = it->second;  // it may unregister itself
        NetworkMessage message{frame.msgType, connection, frame.body};
        handler(message);
      }
      break;
    }
  }
}

}  // namespace legacy_net
