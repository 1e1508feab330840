/*
 * Exposes the nickname table and draws an entry by asking the caller's generator for an index from
 * 0 up to, but excluding, the table's size.
 */
#include "match/tuning/name_utils.h"

#include <cassert>

#include "match/tuning/bot_names.h"

namespace tuning {

std::span<const std::string_view> NameUtils::RandomNames() { return kBotNames; }

std::string_view NameUtils::GetRandomBotName(const RandomRange& range) {
  const auto count = static_cast<int32_t>(std::size(kBotNames));
  const int32_t index = range(0, count);
  assert(index >= 0 && index < count && "random range answered outside [0, count)");
  return kBotNames[index];
}

}  // namespace tuning
