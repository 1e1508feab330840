/*
 * Builds a Season from backend JSON and works out when its start and end may be announced. The
 * initializer list parses the dates and identity; the constructor body then scales the season's
 * length by two fractions from the metadata to get the announcement bounds. After that the clock
 * is the sole thing that changes an answer.
 */
#include "metagame/models/season.h"

#include <algorithm>

#include "metagame/models/int_range.h"
#include "metagame/models/json_reading.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {
namespace {

// An absent member falls back to a shared empty object, static so that the returned reference
// stays valid. A member that is present but not an object throws instead of passing for empty.
const core::Json& ObjectOrEmpty(const core::Json& object, std::string_view key) {
  static const core::Json kEmpty = core::Json::object();
  return FindOptional(object, key) != nullptr ? RequireObjectMember(object, key) : kEmpty;
}

// The window's length in whole seconds, truncated toward zero and held well
// inside the int64 range, so start + window cannot overflow: the fraction
// comes from the backend.
int64_t WindowSeconds(float fraction, float duration) {
  constexpr int64_t kMaxWindowSeconds = 9'000'000'000'000'000'000;  // dates lie within +-2.6e11 s
  return std::clamp(TruncateToInt64(fraction * duration), -kMaxWindowSeconds, kMaxWindowSeconds);
}

}  // namespace

Season::Season(const core::Json& data, const core::IClock& clock)
    : clock_(&clock),
      id_(core::GetWithDefault<std::string>(data, "id", "")),
      numeration_(core::GetWithDefault<int32_t>(data, "numeration", 0)),
      start_time_(MetagameUtils::SecondsSinceStringDate(core::Get<std::string>(data, "start"))),
      end_time_(MetagameUtils::SecondsSinceStringDate(core::Get<std::string>(data, "end"))),
      start_date_(MetagameUtils::ParseStringDate(core::Get<std::string>(data, "start"))),
      end_date_(MetagameUtils::ParseStringDate(core::Get<std::string>(data, "end"))),
      customization_asset_(ObjectOrEmpty(ObjectOrEmpty(data, "metadata"), "customization"), "", "") {
  const core::Json& metadata = ObjectOrEmpty(data, "metadata");
  name_key_ = core::GetWithDefault<std::string>(metadata, "currentSeasonNameKey", "");
  min_tour_id_to_show_popups_ =
      core::GetWithDefault<std::string>(metadata, "minTourIdToShowPopups", kDefaultMinTourIdToShowPopups);
  const float start_window = core::GetWithDefault<float>(metadata, "showStartWindow", kDefaultShowStartWindow);
  const float end_window = core::GetWithDefault<float>(metadata, "showEndWindow", kDefaultShowEndWindow);
  // Single precision, as the announcements have always been timed.
  const auto duration = static_cast<float>(end_time_ - start_time_);
  // The start window counts forward and the end window backward: for a season from 1000 to 2000,
  // the defaults 0.7 and 0.25 give 1700 and 1750.
  show_start_until_ = start_time_ + WindowSeconds(start_window, duration);
  show_end_from_ = end_time_ - WindowSeconds(end_window, duration);
}

// Past the end the difference is negative, so it is held at 0. The explicit type is needed because
// std::max takes two arguments of one type and the literal 0 is an int.
int64_t Season::RemainingTime() const { return std::max<int64_t>(0, end_time_ - clock_->Now()); }

}  // namespace metagame
