#pragma once

// Encoders and bounded decoders of the session frames laid out in FORMAT.md.
// Encoders append one whole frame to a byte string. Decoders never throw and
// never read past their input: a body that does not match its layout gives
// std::nullopt, and FrameReader reports a malformed stream once, before it
// buffers the body of a frame whose header is bad.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/veskel/veskel_format.h"
#include "platform/veskel/veskel_types.h"

namespace veskel {

struct Frame {
  format::FrameType type = format::FrameType::kHeartbeat;
  std::string body;
};

// REQUIRES (every encoder taking a route): 1 <= route.size() <= kMaxRouteBytes.
void AppendHandshake(std::string& out, std::string_view options);
void AppendHandshakeAck(std::string& out, format::AckStatus status, uint32_t heartbeat_interval_ms,
                        std::string_view reason);
void AppendHeartbeat(std::string& out);
void AppendRequest(std::string& out, uint32_t request_id, std::string_view route, std::string_view message);
void AppendResponse(std::string& out, uint32_t request_id, std::string_view answer);
// REQUIRES: code, message, every key and value at most kMaxErrorTextBytes; at most kMaxMetadataEntries entries.
void AppendError(std::string& out, uint32_t request_id, const VeskelError& error);
void AppendNotify(std::string& out, std::string_view route, std::string_view message);
void AppendPush(std::string& out, std::string_view route, std::string_view body);
void AppendKick(std::string& out, std::string_view reason);

bool IsValidRoute(std::string_view route);

struct HandshakeBody {
  uint16_t version = 0;
  std::string options;
};
struct AckBody {
  format::AckStatus status = format::AckStatus::kRefused;
  uint32_t heartbeat_interval_ms = 0;
  std::string reason;
};
struct RequestBody {
  uint32_t request_id = 0;
  std::string route;
  std::string message;
};
struct ResponseBody {
  uint32_t request_id = 0;
  std::string answer;
};
struct ErrorBody {
  uint32_t request_id = 0;
  VeskelError error;
};
// Notify and Push.
struct RoutedBody {
  std::string route;
  std::string body;
};

// Each gives the decoded body, or std::nullopt when the body breaks its layout
// (wrong magic, request id 0, empty route, a length past the end, trailing bytes).
std::optional<HandshakeBody> DecodeHandshake(std::string_view body);
std::optional<AckBody> DecodeHandshakeAck(std::string_view body);
std::optional<RequestBody> DecodeRequest(std::string_view body);
std::optional<ResponseBody> DecodeResponse(std::string_view body);
std::optional<ErrorBody> DecodeError(std::string_view body);
std::optional<RoutedBody> DecodeRouted(std::string_view body);

// Splits a byte stream into frames. Once it reports kMalformed it stays so.
class FrameReader {
 public:
  enum class Result { kFrame, kNeedMore, kMalformed };

  explicit FrameReader(uint32_t max_body_bytes) : max_body_bytes_(max_body_bytes) {}

  void Append(std::string_view bytes);
  // kFrame: `out` holds the next frame. kNeedMore: `out` is untouched.
  // kMalformed: an unknown type or a length over the limit; `out` is untouched.
  Result Next(Frame& out);

 private:
  uint32_t max_body_bytes_;
  std::string buffer_;
  size_t start_ = 0;
  bool malformed_ = false;
};

}  // namespace veskel
