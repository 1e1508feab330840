/*
 * Checks the envelopes against bytes written out by hand, in both directions. Writing goes through
 * Body, which gives the raw output of one Serialize. Reading starts from literal bytes, so a
 * mistake made alike in writer and reader still shows. Malformed bodies have to end in
 * core::FormatError.
 */
#include "match/simulation/netcode/transmission.h"

#include <gtest/gtest.h>

#include <tuple>

#include "match/simulation/netcode/netcode_test_support.h"

namespace netcode {
namespace {

using testing::ByteNetworkReader;
using testing::ByteNetworkWriter;
using testing::Hex;

std::vector<uint8_t> Body(const IMessageBase& message) {
  ByteNetworkWriter writer;
  message.Serialize(writer);
  return writer.bytes;
}

TEST(Transmission, EnvelopesWriteTheirFieldsInOrderWithTheTransportsWidths) {
  EXPECT_EQ(Body(RequestTransmission(1, true, false, Hex("030101"))), Hex("01 01 00 03000000 030101"));
  // 47 is 0x002F, written low byte first as 2F00.
  EXPECT_EQ(Body(MatchTransmission(1, Hex("030101"), 47)), Hex("01 03000000 030101 2F00"));
  // An empty message still writes its four-byte zero count, and -2 is 0xFFFE, hence FEFF.
  EXPECT_EQ(Body(MatchTransmission(0, {}, -2)), Hex("00 00000000 FEFF"));
  const std::vector<uint8_t> folded = Hex("030101");
  EXPECT_EQ(Body(MatchTransmissionView(1, folded, 47)), Hex("01 03000000 030101 2F00"));
  EXPECT_EQ(Body(MatchTick(7)), Hex("07000000"));
}

TEST(Transmission, EnvelopesReadBackWhatTheyWrote) {
  const std::vector<uint8_t> request = Hex("01 01 01 02000000 0806");
  RequestTransmission r;
  RequestTransmissionView view;  // the same fields, the folded message left where it lies
  ByteNetworkReader requestReader(request);
  ByteNetworkReader viewReader(request);
  ASSERT_NO_THROW(r.Deserialize(requestReader));
  ASSERT_NO_THROW(view.Deserialize(viewReader));
  for (const auto& [id, reliable, echo] :
       {std::tuple(r.id, r.reliable, r.echo), std::tuple(view.id, view.reliable, view.echo)}) {
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(reliable);
    EXPECT_TRUE(echo);
  }
  EXPECT_EQ(r.data, Hex("0806"));
  // The view points into the request itself: the message starts after three one-byte fields and
  // the four-byte count, at offset 7.
  EXPECT_EQ(view.data.data(), request.data() + 7);
  EXPECT_EQ(view.data.size(), 2u);

  const std::vector<uint8_t> match = Hex("01 01000000 06 2F00");
  MatchTransmission m;
  ByteNetworkReader matchReader(match);
  ASSERT_NO_THROW(m.Deserialize(matchReader));
  EXPECT_EQ(m.id, 1);
  EXPECT_EQ(m.data, Hex("06"));
  EXPECT_EQ(m.latency, 47);
}

TEST(Transmission, ABodyCutShortOrWithAnOversizedCountIsRefused) {
  // In turn: nothing at all, only the id, no count, a count of 5 with 2 bytes behind it, and a
  // huge count with none.
  for (const char* hex : {"", "01", "01 01 00", "01 01 00 05000000 0102", "01 01 00 FFFFFFFF"}) {
    const std::vector<uint8_t> body = Hex(hex);
    ByteNetworkReader reader(body);
    RequestTransmission request;
    EXPECT_THROW(request.Deserialize(reader), core::FormatError) << hex;
    ByteNetworkReader viewReader(body);
    RequestTransmissionView view;
    EXPECT_THROW(view.Deserialize(viewReader), core::FormatError) << hex;
  }
  // The first body lacks its latency. In the second the count of 2 takes 06 and 2F, leaving one
  // byte for the two-byte latency.
  for (const char* hex : {"01 01000000 06", "01 02000000 06 2F00"}) {
    const std::vector<uint8_t> body = Hex(hex);
    ByteNetworkReader reader(body);
    MatchTransmission transmission;
    EXPECT_THROW(transmission.Deserialize(reader), core::FormatError) << hex;
  }
  // A view owns no bytes to read into.
  const std::vector<uint8_t> body = Hex("01 01000000 06 2F00");
  // These bytes are well formed for a MatchTransmission, so the throw is the view's own refusal.
  ByteNetworkReader reader(body);
  MatchTransmissionView view(0, {}, 0);
  EXPECT_THROW(view.Deserialize(reader), core::FormatError);
}

}  // namespace
}  // namespace netcode
