#pragma once

// NameUtils holds the fixed table of nicknames for computer-controlled
// opponents (built from bot_names.txt into the library) and draws one at
// random. The table never changes; some nicknames occur more than once and so
// come up in proportion to their copies.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace tuning {

class NameUtils {
 public:
  // A uniform integer in [min_inclusive, max_exclusive), such as the
  // engine's shared random generator's integer range.
  using RandomRange = std::function<int32_t(int32_t min_inclusive, int32_t max_exclusive)>;

  static std::span<const std::string_view> RandomNames();
  // randomNames[range(0, size)].
  // REQUIRES: `range` answers within the range it is asked for.
  static std::string_view GetRandomBotName(const RandomRange& range);
};

}  // namespace tuning
