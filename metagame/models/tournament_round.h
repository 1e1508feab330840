#pragma once

// One round of a tournament as the backend describes it: its kind, its three
// moments (start, end of play, settled results) and its match limits and
// qualifying shares. Immutable after construction; every time-dependent
// answer compares the round's moments with the injected clock when it is
// read. Start is exclusive, end and limit inclusive: a round is active in
// (StartTime, EndTime] and waits for results in (EndTime, LimitTime]. Main
// thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/metagame_localization.h"

namespace metagame {

enum class TournamentRoundType : int32_t { None = -1, Qualification = 0, Final = 1, Intermediate = 2 };

class TournamentRound {
 public:
  // The backend's member name of a round's settings object (matches, qualifying shares).
  static constexpr const char* kSettingsMember = "spec";

  // Reads a round object. Throws core::JsonError when the settings object is missing or
  // no object, when a date is missing or not an exact backend date, or when a
  // member has the wrong kind. REQUIRES: `clock` outlives the round.
  TournamentRound(const core::Json& round, const core::IClock& clock);

  // "qualification", "final", "intermediate"; None for any other text.
  static TournamentRoundType ParseRoundType(std::string_view text);

  TournamentRoundType RoundType() const { return round_type_; }
  int64_t StartTime() const { return start_time_; }
  core::DateTime StartDate() const { return start_date_; }
  int64_t EndTime() const { return end_time_; }
  core::DateTime EndDate() const { return end_date_; }
  int64_t LimitTime() const { return limit_time_; }
  core::DateTime LimitDate() const { return limit_date_; }
  int32_t MinMatches() const { return min_matches_; }
  int32_t MaxMatches() const { return max_matches_; }
  float DefaultQualifiedPercentage() const { return default_qualified_percentage_; }

  int64_t Now() const { return clock_->Now(); }
  bool Started() const { return Now() > start_time_; }
  bool Active() const;
  bool WaitingResults() const;
  // Also true while the round waits for its results.
  bool Finished() const { return Now() > end_time_; }
  int64_t RemainingActiveTime() const;
  int64_t TimeToStart() const;
  // The league's own share, else DefaultQualifiedPercentage.
  float GetQualifiedPercentage(const std::string& league) const;

 private:
  // A pointer, so rounds sort by assignment.
  const core::IClock* clock_;
  core::OrderedMap<std::string, float> qualified_percentage_per_league_;
  TournamentRoundType round_type_;
  int64_t start_time_;
  core::DateTime start_date_;
  int64_t end_time_;
  core::DateTime end_date_;
  int64_t limit_time_;
  core::DateTime limit_date_;
  int32_t min_matches_;
  int32_t max_matches_;
  float default_qualified_percentage_;
};

// The localized names of a round type; the empty text for None.
class TournamentRoundExtensions {
 public:
  // The type's own name, as the analytics report it: "Qualification", "Final", "Intermediate", "None".
  static std::string TypeName(TournamentRoundType type);
  static std::string GetName(TournamentRoundType type, IMetagameLocalization& texts);
  static std::string GetRoundName(TournamentRoundType type, IMetagameLocalization& texts);
  // The bracket's title with the league name upper-cased in the selected culture.
  static std::string GetBracketName(TournamentRoundType type, const std::string& league_name,
                                    IMetagameLocalization& texts);
};

}  // namespace metagame
