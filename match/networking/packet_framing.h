#pragma once

// The framing of one message on each byte transport (FORMAT.md): UdpLibrary
// packets are the int16 id then the body; LegacyNet messages the uint16 body
// length, the id, the body; the MultiplayerPackage writes the body alone into
// its own envelope; the loop-back writes the body alone with the LegacyNet
// encoding. The writer belongs to the sending connection or client and is
// reset before each message, so one send completes before the next starts.
// Every Frame* call answers true with the framed bytes in `writer`, or false
// when the body cannot be encoded (writer.Error() says why); nothing may be
// sent then.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "match/networking/message_base.h"
#include "match/networking/network_writer_wrappers.h"

namespace networking {

bool FrameUdpLibraryPacket(UdpLibraryNetworkWriterWrapper& writer, int16_t msgType, const IMessageBase& body);

// Fails also when the body is longer than its uint16 length can say.
bool FrameLegacyNetMessage(LegacyNetNetworkWriterWrapper& writer, int16_t msgType, const IMessageBase& body);

// The body alone: the package's envelope carries the id.
bool FrameMultiplayerPackageBody(MultiplayerPackageNetworkWriterWrapper& writer, const IMessageBase& body);

// The loop-back's fresh byte array of the body alone, or nullopt when the body
// cannot be encoded.
std::optional<std::vector<uint8_t>> EncodeLoopbackBody(const IMessageBase& body);

// One LegacyNet message split off the front of a stream of them.
struct LegacyNetFrame {
  int16_t msgType = 0;
  std::span<const uint8_t> body;  // views the stream
  size_t frameBytes = 0;          // length, id and body
};

// Reads the length and id at the front of `stream`. Throws FormatError when
// the stream is shorter than the head or than the length it announces.
LegacyNetFrame SplitLegacyNetMessage(std::span<const uint8_t> stream);

}  // namespace networking
