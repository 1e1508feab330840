/*
 * Connects the tournament sign-up popup's view to its callers. The constructor hands the view its
 * services, SetupCallbacks forwards its accept and cancel events, and the remaining calls pass
 * straight through, doing nothing when there is no view. The factory at the end builds the
 * customized confirmation popup.
 */
#include "ui/screens/tournaments/tournament_register_popup_view_controller.h"

#include <utility>

#include "core/logging/logger.h"

namespace tournaments {

TournamentRegisterPopupViewController::TournamentRegisterPopupViewController(
    engine::World& world, const std::string& viewTemplate, const TournamentRegisterPopupView::Services& services)
    : ViewControllerImplementation<TournamentRegisterPopupView>(world, viewTemplate) {
  if (TournamentRegisterPopupView* view = TView()) view->Setup(services);
}

void TournamentRegisterPopupViewController::SetupCallbacks(AcceptAction accept, Action cancel) {
  TournamentRegisterPopupView* view = TView();
  if (!view) return;
  // The subscription is stored in a member, so the handler lasts as long as this controller keeps
  // it.
  _accepted = view->Accept.Subscribe([accept = std::move(accept)](const metagame::PlayerTournamentMetadata& metadata) {
    if (accept) accept(metadata);
  });
  _cancelled = view->Cancel.Subscribe([cancel = std::move(cancel)] {
    if (cancel) cancel();
  });
}

void TournamentRegisterPopupViewController::Present() {
  if (TournamentRegisterPopupView* view = TView()) view->Present();
}

void TournamentRegisterPopupViewController::Dismiss() {
  if (TournamentRegisterPopupView* view = TView()) view->Dismiss(nullptr);
}

void TournamentRegisterPopupViewController::Back() {
  // Going back takes the view's own cancel path instead of just closing it.
  if (TournamentRegisterPopupView* view = TView()) view->OnCancel();
}

std::shared_ptr<TournamentCustomizedSignUpConfirmationPopupView>
TournamentCustomizedSignUpConfirmationPopupView::Create(
    engine::World& world, const std::string& viewTemplate,
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer,
    const core::IRuntimeConfiguration& configuration) {
  auto popup =
      std::make_shared<TournamentCustomizedSignUpConfirmationPopupView>(world, viewTemplate, std::move(audioPlayer));
  // Which view appears depends on the template, so its support for the interface is checked at run
  // time.
  auto* custom = dynamic_cast<ITournamentCustomizedSignUpConfirmationPopupView*>(popup->TView());
  if (!custom) {
    core::Logger::LogError(kMissingInterfaceMessage);
    // The popup was already created, so it is destroyed before null is returned; callers must
    // check for null.
    popup->Destroy();
    return nullptr;
  }
  custom->Setup(configuration);
  return popup;
}

}  // namespace tournaments
