/*
 * Fetches the two answers behind the hub and drives its closing. Present sends both requests with
 * callbacks that reach the hub through a liveness check; the answers fill the view and the
 * scorecard tab, then mark their tasks on the barrier. Close is shared by the close button, the
 * back key and a failed request, and it calls EndRequests first, which drops the token those
 * callbacks test. Present, Close and AddTab call shared_from_this, so a shared_ptr must own the
 * hub before they run, which rules them out in the constructor.
 */
#include "ui/screens/tournaments/tournament_profile_view_controller.h"

#include <cassert>
#include <utility>
#include <vector>

namespace tournaments {

namespace {

using Base = main_hub::TabBarViewController<TournamentProfileView>;

}  // namespace

TournamentProfileViewController::TournamentProfileViewController(engine::World& world, const std::string& viewTemplate,
                                                                 TournamentProfileServices services,
                                                                 std::string playerId, std::string tournamentId)
    : Base(world, viewTemplate),
      _services(std::move(services)),
      _playerId(std::move(playerId)),
      _tournamentId(std::move(tournamentId)),
      _taskBarrier(std::make_shared<core::TaskBarrier>(std::vector<std::string>{kProfileTask, kScoreCardTask})) {
  _taskBarrier->AddCompletion([this] {
    if (TournamentProfileView* view = TView()) view->SetLoaded(true);
  });
  if (TournamentProfileView* view = TView()) {
    view->SetLoaded(false);
    view->SetCloseCallback([this] { Close(); });
  }
}

TournamentProfileViewController::~TournamentProfileViewController() {
  // The view may outlive the hub.
  if (TournamentProfileView* view = TView()) view->SetCloseCallback(nullptr);
  EndRequests();
}

void TournamentProfileViewController::AddTab(std::shared_ptr<ITournamentProfileTab> tab,
                                             std::function<void()> showTabAction) {
  assert(tab);
  // Read before the controller is appended, so it equals the new tab's position: 0 for the first
  // tab, 1 for the second, the same number its button gets in the view.
  const auto index = static_cast<int32_t>(GetViewControllers().size());
  AddViewController(tab);
  if (TournamentProfileView* view = TView()) {
    // The button's callback lives in the view, so it holds the hub weakly; a strong pointer there
    // would keep the hub alive for as long as the button.
    const std::weak_ptr<framework::ViewController> self = shared_from_this();
    view->AddTab(tab->GetName(), [self, index, showTabAction = std::move(showTabAction)] {
      if (showTabAction) showTabAction();
      if (auto hub = std::static_pointer_cast<TournamentProfileViewController>(self.lock())) hub->Show(index);
    });
  }
  tab->SetupTabItemView(_playerId);
}

void TournamentProfileViewController::UpdateTournamentScorecard(const metagame::TournamentScoreCard& scoreCard) {
  if (_scorecardTab) _scorecardTab->UpdateRounds(scoreCard.Rounds());
}

void TournamentProfileViewController::SetCloseCallback(std::function<void()> action) {
  _closeCallback = std::move(action);
}

// The returned check holds only a weak reference to the token and never touches the hub, so it
// still answers, with false, after EndRequests has run or the hub is gone.
std::function<bool()> TournamentProfileViewController::Live() const {
  return [token = std::weak_ptr<bool>(_requestsToken)] { return !token.expired(); };
}

void TournamentProfileViewController::Present() {
  if (_loaded) return;
  _loaded = true;
  const std::function<bool()> live = Live();
  const std::weak_ptr<framework::ViewController> weak = shared_from_this();
  auto hubOf = [weak, live]() -> std::shared_ptr<TournamentProfileViewController> {
    if (!live()) return nullptr;
    return std::static_pointer_cast<TournamentProfileViewController>(weak.lock());
  };
  _services.eventsClient->GetTournamentScoreCard(
      _playerId, _tournamentId,
      [hubOf](const metagame::TournamentScoreCard& scoreCard) {
        auto hub = hubOf();
        if (!hub) return;
        // The rounds go to the tab before the task is marked done, so completing the barrier
        // doesn't uncover a tab still waiting for them.
        hub->UpdateTournamentScorecard(scoreCard);
        hub->_taskBarrier->TaskDone(kScoreCardTask);
      },
      [hubOf] {
        if (auto hub = hubOf()) hub->OnRequestFailed();
      });
  // The score card may have failed inside the call: the hub is closing then.
  if (!live()) return;
  _services.profileClient->GetPlayerProfile(
      _playerId,
      [hubOf](const metagame::PlayerProfile& profile) {
        if (auto hub = hubOf()) hub->OnProfile(profile);
      },
      [hubOf](const std::string& /*code*/) {
        if (auto hub = hubOf()) hub->OnRequestFailed();
      });
  // The profile may fail at once too; entering now would start over the exit that Close has begun.
  if (!live()) return;
  if (TournamentProfileView* view = TView()) {
    view->TransitionEnter(0.0, [hubOf] {
      auto hub = hubOf();
      if (!hub || hub->GetViewControllers().empty()) return;
      if (auto tab = std::dynamic_pointer_cast<ITournamentProfileTab>(hub->ShownViewController())) {
        tab->TransitionEntered();
      }
    });
  }
}

void TournamentProfileViewController::OnProfile(const metagame::PlayerProfile& profile) {
  if (TournamentProfileView* view = TView()) {
    view->Setup(profile.Name(), profile.Trophies());
    if (!profile.ProviderUserPicURL().empty()) {
      const engine::Weak<TournamentProfileView> weakView(view);
      const int32_t request = _services.pictureClient->GetPicture(
          profile.ProviderUserPicURL(), &view->GetGameObject(),
          [weakView](const ui::Sprite& sprite) {
            if (TournamentProfileView* live = weakView.Get()) live->SetupPicture(sprite);
          },
          0);
      // 0: answered inside the call, nothing to cancel.
      if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(_services.pictureClient);
          cancelable && request != 0) {
        _requestCanceler.Add(cancelable, request);
      }
    }
  }
  // Done without waiting for the picture, which SetupPicture puts in whenever it comes.
  _taskBarrier->TaskDone(kProfileTask);
}

void TournamentProfileViewController::OnRequestFailed() {
  if (!TView()) return;
  // Close drops the token first, so the other request's failure can't bring a second toast. The
  // caller's shared pointer keeps the hub alive here even if the opener's action has already let
  // go of it.
  Close();
  _services.wireframe.ShowMessage(_services.texts.GetLocalizedString(kFetchErrorKey, {}), nullptr);
}

void TournamentProfileViewController::EndRequests() {
  _requestsToken.reset();
  _requestCanceler.CancelRequests();
}

void TournamentProfileViewController::Close() {
  if (_closing) return;
  _closing = true;
  EndRequests();
  const std::weak_ptr<framework::ViewController> weak = shared_from_this();
  auto finish = [weak] {
    auto hub = std::static_pointer_cast<TournamentProfileViewController>(weak.lock());
    if (!hub) return;
    // Emptied before it runs: the action is called once at most, and the local copy stays valid if
    // the action destroys the hub.
    if (std::function<void()> action = std::exchange(hub->_closeCallback, nullptr)) action();
  };
  if (TournamentProfileView* view = TView()) {
    view->TransitionExit(0.0, std::move(finish));
  } else {
    finish();
  }
}

void TournamentProfileViewController::Dismiss() {
  Base::Dismiss();
  EndRequests();
}

void TournamentProfileViewController::OnApplicationBackKeyPressed() {
  if (const framework::ViewControllerPtr presented = PresentedViewController()) {
    presented->OnApplicationBackKeyPressed();
  } else {
    Close();
  }
}

}  // namespace tournaments
