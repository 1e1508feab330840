#pragma once

// The stored list of known A/B tests: a restricted form of the published
// binary object format (records of a serialisation stream), limited to the
// one shape this module writes: a single-dimension array of test objects
// with the members name, group (texts, may be null), version (int32) and
// state (text, may be null). The reader accepts that shape only: any other
// record, class name, library name, member layout, a length beyond the
// limits below or bytes after the end record refuse the whole input. It
// checks every length against the remaining bytes before it allocates and
// never throws. Layout and do-not-change marks: FORMAT.md ("Known A/B
// tests"). Stateless and thread-safe.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services::ab_tests {

// One test this device takes part in.
struct Test {
  std::string name;
  std::string group;
  int32_t version = 0;
  std::string state;

  // `state` is "finished".
  bool IsFinished() const { return state == "finished"; }
  // Reported to analytics: neither "noanalytics" nor finished, and a version above 0.
  bool IsTrackable() const { return state != "noanalytics" && !IsFinished() && version > 0; }
  // `group`, or "(undef)" when empty.
  std::string FormatedGroup() const { return group.empty() ? "(undef)" : group; }
  // A positive version becomes its negative.
  void Burn() {
    if (version > 0) version = -version;
  }
  // "name:version=formatted group".
  std::string ToString() const { return name + ":" + std::to_string(version) + "=" + FormatedGroup(); }
  friend bool operator==(const Test&, const Test&) = default;
};

// Do not change: stored lists written by earlier runs are read with these.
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
inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kHeaderId = -1;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
inline constexpr int32_t kLibraryId = 2;
inline constexpr std::string_view kLibraryName = "Orvo.ABTests";
inline constexpr std::string_view kClassName = "Orvo.ABTests.ABTest+Test";
inline constexpr std::string_view kMemberNames[] = {"name", "group", "version", "state"};

// Why 4096: a device takes part in a handful of tests; the list only grows by tests it has seen.
inline constexpr int32_t kMaxTests = 4096;
// Why 1024: test names, groups and states are short identifiers.
inline constexpr uint32_t kMaxTextBytes = 1024;
// Why 5: a length prefix carries 7 bits per byte; 5 bytes hold any 32-bit length.
inline constexpr int kMaxLengthPrefixBytes = 5;
// The smallest stored element: a ClassWithId record (9 bytes) with four null or int32 values.
inline constexpr size_t kMinElementBytes = 9 + 4;

std::string WriteTests(const std::vector<Test>& tests);
// The tests, or none when `bytes` is not of the fixed shape.
std::optional<std::vector<Test>> ReadTests(std::string_view bytes);

}  // namespace services::ab_tests
