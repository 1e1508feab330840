/*
 * Builds tournament and events JSON in memory from a few constants. RoundTimes values pass through
 * DateText into RoundJson, and TournamentJson gathers three such rounds with its leagues.
 * EventsFile describes the same leagues under the matching types rookie, pro and legend, so the
 * two documents belong together. The dates are absolute, so a test picks its moment by setting
 * SetClock to kT0 plus an offset. Every builder returns a fresh value that a test may edit.
 */
#pragma once

// Shared by the tournament tests: a clock set by hand, backend date texts
// and a three-round tournament (qualification, intermediate, final, listed
// out of start order) with three leagues, timed from a base second.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/events_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_round.h"

namespace metagame::testing {

// Time stands still between writes to now. It starts at 0, far below kT0, so a test that needs a
// running round must set it first.
class SetClock final : public core::IClock {
 public:
  int64_t Now() const override { return now; }
  int64_t now = 0;
};

inline std::string DateText(int64_t seconds) {
  using namespace std::chrono;
  const sys_seconds time{std::chrono::seconds{seconds}};
  // floor rounds towards the past, so the rest of the day stays within 0 to 24 h even before 1970:
  // -1 gives 1969-12-31 and 23:59:59.
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss<std::chrono::seconds> clock{time - day};
  // A four-digit year needs 20 characters and the terminator; snprintf cuts a longer text instead
  // of writing past the end.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()), unsigned(date.month()),
                unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                int(clock.seconds().count()));
  return text;
}

// 2026-01-01T00:00:00Z.
inline constexpr int64_t kT0 = 1767225600;
inline constexpr int64_t kHour = 3600;

// Qualification (1 h, 2 h], results by 2.5 h; intermediate (3 h, 4 h] by
// 4.5 h; final (5 h, 6 h] by 7 h, all from kT0.
struct RoundTimes {
  int64_t start, end, limit;
};
// Multiplying before dividing keeps the half hour in integers: 5 * 3600 / 2 is 9000 s, while 5 / 2
// * 3600 would give 7200.
inline constexpr RoundTimes kQualification{kT0 + kHour, kT0 + 2 * kHour, kT0 + 5 * kHour / 2};
inline constexpr RoundTimes kIntermediate{kT0 + 3 * kHour, kT0 + 4 * kHour, kT0 + 9 * kHour / 2};
inline constexpr RoundTimes kFinal{kT0 + 5 * kHour, kT0 + 6 * kHour, kT0 + 7 * kHour};

inline core::Json RoundJson(const std::string& type, RoundTimes times, int32_t max_matches = 5) {
  return {{"type", type},
          {"startDate", DateText(times.start)},
          {"endDate", DateText(times.end)},
          {"limitDate", DateText(times.limit)},
          {TournamentRound::kSettingsMember,
           {{"minMatches", 1}, {"maxMatches", max_matches}, {"qualifiedPercentage", 0.25}}}};
}

inline core::Json TournamentJson(const std::string& id = "cup-1") {
  // The bands adjoin at ranks 10 and 11 and their payouts do not overlap (10 to 100, then 1 to 9),
  // so an amount tells its band. The second band lists minReward first, so member order must not
  // matter to a reader.
  const core::Json rewards = core::Json::array({{{"startRank", 1},
                                                 {"endRank", 10},
                                                 {"maxReward", {{"softCurrency", 100}}},
                                                 {"minReward", {{"softCurrency", 10}}}},
                                                {{"startRank", 11},
                                                 {"endRank", 50},
                                                 {"minReward", {{"softCurrency", 1}}},
                                                 {"maxReward", {{"softCurrency", 9}}}}});
  return {
      {"id", id},
      {"tourId", "Tour3"},
      {"metadata", {{"nameKey", "cup_name"}}},
      {"rounds", core::Json::array({RoundJson("final", kFinal), RoundJson("qualification", kQualification),
                                    RoundJson("intermediate", kIntermediate)})},
      {"leagues", core::Json::array({{{"type", "rookie"},
                                      {"name", "league_rookie"},
                                      {"burnCost", {{"base", 10}, {"multiplier", 1.5}}},
                                      {"reward", rewards}},
                                     {{"type", "pro"}, {"name", "league_pro"}, {"entryCost", 200}, {"reward", rewards}},
                                     {{"type", "legend"}, {"entryBlocked", true}}})}};
}

// Tournament leagues by difficulty: rookie 2 (bronze, silver), pro 3 (gold),
// legend 3 (platinum).
inline core::Json EventsFile() {
  // pro and legend tie at difficulty 3, so difficulty alone cannot order them.
  return {{"code", "200"},
          {"hash", "events-t"},
          {"content",
           {{"tournaments", {{"minTourId", "Tour3"}}},
            {"leagues",
             {{"rookie", {{"type", "rookie"}, {"difficulty", 2}, {"subLeagues", {"bronze", "silver"}}}},
              {"pro", {{"type", "pro"}, {"difficulty", 3}, {"subLeagues", {"gold"}}}},
              {"legend", {{"type", "legend"}, {"difficulty", 3}, {"subLeagues", {"platinum"}}}}}}}}};
}

// Texts are their key; one argument shows as "key(argument)".
class KeyLocalization final : public IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) override {
    std::string text(key);
    // Only the first argument shows, and it must hold a string: std::get throws
    // std::bad_variant_access for another type.
    if (!arguments.empty()) text += "(" + std::get<std::string>(arguments[0].Get()) + ")";
    return text;
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

}  // namespace metagame::testing
