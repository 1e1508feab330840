/*
 * Show and Hide drive two transition players, and Update calls Hide once touches elsewhere have
 * lasted long enough. All three share _touchTime, which Show and Hide reset even when they then do
 * nothing else. Destroying the view is the last step of a successful Hide.
 */
#include "ui/framework/widgets/tooltip_view.h"

#include "platform/engine/input.h"
#include "platform/engine/world.h"
#include "platform/ui/event_system.h"

namespace framework::widgets {

bool TooltipView::IsPlaying(const engine::Weak<effects::FxActionPlayer>& player) {
  return player && player->IsPlaying();
}

void TooltipView::Setup(const std::string& text) {
  if (ui::Text* label = _tooltipText.Get()) label->SetText(text);
  if (engine::GameObject* arrow = _bottomArrow.Get()) arrow->SetActive(true);
}

void TooltipView::Show(std::function<void()> callback) {
  _touchTime = 0.0f;
  if (engine::GameObject* bubble = _tooltip.Get()) bubble->SetActive(true);
  // The callback of such a call is dropped, not queued.
  if (IsPlaying(_enterTransition) || IsPlaying(_leaveTransition)) return;
  if (effects::FxActionPlayer* enter = _enterTransition.Get()) {
    enter->Play(0.0, std::move(callback));
  } else if (callback) {
    callback();
  }
}

void TooltipView::Hide() {
  _touchTime = 0.0f;
  engine::GameObject* bubble = _tooltip.Get();
  // A bubble that is already inactive has nothing to leave, so the view is kept and can still be
  // shown.
  if (IsPlaying(_leaveTransition) || !bubble || !bubble->ActiveSelf()) return;
  // The callback runs later, when the view may already be gone, so it holds a weak handle instead
  // of this.
  engine::Weak<TooltipView> self(this);
  auto discard = [self] {
    if (TooltipView* view = self.Get()) view->Destroy();
  };
  if (effects::FxActionPlayer* leave = _leaveTransition.Get()) {
    leave->Play(0.0, discard);
  } else {
    discard();
  }
}

bool TooltipView::UIClick(engine::Vector2 screen) {
  const engine::GameObject* bubble = _tooltip.Get();
  const ui::EventSystem* events = ui::EventSystem::Current(GetWorld());
  if (!bubble || !events) return false;
  for (const ui::RaycastResult& hit : events->RaycastAll(screen)) {
    // Any hit in the list counts, so the bubble is found even when something else lies over it.
    if (hit.game_object && (hit.game_object == bubble || hit.game_object->IsChildOf(*bubble))) return true;
  }
  return false;
}

void TooltipView::Update() {
  const engine::Input& input = GetWorld().GetInput();
  const int touches = input.TouchCount();
  for (int i = 0; i < touches; ++i) {
    const engine::GameObject* bubble = _tooltip.Get();
    if (!bubble || !bubble->ActiveInHierarchy()) return;
    // Time on the bubble neither adds to the counter nor resets it.
    if (UIClick(input.GetTouch(0).position)) continue;
    _touchTime += GetWorld().GetTime().DeltaTime();
    if (_touchTime > kHideTouchSeconds) Hide();
  }
}

}  // namespace framework::widgets
