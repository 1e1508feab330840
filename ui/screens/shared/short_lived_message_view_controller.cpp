/*
 * Ends a toast when its fade clip raises its event, and reads from the clips when that event
 * comes. Awake binds the event to OnFadeOut, so the handler is in place before Setup hands over
 * the text and callback.
 */
#include "ui/screens/shared/short_lived_message_view_controller.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"

namespace shared {

namespace {

const ui::AnimationClip* LastClipNamed(const std::vector<ui::AnimationClip>& clips, const std::string& name) {
  const ui::AnimationClip* found = nullptr;
  for (const ui::AnimationClip& clip : clips) {
    if (clip.name == name) found = &clip;
  }
  return found;
}

}  // namespace

void ShortLivedMessageView::Awake() {
  MainCanvasView::Awake();
  SetMessageHandler(kFadeOutEvent, [this](const std::any&) { OnFadeOut(); });
}

void ShortLivedMessageView::OnFadeOut() {
  // Taken out first: a callback that shows another message keeps its own.
  if (const std::function<void()> done = std::exchange(callback, nullptr)) done();
  // The callback may have started this object's destruction itself, so Destroy is not asked for
  // twice.
  if (!GetGameObject().IsBeingDestroyed()) GetWorld().Destroy(&GetGameObject());
}

float ShortLivedMessageView::GetFadeAnimationTime() const {
  const ui::Animator* player = animator.Get();
  if (!player) return 0.0f;
  // Held in a local because LastClipNamed returns a pointer into this vector.
  const std::vector<ui::AnimationClip> clips = player->Clips();
  const ui::AnimationClip* clip = LastClipNamed(clips, kFadeClip);
  if (!clip) clip = LastClipNamed(clips, kGameplayFadeClip);
  if (!clip) return 0.0f;
  std::optional<float> time;
  for (const ui::AnimationEvent& event : clip->events) {
    if (event.function == kFadeOutEvent) time = event.time;
  }
  return time.value_or(0.0f);
}

void ShortLivedMessageViewController::Setup(const std::string& message, std::function<void()> done) {
  ShortLivedMessageView* view = TView();
  // Once the toast has removed itself there is no view left; a late Setup then does nothing and
  // never runs `done`.
  if (!view) return;
  if (ui::Text* text = view->textMessage.Get()) text->SetText(message);
  view->callback = std::move(done);
}

}  // namespace shared
