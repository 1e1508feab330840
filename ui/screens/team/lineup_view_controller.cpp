/*
 * Feeds the lineup view from the inventory and player caches and turns its taps into client
 * requests or new screens. An inventory change sets _hasCacheChanged; SetupView does its work only
 * while that flag is set and clears it at the end, so changes made without focus collapse into one
 * rebuild at the next Present. Badges bypass the flag and are recounted on every change. Callbacks
 * given to the view and to opened screens hold their targets weakly, and the cache observer must
 * be removed before the object dies because it captures a plain this.
 */
#include "ui/screens/team/lineup_view_controller.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/team/character_deck_view_controller.h"
#include "ui/screens/team/equip_card_view_controller.h"
#include "ui/screens/team/equip_consumable_view_controller.h"

namespace team {

using gameplay_data::ItemType;

namespace {

// Puts owned items ahead as long as unlock tour numbers differ by less than 100. An owned item of
// tour 7 gets 7 - 100 = -93 and sorts before an unowned one of tour 1, whose key is 1.
constexpr int32_t kOwnedFirstOffset = 100;

}  // namespace

LineupView::ItemLists OrderListsByHasCard(const gameplay_data::IItemConfigCollection& catalogue,
                                          const metagame::IInventoryCacheReadonly& inventory,
                                          const metagame::IToursConfig& tours) {
  // Sorting works on a local copy, so the catalogue keeps its own order. Null configs are dropped
  // on the way, and each key is computed once instead of at every comparison.
  LineupView::ItemLists lists = catalogue.GetItemsByType();
  for (auto& [type, list] : lists) {
    std::vector<std::pair<int32_t, gameplay_data::ItemConfigPtr>> keyed;
    keyed.reserve(list.size());
    for (const gameplay_data::ItemConfigPtr& config : list) {
      if (!config) continue;
      const int32_t key = UnlockTourNumber(tours, *config) - (inventory.HasItem(config->Id()) ? kOwnedFirstOffset : 0);
      keyed.emplace_back(key, config);
    }
    // Compares the keys alone; items with equal keys stay in catalogue order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    list.clear();
    for (auto& entry : keyed) list.push_back(std::move(entry.second));
  }
  return lists;
}

LineupViewController::LineupViewController(engine::World& world, const std::string& viewTemplate,
                                           LineupServices services)
    : main_hub::TabBarItemViewController<LineupView>(world, viewTemplate), _services(std::move(services)) {
  _inventoryObserver = core::MakeCacheObserver<metagame::IInventoryCacheReadonly>(
      [this](const metagame::IInventoryCacheReadonly&) { OnInventoryCacheChanged(); });
  // The first notification arrives during this call, so the services and the observer must be set
  // by now.
  _services.inventoryCache.AddCacheObserverCallback(_inventoryObserver);
}

// Covers a controller dropped without Destroy. After a Destroy, the same observer is removed a
// second time here.
LineupViewController::~LineupViewController() { _services.inventoryCache.RemoveObserverCallback(_inventoryObserver); }

// ---- The hub's tab ----

void LineupViewController::SetupTabItemView(main_hub::MainHubTabBarItemView* tabItemView) {
  _tabItemView = tabItemView;
  // Badges are drawn at once, because changes that came before the button was known could not
  // reach it.
  SetupTabBadge();
  SetupCardBadges();
}

std::optional<engine::Sprite> LineupViewController::GetIcon() {
  const LineupView* view = TView();
  return view ? view->GetIcon() : std::nullopt;
}

std::string LineupViewController::GetName() { return _services.texts.GetLocalizedString(kTabNameKey, {}); }

engine::Transform* LineupViewController::GetDownloadingCharacterPanel() {
  const LineupView* view = TView();
  return view ? view->GetDownloadingCharacterPanel() : nullptr;
}

// ---- Lifecycle ----

void LineupViewController::Present() {
  _services.monitor.Start(kMonitorSource);
  SetupView();
  // Runs even when SetupView returned early because nothing had changed.
  SetupCardBadges();
  if (LineupView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void LineupViewController::Dismiss() {
  if (LineupView* view = TView()) view->ClearTooltips();
  _services.monitor.Complete();
}

void LineupViewController::Destroy() {
  main_hub::TabBarItemViewController<LineupView>::Destroy();
  _services.inventoryCache.RemoveObserverCallback(_inventoryObserver);
}

void LineupViewController::OnInventoryCacheChanged() {
  // Must come before SetupView, which returns at once while the flag is false. Without focus the
  // flag simply stays set until Present.
  _hasCacheChanged = true;
  SetupTabBadge();
  if (HasFocus()) {
    SetupView();
    // The rebuild already drew them; once more as the tab always did.
    if (LineupView* view = TView()) view->UpdateDeckPower(DeckPower());
    SetupAttributesView();
  }
  SetupCardBadges();
}

// Reads the cache afresh on each call, whereas the view's method of the same name reads the decks
// it was last given. The two can differ between a change and the next rebuild.
const gameplay_data::Deck* LineupViewController::ActiveDeck() const {
  const auto& decks = _services.inventoryCache.Decks();
  const int32_t id = _services.inventoryCache.ActiveDeckId();
  if (id < 0 || static_cast<size_t>(id) >= decks.size()) return nullptr;
  return &decks[static_cast<size_t>(id)];
}

int32_t LineupViewController::DeckPower() const {
  const gameplay_data::Deck* deck = ActiveDeck();
  if (!deck) return 0;
  // The sum may throw; the label then shows 0, the same as without an active deck, and the rest of
  // the rebuild goes on.
  try {
    return assets::DeckExtensions::GetDeckPower(*deck, _services.itemAttributes);
  } catch (const std::exception& error) {
    core::Logger::LogError("The active deck's power cannot be summed: {error}", error.what());
    return 0;
  }
}

void LineupViewController::SetupAttributesView() {
  LineupView* view = TView();
  const gameplay_data::Deck* deck = ActiveDeck();
  if (!view || !deck) return;
  std::vector<assets::ItemAttributeData> attributes;
  try {
    // If this throws, the list stays empty and SetupAttributes still runs, clearing the old rows
    // so that they do not pass for the current deck's.
    attributes = assets::DeckExtensions::GetDeckAttributes(*deck, _services.itemAttributes);
  } catch (const std::exception& error) {
    core::Logger::LogError("The active deck's attributes cannot be summed: {error}", error.what());
  }
  for (assets::ItemAttributeData& attribute : attributes) {
    attribute.SetAttributeSprite(_services.viewAssets.GetAbilitySprite(attribute.AttributeIconName()));
  }
  view->SetupAttributes(attributes, _services.playerCache.SlowdownFactor());
}

void LineupViewController::SetupView() {
  LineupView* view = TView();
  // The flag is cleared on the last line only, so a missing view or an exception on the way leaves
  // it set and the next call tries again.
  if (!_hasCacheChanged || !view) return;
  const metagame::IInventoryCacheReadonly& inventory = _services.inventoryCache;
  const auto& decks = inventory.Decks();
  // The view numbers its tabs 0 to deckCount - 1 and uses these as deck ids, so the count fits
  // when unlocked decks come first. With five decks and the first three unlocked, tabs 0, 1 and 2
  // appear.
  const auto deckCount =
      static_cast<int32_t>(std::count_if(decks.begin(), decks.end(), [](const auto& d) { return !d.Locked(); }));
  const metagame::TourConfig tour = _services.toursConfig.GetHighestAffordableUnlockedTour(
      _services.playerCache.InfoPerTour(), _services.playerCache.SoftCurrency());
  const assets::TourCourtAssetsPtr tourAssets = _services.tourAssets.GetTourAssetsById(tour.TourId());
  // The callbacks may outlive the tab, so they hold it weakly and do nothing once it has gone.
  // While one runs, the locked pointer keeps the tab alive.
  const auto self = [weak = weak_from_this()] { return std::dynamic_pointer_cast<LineupViewController>(weak.lock()); };
  // May be null, in which case skins and consumables both count as disabled.
  const core::RemoteConfigPtr remote = _services.configuration.RemoteConfig();
  view->Setup(
      DeckPower(),
      [self](ItemType type) {
        if (auto tab = self()) tab->OnItemClicked(type);
      },
      [self](int32_t deckId) {
        if (auto tab = self()) tab->RequestEquipDeck(deckId);
      },
      [self] {
        if (auto tab = self()) tab->OnSkinsClicked();
      },
      [self] {
        if (auto tab = self()) tab->OnChangeDeckNameClicked();
      },
      OrderListsByHasCard(*_services.itemConfigs, inventory, _services.toursConfig), decks, inventory.ActiveDeckId(),
      tourAssets.get(), _services.itemAssets, _services.itemAttributes, _services.texts, deckCount,
      remote && remote->EnableSkins(), remote && remote->EnableConsumables());
  SetupAttributesView();
  _hasCacheChanged = false;
}

// ---- Badges ----

LineupViewController::BadgeCounts LineupViewController::Counts(std::optional<ItemType> type) const {
  const metagame::IInventoryCacheReadonly& inventory = _services.inventoryCache;
  BadgeCounts counts;
  counts.newCards = type ? inventory.GetNewCardsCount(*type) : inventory.GetNewCardsCount();
  // newCards is already filled at this point, so a throw costs only the upgrades, which stay 0.
  try {
    counts.upgrades = type ? inventory.GetUpgradesAvailable(*type) : inventory.GetUpgradesAvailable();
  } catch (const std::out_of_range& error) {
    // An owned item the catalogue lacks: its upgrades cannot be known, the badge must not take the tab down.
    core::Logger::LogError("Upgrades not counted: {error}", error.what());
  }
  return counts;
}

void LineupViewController::SetupTabBadge() {
  main_hub::MainHubTabBarItemView* button = _tabItemView.Get();
  if (!button) return;
  const auto [newCards, upgrades] = Counts(std::nullopt);
  // New cards take precedence: 2 new and 5 upgrades show a red 2, while 0 new and 5 upgrades show
  // a green 5. The last branch removes a badge left from earlier counts.
  if (newCards >= 1) {
    button->ActivateBadge(std::to_string(newCards), main_hub::BadgeType::Red);
  } else if (upgrades >= 1) {
    button->ActivateBadge(std::to_string(upgrades), main_hub::BadgeType::Green);
  } else {
    button->DeactivateBadge();
  }
}

void LineupViewController::SetupCardBadges() {
  LineupView* view = TView();
  if (!view) return;
  using Badge = economy::LineupViewCardBadge::BadgeType;
  // Visits the types numbered below String, so the string card gets no badge. A new type belongs
  // before String in the enum if it is to have one.
  for (int32_t slot = 0; slot < static_cast<int32_t>(ItemType::String); ++slot) {
    const auto type = static_cast<ItemType>(slot);
    const auto [newCards, upgrades] = Counts(type);
    if (newCards >= 1) {
      view->CardActivateBadge(type, std::to_string(newCards), Badge::NewCard);
    } else if (upgrades >= 1) {
      view->CardActivateBadge(type, std::to_string(upgrades), Badge::Upgrade);
    } else {
      view->CardDeactivateBadge(type);
    }
  }
}

// ---- Taps ----

void LineupViewController::MarkCardAsSeen(const std::string& itemId) {
  const gameplay_data::PlayerItemInfoPtr item = _services.inventoryCache.GetPlayerItemInfo(itemId);
  if (item && item->IsNew() && _services.inventoryCache.HasItem(itemId)) {
    _services.playerClient->MarkItemAsSeen(itemId, nullptr);
  }
}

void LineupViewController::RequestEquipDeck(int32_t deckId) {
  _services.playerClient->EquipDeck(deckId, nullptr);
  // Must follow EquipDeck: DeckPower reads the active deck from the cache, which the request has
  // changed by then.
  if (LineupView* view = TView()) view->UpdateDeckPower(DeckPower());
}

void LineupViewController::OnItemClicked(ItemType type) {
  const gameplay_data::Deck* deck = ActiveDeck();
  if (!deck) return;
  const gameplay_data::PlayerItemInfoPtr item = deck->TryGetItemInfo(type);
  if (!item || !item->ItemId() || item->ItemId()->empty()) return;
  if (!_services.itemConfigs->HasItem(*item->ItemId())) {
    core::Logger::LogError("The deck holds {item}, which the catalogue lacks: nothing to open", *item->ItemId());
    return;
  }
  const gameplay_data::ItemConfigPtr config = _services.itemConfigs->GetItemConfig(*item->ItemId());
  if (config) PresentCardInfoViewController(*config);
}

void LineupViewController::PresentCardInfoViewController(const gameplay_data::ItemConfig& config) {
  const ItemType type = config.MetagameInfo().Type();
  const core::RemoteConfigPtr remote = _services.configuration.RemoteConfig();
  framework::ViewControllerPtr screen;
  // With the character screen disabled, or without a remote configuration, a character falls
  // through to the last branch and opens the equip card screen for its type.
  if (remote && remote->EnableDeckCharacter() && type == ItemType::Character) {
    auto deck = _services.screens.CreateEquipCharacterViewController(_services.hub);
    if (deck) deck->Setup(Closer(deck), nullptr, nullptr);
    screen = deck;
  } else if (type == ItemType::String) {
    auto strings = _services.screens.CreateEquipConsumableViewController(_services.hub);
    if (strings) strings->Setup(ItemType::String, Closer(strings));
    screen = strings;
  } else {
    auto cards = _services.screens.CreateEquipCardViewController(_services.hub);
    if (cards) cards->Setup(type, Closer(cards));
    screen = cards;
  }
  if (screen) PresentOverTabBar(screen);
  // Reported even when the factory returned no screen.
  _services.analytics.ShowCardInfo(config.Id());
}

void LineupViewController::OnSkinsClicked() { PresentSkinSelectionViewController(); }

void LineupViewController::PresentSkinSelectionViewController() {
  // The callback captures the camera and not the tab, so it still works if the tab goes before the
  // skin screen does.
  const engine::Weak<main_hub::MainHubCamera> camera = _services.camera;
  auto screen = _services.screens.CreateSkinSelectionViewController(_services.hub, [camera] {
    if (main_hub::MainHubCamera* rig = camera.Get()) rig->ShowDeckCamera();
  });
  if (screen) PresentOverTabBar(screen);
}

void LineupViewController::OnChangeDeckNameClicked() {
  const int32_t index = _services.inventoryCache.ActiveDeckId();
  const gameplay_data::Deck* deck = ActiveDeck();
  if (!deck) return;
  auto popup = _services.screens.CreateChangeDeckNameViewController();
  if (!popup) return;
  popup->Setup(DeckDisplayName(*deck, index, _services.texts), index);
  PresentOverTabBar(popup);
}

void LineupViewController::PresentOverTabBar(const framework::ViewControllerPtr& screen) {
  if (const std::shared_ptr<main_hub::ITabBarViewController> bar = TabBarViewController()) {
    bar->ViewController()->PresentViewController(screen);
  } else {
    PresentViewController(screen);
  }
}

std::function<void()> LineupViewController::Closer(const std::weak_ptr<framework::ViewController>& screen) {
  // The screen is given this action itself, so a strong capture could keep it alive through its
  // own callback. The locked pointer holds it across both calls, since dismissing may release
  // other references; once the screen has gone, the action does nothing.
  return [screen] {
    if (const std::shared_ptr<framework::ViewController> live = screen.lock()) {
      live->DismissViewController();
      live->Destroy();
    }
  };
}

}  // namespace team
