/*
 * Lets the regular screen do the work and moves the overlay between two close buttons. Setup and
 * CardClosed aim at the list's, CardOpened at the popup's, and a card click sets callbacks that
 * aim again after an equip or a covering popup. _popup decides whether there is a popup to aim at:
 * CardOpened sets it and CardClosed clears it.
 */
#include "ui/screens/onboarding/tutorial_equip_consumable_view_controller.h"

#include <stdexcept>
#include <utility>

#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"

namespace onboarding {
namespace {

// Null fails the cast too, so a screen without a hub is refused at construction.
TutorialMainHubViewController& TutorialHubOf(main_hub::MainHubViewController* hub) {
  auto* tutorialHub = dynamic_cast<TutorialMainHubViewController*>(hub);
  if (!tutorialHub) throw std::invalid_argument(TutorialEquipConsumableViewController::kNotTutorialHubError);
  return *tutorialHub;
}

}  // namespace

TutorialEquipConsumableViewController::TutorialEquipConsumableViewController(
    engine::World& world, const std::string& viewTemplate, team::EquipConsumableViewControllerDependencies dependencies,
    metagame::ITutorialCacheReadonly& tutorialCache, main_hub::MainHubViewController* hub)
    : EquipConsumableViewController(world, viewTemplate, std::move(dependencies)),
      _tutorialCache(tutorialCache),
      _hub(TutorialHubOf(hub)) {
  // Held as the tutorial's screens hold it; this one reads no step yet.
  (void)_tutorialCache;
}

void TutorialEquipConsumableViewController::Setup(gameplay_data::ItemType itemType, Action close) {
  _itemType = itemType;
  // The wrapper gives the regular screen a callable function even when close is empty.
  EquipConsumableViewController::Setup(itemType, [close = std::move(close)] {
    if (close) close();
  });
  HighlightListClose();
}

void TutorialEquipConsumableViewController::CardClicked(const gameplay_data::ItemConfig& config,
                                                        const gameplay_data::PlayerItemInfo& owned,
                                                        economy::ConsumableCardView& card, bool isConsumable) {
  // Fetched as a shared pointer because the callbacks run later, when the config reference may no
  // longer be valid. If the lookup finds nothing, the equip callback does nothing.
  const gameplay_data::ItemConfigPtr configPtr = Services().itemConfigs.GetItemConfig(config.Id());
  const std::weak_ptr<bool> alive = _alive;
  CardClickedCallback(
      config, owned, RefreshCard(card, owned.Equipped(), isConsumable),
      [this, alive, configPtr] {
        if (alive.expired() || !configPtr) return;
        EquipCardClicked(*configPtr);
        HighlightListClose();
      },
      [this, alive] {
        if (alive.expired()) return;
        _hub.TutorialOverlay().SetVisible(true);
        HighlightPopupClose(false);
      },
      [this, alive] {
        if (!alive.expired()) _hub.TutorialOverlay().SetVisible(false);
      });
  // Has no effect unless CardOpened has already recorded a popup.
  HighlightPopupClose(false);
}

void TutorialEquipConsumableViewController::CardOpened(Popup& popup) {
  EquipConsumableViewController::CardOpened(popup);
  // Recorded before the highlight, which reads it. The reference is weak, so this screen does not
  // keep a closed popup alive.
  _popup = std::dynamic_pointer_cast<Popup>(popup.shared_from_this());
  HighlightPopupClose(true);
}

void TutorialEquipConsumableViewController::CardClosed() {
  EquipConsumableViewController::CardClosed();
  _popup.reset();
  HighlightListClose();
}

void TutorialEquipConsumableViewController::HighlightListClose() {
  team::EquipConsumableView* view = TView();
  _hub.TutorialOverlay()
      .PrepareHighlightImage(view ? view->CloseButton() : nullptr)
      .WithHandState(TutorialOverlayConfig::HandState::Tapping)
      .Display();
}

// The hand offset applies only while the popup comes in; later calls leave the hand at its default
// place. With no live popup the overlay keeps its current highlight.
void TutorialEquipConsumableViewController::HighlightPopupClose(bool opening) {
  const std::shared_ptr<Popup> popup = _popup.lock();
  if (!popup) return;
  _hub.TutorialOverlay()
      .PrepareHighlightImage(popup->GetCloseButton())
      .WithCondition(opening, [](TutorialOverlayConfig config) { return config.WithHandOffset(kOpeningHandOffset); })
      .Display();
}

}  // namespace onboarding
