/*
 * Connects the quests and bag caches to the button's view. Cache changes, quest progress and
 * Present all lead to Setup, which reads everything afresh and pushes it through UpdateState. The
 * view's frame event separately drives the animation and the countdown, from construction on and
 * not just while presented. _observing records whether the cache observers are registered.
 */
#include "ui/screens/main_hub/quests_button_view_controller.h"

#include <cassert>
#include <optional>
#include <utility>

namespace main_hub {

QuestsButtonViewController::QuestsButtonViewController(QuestsButtonView* view, const framework::ViewController& mainHub,
                                                       Services services)
    : _mainHubVc(mainHub),
      _services(std::move(services)),
      _bagsObserver(core::MakeCacheObserver<metagame::IBagCacheReadonly>(
          [this](const metagame::IBagCacheReadonly&) { Setup(); })),
      _questsObserver(core::MakeCacheObserver<metagame::IQuestsCacheReadonly>(
          [this](const metagame::IQuestsCacheReadonly&) { Setup(); })) {
  assert(view);
  SetView(view);
  _clicked = view->Clicked.Subscribe([this] { OpenQuests(); });
  _updated = view->Updated.Subscribe([this] { UpdateFrame(); });
  view->Setup(_services.questsCache, _services.bagCache, _services.clock);
}

// The observers capture `this`, so they must be out of the caches before the object goes, even
// when Dismiss was not called.
QuestsButtonViewController::~QuestsButtonViewController() { RemoveObservers(); }

void QuestsButtonViewController::Present() {
  // A second Present without a Dismiss must not register the observers twice; it still refreshes
  // below.
  if (!_observing) {
    _observing = true;
    _services.bagCache.AddCacheObserverCallback(_bagsObserver, true);
    _services.questsCache.AddCacheObserverCallback(_questsObserver, true);
  }
  Setup();
}

void QuestsButtonViewController::Dismiss() { RemoveObservers(); }

void QuestsButtonViewController::OnQuestsProgressed(const std::vector<metagame::QuestProgressInfo>&) { Setup(); }

void QuestsButtonViewController::Setup() {
  QuestsButtonView* view = TView();
  if (!view) return;
  const QuestsState state = _services.states.GetQuestsState(_services.questsCache);
  const metagame::QuestBag* bag = _services.bagCache.GetQuestChest();
  // Without a bag there is no picture, and the 0/0 points make the view draw a full bar labelled
  // "0/0".
  if (!bag) {
    view->UpdateState(state, std::nullopt, 0, 0);
    return;
  }
  view->UpdateState(state, _services.bagAssetsFactory.GetBagSprite(bag->SubType()), bag->DisplayablePointsFilled(),
                    bag->PointsToClaim());
}

void QuestsButtonViewController::OpenQuests() {
  if (!_callback) return;
  // Runs from a copy, so the action may replace _callback through SetupCallback without destroying
  // the function being executed.
  const OpenAction callback = _callback;
  callback(_services.states.GetQuestsState(_services.questsCache));
}

void QuestsButtonViewController::UpdateFrame() {
  QuestsButtonView* view = TView();
  if (!view) return;
  view->ToggleButtonAnimation(_mainHubVc.PresentedViewController() == nullptr);
  view->UpdateTime(_services.questsCache.TimeToExpire());
}

// May be called repeatedly: after a Dismiss, the destructor's call finds _observing false and
// returns.
void QuestsButtonViewController::RemoveObservers() {
  if (!_observing) return;
  _observing = false;
  _services.bagCache.RemoveObserverCallback(_bagsObserver);
  _services.questsCache.RemoveObserverCallback(_questsObserver);
}

}  // namespace main_hub
