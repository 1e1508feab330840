/*
 * Shows a hint with its animation, hides the phone card and fades a text in after a pause.
 */
#include "match/front_end/tutorial/onboarding_widgets.h"

#include "platform/engine/game_object.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_shortcuts.h"

namespace front_end {

void OnboardingMessage::Initialize(const std::string& message) {
  GetGameObject().SetActive(true);
  if (_message) _message->SetText(message);
  if (!_anim) _anim = GetGameObject().GetComponent<ui::ClipPlayer>();
  if (_anim) _anim->Play();
}

void OnboardingPhoneOverlayView::Hide() { GetGameObject().SetActive(false); }

// Stop has to run before the alpha is cleared, as completing an old fade would leave the text
// opaque. With a pause of 2 s and a fade of 0.5 s, the text is full after 2.5 s.
void ShowAfterTime::OnEnable() {
  if (!_text) return;
  Stop();
  engine::Color color = _text->Color();
  color.a = 0.0f;
  _text->SetColor(color);
  ui::Sequence sequence = ui::NewSequence(GetWorld());
  sequence.AppendInterval(_showAfterTime).Append(ui::TweenAlpha(*_text, 1.0f, _fadeDuration));
  _tween = sequence;
}

void ShowAfterTime::Stop() {
  if (!_tween) return;
  _tween->Complete(false);
  _tween.reset();
}

}  // namespace front_end
