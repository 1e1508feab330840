/*
 * Parses a round once and afterwards answers time questions by comparing the stored seconds with
 * the clock. The three moments are kept both as seconds, which the comparisons use, and as dates
 * for display or other callers. The name helpers work on the round type alone, looking up a set of
 * text keys and passing one of them to the localization.
 */
#include "metagame/models/tournament_round.h"

#include <algorithm>

#include "metagame/models/json_reading.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {
namespace {

struct DateMember {
  int64_t seconds;
  core::DateTime date;
};

// Both forms come from the same text, so the seconds and the date cannot describe different
// moments. A missing member becomes empty text and is left to the date parsing to refuse.
DateMember ReadDate(const core::Json& round, std::string_view key) {
  const std::string text = core::GetWithDefault<std::string>(round, key, "");
  return {MetagameUtils::SecondsSinceStringDate(text), MetagameUtils::ParseStringDate(text)};
}

struct RoundKeys {
  const char* name;
  const char* round_name;
  const char* bracket_name;
};

// The key sets are static, so the returned pointer stays valid after the call. None, or a value
// outside the enum, falls through to nullptr, which callers must check before reading a key.
const RoundKeys* KeysOf(TournamentRoundType type) {
  // clang-format off
  static constexpr RoundKeys kQualification{"tournament_qualification_round", "tournaments_qualifying_round",
                                            "tournament_bracket_qualification_round"};
  static constexpr RoundKeys kIntermediate{"tournament_qualification2_round", "tournaments_qualifying2_round",
                                           "tournament_bracket_qualification2_round"};
  static constexpr RoundKeys kFinal{"tournament_final_round", "tournaments_tournament_round",
                                    "tournament_bracket_final_round"};
  // clang-format on
  switch (type) {
    case TournamentRoundType::Qualification:
      return &kQualification;
    case TournamentRoundType::Intermediate:
      return &kIntermediate;
    case TournamentRoundType::Final:
      return &kFinal;
    case TournamentRoundType::None:
      break;
  }
  return nullptr;
}

}  // namespace

// Only the clock's address is kept, so later changes of the clock show in the round's answers. The
// settings object is required first, and without it construction fails before any date is read.
TournamentRound::TournamentRound(const core::Json& round, const core::IClock& clock) : clock_(&clock) {
  const core::Json& round_settings = RequireObjectMember(round, kSettingsMember);
  if (const core::Json* shares = FindOptional(round_settings, "qualifiedPercentagePerLeague")) {
    qualified_percentage_per_league_ = core::ToDictionary<float>(*shares);
  }
  // An absent type means a qualification round, whereas a present but unknown text becomes None
  // instead of failing.
  round_type_ = ParseRoundType(core::GetWithDefault<std::string>(round, "type", "qualification"));
  const DateMember start = ReadDate(round, "startDate");
  const DateMember end = ReadDate(round, "endDate");
  const DateMember limit = ReadDate(round, "limitDate");
  start_time_ = start.seconds;
  start_date_ = start.date;
  end_time_ = end.seconds;
  end_date_ = end.date;
  limit_time_ = limit.seconds;
  limit_date_ = limit.date;
  min_matches_ = core::GetWithDefault<int32_t>(round_settings, "minMatches", 0);
  max_matches_ = core::GetWithDefault<int32_t>(round_settings, "maxMatches", 0);
  default_qualified_percentage_ = core::GetWithDefault<float>(round_settings, "qualifiedPercentage", 0.0f);
}

// The match is exact and case-sensitive, so "Final" gives None.
TournamentRoundType TournamentRound::ParseRoundType(std::string_view text) {
  if (text == "qualification") return TournamentRoundType::Qualification;
  if (text == "final") return TournamentRoundType::Final;
  if (text == "intermediate") return TournamentRoundType::Intermediate;
  return TournamentRoundType::None;
}

// The clock is read once, so both comparisons see the same second. With start 100 and end 200, the
// round is active at 101 and 200 but not at 100.
bool TournamentRound::Active() const {
  const int64_t now = Now();
  return start_time_ < now && now <= end_time_;
}

// Begins in the second after Active ends, so the two are never true for the same clock value. With
// end 200 and limit 250 it holds from 201 to 250.
bool TournamentRound::WaitingResults() const {
  const int64_t now = Now();
  return end_time_ < now && now <= limit_time_;
}

// Before the start this also counts the time still to wait: one second before a round of 3600
// seconds it gives 3601. After the end it stays at 0.
int64_t TournamentRound::RemainingActiveTime() const { return std::max<int64_t>(end_time_ - Now(), 0); }

// Reaches 0 at the start second itself, when Started is still false; the round opens one second
// later.
int64_t TournamentRound::TimeToStart() const { return std::max<int64_t>(start_time_ - Now(), 0); }

// A league listed with a share of 0 keeps that 0; only an unlisted league takes the default.
float TournamentRound::GetQualifiedPercentage(const std::string& league) const {
  const auto it = qualified_percentage_per_league_.find(league);
  return it == qualified_percentage_per_league_.end() ? default_qualified_percentage_ : it->second;
}

std::string TournamentRoundExtensions::TypeName(TournamentRoundType type) {
  switch (type) {
    case TournamentRoundType::Qualification:
      return "Qualification";
    case TournamentRoundType::Final:
      return "Final";
    case TournamentRoundType::Intermediate:
      return "Intermediate";
    case TournamentRoundType::None:
      break;
  }
  return "None";
}

std::string TournamentRoundExtensions::GetName(TournamentRoundType type, IMetagameLocalization& texts) {
  const RoundKeys* keys = KeysOf(type);
  return keys == nullptr ? std::string() : texts.GetLocalizedString(keys->name, {});
}

std::string TournamentRoundExtensions::GetRoundName(TournamentRoundType type, IMetagameLocalization& texts) {
  const RoundKeys* keys = KeysOf(type);
  return keys == nullptr ? std::string() : texts.GetLocalizedString(keys->round_name, {});
}

// The league name is passed as the text's argument, already upper-cased, so the localized text
// decides where it appears.
std::string TournamentRoundExtensions::GetBracketName(TournamentRoundType type, const std::string& league_name,
                                                      IMetagameLocalization& texts) {
  const RoundKeys* keys = KeysOf(type);
  if (keys == nullptr) return std::string();
  return texts.GetLocalizedString(keys->bracket_name, {LocalizationExtensions::ToUpperLocalized(texts, league_name)});
}

}  // namespace metagame
