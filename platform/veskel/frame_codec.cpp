/*
 * Translates between session frames and bytes: a type byte, a four-byte big-endian body length,
 * then the body. Encoders call Begin, append the fields and let Finish patch the length in, so no
 * size is computed beforehand. FrameReader works the other way on a stream: it buffers what Append
 * brings, and Next cuts off one frame at a time, judging the header alone. The layout of the body
 * is checked later by the Decode functions, which read through Reader and turn its first failed
 * read into std::nullopt.
 */
#include "platform/veskel/frame_codec.h"

#include <cassert>

namespace veskel {
namespace {

using format::FrameType;

void PutU8(std::string& out, uint8_t v) { out.push_back(static_cast<char>(v)); }
// The high byte goes first, so 0x1234 becomes 12 34; PutU32 keeps that order by writing its high
// half first.
void PutU16(std::string& out, uint16_t v) {
  PutU8(out, static_cast<uint8_t>(v >> 8));
  PutU8(out, static_cast<uint8_t>(v));
}
void PutU32(std::string& out, uint32_t v) {
  PutU16(out, static_cast<uint16_t>(v >> 16));
  PutU16(out, static_cast<uint16_t>(v));
}
// The size must fit the two-byte prefix, or the cast would cut it and the decoder would split the
// fields wrongly.
void PutText16(std::string& out, std::string_view text) {
  assert(text.size() <= format::kMaxErrorTextBytes);
  PutU16(out, static_cast<uint16_t>(text.size()));
  out.append(text);
}

// Writes the header with a placeholder length; Finish fills it in.
size_t Begin(std::string& out, FrameType type) {
  // An offset, not a pointer: `out` may already hold earlier frames, and appending the body may
  // reallocate it.
  const size_t at = out.size();
  PutU8(out, static_cast<uint8_t>(type));
  PutU32(out, 0);
  return at;
}
void Finish(std::string& out, size_t at) {
  // Everything behind the header counts as body, so the frame must be the last thing in `out`. A
  // kick with "bye" at offset 0 makes 8 bytes; 8 - 0 - 5 gives 3, stored as 00 00 00 03.
  const size_t body = out.size() - at - format::kHeaderBytes;
  assert(body <= UINT32_MAX);
  for (int i = 0; i < 4; ++i) out[at + 1 + i] = static_cast<char>(static_cast<uint32_t>(body) >> (24 - 8 * i));
}

void AppendRouted(std::string& out, FrameType type, std::string_view route, std::string_view body) {
  assert(IsValidRoute(route));
  const size_t at = Begin(out, type);
  // The route needs its own length because more bytes follow it; the body after it needs none, as
  // the frame's length ends it.
  PutU8(out, static_cast<uint8_t>(route.size()));
  out.append(route);
  out.append(body);
  Finish(out, at);
}

// Bounds-checked reads over one body; any short read makes the reader fail.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}
  bool U8(uint8_t& v) {
    if (data_.size() < 1) return false;
    v = static_cast<uint8_t>(data_[0]);
    data_.remove_prefix(1);
    return true;
  }
  bool U16(uint16_t& v) {
    uint8_t hi, lo;
    // Checking for both bytes first means a short read consumes nothing.
    if (data_.size() < 2 || !U8(hi) || !U8(lo)) return false;
    v = static_cast<uint16_t>(hi << 8 | lo);
    return true;
  }
  bool U32(uint32_t& v) {
    uint16_t hi, lo;
    if (data_.size() < 4 || !U16(hi) || !U16(lo)) return false;
    // `hi` is widened before the shift: as a uint16_t it would be promoted to a signed int, which
    // a shift by 16 can overflow.
    v = static_cast<uint32_t>(hi) << 16 | lo;
    return true;
  }
  bool Bytes(size_t n, std::string& out) {
    if (data_.size() < n) return false;
    // Copies, so the decoded fields stay valid after the input is gone.
    out.assign(data_.substr(0, n));
    data_.remove_prefix(n);
    return true;
  }
  bool Text16(std::string& out) {
    uint16_t n;
    return U16(n) && Bytes(n, out);
  }
  bool Route(std::string& out) {
    // A zero length is refused here, which gives the decoders the same lower bound that
    // IsValidRoute sets for encoders.
    uint8_t n;
    return U8(n) && n > 0 && Bytes(n, out);
  }
  // For a last field without a length of its own; it cannot fail, and an empty remainder gives an
  // empty string.
  void Rest(std::string& out) {
    out.assign(data_);
    data_ = {};
  }
  bool AtEnd() const { return data_.empty(); }

 private:
  std::string_view data_;
};

}  // namespace

bool IsValidRoute(std::string_view route) { return !route.empty() && route.size() <= format::kMaxRouteBytes; }

void AppendHandshake(std::string& out, std::string_view options) {
  const size_t at = Begin(out, FrameType::kHandshake);
  PutU32(out, format::kMagic);
  PutU16(out, format::kProtocolVersion);
  out.append(options);
  Finish(out, at);
}

void AppendHandshakeAck(std::string& out, format::AckStatus status, uint32_t heartbeat_interval_ms,
                        std::string_view reason) {
  const size_t at = Begin(out, FrameType::kHandshakeAck);
  PutU8(out, static_cast<uint8_t>(status));
  PutU32(out, heartbeat_interval_ms);
  out.append(reason);
  Finish(out, at);
}

// Begin runs first, as the argument, so Finish finds just the header and writes length 0.
void AppendHeartbeat(std::string& out) { Finish(out, Begin(out, FrameType::kHeartbeat)); }

void AppendRequest(std::string& out, uint32_t request_id, std::string_view route, std::string_view message) {
  // Id 0 would be refused by DecodeRequest at the other end.
  assert(request_id != 0 && IsValidRoute(route));
  const size_t at = Begin(out, FrameType::kRequest);
  PutU32(out, request_id);
  PutU8(out, static_cast<uint8_t>(route.size()));
  out.append(route);
  out.append(message);
  Finish(out, at);
}

void AppendResponse(std::string& out, uint32_t request_id, std::string_view answer) {
  const size_t at = Begin(out, FrameType::kResponse);
  PutU32(out, request_id);
  out.append(answer);
  Finish(out, at);
}

void AppendError(std::string& out, uint32_t request_id, const VeskelError& error) {
  const size_t at = Begin(out, FrameType::kError);
  PutU32(out, request_id);
  PutText16(out, error.Code);
  PutText16(out, error.Msg);
  // The flag keeps missing metadata apart from an empty map: the first is a single 0, the second a
  // 1 followed by count 0.
  PutU8(out, error.Metadata ? 1 : 0);
  if (error.Metadata) {
    assert(error.Metadata->size() <= format::kMaxMetadataEntries);
    PutU16(out, static_cast<uint16_t>(error.Metadata->size()));
    for (const auto& [key, value] : *error.Metadata) {
      PutText16(out, key);
      PutText16(out, value);
    }
  }
  Finish(out, at);
}

void AppendNotify(std::string& out, std::string_view route, std::string_view message) {
  AppendRouted(out, FrameType::kNotify, route, message);
}

void AppendPush(std::string& out, std::string_view route, std::string_view body) {
  AppendRouted(out, FrameType::kPush, route, body);
}

void AppendKick(std::string& out, std::string_view reason) {
  const size_t at = Begin(out, FrameType::kKick);
  out.append(reason);
  Finish(out, at);
}

std::optional<HandshakeBody> DecodeHandshake(std::string_view body) {
  Reader r(body);
  uint32_t magic;
  HandshakeBody out;
  // The magic is compared before the version is read; the version is handed back as it came, for
  // the caller to judge.
  if (!r.U32(magic) || magic != format::kMagic || !r.U16(out.version)) return std::nullopt;
  r.Rest(out.options);
  return out;
}

std::optional<AckBody> DecodeHandshakeAck(std::string_view body) {
  Reader r(body);
  uint8_t status;
  AckBody out;
  // The range is checked on the raw byte, before the cast below turns it into an AckStatus.
  if (!r.U8(status) || status > static_cast<uint8_t>(format::AckStatus::kRefused) ||
      !r.U32(out.heartbeat_interval_ms)) {
    return std::nullopt;
  }
  out.status = static_cast<format::AckStatus>(status);
  r.Rest(out.reason);
  return out;
}

std::optional<RequestBody> DecodeRequest(std::string_view body) {
  Reader r(body);
  RequestBody out;
  if (!r.U32(out.request_id) || out.request_id == 0 || !r.Route(out.route)) return std::nullopt;
  r.Rest(out.message);
  return out;
}

std::optional<ResponseBody> DecodeResponse(std::string_view body) {
  Reader r(body);
  ResponseBody out;
  if (!r.U32(out.request_id) || out.request_id == 0) return std::nullopt;
  r.Rest(out.answer);
  return out;
}

std::optional<ErrorBody> DecodeError(std::string_view body) {
  Reader r(body);
  ErrorBody out;
  uint8_t has_metadata;
  if (!r.U32(out.request_id) || out.request_id == 0 || !r.Text16(out.error.Code) || !r.Text16(out.error.Msg) ||
      !r.U8(has_metadata) || has_metadata > 1) {
    return std::nullopt;
  }
  if (has_metadata == 1) {
    uint16_t count;
    if (!r.U16(count)) return std::nullopt;
    auto& metadata = out.error.Metadata.emplace();
    std::string key, value;
    // `count` reserves nothing: a count of 65535 over a short body ends at the first entry that is
    // missing.
    for (uint16_t i = 0; i < count; ++i) {
      if (!r.Text16(key) || !r.Text16(value)) return std::nullopt;
      // If a key comes twice, the later value wins.
      metadata.insert_or_assign(key, value);
    }
  }
  // No field here takes the rest of the body, so leftover bytes mean that the layout was broken.
  if (!r.AtEnd()) return std::nullopt;
  return out;
}

std::optional<RoutedBody> DecodeRouted(std::string_view body) {
  Reader r(body);
  RoutedBody out;
  if (!r.Route(out.route)) return std::nullopt;
  r.Rest(out.body);
  return out;
}

void FrameReader::Append(std::string_view bytes) {
  if (malformed_) return;
  // Drop consumed bytes before growing, so the buffer stays near one frame.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    // Waiting until at least about half is consumed keeps the bytes moved by an erase close to the
    // number it drops.
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

FrameReader::Result FrameReader::Next(Frame& out) {
  if (malformed_) return Result::kMalformed;
  const size_t available = buffer_.size() - start_;
  if (available < format::kHeaderBytes) return Result::kNeedMore;
  // Unsigned bytes, since a char of 0x80 or more could be negative and spoil the length below.
  const auto* p = reinterpret_cast<const uint8_t*>(buffer_.data() + start_);
  const uint32_t length =
      static_cast<uint32_t>(p[1]) << 24 | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 8 | p[4];
  // Tested as soon as the header is there, so an oversized length is refused without waiting for
  // its body.
  if (p[0] < format::kFirstFrameType || p[0] > format::kLastFrameType || length > max_body_bytes_) {
    // After a bad header the start of the next frame is unknown, so the reader gives up for good
    // and releases its buffer.
    malformed_ = true;
    buffer_.clear();
    buffer_.shrink_to_fit();
    start_ = 0;
    return Result::kMalformed;
  }
  // The header check above keeps this subtraction from wrapping.
  if (available - format::kHeaderBytes < length) {
    // Makes room for the whole frame at once, so it can arrive in pieces without repeated
    // reallocation; the limit checked above bounds the size.
    buffer_.reserve(start_ + format::kHeaderBytes + length);
    return Result::kNeedMore;
  }
  out.type = static_cast<format::FrameType>(p[0]);
  out.body.assign(buffer_, start_ + format::kHeaderBytes, length);
  // Consumed bytes are skipped by moving start_, so several frames from one Append cost no
  // shifting of the buffer.
  start_ += format::kHeaderBytes + length;
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  return Result::kFrame;
}

}  // namespace veskel
