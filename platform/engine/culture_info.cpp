/*
 * Builds a culture's separators and date patterns from ICU's locale data and formats instants with
 * them. FromLocale starts from the invariant defaults and replaces only what ICU delivers, so a
 * failed query leaves a usable value. Format goes back to ICU with the stored name for the words
 * and the given pattern for the layout. Each world holds one current culture, filled by the first
 * Current or by SetCurrent.
 */
#include "platform/engine/culture_info.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <optional>

#include "platform/engine/world.h"

namespace engine {

namespace {

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Turns "de-DE" into "de_DE", the separator ICU uses in its own ids; an id already written with
// underscores passes unchanged.
icu::Locale LocaleOf(const std::string& id) {
  std::string icu_id = id;
  for (char& c : icu_id) {
    if (c == '-') c = '_';
  }
  return icu::Locale(icu_id.c_str());
}

std::optional<std::string> PatternOf(icu::DateFormat* format) {
  // A null format also ends here, as dynamic_cast of null gives null; the caller then keeps its
  // default pattern.
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format);
  if (!simple) return std::nullopt;
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return Utf8(pattern);
}

// Empty until the culture is first read or set, which is how Current knows whether to ask ICU.
struct CurrentCulture {
  std::optional<CultureInfo> culture;
};

}  // namespace

CultureInfo CultureInfo::Invariant() { return CultureInfo{}; }

CultureInfo CultureInfo::FromLocale(const std::string& locale_id) {
  CultureInfo culture;
  culture.name = locale_id;
  const icu::Locale locale = LocaleOf(locale_id);
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(locale, status);
  if (U_SUCCESS(status)) {
    culture.decimal_separator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    culture.group_separator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    culture.negative_sign = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
  }
  const std::unique_ptr<icu::DateFormat> date(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
  if (auto pattern = PatternOf(date.get())) culture.short_date_pattern = *pattern;
  const std::unique_ptr<icu::DateFormat> long_date(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, locale));
  if (auto pattern = PatternOf(long_date.get())) culture.long_date_pattern = *pattern;
  // ICU's medium time carries the seconds, as a long time pattern does.
  const std::unique_ptr<icu::DateFormat> time(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
  if (auto pattern = PatternOf(time.get())) culture.long_time_pattern = *pattern;
  return culture;
}

std::string CultureInfo::FormatDateTime(std::chrono::system_clock::time_point instant) const {
  return Format(instant, short_date_pattern + " " + long_time_pattern);
}

std::string CultureInfo::Format(std::chrono::system_clock::time_point instant, const std::string& pattern) const {
  UErrorCode status = U_ZERO_ERROR;
  // The invariant culture names days and months in English.
  icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern),
                               name.empty() ? icu::Locale("en_US_POSIX") : LocaleOf(name), status);
  if (U_FAILURE(status)) return {};
  // The formatter takes ownership of the zone. Without this call it would use the process's
  // default time zone, and the text would differ between devices.
  format.adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
  // UDate counts milliseconds since the Unix epoch; finer parts are cut off, so 1.2345 s becomes
  // 1234.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
  icu::UnicodeString text;
  format.format(static_cast<UDate>(ms), text);
  return Utf8(text);
}

const CultureInfo& CultureInfo::Current(World& world) {
  auto& held = world.PerWorld<CurrentCulture>().culture;
  // Read once per world: a later change of ICU's default locale does not reach a world that
  // already holds a culture. The reference returned is to the held object itself, so a later
  // SetCurrent changes what its holder sees.
  if (!held) held = FromLocale(icu::Locale::getDefault().getName());
  return *held;
}

void CultureInfo::SetCurrent(World& world, CultureInfo culture) {
  world.PerWorld<CurrentCulture>().culture = std::move(culture);
}

}  // namespace engine
