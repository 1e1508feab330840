/*
 * Puts a bundle download popup over the hub and turns its outcome into one of two callbacks.
 * Success ends in OnDownloadCompleted; failure, cancel and the back key end in OnExit, and both
 * take the popup down before calling out. _downloaderVc holds the popup while one is up, and
 * _exited lets the exit action run at most once.
 */
#include "ui/screens/tournaments/tournament_loading_view_controller.h"

#include <utility>
#include <vector>

namespace tournaments {

TournamentLoadingViewController::TournamentLoadingViewController(engine::World& world, const std::string& viewTemplate,
                                                                 Services services, std::string bundleName,
                                                                 Action onCompleted, Action onExit)
    : ViewControllerImplementation<TournamentLoadingView>(world, viewTemplate),
      _s(services),
      _bundleName(std::move(bundleName)),
      _onCompleted(std::move(onCompleted)),
      _onExit(std::move(onExit)) {}

void TournamentLoadingViewController::Back() {
  ViewControllerImplementation::Back();
  OnExit();
}

void TournamentLoadingViewController::ShowLoadingPopup() {
  if (_downloaderVc) return;
  // The helper's callbacks carry a raw this, so each asks the weak pointer first and returns
  // without touching a controller that is already gone.
  auto alive = [weak = weak_from_this()] { return weak.lock() != nullptr; };
  _downloaderVc = _s.downloaderHelper.DownloadAndShowPopup(
      _s.texts.GetLocalizedString("download_tournament_title", {}), "",
      _s.texts.GetLocalizedString("download_tournament_description", {}), std::vector<std::string>{_bundleName},
      _s.assetBundleLibrary,
      [this, alive](bool success) {
        if (!alive()) return;
        if (success) {
          OnDownloadCompleted();
        } else {
          OnExit();
        }
      },
      [this, alive] {
        if (alive()) OnExit();
      });
  // With a null popup nothing is presented and the field stays empty, so a later Present asks the
  // helper again.
  if (_downloaderVc) _s.mainHub.PresentViewController(_downloaderVc);
}

void TournamentLoadingViewController::DismissPopup() {
  // The field is emptied before the popup is dismissed, so a call that comes back in meanwhile
  // finds nothing left to take down.
  framework::ViewControllerPtr popup = std::move(_downloaderVc);
  _downloaderVc = nullptr;
  if (!popup) return;
  // The popup takes itself off after a download or a cancel.
  if (auto* shown = dynamic_cast<framework::ViewController*>(popup.get()); shown && !shown->Presented()) return;
  _s.mainHub.DismissViewController(popup);
  popup->Destroy();
}

void TournamentLoadingViewController::OnDownloadCompleted() {
  DismissPopup();
  if (_onCompleted) _onCompleted();
}

void TournamentLoadingViewController::OnExit() {
  // Comes before the _exited check, so a popup shown again after an exit is still removed.
  DismissPopup();
  // A cancel after the back key (or the other way round) leaves once.
  if (std::exchange(_exited, true)) return;
  if (_onExit) _onExit();
}

}  // namespace tournaments
