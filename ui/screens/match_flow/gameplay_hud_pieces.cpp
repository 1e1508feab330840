#include "ui/screens/match_flow/gameplay_hud_pieces.h"

#include "platform/engine/game_object.h"

namespace match_flow {

int32_t CountdownTimerView::Countdown() const {
  ui::Text* text = _countdownText.Get();
  return std::stoi(text ? text->GetText() : std::string());
}

void CountdownTimerView::SetCountdown(int32_t countdown) {
  if (ui::Text* text = _countdownText.Get()) text->SetText(std::to_string(countdown));
}

bool CountdownTimerView::Visible() const {
  ui::Text* text = _countdownText.Get();
  return text && text->GetGameObject().ActiveSelf();
}

void CountdownTimerView::SetVisible(bool visible) {
  if (ui::Text* text = _countdownText.Get()) text->GetGameObject().SetActive(visible);
}

void DebugHUDView::Show(const std::string& text) {
  if (ui::Text* label = _textDebug.Get()) label->SetText(text);
  GetGameObject().SetActive(true);
}

void OfficialReviewCameraView::Show(const core::BallEllipse& ballEllipse, engine::Vector3 forward) {
  GetGameObject().SetActive(true);
  if (_reviewCamera) _reviewCamera->Show(ballEllipse, forward);
}

void OfficialReviewCameraView::Hide() {
  GetGameObject().SetActive(false);
  if (_reviewCamera) _reviewCamera->Hide();
}

}  // namespace match_flow
