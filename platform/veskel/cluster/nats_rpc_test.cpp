#include "platform/veskel/cluster/nats_rpc.h"

#include <gtest/gtest.h>

namespace veskel::cluster {
namespace {

using namespace std::string_literals;

// Envelopes in protobuf's wire form: field 1 (route) and 2 (data) of a request; 1 (data) and 2 (error: code, msg)
// of an answer.
TEST(NatsEnvelopeTest, ARequestForThisServerTypeGivesItsRouteAndData) {
  const auto read = ReadRequestEnvelope(
      "\x0a\x10room.match.start\x12\x03"
      "a\0b"s,
      "room");
  const auto* request = std::get_if<RequestEnvelope>(&read);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->route, (Route{"room", "match", "start"}));
  EXPECT_EQ(request->data, "a\0b"s);

  struct Case {
    std::string bytes;
    std::string_view code;
  };
  for (const Case& c : {Case{"\x0a\x05room.", ErrorCodes::BadRequest},  // a route of one part
                        Case{"\x0a\x09room..x.y", ErrorCodes::BadRequest},
                        Case{"\x0a\x10game.match.start", ErrorCodes::NotFound}, Case{"\xff", ErrorCodes::BadRequest}}) {
    const auto refused = ReadRequestEnvelope(c.bytes, "room");
    ASSERT_TRUE(std::holds_alternative<RpcError>(refused)) << c.bytes;
    EXPECT_EQ(std::get<RpcError>(refused).code, c.code) << c.bytes;
  }
}

TEST(NatsEnvelopeTest, AnAnswerGivesItsDataOrThePeersError) {
  EXPECT_EQ(ReadAnswerEnvelope("\x0a\x02ok"), RawResult("ok"s));
  EXPECT_EQ(ReadAnswerEnvelope("\x12\x0f\x0a\x07ZET-404\x12\x04gone"), RawResult(RpcError{"ZET-404", "gone"}));
  EXPECT_EQ(ReadAnswerEnvelope("\x0a\x02ok\x12\x00"s), RawResult("ok"s));  // an error without a code is none
  const RawResult broken = ReadAnswerEnvelope("\x0a\x09short");
  ASSERT_TRUE(std::holds_alternative<RpcError>(broken));
  EXPECT_EQ(std::get<RpcError>(broken).code, ErrorCodes::Internal);
}

}  // namespace
}  // namespace veskel::cluster
