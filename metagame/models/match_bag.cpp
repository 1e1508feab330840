/*
 * Builds a bag from backend JSON or from given values. The JSON constructor reads the occupied
 * flag first, and that decides whether the remaining members are read at all; the pending-bag
 * constructor delegates to the one that takes every field.
 */
#include "metagame/models/match_bag.h"

#include <utility>

namespace metagame {

MatchBag::MatchBag(int32_t id, const core::Json& data)
    : bag_id_(id),
      is_empty_(!core::Get<bool>(data, "occupied")),
      today_speed_up_count_(core::Get<int32_t>(data, "todaySpeedUpCount")) {
  // Returning here leaves the other fields at their in-class defaults, such as unlock time 0 and
  // empty texts.
  if (is_empty_) return;
  tour_id_ = core::Get<std::string>(data, "tour");
  tutorial_id_ = core::Get<std::optional<std::string>>(data, "tutorialId");
  // Stored as Unix seconds, so 2026-01-01T00:00:10Z becomes 1767225610. An absent date fails in
  // this parse.
  unlock_at_ = MetagameUtils::SecondsSinceStringDate(core::Get<std::string>(data, "lockedUntil"));
  type_ = core::Get<std::string>(data, "subType");
  is_new_ = core::Get<bool>(data, "isNew");
  speed_up_count_ = core::Get<int32_t>(data, "speedUpCount");
}

MatchBag::MatchBag(int32_t id, std::string type, bool is_empty, bool is_new, std::string tour_id,
                   std::optional<std::string> tutorial_id, int64_t unlock_at, int32_t speed_up_count,
                   int32_t today_speed_up_count, int32_t /*max_number_of_rerolls*/)
    : bag_id_(id),
      is_empty_(is_empty),
      type_(std::move(type)),
      tour_id_(std::move(tour_id)),
      tutorial_id_(std::move(tutorial_id)),
      unlock_at_(unlock_at),
      is_new_(is_new),
      speed_up_count_(speed_up_count),
      today_speed_up_count_(today_speed_up_count) {}

// The three zeros are the bag's speed-ups, today's speed-ups and the reroll limit, which the
// target constructor drops.
MatchBag::MatchBag(int32_t id, std::string type, std::string tour_id)
    : MatchBag(id, std::move(type), false, true, std::move(tour_id), std::nullopt, kPendingUnlockAt, 0, 0, 0) {}

}  // namespace metagame
