#pragma once

// QuestBag is the quest chest: quest points fill it toward its sub-type's
// target, and a claim moves it to the next sub-type of the config's cycle,
// keeping the points above the target. The target (PointsToClaim) comes from
// the quest-bag config, not from the wire. Main thread only.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/json/json_object_extensions.h"
#include "metagame/models/bags_config.h"

namespace metagame {

class QuestBag {
 public:
  // "pointsFilled", "subType" and "positionInCycle" required, "tour"
  // optional. Throws core::JsonError for a missing member and
  // std::out_of_range for a sub-type the config's Types lack.
  QuestBag(const core::Json& data, const QuestsBagConfig& bag_config);

  bool IsFilled() const { return points_filled_ >= points_to_claim_; }
  // Never above PointsToClaim.
  int32_t DisplayablePointsFilled() const { return std::min(points_filled_, points_to_claim_); }
  void IncreasePoints(int32_t points) { points_filled_ += points; }
  // The tour becomes next_tour_id, the points above the target carry over and
  // the chest moves one step around the cycle. Throws std::logic_error for a
  // config without cycle entries and std::out_of_range for a cycle entry the
  // Types lack; the chest is then unchanged.
  void Claim(std::string next_tour_id, const QuestsBagConfig& quests_bag_config);
  void MakeFull() { points_filled_ = points_to_claim_; }

  const std::string& TourID() const { return tour_id_; }
  void SetTourID(std::string value) { tour_id_ = std::move(value); }
  int32_t PointsFilled() const { return points_filled_; }
  void SetPointsFilled(int32_t value) { points_filled_ = value; }
  const std::string& SubType() const { return sub_type_; }
  void SetSubType(std::string value) { sub_type_ = std::move(value); }
  int32_t PositionInCycle() const { return position_in_cycle_; }
  void SetPositionInCycle(int32_t value) { position_in_cycle_ = value; }
  int32_t PointsToClaim() const { return points_to_claim_; }
  void SetPointsToClaim(int32_t value) { points_to_claim_ = value; }

 private:
  std::string tour_id_;
  int32_t points_filled_;
  std::string sub_type_;
  int32_t position_in_cycle_;
  int32_t points_to_claim_;
};

}  // namespace metagame
