/*
 * Builds owning messages from raw packets: the id comes off the front and the wrapper's
 * constructor copies the rest.
 */
#include "match/networking/network_message.h"

#include <cassert>

#include "match/networking/wire_format.h"

namespace networking {
namespace {

// Reads the id unsigned, then casts, so 0xFFFF becomes -1.
int16_t ReadId(std::span<const uint8_t> packet) {
  ByteReader reader(packet);
  return static_cast<int16_t>(reader.ReadUInt16());
}

}  // namespace

std::unique_ptr<UdpLibraryNetworkMessageWrapper> UdpLibraryNetworkMessageWrapper::FromPacket(
    std::span<const uint8_t> packet, std::shared_ptr<INetworkConnection> connection) {
  assert(connection != nullptr);
  const int16_t id = ReadId(packet);
  // subspan needs an offset inside the packet, so this must follow ReadId, which throws on a
  // packet too short for an id. A packet holding just an id gives an empty body.
  return std::make_unique<UdpLibraryNetworkMessageWrapper>(id, packet.subspan(wire::kMessageIdBytes),
                                                           std::move(connection));
}

std::unique_ptr<LegacyNetNetworkMessageWrapper> LegacyNetNetworkMessageWrapper::FromMessage(
    std::span<const uint8_t> message, std::shared_ptr<INetworkConnection> connection) {
  assert(connection != nullptr);
  const int16_t id = ReadId(message);
  return std::make_unique<LegacyNetNetworkMessageWrapper>(id, message.subspan(wire::kMessageIdBytes),
                                                          std::move(connection));
}

GenericNetworkMessage::GenericNetworkMessage(std::shared_ptr<INetworkMessage> inner,
                                             std::shared_ptr<INetworkConnection> connection)
    : inner_(std::move(inner)), conn_(std::move(connection)) {
  // Tests the members, since the parameters have already been moved from.
  assert(inner_ != nullptr && conn_ != nullptr);
}

}  // namespace networking
