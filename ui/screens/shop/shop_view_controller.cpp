/*
 * Builds the shop page out of section controllers and keeps it current while the tab lives.
 * Construction wires the tap handlers, fills the cells and stacks the sections; the piggy-bank
 * section is built later, by Present or by its cache's observer, and the season card joins once
 * its art arrives. Present refreshes the view and cells first and then presents what the page has
 * recorded, while Dismiss walks the same record. Callbacks handed to sections go through Guarded,
 * so one that fires after the tab is gone does nothing. A null entry in the sections means absent,
 * which is why each use tests it first.
 */
#include "ui/screens/shop/shop_view_controller.h"

#include <utility>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/shop/offer_utils.h"

namespace shop {

namespace {

// A gradient with the same colour at 0 and at 1 and full alpha at both ends, which paints a flat,
// opaque background through an interface that accepts gradients.
engine::Gradient MaxedCardBackground() {
  const engine::Color color = ShopMaxedCardTradeViewController::clockTitleColor;
  engine::Gradient gradient;
  gradient.SetKeys({{color, 0.0f}, {color, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return gradient;
}

// Two remote offers share a section when they look alike and end together.
bool SameSection(const metagame::RemoteOffer* head, const metagame::RemoteOffer* candidate) {
  // All three must match; the packs themselves are not compared. Two offers with the same art and
  // title but expiring at 1000 and 2000 do not match.
  return head->CustomizationAsset() == candidate->CustomizationAsset() &&
         head->ExpirationTime() == candidate->ExpirationTime() && head->StoreTitle() == candidate->StoreTitle();
}

// Converts each pointer to its base type, since a vector of derived pointers does not convert to a
// vector of base pointers by itself. Only pointers are copied: the offers stay owned elsewhere and
// must outlive the use of the result.
template <typename T>
std::vector<const metagame::IOffer*> AsOffers(const std::vector<const T*>& offers) {
  return std::vector<const metagame::IOffer*>(offers.begin(), offers.end());
}

}  // namespace

// The services are references the tab does not own; the sections are shared pointers it takes
// over. Setup runs last because it uses both, as well as the view built by the base.
ShopViewController::ShopViewController(engine::World& world, const std::string& viewTemplate, ShopTabServices services,
                                       ShopSections sections)
    : main_hub::TabBarItemViewController<ShopView>(world, viewTemplate),
      _services(services),
      _sections(std::move(sections)) {
  // A purchase that finishes before the hub has handed over a tab button is harmless:
  // UpdateTabItemView returns early without one.
  _transactionFinished = _services.shopClient.TransactionFinished().Subscribe([this] { UpdateTabItemView(); });
  Setup();
}

// Covers a tab that is deleted without Destroy. After Destroy this does nothing, because the
// observer has already been reset.
ShopViewController::~ShopViewController() { StopObservingPiggyBank(); }

std::string ShopViewController::Text(const std::string& key) { return _services.texts.GetLocalizedString(key, {}); }

std::string ShopViewController::Countdown(int64_t seconds) {
  return metagame::MetagameUtils::PrettyStringFromSeconds(_services.texts, seconds);
}

// The order matters: handlers first, then cells, then the page, and UpdateView last, since it may
// take the skins section off the page again and drop it. The maxed-card section gets its handler
// in AddSections instead.
void ShopViewController::Setup() {
  // The skins handler passes on just the cell id; the purchase flow starts from that id and not
  // from the cell.
  if (_sections.skins) {
    _sections.skins->SetSkinCardsCallback(
        Guarded([this](const ShopSkinCardsInfo& skin) { SkinCardsClickedCallback(skin.cellId); }));
  }
  if (_sections.deals) {
    _sections.deals->SetItemCardsCallback(Guarded(
        [this](const ShopCardsInfo& info, ShopDealCardsViewCell* cell) { ItemCardsClickedCallback(info, cell); }));
    _sections.deals->SetGiftCardsCallback(Guarded(
        [this](const ShopCardsInfo& info, ShopDealCardsViewCell* cell) { GiftCardsClickedCallback(info, cell); }));
  }
  if (_sections.coins) {
    _sections.coins->SetCoinsCallback(
        Guarded([this](const ShopCoinsInfo& info, ShopCoinsViewCell* cell) { CoinsPackClickedCallback(info, cell); }));
  }
  if (_sections.bags) {
    _sections.bags->SetBagsCallback(
        Guarded([this](const shared::ShopBagsInfo& info, ShopBagsViewCell* cell) { BagClickedCallback(info, cell); }));
  }
  if (_sections.strings) {
    _sections.strings->SetConsumablesCallback(
        Guarded([this](const economy::ShopConsumableInfo& info) { ConsumableClickedCallback(info); }));
  }
  if (_sections.skins) _sections.skins->SetupCells();
  if (_sections.deals) _sections.deals->SetupCells();
  if (_sections.coins) _sections.coins->SetupCells();
  if (_sections.bags) _sections.bags->SetupCells();
  if (_sections.strings) _sections.strings->SetupCells();
  AddSections();
  UpdateView();
}

// Each call appends, so the order of calls is the order on the page: special offers, then one call
// per group of remote offers, then arena offers. No field here keeps the resulting controllers;
// Present and Dismiss reach sections through the view's own record.
void ShopViewController::AddOfferSections() {
  ShopView* view = TView();
  metagame::IShopCacheReadonly& shop = _services.shopCache;
  _services.offerSections.AddOffersSection(*view, ShopOfferKind::Special, AsOffers(shop.SpecialOffers().ToVector()));
  std::vector<const metagame::RemoteOffer*> hooked;
  for (const metagame::RemoteOffer* offer : shop.RemoteOffers().ToVector()) {
    // Remote offers without the store hook are left off the page.
    if (offer->Pack().HasHook(metagame::HookType::Store)) hooked.push_back(offer);
  }
  for (const std::vector<const metagame::RemoteOffer*>& group : OfferUtils::Group(hooked, &SameSection)) {
    _services.offerSections.AddOffersSection(*view, ShopOfferKind::Remote, AsOffers(group));
  }
  _services.offerSections.AddOffersSection(*view, ShopOfferKind::Arena, AsOffers(shop.ArenaOffers().ToVector()));
}

// Runs once, from Setup. A section whose switch is off gets no bar but stays in _sections, so
// Destroy still reaches it. Changing a switch later has no effect on the sections placed here.
void ShopViewController::AddSections() {
  ShopView* view = TView();
  const core::RemoteConfigPtr remote = _services.configuration.RemoteConfig();
  // Captures the tab and not a number, so the cache is asked again each time a bar calls it. The
  // deals and skins bars share it because both count down to the same shop refresh time.
  const auto shopTimeLeft = [this] { return Countdown(_services.shopCache.TimeLeft()); };
  if (remote->EnableOffers()) AddOfferSections();
  // Called between the offers and the catalogue on purpose: if the art is ready inside the call,
  // no catalogue section is recorded yet and the card is simply appended.
  AddSeasonSection();
  if (remote->EnableDeals() && _sections.deals) {
    ShopSectionClockTitle* title = view->AddSectionWithClock(_sections.deals, Text("shop_section_cards_title"),
                                                             Text("shop_section_deals_description"));
    title->SetCountdown(shopTimeLeft);
    _sections.deals->SetSectionTitle(title);
    _sections.deals->SetTransitionDelay(viewTransitionDelay);
  }
  if (remote->EnableShopBags() && _sections.bags) {
    _sections.bags->SetSectionTitle(
        view->AddSection(_sections.bags, Text("shop_section_bags_title"), Text("shop_section_bags_description")));
    _sections.bags->SetTransitionDelay(viewTransitionDelay);
  }
  if (remote->EnableConsumables() && _sections.strings) {
    _sections.strings->SetSectionTitle(view->AddSection(_sections.strings, Text("shop_section_strings_title"), ""));
    _sections.strings->SetTransitionDelay(viewTransitionDelay);
  }
  if (remote->EnableSkins() && _sections.skins) {
    ShopSectionClockTitle* title =
        view->AddSectionWithClock(_sections.skins, Text("shop_section_skin_title"), Text("skins_refreshes_in"));
    title->SetCountdown(shopTimeLeft);
    _sections.skins->SetSectionTitle(title);
    _sections.skins->SetTransitionDelay(viewTransitionDelay);
  }
  if (remote->EnableShopGems() && _sections.gems) {
    _sections.gems->SetSectionTitle(view->AddSection(_sections.gems, Text("shop_section_gems_title"), ""));
    _sections.gems->SetTransitionDelay(viewTransitionDelay);
  }
  if (remote->EnableShopCoins() && _sections.coins) {
    _sections.coins->SetSectionTitle(view->AddSection(_sections.coins, Text("shop_section_coins_title"), ""));
    _sections.coins->SetTransitionDelay(viewTransitionDelay);
  }
  // Besides its switch, this section needs a player who has had a maxed card. That is tested at
  // construction, so a first maxed card earned later does not bring the section up in this tab.
  if (remote->EnableMaxedOutCards() && _sections.maxedCardTrade &&
      _services.maxedCardTradeCache.PlayerHasMaxedCardOnce()) {
    ShopSectionClockTitle* title = view->AddSectionWithClock(
        _sections.maxedCardTrade, Text("shop_section_maxed_cards_title"),
        Text("shop_section_maxed_cards_reset_description"), ShopMaxedCardTradeViewController::clockTitleColor,
        ShopMaxedCardTradeViewController::clockSubtitleColor);
    title->SetupBackground(MaxedCardBackground());
    title->SetupTitle(kMaxedCardTitleBackground, std::nullopt);
    title->SetCountdown([this] { return Countdown(_services.maxedCardTradeCache.TimeLeft()); });
    _sections.maxedCardTrade->SetSectionTitle(title);
    _sections.maxedCardTrade->SetTransitionDelay(viewTransitionDelay);
    // The gems promotion is shown over the popup that reported the shortage, not over the hub.
    _sections.maxedCardTrade->SetBuyGemsCallback(
        Guarded([this](framework::IViewController& popup, int32_t gemsMissing) {
          DisplayGemsPromotionPopup(popup, gemsMissing, Location);
        }));
  }
}

// Rebuilds the section from nothing, so it can be called repeatedly: at most one piggy-bank
// section is on the page afterwards, or none.
void ShopViewController::AddPiggyBankSection() {
  ShopView* view = TView();
  if (!view) return;
  // The old section goes before the display test below, so a piggy bank that should no longer be
  // shown disappears. The field is reset as well, which keeps Destroy and PiggyBankSection from
  // seeing a removed controller.
  if (_piggyBankShopViewController) {
    view->RemoveSection(_piggyBankShopViewController);
    _piggyBankShopViewController.reset();
  }
  const metagame::IPiggyBankCacheReadonly& piggyBank = _services.piggyBankCache;
  if (!piggyBank.ShouldDisplayPiggyBank()) return;
  const bool full = piggyBank.IsFull();
  std::shared_ptr<IShopPiggyBankSection> section = _services.piggyBankSections.CreatePiggyBankSection(full);
  if (!section) return;
  const std::optional<PiggyBankAssets> assets = _services.piggyBankSections.LoadPiggyBankAssets();
  ShopSectionTitle* title = nullptr;
  // A full piggy bank gets a countdown bar showing the time left until it expires; one still
  // filling gets a plain bar with a description. Both go in at child index 0, the top of the page.
  if (full) {
    ShopSectionClockTitle* clock = view->AddSectionWithClock(
        section, Text("piggy_bank"), Text("shop_arena_offer_timer"), std::nullopt, std::nullopt, 0);
    clock->SetCountdown([this] { return Countdown(_services.piggyBankCache.GetRemainingTimeToExpire()); });
    title = clock;
  } else {
    title = view->AddSection(section, Text("piggy_bank"), Text("piggy_bank_short_description"), std::nullopt,
                             std::nullopt, 0);
  }
  // Without the bundle's colours the bar keeps its template's look.
  if (assets) {
    title->SetupTitle(assets->ShopSectionTitleBackgroundColor, std::nullopt);
    title->SetupBackground(assets->ShopSectionBackgroundGradient);
  }
  section->SetSectionTitle(title);
  // Moved last, because the local pointer is still used just above.
  _piggyBankShopViewController = std::move(section);
}

// _seasonAssets doubles as the mark that art was already requested, so a second call does not load
// it twice. If the loader returns null the mark stays unset and a later call may try again.
void ShopViewController::AddSeasonSection() {
  const ShopSeasonServices* season = _services.season;
  if (!season || _seasonAssets || !season->premiumCache.IsEnabled()) return;
  const metagame::PlayerSeason* current = season->seasonCache.CurrentSeason();
  if (!current) return;
  // The promise must be stored in the field before OnComplete is attached: the completion can run
  // at once, and PlaceSeasonSection reads the field for the default art.
  _seasonAssets = season->assetLoader.LoadSeasonAssets(current->Season().CustomizationAsset());
  if (!_seasonAssets) return;
  // The art may arrive inside this call, or later while the tab lives.
  _seasonAssets->OnComplete(assets::AssetPromise<std::shared_ptr<const assets::SeasonAssets>>::Completion(
      Guarded([this](const std::shared_ptr<const assets::SeasonAssets>& art) { PlaceSeasonSection(art); })));
}

void ShopViewController::PlaceSeasonSection(const std::shared_ptr<const assets::SeasonAssets>& art) {
  ShopView* view = TView();
  const metagame::PlayerSeason* current = _services.season->seasonCache.CurrentSeason();
  // Time may have passed since the request, so the conditions are tested again: the view may be
  // gone, the season may have ended, or the card may already be placed.
  if (!view || _seasonCard || !current) return;
  std::shared_ptr<ShopSeasonCardViewController> card = _services.screens.CreateShopSeasonCardViewController();
  if (!card) return;
  // Right after the offer sections: before the first catalogue section on the page, whatever came since.
  const framework::IViewController* catalogue[] = {
      _sections.deals.get(), _sections.bags.get(),  _sections.strings.get(),       _sections.skins.get(),
      _sections.gems.get(),  _sections.coins.get(), _sections.maxedCardTrade.get()};
  int position = -1;
  const std::vector<ShopView::Controller> onPage = view->SectionControllers();
  for (size_t i = 0; i < onPage.size() && position < 0; ++i) {
    for (const framework::IViewController* section : catalogue) {
      if (section && section == onPage[i].get()) position = static_cast<int>(i);
    }
  }
  // Falls back to the promise's default look when no art came. If that is null too, the colours
  // stay empty and the bar keeps its template's look.
  const std::shared_ptr<const assets::SeasonAssets> look = art ? art : _seasonAssets->Default();
  std::optional<engine::Color> titleColor, subtitleColor;
  if (look) {
    titleColor = look->ShopCustomization().titleColor;
    subtitleColor = look->ShopCustomization().subtitleColor;
  }
  ShopSectionClockTitle* title =
      view->AddSectionWithClock(card, Text(current->Season().NameKey()), "", titleColor, subtitleColor, position);
  // Looks the season up on each call instead of holding the pointer found above, which could go
  // stale when the season changes. With no current season the text is empty.
  title->SetCountdown([this] {
    const metagame::PlayerSeason* season = _services.season->seasonCache.CurrentSeason();
    return season ? Countdown(season->Season().RemainingTime()) : std::string();
  });
  if (look) {
    title->SetupTitle(look->ShopCustomization().titleBackgroundColor, look->ShopCustomization().titleSprite);
    title->SetupBackground(look->ShopCustomization().subtitleBackgroundGradient);
  }
  card->SetSectionTitle(title);
  card->OnClicked = Guarded([this] { OpenSeasonPass(); });
  // From here on the field marks the card as placed, and a further completion returns early.
  _seasonCard = std::move(card);
}

void ShopViewController::OpenSeasonPass() {
  const metagame::PlayerSeason* season = _services.season->seasonCache.CurrentSeason();
  if (!season) return;
  const std::shared_ptr<main_hub::IBattlePassViewController> pass =
      _services.screens.CreateBattlePassViewController(*season, _services.wallet);
  if (!pass) return;
  // The callback holds the screen weakly. A strong pointer would make the screen own a callback
  // that owns the screen, and it would never be freed.
  pass->SetupCallbacks([weak = std::weak_ptr<main_hub::IBattlePassViewController>(pass)] {
    if (const std::shared_ptr<main_hub::IBattlePassViewController> shown = weak.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  });
  _services.analytics.EnteredBattlePassScreen();
  _services.hub.PresentViewController(pass);
}

// Resetting the observer makes repeated calls harmless; Present, Destroy and the destructor all
// rely on this.
void ShopViewController::StopObservingPiggyBank() {
  if (_piggyBankObserver) _services.piggyBankCache.RemoveObserverCallback(_piggyBankObserver);
  _piggyBankObserver.reset();
}

std::string ShopViewController::GetName() { return Text("tab_shop_label"); }

std::optional<engine::Sprite> ShopViewController::GetIcon() {
  const ShopView* view = TView();
  return view ? view->GetIcon() : std::nullopt;
}

void ShopViewController::SetupTabItemView(main_hub::MainHubTabBarItemView* tabItemView) {
  _tabItemView = tabItemView;
  UpdateTabItemView();
}

// Offers win over gifts: with both an unseen offer and a pending gift the offer message shows, and
// once the offers are seen the next call shows the gift message. Unlike the page's sections, the
// switches are read afresh here.
void ShopViewController::UpdateTabItemView() {
  main_hub::MainHubTabBarItemView* tab = _tabItemView.Get();
  if (!tab) return;
  const core::RemoteConfigPtr remote = _services.configuration.RemoteConfig();
  if (remote->EnableOffers() && !_services.shopCache.HasSeenAllShopOffers()) {
    tab->ActivateMessage(Text("tab_bar_special_offer_available"));
  } else if (remote->EnableDeals() && _services.shopCache.HasPendingGift()) {
    tab->ActivateMessage(Text("new_gift_label"));
  } else {
    tab->DeactivateMessage();
  }
}

// The gems section may exist without a bar when its switch was off at construction; it is the
// section's own record of its bar that decides the target.
void ShopViewController::ScrollToGems(bool fromExternalView) {
  if (_sections.gems) TView()->ScrollToSection(_sections.gems->GetSectionTitle(), fromExternalView);
}

void ShopViewController::ScrollToCoins(bool fromExternalView) {
  if (_sections.coins) TView()->ScrollToSection(_sections.coins->GetSectionTitle(), fromExternalView);
}

void ShopViewController::ScrollToMaxedCard(bool fromExternalView) {
  if (_sections.maxedCardTrade) {
    TView()->ScrollToSection(_sections.maxedCardTrade->GetSectionTitle(), fromExternalView);
  }
}

// The disabled state is set before the cells are set up or reset, so that the new cells are made
// under the current state. The shop client reports whether a refresh is still awaited.
void ShopViewController::UpdateCells() {
  const bool waiting = _services.shopClient.WaitingForRefresh();
  if (_sections.skins) _sections.skins->SetupDisabled(waiting);
  if (_sections.deals) _sections.deals->SetupDisabled(waiting);
  if (_sections.skins) _sections.skins->SetupCells();
  if (_sections.strings) _sections.strings->UpdateCells();
  if (_sections.deals) _sections.deals->ResetCells();
}

void ShopViewController::UpdateView() {
  if (_sections.gems) _sections.gems->ReloadCellsWithoutInstantiate();
  // A skins section with no cards is removed in three steps: off the page while the pointer can
  // still identify it, then destroyed, then reset. The null pointer makes every later use skip it,
  // so Destroy does not destroy it a second time.
  if (_sections.skins && !_sections.skins->CardsDisplayed()) {
    if (ShopView* view = TView()) view->RemoveSection(_sections.skins);
    _sections.skins->Destroy();
    _sections.skins.reset();
  }
}

// The monitor brackets the base class's presentation, so its span covers exactly that call.
void ShopViewController::PresentImplementation() {
  _services.viewOpeningMonitor.Start(Location);
  TabBarItemViewController<ShopView>::PresentImplementation();
  _services.viewOpeningMonitor.Complete();
}

// Everything that adds or drops sections comes before the loop that presents them, so a fresh
// piggy bank is included and an emptied skins section is not. The frame-rate monitor started here
// runs until Dismiss.
void ShopViewController::Present() {
  _services.fpsMonitor.Start(Location);
  AddPiggyBankSection();
  // Drops the observer of the previous presentation first; otherwise each visit would add another
  // and one cache change would rebuild the section several times.
  StopObservingPiggyBank();
  _piggyBankObserver = core::MakeCacheObserver<metagame::IPiggyBankCacheReadonly>(
      Guarded([this](const metagame::IPiggyBankCacheReadonly&) { AddPiggyBankSection(); }));
  _services.piggyBankCache.AddCacheObserverCallback(_piggyBankObserver, true);
  _services.shopCache.SeenShop();
  // Must come before UpdateTabItemView, which reads whether all offers were seen; in the other
  // order the button would still announce offers the player is now looking at.
  _services.shopCache.SeenShopOffers();
  UpdateTabItemView();
  ShopView* view = TView();
  // Each presentation starts at the top, so an immediate scroll to a section has to be made after
  // Present, not before.
  if (view) view->SetVerticalScrollNormalizedPosition(1.0f);
  UpdateView();
  UpdateCells();
  if (view) {
    // SectionControllers returns its own list, so a section that changes the page while being
    // presented does not disturb this loop.
    for (const ShopView::Controller& section : view->SectionControllers()) section->Present();
  }
  if (_services.wallet) _services.wallet->SetDarkBackground();
  if (main_hub::MainHubCamera* camera = _services.camera.Get()) camera->SetCameraActive(false);
}

// Reverses the wallet background, the camera and the frame-rate monitor set by Present. The
// piggy-bank observer is left in place, so that section keeps following its cache while the tab is
// hidden.
void ShopViewController::Dismiss() {
  if (ShopView* view = TView()) {
    for (const ShopView::Controller& section : view->SectionControllers()) section->Dismiss();
  }
  if (_services.wallet) _services.wallet->SetLightBackground();
  if (main_hub::MainHubCamera* camera = _services.camera.Get()) camera->SetCameraActive(true);
  _services.fpsMonitor.Complete();
  _services.offerSections.UnregisterAssets();
}

// Cuts the piggy-bank observer and the purchase subscription before the sections are destroyed, so
// neither brings work to sections being torn down.
void ShopViewController::Destroy() {
  TabBarItemViewController<ShopView>::Destroy();
  StopObservingPiggyBank();
  _transactionFinished = core::Subscription();
  // Generic because the sections have different types; the null test skips those not given, the
  // skins dropped by UpdateView, and a piggy bank or season card that was never placed.
  const auto destroy = [](const auto& section) {
    if (section) section->Destroy();
  };
  destroy(_sections.strings);
  destroy(_sections.coins);
  destroy(_sections.bags);
  destroy(_sections.gems);
  destroy(_sections.deals);
  destroy(_sections.skins);
  destroy(_sections.maxedCardTrade);
  destroy(_piggyBankShopViewController);
  destroy(_seasonCard);
}

}  // namespace shop
