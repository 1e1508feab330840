#pragma once

// MatchBag is one match-bag slot, or one pending bag (bought or granted and
// waiting outside the slots). A slot bag unlocks on a timer the player starts;
// its state comes from the clock at each query. An unlock time equal to the
// not-started mark (MetagameUtils::kZeroDateUnixSeconds) reads ReadyToOpen
// whatever the clock says; a pending bag built on the client carries -1 and so
// is always Collect. Reading either builds the whole bag or throws the core's
// JsonError. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {

class MatchBag {
 public:
  // The unlock time of a pending bag built on the client.
  static constexpr int64_t kPendingUnlockAt = -1;

  // {"occupied", "todaySpeedUpCount"} always; for an occupied bag also
  // "lockedUntil" (a backend date), "isNew" and "speedUpCount", and the
  // optional "tour", "tutorialId", "subType". An empty slot reads nothing
  // else. Throws core::JsonError for a missing required member or a bad date.
  MatchBag(int32_t id, const core::Json& data);
  // Every field given; `max_number_of_rerolls` is accepted and not stored.
  MatchBag(int32_t id, std::string type, bool is_empty, bool is_new, std::string tour_id,
           std::optional<std::string> tutorial_id, int64_t unlock_at, int32_t speed_up_count,
           int32_t today_speed_up_count, int32_t max_number_of_rerolls);
  // A pending bag: occupied, new, unlock time -1, no speed-ups, no tutorial.
  MatchBag(int32_t id, std::string type, std::string tour_id);

  MatchBagState GetBagState(const core::IClock& clock) const {
    return MetagameUtils::GetBagState(is_empty_, unlock_at_, clock);
  }
  bool IsReadyToOpen(const core::IClock& clock) const { return unlock_at_ - clock.Now() <= 0; }
  // Throws core::JsonFormatError for a malformed date, leaving the bag as it was.
  void SetOpenDateWithString(std::string_view date) { unlock_at_ = MetagameUtils::SecondsSinceStringDate(date); }
  void SetOpenDateWithTimestamp(int64_t timestamp) { unlock_at_ = timestamp; }
  void IncrementSpeedUpCount() {
    ++speed_up_count_;
    ++today_speed_up_count_;
  }

  // The slot index, or the position in the pending list.
  int32_t BagId() const { return bag_id_; }
  bool IsEmpty() const { return is_empty_; }
  void SetEmpty(bool is_empty) { is_empty_ = is_empty; }
  // The sub-type, the key into the bags config; empty when the source had none.
  const std::string& Type() const { return type_; }
  void SetBagType(std::string type) { type_ = std::move(type); }
  const std::string& TourId() const { return tour_id_; }
  void SetTourId(std::string tour_id) { tour_id_ = std::move(tour_id); }
  // The tutorial step whose fixed content the bag gives; none for a plain bag.
  const std::optional<std::string>& TutorialId() const { return tutorial_id_; }
  int64_t UnlockAt() const { return unlock_at_; }
  void SetUnlockAt(int64_t value) { unlock_at_ = value; }
  bool IsNew() const { return is_new_; }
  void SetIsNew(bool is_new) { is_new_ = is_new; }
  int32_t SpeedUpCount() const { return speed_up_count_; }
  void SetSpeedUpCount(int32_t value) { speed_up_count_ = value; }
  int32_t TodaySpeedUpCount() const { return today_speed_up_count_; }
  void SetTodaySpeedUpCount(int32_t value) { today_speed_up_count_ = value; }

 private:
  int32_t bag_id_;
  bool is_empty_ = true;
  std::string type_;
  std::string tour_id_;
  std::optional<std::string> tutorial_id_;
  int64_t unlock_at_ = 0;
  bool is_new_ = false;
  int32_t speed_up_count_ = 0;
  int32_t today_speed_up_count_ = 0;
};

}  // namespace metagame
