/*
 * Builds the events tab and the presenter through which it reaches the game hub. HubPresenter
 * looks up the hub's current presenter for each request and passes the request on, with Forward
 * settling the case where there is none. CreateEventsViewController checks the hub, the tournament
 * cache and the events config, then collects services and hub access. The objects made only for
 * this tab are handed over with the controller, so that they live as long as it needs them.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"

namespace screens {
namespace {

constexpr const char* kEventsViewTemplate = "EventsView";

// The game hub's presenter as the events tab reaches it: the one the hub has when a presentation is asked for. The
// hub keeps the tab, so it is held weakly; without a hub or a presenter nothing is shown and the finished callback
// runs at once, as the presenter's contract asks.
class HubPresenter final : public main_hub::IMainHubPresenter {
 public:
  // The hub must already be owned by a shared_ptr, since shared_from_this throws otherwise. The
  // cast brings the result back to the hub's own type.
  explicit HubPresenter(main_hub::MainHubViewController& hub)
      : _hub(std::dynamic_pointer_cast<main_hub::MainHubViewController>(hub.shared_from_this())) {}

  // The pattern of most methods here: Forward gets finished by reference, and the lambda moves it
  // only when a presenter exists. It is therefore either handed to the presenter or run by
  // Forward, not both. Capturing by reference is enough because Forward calls the lambda before it
  // returns. Without a presenter, callback is dropped without being run.
  void PresentRating(Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentRating(std::move(callback), std::move(finished)); });
  }
  // Has no finished callback to honour, so it skips Forward; without a presenter the call does
  // nothing and callback does not run.
  void PresentTourUnlock(const metagame::TourConfig& tour, Callback callback) override {
    if (IMainHubPresenter* presenter = Presenter()) presenter->PresentTourUnlock(tour, std::move(callback));
  }
  void PresentTournamentEvent(Callback callback, Callback finished) override {
    Forward(finished,
            [&](IMainHubPresenter& p) { p.PresentTournamentEvent(std::move(callback), std::move(finished)); });
  }
  void PresentOffers(Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentOffers(std::move(callback), std::move(finished)); });
  }
  void PresentIntrusiveOffers(Callback callback, Callback finished) override {
    Forward(finished,
            [&](IMainHubPresenter& p) { p.PresentIntrusiveOffers(std::move(callback), std::move(finished)); });
  }
  void PresentPiggyBank(Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentPiggyBank(std::move(callback), std::move(finished)); });
  }
  void PresentDoubleLossOffer(Callback callback, Callback finished) override {
    Forward(finished,
            [&](IMainHubPresenter& p) { p.PresentDoubleLossOffer(std::move(callback), std::move(finished)); });
  }
  void PresentInboxPopup(Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentInboxPopup(std::move(callback), std::move(finished)); });
  }
  void PresentChangeLeague(Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentChangeLeague(std::move(callback), std::move(finished)); });
  }
  // The ranking and both positions pass through unchanged; they are read only inside the lambda,
  // while the caller's arguments are still alive.
  void PresentLeagueRankUp(const metagame::LeagueRanking& ranking, int32_t previousPosition, int32_t currentPosition,
                           Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) {
      p.PresentLeagueRankUp(ranking, previousPosition, currentPosition, std::move(callback), std::move(finished));
    });
  }
  void PresentPendingChests(Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentPendingChests(std::move(callback), std::move(finished)); });
  }
  void PresentInterruptedBag(Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentInterruptedBag(std::move(callback), std::move(finished)); });
  }
  void PresentTournamentTransition(Callback callback, Callback finished) override {
    Forward(finished,
            [&](IMainHubPresenter& p) { p.PresentTournamentTransition(std::move(callback), std::move(finished)); });
  }
  void PresentSeasonStart(Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentSeasonStart(std::move(callback), std::move(finished)); });
  }
  void PresentSeasonEnd(Callback callback, Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentSeasonEnd(std::move(callback), std::move(finished)); });
  }
  void PresentPreviousSeasonRewards(Callback callback, Callback finished) override {
    Forward(finished,
            [&](IMainHubPresenter& p) { p.PresentPreviousSeasonRewards(std::move(callback), std::move(finished)); });
  }
  void PresentChampionBadgePopup(Callback callback, Callback finished) override {
    Forward(finished,
            [&](IMainHubPresenter& p) { p.PresentChampionBadgePopup(std::move(callback), std::move(finished)); });
  }
  // Its one callback is the finished one, so it still runs when no presenter is there.
  void PresentMaxedTradeCardAvailablePopup(Callback finished) override {
    Forward(finished, [&](IMainHubPresenter& p) { p.PresentMaxedTradeCardAvailablePopup(std::move(finished)); });
  }
  void PresentMaxedCardShopSection() override {
    if (IMainHubPresenter* presenter = Presenter()) presenter->PresentMaxedCardShopSection();
  }

 private:
  // Null stands for two cases that callers treat alike: the hub has been destroyed, or it exists
  // but has no presenter.
  IMainHubPresenter* Presenter() const {
    const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock();
    return hub ? hub->Presenter() : nullptr;
  }
  // The call goes through a const reference, yet the lambdas can still move the callbacks out,
  // since they capture them by reference. An empty finished is tested for and skipped, so callers
  // may leave it out.
  template <typename Present>
  void Forward(const Callback& finished, const Present& present) {
    if (IMainHubPresenter* presenter = Presenter()) {
      present(*presenter);
    } else if (finished) {
      finished();
    }
  }

  // An owning pointer would close a ring from hub to tab to presenter and back, and none of them
  // would be released.
  const std::weak_ptr<main_hub::MainHubViewController> _hub;
};

}  // namespace

std::shared_ptr<progression::EventsViewController> ViewControllerFactory::CreateEventsViewController(
    main_hub::MainHubViewController* mainHub) {
  constexpr const char* kOperation = "CreateEventsViewController";
  // Comes first because the hub is dereferenced below, for the presenter, the tab lookup and the
  // camera.
  if (mainHub == nullptr) throw std::logic_error(std::string(kOperation) + " needs the main hub: none given");
  const std::string viewTemplate = ViewTemplate(kEventsViewTemplate);
  // This cache and the events config are dereferenced when the services are filled, so both are
  // checked by name beforehand.
  if (!_cacheCollection.TournamentCache) {
    throw std::logic_error(std::string(kOperation) + " needs the tournament cache: none given");
  }
  if (!_configCollection.EventsConfig()) {
    throw std::logic_error(std::string(kOperation) + " needs the events config: none given");
  }
  std::shared_ptr<progression::IProgressionViewControllerFactory> screens = ProgressionScreens(mainHub);
  // A local owner for now: the hub access below is built on *presenter, and ownership passes to
  // the tuple at the end.
  auto presenter = std::make_shared<HubPresenter>(*mainHub);
  progression::EventsServices services{*screens,
                                       *_wireframe,
                                       *_analytics,
                                       *_cacheCollection.PlayerCache,
                                       *_cacheCollection.TournamentCache,
                                       *_configCollection.EventsConfig(),
                                       *_configCollection.ToursConfig(),
                                       *_mainHubPresentRequester,
                                       *_fpsMonitor,
                                       *_assetLoader,
                                       *_configuration,
                                       *_texts};
  // A negative index means the hub has no tab of that name, and the events tab then gets a null
  // home screen. An index of 0 is a valid tab, hence the comparison with >= 0.
  const int32_t home = mainHub->TabIndex(mainMenuTabName);
  progression::EventsHub hub{*presenter, home >= 0 ? mainHub->ViewControllerAtIndex(home) : nullptr,
                             engine::Weak<main_hub::MainHubCamera>(mainHub->GetMainHubCamera())};
  // Moving the two pointers into the tuple leaves the objects in place, so the references taken
  // from them above stay valid. Nothing else owns the presenter; without the tuple it would be
  // destroyed when this method returns.
  return MakeHolding<progression::EventsViewController>(std::make_tuple(std::move(screens), std::move(presenter)),
                                                        _world, viewTemplate, std::move(services), std::move(hub));
}

}  // namespace screens
