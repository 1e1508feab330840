#pragma once

// Tournament is a timed event as the backend describes it: rounds in start
// order (qualification rounds, optionally an intermediate round, a final)
// and the leagues players sign up to. Immutable after construction; its
// state follows from the rounds and the injected clock whenever it is read.
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/asset.h"
#include "metagame/models/events_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_league.h"
#include "metagame/models/tournament_round.h"

namespace metagame {

enum class TournamentState : int32_t { Teaser = 0, OpenForRegistration = 1, ClosedForRegistration = 2, Finished = 3 };

// What a tournament reads of the player's weekly league (the league cache).
class ITournamentLeagueCache {
 public:
  virtual ~ITournamentLeagueCache() = default;
  // The current league type.
  virtual const std::string& Type() const = 0;
  // The highest league type reached.
  virtual const std::string& MaxLeagueType() const = 0;
};

class Tournament {
 public:
  // Reads a tournament object; rounds sort by start time, equal starts in
  // file order. Throws core::JsonError for a round that cannot be read (see
  // TournamentRound) or an ill-kinded member. REQUIRES: `clock` outlives the
  // tournament; `events_config` is read during construction only.
  Tournament(const core::Json& tournament, const core::IClock& clock, const IEventsConfig& events_config);

  const std::string& Id() const { return id_; }
  // None when the object has no "metadata".
  const std::optional<std::string>& NameKey() const { return name_key_; }
  // The empty text without a name key.
  std::string Name(IMetagameLocalization& texts) const;
  const Asset& CustomizationAsset() const { return customization_asset_; }
  const std::string& TourId() const { return tour_id_; }
  const std::vector<TournamentRound>& Rounds() const { return rounds_; }
  const std::vector<TournamentLeague>& Leagues() const { return leagues_; }
  bool SignUpWithPlayerMaxLeague() const { return sign_up_with_player_max_league_; }

  std::vector<const TournamentLeague*> EnabledLeagues() const;
  std::vector<const TournamentRound*> QualificationRounds() const;
  // The round getters answer null when no round fits.
  const TournamentRound* FirstRound() const;
  const TournamentRound* LastRound() const;
  // The last round of that type.
  const TournamentRound* IntermediateRound() const { return LastOfType(TournamentRoundType::Intermediate); }
  const TournamentRound* FinalRound() const { return LastOfType(TournamentRoundType::Final); }
  const TournamentRound* ActiveRound() const;
  bool HasActiveRound() const { return ActiveRound() != nullptr; }
  // The first round not started yet.
  const TournamentRound* NextRound() const;
  // ActiveRound, else NextRound, else LastRound.
  const TournamentRound* DisplayRound() const;
  const TournamentRound* NextQualificationRound() const;
  const TournamentRound* CurrentQualificationRound() const;
  bool HasIntermediateRound() const { return IntermediateRound() != nullptr; }

  // Throws std::logic_error for a tournament without a final round.
  TournamentState State() const;
  bool HasFinalRound() const { return FinalRound() != nullptr; }
  std::optional<int64_t> TimeToOpenRegistration() const;
  std::optional<int64_t> TimeToCloseRegistration() const;

  // The first enabled league of that type, else the last enabled league; null when none is enabled.
  const TournamentLeague* GetSuggestedLeague(const std::string& league_type) const;
  const TournamentLeague* GetLeague(const std::string& league_type) const;
  const std::string& GetPlayerLeagueType(const ITournamentLeagueCache& league_cache) const;
  // The player's league lies within the sign-up range of the league of type
  // `requested_type` by difficulty. False when no tournament league of the
  // events config holds `player_league_type`. Throws std::logic_error when no
  // league has `requested_type`.
  bool CanEnrollToLeague(const std::string& requested_type, const std::string& player_league_type,
                         const IEventsConfig& events_config) const;

 private:
  const TournamentRound* LastOfType(TournamentRoundType type) const;

  std::string id_;
  std::optional<std::string> name_key_;
  Asset customization_asset_{std::nullopt, std::nullopt};
  std::string tour_id_;
  std::vector<TournamentRound> rounds_;
  std::vector<TournamentLeague> leagues_;
  bool sign_up_with_player_max_league_ = false;
};

}  // namespace metagame
