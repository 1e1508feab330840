/*
 * Loads localization files into memory, turns their text into key-to-text tables and orders dotted
 * version strings. The asynchronous load waits one frame and then runs the same blocking read as
 * the immediate one, so both report a failed read through the result's error field. Table parsing
 * works on text already in memory and keeps "no table" apart from bad input.
 */
#include "services/localization_files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/json/bounded_json.h"
#include "services/framework/text_parsing.h"

namespace services {

namespace {

std::vector<int64_t> ParseVersion(std::string_view text) {
  std::vector<int64_t> components;
  size_t start = 0;
  while (true) {
    const size_t end = std::min(text.find('.', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    int64_t value = 0;
    // The nine-digit cap keeps each component below 1,000,000,000, so the sum below cannot
    // overflow. The empty check rejects "1..2" and also "1.2.", whose last part starts at the end
    // of the text.
    if (part.empty() || part.size() > 9) throw std::invalid_argument("'" + std::string(text) + "' is not a version");
    for (const char c : part) {
      if (c < '0' || c > '9') throw std::invalid_argument("'" + std::string(text) + "' is not a version");
      value = value * 10 + (c - '0');
    }
    components.push_back(value);
    if (end == text.size()) break;
    start = end + 1;
  }
  if (components.size() < 2 || components.size() > 4) {
    throw std::invalid_argument("'" + std::string(text) + "' is not a version");
  }
  return components;
}

}  // namespace

engine::Routine FileUtils::LoadAsync(std::filesystem::path path, std::shared_ptr<FileReadResult> result) {
  // Both parameters are taken by value, so the routine keeps the path and the shared result alive
  // across this wait. Nothing is written to the result until the whole read is assigned.
  co_await engine::NextFrame{};
  *result = LoadNow(path);
}

FileReadResult FileUtils::LoadNow(const std::filesystem::path& path) {
  FileReadResult result;
  // Set before the first return, so a failed read counts as finished too.
  result.done = true;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    result.error = path.string() + ": " + error.message();
    return result;
  }
  if (size > static_cast<uintmax_t>(kMaxLocalizationFileBytes)) {
    result.error = path.string() + ": larger than " + std::to_string(kMaxLocalizationFileBytes) + " bytes";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  // The buffer takes the size measured above; a file that has shrunk since then gives a short
  // read, which counts as a failure and drops the partial text.
  result.text.resize(static_cast<size_t>(size));
  if (!in || !in.read(result.text.data(), static_cast<std::streamsize>(size))) {
    result.text.clear();
    result.error = path.string() + ": cannot be read";
  }
  return result;
}

core::Parsed<std::optional<LocalizationTable>> ParseStringTable(std::string_view text) {
  using Result = core::Parsed<std::optional<LocalizationTable>>;
  const std::string_view trimmed = TrimText(text);
  if (trimmed.empty() || trimmed == "null") return Result(std::nullopt);
  const std::optional<core::Json> object = core::ParseBoundedJson(trimmed);
  if (!object) return Result::Failure("the text is not JSON");
  if (object->is_null()) return Result(std::nullopt);
  if (!object->is_object()) return Result::Failure("the JSON value is not an object");
  try {
    LocalizationTable table;
    table.reserve(object->size());
    for (const auto& [key, value] : core::ToDictionary<std::string>(*object)) table.insert_or_assign(key, value);
    return Result(std::move(table));
  } catch (const core::JsonError& error) {
    return Result::Failure(error.what());
  }
}

int CompareLocalizationVersions(std::string_view left, std::string_view right) {
  const std::vector<int64_t> a = ParseVersion(left);
  const std::vector<int64_t> b = ParseVersion(right);
  // For 1.2 against 1.2.0 the first two components tie, then the left side runs out at index 2 and
  // the result is -1. Components compare as numbers, so 1.10 is above 1.9.
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i >= a.size()) return -1;
    if (i >= b.size()) return 1;
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace services
