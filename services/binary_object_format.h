#pragma once

// The building blocks of the binary object format (a stream of records) that
// the modules' stored lists use: little-endian int32 values, length-prefixed
// UTF-8 texts, the record tags and the stream header. BinaryObjectWriter
// appends them to a byte text; BinaryObjectReader takes them from one,
// checking the remaining length before every read and every allocation, and
// answers false (never throws) when the input ends early or does not hold
// the value expected. A stored shape built on these (ab_tests_format.h)
// decides which records it accepts; layout: FORMAT.md. Not thread-safe: one
// reader or writer per thread.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace services::binary_object {

// Do not change: record tags and fixed values of stored streams.
inline constexpr uint8_t kRecordHeader = 0x00;
inline constexpr uint8_t kRecordClassWithId = 0x01;
inline constexpr uint8_t kRecordClassWithMembersAndTypes = 0x05;
inline constexpr uint8_t kRecordObjectString = 0x06;
inline constexpr uint8_t kRecordBinaryArray = 0x07;
inline constexpr uint8_t kRecordObjectNull = 0x0A;
inline constexpr uint8_t kRecordMessageEnd = 0x0B;
inline constexpr uint8_t kRecordLibrary = 0x0C;
inline constexpr uint8_t kArrayTypeSingle = 0;
inline constexpr uint8_t kBinaryTypePrimitive = 0;
inline constexpr uint8_t kBinaryTypeString = 1;
inline constexpr uint8_t kBinaryTypeClass = 4;
inline constexpr uint8_t kPrimitiveInt32 = 8;
inline constexpr uint8_t kPrimitiveInt64 = 9;
inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kHeaderId = -1;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
// Why 5: a length prefix carries 7 bits per byte; 5 bytes hold any 32-bit length.
inline constexpr int kMaxLengthPrefixBytes = 5;
// The stream header record: tag, root id, header id, major and minor version.
inline constexpr size_t kHeaderBytes = 1 + 4 * 4;

class BinaryObjectWriter {
 public:
  void Byte(uint8_t value) { out_ += static_cast<char>(value); }
  void Int32(int32_t value);
  void Int64(int64_t value);
  // The length prefix, then the bytes.
  void Text(std::string_view text);
  // The stream header with root id kRootId.
  void StreamHeader();
  // An object-string record with the next object id.
  void StringRecord(std::string_view text, int32_t& next_id);
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

class BinaryObjectReader {
 public:
  explicit BinaryObjectReader(std::string_view bytes) : bytes_(bytes) {}

  size_t Remaining() const { return bytes_.size() - at_; }
  bool Byte(uint8_t& value);
  bool Int32(int32_t& value);
  bool Int64(int64_t& value);
  // A text of at most `max_bytes` bytes (and at most the remaining ones).
  bool Text(std::string& text, uint32_t max_bytes);
  bool Expect(uint8_t expected);
  bool ExpectInt32(int32_t expected);
  bool ExpectText(std::string_view expected);
  // The stream header with root id kRootId.
  bool StreamHeader();
  // A new object id: positive and not seen before in this stream.
  bool Id(int32_t& id);
  // An object-string record (a new id) of at most `max_bytes`, or a null record (read as "").
  bool StringOrNull(std::string& text, uint32_t max_bytes);

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  std::set<int32_t> ids_;
};

}  // namespace services::binary_object
