// Encoding and decoding of typical match messages on each encoding: the
// per-step state packet (RequestTransmission with a folded 48-byte message,
// framed as a UdpLibrary packet) and the end-of-match result of two players.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"
#include "match/networking/network_message.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/networking/packet_framing.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"

namespace {

using namespace networking;

// The payload has a fixed length and content, so every iteration handles a packet of the same
// size.
netcode::RequestTransmission StatePacket() { return {0, false, false, std::vector<uint8_t>(48, 0x5A)}; }

void BM_EncodeStatePacketUdp(benchmark::State& state) {
  const netcode::RequestTransmission packet = StatePacket();
  // Lives outside the loop, so its construction is not timed and one writer serves all iterations.
  UdpLibraryNetworkWriterWrapper writer;
  for (auto _ : state) {
    FrameUdpLibraryPacket(writer, GameplayMsg::RequestTransmission, NetcodeBodyRef(packet));
    // Makes the encoded bytes count as used, so the compiler cannot drop the work being timed.
    benchmark::DoNotOptimize(writer.Writer().Bytes().data());
  }
  // Multiplies the size left by the last iteration by the iteration count, which is right only
  // while each iteration leaves one packet of that same size.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * writer.Writer().Size()));
}
BENCHMARK(BM_EncodeStatePacketUdp);

void BM_DecodeStatePacketUdp(benchmark::State& state) {
  UdpLibraryNetworkWriterWrapper writer;
  // Framed once outside the timed loop, so only decoding is measured. The temporary packet lives
  // until the end of this statement, which covers the framing call.
  FrameUdpLibraryPacket(writer, GameplayMsg::RequestTransmission, NetcodeBodyRef(StatePacket()));
  const std::vector<uint8_t> packet = writer.ToArray();
  auto connection = std::make_shared<NullNetworkConnection>();
  for (auto _ : state) {
    // Wrapping the packet and reading its body are both timed; the connection is shared by all
    // iterations.
    auto message = UdpLibraryNetworkMessageWrapper::FromPacket(packet, connection);
    auto body = message->ReadMessage<NetcodeBody<netcode::RequestTransmission>>();
    benchmark::DoNotOptimize(body.Body().data.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packet.size()));
}
BENCHMARK(BM_DecodeStatePacketUdp);

EndMatchPlayerResult Result(const char* id) {
  EndMatchPlayerResult r;
  r.Id = id;
  r.PlayerName = "Player";
  r.ConsumedItems = {{"potion", 1}};
  // The same tour id is used here, in the prize and in the offer.
  r.TourInfo.Set("tour-2", TourInfo{1030, false});
  r.Prize = EndMatchPrize(1, "silver", "tour-2");
  r.Offer = MatchEndOfferMessage("offer", "Offer", "sku.offer", "gold", "double", 10, 20, 30, 40, "tour-2");
  r.ArenaOffer = MatchEndArenaOfferMessage();
  return r;
}

// The writer and reader must belong to the same encoding, since the reader is given exactly the
// bytes the writer made.
template <typename Writer, typename Reader>
void BM_MatchEndedRoundTrip(benchmark::State& state) {
  const MatchEndedMessage message(
      {Result("3f1e0c4a-0000-4000-8000-000000000001"), Result("3f1e0c4a-0000-4000-8000-000000000002")});
  Writer writer;
  for (auto _ : state) {
    // Without the reset, messages could pile up in the reused writer, and the size taken after the
    // loop has to be that of one message.
    writer.Reset();
    message.Serialize(writer);
    Reader reader(writer.Writer().Bytes());
    auto read = ReadMessage<MatchEndedMessage>(reader);
    benchmark::DoNotOptimize(read.Result.size());
  }
  // Counts a message once per round trip although it is both written and read: 1000 iterations of
  // a 500-byte message report 500,000 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * writer.Writer().Size()));
}
BENCHMARK(BM_MatchEndedRoundTrip<UdpLibraryNetworkWriterWrapper, UdpLibraryNetworkReaderWrapper>);
BENCHMARK(BM_MatchEndedRoundTrip<MultiplayerPackageNetworkWriterWrapper, MultiplayerPackageNetworkReaderWrapper>);
BENCHMARK(BM_MatchEndedRoundTrip<LegacyNetNetworkWriterWrapper, LegacyNetNetworkReaderWrapper>);

}  // namespace
