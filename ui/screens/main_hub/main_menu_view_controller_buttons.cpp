// The home tab's side buttons and entries: free coins and free strings by
// rewarded video, the league, the champion badge with its device-wide
// memory, the one offer button, and the season and quests entries.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/protocol/veskel_codes.h"
#include "ui/screens/main_hub/main_menu_view_controller.h"

namespace main_hub {

namespace {

constexpr const char* kAdsVariation = "Ads";
constexpr const char* kFreeCoinsKey = "popup_coins_description";
constexpr const char* kFreeStringsKey = "popup_strings_description";

// Copies the inventory into the flat list that the analytics calls take, leaving out entries
// without an item.
std::vector<gameplay_data::PlayerItemInfo> AllItems(const metagame::IInventoryCacheReadonly& inventory) {
  std::vector<gameplay_data::PlayerItemInfo> items;
  for (const auto& [id, item] : inventory.Inventory()) {
    if (item) items.push_back(*item);
  }
  return items;
}

// Gives null when the screen has no view, so callers that dereference the result must check it.
ui::RectTransform* RectOf(framework::IViewController& screen) {
  framework::View* view = screen.View();
  return view ? ui::RectTransform::Of(view->GetGameObject()) : nullptr;
}

// The first offer of `offers` that can be bought and passes `admit`.
template <typename Offer, typename Admit>
const Offer* FirstBuyable(const metagame::OfferSequence<Offer>& offers, Admit admit) {
  // The sequence's order decides between several matches. The result points into that sequence and
  // must not be kept past a change of it; AddOfferButton makes a copy for the tap.
  for (const Offer& offer : offers) {
    if (metagame::OfferExtensions::CanPurchase(offer) && admit(offer)) return &offer;
  }
  return nullptr;
}

}  // namespace

// ---- Free coins and free strings ----

bool MainMenuViewController::CanGetFreeCoins() const {
  return deps_.ads.CanGetFreeCoins(deps_.playerCache.SoftCurrency());
}

bool MainMenuViewController::CanGetFreeStrings() const {
  return deps_.ads.CanGetFreeStrings(deps_.inventory.StringsCount());
}

// Shared by the coins and strings buttons, which differ in the slot, the tap and the view method
// `add`. The slot keeps the controller alive, and it is filled before the attach and the view call
// that use it. Returns false if the factory gave no button.
template <typename Button>
bool MainMenuViewController::AddFreeVideoButton(std::shared_ptr<Button>& slot, std::shared_ptr<Button> button,
                                                std::function<void()> tap,
                                                void (MainMenuView::*add)(ui::RectTransform*, bool)) {
  slot = std::move(button);
  if (!slot) return false;
  slot->Setup(std::move(tap));
  AttachViewController(slot);
  (TView()->*add)(RectOf(*slot), _loaded);
  return true;
}

void MainMenuViewController::SetupFreeCoinsButton() {
  MainMenuView* view = TView();
  // The view's transform tells whether the button has been added already. The `&&` therefore
  // creates it on the first call only, and later calls go straight to the visibility below.
  if (!view->FreeCoinsTransform() &&
      !AddFreeVideoButton(
          _freeCoinsButtonVc, deps_.viewControllerFactory.CreateFreeCoinsButtonViewController(),
          [this] {
            // `keep` can only hide the button: when it is true, the ad service is still asked
            // whether another video is allowed.
            WatchCoinsVideo([this](bool keep) { TView()->SetFreeCoinsButtonVisibility(keep && CanGetFreeCoins()); });
          },
          &MainMenuView::AddFreeCoinsButton)) {
    return;
  }
  view->SetFreeCoinsButtonVisibility(CanGetFreeCoins() && !_isPresenting);
}

void MainMenuViewController::SetupFreeStringsButton() {
  MainMenuView* view = TView();
  if (!view->FreeStringsTransform() &&
      !AddFreeVideoButton(
          _freeStringsButtonVc, deps_.viewControllerFactory.CreateFreeStringsButtonViewController(),
          [this] {
            WatchStringsVideo(
                [this](bool keep) { TView()->SetFreeStringsButtonVisibility(keep && CanGetFreeStrings()); });
          },
          &MainMenuView::AddFreeStringsButton)) {
    return;
  }
  // Coins take precedence: when both videos are available, only the coins button shows. The
  // strings button appears once coins are not on offer and nothing is being presented.
  const bool visible = CanGetFreeStrings() && !CanGetFreeCoins() && !_isPresenting;
  view->SetFreeStringsButtonVisibility(visible);
  // The banner event is tied to the visible case, so a setup that hides the button reports
  // nothing.
  if (visible) {
    deps_.analytics.SendFreeStringsBannerShow(kFreeStringsLocation, AllItems(deps_.inventory),
                                              gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID,
                                              kFreeStringsBannerQuantity);
  }
}

void MainMenuViewController::SetMusicVolume(float volume) {
  if (deps_.audioPlayer) deps_.audioPlayer->SetMusicVolume(volume);
}

void MainMenuViewController::ShowVideoMessage(const std::string& messageKey,
                                              const services::LocalizationArguments& arguments) {
  deps_.sceneWireframe.ShowMessage(deps_.texts.GetLocalizedString(messageKey, arguments), nullptr);
}

// Builds the error callback for both videos. It shows the message, restores the sound and then
// tells the caller whether to keep the button.
services::AdsError MainMenuViewController::VideoError(KeepWatching completion) {
  return [this, alive = std::weak_ptr<bool>(alive_), completion](const std::string& key, const std::string& code) {
    if (alive.expired()) return;
    ShowVideoMessage(key, {});
    SetMusicVolume(1.0f);
    // Too many requests is the one code that gives false and so hides the button. After other
    // errors the button may stay for another try.
    if (completion) completion(code != protocol::VeskelCodes::TooManyRequests);
  };
}

// Mutes the music, asks for the video and leaves the rest to the two callbacks, each of which sets
// the volume back to 1 before it calls `completion`.
void MainMenuViewController::WatchCoinsVideo(KeepWatching completion) {
  // Read up front and captured by value, so the reply need not ask the view where the coins come
  // from.
  const engine::Vector3 origin = TView()->FreeCoinsOriginPosition();
  SetMusicVolume(0.0f);
  deps_.analytics.ClickedGetFreeCoins();
  deps_.ads.GetFreeCoins(
      [this, alive = std::weak_ptr<bool>(alive_), origin, completion](int32_t prize, int32_t remaining) {
        if (alive.expired()) return;
        ShowVideoMessage(kFreeCoinsKey, {std::to_string(prize)});
        deps_.analytics.CoinsVariation(prize, kAdsVariation);
        if (deps_.wallet) {
          // The balance is taken as already holding the prize: with 300 coins after a prize of 50,
          // the counter runs from 250 and gains 50.
          deps_.wallet->RunCoinsAnimation(deps_.playerCache.SoftCurrency() - prize, prize, origin, nullptr);
        }
        SetMusicVolume(1.0f);
        // With no videos remaining this passes false, and the button is hidden without a further
        // look at the ad service.
        if (completion) completion(remaining > 0);
      },
      VideoError(completion));
}

// Works like the coins video, but has no wallet animation, since strings are inventory items and
// not a currency.
void MainMenuViewController::WatchStringsVideo(KeepWatching completion) {
  SetMusicVolume(0.0f);
  deps_.analytics.ClickedGetFreeStrings();
  deps_.ads.GetFreeStrings(
      [this, alive = std::weak_ptr<bool>(alive_), completion](const std::string& itemId, int32_t quantity,
                                                              int32_t remaining) {
        if (alive.expired()) return;
        ShowVideoMessage(kFreeStringsKey, {std::to_string(quantity)});
        // Read when the reply arrives, not at the tap, and used for both events so that they
        // describe the same inventory.
        const std::vector<gameplay_data::PlayerItemInfo> items = AllItems(deps_.inventory);
        deps_.analytics.SendFreeStringsBannerClick(kAdsVariation, items, itemId, quantity);
        deps_.analytics.SendCardVar(items, itemId, quantity, kAdsVariation);
        SetMusicVolume(1.0f);
        if (completion) completion(remaining > 0);
      },
      VideoError(completion));
}

// ---- League ----

void MainMenuViewController::SetupLeagueButton() {
  const shared::ViewAssetsFactory* art = deps_.viewAssets;
  // The sprite lookup captures the factory pointer and not the tab; with no factory it yields no
  // sprite, and the view still gets the league.
  TView()->SetupLeague(
      deps_.texts, deps_.leagueCache.GetCurrentLeague(), [this] { ClickedOnLeague(); },
      [art](const std::string& name) { return art ? art->GetLeagueSprite(name) : std::nullopt; });
}

void MainMenuViewController::ClickedOnLeague() {
  MainHubPresentRequestPool* pool = deps_.presentRequestPool;
  // A waiting league change is presented instead of the ranking. The ranking opens only if there
  // is no pool or it had nothing to present for this trigger.
  if (pool && pool->PresentAny(deps_.hub.Presenter(), {MainHubTrigger::LeagueChange})) return;
  OpenRanking(0);
}

// ---- Champion badge ----

void MainMenuViewController::SetupChampionBadgeButton() {
  const metagame::IChampionBadgeCacheReadonly& badges = deps_.championBadgeCache;
  MainMenuView* view = TView();
  // A missing or expired badge hides the button first, before the asset checks, so hiding works
  // even when the assets are not there.
  if (!badges.HasBadge() || badges.IsExpired()) {
    view->SetChampionBadgeButtonVisibility(false);
    return;
  }
  if (!deps_.championBadgeAssets || !deps_.viewAssets || !deps_.clock) return;
  const assets::ChampionBadgeAssetsPtr art = deps_.championBadgeAssets->GetChampionBadgeAssetsByLevel(badges.Level());
  // Takes a pointer to the member that holds the sprite's name, so one lambda serves both sprites.
  // It captures `art` by reference and must not outlive this method.
  const auto sprite = [this, &art](const std::string assets::ChampionBadgeAssets::*name) {
    return art ? deps_.viewAssets->GetChampionBadgeSprite((*art).*name) : std::nullopt;
  };
  view->AddChampionBadgeButton(badges, art, sprite(&assets::ChampionBadgeAssets::badgeBaseSpriteName),
                               sprite(&assets::ChampionBadgeAssets::badgeWhitesSpriteName), _profilePicture,
                               *deps_.clock,
                               WhileAlive([](MainMenuViewController& tab) { tab.OpenChampionBadgePopup(); }));
}

void MainMenuViewController::OpenChampionBadgePopup() {
  const std::shared_ptr<IChampionBadgePopupViewController> popup =
      deps_.viewControllerFactory.CreateChampionBadgePopupViewController(deps_.hub);
  if (!popup) return;
  popup->Setup(
      [weak = std::weak_ptr<IChampionBadgePopupViewController>(popup),
       expired = WhileAlive([](MainMenuViewController& tab) {
         if (tab.deps_.championBadgeCache.IsExpired()) tab.TView()->SetChampionBadgeButtonVisibility(false);
       })] {
        expired();
        if (const auto shown = weak.lock()) {
          shown->DismissViewController();
          shown->Destroy();
        }
      },
      Location);
  deps_.hub.PresentViewController(popup);
}

// Compares the badge with the values last stored on the device, and reports a badge only when one
// of the three has changed. If level 3 is stored and the badge is now level 4, the new values are
// saved and the event is sent; the next call finds them equal and returns.
void MainMenuViewController::CheckChampionBadgeReceived() {
  engine::Preferences* preferences = deps_.devicePreferences;
  if (!preferences) return;
  const metagame::IChampionBadgeCacheReadonly& badges = deps_.championBadgeCache;
  const int32_t hasBadge = badges.HasBadge() ? 1 : 0;
  if (preferences->GetInt(kChampionBadgeHasBadgeKey) == hasBadge &&
      preferences->GetInt(kChampionBadgeLevelKey) == badges.Level() &&
      preferences->GetInt(kChampionBadgeRefuseCountKey) == badges.RefuseCount()) {
    return;
  }
  preferences->SetInt(kChampionBadgeHasBadgeKey, hasBadge);
  preferences->SetInt(kChampionBadgeLevelKey, badges.Level());
  preferences->SetInt(kChampionBadgeRefuseCountKey, badges.RefuseCount());
  preferences->Save();
  // Losing the badge is stored above but not reported. Because the stored flag is then 0, a badge
  // won again counts as new, even at the same level.
  if (hasBadge)
    deps_.analytics.ChampionBadgeReceived(badges.Level(), badges.Group(), badges.TourId(), ChampionBadgeLocation);
}

// ---- The offer button ----

bool MainMenuViewController::CanSetupOffers() const {
  return deps_.offers && deps_.shopCache && deps_.playerCache.IsShopUnlocked() &&
         deps_.configuration->RemoteConfig()->EnableOffers();
}

void MainMenuViewController::SetupOfferButtons() {
  if (!CanSetupOffers()) return;
  // When the pool asks for double-loss offers, they take the place outright: the other offers are
  // not tried, even if no valid double-loss offer exists.
  if (deps_.presentRequestPool && deps_.presentRequestPool->ShouldShowDoubleLossOffers()) {
    SetupDoubleLossOfferButton();
    return;
  }
  // The order is the priority, and the first method to return true ends the search. With a full
  // piggy bank and a buyable arena offer but no special offer, the piggy bank wins. The
  // double-loss offer is the fallback.
  if (SetupSpecialOfferButton() || SetupPiggyBankButton() || SetupRemoteOfferButton() || SetupArenaOfferButton()) {
    return;
  }
  SetupDoubleLossOfferButton();
}

void MainMenuViewController::SetupDoubleLossOfferButton() {
  // AddDoubleLossOfferButton dereferences the cache and reads its offer unchecked, so both tests
  // belong before the call.
  if (deps_.oneTimeOfferCache && deps_.oneTimeOfferCache->HasValidOffer()) AddDoubleLossOfferButton();
}

// Like its neighbours, returns true when an offer was found, which stops the search in
// SetupOfferButtons.
bool MainMenuViewController::SetupSpecialOfferButton() {
  const metagame::SpecialOfferPackData* offer =
      FirstBuyable(deps_.shopCache->SpecialOffers(), [](const metagame::SpecialOfferPackData&) { return true; });
  if (!offer) return false;
  AddOfferButton(*offer, &IMainHubOfferPresenter::ShowSpecialOffer);
  return true;
}

bool MainMenuViewController::SetupPiggyBankButton() {
  const metagame::IPiggyBankCacheReadonly* piggyBank = deps_.piggyBankCache;
  // Being displayable is not enough: a piggy bank that is still filling leaves the place to the
  // next kind of offer.
  if (!piggyBank || !piggyBank->ShouldDisplayPiggyBank() || !piggyBank->IsFull()) return false;
  AddPiggyBankButton();
  return true;
}

bool MainMenuViewController::SetupRemoteOfferButton() {
  const metagame::RemoteOffer* offer =
      FirstBuyable(deps_.shopCache->RemoteOffers(),
                   [](const metagame::RemoteOffer& o) { return o.Pack().HasHook(metagame::HookType::Home); });
  if (!offer) return false;
  AddOfferButton(*offer, &IMainHubOfferPresenter::ShowRemoteOffer);
  return true;
}

bool MainMenuViewController::SetupArenaOfferButton() {
  const metagame::ArenaOfferPackData* offer =
      FirstBuyable(deps_.shopCache->ArenaOffers(), [](const metagame::ArenaOfferPackData&) { return true; });
  if (!offer) return false;
  AddOfferButton(*offer, &IMainHubOfferPresenter::ShowArenaOffer);
  return true;
}

void MainMenuViewController::AddDoubleLossOfferButton() {
  const metagame::IOneTimeOfferCacheReadonly& cache = *deps_.oneTimeOfferCache;
  const networking::MatchEndOfferMessage& offer = cache.GetOffer();
  const metagame::TourConfig tour =
      deps_.toursConfig ? deps_.toursConfig->GetTourById(cache.GetTourId()) : metagame::TourConfig();
  // A player without an unlocked tour is reported with an empty tour id.
  const std::optional<metagame::TourConfig> highest = deps_.playerCache.HighestUnlockedTour();
  const std::string highestId = highest ? highest->TourId() : std::string();
  const int32_t trophies = deps_.playerCache.Trophies();
  const int32_t entryFee = tour.EntryFee();
  const int32_t reward = offer.SoftCurrencyReward;
  const int32_t cost = offer.HardCurrencyCost;
  // The id and the numbers above are copied and captured by value. The click event thus carries
  // the same figures as the show event, even if the cache has changed in between.
  const std::string tourId = cache.GetTourId();
  deps_.analytics.DoubleDefeatOfferBannerShow(highestId, trophies, tourId, entryFee, reward, cost);
  const std::shared_ptr<IOfferButtonViewController> button =
      deps_.viewControllerFactory.CreateDoubleLossOfferButtonViewController();
  if (!button) return;
  PlaceOfferButton(button, [this, highestId, trophies, tourId, entryFee, reward, cost] {
    deps_.analytics.DoubleDefeatOfferBannerClick(highestId, trophies, tourId, entryFee, reward, cost);
    deps_.offers->ShowDoubleLossOffer(nullptr);
  });
}

void MainMenuViewController::AddPiggyBankButton() {
  const std::shared_ptr<IOfferButtonViewController> button =
      deps_.viewControllerFactory.CreatePiggyBankButtonViewController();
  if (!button) return;
  PlaceOfferButton(button, [this] { deps_.offers->ShowPiggyBankOffer(Location, nullptr, nullptr); });
}

// One body for special, remote and arena offers. `show` is the presenter method for the offer's
// type, and the compiler checks that the two match.
template <typename Offer>
void MainMenuViewController::AddOfferButton(const Offer& offer,
                                            void (IMainHubOfferPresenter::*show)(engine::Transform*, const Offer&,
                                                                                 const std::string&,
                                                                                 IMainHubOfferPresenter::Callback,
                                                                                 IMainHubOfferPresenter::Callback)) {
  deps_.analytics.ShownOfferButton(offer, Location);
  const std::shared_ptr<IOfferButtonViewController> button =
      deps_.viewControllerFactory.CreateOfferButtonViewController(offer);
  if (!button) return;
  // The cache may replace its offers before the tap: the button keeps its own copy.
  const auto kept = std::make_shared<const Offer>(offer);
  // The button stores this callback, so it is captured weakly to avoid a cycle in which the button
  // would keep itself alive.
  PlaceOfferButton(button, [this, kept, show, weak = std::weak_ptr<IOfferButtonViewController>(button)] {
    deps_.analytics.ClickedOfferButton(*kept, Location);
    const std::shared_ptr<IOfferButtonViewController> shown = weak.lock();
    // The presenter gets the button's transform if the button and its view still exist, and null
    // otherwise; the offer is shown in both cases.
    ui::RectTransform* rect = shown ? RectOf(*shown) : nullptr;
    (deps_.offers->*show)(rect ? &rect->GetTransform() : nullptr, *kept, Location, nullptr, nullptr);
  });
}

// Keeps the rule that the tab has one offer button at a time: whatever was there is detached
// before the new one is stored, attached and added to the view.
void MainMenuViewController::PlaceOfferButton(const std::shared_ptr<IOfferButtonViewController>& button,
                                              std::function<void()> clicked) {
  const auto removal = WhileAlive([](MainMenuViewController& tab) { tab.RemoveOfferButton(); });
  button->SetupCallbacks(removal, removal,
                         WhileAlive([clicked = std::move(clicked)](MainMenuViewController&) { clicked(); }));
  // The exchange empties the field before the detach call runs, so the field does not refer to a
  // button that is being detached.
  if (_offerButtonVc) DettachViewController(std::exchange(_offerButtonVc, nullptr));
  _offerButtonVc = button;
  AttachViewController(button);
  TView()->AddOfferButton(RectOf(*button), _loaded, true);
}

// Called by the button's own callbacks. The animation cycle is stopped before the button goes, and
// the search then starts again, so the next offer in line can take the free place.
void MainMenuViewController::RemoveOfferButton() {
  TView()->UnregisterOfferButtonAnimationCycle();
  if (_offerButtonVc) DettachViewController(std::exchange(_offerButtonVc, nullptr));
  SetupOfferButtons();
}

// ---- Season and quests entries ----

void MainMenuViewController::ClickedOnSeason(const metagame::PlayerSeason* season, SeasonState state) {
  MainHubPresentRequestPool* pool = deps_.presentRequestPool;
  // Rewards left from the previous season come first; if they are presented, this tap does not
  // open the current season.
  if (pool && pool->PresentAny(deps_.hub.Presenter(), {MainHubTrigger::PreviousSeasonRewards})) return;
  // Without a season the tap has no further effect.
  if (season) OpenSeasonPopup(*season, state);
}

void MainMenuViewController::OpenSeasonPopup(const metagame::PlayerSeason& season, SeasonState state) {
  // Quests that wait to be claimed or have not been seen lead straight to the Challenges tab;
  // other states open on Rewards.
  const BattlePassTab tab = state == SeasonState::HasClaimableQuests || state == SeasonState::HasUnseenQuests
                                ? BattlePassTab::Challenges
                                : BattlePassTab::Rewards;
  const std::shared_ptr<IBattlePassViewController> screen =
      deps_.viewControllerFactory.CreateBattlePassViewController(season, deps_.wallet.get(), tab);
  if (!screen) return;
  screen->SetupCallbacks(
      [weak = std::weak_ptr<IBattlePassViewController>(screen), refresh = WhileAlive([](MainMenuViewController& home) {
                                                                  if (home._seasonButtonVc)
                                                                    home._seasonButtonVc->SetupProgress();
                                                                })] {
        if (const auto shown = weak.lock()) {
          shown->DismissViewController();
          shown->Destroy();
        }
        refresh();
      });
  deps_.analytics.EnteredBattlePassScreen();
  deps_.hub.PresentViewController(screen);
}

void MainMenuViewController::ClickedOnQuests(QuestsState state) { OpenQuestsPopup(state); }

void MainMenuViewController::OpenQuestsPopup(QuestsState /*state*/) {
  const std::shared_ptr<IQuestsPopupViewController> popup =
      deps_.viewControllerFactory.CreateQuestsViewController(deps_.hub);
  if (!popup) return;
  const std::weak_ptr<IQuestsPopupViewController> weak = popup;
  // The first callback needs both the popup and the tab, since it opens the bag over the popup;
  // the second only closes the popup and does without the tab.
  popup->Setup(
      [weak, open = std::weak_ptr<bool>(alive_), this] {
        const std::shared_ptr<IQuestsPopupViewController> shown = weak.lock();
        if (shown && !open.expired()) OpenQuestsBag(*shown);
      },
      [weak] {
        if (const auto shown = weak.lock()) {
          shown->DismissViewController();
          shown->Destroy();
        }
      });
  // The wallet is optional here; without one the popup is still shown, just with no animator set.
  if (deps_.wallet) popup->SetCurrencyAnimator(*deps_.wallet);
  deps_.hub.PresentViewController(popup);
}

// Opens the quest bag on top of the quests popup. It does nothing unless the bag is filled, and
// the index and gem checks of the match bags do not apply.
void MainMenuViewController::OpenQuestsBag(framework::IViewController& popup) {
  const metagame::QuestBag* bag = deps_.bagCache.GetQuestChest();
  if (!bag || !bag->IsFilled() || !deps_.bagsClient) return;
  const std::shared_ptr<IBagOpenViewController> screen = deps_.viewControllerFactory.CreateBagOpenViewController();
  if (!screen) return;
  QuestsButtonView* button = TView()->GetQuestsButtonView();
  const engine::Vector3 origin = button ? button->GetTransform().Position() : engine::Vector3{};
  const std::weak_ptr<IBagOpenViewController> weak = screen;
  const auto success = [this, alive = std::weak_ptr<bool>(alive_), weak, origin](const metagame::BagPrize& prize) {
    const std::shared_ptr<IBagOpenViewController> shown = weak.lock();
    if (!shown || alive.expired()) return;
    shown->ShowDrawnPrizes(prize, [this, alive, weak, prize, origin] {
      const std::shared_ptr<IBagOpenViewController> opened = weak.lock();
      if (!opened || alive.expired()) return;
      opened->DismissViewController();
      opened->Destroy();
      // The tab does its own closing here instead of calling FinishBagOpening, so the monitor is
      // not restarted, matching the start of this opening, which did not restart it either.
      FlyPrizeIn(prize, origin);
    });
  };
  screen->Setup(
      [this, success, failure = BagOpeningFailure(weak, nullptr), type = bag->SubType()] {
        deps_.bagsClient->ClaimQuestChest(success, failure);
        return BagData(type);
      },
      [client = deps_.bagsClient](const metagame::BagPrize& prize) {
        client->ApplyOpeningChestRewards(prize, nullptr);
      },
      nullptr);
  // Presented from the popup and not from the hub, so closing the bag screen returns to the
  // quests.
  popup.PresentViewController(screen);
}

}  // namespace main_hub
