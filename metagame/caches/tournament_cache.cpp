/*
 * Loads the next and the signed-up tournament from one payload and works out which transitions the
 * player still has to see. The decisions combine a state, read through NextState or SignedState,
 * with a seen flag looked up under a mark name built from the held tournament. Both helpers answer
 * nullopt when the state cannot be asked for, and comparing nullopt with a state is false, so the
 * decisions need no null checks of their own. The Seen...Transition methods and SeenTournament
 * close the loop by writing the mark and then raising the event.
 */
#include "metagame/caches/tournament_cache.h"

#include "metagame/models/json_reading.h"

namespace metagame {

std::string TournamentCache::EventIdentifier(const std::string& event_name, const std::string& event_id) {
  return event_name + "_" + event_id;
}

std::string TournamentCache::EventRoundIdentifier(const std::string& event_name, const std::string& event_id,
                                                  TournamentRoundType round_type) {
  // The round type goes in as its number: "qualification", id "t7" and a type numbered 2 give
  // "qualification_t7_2". Changing the enum's numbering would orphan marks already stored.
  return event_name + "_" + event_id + "_" + std::to_string(static_cast<int32_t>(round_type));
}

void TournamentCache::UpdateCache(const core::Json& data) {
  if (data.is_null()) return;
  Load(data);
  NotifyObservers();
}

void TournamentCache::Load(const core::Json& data) {
  // Both tournaments are built in locals because either constructor may throw; the members are
  // touched only by the two moves at the end. A key that is not found leaves its local null, which
  // clears the tournament held before.
  std::shared_ptr<const Tournament> next;
  if (const core::Json* object = FindOptional(data, "nextTournament")) {
    next = std::make_shared<const Tournament>(RequireObjectElement(*object, "nextTournament"), clock_, events_config_);
  }
  std::shared_ptr<PlayerTournament> signed_up;
  if (const core::Json* object = FindOptional(data, "signedTournament")) {
    signed_up = std::make_shared<PlayerTournament>(
        player_cache_.GetPlayer(), RequireObjectElement(*object, "signedTournament"), clock_, events_config_);
  }
  next_tournament_ = std::move(next);
  signed_tournament_ = std::move(signed_up);
}

std::optional<TournamentState> TournamentCache::NextState() const {
  // The final round is checked before State is called, so a tournament lacking one never reaches
  // it.
  if (next_tournament_ == nullptr || !next_tournament_->HasFinalRound()) return std::nullopt;
  return next_tournament_->State();
}

std::optional<PlayerTournamentState> TournamentCache::SignedState() const {
  // A value from here also guarantees a non-null entry with at least one bracket, which the
  // callers rely on before they use LastBracket.
  if (signed_tournament_ == nullptr || signed_tournament_->Brackets().empty()) return std::nullopt;
  return signed_tournament_->State();
}

bool TournamentCache::HasPendingTransition() const {
  // Claim has no seen flag, so rewards stay pending for as long as the state is Claim. Teaser and
  // registration are not counted here.
  return ShouldShowTournamentDisqualificationTransition() || ShouldShowTournamentQualificationTransition() ||
         SignedState() == PlayerTournamentState::Claim;
}

bool TournamentCache::HasAvailableTournamentRegistration() const {
  return !HasSignedTournament() && NextState() == TournamentState::OpenForRegistration;
}

bool TournamentCache::HasAvailableTournamentMatches() const {
  // The state is tested first because it also covers the null pointer that the second operand
  // would dereference.
  return SignedState().has_value() && signed_tournament_->HasMatchesAvailable();
}

bool TournamentCache::ShouldShowTournamentTeaser() const {
  return !HasSignedTournament() && NextState() == TournamentState::Teaser && !SeenTournamentTeaser();
}

bool TournamentCache::ShouldShowTournamentRegistration() const {
  return !HasSignedTournament() && NextState() == TournamentState::OpenForRegistration && !SeenTournamentRegistration();
}

bool TournamentCache::ShouldShowTournamentRewardsTransition() const {
  return SignedState() == PlayerTournamentState::Claim;
}

bool TournamentCache::ShouldShowTournamentQualificationTransition() const {
  if (!SignedState().has_value()) return false;
  // Only the round type of the last bracket decides; the entry's state is not compared. The seen
  // mark includes that round type, so moving on from one later round type to another makes the
  // transition due again.
  return signed_tournament_->LastBracket().Round().RoundType() != TournamentRoundType::Qualification &&
         !SeenTournamentQualification();
}

bool TournamentCache::ShouldShowTournamentDisqualificationTransition() const {
  return SignedState() == PlayerTournamentState::Disqualified && !SeenTournamentDisqualification();
}

bool TournamentCache::ShouldShowTournamentHighlight() const {
  // Once signed up, only playable matches light the highlight, even if the next tournament is
  // open. Otherwise an open registration keeps it lit, whether or not the sign-up was already
  // seen.
  if (HasSignedTournament()) return HasAvailableTournamentMatches();
  return NextState() == TournamentState::OpenForRegistration;
}

std::optional<std::string> TournamentCache::NextMark(const char* event_name) const {
  // Needs only a held tournament, not a final round, so a mark can be read or set even while
  // NextState is nullopt.
  if (next_tournament_ == nullptr) return std::nullopt;
  return EventIdentifier(event_name, next_tournament_->Id());
}

std::optional<std::string> TournamentCache::QualificationMark() const {
  // The name needs the last bracket's round type, so an entry without brackets has no
  // qualification mark, though it still has a disqualification mark.
  if (!SignedState().has_value()) return std::nullopt;
  return EventRoundIdentifier(kTournamentQualificationEvent, signed_tournament_->Id(),
                              signed_tournament_->LastBracket().Round().RoundType());
}

std::optional<std::string> TournamentCache::DisqualificationMark() const {
  if (signed_tournament_ == nullptr) return std::nullopt;
  return EventIdentifier(kTournamentDisqualificationEvent, signed_tournament_->Id());
}

bool TournamentCache::Seen(const std::optional<std::string>& mark) const {
  // A missing mark counts as not seen. The ShouldShow methods negate this, so they rely on their
  // state test to reject a missing tournament first.
  return mark.has_value() && lifetime_events_.HasSeen(*mark);
}

void TournamentCache::Mark(const std::optional<std::string>& mark, bool seen) {
  if (mark.has_value()) lifetime_events_.MarkSeen(*mark, seen);
}

bool TournamentCache::SeenTournamentTeaser() const { return Seen(NextMark(kTournamentTeaserEvent)); }
void TournamentCache::SetSeenTournamentTeaser(bool seen) { Mark(NextMark(kTournamentTeaserEvent), seen); }
bool TournamentCache::SeenTournamentRegistration() const { return Seen(NextMark(kTournamentSignUpEvent)); }
void TournamentCache::SetSeenTournamentRegistration(bool seen) { Mark(NextMark(kTournamentSignUpEvent), seen); }
bool TournamentCache::SeenTournamentQualification() const { return Seen(QualificationMark()); }
void TournamentCache::SetSeenTournamentQualification(bool seen) { Mark(QualificationMark(), seen); }
bool TournamentCache::SeenTournamentDisqualification() const { return Seen(DisqualificationMark()); }
void TournamentCache::SetSeenTournamentDisqualification(bool seen) { Mark(DisqualificationMark(), seen); }

void TournamentCache::SeenTournament(const Tournament& tournament) {
  // Compared by id, not by pointer, so an object obtained before a reload still matches. The
  // decisions below use the held tournament, not the argument.
  if (next_tournament_ == nullptr || next_tournament_->Id() != tournament.Id()) return;
  if (ShouldShowTournamentRegistration()) {
    // The mark is written before the event is raised, so a handler that asks again already finds
    // the registration seen.
    SetSeenTournamentRegistration(true);
    seen_transition_.Raise();
  }
  // Teaser and registration require different states, so while the state stays the same only one
  // of the two blocks runs.
  if (ShouldShowTournamentTeaser()) {
    SetSeenTournamentTeaser(true);
    seen_transition_.Raise();
  }
}

void TournamentCache::SeenTournamentQualificationTransition(const PlayerTournament& tournament) {
  if (signed_tournament_ == nullptr || signed_tournament_->Id() != tournament.Id()) return;
  // This makes repeated calls harmless: the first one sets the mark, and the next one stops here
  // without raising the event again.
  if (!ShouldShowTournamentQualificationTransition()) return;
  SetSeenTournamentQualification(true);
  seen_transition_.Raise();
}

void TournamentCache::SeenTournamentDisqualificationTransition(const PlayerTournament& tournament) {
  if (signed_tournament_ == nullptr || signed_tournament_->Id() != tournament.Id()) return;
  // Requires the Disqualified state as well as an unset mark, so calling this for an entry still
  // in play records nothing.
  if (!ShouldShowTournamentDisqualificationTransition()) return;
  SetSeenTournamentDisqualification(true);
  seen_transition_.Raise();
}

}  // namespace metagame
