#pragma once

// MainHubPresentRequestPool is the hub's automatic-popup chooser. A screen
// hands it an ordered list of triggers (PresentAny); it tests each
// trigger's condition in list order, afresh at every call, and opens the
// first popup whose condition holds through the hub's IMainHubPresenter: at
// most one popup per call. Conditions read the player-state caches, the
// player's lifetime events and three requests that the match flow files
// through IMainHubPresentRequester, which the pool implements: the rating
// prompt and the double-loss offer (session requests, kept until their
// popup is in hand) and the league rank-up (fire-and-forget, dropped at the
// end of the next PresentAny or PresentAll whatever it opens). A match
// warning is kept in the lifetime events until PresentWarnings shows it.
//
// One pool lives per login; each hub calls Setup with its dependencies,
// which replace the earlier ones while the requests and the finished action
// stay. Before the first Setup every condition is false. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "metagame/caches/bag_cache.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/maxed_card_trade_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/models/league_ranking.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/tours_configs.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/inbox_popup_event.h"
#include "ui/screens/main_hub/main_hub_present_requester.h"
#include "ui/screens/main_hub/main_hub_presenter.h"
#include "ui/screens/main_hub/main_hub_trigger.h"
#include "ui/screens/main_hub/tour_unlock_memory.h"
#include "ui/screens/main_hub/tournament_event.h"

namespace main_hub {

// What a hub hands the pool; each must outlive the pool or its next Setup.
struct MainHubPresentRequestPoolDependencies {
  // Shows the match warning as a short message.
  framework::ISceneWireframe& wireframe;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  const metagame::ILeagueCacheReadonly& leagueCache;
  const metagame::IBagCacheReadonly& bagCache;
  // The tournament cache.
  const metagame::ITournamentCacheReadonly& eventsCache;
  const metagame::IPiggyBankCacheReadonly& piggyBankCache;
  const metagame::ISeasonCacheReadonly& seasonCache;
  const metagame::IChampionBadgeCacheReadonly& badgeCache;
  metagame::PlayerLifetimeEvents& lifetimeEvents;
  // Resolves the highest unlocked tour.
  const metagame::IToursConfig& toursConfig;
  IInboxPopupEvent& inboxPopupEvent;
  ITournamentEvent& tournamentEvent;
  TourUnlockMemory& tourUnlockMemory;
  const metagame::IMaxedCardTradeCacheReadOnly& maxedCardTradeCache;
};

class MainHubPresentRequestPool final : public IMainHubPresentRequester {
 public:
  static constexpr const char* kRating = "rating";
  static constexpr const char* kDoubleLossOffer = "doubleLossOffer";
  static constexpr const char* kLeagueRankUp = "leagueRankUp";
  // Lifetime event of the match warning's text.
  static constexpr const char* kMessageWarning = "cancelledMatch";
  // Lifetime event of the maxed-card-trade popup's seen flag.
  static constexpr const char* kMaxedTradeAvailableLifetimeEvent = "maxedCardTradeAvailable";

  // The value of a league rank-up request.
  struct LeagueRankUp {
    metagame::LeagueRanking Ranking;
    int32_t PreviousPosition;
    int32_t NextPosition;
  };

  // Both pools empty, no finished action.
  MainHubPresentRequestPool() = default;
  MainHubPresentRequestPool(const MainHubPresentRequestPool&) = delete;
  MainHubPresentRequestPool& operator=(const MainHubPresentRequestPool&) = delete;

  // ---- IMainHubPresentRequester ----
  // Stores the text as the lifetime string "cancelledMatch", replacing an
  // earlier one. Before the first Setup there is nowhere to store it: dropped.
  void RequestPresentMatchWarning(const std::string& message) override;
  void RequestPresentRating() override;
  void ForgetPresentRating() override;
  void RequestPresentDoubleOfferLoss() override;
  // Replaces an earlier rank-up request.
  void RequestPresentLeagueRankUp(const metagame::LeagueRanking& ranking, int32_t old_position,
                                  int32_t new_position) override;
  void ForgetPresentLeagueRankUpRequest() override;

  // Stores the dependencies, replacing earlier ones; sets a do-nothing
  // finished action when none is set. The requests stay.
  void Setup(const MainHubPresentRequestPoolDependencies& dependencies);
  // Replaces the finished action: run when a PresentAny opens nothing, and
  // handed to the presenter as the finished callback of what it opens.
  void SetOnPresentationFinished(std::function<void()> onPresentationFinished);
  // Shows a stored non-empty match warning as the wireframe's short message,
  // then deletes it. A stored empty text is left as it is.
  void PresentWarnings();
  // Opens the first popup of `triggers` whose condition holds and answers
  // true, then drops the fire-and-forget requests. When none holds (also
  // for an empty list) drops them, runs the finished action and answers
  // false. Without a presenter answers true and does nothing at all. A
  // value outside the enumeration never holds.
  bool PresentAny(IMainHubPresenter* presenter, const std::vector<MainHubTrigger>& triggers);
  // Opens every popup of `options` whose condition holds, in order; runs
  // the finished action for an empty list; then drops the fire-and-forget
  // requests. Without a presenter does nothing.
  void PresentAll(IMainHubPresenter* presenter, const std::vector<MainHubTrigger>& options);

  // The trigger conditions.
  bool ShouldShowInterruptedBagOpening() const;
  bool ShouldShowIntrusiveOffers() const;
  bool ShouldShowOffers() const;
  // The bank's automatic popup is due, or a remote action marked a
  // piggy-bank offer whose popup the hub has not shown.
  bool ShouldShowPiggyBank() const;
  bool ShouldShowDoubleLossOffers() const;
  bool ShouldShowPendingChests() const;
  bool ShouldShowRating() const;
  bool ShouldShowTournamentEvent() const;
  bool ShouldShowLeagueChange() const;
  bool ShouldShowTournamentTransition() const;
  // The player's highest unlocked tour differs from the one last celebrated.
  bool ShouldShowTourUnlock() const;
  bool ShouldShowSeasonStart() const;
  bool ShouldShowSeasonEnd() const;
  bool ShouldShowPreviousSeasonRewards() const;
  bool ShouldShowInboxPopup() const;
  bool ShouldShowChampionBadgePopup() const;
  bool ShouldShowMaxedCardTradeAvailablePopup() const;

 private:
  using SessionPool = std::set<std::string>;

  bool Present(IMainHubPresenter& presenter, MainHubTrigger trigger);
  // A callback that removes `key` from the session pool while the pool lives.
  std::function<void()> RemoveFromSession(const char* key) const;
  std::optional<metagame::TourConfig> HighestUnlockedTour() const;

  // Frame-loop state.
  std::optional<MainHubPresentRequestPoolDependencies> deps_;
  std::map<std::string, LeagueRankUp> _fireAndForgetPool;
  // Keys only: every session request carries no value. Shared with the
  // callbacks handed to the presenter, which may outlive the pool.
  std::shared_ptr<SessionPool> _sessionPool = std::make_shared<SessionPool>();
  std::function<void()> _onPresentationFinished;
};

}  // namespace main_hub
