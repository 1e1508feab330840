#pragma once

// MainHubPresentations is the hub's side of the popup chooser: each
// IMainHubPresenter operation builds its screen through the screen factory
// and presents it over the hub through the hub's queue, so that one shows
// and the others wait. It also shows the offers the home tab's buttons open
// (IMainHubOfferPresenter). Every operation runs its finished callback
// exactly once, also when it shows nothing: a screen that cannot be built
// counts as nothing shown. Automatic offers need the offers switched on, an
// unlocked shop and enough matches; a remote offer whose art is still
// loading is neither shown nor marked seen, and is tried again later. A
// piggy-bank offer that a remote action marked opens the piggy-bank popup in
// offer mode at "MainScreenForced" once per mark, ahead of the bank's own
// automatic popup.
// Pending chests and interrupted bags are opened one after another until
// the bag cache reports none left.
//
// Lifecycle: built with its hub, which it never outlives; it makes itself
// the hub's presenter and the hub's profile popup, and takes both back when
// it goes. Callbacks that arrive after the hub is gone do nothing.
// Frame-loop only.

#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/one_time_offer_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/models/metagame_localization.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/inbox_popup_event.h"
#include "ui/screens/main_hub/main_hub_offer_presenter.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/main_hub/main_hub_presenter.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/main_hub/tournament_event.h"
#include "ui/screens/shared/asset_loader.h"

namespace main_hub {

// What the presentations are built over; each outlives them.
struct MainHubPresentationsDependencies {
  MainHubViewController& hub;
  IMainHubPopupScreens& screens;
  IRatingPrompts& rating;
  ITournamentEvent& tournamentEvent;
  IInboxPopupEvent& inboxPopupEvent;
  framework::ISceneWireframe& sceneWireframe;
  const core::IRuntimeConfiguration& configuration;
  const metagame::IPlayerCacheReadonly& playerCache;
  metagame::IShopCacheReadonly& shopCache;
  const metagame::IBagCacheReadonly& bagCache;
  const metagame::IOneTimeOfferCacheReadonly& oneTimeOfferCache;
  const metagame::ISeasonCacheReadonly& seasonCache;
  const metagame::IChampionBadgeCacheReadonly& championBadgeCache;
  const metagame::ITournamentCacheReadonly& tournamentCache;
  metagame::IBagsClient& bagsClient;
  telemetry::IAnalytics& analytics;
  metagame::IMetagameLocalization& texts;
  // Loads the offers' art; null counts every offer's art as ready.
  shared::AssetLoader* assetLoader = nullptr;
};

class MainHubPresentations final : public IMainHubPresenter, public IMainHubOfferPresenter {
 public:
  using Callback = IMainHubPresenter::Callback;
  static constexpr const char* kAutomaticLocation = "Automatic";
  static constexpr const char* kSeasonLocation = "MainMenu";
  static constexpr const char* kPendingChestPrefix = "PendingChest";
  static constexpr const char* kInterruptedChestPrefix = "InterruptedChest";
  static constexpr const char* kShopTabName = "Shop";

  explicit MainHubPresentations(MainHubPresentationsDependencies dependencies);
  ~MainHubPresentations() override;

  // ---- IMainHubPresenter ----
  void PresentRating(Callback callback, Callback finishedPresentingCallback) override;
  // Through the hub's home tab; nothing (and no `callback`) when it cannot open its tour selection.
  void PresentTourUnlock(const metagame::TourConfig& tour, Callback callback) override;
  void PresentTournamentEvent(Callback callback, Callback finishedPresentingCallback) override;
  void PresentOffers(Callback callback, Callback finishedPresentingCallback) override;
  void PresentIntrusiveOffers(Callback callback, Callback finishedPresentingCallback) override;
  void PresentPiggyBank(Callback callback, Callback finishedPresentingCallback) override;
  void PresentDoubleLossOffer(Callback callback, Callback finishedPresentingCallback) override;
  void PresentInboxPopup(Callback callback, Callback finishedPresentingCallback) override;
  void PresentChangeLeague(Callback callback, Callback finishedPresentingCallback) override;
  void PresentLeagueRankUp(const metagame::LeagueRanking& ranking, int32_t previousPosition, int32_t currentPosition,
                           Callback callback, Callback finishedPresentingCallback) override;
  void PresentPendingChests(Callback callback, Callback finishedPresentingCallback) override;
  void PresentInterruptedBag(Callback callback, Callback finishedPresentingCallback) override;
  void PresentTournamentTransition(Callback callback, Callback finishedPresentingCallback) override;
  void PresentSeasonStart(Callback callback, Callback finishedPresentingCallback) override;
  void PresentSeasonEnd(Callback callback, Callback finishedPresentingCallback) override;
  void PresentPreviousSeasonRewards(Callback callback, Callback finishedPresentingCallback) override;
  void PresentChampionBadgePopup(Callback callback, Callback finishedPresentingCallback) override;
  void PresentMaxedTradeCardAvailablePopup(Callback finishedPresentingCallback) override;
  void PresentMaxedCardShopSection() override;

  // ---- IMainHubOfferPresenter ----
  void ShowSpecialOffer(engine::Transform* positionReference, const metagame::SpecialOfferPackData& offer,
                        const std::string& location, Callback presented, Callback finished) override;
  void ShowRemoteOffer(engine::Transform* positionReference, const metagame::RemoteOffer& offer,
                       const std::string& location, Callback presented, Callback finished) override;
  void ShowArenaOffer(engine::Transform* positionReference, const metagame::ArenaOfferPackData& offer,
                      const std::string& location, Callback presented, Callback finished) override;
  void ShowPiggyBankOffer(const std::string& location, Callback presented, Callback finished) override;
  void ShowDoubleLossOffer(Callback finished) override;

  // ---- The hub's own ----
  // The detail screen of the kept copy `offer`, bought through `purchaseHandler`.
  void ShowOffer(engine::Transform* positionReference, std::shared_ptr<const metagame::IOffer> offer,
                 std::shared_ptr<IOfferPurchaseHandler> purchaseHandler, const std::string& location,
                 Callback presented, Callback finished);
  // The profile popup hub of the player on that tab, closed by itself.
  void ShowProfilePopup(int32_t initialTab);
  bool CanShowOffersAutomatically() const;
  // Starts loading the offer's art and answers whether it is there already.
  bool OfferAssetsAreReady(const metagame::IOffer& offer);
  void ShowUnexpectedError(const std::string& code);

 private:
  void TriggerOffersPopup(metagame::HookType hook, Callback finished);
  bool TriggerRemoteOfferPopupIfNeeded(metagame::HookType hook, Callback finished);
  void TriggerPiggyBankPopup(Callback finished);
  // The piggy-bank popup in offer mode for the offer a remote action marked, once per mark (false: none to show;
  // true: shown, or `finished` run when it could not be built).
  bool TriggerPiggyBankContextualOfferIfNeeded(const Callback& finished);
  // Presents the piggy-bank popup through the queue (true); without one runs `finished` (false).
  bool ShowPiggyBankPopup(const std::string& location, PiggyBankPopupMode mode, Callback presented, Callback finished);
  void TriggerPendingChest(Callback finished);
  void TriggerInterruptedBag(Callback finished);
  void PresentSeasonPopup(bool start, Callback finished);
  // Presents `screen` through the queue (true); without one runs `finished` (false).
  bool PresentOrFinish(framework::ViewControllerPtr screen, const Callback& finished);
  // Presents the screen that runs `finished` itself; without one, runs it.
  void PresentFinishing(const std::shared_ptr<IFinishingViewController>& screen, Callback callback, Callback finished);
  // A callback that runs `action` only while the hub exists and is up.
  Callback WhileHub(Callback action) const;

  MainHubPresentationsDependencies deps_;
  const std::weak_ptr<framework::ViewController> hub_;
};

}  // namespace main_hub
