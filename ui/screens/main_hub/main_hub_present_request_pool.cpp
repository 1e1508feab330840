/*
 * Matches each trigger to one condition and one presenter call, and keeps the requests that the
 * match flow files. PresentAny and PresentAll walk their list through Present, which asks a
 * ShouldShow condition and then hands the presenter its callbacks. Where a popup's reason to open
 * is a stored key or a last-seen mark, a callback clears it only once the presenter runs it, so an
 * untaken popup is offered again. The finished action travels along as a copy. Setup comes first,
 * since the cache conditions are false without the dependencies.
 */
#include "ui/screens/main_hub/main_hub_present_request_pool.h"

#include <utility>

namespace main_hub {

namespace {

// Fills the presenter's first callback where the pool has nothing of its own to clear, so that the
// presenter gets a callable function and not an empty one.
void DoNothing() {}

}  // namespace

// ---- Requests ----

void MainHubPresentRequestPool::RequestPresentMatchWarning(const std::string& message) {
  // The text goes to the lifetime events and into neither pool, so clearing the fire-and-forget
  // requests does not touch it.
  if (deps_) deps_->lifetimeEvents.SetStringData(kMessageWarning, message);
}

// The session pool is a set: filing the request twice leaves one key, and a single erase withdraws
// both.
void MainHubPresentRequestPool::RequestPresentRating() { _sessionPool->insert(kRating); }

void MainHubPresentRequestPool::ForgetPresentRating() { _sessionPool->erase(kRating); }

// This request has no Forget counterpart; its key goes when the presenter runs the callback from
// RemoveFromSession.
void MainHubPresentRequestPool::RequestPresentDoubleOfferLoss() { _sessionPool->insert(kDoubleLossOffer); }

void MainHubPresentRequestPool::RequestPresentLeagueRankUp(const metagame::LeagueRanking& ranking, int32_t old_position,
                                                           int32_t new_position) {
  // insert_or_assign lets the latest result win, where a plain insert would keep the older one.
  // The values follow the struct's field order: a climb from 4 to 2 is stored as PreviousPosition
  // 4, NextPosition 2.
  _fireAndForgetPool.insert_or_assign(kLeagueRankUp, LeagueRankUp{ranking, old_position, new_position});
}

void MainHubPresentRequestPool::ForgetPresentLeagueRankUpRequest() { _fireAndForgetPool.erase(kLeagueRankUp); }

// ---- Set-up and presenting ----

void MainHubPresentRequestPool::Setup(const MainHubPresentRequestPoolDependencies& dependencies) {
  // The struct holds references and so cannot be assigned; emplace destroys the earlier set and
  // builds the new one in place.
  deps_.emplace(dependencies);
  // Fills in only an empty action, so one that was set before Setup, or under an earlier hub,
  // stays in force.
  if (!_onPresentationFinished) _onPresentationFinished = DoNothing;
}

void MainHubPresentRequestPool::SetOnPresentationFinished(std::function<void()> onPresentationFinished) {
  // Popups already open keep the copy they were handed; the new action applies from the next
  // presentation on. It may be empty, which is why it is tested before being run.
  _onPresentationFinished = std::move(onPresentationFinished);
}

void MainHubPresentRequestPool::PresentWarnings() {
  if (!deps_) return;
  const std::string message = deps_->lifetimeEvents.GetStringData(kMessageWarning);
  if (message.empty()) return;
  deps_->wireframe.ShowMessage(message, nullptr);
  // Cleared once shown, so the next PresentWarnings finds no text and returns early.
  deps_->lifetimeEvents.ClearEvent(kMessageWarning);
}

bool MainHubPresentRequestPool::PresentAny(IMainHubPresenter* presenter, const std::vector<MainHubTrigger>& triggers) {
  if (!presenter) return true;
  for (const MainHubTrigger trigger : triggers) {
    if (Present(*presenter, trigger)) {
      // Drops the rank-up even if another popup won. With both requests filed, the list {Rating,
      // LeagueRankUp} opens the rating and loses the rank-up, while the rating key stays until its
      // callback runs.
      _fireAndForgetPool.clear();
      return true;
    }
  }
  // Clearing comes before the finished action, so a rank-up filed by that action is kept for the
  // next call.
  _fireAndForgetPool.clear();
  // A copy: the action may replace itself.
  if (const std::function<void()> finished = _onPresentationFinished) finished();
  return false;
}

void MainHubPresentRequestPool::PresentAll(IMainHubPresenter* presenter, const std::vector<MainHubTrigger>& options) {
  if (!presenter) return;
  // The answers are ignored: a non-empty list in which nothing holds does not run the finished
  // action here, unlike in PresentAny. Each popup opened gets its own copy of the action, so three
  // popups can run it three times.
  for (const MainHubTrigger trigger : options) Present(*presenter, trigger);
  if (options.empty()) {
    if (const std::function<void()> finished = _onPresentationFinished) finished();
  }
  _fireAndForgetPool.clear();
}

std::function<void()> MainHubPresentRequestPool::RemoveFromSession(const char* key) const {
  // The weak pointer keeps the callback from prolonging the set's life: once the pool is gone,
  // lock() gives null and nothing happens. `key` is captured as a bare pointer, so it must be one
  // of the static constants and not a temporary string.
  return [pool = std::weak_ptr<SessionPool>(_sessionPool), key] {
    if (const std::shared_ptr<SessionPool> live = pool.lock()) live->erase(key);
  };
}

// Answers whether a popup was opened; false lets PresentAny go on to the next trigger.
bool MainHubPresentRequestPool::Present(IMainHubPresenter& presenter, MainHubTrigger trigger) {
  // Copied before the presenter runs, so a presenter that replaces the action meanwhile does not
  // change what this popup was given.
  const std::function<void()> finished = _onPresentationFinished;
  switch (trigger) {
    case MainHubTrigger::InterruptedBagOpening:
      if (!ShouldShowInterruptedBagOpening()) return false;
      presenter.PresentInterruptedBag(DoNothing, finished);
      return true;
    case MainHubTrigger::IntrusiveOffers:
      if (!ShouldShowIntrusiveOffers()) return false;
      presenter.PresentIntrusiveOffers(DoNothing, finished);
      return true;
    case MainHubTrigger::Offers:
      if (!ShouldShowOffers()) return false;
      presenter.PresentOffers(DoNothing, finished);
      return true;
    case MainHubTrigger::PiggyBank:
      if (!ShouldShowPiggyBank()) return false;
      presenter.PresentPiggyBank(DoNothing, finished);
      return true;
    case MainHubTrigger::DoubleLossOffers:
      if (!ShouldShowDoubleLossOffers()) return false;
      // The key stays in the session pool until the presenter runs this callback; up to then the
      // condition holds again on the next call.
      presenter.PresentDoubleLossOffer(RemoveFromSession(kDoubleLossOffer), finished);
      return true;
    case MainHubTrigger::PendingChests:
      if (!ShouldShowPendingChests()) return false;
      presenter.PresentPendingChests(DoNothing, finished);
      return true;
    case MainHubTrigger::Rating:
      if (!ShouldShowRating()) return false;
      presenter.PresentRating(RemoveFromSession(kRating), finished);
      return true;
    case MainHubTrigger::TournamentEvent:
      if (!ShouldShowTournamentEvent()) return false;
      presenter.PresentTournamentEvent(DoNothing, finished);
      return true;
    case MainHubTrigger::LeagueChange:
      if (!ShouldShowLeagueChange()) return false;
      presenter.PresentChangeLeague(DoNothing, finished);
      return true;
    case MainHubTrigger::LeagueRankUp: {
      // Looked up here and not through a ShouldShow method, because the popup needs the request's
      // value. The entry is left in place; the calling PresentAny or PresentAll clears it.
      const auto it = _fireAndForgetPool.find(kLeagueRankUp);
      if (it == _fireAndForgetPool.end()) return false;
      // A copy: the presenter may file a new request while it runs.
      const LeagueRankUp request = it->second;
      presenter.PresentLeagueRankUp(request.Ranking, request.PreviousPosition, request.NextPosition, DoNothing,
                                    finished);
      return true;
    }
    case MainHubTrigger::TournamentTransition:
      if (!ShouldShowTournamentTransition()) return false;
      presenter.PresentTournamentTransition(DoNothing, finished);
      return true;
    case MainHubTrigger::TourUnlock: {
      if (!ShouldShowTourUnlock()) return false;
      // The dereference relies on the check just above, which is true only when a highest tour
      // exists.
      const metagame::TourConfig tour = *HighestUnlockedTour();
      // This popup takes no finished callback, so the pool's finished action does not run for it.
      // The callback copies the tour's id, since `tour` is a local, and points at the memory
      // object itself, which must still exist when it runs.
      presenter.PresentTourUnlock(
          tour, [memory = &deps_->tourUnlockMemory, id = tour.TourId()] { memory->MarkLastSeen(id); });
      return true;
    }
    case MainHubTrigger::SeasonStart:
      if (!ShouldShowSeasonStart()) return false;
      presenter.PresentSeasonStart(DoNothing, finished);
      return true;
    case MainHubTrigger::SeasonEnd:
      if (!ShouldShowSeasonEnd()) return false;
      presenter.PresentSeasonEnd(DoNothing, finished);
      return true;
    case MainHubTrigger::PreviousSeasonRewards:
      if (!ShouldShowPreviousSeasonRewards()) return false;
      presenter.PresentPreviousSeasonRewards(DoNothing, finished);
      return true;
    case MainHubTrigger::InboxPopup:
      if (!ShouldShowInboxPopup()) return false;
      // A message the player may not see yet is consumed all the same.
      if (!deps_->inboxPopupEvent.ConsumeMessage()) return false;
      // Reached only with the message already consumed, so the popup has no clearing left to do.
      presenter.PresentInboxPopup(DoNothing, finished);
      return true;
    case MainHubTrigger::ChampionBadge:
      if (!ShouldShowChampionBadgePopup()) return false;
      presenter.PresentChampionBadgePopup(DoNothing, finished);
      return true;
    case MainHubTrigger::MaxedCardTradeAvailable:
      if (!ShouldShowMaxedCardTradeAvailablePopup()) return false;
      // The seen flag is set when the popup's flow ends, not when it opens, and ahead of the
      // finished action, so an action that calls PresentAny again finds this condition already
      // off.
      presenter.PresentMaxedTradeCardAvailablePopup([events = &deps_->lifetimeEvents, finished] {
        events->MarkSeen(kMaxedTradeAvailableLifetimeEvent, true);
        if (finished) finished();
      });
      return true;
  }
  // Reached by values outside the enumeration. The switch has no default, which lets compilers
  // that check enum switches point out an unhandled trigger.
  return false;
}

// ---- Conditions ----

std::optional<metagame::TourConfig> MainHubPresentRequestPool::HighestUnlockedTour() const {
  if (!deps_) return std::nullopt;
  return deps_->playerCache.HighestUnlockedTour(deps_->toursConfig);
}

bool MainHubPresentRequestPool::ShouldShowInterruptedBagOpening() const {
  return deps_ && deps_->bagCache.HasInterruptedBagToOpen();
}

bool MainHubPresentRequestPool::ShouldShowIntrusiveOffers() const {
  return deps_ && deps_->playerCache.IsShopUnlocked() && !deps_->shopCache.HasSeenAllIntrusiveOfferPopups();
}

bool MainHubPresentRequestPool::ShouldShowOffers() const {
  return deps_ && deps_->playerCache.IsShopUnlocked() && !deps_->shopCache.HasSeenAllAutomaticOfferPopups();
}

bool MainHubPresentRequestPool::ShouldShowPiggyBank() const {
  if (!deps_) return false;
  const metagame::IShopCacheReadonly& shop = deps_->shopCache;
  // Either source is enough. The contextual offer stops counting once its own popup was seen,
  // while the automatic popup is judged by the piggy-bank cache.
  return deps_->piggyBankCache.ShouldTriggerAutomaticPopup() ||
         (shop.PiggyBankContextualOffer() && !shop.HasSeenPiggyBankContextualOfferPopup());
}

bool MainHubPresentRequestPool::ShouldShowDoubleLossOffers() const {
  // Depends on the session pool alone and does not consult deps_.
  return _sessionPool->count(kDoubleLossOffer) != 0;
}

bool MainHubPresentRequestPool::ShouldShowPendingChests() const { return deps_ && deps_->bagCache.HasPendingChest(); }

bool MainHubPresentRequestPool::ShouldShowRating() const { return _sessionPool->count(kRating) != 0; }

bool MainHubPresentRequestPool::ShouldShowTournamentEvent() const {
  return deps_ && deps_->tournamentEvent.ShouldShowTournamentEvent();
}

bool MainHubPresentRequestPool::ShouldShowLeagueChange() const { return deps_ && deps_->leagueCache.LeagueExpired(); }

bool MainHubPresentRequestPool::ShouldShowTournamentTransition() const {
  return deps_ && deps_->eventsCache.HasPendingTransition();
}

bool MainHubPresentRequestPool::ShouldShowTourUnlock() const {
  const std::optional<metagame::TourConfig> highest = HighestUnlockedTour();
  // A tour in `highest` implies that deps_ is set, so it needs no check of its own here.
  return highest && deps_->tourUnlockMemory.LastSeenOtherThan(highest->TourId());
}

bool MainHubPresentRequestPool::ShouldShowSeasonStart() const {
  return deps_ && deps_->seasonCache.ShouldShowSeasonStart();
}

bool MainHubPresentRequestPool::ShouldShowSeasonEnd() const {
  return deps_ && deps_->seasonCache.ShouldShowSeasonEnd();
}

bool MainHubPresentRequestPool::ShouldShowPreviousSeasonRewards() const {
  if (!deps_) return false;
  // Null when there is no previous season, hence the test before its reward track is read.
  const metagame::PlayerSeason* previous = deps_->seasonCache.PreviousSeason();
  return previous && previous->RewardsTrack().HasClaimableRewards();
}

bool MainHubPresentRequestPool::ShouldShowInboxPopup() const {
  return deps_ && deps_->inboxPopupEvent.ShouldShowMessage();
}

bool MainHubPresentRequestPool::ShouldShowChampionBadgePopup() const {
  if (!deps_) return false;
  const metagame::IChampionBadgeCacheReadonly& badge = deps_->badgeCache;
  if (!badge.HasBadge()) return false;
  // Two separate occasions. An expired badge counts only on a new level with the last chance
  // unused; a badge that just filled up counts until its full notice is seen.
  return (badge.IsExpired() && !badge.UsedLastChance() && badge.IsNewLevel()) ||
         (badge.JustBecameFull() && !badge.HasSeenCurrentBadgeFull());
}

bool MainHubPresentRequestPool::ShouldShowMaxedCardTradeAvailablePopup() const {
  if (!deps_) return false;
  const metagame::IMaxedCardTradeCacheReadOnly& trade = deps_->maxedCardTradeCache;
  // The flag is what makes this a one-time popup: the trade conditions may go on holding after it
  // was shown.
  return trade.PlayerHasMaxedCardOnce() && trade.CanPlayerTrade() &&
         !deps_->lifetimeEvents.HasSeen(kMaxedTradeAvailableLifetimeEvent);
}

}  // namespace main_hub
