/*
 * Turns one server answer into a queue of screens that run one after another. Present keeps the
 * old league and asks for the change; OnLeagueChanged then queues the screens in display order and
 * starts the first with DisplayNext. Each screen receives the action from Next and moves the
 * sequence on by running it. Callbacks handed to clients and screens hold the controller weakly,
 * so a late one does nothing once it is gone.
 */
#include "ui/screens/progression/league_transition_view_controller.h"

#include <utility>

#include "core/logging/logger.h"

namespace progression {

namespace {

using Base = main_hub::MainHubModalViewController<LeagueTransitionView>;

}  // namespace

LeagueTransitionViewController::LeagueTransitionViewController(engine::World& world, const std::string& view_template,
                                                               LeagueTransitionServices services,
                                                               main_hub::INotificationBannerHandler& banners,
                                                               engine::Weak<main_hub::MainHubCamera> camera)
    : Base(world, view_template, banners), _services(std::move(services)), _camera(std::move(camera)) {
  if (LeagueTransitionView* view = TView()) view->SetLoading(false);
}

// The controller must already be owned by a shared_ptr, so this cannot be called from the
// constructor, where shared_from_this throws.
std::weak_ptr<LeagueTransitionViewController> LeagueTransitionViewController::WeakSelf() {
  return std::static_pointer_cast<LeagueTransitionViewController>(shared_from_this());
}

// Screens store this action and the queue holds the screens, so a strong pointer here could keep
// the controller alive through its own queue.
std::function<void()> LeagueTransitionViewController::Next() {
  return [self = WeakSelf()] {
    if (auto transition = self.lock()) transition->DisplayNext();
  };
}

void LeagueTransitionViewController::SetCameraActive(bool active) {
  if (main_hub::MainHubCamera* camera = _camera.Get()) camera->SetCameraActive(active);
}

void LeagueTransitionViewController::Present() {
  Base::Present();
  SetCameraActive(false);
  if (LeagueTransitionView* view = TView()) view->SetLoading(true);
  const metagame::ILeagueCacheReadonly& cache = _services.leagueCache;
  // The old league is copied before ChangeLeague is called, since the cache may describe the new
  // one by the time the answer arrives. The header and the analytics both need the old values.
  _old.type = cache.Type();
  _old.id = cache.GetCurrentLeague().LeagueId();
  _old.header = LeagueHeaderOf(_services.texts, _services.viewAssetsFactory, _old.type, cache.NameKey());
  const std::weak_ptr<LeagueTransitionViewController> self = WeakSelf();
  _services.leagueClient->ChangeLeague(
      [self](const std::vector<metagame::MatchBag>& bags, const metagame::LeagueRanking& ranking,
             const metagame::PlayerLeagueInfo& league) {
        if (auto transition = self.lock()) transition->OnLeagueChanged(bags, ranking, league);
      },
      [self] {
        // The league stays expired, so the hub brings the sequence back.
        auto transition = self.lock();
        if (!transition) return;
        core::Logger::LogWarning("The move to the next league failed");
        transition->SelfDismiss();
      });
}

// The order of the enqueue calls is the order on screen.
void LeagueTransitionViewController::OnLeagueChanged(const std::vector<metagame::MatchBag>& bags,
                                                     const metagame::LeagueRanking& ranking,
                                                     const metagame::PlayerLeagueInfo& league) {
  if (LeagueTransitionView* view = TView()) view->SetLoading(false);
  if (!ranking.Entries.empty()) EnqueueLastWeek(ranking);
  const int32_t players = static_cast<int32_t>(ranking.Entries.size());
  // Compares the id kept by Present with the one in the answer; the type plays no part.
  const bool advanced = _old.id != league.LeagueId();
  // Only the first bag is reported and opened, however many the answer holds.
  if (bags.empty()) {
    _services.analytics.ShowLeagueStandingWithoutPrize(players, _old.type, _old.id, advanced);
  } else {
    _services.analytics.ShowLeagueStandingWithPrize(players, _old.type, _old.id, advanced, bags.front());
    EnqueueBagOpening(bags.front());
  }
  EnqueueDivisions(league.Type());
  // Comes last, so the whole sequence is queued before its first screen is shown.
  DisplayNext();
}

void LeagueTransitionViewController::EnqueueLastWeek(const metagame::LeagueRanking& ranking) {
  const std::shared_ptr<ILeagueLastWeekPopupViewController> popup =
      _services.viewControllerFactory.CreateLeagueLastWeekRankingPopupViewController();
  // The factory returns an interface that is not itself a ViewController. A null result, from the
  // factory or from the cast, skips this step and leaves the others in place.
  const auto screen = std::dynamic_pointer_cast<framework::ViewController>(popup);
  if (!screen) return;
  // The standings and the old league are captured by copy, because the answer is only passed by
  // reference and the action may run after it is gone.
  EnqueueViewController(screen, [popup, ranking, old = _old, next = Next()] {
    popup->Setup(old.header.name, old.header.sprite, old.header.strips, old.header.color, ranking.Entries,
                 ranking.Promotion, ranking.Demotion, old.type);
    popup->SetupCallback(next);
  });
}

void LeagueTransitionViewController::EnqueueBagOpening(const metagame::MatchBag& first_bag) {
  const std::shared_ptr<main_hub::IBagOpenViewController> bag =
      _services.viewControllerFactory.CreateBagOpenViewController();
  const auto screen = std::dynamic_pointer_cast<framework::ViewController>(bag);
  if (!screen) return;
  // The bag screen keeps the callbacks below, so a strong pointer to it inside them would form a
  // cycle and it would never be freed.
  const std::weak_ptr<LeagueTransitionViewController> self = WeakSelf();
  const std::weak_ptr<main_hub::IBagOpenViewController> weak_bag = bag;
  const std::weak_ptr<framework::ViewController> weak_screen = screen;
  // The first callback returns the bag to show at once, while the prizes arrive later through the
  // client. Success draws them and passes on Next; failure takes the screen out of the queue. The
  // second callback applies the rewards.
  bag->Setup(
      [self, weak_bag, weak_screen, first_bag]() {
        auto transition = self.lock();
        if (!transition) return main_hub::BagData(first_bag, 0);
        const std::optional<metagame::MatchBag> opened = transition->_services.bagsClient->CollectPendingChest(
            [self, weak_bag](const metagame::BagPrize& prize) {
              auto live = self.lock();
              auto opening = weak_bag.lock();
              if (!live || !opening) return;
              live->_services.analytics.OpenPendingBag(prize, kBagAnalyticsPrefix);
              opening->ShowDrawnPrizes(prize, live->Next());
            },
            [self, weak_screen](const std::string& /*error*/) {
              auto live = self.lock();
              if (auto opening = weak_screen.lock(); live && opening) live->DequeueViewController(opening);
            });
        // Falls back to the bag from the answer when the client returns none, so there is
        // something to show.
        return main_hub::BagData(opened.value_or(first_bag), 0);
      },
      [self](const metagame::BagPrize& prize) {
        if (auto transition = self.lock()) transition->_services.bagsClient->ApplyOpeningChestRewards(prize, nullptr);
      },
      nullptr);
  // No setup action is needed here, since Setup has already run above.
  EnqueueViewController(screen, nullptr);
}

void LeagueTransitionViewController::EnqueueDivisions(const std::string& new_type) {
  const std::shared_ptr<ILeagueDivisionsPopupViewController> divisions =
      _services.viewControllerFactory.CreateLeagueDivisionsPopupViewController();
  const auto screen = std::dynamic_pointer_cast<framework::ViewController>(divisions);
  if (!screen) return;
  // The league list may be null; the popup then gets an empty one. It is copied, so the action
  // does not depend on the config staying unchanged.
  const auto& infos = _services.leaguesConfig.LeaguesInfo();
  EnqueueViewController(screen, [divisions, infos = infos ? *infos : std::vector<metagame::LeagueInfoHolder>{},
                                 old_type = _old.type, new_type, next = Next()] {
    divisions->SetupChangeLeague(infos, old_type, new_type);
    // Set before Animate, so the way to the next screen is in place when the animation starts.
    divisions->SetupCallback(next);
    divisions->Animate();
  });
}

void LeagueTransitionViewController::Dismiss() {
  SetCameraActive(true);
  // The member is emptied before the action runs, so a second Dismiss, even one made from inside
  // the action, does not run it again.
  if (const std::function<void()> finished = std::exchange(_finishedPresentingCallback, nullptr)) finished();
  Base::Dismiss();
}

}  // namespace progression
