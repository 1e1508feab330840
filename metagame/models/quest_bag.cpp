/*
 * Keeps the quest chest's points and its place in the config's cycle. Reading and claiming both
 * look up the target by sub-type, and a claim works out the next step completely before it assigns
 * a member.
 */
#include "metagame/models/quest_bag.h"

#include <stdexcept>

namespace metagame {
namespace {

int32_t PointsToClaimOf(const QuestsBagConfig& config, const std::string& sub_type) {
  if (config.Types) {
    const auto it = config.Types->find(sub_type);
    if (it != config.Types->end()) return it->second.PointsToClaim;
  }
  throw std::out_of_range("Quest chest sub-type not in the quest-bag config: " + sub_type);
}

}  // namespace

QuestBag::QuestBag(const core::Json& data, const QuestsBagConfig& bag_config)
    : tour_id_(core::Get<std::string>(data, "tour")),
      points_filled_(core::Get<int32_t>(data, "pointsFilled")),
      sub_type_(core::Get<std::string>(data, "subType")),
      position_in_cycle_(core::Get<int32_t>(data, "positionInCycle")),
      points_to_claim_(PointsToClaimOf(bag_config, sub_type_)) {}

void QuestBag::Claim(std::string next_tour_id, const QuestsBagConfig& quests_bag_config) {
  if (!quests_bag_config.Cycle || quests_bag_config.Cycle->empty()) {
    throw std::logic_error("The quest-bag config has no cycle to claim the quest chest through");
  }
  const auto cycle_length = static_cast<int64_t>(quests_bag_config.Cycle->size());
  // Kept non-negative: a negative position from the wire must not index before the cycle.
  int64_t position = (int64_t{position_in_cycle_} + 1) % cycle_length;
  // The remainder takes the sign of the dividend: position -5 in a cycle of 3 gives -4 % 3 = -1,
  // which becomes 2.
  if (position < 0) position += cycle_length;
  std::string sub_type = (*quests_bag_config.Cycle)[static_cast<size_t>(position)];
  // Must stay ahead of the assignments: an unknown sub-type throws here with the chest untouched.
  const int32_t points_to_claim = PointsToClaimOf(quests_bag_config, sub_type);

  tour_id_ = std::move(next_tour_id);
  // Uses the old target, so it has to run before points_to_claim_ is replaced: 130 points against
  // 100 leave 30.
  points_filled_ -= points_to_claim_;
  position_in_cycle_ = static_cast<int32_t>(position);
  sub_type_ = std::move(sub_type);
  points_to_claim_ = points_to_claim;
}

}  // namespace metagame
