/*
 * Turns the view's per-frame Updated event into a countdown and a single Expired, and passes
 * presses on as Clicked. The constructor subscribes to the view and runs HandleUpdate once; later
 * updates run it again until the bank is hidden or no longer full.
 */
#include "ui/screens/shop/piggy_bank_button_view_controller.h"

#include <utility>

#include "metagame/models/metagame_utils.h"

namespace shop {

void PiggyBankButtonView::SetRemainingTime(const std::string& text) {
  if (ui::Text* label = _remainingTime.Get()) label->SetText(text);
}

PiggyBankButtonViewController::PiggyBankButtonViewController(engine::World& world, const std::string& viewTemplate,
                                                             const metagame::IPiggyBankCacheReadonly& piggyBankCache,
                                                             metagame::IMetagameLocalization& texts)
    : ViewControllerImplementation(world, viewTemplate), _piggyBankCache(piggyBankCache), _texts(texts) {
  PiggyBankButtonView* view = TView();
  _clicked = view->Clicked.Subscribe([this] { Clicked.Raise(); });
  _updated = view->Updated.Subscribe([this] { HandleUpdate(); });
  HandleUpdate();
}

void PiggyBankButtonViewController::SetupCallbacks(Action expired, Action, Action clicked) {
  _expiredCallback = Expired.Subscribe([expired = std::move(expired)] {
    if (expired) expired();
  });
  _clickedCallback = Clicked.Subscribe([clicked = std::move(clicked)] {
    if (clicked) clicked();
  });
}

void PiggyBankButtonViewController::HandleUpdate() {
  // Never cleared once set, so Expired cannot be raised twice, even if a listener causes another
  // update.
  if (_expired) return;
  PiggyBankButtonView* view = TView();
  if (_piggyBankCache.ShouldDisplayPiggyBank()) {
    if (view) {
      view->SetRemainingTime(
          metagame::MetagameUtils::PrettyStringFromSeconds(_texts, _piggyBankCache.GetRemainingTimeToExpire()));
    }
    // A bank that is displayed but not full has its text refreshed one last time and then expires
    // below.
    if (_piggyBankCache.IsFull()) return;
  }
  _expired = true;
  // Before raising: a listener may destroy the button.
  if (view) view->SetEnabled(false);
  Expired.Raise();
}

}  // namespace shop
