/*
 * Turns the list of tests into a binary record stream and back: header, library, array, one class
 * record per test, end mark. WriteTests and the read functions mirror each other field by field,
 * so a change to one needs the same change in the other. The reader accepts just this layout and
 * gives none for anything else.
 */
#include "services/ab_tests_format.h"

namespace services::ab_tests {

using namespace binary_object;

namespace {

bool ReadValues(BinaryObjectReader& in, Test& test) {
  return in.StringOrNull(test.name, kMaxTextBytes) && in.StringOrNull(test.group, kMaxTextBytes) &&
         in.Int32(test.version) && in.StringOrNull(test.state, kMaxTextBytes);
}

// Relies on short-circuiting: length is known to be non-negative before it is cast to size_t.
// Checking it against the cap and the bytes that remain keeps a corrupt count from making
// ReadTests reserve too much.
bool ReadHeaderAndArray(BinaryObjectReader& in, int32_t& length) {
  int32_t array_id = 0;
  return in.StreamHeader() && in.Expect(kRecordLibrary) && in.ExpectInt32(kLibraryId) && in.ExpectText(kLibraryName) &&
         in.Expect(kRecordBinaryArray) && in.Id(array_id) && array_id == kRootId && in.Expect(kArrayTypeSingle) &&
         in.ExpectInt32(1) && in.Int32(length) && length >= 0 && length <= kMaxTests &&
         static_cast<size_t>(length) * kMinElementBytes <= in.Remaining() && in.Expect(kBinaryTypeClass) &&
         in.ExpectText(kClassName) && in.ExpectInt32(kLibraryId);
}

bool ReadClassMetadata(BinaryObjectReader& in) {
  if (!in.ExpectText(kClassName) || !in.ExpectInt32(4)) return false;
  for (std::string_view member : kMemberNames) {
    if (!in.ExpectText(member)) return false;
  }
  // The four types stand for name, group, version and state. Only the primitive one is followed by
  // a further type byte.
  return in.Expect(kBinaryTypeString) && in.Expect(kBinaryTypeString) && in.Expect(kBinaryTypePrimitive) &&
         in.Expect(kBinaryTypeString) && in.Expect(kPrimitiveInt32) && in.ExpectInt32(kLibraryId);
}

}  // namespace

std::string WriteTests(const std::vector<Test>& tests) {
  BinaryObjectWriter out;
  out.StreamHeader();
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
  // The counter is also passed to StringRecord, so objects and strings draw their ids from one
  // sequence.
  int32_t next_id = kRootId + 1;
  int32_t metadata_id = 0;
  for (const Test& test : tests) {
    const int32_t id = next_id++;
    // Zero means that no class description has been written yet. The first test carries it in
    // full, and later ones only refer to that record's id.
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
    // The order must match ReadValues.
    out.StringRecord(test.name, next_id);
    out.StringRecord(test.group, next_id);
    out.Int32(test.version);
    out.StringRecord(test.state, next_id);
  }
  out.Byte(kRecordMessageEnd);
  return out.Take();
}

std::optional<std::vector<Test>> ReadTests(std::string_view bytes) {
  BinaryObjectReader in(bytes);
  int32_t length = 0;
  if (!ReadHeaderAndArray(in, length)) return std::nullopt;
  std::vector<Test> tests;
  tests.reserve(static_cast<size_t>(length));
  int32_t metadata_id = 0;
  for (int32_t i = 0; i < length; ++i) {
    int32_t id = 0;
    // Later elements must refer to the id of the first, which described the class.
    if (i == 0) {
      if (!in.Expect(kRecordClassWithMembersAndTypes) || !in.Id(id) || !ReadClassMetadata(in)) return std::nullopt;
      metadata_id = id;
    } else if (!in.Expect(kRecordClassWithId) || !in.Id(id) || !in.ExpectInt32(metadata_id)) {
      return std::nullopt;
    }
    Test test;
    if (!ReadValues(in, test)) return std::nullopt;
    tests.push_back(std::move(test));
  }
  // Bytes after the end mark make the whole input invalid. An empty list passes with the end mark
  // directly after the array header.
  if (!in.Expect(kRecordMessageEnd) || in.Remaining() != 0) return std::nullopt;
  return tests;
}

}  // namespace services::ab_tests
