// The replay file: the whole file ends in a replay, nothing (another version
// or configuration hash) or a FormatError, with or without a local hash to
// check against (the first byte says which).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/format_error.h"
#include "match/networking/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::optional<std::string> local_hash = data[0] % 2 == 0 ? std::nullopt : std::optional<std::string>("hash");
  try {
    (void)networking::ReplaySerializer::Parse(std::span<const uint8_t>(data + 1, size - 1), local_hash);
  } catch (const core::FormatError&) {
  }
  return 0;
}
