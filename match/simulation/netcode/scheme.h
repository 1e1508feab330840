#pragma once

// The field serializer. A message implements IHasScheme: its Serialize calls the
// scheme's operations on each field, in wire order, by reference. The same call
// sequence encodes (SchemeWriter), decodes (SchemeReader) or names the field
// types (SchemeSignature), so a message's layout is exactly the order of its
// calls: no tags, names or lengths between fields (see FORMAT.md).
//
// Failures never throw. A scheme records its first error (Error()); after it,
// a reader changes no further field and every later read fails too. A reader is
// bounded by its input: a varint takes at most 10 bytes, a string or array count
// is checked against the bytes left before anything is allocated, and a
// non-finite float is refused. Single-use, one thread.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "match/simulation/netcode/netcode_format.h"

namespace netcode {

enum class SchemeError : uint8_t {
  kNone,
  kEndOfData,        // a field runs past the end of the data
  kBadStringCount,   // a string's count prefix is longer than 5 bytes
  kVarintTooLong,    // a variable-length integer is longer than 10 bytes
  kArrayTooLong,     // an array count over 65,535 (read or write)
  kStringTooLong,    // a string over 2^31 - 1 bytes (write)
  kNonFiniteFloat,   // a NaN or infinity read
  kUnrepresentable,  // the most negative 64-bit value has no signed varint form
};

// The error's message text, e.g. "end of data".
std::string_view SchemeErrorText(SchemeError error);

class Scheme;

class IHasScheme {
 public:
  virtual ~IHasScheme() = default;
  // Calls the scheme's operations on every field in wire order.
  virtual void Serialize(Scheme& scheme) = 0;
};

// A nested message type: described inline, created empty by readers.
template <class T>
concept SchemeMessage = std::derived_from<T, IHasScheme> && std::default_initializable<T>;

class Scheme {
 public:
  static constexpr uint8_t kBit8th = format::kBit8th;

  virtual ~Scheme() = default;

  // The twelve primitive fields, in slot order, and the two varints.
  virtual void Field(int8_t& value) = 0;
  virtual void Field(int16_t& value) = 0;
  virtual void Field(int32_t& value) = 0;
  virtual void Field(int64_t& value) = 0;
  virtual void Field(uint8_t& value) = 0;
  virtual void Field(uint16_t& value) = 0;
  virtual void Field(uint32_t& value) = 0;
  virtual void Field(uint64_t& value) = 0;
  virtual void Field(float& value) = 0;
  virtual void Field(double& value) = 0;
  virtual void Field(std::string& value) = 0;
  virtual void Field(bool& value) = 0;
  virtual void VarIntField(int64_t& value) = 0;
  virtual void VarIntField(uint64_t& value) = 0;

  // A nested message, written inline: no type index, no length.
  template <SchemeMessage T>
  void Field(T& message) {
    if (!Failed()) message.Serialize(*this);
  }

  // 2 to 8 bools packed into one byte field, bit i = argument i. Reading sets
  // every argument from its bit; writing leaves them unchanged.
  template <class... Rest>
  requires(sizeof...(Rest) <= 6 && (std::same_as<Rest, bool> && ...)) void Field(bool& first, bool& second,
                                                                                 Rest&... rest) {
    bool* flags[] = {&first, &second, &rest...};
    uint8_t packed = 0;
    for (size_t i = 0; i < std::size(flags); ++i) packed |= static_cast<uint8_t>(*flags[i] ? 1u << i : 0u);
    Field(packed);
    if (Failed()) return;
    for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = (packed >> i) & 1u;
  }

  // Each element in index order; the count is not on the wire, both sides hold
  // an array of the agreed length (a reader fills it in place).
  template <class Array>
  void FixLenArray(Array&& elements) {
    using T = std::ranges::range_value_t<std::remove_cvref_t<Array>>;
    if constexpr (std::is_same_v<T, uint8_t>) {
      ByteRun(std::span<uint8_t>(elements));
    } else {
      for (size_t i = 0; i < std::size(elements) && !Failed(); ++i) {
        if constexpr (std::is_same_v<T, bool>) {  // vector<bool> hands out proxies
          bool flag = elements[i];
          Field(flag);
          elements[i] = flag;
        } else {
          Field(elements[i]);
        }
      }
    }
  }

  // The count as an unsigned varint, then the elements. A reader resizes the
  // array to the count read (new elements empty); a writer refuses an array of
  // more than 65,535 elements (kArrayTooLong) instead of cutting it.
  template <class T>
  void VarLenArray(std::vector<T>& elements) {
    uint64_t count = elements.size();
    if (!ArrayCount(count, MinimumBytes<T>())) return;
    elements.resize(static_cast<size_t>(count));
    FixLenArray(elements);
  }

  SchemeError Error() const { return error_; }
  bool Failed() const { return error_ != SchemeError::kNone; }

 protected:
  // Settles a variable-length array's count through the unsigned varint field:
  // a writer checks the limit, a reader checks the count read against the limit
  // and against the bytes left (count * minElementBytes) before any allocation.
  // False when the scheme has failed.
  virtual bool ArrayCount(uint64_t& count, size_t minElementBytes) = 0;
  // A run of byte fields; readers and writers copy it whole.
  virtual void ByteRun(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) Field(byte);
  }
  // Keeps the first error.
  void Fail(SchemeError error) {
    if (error_ == SchemeError::kNone) error_ = error;
  }

 private:
  template <class T>
  static size_t MinimumBytes();

  SchemeError error_ = SchemeError::kNone;
};

// Appends each field's bytes to a byte buffer: its own, or a caller's vector
// whose capacity is then reused (no allocation once it is large enough).
class SchemeWriter final : public Scheme {
 public:
  SchemeWriter() : buffer_(&own_) {}
  // Appends to `out`, which must outlive the writer.
  explicit SchemeWriter(std::vector<uint8_t>& out) : buffer_(&out) {}
  SchemeWriter(const SchemeWriter&) = delete;
  SchemeWriter& operator=(const SchemeWriter&) = delete;

  void Field(int8_t& value) override { Write(value); }
  void Field(int16_t& value) override { Write(value); }
  void Field(int32_t& value) override { Write(value); }
  void Field(int64_t& value) override { Write(value); }
  void Field(uint8_t& value) override { Write(value); }
  void Field(uint16_t& value) override { Write(value); }
  void Field(uint32_t& value) override { Write(value); }
  void Field(uint64_t& value) override { Write(value); }
  void Field(float& value) override { Write(value); }
  void Field(double& value) override { Write(value); }
  void Field(std::string& value) override { Write(std::string_view(value)); }
  void Field(bool& value) override { Write(value); }
  void VarIntField(int64_t& value) override { WriteVarint(value); }
  void VarIntField(uint64_t& value) override { WriteVarintUnsigned(value); }
  using Scheme::Field;

  void Write(int8_t value) { Put(static_cast<uint8_t>(value)); }
  void Write(int16_t value) { PutLittleEndian(static_cast<uint16_t>(value)); }
  void Write(int32_t value) { PutLittleEndian(static_cast<uint32_t>(value)); }
  void Write(int64_t value) { PutLittleEndian(static_cast<uint64_t>(value)); }
  void Write(uint8_t value) { Put(value); }
  void Write(uint16_t value) { PutLittleEndian(value); }
  void Write(uint32_t value) { PutLittleEndian(value); }
  void Write(uint64_t value) { PutLittleEndian(value); }
  void Write(float value);
  void Write(double value);
  // A string over 2^31 - 1 bytes fails with kStringTooLong and writes nothing.
  void Write(std::string_view value);
  void Write(const char* value) { Write(std::string_view(value)); }
  void Write(bool value) { Put(value ? 1 : 0); }
  // The most negative 64-bit value fails with kUnrepresentable and writes nothing.
  void WriteVarint(int64_t value);
  void WriteVarintUnsigned(uint64_t value);

  // A copy of every byte written so far; the writer stays usable.
  std::vector<uint8_t> Bytes() const { return *buffer_; }
  std::span<const uint8_t> View() const { return *buffer_; }

 protected:
  bool ArrayCount(uint64_t& count, size_t minElementBytes) override;
  void ByteRun(std::span<uint8_t> bytes) override;

 private:
  void Put(uint8_t byte) { buffer_->push_back(byte); }
  template <class U>
  void PutLittleEndian(U value) {
    for (size_t i = 0; i < sizeof(U); ++i) Put(static_cast<uint8_t>(value >> (8 * i)));
  }

  std::vector<uint8_t> own_;
  std::vector<uint8_t>* buffer_;
};

// Overwrites each field with the value read from a byte span; the cursor starts
// at offset 0 and only moves forward. On a failure the field being read keeps
// its old value, fields read before it keep their new ones, and the direct
// reads below answer 0 (or "").
class SchemeReader final : public Scheme {
 public:
  // REQUIRES: `data` outlives the reader.
  explicit SchemeReader(std::span<const uint8_t> data) : data_(data) {}

  void Field(int8_t& value) override { Assign(value, ReadSByte()); }
  void Field(int16_t& value) override { Assign(value, ReadShort()); }
  void Field(int32_t& value) override { Assign(value, ReadInt()); }
  void Field(int64_t& value) override { Assign(value, ReadLong()); }
  void Field(uint8_t& value) override { Assign(value, ReadByte()); }
  void Field(uint16_t& value) override { Assign(value, ReadUShort()); }
  void Field(uint32_t& value) override { Assign(value, ReadUInt()); }
  void Field(uint64_t& value) override { Assign(value, ReadULong()); }
  void Field(float& value) override { Assign(value, ReadFloat()); }
  void Field(double& value) override { Assign(value, ReadDouble()); }
  void Field(std::string& value) override;
  void Field(bool& value) override { Assign(value, ReadBool()); }
  void VarIntField(int64_t& value) override { Assign(value, ReadVarint()); }
  void VarIntField(uint64_t& value) override { Assign(value, ReadVarintUnsigned()); }
  using Scheme::Field;

  uint8_t ReadByte();
  int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
  int16_t ReadShort() { return static_cast<int16_t>(TakeLittleEndian<uint16_t>()); }
  int32_t ReadInt() { return static_cast<int32_t>(TakeLittleEndian<uint32_t>()); }
  int64_t ReadLong() { return static_cast<int64_t>(TakeLittleEndian<uint64_t>()); }
  uint16_t ReadUShort() { return TakeLittleEndian<uint16_t>(); }
  uint32_t ReadUInt() { return TakeLittleEndian<uint32_t>(); }
  uint64_t ReadULong() { return TakeLittleEndian<uint64_t>(); }
  // A NaN or infinity fails with kNonFiniteFloat.
  float ReadFloat();
  double ReadDouble();
  std::string ReadString();
  bool ReadBool() { return ReadByte() != 0; }
  int64_t ReadVarint();
  uint64_t ReadVarintUnsigned();

  size_t Position() const { return position_; }
  size_t Remaining() const { return data_.size() - position_; }

 protected:
  bool ArrayCount(uint64_t& count, size_t minElementBytes) override;
  void ByteRun(std::span<uint8_t> bytes) override;

 private:
  template <class T>
  void Assign(T& field, T value) {
    if (!Failed()) field = value;
  }
  // The next n bytes, or nullptr (and kEndOfData) when fewer are left.
  const uint8_t* Take(size_t n);
  template <class U>
  U TakeLittleEndian() {
    const uint8_t* bytes = Take(sizeof(U));
    U value = 0;
    if (bytes != nullptr) {
      for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    }
    return value;
  }
  // The string's byte count, checked against the bytes left; false on failure.
  bool ReadStringCount(size_t& count);

  std::span<const uint8_t> data_;
  size_t position_ = 0;
};

// Appends one type code per field to a text that starts with a name; it never
// reads or changes a value.
class SchemeSignature final : public Scheme {
 public:
  explicit SchemeSignature(std::string name) : signature_(std::move(name)) {}

  void Field(int8_t&) override { signature_ += "_8"; }
  void Field(int16_t&) override { signature_ += "_16"; }
  void Field(int32_t&) override { signature_ += "_32"; }
  void Field(int64_t&) override { signature_ += "_64"; }
  void Field(uint8_t&) override { signature_ += "u8"; }
  void Field(uint16_t&) override { signature_ += "u16"; }
  void Field(uint32_t&) override { signature_ += "u32"; }
  void Field(uint64_t&) override { signature_ += "u64"; }
  void Field(float&) override { signature_ += "f32"; }
  void Field(double&) override { signature_ += "f64"; }
  void Field(std::string&) override { signature_ += "str"; }
  void Field(bool&) override { signature_ += "b"; }
  void VarIntField(int64_t&) override { signature_ += "_x"; }
  void VarIntField(uint64_t&) override { signature_ += "ux"; }
  using Scheme::Field;

  const std::string& Signature() const { return signature_; }

 protected:
  bool ArrayCount(uint64_t& count, size_t) override {
    VarIntField(count);
    return true;
  }

 private:
  std::string signature_;
};

// Counts the fewest bytes an element can take on the wire, so a reader can
// bound an array count before it allocates.
class SchemeMinimumSize final : public Scheme {
 public:
  void Field(int8_t&) override { bytes_ += 1; }
  void Field(int16_t&) override { bytes_ += 2; }
  void Field(int32_t&) override { bytes_ += 4; }
  void Field(int64_t&) override { bytes_ += 8; }
  void Field(uint8_t&) override { bytes_ += 1; }
  void Field(uint16_t&) override { bytes_ += 2; }
  void Field(uint32_t&) override { bytes_ += 4; }
  void Field(uint64_t&) override { bytes_ += 8; }
  void Field(float&) override { bytes_ += 4; }
  void Field(double&) override { bytes_ += 8; }
  void Field(std::string&) override { bytes_ += 1; }
  void Field(bool&) override { bytes_ += 1; }
  void VarIntField(int64_t&) override { bytes_ += 1; }
  void VarIntField(uint64_t&) override { bytes_ += 1; }
  using Scheme::Field;

  size_t Bytes() const { return bytes_; }

 protected:
  bool ArrayCount(uint64_t& count, size_t) override {
    count = 0;
    bytes_ += 1;
    return true;
  }

 private:
  size_t bytes_ = 0;
};

template <class T>
size_t Scheme::MinimumBytes() {
  if constexpr (SchemeMessage<T>) {
    // Computed once per element type; the empty instance's arrays are empty.
    static const size_t bytes = [] {
      T empty;
      SchemeMinimumSize sizer;
      sizer.Field(empty);
      return sizer.Bytes();
    }();
    return bytes;
  } else {
    T empty{};
    SchemeMinimumSize sizer;
    sizer.Field(empty);
    return sizer.Bytes();
  }
}

}  // namespace netcode
