/*
 * Puts a message into the byte form one transport sends, and splits received LegacyNet bytes back
 * into id and body. Framing resets the writer, writes the head if there is one and lets the body
 * serialize itself. The writer remembers a failed write, so one check at the end is enough.
 */
#include "match/networking/packet_framing.h"

#include <string>

#include "match/networking/byte_reader.h"
#include "match/networking/wire_format.h"

namespace networking {

bool FrameUdpLibraryPacket(UdpLibraryNetworkWriterWrapper& writer, int16_t msgType, const IMessageBase& body) {
  writer.Reset();
  writer.Write(msgType);
  body.Serialize(writer);
  return !writer.Failed();
}

bool FrameLegacyNetMessage(LegacyNetNetworkWriterWrapper& writer, int16_t msgType, const IMessageBase& body) {
  writer.Reset();
  writer.Write(static_cast<uint16_t>(0));  // patched once the body is written
  writer.Write(msgType);
  body.Serialize(writer);
  if (writer.Failed()) return false;
  // The length leaves the head out: a 9-byte message with its 4-byte head announces 5.
  const size_t body_bytes = writer.Writer().Size() - wire::kLegacyNetHeadBytes;
  if (body_bytes > wire::kLegacyNetMaxBodyBytes) {
    writer.Fail("body too long for a LegacyNet message: " + std::to_string(body_bytes) + " bytes");
    return false;
  }
  writer.Writer().PatchUInt16(0, static_cast<uint16_t>(body_bytes));
  return true;
}

bool FrameMultiplayerPackageBody(MultiplayerPackageNetworkWriterWrapper& writer, const IMessageBase& body) {
  writer.Reset();
  body.Serialize(writer);
  return !writer.Failed();
}

std::optional<std::vector<uint8_t>> EncodeLoopbackBody(const IMessageBase& body) {
  LegacyNetNetworkWriterWrapper writer;
  body.Serialize(writer);
  if (writer.Failed()) return std::nullopt;
  return writer.ToArray();
}

LegacyNetFrame SplitLegacyNetMessage(std::span<const uint8_t> stream) {
  ByteReader reader(stream);
  const uint16_t body_bytes = reader.ReadUInt16();
  LegacyNetFrame frame;
  frame.msgType = static_cast<int16_t>(reader.ReadUInt16());
  // Throws when the announced body runs past the stream, so a returned frameBytes always fits and
  // can be used to step to the next message.
  frame.body = reader.ReadSpan(body_bytes);
  frame.frameBytes = wire::kLegacyNetHeadBytes + body_bytes;
  return frame;
}

}  // namespace networking
