#pragma once

// Season is one season of the reward track: its identity, start and end in
// Unix seconds, its art and name, and the windows in which its start and its
// end may be announced. Active from its start through its end second, both
// included. Immutable; time questions read the clock given at construction,
// which must outlive the season. Main thread only.

#include <cstdint>
#include <string>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/asset.h"

namespace metagame {

class Season {
 public:
  static constexpr float kDefaultShowStartWindow = 0.7f;
  static constexpr float kDefaultShowEndWindow = 0.25f;
  static constexpr const char* kDefaultMinTourIdToShowPopups = "Tour3";

  // "start" and "end" are backend dates (missing, empty or malformed throws
  // core::JsonFormatError); "id", "numeration" and "metadata" with
  // "customization", "currentSeasonNameKey", "showStartWindow",
  // "showEndWindow" and "minTourIdToShowPopups" have defaults. A member of
  // the wrong kind throws core::JsonError.
  Season(const core::Json& data, const core::IClock& clock);

  const std::string& Id() const { return id_; }
  int32_t Numeration() const { return numeration_; }
  int64_t StartTime() const { return start_time_; }
  int64_t EndTime() const { return end_time_; }
  core::DateTime StartDate() const { return start_date_; }
  core::DateTime EndDate() const { return end_date_; }
  const Asset& CustomizationAsset() const { return customization_asset_; }
  const std::string& MinTourIdToShowPopups() const { return min_tour_id_to_show_popups_; }
  const std::string& NameKey() const { return name_key_; }
  // The start may be announced before this second (exclusive).
  int64_t ShowStartUntil() const { return show_start_until_; }
  // The end may be announced from this second on.
  int64_t ShowEndFrom() const { return show_end_from_; }

  int64_t TotalTime() const { return end_time_ - start_time_; }
  // 0 from the end second on.
  int64_t RemainingTime() const;
  bool Started() const { return clock_->Now() >= start_time_; }
  bool Ended() const { return clock_->Now() > end_time_; }
  bool Active() const { return Started() && !Ended(); }

 private:
  const core::IClock* clock_;
  std::string id_;
  int32_t numeration_;
  int64_t start_time_;
  int64_t end_time_;
  core::DateTime start_date_;
  core::DateTime end_date_;
  Asset customization_asset_;
  std::string min_tour_id_to_show_popups_;
  std::string name_key_;
  int64_t show_start_until_ = 0;
  int64_t show_end_from_ = 0;
};

}  // namespace metagame
