#pragma once

// TournamentCache holds the next tournament the player can see or join and
// the tournament the player signed up to, and decides which tournament
// transitions (teaser, sign-up, qualification, disqualification, rewards)
// are still to be shown. Seen marks are stored per player through the
// seen-flag store, under names that carry the tournament id (and the round
// type), so they outlive the loads. A load reads both tournaments before it
// replaces either: a failing load changes nothing. A tournament without a
// final round or a signed entry without brackets answers "nothing to show"
// instead of failing. Frame-loop only.

#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/event.h"
#include "core/metagame_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/events_config.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament.h"

namespace metagame {

class ITournamentCacheReadonly : public core::IMetagameCacheDelegate<ITournamentCacheReadonly> {
 public:
  // Null when none is held.
  virtual std::shared_ptr<const PlayerTournament> SignedTournament() const = 0;
  virtual std::shared_ptr<const Tournament> NextTournament() const = 0;
  virtual bool HasSignedTournament() const = 0;
  virtual bool HasAvailableTournament() const = 0;
  virtual bool HasPendingTransition() const = 0;
  virtual bool HasAvailableTournamentRegistration() const = 0;
};

class TournamentCache final : public core::MetagameCache<ITournamentCacheReadonly> {
 public:
  static constexpr const char* kTournamentDisqualificationEvent = "disqualification";
  static constexpr const char* kTournamentQualificationEvent = "qualification";
  static constexpr const char* kTournamentSignUpEvent = "signUp";
  static constexpr const char* kTournamentTeaserEvent = "teaser";

  // REQUIRES: every reference outlives the cache.
  TournamentCache(const IPlayerCacheReadonly& player_cache, IPlayerLifetimeEvents& lifetime_events,
                  const core::IClock& clock, const IEventsConfig& events_config)
      : clock_(clock), events_config_(events_config), lifetime_events_(lifetime_events), player_cache_(player_cache) {}

  // eventName + "_" + eventId.
  static std::string EventIdentifier(const std::string& event_name, const std::string& event_id);
  // eventName_eventId_<round type number>.
  static std::string EventRoundIdentifier(const std::string& event_name, const std::string& event_id,
                                          TournamentRoundType round_type);

  // Nothing for null; else Load and notify. Throws as Load.
  void UpdateCache(const core::Json& data) override;
  // Replaces both tournaments from an event-tournament payload without
  // notifying. Throws core::JsonError when either cannot be read, leaving
  // both as they were.
  void Load(const core::Json& data);

  std::shared_ptr<const PlayerTournament> SignedTournament() const override { return signed_tournament_; }
  std::shared_ptr<const Tournament> NextTournament() const override { return next_tournament_; }
  // The held entry, for the clients that refresh its brackets in place.
  const std::shared_ptr<PlayerTournament>& SignedTournamentToUpdate() { return signed_tournament_; }
  void SetSignedTournament(std::shared_ptr<PlayerTournament> value) { signed_tournament_ = std::move(value); }
  void SetNextTournament(std::shared_ptr<const Tournament> value) { next_tournament_ = std::move(value); }
  bool HasSignedTournament() const override { return signed_tournament_ != nullptr; }
  bool HasAvailableTournament() const override { return next_tournament_ != nullptr; }
  bool HasPendingTransition() const override;
  bool HasAvailableTournamentRegistration() const override;

  bool IsAvailable() const { return HasSignedTournament() || HasAvailableTournament(); }
  // Public: the events tab re-decides once a tournament's art is downloaded.
  using core::MetagameCache<ITournamentCacheReadonly>::NotifyObservers;
  bool HasAvailableTournamentMatches() const;
  bool ShouldShowTournamentTeaser() const;
  bool ShouldShowTournamentRegistration() const;
  bool ShouldShowTournamentRewardsTransition() const;
  bool ShouldShowTournamentQualificationTransition() const;
  bool ShouldShowTournamentDisqualificationTransition() const;
  bool ShouldShowTournamentHighlight() const;

  // The marks of the held tournaments (teaser and sign-up: the next one;
  // qualification and disqualification: the signed one). Without that
  // tournament a getter answers false and a setter does nothing. Setters
  // neither notify nor raise SeenTransition.
  bool SeenTournamentTeaser() const;
  void SetSeenTournamentTeaser(bool seen);
  bool SeenTournamentRegistration() const;
  void SetSeenTournamentRegistration(bool seen);
  bool SeenTournamentQualification() const;
  void SetSeenTournamentQualification(bool seen);
  bool SeenTournamentDisqualification() const;
  void SetSeenTournamentDisqualification(bool seen);

  // For the next tournament with that id: marks the sign-up, then the
  // teaser, each only when it is to be shown, raising SeenTransition for each.
  void SeenTournament(const Tournament& tournament);
  // For the signed tournament with that id, when the transition is to be
  // shown: marks it and raises SeenTransition.
  void SeenTournamentQualificationTransition(const PlayerTournament& tournament);
  void SeenTournamentDisqualificationTransition(const PlayerTournament& tournament);

  core::Event<>& SeenTransition() { return seen_transition_; }

 private:
  std::optional<TournamentState> NextState() const;
  std::optional<PlayerTournamentState> SignedState() const;
  // The mark names of the held tournaments; none without that tournament.
  std::optional<std::string> NextMark(const char* event_name) const;
  std::optional<std::string> QualificationMark() const;
  std::optional<std::string> DisqualificationMark() const;
  bool Seen(const std::optional<std::string>& mark) const;
  void Mark(const std::optional<std::string>& mark, bool seen);

  // Fixed after construction.
  const core::IClock& clock_;
  const IEventsConfig& events_config_;
  IPlayerLifetimeEvents& lifetime_events_;
  const IPlayerCacheReadonly& player_cache_;

  // Frame-loop state.
  std::shared_ptr<PlayerTournament> signed_tournament_;
  std::shared_ptr<const Tournament> next_tournament_;
  core::Event<> seen_transition_;
};

}  // namespace metagame
