#pragma once

// The helpers that the metagame models, caches and screens share: the state
// of a match-bag slot from the clock, the gem price of bag time, the reading
// of backend dates and durations, the localized countdown texts, number,
// byte-size, ordinal and tournament-date texts, the bag summary by rarity,
// the rarity texts and culture-aware casing. Stateless; times are Unix
// seconds compared with an IClock, texts come through IMetagameLocalization.
// Every parser here is a decoder of outside text: it fails with
// core::JsonFormatError (the family the config readers already throw),
// never crashes, and bounds every number it reads. Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "gameplay_data/item_config.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"

namespace metagame {

// A length of time in 100-ns ticks, like the core's dates.
using TimeSpan = core::DateTicks;

enum class MatchBagState { Empty = 0, ReadyToOpen = 1, Opening = 2, Collect = 3 };

struct BagSummary {
  int32_t TotalItems = 0;
  std::map<gameplay_data::ItemRarity, int32_t> TotalPerRarity;
};

class MetagameUtils {
 public:
  enum class SizeFormat { Bytes = 0, KBytes = 1, MBytes = 2, GBytes = 3 };

  // The exact pattern of backend dates.
  static constexpr const char* mask = "yyyy'-'MM'-'dd'T'HH':'mm':'ssK";
  static constexpr core::DateTime Epoch{std::chrono::sys_days{std::chrono::year{1970} / 1 / 1}};
  static constexpr core::DateTime ZeroDate = core::kMinDateTime;
  // The Unix time of ZeroDate: the unlock time of a bag whose unlocking has not started.
  static constexpr int64_t kZeroDateUnixSeconds = -62135596800;
  static constexpr int64_t SecondsInADay = 86400;
  static constexpr int64_t SecondsInAYear = 86400 * 365;
  // The slot order of the deck view (KneePad before Sunglasses, unlike the enumeration).
  static constexpr std::array<gameplay_data::ItemType, 8> DeckOrder{
      gameplay_data::ItemType::Character,  gameplay_data::ItemType::Coach,     gameplay_data::ItemType::KneePad,
      gameplay_data::ItemType::Sunglasses, gameplay_data::ItemType::Wristband, gameplay_data::ItemType::Diet,
      gameplay_data::ItemType::Workout,    gameplay_data::ItemType::String};

  // ---- bag time and gems

  // timeToCollect - now; negative once the time has passed.
  static int64_t SecondsToCollect(int64_t time_to_collect, const core::IClock& clock);
  static MatchBagState GetBagState(bool is_empty, int64_t time_to_collect, const core::IClock& clock);
  // (gems, seconds) for the part of `time_remaining` above the last tier whose hours lie strictly
  // below the remaining hours (computed in float). Throws std::logic_error when no tier does (a
  // config without a 0-hour tier, or time_remaining <= 0).
  static std::pair<int32_t, int64_t> GetChestAccelerationCost(const IBagsConfig& bags_config, int64_t time_remaining);
  // The gems to skip `seconds` of unlocking: each tier crossed priced and rounded up on its own,
  // summed (capped at the int32 range). 0 for seconds < 1.
  static int32_t SecondsToHardCurrency(const IBagsConfig& bags_config, int64_t seconds);
  // ReadyToOpen: the bag's whole unlock time; Opening: the time left; otherwise 0.
  static int32_t GetHardCurrencyAmountToForceOpen(const IBagsConfig& bags_config, MatchBagState state,
                                                  int64_t unlock_at, const MatchBagConfig& bag_config,
                                                  const core::IClock& clock);

  // ---- dates and durations

  // Exactly yyyy-MM-ddTHH:mm:ss with "Z", "+hh:mm", "-hh:mm" or no zone (UTC); no fraction, no
  // white space. The instant in UTC. Throws core::JsonFormatError otherwise, also outside the
  // years 1 to 9999.
  static core::DateTime ParseStringDate(std::string_view text);
  // Whole seconds from Epoch, truncated toward zero; throws as ParseStringDate.
  static int64_t SecondsSinceStringDate(std::string_view text);
  // ISO-8601 with optional seconds fraction and zone (the core's date reading); a text without
  // zone is UTC, never device time, so every device reads one instant. Throws
  // core::JsonFormatError.
  static core::DateTime ParseStringDateWithMillis(std::string_view text);
  static int64_t SecondsSinceStringDateWithMillis(std::string_view text);
  // "1h30m15s", "45m", "2.500s", "500ms": hours, minutes, seconds and milliseconds. A fraction
  // shorter than three digits is right-padded ("1.5s" is 1 s 500 ms), a longer one cut after three.
  // Throws core::JsonFormatError for a number that is not a decimal int32.
  static TimeSpan ParseStringGoDuration(std::string_view text);
  // "24h", "1h30m", "90s": digits then a unit, h, m or s, each unit at most once; the empty text is
  // 0. Throws core::JsonFormatError "Invalid time format" for a repeated or unknown unit, digits
  // left without a unit (other than zeros), or a total beyond int64 seconds.
  static int64_t ParseCompactDuration(std::string_view text);
  // The standard time-span text: [-][d.]hh:mm[:ss[.fffffff]], or a whole number of days. Throws
  // core::JsonFormatError for anything else or a field out of range.
  static TimeSpan ParseTimeSpanText(std::string_view text);

  // ---- texts

  static std::string Days(IMetagameLocalization& texts, int64_t n);
  static std::string Hours(IMetagameLocalization& texts, int64_t n);
  static std::string Minutes(IMetagameLocalization& texts, int64_t n);
  static std::string Seconds(IMetagameLocalization& texts, int64_t n);
  // The countdown texts count in whole hours, minutes and seconds (integer steps).
  // The two largest parts: no minutes from 24 hours, no seconds from 1 hour.
  static std::string PrettyStringFromSeconds(IMetagameLocalization& texts, int64_t seconds);
  // Every part down to seconds, zero parts shown.
  static std::string PrettyStringFromSecondsFull(IMetagameLocalization& texts, int64_t seconds);
  // The largest part alone, truncated.
  static std::string SimplePrettyStringFromSeconds(IMetagameLocalization& texts, int64_t seconds);
  // 999, 1.5K, 1000K, 1.23M, 2.147B: rounded half away from zero, trailing zero decimals dropped,
  // the sign kept. Culture-invariant.
  static std::string FormatBigNumber(int32_t n);
  // The size in the largest unit that is at least 1 with " B", " KB", " MB" or " GB", formatted
  // with `number_format` ("N<digits>": grouped, that many decimals) in the device's culture (the
  // process's default ICU locale). Throws std::invalid_argument for another format.
  static std::pair<std::string, SizeFormat> FormatBytesWithSuffix(int64_t size_in_bytes,
                                                                  std::string_view number_format);
  static std::string FormatBytes(int64_t size_in_bytes, SizeFormat format, std::string_view number_format);
  // English: 1st, 2nd, 3rd, 11th, 22nd; every other language "#<n>".
  static std::string FormatOrdinal(IMetagameLocalization& texts, int32_t value);
  // "5 OCT", "5 - 12 OCT 2019", "28 OCT  - 3 NOV", "28 DEC  2019 - 3 JAN 2020": abbreviated month
  // names of the selected culture, upper-cased in it.
  static std::string TournamentDateFormat(IMetagameLocalization& texts, core::DateTime start, core::DateTime end,
                                          bool display_year);
};

class MetagameExtensions {
 public:
  // "common", "rare", "epic", "unique"; "" for UNKNOWN.
  static std::string_view GetStringId(gameplay_data::ItemRarity rarity);
  // Exact and case-sensitive; UNKNOWN for any other text.
  static gameplay_data::ItemRarity GetRarity(std::string_view text);
};

class BagConfigExtensions {
 public:
  // The rarity's share (0 when absent) x total_items in float, truncated toward zero.
  static int32_t GetTotalItemsPerRarity(const IBagConfig& bag_config, gameplay_data::ItemRarity rarity,
                                        int32_t total_items);
  // Throws std::out_of_range when the tour is not in PrizePerTour.
  static BagSummary GetSummary(const IBagConfig& bag_config, const std::string& tour_id);
};

class LocalizationExtensions {
 public:
  // Upper or lower case with the culture of the selected language (Turkish i and ı follow Turkish rules).
  static std::string ToUpperLocalized(IMetagameLocalization& texts, std::string_view text);
  static std::string ToLowerLocalized(IMetagameLocalization& texts, std::string_view text);
};

}  // namespace metagame
