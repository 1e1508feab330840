/*
 * Fills the confirmation popup and plays its transitions, with the controller forwarding to the
 * view for as long as there is one. Setup stores the opener's two actions, and a button press or
 * Back hands one of them to the exit transition, which runs it at the end.
 */
#include "ui/screens/progression/quest_reroll_popup_view_controller.h"

#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace progression {

void QuestRerollPopupView::Awake() {
  shared::BindPress(_confirmButton.Get(), this, &QuestRerollPopupView::OnConfirmButtonClick);
  shared::BindPress(_cancelButton.Get(), this, &QuestRerollPopupView::OnCancelButtonClick);
}

void QuestRerollPopupView::Setup(metagame::IMetagameLocalization& texts, const std::string& quest_title,
                                 int32_t reroll_limit, Action confirm, Action cancel) {
  // The click handlers pass TransitionExit a copy, so once an exit has begun its action no longer
  // depends on these members.
  _confirmAction = std::move(confirm);
  _cancelAction = std::move(cancel);
  if (ui::Text* title = _popupTitle.Get()) title->SetText(texts.GetLocalizedString("quests_reroll_title", {}));
  if (ui::Text* main = _textMainMessage.Get()) {
    main->SetText(texts.GetLocalizedString("quests_reroll_message", {quest_title}));
  }
  if (ui::Text* sub = _textSubMessage.Get()) {
    // A limit of 0 takes the general text too, with 0 as its argument.
    sub->SetText(reroll_limit == 1
                     ? texts.GetLocalizedString("quests_reroll_disclaimer_singular", {})
                     : texts.GetLocalizedString("quests_reroll_disclaimer", {static_cast<int64_t>(reroll_limit)}));
  }
}

void QuestRerollPopupView::TransitionEnter(double delay, Action action) {
  framework::effects::FxActionPlayer* effect = _transitionEnter.Get();
  // Without the effect the action runs at once and `delay` is ignored.
  if (!effect) {
    if (action) action();
    return;
  }
  // The wrapper lets an empty action through, as Present passes one; calling an empty
  // std::function would throw.
  effect->Play(delay, [action = std::move(action)] {
    if (action) action();
  });
}

void QuestRerollPopupView::TransitionExit(double delay, Action action) {
  framework::effects::FxActionPlayer* effect = _transitionEnter.Get();
  // The action has to run even without an effect, or confirm and cancel would do nothing.
  if (!effect) {
    if (action) action();
    return;
  }
  effect->PlayReverse(delay, [action = std::move(action)] {
    if (action) action();
  });
}

QuestRerollPopupViewController::QuestRerollPopupViewController(engine::World& world, const std::string& view_template,
                                                               metagame::IMetagameLocalization& texts)
    : framework::ViewControllerImplementation<QuestRerollPopupView>(world, view_template), _texts(texts) {}

void QuestRerollPopupViewController::Setup(const std::string& quest_title, int32_t, int32_t reroll_limit,
                                           Action confirm, Action cancel) {
  if (QuestRerollPopupView* view = TView()) {
    view->Setup(_texts, quest_title, reroll_limit, std::move(confirm), std::move(cancel));
  }
}

void QuestRerollPopupViewController::Present() {
  if (QuestRerollPopupView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void QuestRerollPopupViewController::Back() {
  // Without a view the cancel action does not run.
  if (QuestRerollPopupView* view = TView()) view->OnCancelButtonClick();
}

}  // namespace progression
