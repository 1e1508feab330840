#pragma once

// PlayerTournament is the local player's entry in a tournament they signed
// up to: the tournament, the league entered, one bracket per round reached
// (the i-th bracket belongs to the i-th round in start order) and the
// sign-up metadata, with the player's state derived from the last bracket
// and the clock. Brackets change in place through UpdateBracket; the entry
// is neither copied nor moved, as its brackets point into its rounds. Main
// thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/events_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player.h"
#include "metagame/models/tournament.h"
#include "metagame/models/tournament_bracket.h"

namespace metagame {

enum class PlayerTournamentState : int32_t {
  Qualify = 0,
  Intermediate = 1,
  Final = 2,
  WaitingToStart = 3,
  WaitingResults = 4,
  Disqualified = 5,
  Claim = 6,
  Finished = 7,
  Unknown = 8,
};

// Free-form sign-up data (such as the team id), every member as received.
class PlayerTournamentMetadata {
 public:
  using Map = core::OrderedMap<std::string, core::Json>;

  PlayerTournamentMetadata() = default;
  // Throws core::JsonInvalidCastError when `data` is no object.
  explicit PlayerTournamentMetadata(const core::Json& data);

  const Map& Values() const { return values_; }
  void SetValues(Map values) { values_ = std::move(values); }

 private:
  Map values_;
};

class PlayerTournamentMetadataExtensionMethods {
 public:
  // `to_override` takes every entry of `src` after its own; a key both hold
  // keeps its place and takes src's value. Nothing when `src` is null.
  static void Concat(PlayerTournamentMetadata& to_override, const PlayerTournamentMetadata* src);
};

class PlayerTournament {
 public:
  static constexpr const char* kMetadataTeamID = "teamId";

  // Reads an entry object. Throws core::JsonError when the tournament or a
  // bracket cannot be read or there are more brackets than rounds.
  // REQUIRES: `player` (may be null) and `clock` outlive the entry;
  // `events_config` is read during construction only.
  PlayerTournament(const Player* player, const core::Json& data, const core::IClock& clock,
                   const IEventsConfig& events_config);
  PlayerTournament(const PlayerTournament&) = delete;
  PlayerTournament& operator=(const PlayerTournament&) = delete;

  const std::string& Id() const { return tournament_.Id(); }
  const Tournament& GetTournament() const { return tournament_; }
  // The tournament league of the entry's type; null when none has it.
  const TournamentLeague* League() const { return league_; }
  const std::vector<std::unique_ptr<TournamentBracket>>& Brackets() const { return brackets_; }
  bool IsDirty() const { return is_dirty_; }
  const PlayerTournamentMetadata& Metadata() const { return metadata_; }

  // The three bracket getters throw std::logic_error when no bracket fits.
  TournamentBracket& LastBracket() const;
  // The last settled bracket.
  TournamentBracket& PromotedBracket() const;
  // The last bracket of a round of that type.
  TournamentBracket& GetBracket(TournamentRoundType type) const;
  // Throws as LastBracket.
  bool HasMatchesAvailable() const;
  // Throws as LastBracket.
  PlayerTournamentState State() const;
  // Throws std::logic_error when League is null.
  int32_t CalculateNextMatchCost(const TournamentBracket& bracket) const;
  // False when already dirty; else marks the entry dirty.
  bool MarkDirty();
  void ClearDirty() { is_dirty_ = false; }
  // Clears the dirty mark, then updates the bracket with data's "bracket"
  // "bracketId": false when no bracket has that id. Throws core::JsonError
  // for a malformed "bracket" (the bracket is then unchanged).
  bool UpdateBracket(const core::Json& data);
  // Appends a bracket of the next round. Throws core::JsonError when every
  // round has its bracket or the object cannot be read.
  void AddBracket(const core::Json& data);
  // Throws std::logic_error when League is null.
  std::string GetTitle(TournamentRoundType type, IMetagameLocalization& texts) const;
  bool PlayerHasTeam() const { return metadata_.Values().count(kMetadataTeamID) != 0; }
  // The metadata's team id as a number; 0 when absent or not a number.
  int32_t GetPlayerTeamID() const;
  int32_t GetOpponentTeamID() const { return 1 - GetPlayerTeamID(); }

 private:
  TournamentBracket& LastWhere(bool (*fits)(const TournamentBracket&, TournamentRoundType), TournamentRoundType type,
                               const char* what) const;

  // Fixed after construction.
  const Player* player_;
  Tournament tournament_;
  const TournamentLeague* league_ = nullptr;
  PlayerTournamentMetadata metadata_;

  // Frame-loop state.
  std::vector<std::unique_ptr<TournamentBracket>> brackets_;
  bool is_dirty_ = false;
};

}  // namespace metagame
