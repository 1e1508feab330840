/*
 * Runs the character deck screen. The controller turns the character configs and the player's
 * inventory into one sorted array of records, which the view and the carousel share. A record's
 * position in that array is its identity: strip buttons, cards and handlers all refer to a
 * character by it. Taps reach the controller through guarded index callbacks; it asks the player
 * client for the change, then has the view update the strip and redraw the visible cards. Setup
 * has to come before Present, since it builds the records and hooks up the view.
 */
#include "ui/screens/team/character_deck_view_controller.h"

#include <algorithm>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "metagame/models/int_range.h"
#include "ui/framework/safe_area_utils.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/team/character_compare_view_controller.h"
#include "ui/screens/team/equip_card_view_controller.h"

namespace team {

namespace {

// An empty action is skipped, so optional callbacks can be handed on without a check at each call.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- CharacterDeckView ----

void CharacterDeckView::Awake() {
  if (auto* button = _closeButton.Get()) button->AddListener([this] { OnBackClicked(); });
}

// Null for an index outside the strip, and also for a slot whose button was not created or no
// longer exists, so callers test the result.
CharacterButtonView* CharacterDeckView::Button(int index) const {
  if (index < 0 || index >= static_cast<int>(_buttons.size())) return nullptr;
  return _buttons[static_cast<size_t>(index)].Get();
}

// Expects records already sorted and numbered. Buttons are appended, so the match between strip
// slot and record holds for one call on an empty strip.
void CharacterDeckView::DataSetup(CharacterDeckInfos records, IndexAction upgrade, IndexAction equip,
                                  IndexAction compare, IndexAction locked, IndexAction selectedChange,
                                  IndexAction cursorTransition) {
  _records = std::move(records);
  ui::ScrollRect* strip = _iconStrip.Get();
  ui::RectTransform* content = strip ? strip->Content() : nullptr;
  for (const CharacterDeckInfo& record : *_records) {
    CharacterButtonView* button =
        content && GetWorld().HasTemplate(_buttonTemplate)
            ? GetWorld().Instantiate<CharacterButtonView>(_buttonTemplate, &content->GetGameObject())
            : nullptr;
    // A null button is stored too: leaving it out would shift every later slot and pair the
    // buttons with the wrong records.
    _buttons.emplace_back(button);
    if (!button) continue;
    button->SetupButton(record.itemId, record.SpriteLarge, record.Color, record.IsEquipped, record.IsEquipped,
                        record.CanEquip, record.CanUpgrade, true, record.IsNew,
                        [this](CharacterButtonView& clicked) { OnCharacterButtonClick(clicked); });
    // The equipped character is where the cursor starts, so its button counts as the selected one
    // until the first cursor move.
    if (record.IsEquipped) {
      _selectedButton = button;
      _cursorIndex = _equippedIndex = record.itemIndex;
    }
  }
  // Both callbacks are stored before the carousel is set up, so a selection it reports from then
  // on finds them in place.
  _selectedChange = std::move(selectedChange);
  _cursorTransition = std::move(cursorTransition);
  if (CharacterDeckViewScroll* scroll = _scroll.Get()) {
    // No equipped character: the first card.
    scroll->Setup(
        std::max(_cursorIndex, 0), _records, std::move(upgrade), std::move(equip), std::move(compare),
        std::move(locked), [this](int index) { OnCharacterSelected(index); },
        [this](int index) { OnCharacterCursorTransition(index); });
  }
}

// Handles the carousel settling on a card: centres the strip, reports the selection, then goes
// through the cursor path so the highlight and the new tag follow the same rules as while
// scrolling.
void CharacterDeckView::OnCharacterSelected(int index) {
  CharacterButtonView* button = Button(index);
  ui::ScrollRect* strip = _iconStrip.Get();
  if (button && strip) {
    const ui::RectTransform* viewport = strip->Viewport();
    const float width = viewport ? viewport->Size().x : 0.0f;
    // Moves the content so that the button's x lands on the middle of the viewport. With a
    // viewport 600 wide and a button at x 450, the content goes to 300 - 450 = -150, which puts
    // 450 at 300.
    strip->SetContentPosition(
        {width * 0.5f - ui::RectTransform::Of(button->GetGameObject())->AnchoredPosition().x, 0.0f});
  }
  if (_selectedChange) _selectedChange(index);
  // Clears the mark on the strip button only; whether the item counts as seen is settled by the
  // controller in the cursor transition.
  if (button) button->SetIsNew(false);
  OnCharacterCursorTransition(index);
}

void CharacterDeckView::OnCharacterCursorTransition(int index) {
  _cursorIndex = index;
  // The old button is deselected before the new one is selected. When both are the same button it
  // ends up selected; the reverse order would leave it unselected.
  if (CharacterButtonView* previous = _selectedButton.Get()) previous->SetIsSelected(false);
  _selectedButton = Button(index);
  if (CharacterButtonView* button = _selectedButton.Get()) button->SetIsSelected(true);
  if (_cursorTransition) _cursorTransition(index);
}

void CharacterDeckView::OnCharacterButtonClick(CharacterButtonView& button) {
  if (!_records) return;
  // The button knows its item id, not its index, so the position is looked up in the records. An
  // id that is not found ends the click without effect.
  const auto found = std::find_if(_records->begin(), _records->end(),
                                  [&](const CharacterDeckInfo& record) { return record.itemId == button.ItemId(); });
  if (found == _records->end()) return;
  if (CharacterDeckViewScroll* scroll = _scroll.Get())
    scroll->CardSelectedSet(static_cast<int>(found - _records->begin()), true);
  RefreshVisibleCards();
}

// Moves the equipped flag in the shared records, where the cards and the comparison read it, and
// mirrors it on the strip. An index out of range changes nothing.
void CharacterDeckView::CharacterEquip(int index) {
  if (!_records || index < 0 || index >= static_cast<int>(_records->size())) return;
  // The flag is cleared wherever it is set before the new one is marked, so exactly one record
  // ends up equipped, also when the same character is equipped again.
  for (size_t i = 0; i < _records->size(); ++i) {
    CharacterDeckInfo& record = (*_records)[i];
    if (!record.IsEquipped) continue;
    record.IsEquipped = false;
    if (CharacterButtonView* button = Button(static_cast<int>(i))) button->SetIsEquipped(false);
  }
  (*_records)[static_cast<size_t>(index)].IsEquipped = true;
  _equippedIndex = index;
  if (CharacterButtonView* button = Button(index)) {
    button->SetIsEquipped(true);
    button->SetIsNew(false);
  }
  // Comes last because the cards redraw from the records, and the redraw also lets their actions
  // be used again.
  RefreshVisibleCards();
}

// The record has to be refilled before this call: the upgrade mark on the strip and the redrawn
// cards both take their values from it.
void CharacterDeckView::CharacterUpgrade(int index) {
  if (!_records || index < 0 || index >= static_cast<int>(_records->size())) return;
  if (CharacterButtonView* button = Button(index))
    button->SetCanUpgrade((*_records)[static_cast<size_t>(index)].CanUpgrade);
  RefreshVisibleCards();
}

// The index is ignored. Redrawing the visible cards is what makes a card accept taps again after
// an action that changed nothing.
void CharacterDeckView::CharacterCardButtonReset(int) { RefreshVisibleCards(); }

// The result tells the controller whether to mark the item as seen; without a carousel it is false
// and the item stays new.
bool CharacterDeckView::DismissNewTag(int index) {
  CharacterDeckViewScroll* scroll = _scroll.Get();
  return scroll && scroll->DismissNewTag(index);
}

void CharacterDeckView::RefreshVisibleCards() {
  if (CharacterDeckViewScroll* scroll = _scroll.Get()) scroll->RefreshVisibleCards();
}

// Without an effect the completion runs at once, so what the caller does after the transition is
// not lost.
void CharacterDeckView::TransitionEnter(Action completion) {
  if (auto* enter = _enterEffect.Get()) {
    enter->Play(0.0, std::move(completion));
  } else {
    Call(completion);
  }
}

// The exit is the enter effect played backwards. The completion runs without an effect too,
// otherwise the screen could not close.
void CharacterDeckView::TransitionExit(Action completion) {
  if (auto* enter = _enterEffect.Get()) {
    enter->PlayReverse(0.0, std::move(completion));
  } else {
    Call(completion);
  }
}

// The callback is read at the tap, so the listener added in Awake works although the controller
// assigns closeCallback later.
void CharacterDeckView::OnBackClicked() { Call(closeCallback); }

void CharacterDeckView::Update() {
  engine::World& world = GetWorld();
  const engine::Rect safeArea = framework::SafeAreaUtils::GetSafeArea(world);
  // The layout below is redone only when the safe area differs from the last one seen, not on each
  // frame.
  if (safeArea == _lastSafeArea) return;
  _lastSafeArea = safeArea;
  ui::RectTransform* holder = _cardHolder.Get();
  const ui::RectTransform* strip = _iconStripRect.Get();
  if (!holder || !strip) return;
  const float top = (Wallet ? Wallet->Height() : 0.0f) + framework::SafeAreaUtils::VerticalOffset(world).first;
  const float bottom = -strip->AnchoredPosition().y;
  const float height = holder->Size().y;
  // Centres the card holder between the wallet's lower edge and the icon strip, measured downwards
  // and negated because y points up. With top 200, bottom 1000 and height 600 the offset is 200 +
  // 400 - 300 = 300, so the holder spans 300 to 900 around the midpoint 600.
  holder->SetAnchoredPosition({holder->AnchoredPosition().x, -(top + (bottom - top) * 0.5f - height * 0.5f)});
  if (holder->GetGameObject().ChildCount() > 0) {
    if (auto* first = ui::RectTransform::Of(holder->GetGameObject().GetChild(0))) {
      first->SetAnchoredPosition({first->AnchoredPosition().x, 0.0f});
    }
  }
}

// ---- CharacterDeckViewController ----

CharacterDeckViewController::CharacterDeckViewController(engine::World& world, const std::string& viewTemplate,
                                                         CharacterDeckServices services)
    : ViewControllerImplementation(world, viewTemplate), _services(std::move(services)) {}

// Wraps an action for callbacks that may outlive the controller. The weak reference expires when
// the controller lets go of _alive; the raw this is used only after that check, so a late call
// does nothing.
CharacterDeckViewController::Action CharacterDeckViewController::Guarded(
    std::function<void(CharacterDeckViewController&)> action) {
  return [this, alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    if (!alive.expired()) action(*this);
  };
}

// The same guard for handlers that take a card index.
CharacterDeckView::IndexAction CharacterDeckViewController::GuardedIndex(
    void (CharacterDeckViewController::*handler)(int)) {
  return [this, alive = std::weak_ptr<bool>(_alive), handler](int index) {
    if (!alive.expired()) (this->*handler)(index);
  };
}

// Points into the shared array, so the pointer holds only while the array is neither resized nor
// reordered; SetupCards does both, the click handlers do neither. Null for an index out of range.
CharacterDeckInfo* CharacterDeckViewController::Record(int index) const {
  if (index < 0 || index >= static_cast<int>(_records->size())) return nullptr;
  return &(*_records)[static_cast<size_t>(index)];
}

void CharacterDeckViewController::Setup(Action closeView, Action openPopup, Action closePopup) {
  _closeView = std::move(closeView);
  _openPopup = std::move(openPopup);
  _closePopup = std::move(closePopup);
  if (CharacterDeckView* view = TView()) {
    // The view's callback and wallet are set before SetupCards, which hands the view its data.
    view->closeCallback = Guarded([](CharacterDeckViewController& self) { self.CloseClicked(); });
    view->Wallet = &_services.wallet;
  }
  SetupCards();
}

// Fills only what depends on level and copies, so it serves both the first build and the update
// after an upgrade. Name, art, unlock tour and the new, equipped and owned flags keep their
// values.
void CharacterDeckViewController::FillRecord(CharacterDeckInfo& record, const gameplay_data::ItemConfig& config) {
  const std::string& id = config.Id();
  const gameplay_data::PlayerItemInfoPtr item = _services.inventoryCache.GetPlayerItemInfo(id);
  const int level = item->Level();
  const gameplay_data::ItemInfo& info = config.MetagameInfo();
  // The display level is for showing only; prices, copies and attributes below are looked up with
  // the inventory's own level.
  record.Level = config.GetDisplayLevel(level);
  record.MaxLevel = config.GetDisplayMaxLevel();
  record.UpgradePrice = info.GetMetagameItemUpgradeInfo(level).SoftCurrencyCost;
  record.CopiesOwned = item->CopiesOwned();
  record.CopiesToUpgrade = info.GetCopiesForNextLevel(level);
  record.IsMaxLevel = config.IsMaxLevel(level);
  // The last level must be ruled out first: CopiesToUpgrade is -1 there, and even 0 copies would
  // pass the comparison. Below it, 12 copies against 10 needed gives true, 9 gives false.
  record.CanUpgrade = !record.IsMaxLevel && record.CopiesOwned >= record.CopiesToUpgrade;
  record.Attributes = _services.itemAttributes.GetItemRelevantAttributes(config, level);
  for (assets::ItemAttributeData& attribute : record.Attributes) {
    attribute.SetAttributeSprite(_services.viewAssets.GetAbilitySprite(attribute.AttributeIconName()));
  }
  record.AttributesUpgrade = _services.itemAttributes.GetItemRelevantAttributes(config, config.GetNextLevel(level));
  record.AttributesMaxLevel = _services.itemAttributes.GetItemRelevantAttributes(config, config.GetMaxLevel());
}

void CharacterDeckViewController::SetupCards() {
  // May be null when the active deck has no character; then no record is marked equipped and the
  // carousel starts at its first card.
  const gameplay_data::PlayerItemInfoPtr equipped =
      _services.inventoryCache.ActiveDeck().TryGetItemInfo(gameplay_data::ItemType::Character);
  assets::IBasicItemAssetFactory& art = _services.itemAssets;
  for (const auto& [id, config] : _services.itemConfigs->GetAllItemsOfType(gameplay_data::ItemType::Character)) {
    CharacterDeckInfo record;
    record.itemId = id;
    record.Name = art.GetItemName(id);
    record.UnlockTour = UnlockTourNumber(_services.toursConfig, *config);
    record.IsNew = _services.inventoryCache.GetPlayerItemInfo(id)->IsNew();
    record.IsEquipped = equipped && equipped->ItemId() == id;
    record.CanEquip = _services.inventoryCache.HasItem(id);
    record.SpriteLarge = art.GetCharacterItemLargeSprite(id);
    // Missing card art is logged, not fatal: the character still gets its record and its card.
    record.SpriteCard = _services.cardSprite ? _services.cardSprite(id) : std::nullopt;
    if (!record.SpriteCard) core::Logger::LogWarning("Character {item} has no card art: its card shows none", id);
    record.Color = art.GetCharacterColor(id);
    record.PlayStyle = art.GetCharacterPlayStyle(id);
    record.DescShort = art.GetCharacterShortDescription(id);
    record.DescLarger = art.GetCharacterLongDescription(id);
    record.IsFemale = art.CharacterIsFemale(id);
    record.Age = art.GetCharacterAge(id);
    record.Order = art.GetCharacterOrder(id);
    const gameplay_data::ConstantPhysicsItemInfo& physics = config->GetConstantPhysics();
    record.Height = _heightFormatter.GetDisplayFormatted(physics.Height);
    record.LeftHanded = physics.LeftHanded;
    FillRecord(record, *config);
    _records->push_back(std::move(record));
  }
  // Stable, so characters with equal unlock tour and order keep the sequence the configs gave
  // them.
  std::stable_sort(_records->begin(), _records->end(), DeckInfoSort);
  // Numbered only after sorting, because handlers use the index as a position. Characters read as
  // tour 3, then tour 1 order 2, then tour 1 order 1 end up with indices 2, 1 and 0.
  for (size_t i = 0; i < _records->size(); ++i) (*_records)[i].itemIndex = static_cast<int>(i);
  if (CharacterDeckView* view = TView()) {
    view->DataSetup(_records, GuardedIndex(&CharacterDeckViewController::CardOnUpgradeClick),
                    GuardedIndex(&CharacterDeckViewController::CardOnEquipClick),
                    GuardedIndex(&CharacterDeckViewController::CardOnCompareClick),
                    GuardedIndex(&CharacterDeckViewController::CardOnLockedClick),
                    GuardedIndex(&CharacterDeckViewController::CardSelectedChange),
                    GuardedIndex(&CharacterDeckViewController::CardCursorTransition));
  }
}

void CharacterDeckViewController::Present() {
  CharacterDeckView* view = TView();
  if (!view) return;
  _services.wallet.AddOnView(*view);
  // The camera is switched off only once the enter effect has ended, so the scene is still drawn
  // behind the screen while it comes in.
  view->TransitionEnter(Guarded([](CharacterDeckViewController& self) {
    if (auto* camera = self._services.camera.Get()) camera->SetCameraActive(false);
  }));
}

void CharacterDeckViewController::Dismiss() {
  // Repeated here for a dismissal that did not go through CloseClicked, which would otherwise
  // leave the camera off.
  if (auto* camera = _services.camera.Get()) camera->SetCameraActive(true);
  if (CharacterDeckView* view = TView()) _services.wallet.RemoveFromView(*view);
}

void CharacterDeckViewController::CloseClicked() {
  // The camera comes back before the exit effect starts, so there is a scene behind the leaving
  // screen; the close callback waits for the effect's end.
  if (auto* camera = _services.camera.Get()) camera->SetCameraActive(true);
  CharacterDeckView* view = TView();
  if (!view) return;
  view->TransitionExit(Guarded([](CharacterDeckViewController& self) { Call(self._closeView); }));
}

void CharacterDeckViewController::RefreshVisibleCards() {
  if (CharacterDeckView* view = TView()) view->CharacterCardButtonReset(0);
}

void CharacterDeckViewController::ShowMessage(const std::string& key,
                                              const services::LocalizationArguments& arguments) {
  _services.wireframe.ShowMessage(_services.texts.GetLocalizedString(key, arguments), nullptr);
}

// Only the sound. Marking an item as seen belongs to the cursor transition, which the view also
// triggers after each selection.
void CharacterDeckViewController::CardSelectedChange(int) {
  if (_services.audio) _services.audio->PlayScrollSelection();
}

// Acts only for an owned character that the inventory cache, not the record, still calls new.
void CharacterDeckViewController::CardCursorTransition(int index) {
  const CharacterDeckInfo* record = Record(index);
  CharacterDeckView* view = TView();
  if (!record || !view || !_services.inventoryCache.HasItem(record->itemId)) return;
  if (!_services.inventoryCache.GetPlayerItemInfo(record->itemId)->IsNew()) return;
  // The item is marked as seen only if the carousel took the dismissal; otherwise it stays new and
  // a later cursor move tries again.
  if (view->DismissNewTag(index)) _services.playerClient->MarkItemAsSeen(record->itemId, nullptr);
}

void CharacterDeckViewController::CardOnLockedClick(int index) {
  if (const CharacterDeckInfo* record = Record(index))
    ShowMessage("overlay_card_locked", {services::LocalizationArgument(record->UnlockTour)});
}

void CharacterDeckViewController::CardOnEquipClick(int index) {
  const CharacterDeckInfo* record = Record(index);
  if (!record) return;
  // No answer is awaited: the request goes out without a callback and the view shows the character
  // as equipped right away.
  _services.playerClient->EquipItem(record->itemId, _services.inventoryCache.ActiveDeckId(), kEquipLocation, nullptr,
                                    false);
  if (CharacterDeckView* view = TView()) view->CharacterEquip(index);
}

void CharacterDeckViewController::CardOnCompareClick(int index) {
  const CharacterDeckInfo* tapped = Record(index);
  if (!tapped) return;
  const auto equipped = std::find_if(_records->begin(), _records->end(),
                                     [](const CharacterDeckInfo& record) { return record.IsEquipped; });
  // With nothing equipped the first record stands in, the one with the lowest unlock tour. It
  // exists, because the tapped record was found in the same array.
  const CharacterDeckInfo& left = equipped != _records->end() ? *equipped : _records->front();
  auto compare = _services.screens.CreateCharacterCompareViewController();
  // The callback is stored in the comparison itself, so it holds a weak reference; a shared one
  // would make the comparison keep itself alive.
  const std::weak_ptr<CharacterCompareViewController> weak = compare;
  compare->Setup(Guarded([weak](CharacterDeckViewController& self) {
    if (auto open = weak.lock()) {
      self.DismissViewController(open);
      open->Destroy();
    }
    // Lets the card's compare button be used again once the comparison is closed.
    self.RefreshVisibleCards();
  }));
  compare->PlayerSetup(left.itemId, left.Level, left.MaxLevel, left.SpriteLarge, left.Color, left.Name, left.PlayStyle,
                       left.CanUpgrade, left.CanUpgrade);
  compare->OpponentSetup(tapped->itemId, tapped->Level, tapped->MaxLevel, tapped->SpriteLarge, tapped->Color,
                         tapped->Name, tapped->PlayStyle, tapped->CanUpgrade, tapped->CanUpgrade);
  compare->AttributesSetup(left.Attributes, left.AttributesMaxLevel, tapped->Attributes, tapped->AttributesMaxLevel);
  PresentViewController(compare);
}

// Checks in order: last level, missing copies, enough coins, and last the offer to cover missing
// coins with gems. Each way out that upgrades nothing redraws the cards, since a tapped card takes
// no further action until then.
void CharacterDeckViewController::CardOnUpgradeClick(int index) {
  CharacterDeckInfo* record = Record(index);
  if (!record) return;
  if (record->IsMaxLevel) {
    ShowMessage("overlay_max_level");
    RefreshVisibleCards();
    return;
  }
  if (!record->CanUpgrade) {
    // The last level has already returned, so CopiesToUpgrade is a real count here. With 10 needed
    // and 7 owned, 3 are missing; with 9 owned the message for a single card is used.
    const int missing = record->CopiesToUpgrade - record->CopiesOwned;
    if (missing == 1) {
      ShowMessage("overlay_not_enough_card_single");
    } else {
      ShowMessage("overlay_not_enough_cards", {services::LocalizationArgument(missing)});
    }
    RefreshVisibleCards();
    return;
  }
  // Id, config and item info are held as values because the popup callbacks run after this
  // function has returned; they carry the index, not the record pointer.
  const std::string id = record->itemId;
  const ItemConfigPtr config = _services.itemConfigs->GetItemConfig(id);
  const gameplay_data::PlayerItemInfoPtr info = _services.inventoryCache.GetPlayerItemInfo(id);
  const int32_t cost = config->MetagameInfo().GetMetagameItemUpgradeInfo(info->Level()).SoftCurrencyCost;
  const int64_t coins = _services.playerCache.SoftCurrency();
  if (coins >= cost) {
    // The upgrade view is filled before the request, while the item info still describes the level
    // being left; afterwards it could show the new level as the old one.
    PresentUpgradeView(*config, *info);
    RequestUpgradeCard(index, config, false, cost, 0);
    return;
  }
  // Only the shortfall is priced in gems: at cost 500 with 320 coins, the 180 missing ones are
  // converted. Without a rate there is no offer, and the card is freed for another tap.
  const std::optional<int32_t> converted =
      metagame::MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(_services.shopCache, cost - coins);
  if (!converted) {
    core::Logger::LogError("No coin rate prices {missing} missing coins: upgrade of {item} not offered", cost - coins,
                           id);
    RefreshVisibleCards();
    return;
  }
  const int32_t gems = *converted;
  auto buyCoins = _services.screens.CreateBuyCoinsPopupViewController(&_services.wallet);
  // Weak for the same reason as in the comparison: the popup stores the callbacks that close it.
  const std::weak_ptr<economy::BuyCoinsPopUpViewController> weakBuy = buyCoins;
  const auto close = [weakBuy] {
    if (auto open = weakBuy.lock()) open->SelfDismiss();
  };
  buyCoins->SetupView(metagame::ClampToInt32(cost - coins), gems);
  // The first callback accepts the gem price, the second declines it, the third passes on the
  // signal that a popup opened.
  buyCoins->SetupCallbacks(
      Guarded([close, index, config, info, id, coins, gems](CharacterDeckViewController& self) {
        close();
        telemetry::IAnalytics& analytics = self._services.analytics;
        // The gem balance is read when the player accepts, as it may have changed while the popup
        // was open.
        if (self._services.playerCache.HardCurrency() >= gems) {
          self.PresentUpgradeView(*config, *info);
          // All the coins held count as spent, since the gems cover only the rest: 320 coins plus
          // the gems for 180 in the example of cost 500.
          self.RequestUpgradeCard(index, config, true, metagame::ClampToInt32(coins), gems);
          return;
        }
        analytics.CancelBuyUpgrade(id, metagame::ClampToInt32(coins), gems, kNotEnoughGems, kUpgradeLocation);
        analytics.CancelUpgradeCard(id, metagame::ClampToInt32(coins), gems, kNotEnoughGems);
        // Too few gems: the attempt is reported as cancelled and the gems promotion takes the
        // popup's place. Its callback frees the card again, so the upgrade has to be tapped anew.
        auto promotion = self._services.screens.CreateGemsPromotionViewController(&self._services.wallet);
        const std::weak_ptr<economy::GemsPromotionViewController> weakPromotion = promotion;
        promotion->SetupView(gems, kPromotionLocation);
        promotion->SetupCallbacks(self.Guarded([weakPromotion](CharacterDeckViewController& owner) {
          Call(owner._closePopup);
          owner.RefreshVisibleCards();
          if (auto open = weakPromotion.lock()) open->SelfDismiss();
        }),
                                  nullptr);
        self.PresentViewController(promotion);
      }),
      Guarded([close, id, coins, gems](CharacterDeckViewController& self) {
        // Declining ends the popup state, frees the card and closes the popup before the two
        // cancel events are sent.
        Call(self._closePopup);
        self.RefreshVisibleCards();
        close();
        self._services.analytics.CancelBuyUpgrade(id, metagame::ClampToInt32(coins), gems, kRejectBuyWithGems,
                                                  kUpgradeLocation);
        self._services.analytics.CancelUpgradeCard(id, metagame::ClampToInt32(coins), gems, kRejectBuyWithGems);
      }),
      Guarded([](CharacterDeckViewController& self) { Call(self._openPopup); }));
  PresentViewController(buyCoins);
}

// Shows the step from the item's present level to the next, with the copies and attributes of
// both, so info must still hold the state before the upgrade.
void CharacterDeckViewController::PresentUpgradeView(const gameplay_data::ItemConfig& config,
                                                     const gameplay_data::PlayerItemInfo& info) {
  const std::string& id = config.Id();
  const int level = info.Level();
  const int nextLevel = config.GetNextLevel(level);
  const gameplay_data::ItemInfo& metagame = config.MetagameInfo();
  auto result = _services.screens.CreateUpgradeItemViewController(&_services.wallet);
  result->Setup(_services.itemAssets.GetItemName(id), _services.itemAssets.GetItemSprite(id), metagame.Rarity(),
                config.GetDisplayLevel(level), config.GetDisplayMaxLevel(), info.CopiesOwned(),
                metagame.GetCopiesForNextLevel(level), metagame.GetCopiesForNextLevel(nextLevel),
                _services.itemAttributes.GetItemRelevantAttributes(config, level),
                _services.itemAttributes.GetItemRelevantAttributes(config, nextLevel));
  const std::weak_ptr<economy::UpgradeItemViewController> weakResult = result;
  // Needs no guard: it touches only the upgrade view, through a weak reference, and nothing of
  // this controller.
  result->SetDismissCallback([weakResult] {
    if (auto open = weakResult.lock()) open->SelfDismiss();
  });
  PresentViewController(result);
}

// Sends the upgrade, then refreshes record and view. The amounts passed in are used for analytics
// only; the client is given just the item id and the kind of payment.
void CharacterDeckViewController::RequestUpgradeCard(int index, const ItemConfigPtr& config, bool withGems,
                                                     int32_t coinsSpent, int32_t gemsSpent) {
  const std::string id = config->Id();
  telemetry::IAnalytics& analytics = _services.analytics;
  // Captures values and the analytics service but not the controller, so an answer that arrives
  // after the screen is gone is still reported; the service has to outlive the request.
  const auto answered = [&analytics, id, coinsSpent, gemsSpent] {
    analytics.BuyUpgrade(id, coinsSpent, gemsSpent, kUpgradeLocation);
    analytics.UpgradeCard(id, coinsSpent, gemsSpent);
    // Spending is reported as a negative change, and a currency that was not used is left out: 320
    // coins and 0 gems send -320 coins and no gem event.
    if (coinsSpent > 0) analytics.CoinsVariation(-static_cast<int64_t>(coinsSpent), kVariationKind);
    if (gemsSpent > 0) analytics.GemsVariation(-gemsSpent, kVariationKind);
  };
  if (withGems) {
    _services.playerClient->UpgradeItemWithGems(id, answered);
  } else {
    _services.playerClient->UpgradeItem(id, answered);
  }
  // Runs right after the request instead of in its answer, so the record takes whatever level and
  // copies the inventory cache holds at that moment.
  if (CharacterDeckInfo* record = Record(index)) FillRecord(*record, *config);
  // After the refill, because the view copies CanUpgrade from the record to the strip button.
  if (CharacterDeckView* view = TView()) view->CharacterUpgrade(index);
}

// ---- TutorialCharacterDeckViewController ----

void TutorialCharacterDeckViewController::Present() {
  // The base class presents the screen first; the highlight then points the player to the close
  // button.
  CharacterDeckViewController::Present();
  CharacterDeckView* view = TView();
  if (auto highlight = _hub.TutorialOverlay().PrepareHighlightImage(view ? view->CloseButton() : nullptr))
    highlight->Display();
}

void TutorialCharacterDeckViewController::Dismiss() {
  // The tutorial step is checked before the base class turns the camera on and takes the wallet
  // off the view.
  _hub.CheckTutorialStep();
  CharacterDeckViewController::Dismiss();
}

}  // namespace team
