/*
 * Runs the lineup tab inside the tutorial hub, steering the hub's overlay as the player opens and
 * closes item screens. Present finds the hub and must come first, since the later steps reach the
 * overlay through the weak reference it stores. Item and skin screens are presented over the hub,
 * and their callbacks set up the tutorial step again. Those callbacks can run after the tab or hub
 * has gone, so they check for both before using them.
 */
#include "ui/screens/onboarding/tutorial_lineup_view_controller.h"

#include <stdexcept>
#include <utility>

#include "ui/screens/onboarding/tutorial_equip_card_view_controller.h"
#include "ui/screens/onboarding/tutorial_equip_consumable_view_controller.h"
#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"

namespace onboarding {

using gameplay_data::ItemType;

TutorialLineupViewController::TutorialLineupViewController(engine::World& world, const std::string& viewTemplate,
                                                           team::LineupServices services,
                                                           TutorialLineupServices tutorial)
    : LineupViewController(world, viewTemplate, std::move(services)), _tutorial(std::move(tutorial)) {}

void TutorialLineupViewController::Present() {
  const std::shared_ptr<main_hub::ITabBarViewController> bar = TabBarViewController();
  // A missing tab bar and a hub of another type both give null here and end in the throw below,
  // before the base class presents anything.
  const std::shared_ptr<TutorialMainHubViewController> hub =
      std::dynamic_pointer_cast<TutorialMainHubViewController>(bar ? bar->ViewController() : nullptr);
  if (!hub) throw std::logic_error(kNotInTutorialHubError);
  // Stored before SetupTutorialStep, which would otherwise lock an empty reference and highlight
  // nothing.
  _hub = hub;
  LineupViewController::Present();
  SetupTutorialStep();
  if (team::LineupView* view = TView()) view->DisableChangeDeckName();
  if (IsUpgradeTutorial()) Services().analytics.OnboardingMetagameItemTabClick();
}

void TutorialLineupViewController::Dismiss() {
  // The lock gives null when the tab was never presented or the hub is gone; the base dismissal
  // still runs.
  if (const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock()) hub->CheckTutorialStep();
  LineupViewController::Dismiss();
}

void TutorialLineupViewController::SetupTutorialStep() {
  // During the upgrade's card step this tab aims the overlay itself, at the coach card; at other
  // times the hub decides what to show.
  if (IsUpgradeTutorial()) {
    HighlightEquipCard();
  } else if (const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock()) {
    hub->CheckTutorialStep();
  }
}

bool TutorialLineupViewController::IsUpgradeTutorial() const {
  return IsUpgradeTutorialCardStep(_tutorial.tutorialCache);
}

void TutorialLineupViewController::HighlightEquipCard() {
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  team::LineupView* view = TView();
  if (!hub || !view) return;
  hub->TutorialOverlay()
      .PrepareHighlightImages(view->GetItemCardImage(ItemType::Coach), view->GetItemBadgeImage(ItemType::Coach))
      .Display();
}

void TutorialLineupViewController::PresentCardInfoViewController(const gameplay_data::ItemConfig& config) {
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  if (!hub) return;
  const ItemType type = config.MetagameInfo().Type();
  const core::RemoteConfigPtr remote = Services().configuration.RemoteConfig();
  framework::ViewControllerPtr screen;
  // A character gets the deck screen only when remote config is loaded and enables it. Otherwise
  // it falls through to the last branch and gets the card screen, like the other types except
  // String.
  if (remote && remote->EnableDeckCharacter() && type == ItemType::Character) {
    auto deck =
        _tutorial.tutorialScreens.CreateTutorialEquipCharacterViewController(hub.get(), hub->CharacterDeckHub());
    if (deck) {
      // The deck is given these callbacks, so they hold it and the hub weakly; a strong reference
      // to the deck in its own callback could keep it alive in a cycle.
      const std::weak_ptr<TutorialMainHubViewController> weakHub = hub;
      const std::weak_ptr<team::TutorialCharacterDeckViewController> weakDeck = deck;
      deck->Setup(
          DismissAndDestroyAction(deck),
          [weakHub] {
            if (const auto live = weakHub.lock()) live->TutorialOverlay().SetVisible(false);
          },
          [weakHub, weakDeck] {
            const auto live = weakHub.lock();
            const auto open = weakDeck.lock();
            if (!live || !open) return;
            live->TutorialOverlay().SetVisible(true);
            live->TutorialOverlay().PrepareHighlightImage(open->TView()->CloseButton()).Display();
          });
    }
    screen = deck;
  } else if (type == ItemType::String) {
    auto strings = _tutorial.tutorialScreens.CreateTutorialEquipConsumableViewController(hub.get());
    if (strings) strings->Setup(ItemType::String, StepThenClose(strings));
    screen = strings;
  } else {
    // Sent before the screen is created, so the click counts even when the factory returns null
    // and nothing is presented.
    if (IsUpgradeTutorial() && type == ItemType::Coach) Services().analytics.OnboardingMetagameItemMenuClick();
    auto cards = _tutorial.tutorialScreens.CreateTutorialEquipCardViewController(hub.get());
    if (cards) cards->Setup(type, StepThenClose(cards));
    screen = cards;
  }
  if (screen) PresentOverHub(screen);
}

void TutorialLineupViewController::PresentSkinSelectionViewController() {
  const std::shared_ptr<TutorialMainHubViewController> hub = _hub.lock();
  if (!hub) return;
  // The camera handle is copied because the callback may run after this tab is destroyed, when
  // Services() can't be reached through this. The deck camera is then still restored, and only the
  // tutorial step is skipped.
  const engine::Weak<main_hub::MainHubCamera> camera = Services().camera;
  const std::weak_ptr<bool> alive = _alive;
  auto screen = Services().screens.CreateSkinSelectionViewController(hub.get(), [this, alive, camera] {
    if (main_hub::MainHubCamera* rig = camera.Get()) rig->ShowDeckCamera();
    if (!alive.expired()) SetupTutorialStep();
  });
  if (!screen) return;
  PresentOverHub(screen);
  economy::SkinSelectionView* view = screen->TView();
  // Aims the overlay at the way back once the screen is up; a screen without its view passes a
  // null image.
  hub->TutorialOverlay().PrepareHighlightImage(view ? view->BackButton.Get() : nullptr).Display();
}

void TutorialLineupViewController::PresentOverHub(const framework::ViewControllerPtr& screen) {
  if (const std::shared_ptr<main_hub::ITabBarViewController> bar = TabBarViewController()) {
    bar->ViewController()->PresentViewController(screen);
  }
}

std::function<void()> TutorialLineupViewController::StepThenClose(
    const std::weak_ptr<framework::ViewController>& screen) {
  // The token guards this, and the screen is held weakly, so the two halves are independent: with
  // the tab gone the screen still closes, and with the screen gone the step is still set up. The
  // step is set up first, before the screen is dismissed.
  return [this, alive = std::weak_ptr<bool>(_alive), screen] {
    if (!alive.expired()) SetupTutorialStep();
    if (const std::shared_ptr<framework::ViewController> live = screen.lock()) {
      live->DismissViewController();
      live->Destroy();
    }
  };
}

}  // namespace onboarding
