/*
 * Swaps the list for the loading placeholder, binds the rows to an enter animation and hands
 * fly-in requests to PointsFlyIns. The template fields are weak handles looked up at each use, so
 * a missing widget skips its own step and leaves the rest working.
 */
#include "ui/screens/progression/quests_tab_item_view.h"

#include <utility>

#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/sequence_director.h"

namespace progression {

void QuestsTabItemView::Awake() {
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->Hide();
}

void QuestsTabItemView::SetWaitingForRefresh(bool waiting) {
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->SetActive(waiting);
  if (QuestsScrollView* scroller = _scroller.Get()) scroller->GetGameObject().SetActive(!waiting);
}

void QuestsTabItemView::PrepareContainerAnim(PlayableView* playable) {
  // Kept even when the binding below is skipped for want of a list or director.
  _playableView = playable;
  QuestsScrollView* scroller = _scroller.Get();
  ui::RecyclingList* list = scroller ? scroller->_scroller.Get() : nullptr;
  ui::SequenceDirector* director = playable ? playable->_director.Get() : nullptr;
  if (!list || !director) return;
  const ui::ScrollRect* scroll = list->GetGameObject().GetComponent<ui::ScrollRect>();
  ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
  engine::GameObject* rows = content ? &content->GetGameObject() : &list->GetGameObject();
  // Without a ScrollRect or its content, the list's own object is bound instead.
  director->SetGenericBinding(kRowsTrack, rows);
}

void QuestsTabItemView::RunRewardTrackPointsAnimation(int32_t amount, engine::Vector3 origin, engine::Vector3 target,
                                                      float depth, StepAction step, Action completion) {
  // The view is held weakly: once it is gone the sound stops, while the caller's `step` still gets
  // its points.
  _animators.Run(
      GetGameObject(), _currencyAnimator, amount, origin, target, depth,
      [self = engine::Weak<QuestsTabItemView>(this), step = std::move(step)](int32_t points) {
        if (QuestsTabItemView* view = self.Get()) view->PlayProgressSound.Raise();
        if (step) step(static_cast<float>(points));
      },
      std::move(completion));
}

}  // namespace progression
