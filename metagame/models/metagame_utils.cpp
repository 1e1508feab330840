/*
 * Turns raw backend values into what the metagame shows or charges: dates and durations into ticks
 * or seconds, remaining time into gems, and numbers into texts. The file-local helpers hold the
 * shared steps: checked integer reading, splitting of seconds, decimal rounding and ICU
 * formatting. Gem prices flow from the bag state to the remaining seconds and then through the
 * tiers one at a time, while countdown texts split the seconds first and then ask the localization
 * for each part. Nothing is kept between calls; clock, config and language come in as arguments,
 * but byte sizes also read ICU's default locale.
 */
#include "metagame/models/metagame_utils.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "metagame/models/int_range.h"
#include "services/localization_format.h"

namespace metagame {

namespace {

using gameplay_data::ItemRarity;

// GetBagState compares against the literal, so it must stay equal to the distance between the two
// dates; a mismatch stops the build.
static_assert(MetagameUtils::kZeroDateUnixSeconds ==
              std::chrono::duration_cast<std::chrono::seconds>(MetagameUtils::ZeroDate - MetagameUtils::Epoch).count());

// One tick is 100 ns, the unit of TimeSpan.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMillisecond = 10'000;

// Why a cut-off of 64 characters: the text comes from outside and only names the fault.
std::string Quoted(std::string_view text) {
  constexpr size_t kMaxShownChars = 64;
  return "'" + std::string(text.substr(0, kMaxShownChars)) + (text.size() > kMaxShownChars ? "...'" : "'");
}

// Being noreturn lets ParseStringDate end in a catch block that calls this without a return value.
[[noreturn]] void ThrowBadDate(std::string_view text) {
  throw core::JsonFormatError("String " + Quoted(text) + " was not recognized as a valid DateTime");
}

[[noreturn]] void ThrowInvalidTimeFormat() { throw core::JsonFormatError("Invalid time format"); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Consumes `c` at `pos` when it is there.
bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// A decimal int32 with an optional sign, as the backend writes counts; throws otherwise.
int32_t ParseInt32(std::string_view text) {
  size_t pos = 0;
  bool negative = false;
  // The sign is consumed here, so a sign alone reaches the end of the text and is rejected by the
  // next check.
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  if (pos == text.size()) throw core::JsonFormatError("Input string " + Quoted(text) + " was not in a correct format");
  int64_t value = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDigit(text[pos])) {
      throw core::JsonFormatError("Input string " + Quoted(text) + " was not in a correct format");
    }
    value = value * 10 + (text[pos] - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is. The
    // limit is one above the int32 maximum to let 2147483648 through for "-2147483648"; without a
    // minus sign the check after the loop rejects it.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
      throw core::JsonFormatError("Value " + Quoted(text) + " was either too large or too small for an Int32");
    }
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) {
    throw core::JsonFormatError("Value " + Quoted(text) + " was either too large or too small for an Int32");
  }
  return static_cast<int32_t>(value);
}

// Hours, minutes and seconds of the countdown texts, in exact integer steps: the single-precision
// walk (seconds / 3600 as float, then the fractions times 60) loses a minute at many whole minutes
// (3660 s would read 1 h alone, 3720 s 1 h 1 min).
struct CountdownParts {
  int64_t hours;
  int64_t minutes;
  int64_t seconds;
};

// Hours are not reduced to days: 90061 s gives 25 h, 1 min, 1 s. Callers that show days divide the
// hours themselves.
CountdownParts Split(int64_t seconds) { return {seconds / 3600, seconds / 60 % 60, seconds % 60}; }

// The digits of `magnitude` / 10^scale rounded half away from zero to `decimals` places, trailing
// zero decimals dropped.
std::string ScaledText(int64_t magnitude, int scale, int decimals) {
  // Needs a non-negative magnitude, at least one decimal and a scale above `decimals`. For 1234567
  // with scale 6 and 2 decimals, unit is 10000, rounded is 123 and the text is "1.23".
  int64_t unit = 1;
  for (int i = 0; i < scale - decimals; ++i) unit *= 10;
  const int64_t rounded = (magnitude + unit / 2) / unit;
  int64_t divisor = 1;
  for (int i = 0; i < decimals; ++i) divisor *= 10;
  std::string text = std::to_string(rounded / divisor);
  std::string fraction = std::to_string(rounded % divisor);
  // Restores the leading zeros that to_string loses: 1050000 at scale 6 with 2 decimals leaves a
  // remainder of 5, which must read "05" to give 1.05 and not 1.5.
  fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

// "N<digits>" in the device's culture: grouped, that many decimals, halves away from zero.
std::string FormatDeviceNumber(double value, std::string_view number_format) {
  constexpr int kMaxDecimals = 15;
  // A bare "N" keeps these two decimals; "N0" replaces them with none.
  int decimals = 2;
  if (number_format.empty() || (number_format[0] != 'N' && number_format[0] != 'n')) {
    throw std::invalid_argument("Unsupported number format: " + std::string(number_format));
  }
  if (number_format.size() > 1) {
    // At most two digits may follow the letter, so the number built below stays under 100 and
    // cannot overflow.
    if (number_format.size() > 3)
      throw std::invalid_argument("Unsupported number format: " + std::string(number_format));
    decimals = 0;
    for (char c : number_format.substr(1)) {
      if (!IsDigit(c)) throw std::invalid_argument("Unsupported number format: " + std::string(number_format));
      decimals = decimals * 10 + (c - '0');
    }
    if (decimals > kMaxDecimals) {
      throw std::invalid_argument("Unsupported number format: " + std::string(number_format));
    }
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::number::FormattedNumber formatted = icu::number::NumberFormatter::withLocale(icu::Locale::getDefault())
                                                     .precision(icu::number::Precision::fixedFraction(decimals))
                                                     .roundingMode(UNUM_ROUND_HALFUP)
                                                     .grouping(UNUM_GROUPING_ON_ALIGNED)
                                                     .formatDouble(value, status);
  std::string text;
  // The conversion to text can fail as well and reports through the same status, so the check
  // below covers both steps.
  if (U_SUCCESS(status)) formatted.toString(status).toUTF8String(text);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Number formatting failed: ") + u_errorName(status));
  return text;
}

// Bytes are formatted from the integer, not from the float, which holds whole numbers exactly only
// up to 2^24: 16777217 would otherwise read 16777216.
std::string SizeText(int64_t size, float divided, MetagameUtils::SizeFormat format, std::string_view number_format) {
  return format == MetagameUtils::SizeFormat::Bytes ? FormatDeviceNumber(static_cast<double>(size), number_format)
                                                    : FormatDeviceNumber(static_cast<double>(divided), number_format);
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The abbreviated month name of the culture, upper-cased in it. month: 1 to 12.
std::string MonthName(const std::string& culture, unsigned month) {
  // The root locale has no month names; the invariant culture reads as English.
  const icu::Locale locale(culture.empty() ? "en" : culture.c_str());
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols(locale, status);
  int32_t count = 0;
  const icu::UnicodeString* months = U_SUCCESS(status) ? symbols.getShortMonths(count) : nullptr;
  // When ICU has no names for the locale, or the month is out of range, the plain number is shown
  // instead of failing.
  if (months == nullptr || month < 1 || static_cast<int32_t>(month) > count) return std::to_string(month);
  // A copy, because toUpper changes the string in place and the array belongs to `symbols`.
  icu::UnicodeString name = months[month - 1];
  return Utf8(name.toUpper(locale));
}

struct CivilDate {
  int32_t year;
  unsigned month;
  unsigned day;
};

CivilDate DateOf(core::DateTime instant) {
  // Floor, not a cast toward zero: an instant before 1970 with a time of day would otherwise land
  // on the following day. The day is the UTC day.
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(instant)};
  return {static_cast<int32_t>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

}  // namespace

// ---- bag time and gems

int64_t MetagameUtils::SecondsToCollect(int64_t time_to_collect, const core::IClock& clock) {
  return time_to_collect - clock.Now();
}

MatchBagState MetagameUtils::GetBagState(bool is_empty, int64_t time_to_collect, const core::IClock& clock) {
  if (is_empty) return MatchBagState::Empty;
  // This must come before the time comparison: the zero date lies far in the past, so a bag whose
  // unlocking has not started would otherwise count as Collect.
  if (time_to_collect == kZeroDateUnixSeconds) return MatchBagState::ReadyToOpen;
  return SecondsToCollect(time_to_collect, clock) <= 0 ? MatchBagState::Collect : MatchBagState::Opening;
}

// Prices one tier's share of the time, not the whole. With example tiers at 0 h (600 s per gem)
// and 3 h (1200 s per gem), 18000 s is 5 h, so the 3 h tier applies: the part is 18000 - 10800 =
// 7200 s and costs 6 gems. SecondsToHardCurrency subtracts the part and calls again for the rest.
std::pair<int32_t, int64_t> MetagameUtils::GetChestAccelerationCost(const IBagsConfig& bags_config,
                                                                    int64_t time_remaining) {
  const float hours = static_cast<float>(time_remaining) / 3600.0f;
  const auto& tiers = bags_config.GetMatchChestAccelerationCosts();
  // Walks from the back and takes the first match, so the tiers must be sorted by ascending hours;
  // otherwise a lower tier could swallow time that belongs to a higher one.
  for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
    // Strictly below: at exactly 3 h the 3 h tier would leave a part of 0 s, so the next lower
    // tier takes over.
    if (static_cast<float>(tier->HoursRemaining) < hours) {
      const int64_t part = time_remaining - int64_t{tier->HoursRemaining} * 3600;
      const float gems = std::ceil(static_cast<float>(part) / static_cast<float>(tier->SecondsPerGem));
      return {ClampToInt32(TruncateToInt64(gems)), part};
    }
  }
  throw std::logic_error("No acceleration tier below " + std::to_string(time_remaining) + " seconds");
}

// Continuing the example tiers of 0 h and 3 h, 18000 s costs 6 gems down to 10800 s, then 10800 /
// 600 = 18 gems in the 0 h tier, 24 in total. Each part ends exactly on its tier's boundary, so
// the next round picks a lower tier.
int32_t MetagameUtils::SecondsToHardCurrency(const IBagsConfig& bags_config, int64_t seconds) {
  if (seconds < 1) return 0;
  int64_t sum = 0;
  while (seconds > 0) {
    const auto [gems, part] = GetChestAccelerationCost(bags_config, seconds);
    // A part below 1 would leave `seconds` unchanged or growing and the loop would not end.
    if (gems < 1 || part < 1) break;
    sum += gems;
    seconds -= part;
  }
  return ClampToInt32(sum);
}

// The caller passes the state, normally from GetBagState with the same time and clock. `unlock_at`
// matters only while Opening; if that time has already passed, the negative remainder costs 0.
int32_t MetagameUtils::GetHardCurrencyAmountToForceOpen(const IBagsConfig& bags_config, MatchBagState state,
                                                        int64_t unlock_at, const MatchBagConfig& bag_config,
                                                        const core::IClock& clock) {
  switch (state) {
    case MatchBagState::ReadyToOpen:
      return SecondsToHardCurrency(bags_config, bag_config.SecondsToOpen());
    case MatchBagState::Opening:
      return SecondsToHardCurrency(bags_config, SecondsToCollect(unlock_at, clock));
    default:
      return 0;
  }
}

// ---- dates and durations

core::DateTime MetagameUtils::ParseStringDate(std::string_view text) {
  // The exact shape is checked here; the fields, their ranges and the zone are the core's date
  // reading, which takes this shape among others.
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
  // True only when exactly six characters follow the shape, which makes the reads up to zone[5]
  // below stay in range.
  const bool offset = text.size() == kShape.size() + 6;
  // The loop below indexes `text` over the full shape, so shorter texts must leave first.
  if (text.size() < kShape.size()) ThrowBadDate(text);
  for (size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] == 'd' ? !IsDigit(text[i]) : text[i] != kShape[i]) ThrowBadDate(text);
  }
  const std::string_view zone = text.substr(kShape.size());
  const bool zone_ok = zone.empty() || zone == "Z" ||
                       (offset && (zone[0] == '+' || zone[0] == '-') && IsDigit(zone[1]) && IsDigit(zone[2]) &&
                        zone[3] == ':' && IsDigit(zone[4]) && IsDigit(zone[5]));
  if (!zone_ok) ThrowBadDate(text);
  // A text such as "2019-13-01T00:00:00" has the right shape but no such month; the core's failure
  // is replaced by the same message that a wrong shape gives.
  try {
    return core::detail::Convert<core::DateTime>(core::Json(std::string(text)), "date");
  } catch (const core::JsonFormatError&) {
    ThrowBadDate(text);
  }
}

int64_t MetagameUtils::SecondsSinceStringDate(std::string_view text) {
  return std::chrono::duration_cast<std::chrono::seconds>(ParseStringDate(text) - Epoch).count();
}

// There is no shape check here, so the core's date reading alone decides what is accepted.
core::DateTime MetagameUtils::ParseStringDateWithMillis(std::string_view text) {
  return core::detail::Convert<core::DateTime>(core::Json(std::string(text)), "date");
}

int64_t MetagameUtils::SecondsSinceStringDateWithMillis(std::string_view text) {
  // The cast drops the fraction toward zero, so half a second before Epoch gives 0, not -1.
  return std::chrono::duration_cast<std::chrono::seconds>(ParseStringDateWithMillis(text) - Epoch).count();
}

// Each unit found is read and cut off, so the next search starts behind it. "1h30m15s" gives 1,
// then 30 from "30m15s", then 15 from "15s": 5415 s in all.
TimeSpan MetagameUtils::ParseStringGoDuration(std::string_view text) {
  int64_t hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
  // Looked for first, because the search for 'm' would otherwise take the one in "ms" for minutes.
  // Everything before "ms" must be a single integer.
  if (const size_t ms = text.find("ms"); ms != std::string_view::npos) {
    milliseconds = ParseInt32(text.substr(0, ms));
  } else {
    if (const size_t h = text.find('h'); h != std::string_view::npos) {
      hours = ParseInt32(text.substr(0, h));
      text.remove_prefix(h + 1);
    }
    if (const size_t m = text.find('m'); m != std::string_view::npos) {
      minutes = ParseInt32(text.substr(0, m));
      text.remove_prefix(m + 1);
    }
    if (const size_t s = text.find('s'); s != std::string_view::npos) {
      const std::string_view part = text.substr(0, s);
      if (const size_t dot = part.find('.'); dot != std::string_view::npos) {
        seconds = ParseInt32(part.substr(0, dot));
        // A short fraction is right-padded: 1.5s is one and a half seconds.
        std::string fraction(part.substr(dot + 1, 3));
        if (fraction.empty()) throw core::JsonFormatError("Duration " + Quoted(part) + " has no fraction digits");
        // Digits count from the left of the fraction: "5" becomes "500" ms and "05" becomes "050",
        // 50 ms. Reading them unpadded would give 5 ms for both.
        fraction.append(3 - fraction.size(), '0');
        milliseconds = ParseInt32(fraction);
      } else {
        seconds = ParseInt32(part);
      }
    }
  }
  // Each part is within int32, so the milliseconds fit in int64; the ticks may not.
  const int64_t total_ms = ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
  // The limits are divided rather than the total multiplied, so the test itself cannot overflow.
  if (total_ms > std::numeric_limits<int64_t>::max() / kTicksPerMillisecond ||
      total_ms < std::numeric_limits<int64_t>::min() / kTicksPerMillisecond) {
    throw core::JsonFormatError("Duration " + Quoted(text) + " is too long");
  }
  return TimeSpan{total_ms * kTicksPerMillisecond};
}

// Works in two passes: the first stores the number in front of each unit letter, the second weighs
// and adds them. "1h30m" stores 1 under 'h' and 30 under 'm', giving 3600 + 1800 = 5400. The order
// of units in the text therefore does not matter.
int64_t MetagameUtils::ParseCompactDuration(std::string_view text) {
  // One slot per byte value. The optional tells a unit given as zero from one not given, so "0h0h"
  // still counts as a repeat.
  std::array<std::optional<int64_t>, 256> units{};
  int64_t number = 0;
  for (const char c : text) {
    if (IsDigit(c)) {
      // Leaves room for the multiplication by ten and any following digit.
      if (number > (std::numeric_limits<int64_t>::max() - 9) / 10) ThrowInvalidTimeFormat();
      number = number * 10 + (c - '0');
      continue;
    }
    // The cast keeps a byte above 127 from becoming a negative index where char is signed.
    auto& unit = units[static_cast<unsigned char>(c)];
    if (unit) ThrowInvalidTimeFormat();
    unit = number;
    number = 0;
  }
  if (number > 0) ThrowInvalidTimeFormat();
  int64_t total = 0;
  for (size_t c = 0; c < units.size(); ++c) {
    if (!units[c]) continue;
    int64_t unit_seconds = 0;
    switch (static_cast<char>(c)) {
      case 'h':
        unit_seconds = 3600;
        break;
      case 'm':
        unit_seconds = 60;
        break;
      case 's':
        unit_seconds = 1;
        break;
      // Unknown letters were stored like the others in the first pass and are rejected only here.
      default:
        ThrowInvalidTimeFormat();
    }
    // Asks whether this unit still fits in what the total leaves free, before multiplying, so
    // neither the product nor the sum can overflow.
    if (*units[c] > (std::numeric_limits<int64_t>::max() - total) / unit_seconds) ThrowInvalidTimeFormat();
    total += *units[c] * unit_seconds;
  }
  return total;
}

// The first number has no fixed meaning until the character after it is seen: the end of the text
// makes it days, '.' makes it days with a time following, ':' makes it hours. "1.02:03:04" is 1
// day, 2 h, 3 min, 4 s, or 93784 s in ticks; "5" is five days.
TimeSpan MetagameUtils::ParseTimeSpanText(std::string_view text) {
  const auto fail = [&text]() { throw core::JsonFormatError("String " + Quoted(text) + " is not a valid TimeSpan"); };
  // Reads one to max_digits digits and moves `pos` behind them. A further digit fails here, so an
  // overlong field is not split into two.
  const auto read = [&](std::string_view s, size_t& pos, size_t max_digits, int64_t& out) {
    const size_t start = pos;
    out = 0;
    while (pos < s.size() && IsDigit(s[pos]) && pos - start < max_digits) out = out * 10 + (s[pos++] - '0');
    if (pos == start || (pos < s.size() && IsDigit(s[pos]))) fail();
  };
  std::string_view body = text;
  while (!body.empty() && (body.front() == ' ' || body.front() == '\t')) body.remove_prefix(1);
  while (!body.empty() && (body.back() == ' ' || body.back() == '\t')) body.remove_suffix(1);
  size_t pos = 0;
  const bool negative = Expect(body, pos, '-');
  // Why 10675199 days: the longest span the 64-bit ticks hold.
  constexpr int64_t kMaxDays = 10675199;
  int64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  read(body, pos, 8, first);
  if (pos == body.size()) {
    days = first;
  } else {
    if (Expect(body, pos, '.')) {
      days = first;
      read(body, pos, 2, hours);
    } else {
      // Without a day part the hours share the same limit of 23, so "24:00" fails instead of
      // becoming one day.
      hours = first;
    }
    if (!Expect(body, pos, ':')) fail();
    read(body, pos, 2, minutes);
    if (Expect(body, pos, ':')) {
      read(body, pos, 2, seconds);
      if (Expect(body, pos, '.')) {
        const size_t start = pos;
        read(body, pos, 7, fraction);
        // Scales the digits to ticks, which are seven decimals of a second: ".5" reads as 5 and
        // becomes 5,000,000 ticks.
        for (size_t digits = pos - start; digits < 7; ++digits) fraction *= 10;
      }
    }
    if (pos != body.size()) fail();
  }
  if (days > kMaxDays || hours > 23 || minutes > 59 || seconds > 59) fail();
  const int64_t ticks = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * kTicksPerSecond + fraction;
  // The sign covers the whole span: "-1.12:00" is minus 36 hours.
  return TimeSpan{negative ? -ticks : ticks};
}

// ---- texts

std::string MetagameUtils::Days(IMetagameLocalization& texts, int64_t n) {
  // The number goes in as the text's argument, so the translation decides where it stands relative
  // to the unit. The three helpers below work alike.
  return texts.GetLocalizedString("day_abbreviation", {n});
}

std::string MetagameUtils::Hours(IMetagameLocalization& texts, int64_t n) {
  return texts.GetLocalizedString("hour_abbreviation", {n});
}

std::string MetagameUtils::Minutes(IMetagameLocalization& texts, int64_t n) {
  return texts.GetLocalizedString("min_abbreviation", {n});
}

std::string MetagameUtils::Seconds(IMetagameLocalization& texts, int64_t n) {
  return texts.GetLocalizedString("second_abbreviation", {n});
}

// A zero second part is dropped beside days and hours but kept beside minutes: 86400 s shows days
// alone, 3600 s hours alone, while 60 s shows 1 minute and 0 seconds. 90000 s has 25 hours and
// shows 1 day and 1 hour.
std::string MetagameUtils::PrettyStringFromSeconds(IMetagameLocalization& texts, int64_t seconds) {
  const CountdownParts parts = Split(seconds);
  const int64_t hours = parts.hours;
  const int64_t minutes = parts.minutes;
  if (hours < 1) {
    const int64_t secs = parts.seconds;
    if (minutes < 1) return Seconds(texts, secs);
    return Minutes(texts, minutes) + " " + Seconds(texts, secs);
  }
  if (hours > 23) {
    if (hours % 24 == 0) return Days(texts, hours / 24);
    return Days(texts, hours / 24) + " " + Hours(texts, hours % 24);
  }
  if (minutes < 1) return Hours(texts, hours);
  return Hours(texts, hours) + " " + Minutes(texts, minutes);
}

std::string MetagameUtils::PrettyStringFromSecondsFull(IMetagameLocalization& texts, int64_t seconds) {
  const CountdownParts parts = Split(seconds);
  const int64_t secs = parts.seconds;
  const int64_t days = seconds / SecondsInADay;
  if (days < 1) {
    // Leading zero parts are left out; once a larger part is shown, the smaller ones follow even
    // at zero, so 3600 s shows 1 hour, 0 minutes and 0 seconds.
    if (parts.hours < 1 && parts.minutes < 1) return Seconds(texts, secs);
    if (parts.hours < 1) return Minutes(texts, parts.minutes) + " " + Seconds(texts, secs);
    return Hours(texts, parts.hours) + " " + Minutes(texts, parts.minutes) + " " + Seconds(texts, secs);
  }
  // Split counts all hours, so those already shown as days are taken off: 90061 s has 25 hours,
  // which leaves 1 beside the 1 day.
  return Days(texts, days) + " " + Hours(texts, parts.hours - 24 * days) + " " + Minutes(texts, parts.minutes) + " " +
         Seconds(texts, secs);
}

// Truncation means that 7199 s shows 1 hour.
std::string MetagameUtils::SimplePrettyStringFromSeconds(IMetagameLocalization& texts, int64_t seconds) {
  const CountdownParts parts = Split(seconds);
  if (parts.hours >= 1) return Hours(texts, parts.hours);
  if (parts.minutes >= 1) return Minutes(texts, parts.minutes);
  return Seconds(texts, parts.seconds);
}

std::string MetagameUtils::FormatBigNumber(int32_t n) {
  // In 64 bits, so the smallest int32 has a magnitude.
  const int64_t magnitude = n < 0 ? -int64_t{n} : int64_t{n};
  if (magnitude <= 999) return std::to_string(n);
  const std::string sign = n < 0 ? "-" : "";
  // The suffix is chosen before rounding, so 999950 rounds up within its band and reads "1000K",
  // not "1M".
  if (magnitude <= 999'999) return sign + ScaledText(magnitude, 3, 1) + "K";
  if (magnitude <= 999'999'999) return sign + ScaledText(magnitude, 6, 2) + "M";
  return sign + ScaledText(magnitude, 9, 3) + "B";
}

// The returned unit tells the caller which one was chosen, so a second size can be shown in the
// same unit through FormatBytes. With "N2" and an English locale, 1536 gives "1.50 KB".
std::pair<std::string, MetagameUtils::SizeFormat> MetagameUtils::FormatBytesWithSuffix(int64_t size_in_bytes,
                                                                                       std::string_view number_format) {
  const float f = static_cast<float>(size_in_bytes);
  // The unit is chosen on the float, which rounds large sizes: 1073741823 becomes 2^30 and counts
  // as 1 GB. Negative sizes stay in bytes.
  if (f / 1024.0f < 1.0f)
    return {SizeText(size_in_bytes, f, SizeFormat::Bytes, number_format) + " B", SizeFormat::Bytes};
  if (f / 1048576.0f < 1.0f) {
    return {SizeText(size_in_bytes, f / 1024.0f, SizeFormat::KBytes, number_format) + " KB", SizeFormat::KBytes};
  }
  if (f / 1073741824.0f < 1.0f) {
    return {SizeText(size_in_bytes, f / 1048576.0f, SizeFormat::MBytes, number_format) + " MB", SizeFormat::MBytes};
  }
  return {SizeText(size_in_bytes, f / 1073741824.0f, SizeFormat::GBytes, number_format) + " GB", SizeFormat::GBytes};
}

// Adds no suffix and keeps the requested unit even when the result is below 1. A value outside the
// enumeration is shown in bytes.
std::string MetagameUtils::FormatBytes(int64_t size_in_bytes, SizeFormat format, std::string_view number_format) {
  const float f = static_cast<float>(size_in_bytes);
  switch (format) {
    case SizeFormat::KBytes:
      return SizeText(size_in_bytes, f / 1024.0f, format, number_format);
    case SizeFormat::MBytes:
      return SizeText(size_in_bytes, f / 1048576.0f, format, number_format);
    case SizeFormat::GBytes:
      return SizeText(size_in_bytes, f / 1073741824.0f, format, number_format);
    default:
      return SizeText(size_in_bytes, f, SizeFormat::Bytes, number_format);
  }
}

std::string MetagameUtils::FormatOrdinal(IMetagameLocalization& texts, int32_t value) {
  if (texts.SelectedLanguage() != services::Language::English) return "#" + std::to_string(value);
  const int32_t r = value % 100;
  const char* suffix = "th";
  // 11, 12 and 13 take "th" despite their last digit, in every hundred: 111 leaves 11 and reads
  // "111th", while 121 leaves 21 and reads "121st".
  if (r < 11 || r > 13) {
    switch (r % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(value) + suffix;
}

std::string MetagameUtils::TournamentDateFormat(IMetagameLocalization& texts, core::DateTime start, core::DateTime end,
                                                bool display_year) {
  // Read once, so both month names use the same culture.
  const std::string culture = texts.SelectedCulture();
  const CivilDate from = DateOf(start);
  const CivilDate to = DateOf(end);
  const std::string m1 = MonthName(culture, from.month);
  if (from.month == to.month) {
    std::string days = std::to_string(from.day);
    if (from.day != to.day) days += " - " + std::to_string(to.day);
    return days + " " + m1 + (display_year ? " " + std::to_string(to.year) : "");
  }
  // This part ends in a space of its own, so two spaces stand before the dash, or before the year
  // when one follows. The header's sample texts show this spacing.
  std::string a = std::to_string(from.day) + " " + m1 + " ";
  std::string b = std::to_string(to.day) + " " + MonthName(culture, to.month);
  if (display_year) {
    // The first year appears only when it differs from the second: "28 OCT  - 3 NOV 2019" against
    // "28 DEC  2019 - 3 JAN 2020".
    if (from.year != to.year) a += " " + std::to_string(from.year);
    b += " " + std::to_string(to.year);
  }
  return a + " - " + b;
}

// ---- rarities, bags, casing

std::string_view MetagameExtensions::GetStringId(ItemRarity rarity) {
  switch (rarity) {
    case ItemRarity::COMMON:
      return "common";
    case ItemRarity::RARE:
      return "rare";
    case ItemRarity::EPIC:
      return "epic";
    case ItemRarity::UNIQUE:
      return "unique";
    default:
      return "";
  }
}

// The reverse of GetStringId; a rarity added to one needs its text in the other.
ItemRarity MetagameExtensions::GetRarity(std::string_view text) {
  if (text == "common") return ItemRarity::COMMON;
  if (text == "rare") return ItemRarity::RARE;
  if (text == "epic") return ItemRarity::EPIC;
  if (text == "unique") return ItemRarity::UNIQUE;
  return ItemRarity::UNKNOWN;
}

int32_t BagConfigExtensions::GetTotalItemsPerRarity(const IBagConfig& bag_config, ItemRarity rarity,
                                                    int32_t total_items) {
  const auto& shares = bag_config.RarityToProbability();
  const auto it = shares.find(std::string(MetagameExtensions::GetStringId(rarity)));
  const float share = it == shares.end() ? 0.0f : it->second;
  // Each rarity is cut on its own, so the counts can sum to less than the total: two shares of 0.5
  // over 5 items give 2 and 2.
  return ClampToInt32(TruncateToInt64(share * static_cast<float>(total_items)));
}

BagSummary BagConfigExtensions::GetSummary(const IBagConfig& bag_config, const std::string& tour_id) {
  BagSummary summary;
  // The total must be known before the loop, because each rarity's count is a share of it.
  summary.TotalItems = bag_config.PrizePerTour().at(tour_id).NumberOfRandomItems();
  // Relies on the enumeration running without gaps from COMMON to UNKNOWN; a rarity numbered
  // outside that range would be missing from the summary. Rarities without a share still get an
  // entry of 0.
  for (int32_t r = static_cast<int32_t>(ItemRarity::COMMON); r <= static_cast<int32_t>(ItemRarity::UNKNOWN); ++r) {
    const auto rarity = static_cast<ItemRarity>(r);
    summary.TotalPerRarity[rarity] = GetTotalItemsPerRarity(bag_config, rarity, summary.TotalItems);
  }
  return summary;
}

// Takes finished text, not a localization key. The culture is asked for at each call, so text
// cased earlier does not follow a later change of language.
std::string LocalizationExtensions::ToUpperLocalized(IMetagameLocalization& texts, std::string_view text) {
  return services::ApplyCaseRule(text, services::LocalizationPreprocess::AllUpperCase, texts.SelectedCulture());
}

std::string LocalizationExtensions::ToLowerLocalized(IMetagameLocalization& texts, std::string_view text) {
  return services::ApplyCaseRule(text, services::LocalizationPreprocess::AllLowerCase, texts.SelectedCulture());
}

}  // namespace metagame
