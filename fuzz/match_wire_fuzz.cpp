// The match wire: every body's reader on each of the three encodings, reached
// through the handler dispatch of its message id, and the framings (a
// LegacyNet stream split into messages, checked against the legacy layer's
// own split, a package envelope, a UdpLibrary packet split into id and
// body). The first byte picks the encoding and the mode (fuzz/wire_samples.h).
// Every read ends in a body or a FormatError caught by the dispatch.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/wire_samples.h"
#include "match/networking/message_handlers.h"
#include "match/networking/packet_framing.h"
#include "match/networking/udp/udp_transport.h"
#include "platform/legacy_net/network_transport.h"
#include "platform/package/package.h"

namespace {

using networking::ClientHandlerTable;
using networking::testing::Encoding;

// The handlers of the bodies a server receives (toServer) or a client receives.
const ClientHandlerTable& Table(bool toServer) {
  static const auto tables = [] {
    std::pair<ClientHandlerTable, ClientHandlerTable> both;
    for (const fuzz::SampleBody& body : fuzz::WireBodies()) {
      (body.toServer ? both.first : both.second).Register(body.msgType, body.read);
    }
    return both;
  }();
  return toServer ? tables.first : tables.second;
}

void Dispatch(Encoding e, int16_t msgType, bool toServer, std::span<const uint8_t> body) {
  auto reader = networking::testing::MakeReader(e, body);
  (void)Table(toServer).Dispatch(msgType, nullptr, *reader);
}

int16_t Int16At(std::span<const uint8_t> bytes) { return static_cast<int16_t>(bytes[0] | (bytes[1] << 8)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto e = static_cast<Encoding>(data[0] % fuzz::kEncodingCount);
  const auto mode = static_cast<fuzz::WireMode>((data[0] / fuzz::kEncodingCount) % fuzz::kWireModeCount);
  std::span<const uint8_t> rest(data + 1, size - 1);
  switch (mode) {
    case fuzz::WireMode::Body:
      if (rest.size() < 3) return 0;
      Dispatch(e, Int16At(rest), rest[2] != 0, rest.subspan(3));
      break;
    case fuzz::WireMode::MultiplayerPackage:
      if (const auto envelope = mpkg::DecodeEnvelope(rest)) {
        Dispatch(e, envelope->msgType, true, envelope->msgData);
        Dispatch(e, envelope->msgType, false, envelope->msgData);
      }
      break;
    case fuzz::WireMode::LegacyNetStream: {
      // The legacy layer's own split must agree with the framing's, message by message.
      const auto frames = legacy_net::SplitFrames(rest);
      size_t next = 0;
      while (!rest.empty()) {
        networking::LegacyNetFrame frame;
        try {
          frame = networking::SplitLegacyNetMessage(rest);
        } catch (const networking::FormatError&) {
          break;
        }
        if (frame.frameBytes == 0 || frame.frameBytes > rest.size()) __builtin_trap();
        if (frames &&
            (next >= frames->size() || (*frames)[next].msgType != frame.msgType ||
             (*frames)[next].body.data() != frame.body.data() || (*frames)[next].body.size() != frame.body.size())) {
          __builtin_trap();
        }
        ++next;
        Dispatch(Encoding::LegacyNet, frame.msgType, true, frame.body);
        Dispatch(Encoding::LegacyNet, frame.msgType, false, frame.body);
        rest = rest.subspan(frame.frameBytes);
      }
      if (frames && next != frames->size()) __builtin_trap();
      break;
    }
    case fuzz::WireMode::UdpLibraryPacket:
      if (auto packet = udp::SplitPacket(rest, "fuzz", 1)) {
        Dispatch(Encoding::UdpLibrary, packet->msgType, true, packet->body);
        Dispatch(Encoding::UdpLibrary, packet->msgType, false, packet->body);
      }
      break;
  }
  return 0;
}
