/*
 * Turns fields into wire bytes and back for the two schemes that touch data. The writer appends to
 * the buffer it points at, while the reader gets its bytes through Take, which checks the bounds
 * and moves the cursor. Both report trouble through Fail, so later code tests Failed or a null
 * pointer. Varints carry seven bits per byte, lowest group first, with the top bit set while more
 * bytes follow.
 */
#include "match/simulation/netcode/scheme.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace netcode {

std::string_view SchemeErrorText(SchemeError error) {
  switch (error) {
    case SchemeError::kNone:
      return "no error";
    case SchemeError::kEndOfData:
      return "end of data";
    case SchemeError::kBadStringCount:
      return "string count prefix longer than 5 bytes";
    case SchemeError::kVarintTooLong:
      return "variable-length integer longer than 10 bytes";
    case SchemeError::kArrayTooLong:
      return "array longer than 65535 entries";
    case SchemeError::kStringTooLong:
      return "string longer than 2147483647 bytes";
    case SchemeError::kNonFiniteFloat:
      return "non-finite floating-point value";
    case SchemeError::kUnrepresentable:
      return "the most negative 64-bit integer has no signed variable-length form";
  }
  return "unknown error";
}

// ---- SchemeWriter -------------------------------------------------------------

void SchemeWriter::Write(float value) { PutLittleEndian(std::bit_cast<uint32_t>(value)); }

void SchemeWriter::Write(double value) { PutLittleEndian(std::bit_cast<uint64_t>(value)); }

// The prefix counts bytes, not characters: "abc" becomes 03 61 62 63. The size limit keeps the
// prefix within the five bytes the reader accepts.
void SchemeWriter::Write(std::string_view value) {
  if (value.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    Fail(SchemeError::kStringTooLong);
    return;
  }
  WriteVarintUnsigned(value.size());
  buffer_->insert(buffer_->end(), value.begin(), value.end());
}

void SchemeWriter::WriteVarint(int64_t value) {
  if (value == std::numeric_limits<int64_t>::min()) {
    // 2 * 2^63 wraps to 0, which would read back as 0: refuse rather than corrupt.
    Fail(SchemeError::kUnrepresentable);
    return;
  }
  // Unsigned arithmetic wraps without undefined behaviour. For -2 the doubled magnitude is 2^64 -
  // 4, and 0 minus that gives 4.
  const uint64_t magnitude = static_cast<uint64_t>(value);
  WriteVarintUnsigned(value >= 0 ? 2 * magnitude + 1 : 0 - 2 * magnitude);
}

// 300 leaves 44 in the low group, written as AC, and then 300 >> 7 = 2, written as 02.
void SchemeWriter::WriteVarintUnsigned(uint64_t value) {
  while (value > 127) {
    Put(static_cast<uint8_t>((value & 127) | kBit8th));
    value >>= format::kVarintGroupBits;
  }
  Put(static_cast<uint8_t>(value));
}

bool SchemeWriter::ArrayCount(uint64_t& count, size_t) {
  if (count > format::kMaxArrayEntries) {
    Fail(SchemeError::kArrayTooLong);
    return false;
  }
  WriteVarintUnsigned(count);
  // Also false when an earlier field failed, so the elements are skipped.
  return !Failed();
}

void SchemeWriter::ByteRun(std::span<uint8_t> bytes) { buffer_->insert(buffer_->end(), bytes.begin(), bytes.end()); }

// ---- SchemeReader -------------------------------------------------------------

const uint8_t* SchemeReader::Take(size_t n) {
  if (Failed()) return nullptr;
  // Comparing with Remaining avoids position_ + n, which could overflow for a huge n.
  if (n > Remaining()) {
    Fail(SchemeError::kEndOfData);
    return nullptr;
  }
  const uint8_t* bytes = data_.data() + position_;
  position_ += n;
  return bytes;
}

uint8_t SchemeReader::ReadByte() {
  const uint8_t* byte = Take(1);
  return byte != nullptr ? *byte : 0;
}

float SchemeReader::ReadFloat() {
  const float value = std::bit_cast<float>(TakeLittleEndian<uint32_t>());
  // After a failed take the bits are 0, a finite value, so kEndOfData stays the recorded error.
  if (!std::isfinite(value)) {
    Fail(SchemeError::kNonFiniteFloat);
    return 0;
  }
  return value;
}

double SchemeReader::ReadDouble() {
  const double value = std::bit_cast<double>(TakeLittleEndian<uint64_t>());
  if (!std::isfinite(value)) {
    Fail(SchemeError::kNonFiniteFloat);
    return 0;
  }
  return value;
}

uint64_t SchemeReader::ReadVarintUnsigned() {
  uint64_t value = 0;
  // Ten groups hold 70 bits, so the last shift is 63 and stays below the width of the type.
  for (size_t i = 0; i < format::kMaxVarintBytes; ++i) {
    const uint8_t* byte = Take(1);
    if (byte == nullptr) return 0;
    // Bits beyond 64 in the tenth group are dropped.
    value |= static_cast<uint64_t>(*byte & 127) << (format::kVarintGroupBits * i);
    if ((*byte & kBit8th) == 0) return value;
  }
  Fail(SchemeError::kVarintTooLong);
  return 0;
}

int64_t SchemeReader::ReadVarint() {
  const uint64_t u = ReadVarintUnsigned();
  const uint64_t half = u / 2;  // at most 2^63 - 1
  return (u & 1) != 0 ? static_cast<int64_t>(half) : -static_cast<int64_t>(half);
}

bool SchemeReader::ReadStringCount(size_t& count) {
  uint32_t value = 0;
  for (size_t i = 0; i < format::kMaxStringCountBytes; ++i) {
    const uint8_t* byte = Take(1);
    if (byte == nullptr) return false;
    value |= static_cast<uint32_t>(*byte & 127) << (format::kVarintGroupBits * i);
    if ((*byte & kBit8th) == 0) {
      // Checked before the caller builds a string, so a prefix claiming 2^32 - 1 bytes allocates
      // nothing.
      if (value > Remaining()) {
        Fail(SchemeError::kEndOfData);
        return false;
      }
      count = value;
      return true;
    }
  }
  Fail(SchemeError::kBadStringCount);
  return false;
}

std::string SchemeReader::ReadString() {
  size_t count = 0;
  if (!ReadStringCount(count)) return {};
  // Cannot fail here: ReadStringCount has already compared count with the bytes left.
  const uint8_t* bytes = Take(count);
  return std::string(reinterpret_cast<const char*>(bytes), count);
}

void SchemeReader::Field(std::string& value) {
  size_t count = 0;
  if (!ReadStringCount(count)) return;
  const uint8_t* bytes = Take(count);
  value.assign(reinterpret_cast<const char*>(bytes), count);
}

bool SchemeReader::ArrayCount(uint64_t& count, size_t minElementBytes) {
  const uint64_t read = ReadVarintUnsigned();
  if (Failed()) return false;
  // The limit comes first because it keeps the product below small. The caller's count changes
  // only after both checks, so a refused array is not resized.
  if (read > format::kMaxArrayEntries) {
    Fail(SchemeError::kArrayTooLong);
    return false;
  }
  if (read * minElementBytes > Remaining()) {
    Fail(SchemeError::kEndOfData);
    return false;
  }
  count = read;
  return true;
}

void SchemeReader::ByteRun(std::span<uint8_t> bytes) {
  const uint8_t* source = Take(bytes.size());
  // An empty span may hold a null pointer, which memcpy must not be given.
  if (source != nullptr && !bytes.empty()) std::memcpy(bytes.data(), source, bytes.size());
}

}  // namespace netcode
