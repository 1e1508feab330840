/*
 * Runs the skin screen: a view with action and navigation buttons, and a controller that walks a
 * list of skins and shows each on a character model. SetupSelection or SetupPreview builds the
 * list and picks the starting index, and Present hides the hub and shows the first skin. Each step
 * through the list goes through SetupCurrentSkin, which starts the model load and sets the
 * buttons; an asset that arrives late is checked against the _alive token and the index. Dismiss
 * brings back the hub and the active deck's model, then Destroy returns the gestures.
 */
#include "ui/screens/economy/skin_selection_view_controller.h"

#include <algorithm>
#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/world.h"
#include "platform/native/url_opener.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/economy/new_character_timeline_player.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/shared/purchase_broker.h"

namespace economy {

using gameplay_data::ItemType;

// ---- SkinPurchaseUnavailableConfig ----

SkinPurchaseUnavailableConfig::SkinPurchaseUnavailableConfig(const std::string& status, bool proPassValid) {
  // The pass message is given only while the caller reports the pass as valid. Otherwise the
  // status itself becomes kUnavailable, so the skin is no longer treated as a pass skin. A status
  // not known here is kept as it is, with the unavailable text.
  if (status == kComingSoon) {
    _status = kComingSoon;
    _messageKey = "alert_outfit_coming_soon";
  } else if (status == kProPass && proPassValid) {
    _status = kProPass;
    _messageKey = "alert_outfit_propass_only";
  } else if (status == kProPass) {
    _status = kUnavailable;
    _messageKey = "alert_outfit_unavailable";
  } else {
    _status = status;
    _messageKey = "alert_outfit_unavailable";
  }
}

// ---- OpenUrlOnClick ----

void OpenUrlOnClick::Awake() {
  if (ui::Button* button = _button.Get()) {
    tap_ = button->OnClick.Subscribe([this] { OpenUrl(); });
  }
}

void OpenUrlOnClick::OpenUrl() {
  // The address comes with downloaded content: only a secure web page may open.
  constexpr std::string_view kHttps = "https://";
  // The size test also refuses the bare prefix with nothing after it, and the comparison is
  // case-sensitive, so the prefix in capitals is refused too.
  if (url.size() <= kHttps.size() || url.compare(0, kHttps.size(), kHttps) != 0) {
    core::Logger::LogError("A button's address {url} is not an https address: not opened", url);
    return;
  }
  native::UrlOpenerOf(GetWorld()).OpenURL(url);
}

// ---- SkinSelectionView ----

void SkinSelectionView::Awake() {
  if (ui::Image* background = _background.Get()) background->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

void SkinSelectionView::Setup(Action back, Action buy, Action lockedBuy, Action comingSoon, Action equip, Action next,
                              Action previous, Action extra) {
  // Drops the earlier subscriptions before binding, so a second set-up replaces the actions
  // instead of adding to them.
  _taps.clear();
  const auto bind = [this](const engine::Weak<framework::widgets::AnimatedButton>& button, Action action) {
    if (framework::widgets::AnimatedButton* live = button.Get()) {
      _taps.push_back(live->OnClick.Subscribe([action = std::move(action)] {
        if (action) action();
      }));
    }
  };
  bind(_backButton, std::move(back));
  bind(_buyButton, std::move(buy));
  bind(_lockedBuyButton, std::move(lockedBuy));
  bind(_purchaseUnavailableButton, std::move(comingSoon));
  bind(_equipButton, std::move(equip));
  bind(_nextButton, std::move(next));
  bind(_previousButton, std::move(previous));
  // Only stored here: the extra button comes with a skin and is bound in SetupExtraButton.
  _extraAction = std::move(extra);
}

void SkinSelectionView::Show(const engine::Weak<framework::widgets::AnimatedButton>& button, bool shown) {
  if (framework::widgets::AnimatedButton* live = button.Get()) live->GetGameObject().SetActive(shown);
}

// The common starting point of the skin states: navigation on; action buttons, marker and pass
// text off; the previous skin's extra button destroyed. Each caller then switches on just what its
// state needs, so nothing stays over from the skin shown before. A new state has to call this
// first.
void SkinSelectionView::SetupCommon(const std::string& name, int32_t tier) {
  ClearExtraButton();
  if (ui::Text* pass = _passDescription.Get()) pass->GetGameObject().SetActive(false);
  Show(_previousButton, true);
  Show(_nextButton, true);
  Show(_buyButton, false);
  Show(_lockedBuyButton, false);
  Show(_purchaseUnavailableButton, false);
  Show(_equipButton, false);
  if (engine::GameObject* marker = _equippedMarker.Get()) marker->SetActive(false);
  if (ui::Text* label = _skinName.Get()) label->SetText(name);
  ui::Image* background = _background.Get();
  // A negative tier, or one with no colour in the table, leaves the background as it is.
  if (background && tier >= 0 && static_cast<size_t>(tier) < _tierColors.size()) {
    (void)ui::TweenColor(*background, _tierColors[static_cast<size_t>(tier)], kTierColorSeconds);
  }
}

void SkinSelectionView::SetupEquippedSkin(const std::string& name, int32_t tier) {
  SetupCommon(name, tier);
  if (engine::GameObject* marker = _equippedMarker.Get()) marker->SetActive(true);
}

void SkinSelectionView::SetupOwnedSkin(const std::string& name, int32_t tier) {
  SetupCommon(name, tier);
  Show(_equipButton, true);
}

void SkinSelectionView::SetupSimpleSkin(const std::string& name, int32_t tier) {
  SetupCommon(name, tier);
  SetupNavigationButtons(false);
}

void SkinSelectionView::SetupBuyableSkin(const std::string& name, const std::string& price, int32_t tier,
                                         bool canSwitch) {
  SetupCommon(name, tier);
  Show(_buyButton, true);
  if (ui::Text* label = _buyPrice.Get()) label->SetText(price);
  SetupNavigationButtons(canSwitch);
}

void SkinSelectionView::SetupLockedSkin(const std::string& name, const std::string& price, int32_t tier,
                                        bool canSwitch) {
  SetupCommon(name, tier);
  Show(_lockedBuyButton, true);
  if (ui::Text* label = _lockedPrice.Get()) label->SetText(price);
  SetupNavigationButtons(canSwitch);
}

void SkinSelectionView::SetupPurchaseUnavailableSkin(const std::string& name, int32_t tier, bool canSwitch,
                                                     const std::string& text) {
  SetupCommon(name, tier);
  Show(_purchaseUnavailableButton, true);
  if (ui::Text* label = _unavailableDescription.Get()) label->SetText(text);
  SetupNavigationButtons(canSwitch);
}

void SkinSelectionView::SetupProPassSkin(const std::string& name, int32_t tier, bool canSwitch,
                                         const std::string& text) {
  SetupCommon(name, tier);
  if (ui::Text* pass = _passDescription.Get()) {
    pass->GetGameObject().SetActive(true);
    pass->SetText(text);
  }
  SetupNavigationButtons(canSwitch);
}

void SkinSelectionView::SetupNavigationButtons(bool canNavigate) {
  Show(_previousButton, canNavigate);
  Show(_nextButton, canNavigate);
}

// Takes over the button: the next ClearExtraButton destroys it, so the caller must hand in an
// instance made for this view. Without a parent panel the button keeps its place but is still
// bound.
void SkinSelectionView::SetupExtraButton(engine::GameObject* button) {
  ClearExtraButton();
  if (!button) return;
  if (engine::GameObject* parent = _actionButtonsParent.Get()) {
    button->GetTransform().SetParent(&parent->GetTransform(), false);
    button->GetTransform().SetAsFirstSibling();
  }
  _extraButton = button;
  if (auto* tap = button->GetComponent<ui::Button>()) {
    _extraTap = tap->OnClick.Subscribe([this] {
      if (_extraAction) _extraAction();
    });
  }
}

void SkinSelectionView::ClearExtraButton() {
  _extraTap.Reset();
  if (engine::GameObject* button = _extraButton.Get()) GetWorld().Destroy(button);
  _extraButton = nullptr;
}

void SkinSelectionView::SetDownloadingViewTransform(assets::ILoaderView& downloadView) {
  engine::GameObject* panel = _downloadingPanel.Get();
  if (!panel) return;
  downloadView.GetTransform().SetParent(&panel->GetTransform(), false);
  // Anchors at the panel's corners with zero offsets stretch the loader over the whole panel,
  // whatever size its template had.
  if (ui::RectTransform* rect = ui::RectTransform::Of(downloadView.GetGameObject())) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
}

// ---- SkinSelectionViewController: construction and set-up ----

SkinSelectionViewController::SkinSelectionViewController(engine::World& world, const std::string& viewTemplate,
                                                         SkinSelectionServices services, Action exitCallback)
    : framework::ViewControllerImplementation<SkinSelectionView>(world, viewTemplate),
      _world(world),
      _services(std::move(services)),
      _exitCallback(std::move(exitCallback)),
      _panRecognizer(std::make_shared<ui::PanGestureRecognizer>()) {
  // The view gets guarded handlers, which do nothing once Destroy has dropped the _alive token.
  if (SkinSelectionView* view = TView()) {
    view->Setup(
        Guarded(&SkinSelectionViewController::OnBackClicked), Guarded(&SkinSelectionViewController::OnBuyClicked),
        Guarded(&SkinSelectionViewController::OnLockedBuyClicked),
        Guarded(&SkinSelectionViewController::OnComingSoonClicked),
        Guarded(&SkinSelectionViewController::OnEquipClicked), Guarded(&SkinSelectionViewController::OnNextClicked),
        Guarded(&SkinSelectionViewController::OnPreviousClicked),
        Guarded(&SkinSelectionViewController::OnExtraButtonClicked));
  }
  _panRecognizer->SetThresholdUnits(kPanThresholdUnits);
  _panRecognizer->SetStateUpdated([alive = std::weak_ptr<bool>(_alive), this](ui::GestureRecognizer& gesture) {
    if (alive.lock()) OnPan(gesture);
  });
  ui::GestureHost& host = ui::GestureHost::Of(world);
  // What the host held is saved before it is cleared, because Destroy hands exactly this back;
  // saved after RemoveAllGestures, the gestures would be lost.
  _previousGestures = host.Gestures();
  _previousCaptureRule = host.GetCaptureRule();
  host.RemoveAllGestures();
  // A touch that lands on any part of the interface stays with it; the drag is for the open space.
  host.SetCaptureRule([&world](const engine::Touch& touch) {
    const ui::EventSystem* events = ui::EventSystem::Current(world);
    return events && !events->RaycastAll(touch.position).empty();
  });
  host.AddGesture(_panRecognizer);
}

// The token tells whether the controller still lives but does not keep it alive while the handler
// runs. A handler that closes the screen has to hold its own reference, as OnBackClicked does.
std::function<void()> SkinSelectionViewController::Guarded(void (SkinSelectionViewController::*handler)()) {
  return [alive = std::weak_ptr<bool>(_alive), this, handler] {
    if (alive.lock()) (this->*handler)();
  };
}

bool SkinSelectionViewController::Owns(const metagame::SkinConfig& skin) const {
  return _services.inventoryCache.HasSkin(skin.Id());
}

void SkinSelectionViewController::SetupSelection(const std::string& characterId) {
  _canBuy = true;
  _isPreview = false;
  std::vector<metagame::SkinConfigPtr> skins = _services.skinsConfig.GetAllSkinsForCharacter(characterId);
  // Owned skins move to the front and both groups keep their order: A, B, C with only B owned
  // becomes B, A, C. The default skin goes in afterwards, so it is at index 0 whatever the
  // inventory says of it.
  std::stable_partition(skins.begin(), skins.end(), [this](const metagame::SkinConfigPtr& s) { return Owns(*s); });
  skins.insert(skins.begin(), std::make_shared<metagame::DefaultSkinConfig>(characterId));
  Setup(characterId, std::move(skins));
}

void SkinSelectionViewController::SetupPreview(const std::string& skinId, bool canBuy) {
  // A preview is a list of one. The flag makes UpdateSkinViewStatus pass over the equipped and
  // owned states and keep the navigation off, even for a skin the player has.
  _isPreview = true;
  _canBuy = canBuy;
  const metagame::SkinConfigPtr skin = _services.skinsConfig.GetSkinConfig(skinId);
  Setup(skin->EquippableItemId(), {skin});
}

void SkinSelectionViewController::Setup(const std::string& characterId, std::vector<metagame::SkinConfigPtr> skins) {
  _selectedCharacterId = characterId;
  _skins.clear();
  for (metagame::SkinConfigPtr& skin : skins) {
    // A skin past its purchase time stays for a player who owns it. The list can end up empty,
    // which is why SetupCurrentSkin and the handlers that use the current skin test for that.
    if (skin && (!skin->PurchaseTimeExpired() || Owns(*skin))) _skins.push_back(std::move(skin));
  }
  _currentIndex = 0;
  const gameplay_data::Deck* deck = ActiveDeck();
  const std::string equipped = deck ? deck->Skin() : std::string();
  // Walking backwards, the last write wins, which leaves the lowest index whose skin is not the
  // equipped one, or 0 when there is none.
  for (auto i = static_cast<int32_t>(_skins.size()) - 1; i >= 0; --i) {
    if (_skins[static_cast<size_t>(i)]->Id() != equipped) _currentIndex = i;
  }
  // An unowned skin takes precedence: the first one from index 1 on, since index 0 of a selection
  // is the default skin. With the list default, B, A, C and only B owned, the screen opens on A at
  // index 2; with all owned, the choice above stands.
  for (size_t i = 1; i < _skins.size(); ++i) {
    if (!Owns(*_skins[i])) {
      _currentIndex = static_cast<int32_t>(i);
      break;
    }
  }
}

const gameplay_data::Deck* SkinSelectionViewController::ActiveDeck() const {
  const auto& decks = _services.inventoryCache.Decks();
  const int32_t id = _services.inventoryCache.ActiveDeckId();
  // The deck id doubles as an index into the list, so it is range-checked: -1 or an id past the
  // end gives null. The pointer goes into the list behind Decks(), so callers fetch it anew
  // instead of keeping it.
  if (id < 0 || static_cast<size_t>(id) >= decks.size()) return nullptr;
  return &decks[static_cast<size_t>(id)];
}

std::string SkinSelectionViewController::ActiveCharacterId() const {
  const gameplay_data::Deck* deck = ActiveDeck();
  const gameplay_data::PlayerItemInfoPtr character = deck ? deck->TryGetItemInfo(ItemType::Character) : nullptr;
  return character && character->ItemId() ? *character->ItemId() : std::string();
}

// ---- Showing a skin ----

void SkinSelectionViewController::CancelDownload() {
  if (assets::ILoaderView* view = _downloadView.Get()) view->Cancel(true);
  _downloadView = nullptr;
}

void SkinSelectionViewController::SetupCurrentSkin() {
  // Cancelled first, because the load below overwrites the handle and the old download could then
  // no longer be stopped from here.
  CancelDownload();
  if (_skins.empty()) return;
  LoadCharacterModelWithSkin(CurrentSkin().Id(), false);
  UpdateSkinViewStatus(CurrentSkin());
}

void SkinSelectionViewController::UpdateSkinViewStatus(const metagame::SkinConfig& skin) {
  SkinSelectionView* view = TView();
  if (!view) return;
  const std::string name = _services.texts.GetLocalizedString(
      skin.SkinLocalizationKey(), {_services.itemAssets.GetItemName(skin.EquippableItemId())});
  // The default skin has an empty id and counts as owned without asking the inventory.
  const bool owned = skin.Id().empty() || Owns(skin);
  const int32_t tier = skin.SkinTier();
  const gameplay_data::Deck* deck = ActiveDeck();
  // The order of the tests decides the state: equipped before owned, since an equipped skin would
  // pass the owned test too, then the view-only case, and the shop states last.
  if (!_isPreview && owned && deck && skin.Id() == deck->Skin()) {
    view->SetupEquippedSkin(name, tier);
  } else if (!_isPreview && owned) {
    view->SetupOwnedSkin(name, tier);
  } else if (!_canBuy) {
    view->SetupSimpleSkin(name, tier);
  } else {
    const bool canSwitch = !_isPreview && _skins.size() > 1;
    if (const metagame::PurchasePackData* pack = _services.shopCache.GetSkinPack(skin.Id())) {
      const std::string price = std::to_string(pack->BuyInfo().HardCurrency());
      // A skin can be bought only by a player who has its character; otherwise the price goes on
      // the locked button, whose tap just shows a message.
      if (_services.inventoryCache.HasItem(skin.EquippableItemId())) {
        view->SetupBuyableSkin(name, price, tier, canSwitch);
      } else {
        view->SetupLockedSkin(name, price, tier, canSwitch);
      }
    } else {
      const metagame::PlayerSeason* season = _services.seasonCache.CurrentSeason();
      // No current season, or a season other than the one the skin names, makes the pass invalid.
      const bool passValid = season && season->Id() == skin.ProPassId();
      const SkinPurchaseUnavailableConfig unavailable(skin.PurchaseUnavailableMessage(), passValid);
      // Kept in a member, because OnComingSoonClicked shows the same text again as a message.
      _unavailableMessage = _services.texts.GetLocalizedString(unavailable.MessageKey(), {});
      if (unavailable.IsProPassSkin()) {
        view->SetupProPassSkin(name, tier, canSwitch, _unavailableMessage);
      } else {
        view->SetupPurchaseUnavailableSkin(name, tier, canSwitch, _unavailableMessage);
      }
    }
  }
  // Comes after the state set-up, because SetupCommon destroys the extra button and would take
  // this one with it. The default skin has no id to look one up by.
  if (!skin.Id().empty()) {
    if (engine::GameObject* button = _services.itemAssets.GetSkinExtraButton(skin.Id()).Get()) {
      view->SetupExtraButton(button);
    }
  }
}

// Requests the model for a skin together with the active deck's items; without a deck nothing is
// loaded. The first callback points the camera at the character it receives. The second gets an
// asset, checks that it is still wanted, assembles the character from it and frames that one. The
// dismissing flag marks the load that restores the hub's model and has to finish without this
// screen.
void SkinSelectionViewController::LoadCharacterModelWithSkin(const std::string& skinId, bool dismissing) {
  const gameplay_data::Deck* deck = ActiveDeck();
  if (!deck) return;
  std::vector<std::string> itemIds;
  for (const std::optional<std::string>& id : deck->EquippedItemsIds()) {
    if (id && !id->empty()) itemIds.push_back(*id);
  }
  itemIds.push_back(_selectedCharacterId);
  const std::string activeCharacter = ActiveCharacterId();
  const std::string skinCharacter =
      skinId.empty() ? activeCharacter : _services.skinsConfig.GetSkinConfig(skinId)->EquippableItemId();
  const bool isActiveCharacter = skinCharacter == activeCharacter;
  // What the late callback needs is copied here, because after Destroy it may not read the
  // controller's members. The copied index lets it notice that the player has moved on to another
  // skin.
  const int32_t index = _currentIndex;
  const std::weak_ptr<bool> alive = _alive;
  const SkinSelectionServices services = _services;
  const std::string selected = _selectedCharacterId;
  const auto configOf = [services](const std::string& id) -> gameplay_data::ItemConfigPtr {
    return services.itemConfigs && services.itemConfigs->HasItem(id) ? services.itemConfigs->GetItemConfig(id)
                                                                     : nullptr;
  };
  const auto frame = [services](engine::GameObject* character, const gameplay_data::ItemConfigPtr& config) {
    main_hub::MainHubCamera* camera = services.camera.Get();
    if (camera && character && config) camera->SetupCharacter(*character, *config);
  };
  assets::ILoaderView* download = _services.itemAssets.GetMenuCharacter(
      itemIds, skinId,
      [frame, configOf, selected](assets::ICharacterCustomization* character, bool) {
        frame(character ? &character->sceneObject() : nullptr, configOf(selected));
      },
      [=, this](const std::string& asset) {
        const bool live = alive.lock() != nullptr;
        // For a skin of the active character the deck is read again, and a change of character
        // since the request drops the asset.
        if (isActiveCharacter) {
          const auto& decks = services.inventoryCache.Decks();
          const int32_t id = services.inventoryCache.ActiveDeckId();
          const bool inRange = id >= 0 && static_cast<size_t>(id) < decks.size();
          const gameplay_data::PlayerItemInfoPtr now =
              inRange ? decks[static_cast<size_t>(id)].TryGetItemInfo(ItemType::Character) : nullptr;
          if (!now || now->ItemId().value_or("") != activeCharacter) return;
        }
        // Once the screen is gone the index cannot move any more.
        if (live && index != _currentIndex) return;
        // A load made for the screen is dropped when its view is gone or hidden; the one made by
        // Dismiss goes on, as it serves the hub.
        if (!dismissing) {
          const SkinSelectionView* view = live ? TView() : nullptr;
          if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
        }
        const gameplay_data::Deck* current = nullptr;
        {
          const auto& decks = services.inventoryCache.Decks();
          const int32_t id = services.inventoryCache.ActiveDeckId();
          if (id >= 0 && static_cast<size_t>(id) < decks.size()) current = &decks[static_cast<size_t>(id)];
        }
        std::vector<std::string> ids;
        if (current) {
          // Empty slots stay in as empty strings so that later ids keep their positions: with the
          // first slot replaced below, c, none, s becomes skinCharacter, empty, s.
          for (const std::optional<std::string>& id : current->ItemIds()) ids.push_back(id.value_or(""));
        }
        // The call to front() needs at least one element, so a missing deck still gives a list of
        // one.
        if (ids.empty()) ids.emplace_back();
        ids.front() = skinCharacter;
        frame(services.itemAssets.GetAssembleCustomizationCharacterFromAsset(asset, ids, skinId, true).Get(),
              configOf(skinCharacter));
      });
  // A null result clears the handle, and OnBuyClicked then sees no download to wait for.
  _downloadView = download;
  if (download) {
    if (SkinSelectionView* view = TView()) view->SetDownloadingViewTransform(*download);
  }
}

// ---- Lifecycle ----

void SkinSelectionViewController::Present() {
  SkinSelectionView* view = TView();
  // What is changed from here on, Dismiss has to undo: the wallet on the view, the hub's display
  // and its controller.
  if (view) _services.wallet.AddHiddenOnView(*view);
  if (main_hub::MainHubViewController* hub = _services.hub) {
    hub->DisplayMainHub(false);
    hub->HideViewController();
  }
  SetupCurrentSkin();
  if (main_hub::MainHubCamera* camera = _services.camera.Get()) camera->ShowSkinsCamera();
}

void SkinSelectionViewController::OnBackClicked() {
  // Keeps this controller alive through its own dismissal.
  const auto keep = shared_from_this();
  DismissViewController();
  // Still reads _services after the dismissal, whose exit callback may have dropped the last
  // outside reference.
  if (main_hub::MainHubCamera* camera = _services.camera.Get()) camera->ClearSkinsCameraOffset();
}

void SkinSelectionViewController::Dismiss() {
  if (main_hub::MainHubViewController* hub = _services.hub) {
    hub->DisplayMainHub(true);
    hub->ShowViewController();
  }
  // Set back before the load below, which puts this id among its items and frames the camera by
  // its config.
  _selectedCharacterId = ActiveCharacterId();
  const gameplay_data::Deck* deck = ActiveDeck();
  CancelDownload();
  // Gives the hub the deck's own look in place of the skin last shown; the flag lets the load
  // finish after the screen is gone.
  LoadCharacterModelWithSkin(deck ? deck->Skin() : std::string(), true);
  if (SkinSelectionView* view = TView()) _services.wallet.RemoveFromView(*view);
  Destroy();
  // Runs last and from a copy, since the callback may release this controller.
  if (Action exit = _exitCallback) exit();
}

void SkinSelectionViewController::Destroy() {
  if (_destroyed) return;
  _destroyed = true;
  // Dropped before the rest is torn down, so guarded handlers and late downloads already see the
  // controller as gone.
  _alive.reset();
  if (ui::GestureHost* host = ui::GestureHost::Find(_world)) {
    host->RemoveGesture(_panRecognizer.get());
    // Mend: what the screen took from the gesture system goes back to it.
    for (const auto& gesture : _previousGestures) host->AddGesture(gesture);
    host->SetCaptureRule(_previousCaptureRule);
  }
  _previousGestures.clear();
  framework::ViewControllerImplementation<SkinSelectionView>::Destroy();
}

// ---- Buttons ----

void SkinSelectionViewController::OnNextClicked() {
  if (_skins.empty()) return;
  // Wraps at the end: of 3 skins, index 2 goes to 0.
  _currentIndex = (_currentIndex + 1) % static_cast<int32_t>(_skins.size());
  SetupCurrentSkin();
}

void SkinSelectionViewController::OnPreviousClicked() {
  if (_skins.empty()) return;
  // Index 0 is a case of its own, as -1 % 3 is -1 in C++, not the last index.
  _currentIndex = _currentIndex == 0 ? static_cast<int32_t>(_skins.size()) - 1 : _currentIndex - 1;
  SetupCurrentSkin();
}

void SkinSelectionViewController::OnEquipClicked() {
  if (_skins.empty()) return;
  // Sent before the screen closes, because Dismiss reloads the model with the skin the deck holds
  // at that moment.
  _services.playerClient->EquipSkin(CurrentSkin().Id(), _services.inventoryCache.ActiveDeckId(), kEquipLocation,
                                    nullptr, false);
  OnBackClicked();
}

void SkinSelectionViewController::OnBuyClicked() {
  if (_skins.empty()) return;
  if (_downloadView.Get()) {
    _services.wireframe.ShowMessage(_services.texts.GetLocalizedString(kWaitForDownloadKey, {}), nullptr);
    return;
  }
  const metagame::SkinConfig& skin = CurrentSkin();
  const metagame::PurchasePackData* pack = _services.shopCache.GetSkinPack(skin.Id());
  if (!pack) return;
  // Copied out of the pack and the skin, so the callbacks do not depend on the shop cache or the
  // skin list staying as they are.
  const int32_t cost = pack->BuyInfo().HardCurrency();
  const std::string packId = pack->Id();
  const std::string skinId = skin.Id();
  const std::string characterId = skin.EquippableItemId();
  shared::PurchaseBroker broker(_services.playerCache, _services.shopCache);
  broker.ShopPurchaseWithHardCurrency(
      cost,
      [this, cost, packId, skinId, characterId] {
        // The reveal starts before the purchase is sent, and a failed purchase destroys it again.
        // It is optional: without a presenter template the purchase still goes out.
        engine::Weak<NewCharacterTimelinePlayer> reveal;
        if (const assets::TemplateField& presenter = _services.bagAssets.GetNewCharacterPresenter()) {
          if (auto* player = _world.Instantiate<NewCharacterTimelinePlayer>(*presenter)) {
            player->LinkAudioPlayer(_services.audio);
            std::vector<std::string> equipped;
            if (const gameplay_data::Deck* deck = ActiveDeck()) {
              for (const std::optional<std::string>& id : deck->EquippedItemsIds()) {
                if (id && !id->empty()) equipped.push_back(*id);
              }
            }
            player->Setup(characterId, equipped, _services.itemAssets, false, skinId);
            reveal = player;
          }
        }
        _reveal = reveal;
        // The answer can come after OnBackClicked has closed the screen, so its callbacks hold the
        // analytics and the world instead of this controller.
        telemetry::IAnalytics& analytics = _services.analytics;
        engine::World& world = _world;
        _services.shopClient->BuySkinWithId(
            packId, [&analytics, cost, skinId] { analytics.GemsVariation(-cost, kVariationPrefix + skinId); },
            [&world, reveal] {
              if (NewCharacterTimelinePlayer* player = reveal.Get()) world.Destroy(&player->GetGameObject());
            });
        OnBackClicked();
      },
      [this](int32_t missing) {
        auto popup = _services.screens.CreateGemsPromotionViewController(&_services.wallet);
        if (!popup) return;
        popup->SetupView(missing, kPromotionLocation);
        // Weak, because the popup is handed this callback: a strong pointer in it could make the
        // popup keep itself alive.
        const std::weak_ptr<framework::IViewController> weak = popup;
        popup->SetupCallbacks(
            [weak] {
              if (auto live = weak.lock()) {
                live->DismissViewController();
                live->Destroy();
              }
            },
            nullptr);
        PresentViewController(popup);
      });
}

void SkinSelectionViewController::OnLockedBuyClicked() {
  _services.wireframe.ShowMessage(_services.texts.GetLocalizedString(kUnlockToPurchaseKey, {}), nullptr);
}

void SkinSelectionViewController::OnComingSoonClicked() {
  _services.wireframe.ShowMessage(_unavailableMessage, nullptr);
}

void SkinSelectionViewController::OnExtraButtonClicked() {
  if (_skins.empty()) return;
  _services.analytics.ClickedSkinExtraButton(CurrentSkin().Id());
}

void SkinSelectionViewController::OnPan(ui::GestureRecognizer& gesture) {
  const int width = _world.GetScreen().Width();
  main_hub::MainHubCamera* camera = _services.camera.Get();
  if (!camera || width <= 0) return;
  const float movement = _panRecognizer->MovementX();
  if (&gesture != _panRecognizer.get() || movement == 0.0f) return;
  // The drag counts as a share of the screen width: a movement of 270 on a width of 1080 gives a
  // quarter of kDegreesPerScreenWidth. The width test above keeps this from dividing by zero.
  camera->SetSkinsCameraOffsetX(movement / static_cast<float>(width) * kDegreesPerScreenWidth);
}

}  // namespace economy
