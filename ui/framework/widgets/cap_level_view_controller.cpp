/*
 * Drives the cap-level popup from two decks, the one owned and a copy capped at the given level.
 * The constructor subscribes to the view's buttons and fills the view once through SetupView,
 * which turns both decks into attribute rows with DisplayedAttributes. After that, a button press
 * or Back goes through ExitThenRaise, which plays the exit and raises the matching controller
 * event when it ends.
 */
#include "ui/framework/widgets/cap_level_view_controller.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"

namespace framework::widgets {

// `_cappedDeck` is computed from the member `_deck`, not from the parameter, which has been moved
// from by then. This relies on `_deck` being declared before `_cappedDeck` in the class.
CapLevelViewController::CapLevelViewController(engine::World& world, const std::string& viewTemplate,
                                               CharacterCardSpriteLookup itemAssetsFactory,
                                               const assets::ItemAttributeFactory& itemAttributeFactory,
                                               AbilitySpriteLookup viewAssetsFactory,
                                               const metagame::IPlayerCacheReadonly& playerCache,
                                               gameplay_data::Deck deck, int32_t capLevel)
    : ViewControllerImplementation<CapLevelView>(world, viewTemplate),
      _deck(std::move(deck)),
      _cappedDeck(_deck.Cap(capLevel)),
      _capLevel(capLevel),
      _itemAssetsFactory(std::move(itemAssetsFactory)),
      _itemAttributeFactory(itemAttributeFactory),
      _viewAssetsFactory(std::move(viewAssetsFactory)),
      _playerCache(playerCache) {
  CapLevelView* view = TView();
  // The handlers capture `this`, so the subscriptions are kept as members and go away with the
  // controller.
  opened_line_up_ = view->OpenedLineup.Subscribe([this] { OnOpenedLineUp(); });
  continued_ = view->Continued.Subscribe([this] { OnContinue(); });
  closed_ = view->Closed.Subscribe([this] { OnClose(); });
  SetupView();
}

std::vector<assets::ItemAttributeData> CapLevelViewController::DisplayedAttributes(
    const gameplay_data::Deck& deck) const {
  std::vector<assets::ItemAttributeData> shown;
  for (assets::ItemAttributeData& row : assets::DeckExtensions::GetDeckAttributes(deck, _itemAttributeFactory)) {
    // Filtering comes before the icon lookup, so a row that will not be shown never asks for a
    // sprite.
    if (!row.IsRelevantToDisplay()) continue;
    row.SetAttributeSprite(_viewAssetsFactory ? _viewAssetsFactory(row.AttributeIconName()) : std::nullopt);
    shown.push_back(std::move(row));
  }
  return shown;
}

void CapLevelViewController::SetupView() {
  CapLevelView* view = TView();
  const gameplay_data::PlayerItemInfoPtr character = _deck.TryGetItemInfo(gameplay_data::ItemType::Character);
  // Both conditions are needed: the slot may be empty, or hold an item without an id, and the id
  // is dereferenced for the card lookup below.
  if (!character || !character->ItemId()) {
    // Every attribute row starts from the character: without one there is
    // nothing to compare, and the popup still names the cap.
    core::Logger::LogError("Cap level popup for a deck without a character");
    view->SetupAttributes({}, {}, _playerCache.SlowdownFactor());
    view->SetCapLevel(_capLevel);
    view->SetCharacter(std::nullopt);
    return;
  }
  // Both lists pass through the same filter and icon lookup, and the view then pairs their rows by
  // attribute type.
  view->SetupAttributes(DisplayedAttributes(_cappedDeck), DisplayedAttributes(_deck), _playerCache.SlowdownFactor());
  view->SetCapLevel(_capLevel);
  view->SetCharacter(_itemAssetsFactory ? _itemAssetsFactory(*character->ItemId()) : std::nullopt);
}

void CapLevelViewController::Present() {
  if (CapLevelView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

// The member pointer picks which event to raise, so all the ways out share one exit path.
void CapLevelViewController::ExitThenRaise(core::Event<> CapLevelViewController::*event) {
  CapLevelView* view = TView();
  if (!view) return;
  // The presenting screen may destroy this controller from the event.
  std::weak_ptr<ViewController> weak = weak_from_this();
  // The callback holds only a weak reference, so a pending exit does not keep the controller
  // alive. The controller must be owned by a shared_ptr: otherwise the weak pointer is empty and
  // the event is never raised.
  view->TransitionExit(0.0, [weak, event] {
    // The locked pointer also keeps the controller, and the event inside it, alive while
    // subscribers run, even if one of them drops the last other reference.
    const std::shared_ptr<ViewController> self = weak.lock();
    if (!self) return;
    (static_cast<CapLevelViewController&>(*self).*event).Raise();
  });
}

}  // namespace framework::widgets
