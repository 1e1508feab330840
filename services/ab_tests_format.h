#pragma once

// The stored list of known A/B tests: a restricted form of the published
// binary object format (records of a serialisation stream), limited to the
// one shape this module writes: a single-dimension array of test objects
// with the members name, group (texts, may be null), version (int32) and
// state (text, may be null). The reader accepts that shape only: any other
// record, class name, library name, member layout, a length beyond the
// limits below or bytes after the end record refuse the whole input. It
// checks every length against the remaining bytes before it allocates and
// never throws. Records and fixed values: binary_object_format.h; layout
// and do-not-change marks: FORMAT.md ("Known A/B tests"). Stateless and
// thread-safe.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/binary_object_format.h"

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
inline constexpr int32_t kLibraryId = 2;
inline constexpr std::string_view kLibraryName = "Orvo.ABTests";
inline constexpr std::string_view kClassName = "Orvo.ABTests.ABTest+Test";
inline constexpr std::string_view kMemberNames[] = {"name", "group", "version", "state"};

// Why 4096: a device takes part in a handful of tests; the list only grows by tests it has seen.
inline constexpr int32_t kMaxTests = 4096;
// Why 1024: test names, groups and states are short identifiers.
inline constexpr uint32_t kMaxTextBytes = 1024;
// The smallest stored element: a ClassWithId record (9 bytes) with four null or int32 values.
inline constexpr size_t kMinElementBytes = 9 + 4;

std::string WriteTests(const std::vector<Test>& tests);
// The tests, or none when `bytes` is not of the fixed shape.
std::optional<std::vector<Test>> ReadTests(std::string_view bytes);

}  // namespace services::ab_tests
