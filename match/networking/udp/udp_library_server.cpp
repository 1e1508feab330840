/*
 * Runs the host's events along one path: Update replays packets held over earlier, services new
 * events, drops peers that have not joined in time, and flushes. A received packet passes its
 * peer's budget, may be relayed straight to a paired peer, and otherwise reaches the handler for
 * its message id. The bookkeeping is held in vectors indexed by peer slot, which are filled only
 * while a host exists. A handler may stop the server from inside Update, so the host is checked
 * before that bookkeeping is used again. The connection pool at the end answers its lookups from
 * the same state.
 */
#include "match/networking/udp/udp_library_server.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/network_message.h"
#include "match/networking/packet_framing.h"
#include "match/networking/udp/udp_format.h"
#include "match/networking/wire_format.h"

namespace udp {
namespace {

constexpr std::string_view kTransportName = "UdpLibraryServer";

constexpr uint32_t Code(format::DisconnectCode code) { return static_cast<uint32_t>(code); }

// Peers still connecting or already closing count as linked too, so Stop also tells those.
bool IsLinked(const net::UdpHost& host, size_t slot) {
  const net::UdpPeerState state = host.State(slot);
  return state != net::UdpPeerState::kIdle && state != net::UdpPeerState::kZombie;
}

}  // namespace

UdpLibraryServer::UdpLibraryServer(core::CoroutineWrapper& host, networking::IBotNetworkConnectionFactory& bots,
                                   std::shared_ptr<const core::IDeviceClock> clock, UdpLibraryServerOptions options)
    : clock_(std::move(clock)), options_(std::move(options)), pool_(*this, bots, host) {
  assert(clock_ != nullptr);
}

UdpLibraryServer::~UdpLibraryServer() { Stop(); }

bool UdpLibraryServer::Configure(const networking::NetworkingConfig& config) {
  config_ = config;
  reliable_method_ = IsReliable(config_.GetUdpLibraryConfig().ReliableMethod);
  // Cached views carry a copy of the old settings; the new epoch makes ViewOf replace them at
  // their next use. Peers already connected keep the link settings ApplyConfig gave them when they
  // connected.
  ++config_epoch_;
  return true;
}

bool UdpLibraryServer::Listen(int32_t port) {
  if (host_ || port < 0 || port > 65535) return false;
  if (!options_.bind_host.empty() && !net::UdpHost::IsIpAddress(options_.bind_host)) {
    core::Logger::LogError("UdpLibraryServer cannot listen on {host}: not an address", options_.bind_host);
    return false;
  }
  // With max_peers at 100 this makes 104 slots, and the default receive buffer becomes 104 * 4096
  // = 425,984 bytes.
  const size_t peer_count = static_cast<size_t>(options_.max_peers) + kRefusalPeerSlots;
  const size_t receive_buffer_bytes = options_.receive_buffer_bytes > 0
                                          ? options_.receive_buffer_bytes
                                          : peer_count * UdpLibraryServerOptions::kReceiveBufferBytesPerPeer;
  host_ =
      CreateHost(peer_count, /*listen=*/true, options_.bind_host, static_cast<uint16_t>(port), receive_buffer_bytes);
  if (!host_) {
    core::Logger::LogError("UdpLibraryServer cannot listen on port {port}", port);
    return false;
  }
  // The system may grant less than was asked; the server still listens, with only a warning.
  if (host_->ReceiveBufferBytes() < receive_buffer_bytes) {
    core::Logger::LogWarning("UdpLibraryServer receive buffer is {bytes} bytes, below the {wanted} asked",
                             host_->ReceiveBufferBytes(), receive_buffer_bytes);
  }
  // The four vectors get one entry per host slot, so a slot number the host reports is a valid
  // index into them.
  states_.assign(peer_count, PeerState{});
  relays_.assign(peer_count, RelaySide{});
  views_.assign(peer_count, nullptr);
  view_config_epoch_.assign(peer_count, 0);
  return true;
}

void UdpLibraryServer::Stop() {
  if (!host_) return;
  // The peers must be told while the host still exists, as Abandon destroys it.
  for (size_t i = 0; i < host_->PeerCount(); ++i) {
    if (IsLinked(*host_, i)) host_->DisconnectNow(i, Code(format::DisconnectCode::kServerStopped));
  }
  Abandon();
}

// Emptying the vectors ends the life of any PeerState reference a caller further up the stack
// still holds, which is why Dispatch and DispatchDeferred compare the host before using theirs.
// The epoch, update and forwarded counters run on across a restart.
void UdpLibraryServer::Abandon() {
  host_.reset();
  states_.clear();
  relays_.clear();
  views_.clear();
  view_config_epoch_.clear();
  unjoined_.clear();
  backlogged_.clear();
  accepted_ = 0;
}

void UdpLibraryServer::Update() {
  if (!host_) return;
  // A new number renews the packet budget of all peers at once; TakeBudget resets a peer's count
  // when it first sees the number.
  ++update_;
  // What waited comes before what arrived since, for each peer's order.
  for (size_t i = 0; i < backlogged_.size() && host_; ++i) DispatchDeferred(backlogged_[i], /*all=*/false);
  // A handler of a deferred packet may have stopped the server, leaving no host to service or
  // flush.
  if (!host_) return;
  // Slots that used up their budget with packets still waiting stay listed for the next Update.
  std::erase_if(backlogged_, [this](size_t slot) { return states_[slot].deferred.empty(); });
  // The host is tested before each Service call because the previous event's handler may have
  // stopped the server. Events beyond the bound stay with the host until the next Update.
  for (int handled = 0; handled < kMaxEventsPerUpdate && host_ && host_->Service(event_); ++handled) {
    switch (event_.type) {
      case net::UdpEvent::Type::kConnect:
        HandleConnect(event_.slot);
        break;
      case net::UdpEvent::Type::kDisconnect:
        HandleDisconnect(event_.slot, event_.own_stall);
        break;
      case net::UdpEvent::Type::kReceive:
        HandleReceive(event_);
        break;
    }
  }
  if (!host_) return;  // a handler stopped the server
  DropIdleUnjoinedPeers();
  // Flushing comes last so that replies from handlers and the time-out's disconnects go out in
  // this Update rather than the next.
  host_->Flush();
  last_update_end_ = std::chrono::steady_clock::now();
}

bool UdpLibraryServer::WaitForTraffic(std::chrono::steady_clock::time_point until) {
  if (!host_) return TransportServer::WaitForTraffic(until);
  const auto left = std::chrono::duration_cast<std::chrono::microseconds>(until - std::chrono::steady_clock::now());
  // A deadline already past gives a negative remainder, which is raised to 0 so that the call only
  // polls.
  if (!host_->WaitForTraffic(std::max(left, std::chrono::microseconds(0)))) return false;
  // Traffic that comes sooner waits out the gap: under load, more of it is serviced at once.
  const auto gap_end = last_update_end_ + kServiceGap;
  // If the last Update ended at 0 us and traffic comes at 30 us, this sleeps until 100 us, or
  // until the caller's deadline if that is sooner. Traffic at 250 us returns at once.
  if (std::chrono::steady_clock::now() < gap_end) std::this_thread::sleep_until(std::min(gap_end, until));
  return true;
}

void UdpLibraryServer::DisconnectAllConnections() {
  if (!host_) return;
  for (size_t i = 0; i < host_->PeerCount(); ++i) {
    if (IsAcceptedAndConnected(i)) host_->DisconnectLater(i, Code(format::DisconnectCode::kNormal));
  }
}

void UdpLibraryServer::Send(int16_t msgType, const networking::IMessageBase& message,
                            std::span<const int32_t> connectionIds) {
  SendTo(/*unreliable=*/false, msgType, message, connectionIds);
}

void UdpLibraryServer::SendUnreliable(int16_t msgType, const networking::IMessageBase& message,
                                      std::span<const int32_t> connectionIds) {
  SendTo(/*unreliable=*/true, msgType, message, connectionIds);
}

// Frames lazily: the first connected peer in the list causes the framing and later ones reuse the
// bytes until a bot intervenes. For ids 1, 2, -1, 3 the message is framed for 1, reused for 2,
// given to the bot unframed, and framed again for 3.
void UdpLibraryServer::SendTo(bool unreliable, int16_t msgType, const networking::IMessageBase& message,
                              std::span<const int32_t> connectionIds) {
  // The channel and method of UdpLibraryNetworkConnection::Send and SendUnreliable.
  const uint8_t channel = unreliable ? format::kUnreliableChannel : format::kReliableChannel;
  const bool reliable = !unreliable && IsReliable(config_.GetUdpLibraryConfig().ReliableMethod);
  bool framed = false;
  for (const int32_t id : connectionIds) {
    if (UdpLibraryNetworkConnectionPool::IsBotConnectionId(id)) {
      const std::shared_ptr<networking::INetworkConnection> bot = pool_.FindConnection(id);
      unreliable ? bot->SendUnreliable(msgType, message) : bot->Send(msgType, message);
      framed = false;  // a bot may answer at once, through this server's writer
      continue;
    }
    if (!host_) return;
    const std::optional<size_t> slot = SlotOf(*host_, id);
    // An id whose peer has gone or was refused is skipped, and the rest of the list is still
    // served.
    if (!slot || !IsAcceptedAndConnected(*slot)) continue;
    // A message that cannot be framed for one peer cannot be framed for the others either, so the
    // whole send ends here.
    if (!framed && !networking::FrameUdpLibraryPacket(*writer_, msgType, message)) return;
    framed = true;
    host_->Send(*slot, channel, reliable, writer_->Writer().Bytes());
  }
}

int32_t UdpLibraryServer::AcceptedPeerCount() const {
  if (!host_) return 0;
  int32_t count = 0;
  // Walks the slots instead of returning accepted_, which still includes peers that are closing
  // and whose disconnect event has not been handled yet.
  for (size_t i = 0; i < host_->PeerCount(); ++i) count += IsAcceptedAndConnected(i) ? 1 : 0;
  return count;
}

std::shared_ptr<UdpLibraryNetworkConnection> UdpLibraryServer::AcceptedConnection(int32_t connectionId) {
  if (!host_) return nullptr;
  const std::optional<size_t> slot = SlotOf(*host_, connectionId);
  if (!slot || !IsAcceptedAndConnected(*slot)) return nullptr;
  return ViewOf(*slot);
}

int32_t UdpLibraryServer::AcceptedLatency(int32_t connectionId) const {
  if (!host_) return 0;
  const std::optional<size_t> slot = SlotOf(*host_, connectionId);
  return slot && IsAcceptedAndConnected(*slot) ? RoundTripMs(*host_, *slot) : 0;
}

// Both tests are needed: `accepted` stays set until the disconnect event is handled, while a
// refused peer can be connected for a moment without being accepted. REQUIRES: a host, and `slot`
// within its slots.
bool UdpLibraryServer::IsAcceptedAndConnected(size_t slot) const {
  return states_[slot].accepted && host_->State(slot) == net::UdpPeerState::kConnected;
}

// Keeps one view per slot so that a stream of packets does not allocate a view each time. A stale
// view is replaced, not altered: whoever still holds the old one keeps its old connect id, and its
// sends fail instead of reaching the new client.
std::shared_ptr<UdpLibraryNetworkConnection> UdpLibraryServer::ViewOf(size_t slot) {
  std::shared_ptr<UdpLibraryNetworkConnection>& view = views_[slot];
  // One view per link: a slot's next link, or new settings, get a new one.
  if (!view || view->ConnectId() != host_->ConnectId(slot) || view_config_epoch_[slot] != config_epoch_) {
    view = std::make_shared<UdpLibraryNetworkConnection>(config_.GetUdpLibraryConfig(), host_, slot, writer_);
    view_config_epoch_[slot] = config_epoch_;
  }
  return view;
}

// Clears what the slot's previous link left, then refuses or accepts the peer. With a limit of 100
// and accepted_ at 100, a peer that is already closing makes the exact count 99, so the newcomer
// is still accepted.
void UdpLibraryServer::HandleConnect(size_t slot) {
  PeerState& state = states_[slot];
  state = PeerState{};
  // A pairing made for the previous link would otherwise relay the new client's packets into
  // another room.
  Unpair(slot);
  // The count of accepted slots bounds the walk's: only near the limit is the exact count taken.
  if (accepted_ >= options_.max_peers && AcceptedPeerCount() >= options_.max_peers) {
    core::Logger::LogWarning("UdpLibraryServer refused {address}: already {peers} peers", host_->AddressText(slot),
                             options_.max_peers);
    // `accepted` stays false, so packets from this peer are ignored and its disconnect is neither
    // counted nor reported to the owner.
    host_->Disconnect(slot, Code(format::DisconnectCode::kServerFull));
    return;
  }
  ApplyConfig(*host_, slot, config_.GetUdpLibraryConfig());
  state.accepted = true;
  ++accepted_;
  // The connect id is stored beside the slot so that the time-out cannot hit a later link in the
  // same slot.
  unjoined_.push_back(Unjoined{slot, host_->ConnectId(slot), clock_->UtcMilliseconds()});
  // Only the tag is given; the language fills any remaining bytes of the array with zero.
  const uint8_t accept[format::kAcceptPacketBytes] = {format::kAcceptTag};
  host_->Send(slot, format::kControlChannel, /*reliable=*/true, accept);
  // The callback runs last: by then the peer can be found through the pool, and nothing here uses
  // `state` afterwards, which a Stop in the callback would destroy.
  if (on_connected_) on_connected_(*ViewOf(slot));
}

void UdpLibraryServer::HandleDisconnect(size_t slot, bool ownStall) {
  // Its owner sees every packet that came before the disconnect.
  if (!states_[slot].deferred.empty()) DispatchDeferred(slot, /*all=*/true);
  // A deferred packet's handler may have stopped the server, and then states_ is empty.
  if (!host_) return;
  PeerState& state = states_[slot];
  // Read before the reset below wipes it. It keeps accepted_ balanced, since a refused peer never
  // raised the count.
  const bool was_accepted = state.accepted;
  state = PeerState{};
  Unpair(slot);
  if (was_accepted) --accepted_;
  if (!was_accepted || !on_disconnected_) return;
  // Holding a shared pointer keeps the view alive even if the callback stops the server and views_
  // is cleared.
  const std::shared_ptr<UdpLibraryNetworkConnection> view = ViewOf(slot);
  view->SetEndedByOwnStall(ownStall);
  on_disconnected_(*view);
}

void UdpLibraryServer::HandleReceive(net::UdpEvent& event) {
  const size_t slot = event.slot;
  PeerState& state = states_[slot];
  // Packets on the control channel from a client are ignored, as are those of a peer already
  // dropped for flooding.
  if (!state.accepted || state.dropped || event.channel == format::kControlChannel) return;
  const bool reliable = event.channel == format::kReliableChannel;
  // A newer reliable packet must not overtake the waiting ones, so it joins the queue even if
  // budget is left. Unreliable packets do not wait and may pass the queue.
  if (reliable && !state.deferred.empty()) {
    Defer(slot, state, event.data);
    return;
  }
  if (!TakeBudget(slot, state)) {
    if (reliable) Defer(slot, state, event.data);
    return;
  }
  // Forward changes the packet only once it is certain to send it, so after a false the handlers
  // below get the request as it arrived.
  if (relays_[slot].forwarder != nullptr && Forward(slot, event.data)) return;
  receive_buffer_.Dispatch(event.data, [&](std::span<const uint8_t> bytes) { Dispatch(slot, state, bytes); });
}

bool UdpLibraryServer::TakeBudget(size_t slot, PeerState& state) {
  if (state.update != update_) {
    state.update = update_;
    state.packets_this_update = 0;
  }
  // Packet 512 of an Update still passes; 513 is refused and logged, and 514 onwards is refused
  // without another log line.
  if (++state.packets_this_update <= kMaxPacketsPerPeerPerUpdate) return true;
  if (state.packets_this_update == kMaxPacketsPerPeerPerUpdate + 1) {
    core::Logger::LogWarning(
        "UdpLibraryServer holding back packets of {connectionId}: more than {packets} in one update",
        ConnectionIdOf(slot), kMaxPacketsPerPeerPerUpdate);
  }
  return false;
}

void UdpLibraryServer::Defer(size_t slot, PeerState& state, std::vector<uint8_t>& data) {
  // A queue that reaches exactly the bound is kept; one byte more drops the peer.
  const size_t bound =
      options_.max_deferred_bytes > 0 ? options_.max_deferred_bytes : UdpLibraryServerOptions::kDefaultMaxDeferredBytes;
  if (state.deferred_bytes + data.size() > bound) {
    core::Logger::LogWarning("UdpLibraryServer dropping {connectionId}: more than {bytes} bytes waiting",
                             ConnectionIdOf(slot), bound);
    // What waited is still handled, before the disconnect event; nothing more is taken.
    state.dropped = true;
    host_->Disconnect(slot, Code(format::DisconnectCode::kFlooding));
    return;
  }
  if (state.deferred.empty()) backlogged_.push_back(slot);
  // The size is added before the move, which leaves `data` without its contents.
  state.deferred_bytes += data.size();
  state.deferred.push_back(std::move(data));
}

// Unlike fresh packets, deferred ones go straight to the handlers and are not offered to Forward,
// even for a paired slot.
void UdpLibraryServer::DispatchDeferred(size_t slot, bool all) {
  const net::UdpHost* host = host_.get();
  PeerState& state = states_[slot];
  // The host comparison comes first because `state` may no longer exist after a handler ran. The
  // budget comes last, so an empty queue uses none of it. With `all` the budget is bypassed, as
  // the link has ended and there is no later Update for its packets.
  while (host_.get() == host && !state.deferred.empty() && (all || TakeBudget(slot, state))) {
    // The packet leaves the queue before its handler runs, so a nested Update cannot handle it
    // twice and a Stop cannot free the bytes being read.
    std::vector<uint8_t> data = std::move(state.deferred.front());
    state.deferred.pop_front();
    state.deferred_bytes -= data.size();
    receive_buffer_.Dispatch(data, [&](std::span<const uint8_t> bytes) { Dispatch(slot, state, bytes); });
  }
}

void UdpLibraryServer::Dispatch(size_t slot, PeerState& state, std::span<const uint8_t> bytes) {
  const int32_t connection_id = ConnectionIdOf(slot);
  const std::optional<ReceivedPacket> packet = SplitPacket(bytes, kTransportName, connection_id);
  if (!packet) return;
  const networking::ServerHandlerTable::Running running(handlers_);
  const networking::GameNetworkMessageDelegate* const handler = handlers_.Find(packet->msgType);
  if (handler == nullptr) {
    core::Logger::LogError("UdpLibraryServer cant handle msgType {msgType}", packet->msgType);
    return;
  }
  // This copy of the pointer keeps the view that `message` refers to alive, even if the handler
  // stops the server.
  const std::shared_ptr<UdpLibraryNetworkConnection> view = ViewOf(slot);
  networking::UdpLibraryNetworkMessageView message(packet->msgType, packet->body, *view);
  const net::UdpHost* host_before = host_.get();
  // A handler that throws leaves before the join is noted, so the peer's time-out keeps running.
  // An answer of 0 or 399 to a JoinMatch counts as joined, 400 does not.
  RunHandler(kTransportName, packet->msgType, connection_id, [&] {
    const networking::HandlerResult result = (*handler)(message);
    // The handler may have stopped the server: `state` is valid only while the host is the same.
    if (host_.get() == host_before && packet->msgType == networking::GameplayMsg::JoinMatch &&
        result.code < kJoinRefusedCode) {
      state.joined = true;
    }
  });
}

bool UdpLibraryServer::PairForRelay(const networking::RelayPair& pair, networking::IRelayForwarder& forwarder) {
  if (!host_) return false;
  const std::optional<size_t> first = SlotOf(*host_, pair.connectionIds[0]);
  const std::optional<size_t> second = SlotOf(*host_, pair.connectionIds[1]);
  // Bots and connections gone or not accepted keep the handlers.
  if (!first || !second || *first == *second || !IsAcceptedAndConnected(*first) || !IsAcceptedAndConnected(*second)) {
    return false;
  }
  // Either slot may still be paired with a third one. If slots 1 and 2 are paired and 2 is now
  // paired with 3, slot 1 is released as well and goes back to the handlers.
  Unpair(*first);
  Unpair(*second);
  // Each side records where its packets go and the sender byte to stamp on them. The forwarder is
  // not owned and must stay valid until the pair is undone.
  relays_[*first] = RelaySide{&forwarder, *second, pair.senders[0]};
  relays_[*second] = RelaySide{&forwarder, *first, pair.senders[1]};
  return true;
}

void UdpLibraryServer::UnpairForRelay(int32_t connectionId, const networking::IRelayForwarder& forwarder) {
  if (!host_) return;
  const std::optional<size_t> slot = SlotOf(*host_, connectionId);
  // A slot a later link took may be another room's pair by now.
  if (slot && relays_[*slot].forwarder == &forwarder) Unpair(*slot);
}

void UdpLibraryServer::Unpair(size_t slot) {
  RelaySide& side = relays_[slot];
  if (side.forwarder == nullptr) return;
  // The partner is cleared first, while `side` still holds its index. Clearing both keeps pairs
  // symmetric, so no slot goes on sending to one that has left.
  relays_[side.partner] = RelaySide{};
  side = RelaySide{};
}

// The request's layout (UdpLibrary encoding): the message id, the sender slot the client wrote, the reliable and
// echo flags (a byte each), the folded message's uint32 count and bytes. The MatchTransmission sent on is exactly
// as long: the message id, the sender slot, the count and bytes moved two bytes down, the int16 latency.
bool UdpLibraryServer::Forward(size_t slot, std::vector<uint8_t>& packet) {
  // With 20 folded bytes the request is 29 long: count at 5 to 8, folded bytes at 9 to 28. After
  // the rewrite the count is at 3 to 6, the folded bytes at 7 to 26 and the latency at 27 and 28.
  constexpr size_t kRequestHeadBytes = networking::wire::kMessageIdBytes + 3;
  constexpr size_t kFoldedAt = kRequestHeadBytes + sizeof(uint32_t);
  // Copied, so the partner and sender used below stay the same even if the pairing changes during
  // the forwarder's call.
  const RelaySide relay = relays_[slot];
  if (packet.size() < kFoldedAt || !IsAcceptedAndConnected(relay.partner)) return false;
  // Little-endian, as ByteReader reads them; the length was checked above.
  const auto little = [&packet](size_t at, size_t bytes) {
    uint32_t value = 0;
    // The lowest byte comes first: bytes 0x2C and 0x01 read as 300.
    for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(packet[at + i]) << (8 * i);
    return value;
  };
  if (static_cast<int16_t>(little(0, 2)) != networking::GameplayMsg::RequestTransmission) return false;
  // packet[2], the client's sender slot, is replaced by the pair's.
  const bool reliable = packet[3] != 0;
  const bool echo = packet[4] != 0;
  // An echo, and bytes the reader would leave past the folded message, keep the handlers' way; so does any request
  // that does not read, which the handlers refuse.
  if (echo || little(kRequestHeadBytes, sizeof(uint32_t)) != packet.size() - kFoldedAt) return false;
  const std::span<const uint8_t> folded = std::span<const uint8_t>(packet).subspan(kFoldedAt);
  // Asked only when the layout checks have passed and before a byte is changed, so a refusal
  // leaves the request intact for the handlers.
  if (!relay.forwarder->Forwarding(relay.sender, reliable, folded)) return false;
  // The relay's latency: the sum over the room's connections, kept to its low 16 bits.
  const auto latency = static_cast<uint16_t>(RoundTripMs(*host_, slot) + RoundTripMs(*host_, relay.partner));
  const auto relayed = static_cast<uint16_t>(networking::GameplayMsg::Transmission);
  packet[0] = static_cast<uint8_t>(relayed);
  packet[1] = static_cast<uint8_t>(relayed >> 8);
  packet[2] = relay.sender;
  // Source and target overlap, which memmove allows and memcpy does not. The move down by two
  // frees the last two bytes for the latency.
  std::memmove(&packet[3], &packet[kRequestHeadBytes], packet.size() - kRequestHeadBytes);
  packet[packet.size() - 2] = static_cast<uint8_t>(latency);
  packet[packet.size() - 1] = static_cast<uint8_t>(latency >> 8);
  // The channel and delivery the room's relay would send it with.
  const uint8_t channel = reliable ? format::kReliableChannel : format::kUnreliableChannel;
  host_->Send(relay.partner, channel, reliable && reliable_method_, packet);
  ++forwarded_;
  return true;
}

void UdpLibraryServer::DropIdleUnjoinedPeers() {
  const int64_t now_ms = clock_->UtcMilliseconds();
  // The queue is in connect order, so the walk stops at the first link still within its time. With
  // a time-out of 10,000 ms, a link made at 5,000 is looked at from 15,000 on, not at 14,999.
  while (!unjoined_.empty() && now_ms - unjoined_.front().connected_at_ms >= options_.unjoined_timeout_ms) {
    // Copied, because pop_front destroys the entry it came from.
    const Unjoined link = unjoined_.front();
    unjoined_.pop_front();
    // The link may have joined, ended, or given its slot to another since.
    if (states_[link.slot].joined || host_->ConnectId(link.slot) != link.connect_id ||
        !IsAcceptedAndConnected(link.slot)) {
      continue;
    }
    core::Logger::LogWarning("UdpLibraryServer dropping {connectionId}: not joined within {timeoutMs} ms",
                             ConnectionIdOf(link.slot), options_.unjoined_timeout_ms);
    host_->Disconnect(link.slot, Code(format::DisconnectCode::kIdleUnjoined));
  }
}

// The pool's methods are defined beside the server because they call its members, and the pool's
// own header only forward-declares the class.
UdpLibraryNetworkConnectionPool::UdpLibraryNetworkConnectionPool(UdpLibraryServer& server,
                                                                 networking::IBotNetworkConnectionFactory& bots,
                                                                 core::CoroutineWrapper& host)
    : TransportConnectionPool(server, bots, host), server_(server) {}

int32_t UdpLibraryNetworkConnectionPool::ConnectionsCount() const { return server_.AcceptedPeerCount(); }

std::shared_ptr<networking::INetworkConnection> UdpLibraryNetworkConnectionPool::FindConnection(int32_t connectionId) {
  if (IsBotConnectionId(connectionId)) return BotConnection(connectionId);
  if (std::shared_ptr<UdpLibraryNetworkConnection> view = server_.AcceptedConnection(connectionId)) return view;
  // A null object stands in for a missing peer, so callers can use the result without testing the
  // pointer.
  return std::make_shared<networking::NullNetworkConnection>();
}

int32_t UdpLibraryNetworkConnectionPool::Latency(int32_t connectionId) {
  // Bot ids are sorted out first, since the server knows only peers of the host.
  if (IsBotConnectionId(connectionId)) return BotConnection(connectionId)->Latency();
  return server_.AcceptedLatency(connectionId);
}

std::vector<std::shared_ptr<networking::INetworkConnection>> UdpLibraryNetworkConnectionPool::Connections() {
  std::vector<std::shared_ptr<networking::INetworkConnection>> connections;
  const net::UdpHost* host = server_.Manager();
  if (host == nullptr) return connections;
  // Ids are slot plus one, so the walk runs from 1 up to and including PeerCount. Slots that are
  // free, refused or closing yield null and are left out.
  for (size_t i = 1; i <= host->PeerCount(); ++i) {
    if (auto view = server_.AcceptedConnection(static_cast<int32_t>(i))) connections.push_back(std::move(view));
  }
  return connections;
}

}  // namespace udp
