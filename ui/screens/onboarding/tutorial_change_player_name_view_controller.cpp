/*
 * Settles the player's name and reports the tutorial step as finished. An unchanged name is
 * settled locally, while a new one goes to the player client and is settled when the reply accepts
 * it. Replies can arrive after the popup is gone, so both reply callbacks test a weak reference to
 * a flag the popup owns before they touch it.
 */
#include "ui/screens/onboarding/tutorial_change_player_name_view_controller.h"

#include <cassert>
#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace onboarding {

TutorialChangePlayerNameViewController::TutorialChangePlayerNameViewController(
    engine::World& world, const std::string& viewTemplate, social::ChangePlayerNameServices services,
    std::shared_ptr<metagame::ITutorialClient> tutorialClient)
    : ChangePlayerNameViewController(world, viewTemplate, std::move(services)),
      _tutorialClient(std::move(tutorialClient)) {
  assert(_tutorialClient);
  if (social::ChangePlayerNameView* view = TView()) view->SetAllowSameName(true);
}

// The weak flag expires with the popup, so a late call returns without touching the dangling
// `this`.
std::function<void()> TutorialChangePlayerNameViewController::WhileAlive(
    std::function<void(TutorialChangePlayerNameViewController&)> action) {
  return [this, alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    if (!alive.expired()) action(*this);
  };
}

void TutorialChangePlayerNameViewController::FinishTutorialStep() {
  _tutorialClient->FinishTutorialStep(_tutorialId, 0, nullptr);
}

void TutorialChangePlayerNameViewController::ChangeName(const std::string& name) {
  if (name == PlayerCache().Name()) {
    FinishTutorialStep();
    ClosePopUp();
    return;
  }
  // Confirm is disabled until the reply arrives, so a second tap can't send another request; the
  // failure callback enables it again.
  if (social::ChangePlayerNameView* view = TView()) view->UpdateConfirmButtons(false);
  PlayerClient().ChangePlayerName(
      name, false, WhileAlive([name](TutorialChangePlayerNameViewController& popup) {
        popup.FinishTutorialStep();
        popup.Analytics().TutorialChangeName(name);
        popup.ClosePopUp();
      }),
      [this, alive = std::weak_ptr<bool>(_alive)](bool rejected) {
        social::ChangePlayerNameView* view = alive.expired() ? nullptr : TView();
        if (!view) return;
        // A rejected name and any other failure differ only in the message shown.
        Wireframe().ShowMessage(economy::Localized(view->GetWorld(), rejected ? kInvalidNameKey : kGenericErrorKey),
                                nullptr);
        view->UpdateConfirmButtons(true);
      });
}

}  // namespace onboarding
