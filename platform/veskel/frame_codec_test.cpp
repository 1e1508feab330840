/*
 * Checks the codec from both ends with GoogleTest: frames made by the encoders go through
 * FrameReader and the Decode functions, and damaged headers and bodies must be refused. ReadAll
 * drains a reader until it stops giving frames, and Header builds bare headers that the encoders
 * would not produce. The cases cover the round trip, refusal that lasts, the exact size limit and
 * broken body layouts.
 */
#include "platform/veskel/frame_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veskel {
namespace {

using format::FrameType;

// `last` receives the result that ended the loop, kNeedMore or kMalformed, so a test can tell
// waiting from refusal.
std::vector<Frame> ReadAll(FrameReader& reader, FrameReader::Result* last = nullptr) {
  std::vector<Frame> frames;
  Frame frame;
  FrameReader::Result result;
  while ((result = reader.Next(frame)) == FrameReader::Result::kFrame) frames.push_back(frame);
  if (last) *last = result;
  return frames;
}

std::string Header(uint8_t type, uint32_t length) {
  // The braces list the characters one by one, so zero bytes are kept and the string has five
  // bytes for every input.
  return {static_cast<char>(type), static_cast<char>(length >> 24), static_cast<char>(length >> 16),
          static_cast<char>(length >> 8), static_cast<char>(length)};
}

// Feeding single bytes makes the reader stop at every possible point inside a header and a body,
// and the ten frames must still come out in the order they were appended.
TEST(FrameCodec, EveryFrameSurvivesTheRoundTripEvenByteByByte) {
  // The empty value of "b" checks that a text of length 0 survives as an entry.
  const VeskelError error{"ZET-500", "boom", std::map<std::string, std::string>{{"a", "1"}, {"b", ""}}};
  std::string stream;
  AppendHandshake(stream, "{\"v\":1}");
  AppendHandshakeAck(stream, format::AckStatus::kAccepted, 5000, "");
  AppendHeartbeat(stream);
  AppendRequest(stream, 7, "connector.entryHandler.entry", "{}");
  AppendResponse(stream, 7, "{\"code\":\"ZET-200\"}");
  AppendError(stream, 8, error);
  AppendError(stream, 9, VeskelError{"C", "", std::nullopt});
  AppendNotify(stream, "a.b.c", "note");
  // The explicit size keeps the leading zero byte, which would otherwise end the string at once;
  // bodies are binary.
  AppendPush(stream, "onChat", std::string("\0bin", 4));
  AppendKick(stream, "bye");

  FrameReader reader(1024);
  std::vector<Frame> frames;
  for (char c : stream) {
    reader.Append(std::string_view(&c, 1));
    for (Frame& f : ReadAll(reader)) frames.push_back(std::move(f));
  }
  ASSERT_EQ(frames.size(), 10u);

  auto handshake = DecodeHandshake(frames[0].body);
  ASSERT_TRUE(handshake);
  EXPECT_EQ(handshake->version, format::kProtocolVersion);
  EXPECT_EQ(handshake->options, "{\"v\":1}");
  auto ack = DecodeHandshakeAck(frames[1].body);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->status, format::AckStatus::kAccepted);
  EXPECT_EQ(ack->heartbeat_interval_ms, 5000u);
  EXPECT_EQ(frames[2].type, FrameType::kHeartbeat);
  EXPECT_TRUE(frames[2].body.empty());
  auto request = DecodeRequest(frames[3].body);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->request_id, 7u);
  EXPECT_EQ(request->route, "connector.entryHandler.entry");
  EXPECT_EQ(request->message, "{}");
  auto response = DecodeResponse(frames[4].body);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->answer, "{\"code\":\"ZET-200\"}");
  auto with_metadata = DecodeError(frames[5].body);
  ASSERT_TRUE(with_metadata);
  EXPECT_EQ(with_metadata->request_id, 8u);
  EXPECT_EQ(with_metadata->error, error);
  auto without_metadata = DecodeError(frames[6].body);
  ASSERT_TRUE(without_metadata);
  // The error was sent with std::nullopt, which must not come back as an empty map.
  EXPECT_FALSE(without_metadata->error.Metadata.has_value());
  auto notify = DecodeRouted(frames[7].body);
  ASSERT_TRUE(notify);
  EXPECT_EQ(frames[7].type, FrameType::kNotify);
  EXPECT_EQ(notify->body, "note");
  auto push = DecodeRouted(frames[8].body);
  ASSERT_TRUE(push);
  EXPECT_EQ(push->route, "onChat");
  EXPECT_EQ(push->body, std::string("\0bin", 4));
  EXPECT_EQ(frames[9].type, FrameType::kKick);
  EXPECT_EQ(frames[9].body, "bye");
}

TEST(FrameCodec, ReaderRefusesABadHeaderBeforeBufferingAndStaysRefused) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // With a limit of 100, a length of 101 is the smallest one refused. The cases hold a header and
  // no body, so the verdict has to come from those five bytes alone.
  const std::vector<Case> cases = {
      {"type 0", Header(0, 0)},
      {"type past the last", Header(format::kLastFrameType + 1, 0)},
      {"length over the limit", Header(static_cast<uint8_t>(FrameType::kPush), 101)},
      {"huge length", Header(static_cast<uint8_t>(FrameType::kResponse), 0xFFFFFFFFu)},
  };
  for (const Case& c : cases) {
    FrameReader reader(100);
    reader.Append(c.bytes);
    FrameReader::Result result;
    EXPECT_TRUE(ReadAll(reader, &result).empty()) << c.name;
    EXPECT_EQ(result, FrameReader::Result::kMalformed) << c.name;
    // A valid heartbeat after the bad header must not revive the reader.
    std::string good;
    AppendHeartbeat(good);
    reader.Append(good);
    EXPECT_EQ(ReadAll(reader, &result).size(), 0u) << c.name;
    EXPECT_EQ(result, FrameReader::Result::kMalformed) << c.name;
  }
}

TEST(FrameCodec, ReaderWaitsForAWholeFrameAtTheLimit) {
  std::string stream;
  AppendResponse(stream, 1, std::string(96, 'x'));  // body of exactly 100 bytes
  FrameReader reader(100);
  FrameReader::Result result;
  // The id takes 4 bytes and the answer 96, so the length equals the limit and is allowed. The
  // frame has 105 bytes with its header; 104 of them must give kNeedMore, and the last one
  // completes it.
  reader.Append(std::string_view(stream).substr(0, stream.size() - 1));
  EXPECT_TRUE(ReadAll(reader, &result).empty());
  EXPECT_EQ(result, FrameReader::Result::kNeedMore);
  reader.Append(std::string_view(stream).substr(stream.size() - 1));
  EXPECT_EQ(ReadAll(reader).size(), 1u);
}

TEST(FrameCodec, BodiesThatBreakTheirLayoutAreRefused) {
  // The decoders take a body without its header, so the header is cut off here.
  auto body_of = [](auto append) {
    std::string frame;
    append(frame);
    return frame.substr(format::kHeaderBytes);
  };
  const std::string error = body_of([](std::string& f) {
    AppendError(f, 3, VeskelError{"CODE", "msg", std::map<std::string, std::string>{{"k", "v"}}});
  });
  const std::string request = body_of([](std::string& f) { AppendRequest(f, 3, "a.b.c", "m"); });

  // Three bytes are too short for the four-byte magic.
  EXPECT_FALSE(DecodeHandshake("VSK"));
  // Six bytes are enough for magic and version, so this refusal comes from the magic's value.
  EXPECT_FALSE(DecodeHandshake(std::string("XSKL\0\1", 6)));
  EXPECT_FALSE(DecodeHandshakeAck(std::string("\2\0\0\0\0", 5))) << "unknown status";
  // After the status byte, two of the interval's four bytes are left.
  EXPECT_FALSE(DecodeHandshakeAck(std::string("\0\0\0", 3)));
  EXPECT_FALSE(DecodeRequest(std::string("\0\0\0\0\1a", 6))) << "request id 0";
  EXPECT_FALSE(DecodeRequest(std::string("\0\0\0\1\0", 5))) << "empty route";
  // The length byte says 5, but three bytes follow.
  EXPECT_FALSE(DecodeRequest(std::string("\0\0\0\1\5abc", 8))) << "route past the end";
  EXPECT_FALSE(DecodeResponse(std::string("\0\0\0", 3)));
  EXPECT_FALSE(DecodeRouted(""));
  // The intact request must decode, which shows that the refusals above come from the damage.
  EXPECT_TRUE(DecodeRequest(request));
  // Every proper prefix must fail: the flag and the count of 1 make each later byte required, so
  // no cut can look like a shorter valid error.
  for (size_t cut = 0; cut < error.size(); ++cut) {
    EXPECT_FALSE(DecodeError(error.substr(0, cut))) << "cut at " << cut;
  }
  EXPECT_TRUE(DecodeError(error));
  EXPECT_FALSE(DecodeError(error + "x")) << "trailing byte";
  std::string bad_flag = error;
  // The metadata flag follows the id (4), "CODE" with its length (2 + 4) and "msg" with its length
  // (2 + 3), at offset 15. It was 1; 2 is neither of the two values allowed.
  bad_flag[4 + 2 + 4 + 2 + 3] = 2;
  EXPECT_FALSE(DecodeError(bad_flag));
}

}  // namespace
}  // namespace veskel
