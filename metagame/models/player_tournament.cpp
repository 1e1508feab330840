/*
 * Builds a tournament entry from its JSON and answers questions about it, mostly from its last
 * bracket. The constructor looks up the league in the parsed tournament and hands each bracket to
 * AddBracket, which pairs it with the next round and can be called again later. The bracket
 * getters share one backward search, and State combines the found bracket's flags with the phase
 * of its round. UpdateBracket changes a bracket in place, so references handed out earlier stay
 * valid.
 */
#include "metagame/models/player_tournament.h"

#include <algorithm>
#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {
PlayerTournamentMetadata::PlayerTournamentMetadata(const core::Json& data) {
  // Checked before the loop, because items() on an array would yield its indexes as keys.
  if (!data.is_object()) throw core::JsonInvalidCastError("Tournament metadata is not an object");
  for (const auto& [key, value] : data.items()) values_.emplace(key, core::Json(value));
}

void PlayerTournamentMetadataExtensionMethods::Concat(PlayerTournamentMetadata& to_override,
                                                      const PlayerTournamentMetadata* src) {
  if (src == nullptr) return;
  // The merge runs on a copy that is stored back at the end, so passing one object as both
  // arguments does not change the map being iterated.
  PlayerTournamentMetadata::Map values = to_override.Values();
  for (const auto& [key, value] : src->Values()) InsertOrAssign(values, key, core::Json(value));
  to_override.SetValues(std::move(values));
}

// Members are initialized in the order the header declares them: tournament_ has to stay ahead of
// league_, which is looked up in it.
PlayerTournament::PlayerTournament(const Player* player, const core::Json& data, const core::IClock& clock,
                                   const IEventsConfig& events_config)
    : player_(player),
      tournament_(ObjectMemberOrEmpty(data, "tournament"), clock, events_config),
      // The league named by the entry's "league" value.
      league_(tournament_.GetLeague(core::GetWithDefault<std::string>(data, "league", ""))),
      metadata_(ObjectMemberOrEmpty(data, "metadata")) {
  // An entry without "brackets" is accepted, but LastBracket and the methods built on it throw
  // until AddBracket is called.
  if (FindOptional(data, "brackets") != nullptr) {
    for (const core::Json& bracket : RequireArray(data, "brackets")) AddBracket(bracket);
  }
  // Already in round order; kept stable on the 64-bit start times.
  std::stable_sort(brackets_.begin(), brackets_.end(),
                   [](const auto& a, const auto& b) { return a->Round().StartTime() < b->Round().StartTime(); });
}

void PlayerTournament::AddBracket(const core::Json& data) {
  const std::vector<TournamentRound>& rounds = tournament_.Rounds();
  // The number of brackets is the index of the next round: with one bracket present the new one
  // gets rounds[1], and with three rounds a fourth bracket throws. The check has to come first, as
  // operator[] does not test the range.
  if (brackets_.size() >= rounds.size()) {
    throw core::JsonInvalidCastError("Tournament " + Id() + " has more brackets than rounds");
  }
  // The bracket is built before the vector changes, so a throw while reading it leaves the list as
  // it was.
  brackets_.push_back(
      std::make_unique<TournamentBracket>(RequireObjectElement(data, "brackets"), player_, rounds[brackets_.size()]));
}

// Walks from the newest bracket to the oldest. `fits` is a plain function pointer, so the callers'
// lambdas cannot capture and get the wanted type as an argument instead. `what` ends the error
// message.
TournamentBracket& PlayerTournament::LastWhere(bool (*fits)(const TournamentBracket&, TournamentRoundType),
                                               TournamentRoundType type, const char* what) const {
  for (auto it = brackets_.rbegin(); it != brackets_.rend(); ++it) {
    if (fits(**it, type)) return **it;
  }
  throw std::logic_error("Tournament " + Id() + " has no " + what);
}

TournamentBracket& PlayerTournament::LastBracket() const {
  return LastWhere([](const TournamentBracket&, TournamentRoundType) { return true; }, TournamentRoundType::None,
                   "bracket");
}

TournamentBracket& PlayerTournament::PromotedBracket() const {
  return LastWhere([](const TournamentBracket& b, TournamentRoundType) { return b.Promoted(); },
                   TournamentRoundType::None, "promoted bracket");
}

TournamentBracket& PlayerTournament::GetBracket(TournamentRoundType type) const {
  return LastWhere([](const TournamentBracket& b, TournamentRoundType t) { return b.Round().RoundType() == t; }, type,
                   "bracket of that round type");
}

bool PlayerTournament::HasMatchesAvailable() const {
  const TournamentBracket& last = LastBracket();
  return last.Round().Active() && !last.PlayedAllMatches();
}

// The order of the checks decides the result. Waiting for results is tested first, so a claimable
// final bracket still reports WaitingResults until that phase is over.
PlayerTournamentState PlayerTournament::State() const {
  const TournamentBracket& bracket = LastBracket();
  const TournamentRound& round = bracket.Round();
  switch (round.RoundType()) {
    case TournamentRoundType::Qualification:
    case TournamentRoundType::Intermediate:
      if (round.WaitingResults()) return PlayerTournamentState::WaitingResults;
      // Settled and still the last bracket: the player did not qualify.
      if (round.Finished()) {
        return bracket.Promoted() ? PlayerTournamentState::Disqualified : PlayerTournamentState::WaitingResults;
      }
      if (round.Started()) {
        return round.RoundType() == TournamentRoundType::Qualification ? PlayerTournamentState::Qualify
                                                                       : PlayerTournamentState::Intermediate;
      }
      // None of the phases above holds, so the round is still ahead.
      return PlayerTournamentState::WaitingToStart;
    case TournamentRoundType::Final:
      if (round.WaitingResults()) return PlayerTournamentState::WaitingResults;
      if (bracket.Claimable()) return PlayerTournamentState::Claim;
      if (round.Finished()) {
        // A final that is over but neither claimable nor claimed counts as still waiting for its
        // result.
        return bracket.Claimed() ? PlayerTournamentState::Finished : PlayerTournamentState::WaitingResults;
      }
      if (round.Started()) return PlayerTournamentState::Final;
      return PlayerTournamentState::WaitingToStart;
    // Reached for a round type that was not recognized. Without a default label, compilers can
    // warn when a new type is not handled here.
    case TournamentRoundType::None:
      break;
  }
  return PlayerTournamentState::Unknown;
}

int32_t PlayerTournament::CalculateNextMatchCost(const TournamentBracket& bracket) const {
  if (league_ == nullptr) throw std::logic_error("Tournament " + Id() + " has no league for the entry");
  return league_->CalculateMatchCost(bracket.BurnedMatches());
}

// Of several calls in a row just the first returns true, until UpdateBracket or ClearDirty resets
// the mark.
bool PlayerTournament::MarkDirty() {
  if (is_dirty_) return false;
  is_dirty_ = true;
  return true;
}

bool PlayerTournament::UpdateBracket(const core::Json& data) {
  // Without a "bracket" member the id reads as "", which matches no bracket unless one has an
  // empty id.
  const core::Json& bracket_data = ObjectMemberOrEmpty(data, "bracket");
  const std::string id = core::GetWithDefault<std::string>(bracket_data, "bracketId", "");
  // Cleared before the search, so the mark is gone even when no bracket matches or Update throws.
  is_dirty_ = false;
  for (const std::unique_ptr<TournamentBracket>& bracket : brackets_) {
    if (bracket->BracketId() == id) {
      bracket->Update(bracket_data);
      return true;
    }
  }
  return false;
}

std::string PlayerTournament::GetTitle(TournamentRoundType type, IMetagameLocalization& texts) const {
  if (league_ == nullptr) throw std::logic_error("Tournament " + Id() + " has no league for the entry");
  return TournamentRoundExtensions::GetBracketName(type, league_->Name(texts), texts);
}

int32_t PlayerTournament::GetPlayerTeamID() const {
  const auto it = metadata_.Values().find(kMetadataTeamID);
  if (it == metadata_.Values().end()) return 0;
  try {
    // The value is wrapped in a one-member object so that core::Get applies its usual conversions:
    // "1" gives 1, while an array such as [1, 2] throws and ends as 0.
    return core::Get<int32_t>(core::Json{{kMetadataTeamID, it->second}}, kMetadataTeamID);
  } catch (const core::JsonError&) {
    return 0;
  }
}

}  // namespace metagame
