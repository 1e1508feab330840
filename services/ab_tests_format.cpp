#include "services/ab_tests_format.h"

#include <set>

namespace services::ab_tests {

namespace {

class Writer {
 public:
  void Byte(uint8_t value) { out_ += static_cast<char>(value); }
  void Int32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
  }
  void Text(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    do {
      uint8_t part = length & 0x7F;
      length >>= 7;
      if (length != 0) part |= 0x80;
      Byte(part);
    } while (length != 0);
    out_ += text;
  }
  void StringValue(const std::string& text, int32_t& next_id) {
    Byte(kRecordObjectString);
    Int32(next_id++);
    Text(text);
  }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  size_t Remaining() const { return bytes_.size() - at_; }
  bool Byte(uint8_t& value) {
    if (Remaining() < 1) return false;
    value = static_cast<uint8_t>(bytes_[at_++]);
    return true;
  }
  bool Int32(int32_t& value) {
    if (Remaining() < 4) return false;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
    at_ += 4;
    value = static_cast<int32_t>(bits);
    return true;
  }
  bool Expect(uint8_t expected) {
    uint8_t value = 0;
    return Byte(value) && value == expected;
  }
  bool ExpectInt32(int32_t expected) {
    int32_t value = 0;
    return Int32(value) && value == expected;
  }
  bool Text(std::string& text) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      uint8_t part = 0;
      if (i == kMaxLengthPrefixBytes || !Byte(part)) return false;
      length |= static_cast<uint32_t>(part & 0x7F) << (7 * i);
      if ((part & 0x80) == 0) break;
    }
    if (length > kMaxTextBytes || length > Remaining()) return false;
    text.assign(bytes_.substr(at_, length));
    at_ += length;
    return true;
  }
  bool ExpectText(std::string_view expected) {
    std::string text;
    return Text(text) && text == expected;
  }
  // A new object id: positive and not seen before.
  bool Id(int32_t& id) { return Int32(id) && id > 0 && ids_.insert(id).second; }
  // A string member: an object string or null (read as "").
  bool StringValue(std::string& text) {
    uint8_t record = 0;
    if (!Byte(record)) return false;
    if (record == kRecordObjectNull) {
      text.clear();
      return true;
    }
    int32_t id = 0;
    return record == kRecordObjectString && Id(id) && Text(text);
  }
  bool Values(Test& test) {
    return StringValue(test.name) && StringValue(test.group) && Int32(test.version) && StringValue(test.state);
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  std::set<int32_t> ids_;
};

bool ReadHeaderAndArray(Reader& in, int32_t& length) {
  int32_t array_id = 0;
  return in.Expect(kRecordHeader) && in.ExpectInt32(kRootId) && in.ExpectInt32(kHeaderId) &&
         in.ExpectInt32(kMajorVersion) && in.ExpectInt32(kMinorVersion) && in.Expect(kRecordLibrary) &&
         in.ExpectInt32(kLibraryId) && in.ExpectText(kLibraryName) && in.Expect(kRecordBinaryArray) &&
         in.Id(array_id) && array_id == kRootId && in.Expect(kArrayTypeSingle) && in.ExpectInt32(1) &&
         in.Int32(length) && length >= 0 && length <= kMaxTests &&
         static_cast<size_t>(length) * kMinElementBytes <= in.Remaining() && in.Expect(kBinaryTypeClass) &&
         in.ExpectText(kClassName) && in.ExpectInt32(kLibraryId);
}

bool ReadClassMetadata(Reader& in) {
  if (!in.ExpectText(kClassName) || !in.ExpectInt32(4)) return false;
  for (std::string_view member : kMemberNames) {
    if (!in.ExpectText(member)) return false;
  }
  return in.Expect(kBinaryTypeString) && in.Expect(kBinaryTypeString) && in.Expect(kBinaryTypePrimitive) &&
         in.Expect(kBinaryTypeString) && in.Expect(kPrimitiveInt32) && in.ExpectInt32(kLibraryId);
}

}  // namespace

std::string WriteTests(const std::vector<Test>& tests) {
  Writer out;
  out.Byte(kRecordHeader);
  out.Int32(kRootId);
  out.Int32(kHeaderId);
  out.Int32(kMajorVersion);
  out.Int32(kMinorVersion);
  out.Byte(kRecordLibrary);
  out.Int32(kLibraryId);
  out.Text(kLibraryName);
  out.Byte(kRecordBinaryArray);
  out.Int32(kRootId);
  out.Byte(kArrayTypeSingle);
  out.Int32(1);
  out.Int32(static_cast<int32_t>(tests.size()));
  out.Byte(kBinaryTypeClass);
  out.Text(kClassName);
  out.Int32(kLibraryId);
  int32_t next_id = kRootId + 1;
  int32_t metadata_id = 0;
  for (const Test& test : tests) {
    const int32_t id = next_id++;
    if (metadata_id == 0) {
      metadata_id = id;
      out.Byte(kRecordClassWithMembersAndTypes);
      out.Int32(id);
      out.Text(kClassName);
      out.Int32(4);
      for (std::string_view member : kMemberNames) out.Text(member);
      for (uint8_t type : {kBinaryTypeString, kBinaryTypeString, kBinaryTypePrimitive, kBinaryTypeString}) {
        out.Byte(type);
      }
      out.Byte(kPrimitiveInt32);
      out.Int32(kLibraryId);
    } else {
      out.Byte(kRecordClassWithId);
      out.Int32(id);
      out.Int32(metadata_id);
    }
    out.StringValue(test.name, next_id);
    out.StringValue(test.group, next_id);
    out.Int32(test.version);
    out.StringValue(test.state, next_id);
  }
  out.Byte(kRecordMessageEnd);
  return out.Take();
}

std::optional<std::vector<Test>> ReadTests(std::string_view bytes) {
  Reader in(bytes);
  int32_t length = 0;
  if (!ReadHeaderAndArray(in, length)) return std::nullopt;
  std::vector<Test> tests;
  tests.reserve(static_cast<size_t>(length));
  int32_t metadata_id = 0;
  for (int32_t i = 0; i < length; ++i) {
    int32_t id = 0;
    if (i == 0) {
      if (!in.Expect(kRecordClassWithMembersAndTypes) || !in.Id(id) || !ReadClassMetadata(in)) return std::nullopt;
      metadata_id = id;
    } else if (!in.Expect(kRecordClassWithId) || !in.Id(id) || !in.ExpectInt32(metadata_id)) {
      return std::nullopt;
    }
    Test test;
    if (!in.Values(test)) return std::nullopt;
    tests.push_back(std::move(test));
  }
  if (!in.Expect(kRecordMessageEnd) || in.Remaining() != 0) return std::nullopt;
  return tests;
}

}  // namespace services::ab_tests
