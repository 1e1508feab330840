// The session library's frame reader over a stream fed in pieces, and every
// body decoder on each frame it gives: frames and bodies or a malformed
// stream, never a read past the input.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/veskel/frame_codec.h"

namespace {

// Small enough that the fuzzer reaches the body limit, large enough for real bodies.
constexpr uint32_t kMaxBodyBytes = 4096;

void DecodeEvery(std::string_view body) {
  (void)veskel::DecodeHandshake(body);
  (void)veskel::DecodeHandshakeAck(body);
  (void)veskel::DecodeRequest(body);
  (void)veskel::DecodeResponse(body);
  (void)veskel::DecodeError(body);
  (void)veskel::DecodeRouted(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  DecodeEvery(input);
  if (input.empty()) return 0;
  // The first byte cuts the stream into pieces of that many bytes (at least one).
  const size_t piece = static_cast<size_t>(static_cast<uint8_t>(input[0])) + 1;
  input.remove_prefix(1);
  veskel::FrameReader reader(kMaxBodyBytes);
  veskel::Frame frame;
  while (true) {
    const auto result = reader.Next(frame);
    if (result == veskel::FrameReader::Result::kMalformed) break;
    if (result == veskel::FrameReader::Result::kFrame) {
      if (frame.body.size() > kMaxBodyBytes) __builtin_trap();
      DecodeEvery(frame.body);
      continue;
    }
    if (input.empty()) break;
    const size_t take = std::min(piece, input.size());
    reader.Append(input.substr(0, take));
    input.remove_prefix(take);
  }
  return 0;
}
