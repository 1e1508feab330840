/*
 * Binds the popup's two buttons and passes prepared texts, sprites and numbers on to its widgets.
 * The widgets are held through weak references resolved at each use, so a missing one is skipped
 * and the rest still update. SetupActions stores the actions first; SetupQuestBagProgress then
 * picks which of them a tap on the bag runs, and sizes the bar. The transitions and the points
 * fly-ins report back through the callbacks given to them.
 */
#include "ui/screens/progression/quests_popup_view.h"

#include <algorithm>
#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/tooltip_bag_content_view.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

void QuestsPopupView::Awake() {
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->Hide();
  shared::BindPress(_closeButton.Get(), this, &QuestsPopupView::OnClose);
  shared::BindPress(_questsBagButton.Get(), this, &QuestsPopupView::OnClickQuestsBag);
}

void QuestsPopupView::OnDestroy() { _animators.StopAll(); }

void QuestsPopupView::SetWaitingForRefresh(bool waiting) {
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->SetActive(waiting);
  if (QuestsScrollView* scroller = _scroller.Get()) scroller->GetGameObject().SetActive(!waiting);
}

// Leaves the action behind the bag button as it was: that is a copy made by SetupQuestBagProgress,
// which has to run after this before a tap uses the new actions.
void QuestsPopupView::SetupActions(Action claim_quests_bag, Action info_quests_bag, Action on_close) {
  _claimQuestsBag = std::move(claim_quests_bag);
  _infoQuestsBag = std::move(info_quests_bag);
  _onCloseCallback = std::move(on_close);
}

void QuestsPopupView::SetupQuestsBag(const std::string& name, const std::string& tour,
                                     std::optional<engine::Sprite> icon) {
  if (ui::Image* image = _questsBagIcon.Get()) image->SetSprite(std::move(icon));
  if (ui::Text* label = _questsBagLabel.Get()) label->SetText(name);
  if (ui::Text* label = _questsBagTourLabel.Get()) label->SetText(tour);
}

void QuestsPopupView::SetupQuestBagProgress(int32_t progress, int32_t target, bool completed,
                                            const std::string& progress_text) {
  if (engine::GameObject* filling = _questsProgressBG.Get()) filling->SetActive(!completed);
  if (engine::GameObject* full = _questsCompletedBG.Get()) full->SetActive(completed);
  if (ui::Text* label = _questsBagProgressLabel.Get()) label->SetText(progress_text);
  _onClickQuestsBagCallback = completed ? _claimQuestsBag : _infoQuestsBag;
  // The fill is sized from the background's current rect less the padding, so a resized bar needs
  // another call. At 40 of 50 points it gets 0.8 of the width left after 5 is taken off each side.
  const ui::Image* background = _questsProgressBarBG.Get();
  const ui::RectTransform* rect = background ? ui::RectTransform::Of(background->GetGameObject()) : nullptr;
  ui::Image* fill = _questsProgressBarFill.Get();
  if (rect && fill) {
    if (ui::RectTransform* fill_rect = ui::RectTransform::Of(fill->GetGameObject())) {
      const engine::Rect r = rect->GetRect();
      fill_rect->SetSizeDelta(
          QuestBarFillSize({r.width, r.height}, {BarHorizontalPadding, BarVerticalPadding}, progress, target));
    }
  }
  if (engine::GameObject* outline = _questsBagProgressOutline.Get()) outline->SetActive(completed);
}

// Without an effect the action runs at once, so a caller waiting for the end of the transition
// still goes on.
void QuestsPopupView::TransitionEnter(Action action) {
  if (framework::effects::FxActionPlayer* effect = _transitionEnter.Get()) {
    effect->Play(0.0, std::move(action));
  } else if (action) {
    action();
  }
}

// Plays the enter effect backwards; there is no separate exit effect.
void QuestsPopupView::TransitionExit(Action action) {
  if (framework::effects::FxActionPlayer* effect = _transitionEnter.Get()) {
    effect->PlayReverse(0.0, std::move(action));
  } else if (action) {
    action();
  }
}

void QuestsPopupView::OnClose() {
  // Runs a copy, so the callback may replace the stored one through SetupActions without
  // destroying the function that is still running.
  if (Action action = _onCloseCallback) action();
}

void QuestsPopupView::OnClickQuestsBag() {
  if (Action action = _onClickQuestsBagCallback) action();
}

void QuestsPopupView::ShowBagTooltip(const metagame::BagSummary& summary) {
  engine::GameObject* holder = _tooltipHolder.Get();
  if (!holder) return;
  auto* tooltip = GetWorld().Instantiate<economy::TooltipBagContentView>(_tooltipTemplate, holder);
  if (!tooltip) return;
  tooltip->Setup(summary, 0);
  tooltip->Show();
}

void QuestsPopupView::DestroyTooltips() {
  if (engine::GameObject* holder = _tooltipHolder.Get()) economy::DestroyChildren(*holder);
}

void QuestsPopupView::RunQuestsPointAnimation(int32_t amount, engine::Vector3 origin, StepAction step,
                                              Action completion) {
  const ui::Image* target = _questsProgressBarBG.Get();
  // Read once, at the start of the flight. Without a bar it is the zero vector and the fly-in is
  // still requested, since its completion is what ends a claim.
  const engine::Vector3 destination = target ? target->GetGameObject().GetTransform().Position() : engine::Vector3{};
  _animators.Run(GetGameObject(), _currencyAnimator, amount, origin, destination, GetDepth(), std::move(step),
                 std::move(completion));
}

}  // namespace progression
