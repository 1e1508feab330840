/*
 * Writes and reads the primitive values and small records of a binary object stream. Integers are
 * little-endian and texts carry a variable-length byte count, with the reader mirroring the writer
 * step by step. Each read reports failure as false, so callers can chain reads with && and stop at
 * the first mismatch. The reader also remembers the object ids it has met, to refuse repeats.
 */
#include "services/binary_object_format.h"

namespace services::binary_object {

void BinaryObjectWriter::Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  // Lowest byte first: 258 is written as 02 01 00 00, and -1 as four FF bytes.
  for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryObjectWriter::Int64(int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryObjectWriter::Text(std::string_view text) {
  auto length = static_cast<uint32_t>(text.size());
  // Seven bits per byte, low group first, with the high bit set while more follow: 300 becomes AC
  // 02. The loop body runs at least once, so an empty text still writes a 00 length.
  do {
    uint8_t part = length & 0x7F;
    length >>= 7;
    if (length != 0) part |= 0x80;
    Byte(part);
  } while (length != 0);
  out_ += text;
}

void BinaryObjectWriter::StreamHeader() {
  Byte(kRecordHeader);
  Int32(kRootId);
  Int32(kHeaderId);
  Int32(kMajorVersion);
  Int32(kMinorVersion);
}

void BinaryObjectWriter::StringRecord(std::string_view text, int32_t& next_id) {
  Byte(kRecordObjectString);
  // Uses the current id and then advances the caller's counter, so successive strings get
  // different ids.
  Int32(next_id++);
  Text(text);
}

bool BinaryObjectReader::Byte(uint8_t& value) {
  if (Remaining() < 1) return false;
  value = static_cast<uint8_t>(bytes_[at_++]);
  return true;
}

bool BinaryObjectReader::Int32(int32_t& value) {
  // Checked before anything is taken, so a short input leaves both the position and the value
  // unchanged.
  if (Remaining() < 4) return false;
  uint32_t bits = 0;
  // The inner cast matters where char is signed: FF would otherwise widen to FFFFFFFF and
  // overwrite the higher bytes.
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
  at_ += 4;
  value = static_cast<int32_t>(bits);
  return true;
}

bool BinaryObjectReader::Int64(int64_t& value) {
  if (Remaining() < 8) return false;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
  at_ += 8;
  value = static_cast<int64_t>(bits);
  return true;
}

bool BinaryObjectReader::Text(std::string& text, uint32_t max_bytes) {
  uint32_t length = 0;
  for (int i = 0;; ++i) {
    uint8_t part = 0;
    // The limit is tested before the next byte is taken, so an endless run of continuation bytes
    // is cut off.
    if (i == kMaxLengthPrefixBytes || !Byte(part)) return false;
    // Rebuilds the count from its groups: AC 02 gives 44 + (2 << 7) = 300.
    length |= static_cast<uint32_t>(part & 0x7F) << (7 * i);
    if ((part & 0x80) == 0) break;
  }
  // Both limits are tested before copying, so an oversized count allocates nothing. The position
  // has already moved past the prefix by then.
  if (length > max_bytes || length > Remaining()) return false;
  text.assign(bytes_.substr(at_, length));
  at_ += length;
  return true;
}

bool BinaryObjectReader::Expect(uint8_t expected) {
  uint8_t value = 0;
  return Byte(value) && value == expected;
}

bool BinaryObjectReader::ExpectInt32(int32_t expected) {
  int32_t value = 0;
  return Int32(value) && value == expected;
}

bool BinaryObjectReader::ExpectText(std::string_view expected) {
  std::string text;
  // The expected size is the limit, so a longer text is refused before it is copied.
  return Text(text, static_cast<uint32_t>(expected.size())) && text == expected;
}

bool BinaryObjectReader::StreamHeader() {
  // The order must match the writer's StreamHeader; reading stops at the first field that differs.
  return Expect(kRecordHeader) && ExpectInt32(kRootId) && ExpectInt32(kHeaderId) && ExpectInt32(kMajorVersion) &&
         ExpectInt32(kMinorVersion);
}

// Accepts positive ids not seen before by this reader: a second 3 makes the insert fail and the
// read with it.
bool BinaryObjectReader::Id(int32_t& id) { return Int32(id) && id > 0 && ids_.insert(id).second; }

bool BinaryObjectReader::StringOrNull(std::string& text, uint32_t max_bytes) {
  uint8_t record = 0;
  if (!Byte(record)) return false;
  if (record == kRecordObjectNull) {
    // A null record yields an empty text, which the caller cannot tell from a stored empty string.
    text.clear();
    return true;
  }
  int32_t id = 0;
  return record == kRecordObjectString && Id(id) && Text(text, max_bytes);
}

}  // namespace services::binary_object
