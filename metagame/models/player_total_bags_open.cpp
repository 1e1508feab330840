#include "metagame/models/player_total_bags_open.h"

#include <limits>

namespace metagame {

int32_t PlayerTotalBagsOpen::Increment(const std::string& key) {
  const int32_t current = preferences_.GetInt(key);
  // Held at the top: a stored maximum must not wrap to a negative count.
  const int32_t next = current == std::numeric_limits<int32_t>::max() ? current : current + 1;
  preferences_.SetInt(key, next);
  preferences_.Save();
  return next;
}

}  // namespace metagame
