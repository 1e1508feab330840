/*
 * Builds both kinds of bag from backend JSON, converting the date text to Unix seconds once so
 * that later queries only compare integers.
 */
#include "metagame/models/free_bag.h"

#include "metagame/models/int_range.h"
#include "metagame/models/json_reading.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {

FreeBag::FreeBag(const core::Json& data)
    : is_new_(core::Get<bool>(data, "isNew")),
      tour_id_(core::Get<std::string>(data, "tour")),
      unlock_at_(MetagameUtils::SecondsSinceStringDate(core::Get<std::string>(data, "unavailableUntil"))) {}

void FreeBag::SetOpenDate(std::string_view locked_until) {
  unlock_at_ = MetagameUtils::SecondsSinceStringDate(locked_until);
}

VictoryBag::VictoryBag(int32_t points_to_unlock, const core::Json& data)
    : FreeBag(data), points_to_unlock_(points_to_unlock) {
  // Summed wide: the backend's per-tour numbers must not wrap the total.
  int64_t sum = 0;
  const core::Json& tours = RequireObjectMember(data, "tours");
  // Reading through Get makes a non-integer value throw a JsonError, so no bag is built. Totals: 3
  // and 4 give 7, while 2147483647 and 5 give 2147483652, which is held to 2147483647.
  for (const auto& member : tours.items()) sum += core::Get<int32_t>(tours, member.key());
  points_ = ClampToInt32(sum);
}

}  // namespace metagame
