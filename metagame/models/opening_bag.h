#pragma once

// OpeningBag is a bag whose opening the server has drawn but whose prizes the
// player has not yet seen to the end: an interrupted opening, resumed from the
// opening queue. Immutable. Reading either builds the whole record or throws
// the core's JsonError. Main thread only.

#include <cstdint>
#include <string>

#include "core/json/json_object_extensions.h"
#include "metagame/models/bag_prize.h"

namespace metagame {

class OpeningBag {
 public:
  // "openingChestId", "tour", "contentType" optional, "rerollsLeft" required,
  // and the bag-prize members of the same object. The free bag's content type
  // "free" reads as "sponsor" and the victory bag's "victory" as "gold".
  // Throws core::JsonError.
  explicit OpeningBag(const core::Json& data);

  const std::string& Id() const { return id_; }
  const std::string& TourId() const { return tour_id_; }
  const std::string& ContentType() const { return content_type_; }
  int32_t RerollsLeft() const { return rerolls_left_; }
  const BagPrize& Reward() const { return reward_; }

 private:
  std::string id_;
  std::string tour_id_;
  std::string content_type_;
  int32_t rerolls_left_;
  BagPrize reward_;
};

}  // namespace metagame
