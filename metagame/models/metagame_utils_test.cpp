// The metagame utilities: bag state and gem prices, backend dates and durations, and the texts in
// English and Turkish through the real localization manager.

#include "metagame/models/metagame_utils.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/localization_test_support.h"

namespace metagame {
namespace {

using gameplay_data::ItemRarity;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// A clock frozen at one Unix second, so a test can put a bag exactly on, before or after the
// second at which it can be collected.
class FixedClock final : public core::IClock {
 public:
  explicit FixedClock(int64_t now) : now_(now) {}
  int64_t Now() const override { return now_; }

 private:
  int64_t now_;
};

// Only the price tiers are read.
class TierBags final : public IBagsConfig {
 public:
  // Each tier pairs the hour at which it begins with the seconds that one gem buys there. The
  // other getters return empty values to satisfy the interface.
  explicit TierBags(std::vector<MatchChestAccelerationCost> tiers) : tiers_(std::move(tiers)) {}
  MatchBagConfigPtr GetMatchBagConfigWithType(const std::string&) const override { return nullptr; }
  VictoryBagConfig GetVictoryBagConfig() const override { return {}; }
  FreeBagConfig GetFreeBagConfig() const override { return {}; }
  std::shared_ptr<const QuestsBagConfig> GetQuestBagConfig() const override { return nullptr; }
  const std::vector<MatchChestAccelerationCost>& GetMatchChestAccelerationCosts() const override { return tiers_; }
  int32_t GetChestsRerolls(const PackReward&) const override { return 0; }
  int32_t GetMaxChestRerolls(const std::string&) const override { return 0; }
  int64_t GetTotalSecondsToOpen(const std::string&) const override { return 0; }

 private:
  std::vector<MatchChestAccelerationCost> tiers_;
};

// The first hour costs one gem per 60 seconds, and time above one hour costs one gem per 120
// seconds.
const TierBags kTwoTiers({{0, 60}, {1, 120}});

// A world whose manager shows the fixture strings of `language`.
class Texts {
 public:
  // Building one of these per language lets a test hold English and Turkish side by side and
  // compare the same call in both.
  explicit Texts(const std::string& language) {
    world_.Load(language);
    localization_ = std::make_unique<MetagameLocalization>(world_.Manager());
  }
  IMetagameLocalization& operator*() { return *localization_; }

 private:
  // Declared before localization_, so it is destroyed after it; localization_ is built over this
  // world's manager.
  services_testing::LocalizationWorld world_;
  std::unique_ptr<MetagameLocalization> localization_;
};

// Midnight UTC at the start of the given date. The date is not validated here, so callers pass
// real calendar days.
core::DateTime Day(int y, unsigned m, unsigned d) {
  return core::DateTime{std::chrono::sys_days{std::chrono::year{y} / m / d}};
}

// ---- bag time and gems

TEST(MetagameUtilsTest, BagStateFollowsTheClockAndTheNotStartedMark) {
  const FixedClock clock(1000);
  // The empty flag wins over the time: 5000 is still ahead of the clock, yet the slot is Empty and
  // not Opening.
  EXPECT_EQ(MetagameUtils::GetBagState(true, 5000, clock), MatchBagState::Empty);
  // -62135596800 is the Unix second of 0001-01-01T00:00:00Z and marks a bag whose unlock has not
  // been started. It lies far in the past, so it must be recognised before the time comparison, or
  // the bag would read as Collect.
  EXPECT_EQ(MetagameUtils::GetBagState(false, -62135596800, clock), MatchBagState::ReadyToOpen);
  // The mark still wins when the clock stands on that very second and the time left is 0.
  EXPECT_EQ(MetagameUtils::GetBagState(false, -62135596800, FixedClock(-62135596800)), MatchBagState::ReadyToOpen);
  // The boundary second belongs to Collect: 1000 - 1000 leaves 0 seconds, while 1001 leaves one
  // and is still Opening.
  EXPECT_EQ(MetagameUtils::GetBagState(false, 1000, clock), MatchBagState::Collect);
  EXPECT_EQ(MetagameUtils::GetBagState(false, 900, clock), MatchBagState::Collect);
  EXPECT_EQ(MetagameUtils::GetBagState(false, 1001, clock), MatchBagState::Opening);
  // The difference is not clamped: 900 - 1000 gives -100 for a bag that has been ready for a
  // while.
  EXPECT_EQ(MetagameUtils::SecondsToCollect(900, clock), -100);
}

// Time is split at the tier borders, and each part is rounded up on its own before the sum. For
// 3700 seconds, the 100 above the hour at 120 per gem round up to 1, the 3600 below it at 60 per
// gem give 60, and the total is 61.
TEST(MetagameUtilsTest, GemsSumEveryTierCrossedEachRoundedUp) {
  // Zero and negative times cost nothing, while a single second costs a full gem. 3601 already
  // pays 61, because one second in the upper tier rounds up there, and 7200 pays 30 + 60 = 90.
  const std::vector<std::pair<int64_t, int32_t>> cases{
      {-5, 0}, {0, 0}, {1, 1}, {60, 1}, {61, 2}, {3599, 60}, {3600, 60}, {3601, 61}, {3700, 61}, {7200, 90},
  };
  for (const auto& [time, gems] : cases) EXPECT_EQ(MetagameUtils::SecondsToHardCurrency(kTwoTiers, time), gems) << time;
  // One step of that sum: the gems for the highest tier crossed, and the seconds it accounts for.
  // Here that is 3700 - 3600 = 100 seconds for 1 gem, which leaves the first hour to the next
  // step.
  EXPECT_EQ(MetagameUtils::GetChestAccelerationCost(kTwoTiers, 3700), std::make_pair(1, int64_t{100}));
  // The tier test is strict: exactly one hour is priced by the 0-hour tier.
  EXPECT_EQ(MetagameUtils::GetChestAccelerationCost(kTwoTiers, 3600), std::make_pair(60, int64_t{3600}));
  // Only the sign is checked: the largest possible time must still cost something and not wrap to
  // zero or below.
  EXPECT_GT(MetagameUtils::SecondsToHardCurrency(kTwoTiers, std::numeric_limits<int64_t>::max()), 0);
}

// Time below the first hour can be priced only by a tier that starts at 0. With the 1-hour tier
// alone, 100 seconds match no tier, and the call throws instead of handing the time out for free.
// A time of 0 needs no tier and still returns 0.
TEST(MetagameUtilsTest, GemsWithoutAZeroHourTierFailAsAProgrammingError) {
  const TierBags no_zero_tier({{1, 120}});
  EXPECT_THROW(MetagameUtils::SecondsToHardCurrency(no_zero_tier, 100), std::logic_error);
  EXPECT_EQ(MetagameUtils::SecondsToHardCurrency(no_zero_tier, 0), 0);
}

TEST(MetagameUtilsTest, ForceOpenPricesTheWholeUnlockOrTheTimeLeft) {
  const FixedClock clock(1000);
  // This bag takes 3700 seconds to unlock, the same time that costs 61 gems in the tier test.
  const MatchBagConfig bag("match", "silver", 3700, {}, {});
  // An unlock that has not begun is priced by the bag's full duration, so the 0 passed as its time
  // plays no part.
  EXPECT_EQ(MetagameUtils::GetHardCurrencyAmountToForceOpen(kTwoTiers, MatchBagState::ReadyToOpen, 0, bag, clock), 61);
  // A running unlock is priced by what is left: 1061 - 1000 = 61 seconds, which is one second over
  // a gem and so costs 2.
  EXPECT_EQ(MetagameUtils::GetHardCurrencyAmountToForceOpen(kTwoTiers, MatchBagState::Opening, 1061, bag, clock), 2);
  EXPECT_EQ(MetagameUtils::GetHardCurrencyAmountToForceOpen(kTwoTiers, MatchBagState::Collect, 0, bag, clock), 0);
  EXPECT_EQ(MetagameUtils::GetHardCurrencyAmountToForceOpen(kTwoTiers, MatchBagState::Empty, 0, bag, clock), 0);
}

// ---- dates

TEST(MetagameUtilsTest, ExactDatesTakeOnlyTheBackendPattern) {
  // An offset is converted to UTC: 14:30 at +02:00 and 10:00 at -02:30 are both 12:30 UTC. A text
  // without a zone counts as UTC, and dates before 1970 give negative seconds.
  const std::vector<std::pair<const char*, int64_t>> good{
      {"2019-10-05T12:30:00Z", 1570278600},      {"2019-10-05T12:30:00", 1570278600},
      {"2019-10-05T14:30:00+02:00", 1570278600}, {"2019-10-05T10:00:00-02:30", 1570278600},
      {"0001-01-01T00:00:00Z", -62135596800},    {"1969-12-31T23:59:59Z", -1},
  };
  for (const auto& [text, unix] : good) EXPECT_EQ(MetagameUtils::SecondsSinceStringDate(text), unix) << text;
  EXPECT_EQ(MetagameUtils::ParseStringDate("0001-01-01T00:00:00Z"), MetagameUtils::ZeroDate);
  // Fractions, a space in place of the T, surrounding blanks, a lower-case z and an offset without
  // its colon are all refused, as are impossible dates such as 30 February. Two texts are well
  // formed but leave the years 1 to 9999 once shifted to UTC: 0001-01-01T00:00:00+01:00 falls into
  // year 0, and 9999-12-31T23:59:59-01:00 into year 10000.
  for (const char* text : {"2019-10-05T12:30:00.5Z", "2019-10-05 12:30:00Z", "2019-13-05T12:30:00Z",
                           "2019-02-30T00:00:00Z", " 2019-10-05T12:30:00Z", "2019-10-05T12:30:00Z ", "", "2019-10-05",
                           "2019-10-05T24:00:00Z", "2019-10-05T12:30:00+0200", "0000-01-01T00:00:00Z",
                           "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-01:00", "2019-10-05T12:30:00z"}) {
    EXPECT_THROW(MetagameUtils::ParseStringDate(text), core::JsonFormatError) << text;
  }
}

// The count of seconds drops the fraction and does not round it, so .999 still gives 1570278600.
TEST(MetagameUtilsTest, LenientDatesTakeFractionsAndReadAZonelessTextAsUtc) {
  const std::vector<std::pair<const char*, int64_t>> cases{
      {"2019-10-05T12:30:00.250Z", 1570278600},
      {"2019-10-05T12:30:00.999", 1570278600},
      {"2019-10-05T14:30:00.5+02:00", 1570278600},
      {"2019-10-05T12:30:00", 1570278600},
      // Truncated toward zero, not floored.
      {"1969-12-31T23:59:59.5Z", 0},
  };
  for (const auto& [text, unix] : cases) EXPECT_EQ(MetagameUtils::SecondsSinceStringDateWithMillis(text), unix) << text;
  // The fraction is lost only in the count of seconds; the parsed date itself keeps it, with .25
  // read as 250 milliseconds.
  EXPECT_EQ(MetagameUtils::ParseStringDateWithMillis("2019-10-05T12:30:00.25Z") - Day(2019, 10, 5),
            hours(12) + minutes(30) + milliseconds(250));
  EXPECT_THROW(MetagameUtils::ParseStringDateWithMillis("yesterday"), core::JsonFormatError);
}

// ---- durations

TEST(MetagameUtilsTest, GoDurationsReadHoursMinutesSecondsAndMilliseconds) {
  // Digits after the point are read by position, so 1.05s adds 50 milliseconds and 1.5s adds 500.
  // Digits past the third are cut off without rounding: .23456 gives 234.
  const std::vector<std::pair<const char*, TimeSpan>> cases{
      {"1h30m15s", hours(1) + minutes(30) + seconds(15)},
      {"500ms", milliseconds(500)},
      {"15.250s", seconds(15) + milliseconds(250)},
      {"2.500s", seconds(2) + milliseconds(500)},
      {"1.5s", seconds(1) + milliseconds(500)},
      {"1.05s", seconds(1) + milliseconds(50)},
      {"1.23456s", seconds(1) + milliseconds(234)},
      {"2h", hours(2)},
      {"45m", minutes(45)},
      {"72h", hours(72)},
      {"", TimeSpan{0}},
  };
  for (const auto& [text, span] : cases) EXPECT_EQ(MetagameUtils::ParseStringGoDuration(text), span) << text;
  // A unit needs digits before it, and a point needs digits after it. 2147483647h is the largest
  // 32-bit count of hours and still fails, so fitting an int32 is not enough. In 1h2xm the good
  // first part does not rescue the rest.
  for (const char* text : {"xs", "1.s", "1.xs", "99999999999h", "2147483647h", "h", "1h2xm"}) {
    EXPECT_THROW(MetagameUtils::ParseStringGoDuration(text), core::JsonFormatError) << text;
  }
}

TEST(MetagameUtilsTest, CompactDurationsFailOnRepeatedOrUnknownUnitsLeftoversAndOverflow) {
  // Units may come in either order, a unit without digits counts as zero, and leftover digits are
  // accepted only when they are zeros, as in 1h0 and 1h00.
  const std::vector<std::pair<const char*, int64_t>> cases{
      {"24h", 86400}, {"1h30m", 5400}, {"30m1h", 5400}, {"90s", 90}, {"", 0}, {"h", 0}, {"1h0", 3600}, {"1h00", 3600},
  };
  for (const auto& [text, total] : cases) EXPECT_EQ(MetagameUtils::ParseCompactDuration(text), total) << text;
  // Overflow is caught in the number, the product and the sum. 2562047788015216 hours times 3600
  // is 9223372036854777600, just above the int64 maximum of 9223372036854775807. In the last text
  // the seconds alone fit, and adding one minute goes over.
  for (const char* text : {"1h1h", "10", "1d", "1H", "5 s", "99999999999999999999s", "9223372036854775807h",
                           "2562047788015216h", "9223372036854775807s1m"}) {
    // Written out instead of EXPECT_THROW because the message is compared as well as the type.
    try {
      MetagameUtils::ParseCompactDuration(text);
      // Reached only when the parse returned without throwing.
      ADD_FAILURE() << text;
    } catch (const core::JsonFormatError& error) {
      EXPECT_STREQ(error.what(), "Invalid time format") << text;
    }
  }
}

// A number alone means days, so 7 is a week, while two parts joined by a colon are hours and
// minutes. In 1.02:03:04.5 the day and the two hours make 26 hours. A leading minus negates the
// whole span, and blanks around the text are ignored.
TEST(MetagameUtilsTest, TimeSpanTextsTakeDaysAndOptionalSecondsOrABareDayCount) {
  const std::vector<std::pair<const char*, TimeSpan>> cases{
      {"7.00:00:00", hours(24 * 7)},     {"7", hours(24 * 7)},
      {"01:30", hours(1) + minutes(30)}, {"1.02:03:04.5", hours(26) + minutes(3) + seconds(4) + milliseconds(500)},
      {"-00:00:01", -seconds(1)},        {" 6:00 ", hours(6)},
  };
  for (const auto& [text, span] : cases) EXPECT_EQ(MetagameUtils::ParseTimeSpanText(text), span) << text;
  // Each field must stay in its range, so 24 hours are not carried into a day nor 60 minutes into
  // an hour. A day followed by a point needs a full time after it, and eight fraction digits are
  // too many.
  for (const char* text :
       {"24:00", "1:60", "1:00:60", "abc", "1.", "", "00:00:00:00", "1.02", "99999999.00:00", "1:00:00.12345678"}) {
    EXPECT_THROW(MetagameUtils::ParseTimeSpanText(text), core::JsonFormatError) << text;
  }
}

// ---- texts

struct CountdownCase {
  int64_t seconds;
  const char* english;
  const char* turkish;
};

// The pretty form shows at most two neighbouring units. Minutes keep a zero second part, so 60 is
// 1m 0s, but hours and days drop a zero one, so 3600 is 1h. For 86460, a day and one minute, the
// hours are zero and the minute is not shown in their place.
TEST(MetagameUtilsTest, CountdownTextsInEnglishAndTurkish) {
  Texts en("en-US");
  Texts tr("tr-TR");
  // clang-format off
  const std::vector<CountdownCase> pretty{
      {59, "59s", "59sn"},            {60, "1m 0s", "1dk 0sn"},        {3599, "59m 59s", "59dk 59sn"},
      {3600, "1h", "1sa"},            {3660, "1h 1m", "1sa 1dk"},      {3720, "1h 2m", "1sa 2dk"},
      {3661, "1h 1m", "1sa 1dk"},     {86399, "23h 59m", "23sa 59dk"}, {86400, "1d", "1g"},
      {90000, "1d 1h", "1g 1sa"},     {86460, "1d", "1g"},             {172800, "2d", "2g"},
  };
  // The full form starts at the largest unit that is not zero and prints each smaller one, zeros
  // included. 90061 is 86400 + 3600 + 60 + 1, so every unit shows 1.
  const std::vector<CountdownCase> full{
      {59, "59s", "59sn"},                  {3660, "1h 1m 0s", "1sa 1dk 0sn"},
      {86400, "1d 0h 0m 0s", "1g 0sa 0dk 0sn"}, {90061, "1d 1h 1m 1s", "1g 1sa 1dk 1sn"},
  };
  // The simple form prints the largest unit alone and cuts the rest: 7199 is one second short of
  // two hours and still reads 1h.
  const std::vector<CountdownCase> simple{
      {7199, "1h", "1sa"}, {119, "1m", "1dk"}, {59, "59s", "59sn"}, {0, "0s", "0sn"},
  };
  // clang-format on
  for (const CountdownCase& c : pretty) {
    EXPECT_EQ(MetagameUtils::PrettyStringFromSeconds(*en, c.seconds), c.english) << c.seconds;
    EXPECT_EQ(MetagameUtils::PrettyStringFromSeconds(*tr, c.seconds), c.turkish) << c.seconds;
  }
  for (const CountdownCase& c : full) {
    EXPECT_EQ(MetagameUtils::PrettyStringFromSecondsFull(*en, c.seconds), c.english) << c.seconds;
    EXPECT_EQ(MetagameUtils::PrettyStringFromSecondsFull(*tr, c.seconds), c.turkish) << c.seconds;
  }
  for (const CountdownCase& c : simple) {
    EXPECT_EQ(MetagameUtils::SimplePrettyStringFromSeconds(*en, c.seconds), c.english) << c.seconds;
    EXPECT_EQ(MetagameUtils::SimplePrettyStringFromSeconds(*tr, c.seconds), c.turkish) << c.seconds;
  }
}

// Thousands get at most one decimal, millions two and billions three, with trailing zeros dropped.
// 1049 rounds to 1.0 and prints as 1K, while 1050 is a half and rounds up to 1.1K.
TEST(MetagameUtilsTest, BigNumbersRoundHalfAwayFromZeroAndKeepTheSign) {
  // The unit is chosen before rounding, so 999999 stays in thousands and prints 1000K, not 1M. The
  // int32 minimum is included because its magnitude, 2147483648, does not fit in an int32.
  const std::vector<std::pair<int32_t, const char*>> cases{
      {0, "0"},
      {999, "999"},
      {-999, "-999"},
      {1000, "1K"},
      {1500, "1.5K"},
      {-1500, "-1.5K"},
      {1049, "1K"},
      {1050, "1.1K"},
      {-1050, "-1.1K"},
      {999999, "1000K"},
      {1000000, "1M"},
      {1234567, "1.23M"},
      {1235000, "1.24M"},
      {1200000, "1.2M"},
      {999999999, "1000M"},
      {1000000000, "1B"},
      {2147483647, "2.147B"},
      {std::numeric_limits<int32_t>::min(), "-2.147B"},
      {-1999500000, "-2B"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(MetagameUtils::FormatBigNumber(n), text) << n;
}

// The last digit picks the English suffix, except that numbers ending in 11, 12 or 13 take th: 21
// is 21st, but 111 is 111th. Zero and the negative numbers take th whatever their digits, so -21
// is -21th.
TEST(MetagameUtilsTest, OrdinalsInEnglishAndANumberSignElsewhere) {
  Texts en("en-US");
  const std::vector<std::pair<int32_t, const char*>> cases{
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},     {11, "11th"},   {12, "12th"},
      {13, "13th"}, {21, "21st"}, {22, "22nd"},   {102, "102nd"}, {111, "111th"}, {112, "112th"},
      {0, "0th"},   {-1, "-1th"}, {-11, "-11th"}, {-21, "-21th"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(MetagameUtils::FormatOrdinal(*en, n), text) << n;
  Texts tr("tr-TR");
  EXPECT_EQ(MetagameUtils::FormatOrdinal(*tr, 1), "#1");
  EXPECT_EQ(MetagameUtils::FormatOrdinal(*tr, 12), "#12");
}

struct PeriodCase {
  core::DateTime start;
  core::DateTime end;
  // Whether the text is to carry a year.
  bool year;
  const char* english;
  const char* turkish;
};

// A single day prints once, and days within one month share the month name. Across months each
// side names its own, and the extra space comes right after the first month, so with a year it
// stands before that year. The first year appears only when the two differ, as from 28 December
// 2019 to 3 January 2020.
TEST(MetagameUtilsTest, TournamentPeriodsKeepTwoSpacesBeforeTheDashAcrossMonths) {
  Texts en("en-US");
  Texts tr("tr-TR");
  const std::vector<PeriodCase> cases{
      {Day(2019, 10, 5), Day(2019, 10, 5), false, "5 OCT", "5 EKİ"},
      {Day(2019, 10, 5), Day(2019, 10, 12), false, "5 - 12 OCT", "5 - 12 EKİ"},
      {Day(2019, 10, 5), Day(2019, 10, 12), true, "5 - 12 OCT 2019", "5 - 12 EKİ 2019"},
      {Day(2019, 8, 1), Day(2020, 8, 2), true, "1 - 2 AUG 2020", "1 - 2 AĞU 2020"},
      {Day(2019, 10, 28), Day(2019, 11, 3), false, "28 OCT  - 3 NOV", "28 EKİ  - 3 KAS"},
      {Day(2019, 10, 28), Day(2019, 11, 3), true, "28 OCT  - 3 NOV 2019", "28 EKİ  - 3 KAS 2019"},
      {Day(2019, 12, 28), Day(2020, 1, 3), true, "28 DEC  2019 - 3 JAN 2020", "28 ARA  2019 - 3 OCA 2020"},
  };
  for (const PeriodCase& c : cases) {
    EXPECT_EQ(MetagameUtils::TournamentDateFormat(*en, c.start, c.end, c.year), c.english) << c.english;
    EXPECT_EQ(MetagameUtils::TournamentDateFormat(*tr, c.start, c.end, c.year), c.turkish) << c.turkish;
  }
}

// Turkish pairs dotted i with İ and dotless ı with I, so the same input must give different
// letters in the two languages.
TEST(MetagameUtilsTest, CasingFollowsTheSelectedLanguage) {
  Texts en("en-US");
  Texts tr("tr-TR");
  EXPECT_EQ(LocalizationExtensions::ToUpperLocalized(*en, "istanbul"), "ISTANBUL");
  EXPECT_EQ(LocalizationExtensions::ToUpperLocalized(*tr, "istanbul"), "İSTANBUL");
  EXPECT_EQ(LocalizationExtensions::ToLowerLocalized(*en, "ISIK"), "isik");
  EXPECT_EQ(LocalizationExtensions::ToLowerLocalized(*tr, "ISIK"), "ısık");
}

// Sets the process's default ICU locale (the device's culture) for its lifetime.
class DeviceCulture {
 public:
  // The current default is copied in the initialiser, before the body replaces it; taken later,
  // the copy would hold the new locale.
  explicit DeviceCulture(const char* name) : saved_(icu::Locale::getDefault()) {
    // ICU calls do nothing when handed a status that already holds an error, so the status must
    // start as success.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(name), status);
  }
  // Restoring the default keeps one culture from leaking into later tests, which share the
  // process.
  ~DeviceCulture() {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(saved_, status);
  }

 private:
  icu::Locale saved_;
};

TEST(MetagameUtilsTest, ByteSizesUseTheLargestWholeUnitInTheDeviceCulture) {
  using Size = MetagameUtils::SizeFormat;
  {
    // Lives only to the end of this block, so the earlier default is back before the Turkish
    // culture is set below.
    DeviceCulture culture("en_US");
    // A unit is used from its first whole multiple of 1024, so 1023 is still bytes and 1024 is 1
    // KB.
    EXPECT_EQ(MetagameUtils::FormatBytesWithSuffix(1023, "N0"), std::make_pair(std::string("1,023 B"), Size::Bytes));
    EXPECT_EQ(MetagameUtils::FormatBytesWithSuffix(1024, "N0"), std::make_pair(std::string("1 KB"), Size::KBytes));
    EXPECT_EQ(MetagameUtils::FormatBytesWithSuffix(1536, "N1"), std::make_pair(std::string("1.5 KB"), Size::KBytes));
    // 3 * 524288 is 1572864 bytes, which is 1.5 times 1048576.
    EXPECT_EQ(MetagameUtils::FormatBytesWithSuffix(3 * 524288, "N1"),
              std::make_pair(std::string("1.5 MB"), Size::MBytes));
    EXPECT_EQ(MetagameUtils::FormatBytesWithSuffix(int64_t{5} << 30, "N0"),
              std::make_pair(std::string("5 GB"), Size::GBytes));
    // Here the caller fixes the unit and gets no suffix. A unit that is too large rounds down to
    // nothing: 1536 bytes are about 0.0015 MB and print as 0.0.
    EXPECT_EQ(MetagameUtils::FormatBytes(1536, Size::KBytes, "N1"), "1.5");
    EXPECT_EQ(MetagameUtils::FormatBytes(1536, Size::MBytes, "N1"), "0.0");
    EXPECT_EQ(MetagameUtils::FormatBytes(1536, Size::Bytes, "N0"), "1,536");
    EXPECT_THROW(MetagameUtils::FormatBytes(1536, Size::Bytes, "X2"), std::invalid_argument);
  }
  DeviceCulture culture("tr_TR");
  // Only the separators change with the culture: Turkish writes a decimal comma and groups
  // thousands with a point.
  EXPECT_EQ(MetagameUtils::FormatBytesWithSuffix(1536, "N1").first, "1,5 KB");
  EXPECT_EQ(MetagameUtils::FormatBytesWithSuffix(1023, "N0").first, "1.023 B");
}

TEST(MetagameUtilsTest, RarityTextsAreExactAndTheSummaryCountsEveryRarity) {
  for (ItemRarity rarity : {ItemRarity::COMMON, ItemRarity::RARE, ItemRarity::EPIC, ItemRarity::UNIQUE}) {
    // Going to the text and back must return the same rarity for each of the four known ones.
    EXPECT_EQ(MetagameExtensions::GetRarity(MetagameExtensions::GetStringId(rarity)), rarity);
  }
  // The match is case-sensitive, and a text that does not match gives UNKNOWN and no error.
  EXPECT_EQ(MetagameExtensions::GetRarity("Common"), ItemRarity::UNKNOWN);
  EXPECT_EQ(MetagameExtensions::GetStringId(ItemRarity::UNKNOWN), "");

  PrizePerTourMap tours;
  tours.emplace("Tour1", BagPrizeDistribution(core::Json::parse(
                             R"({"maxSoftCurrency": 1, "minSoftCurrency": 1, "minHardCurrency": 0,
                                 "maxHardCurrency": 0, "numberOfRandomItems": 7})")));
  // The shares are multiplied by the tour's seven random items: 0.75 gives 5.25, and 0.25 gives
  // 1.75.
  const MatchBagConfig bag("match", "silver", 60, {{"common", 0.75f}, {"rare", 0.25f}}, std::move(tours));
  const BagSummary summary = BagConfigExtensions::GetSummary(bag, "Tour1");
  // The total is the tour's own item count and not the sum of the rarity counts, which after
  // truncation is only 5 + 1 = 6.
  EXPECT_EQ(summary.TotalItems, 7);
  // 5.25 and 1.75 truncate.
  const std::map<ItemRarity, int32_t> expected{{ItemRarity::COMMON, 5},
                                               {ItemRarity::RARE, 1},
                                               {ItemRarity::EPIC, 0},
                                               {ItemRarity::UNIQUE, 0},
                                               {ItemRarity::UNKNOWN, 0}};
  EXPECT_EQ(summary.TotalPerRarity, expected);
  // A tour that the bag has no prizes for throws and does not yield an empty summary.
  EXPECT_THROW(BagConfigExtensions::GetSummary(bag, "Tour2"), std::out_of_range);
}

}  // namespace
}  // namespace metagame
