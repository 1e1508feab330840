#pragma once

// FreeBag is a free bag that comes back after a waiting time; VictoryBag is
// a free bag that also needs match points before it opens. Both hold Unix
// seconds and answer time questions against the clock given to each query.
// Reading either builds the whole bag or throws the core's JsonError. Main
// thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"

namespace metagame {

class FreeBag {
 public:
  // "unavailableUntil" (a backend date) and "isNew" required, "tour"
  // optional. Throws core::JsonError otherwise.
  explicit FreeBag(const core::Json& data);
  virtual ~FreeBag() = default;
  FreeBag(const FreeBag&) = default;
  FreeBag& operator=(const FreeBag&) = default;

  // The waiting time has passed.
  virtual bool IsReadyToOpen(const core::IClock& clock) const { return unlock_at_ - clock.Now() <= 0; }
  // Throws core::JsonFormatError for a malformed date, leaving the bag as it was.
  void SetOpenDate(std::string_view locked_until);

  bool IsNew() const { return is_new_; }
  const std::string& TourId() const { return tour_id_; }
  // Unix seconds from which the bag is available again.
  int64_t UnlockAt() const { return unlock_at_; }

 private:
  bool is_new_;
  std::string tour_id_;
  int64_t unlock_at_;
};

class VictoryBag final : public FreeBag {
 public:
  // The free-bag members plus "tours", a required object whose integer
  // member values are summed into Points (held to the int32 range).
  VictoryBag(int32_t points_to_unlock, const core::Json& data);

  // The waiting time has passed and the points reach PointsToUnlock.
  bool IsReadyToOpen(const core::IClock& clock) const override {
    return IsReady(clock) && points_ >= points_to_unlock_;
  }
  // The waiting time alone.
  bool IsReady(const core::IClock& clock) const { return FreeBag::IsReadyToOpen(clock); }
  bool IsOnCooldown(const core::IClock& clock) const { return points_ < points_to_unlock_ && !IsReady(clock); }

  int32_t Points() const { return points_; }
  void SetPoints(int32_t value) { points_ = value; }
  int32_t PointsToUnlock() const { return points_to_unlock_; }

 private:
  int32_t points_to_unlock_;
  int32_t points_ = 0;
};

}  // namespace metagame
