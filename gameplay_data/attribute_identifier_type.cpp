/*
 * Looks up an attribute's printable name in a table indexed by the enumerator's number.
 */
#include "gameplay_data/attribute_identifier_type.h"

#include <array>

namespace gameplay_data {

std::string AttributeIdentifierTypeName(AttributeIdentifierType type) {
  // clang-format off
  static constexpr std::array<const char*, 18> kNames = {
      "POWER", "ACCURACY", "SERVE", "SETTING", "ATTACK", "DEFENSE", "AGILITY", "BLOCKING", "RECOVER", "STAMINA",
      "RESPONSE", "STAMINA_BUFF", "CRITICAL_BUFF", "LONG_CATCH", "QUICK_CATCH", "SCORE_BUFF_BACKHAND",
      "SCORE_BUFF_FOREHAND", "NULL"};
  // clang-format on
  const auto index = static_cast<int32_t>(type);
  // Checked before indexing, so unlisted numbers still give text: 17 gives NULL, while 18 gives 18
  // and -1 gives -1.
  if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
  return kNames[index];
}

}  // namespace gameplay_data
