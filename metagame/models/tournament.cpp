/*
 * Builds a tournament from JSON and works out its state from the rounds on demand. The constructor
 * picks the heading league before it builds the leagues, and sorts the rounds by start time as its
 * last step. The round getters scan that sorted vector and return pointers into it, so the first
 * hit of a forward scan is the earliest round. State and the registration times combine these
 * getters and store nothing, so their answers move with the clock. The league methods match by
 * type, and enrolment compares difficulties from the events config.
 */
#include "metagame/models/tournament.h"

#include <algorithm>
#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {
namespace {

// The first of the league types with the highest difficulty (types the
// events config does not know give way to the next one).
std::string HeadingLeague(const core::Json& tournament, const IEventsConfig& events_config) {
  std::string heading;
  if (FindOptional(tournament, "leagues") == nullptr) return heading;
  for (const core::Json& league : RequireArray(tournament, "leagues")) {
    std::string type = core::GetWithDefault<std::string>(RequireObjectElement(league, "leagues"), "type", "");
    // The existence check comes first, so the difficulty of the current heading is looked up only
    // when the config knows it. A tie keeps the earlier league: known types of difficulty 2, 5 and
    // 5 give the second.
    const bool keep = events_config.LeagueExists(heading) && events_config.GetLeagueInfo(heading).Difficulty() >=
                                                                 events_config.GetLeagueInfo(type).Difficulty();
    if (!keep) heading = std::move(type);
  }
  return heading;
}

}  // namespace

Tournament::Tournament(const core::Json& tournament, const core::IClock& clock, const IEventsConfig& events_config)
    : id_(core::GetWithDefault<std::string>(tournament, "id", "")),
      tour_id_(core::GetWithDefault<std::string>(tournament, "tourId", "")) {
  if (FindOptional(tournament, "metadata") != nullptr) {
    const core::Json& metadata = RequireObjectMember(tournament, "metadata");
    name_key_ = core::GetWithDefault<std::string>(metadata, "nameKey", "default_tournament");
    customization_asset_ =
        Asset(ObjectMemberOrEmpty(metadata, "customization"), "DefaultTournamentAssets", "viewsassetbundle");
  }
  if (FindOptional(tournament, "rounds") != nullptr) {
    for (const core::Json& round : RequireArray(tournament, "rounds")) {
      // Each round receives the clock, which is why the clock has to outlive the tournament.
      rounds_.emplace_back(RequireObjectElement(round, "rounds"), clock);
    }
  }
  // Needs a pass over all leagues before the first is built, because every TournamentLeague takes
  // the heading type in its constructor.
  const std::string heading = HeadingLeague(tournament, events_config);
  if (FindOptional(tournament, "leagues") != nullptr) {
    for (const core::Json& league : RequireArray(tournament, "leagues")) leagues_.emplace_back(league, heading);
  }
  sign_up_with_player_max_league_ = core::GetWithDefault<bool>(tournament, "signUpWithPlayerMaxLeague", false);
  // Stable on the full 64-bit start times, so equal starts keep file order.
  std::stable_sort(rounds_.begin(), rounds_.end(),
                   [](const TournamentRound& a, const TournamentRound& b) { return a.StartTime() < b.StartTime(); });
}

std::string Tournament::Name(IMetagameLocalization& texts) const {
  return name_key_.has_value() ? texts.GetLocalizedString(*name_key_, {}) : std::string();
}

// The pointers refer into leagues_, so they must not be used after this tournament is gone.
std::vector<const TournamentLeague*> Tournament::EnabledLeagues() const {
  std::vector<const TournamentLeague*> enabled;
  for (const TournamentLeague& league : leagues_) {
    if (!league.EntryBlocked()) enabled.push_back(&league);
  }
  return enabled;
}

std::vector<const TournamentRound*> Tournament::QualificationRounds() const {
  std::vector<const TournamentRound*> qualification;
  for (const TournamentRound& round : rounds_) {
    if (round.RoundType() == TournamentRoundType::Qualification) qualification.push_back(&round);
  }
  return qualification;
}

const TournamentRound* Tournament::FirstRound() const { return rounds_.empty() ? nullptr : &rounds_.front(); }

const TournamentRound* Tournament::LastRound() const { return rounds_.empty() ? nullptr : &rounds_.back(); }

const TournamentRound* Tournament::LastOfType(TournamentRoundType type) const {
  // Walks the start-ordered rounds backwards, so the first match is the one that starts latest.
  for (auto it = rounds_.rbegin(); it != rounds_.rend(); ++it) {
    if (it->RoundType() == type) return &*it;
  }
  return nullptr;
}

// Should two active rounds overlap, the one with the earlier start is returned.
const TournamentRound* Tournament::ActiveRound() const {
  for (const TournamentRound& round : rounds_) {
    if (round.Active()) return &round;
  }
  return nullptr;
}

const TournamentRound* Tournament::NextRound() const {
  for (const TournamentRound& round : rounds_) {
    if (!round.Started()) return &round;
  }
  return nullptr;
}

// Null only when there are no rounds at all, since LastRound answers whenever the vector is not
// empty.
const TournamentRound* Tournament::DisplayRound() const {
  if (const TournamentRound* active = ActiveRound()) return active;
  if (const TournamentRound* next = NextRound()) return next;
  return LastRound();
}

const TournamentRound* Tournament::NextQualificationRound() const {
  for (const TournamentRound& round : rounds_) {
    if (round.RoundType() == TournamentRoundType::Qualification && !round.Started()) return &round;
  }
  return nullptr;
}

const TournamentRound* Tournament::CurrentQualificationRound() const {
  for (const TournamentRound& round : rounds_) {
    if (round.RoundType() == TournamentRoundType::Qualification && round.Active()) return &round;
  }
  return nullptr;
}

TournamentState Tournament::State() const {
  const TournamentRound* final_round = FinalRound();
  if (final_round == nullptr) throw std::logic_error("Tournament " + id_ + " has no final round");
  // Tested before the displayed round, so a finished final settles the state whatever the other
  // rounds report.
  if (final_round->Finished()) return TournamentState::Finished;
  // Not null here: a final round was found, so rounds_ has at least one element.
  const TournamentRound* display = DisplayRound();
  const bool qualification = display->RoundType() == TournamentRoundType::Qualification;
  if (qualification && display->Active()) return TournamentState::OpenForRegistration;
  if (!qualification) return TournamentState::ClosedForRegistration;
  // A qualification round is on display but not active. This also happens in a pause between two
  // qualification rounds, so the state can go from OpenForRegistration back to Teaser.
  return TournamentState::Teaser;
}

std::optional<int64_t> Tournament::TimeToOpenRegistration() const {
  // Looks only at rounds that have not started, so a value can be present while another
  // qualification round is running; nullopt means no qualification round is still to come.
  const TournamentRound* next = NextQualificationRound();
  if (next == nullptr) return std::nullopt;
  return next->TimeToStart();
}

std::optional<int64_t> Tournament::TimeToCloseRegistration() const {
  // Measured to the end of the running qualification round, even when a later one would open
  // registration again.
  const TournamentRound* current = CurrentQualificationRound();
  if (current == nullptr) return std::nullopt;
  return current->RemainingActiveTime();
}

const TournamentLeague* Tournament::GetSuggestedLeague(const std::string& league_type) const {
  const TournamentLeague* last_enabled = nullptr;
  for (const TournamentLeague& league : leagues_) {
    if (league.EntryBlocked()) continue;
    if (league.Type() == league_type) return &league;
    // Remembered as the fallback. With A blocked and B and C open, asking for A skips it and ends
    // with C.
    last_enabled = &league;
  }
  return last_enabled;
}

// Ignores EntryBlocked, unlike GetSuggestedLeague, so a blocked league can be returned.
const TournamentLeague* Tournament::GetLeague(const std::string& league_type) const {
  for (const TournamentLeague& league : leagues_) {
    if (league.Type() == league_type) return &league;
  }
  return nullptr;
}

// Returns a reference obtained from the cache object, not a copy, so its lifetime depends on that
// object.
const std::string& Tournament::GetPlayerLeagueType(const ITournamentLeagueCache& league_cache) const {
  return sign_up_with_player_max_league_ ? league_cache.MaxLeagueType() : league_cache.Type();
}

bool Tournament::CanEnrollToLeague(const std::string& requested_type, const std::string& player_league_type,
                                   const IEventsConfig& events_config) const {
  const TournamentLeague* league = GetLeague(requested_type);
  // A requested type the tournament does not have is treated as a caller error, whereas a player
  // league that cannot be placed is an ordinary refusal below.
  if (league == nullptr) throw std::logic_error("Tournament " + id_ + " has no league " + requested_type);
  int32_t player_difficulty = 0;
  try {
    player_difficulty = events_config.GetLeagueInfoBySubleague(player_league_type).Difficulty();
  } catch (const std::out_of_range&) {
    // A player league the config does not place cannot be shown to fit.
    return false;
  }
  // These lookups stand outside the try, so an out_of_range raised for a range end reaches the
  // caller instead of reading as a refusal.
  const int32_t lo = events_config.GetLeagueInfo(league->SignUpAllowedLeagueRange().Min()).Difficulty();
  const int32_t hi = events_config.GetLeagueInfo(league->SignUpAllowedLeagueRange().Max()).Difficulty();
  // Both ends are included: a range from difficulty 2 to 4 admits 2, 3 and 4.
  return lo <= player_difficulty && player_difficulty <= hi;
}

}  // namespace metagame
