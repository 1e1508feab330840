/*
 * Puts the countdown text, the debug text and the review camera panel on screen by forwarding to
 * the objects wired into them. The countdown keeps no number of its own: the label's text is the
 * only store, so a write formats it and a read parses it back. Without a label, writes and
 * visibility changes do nothing, while a read sees empty text and throws.
 */
#include "ui/screens/match_flow/gameplay_hud_pieces.h"

#include <charconv>
#include <stdexcept>

#include "platform/engine/game_object.h"

namespace match_flow {

int32_t CountdownTimerView::Countdown() const {
  ui::Text* label = _countdownText.Get();
  const std::string text = label ? label->GetText() : std::string();
  // Blanks around the number and a leading sign read; anything else in the text does not.
  const size_t first = text.find_first_not_of(" \t\n\r");
  const size_t last = text.find_last_not_of(" \t\n\r");
  // Blank or empty text puts both pointers at the end of the string, an empty range that ends in
  // invalid_argument.
  const char* begin = text.data() + (first == std::string::npos ? text.size() : first);
  const char* end = text.data() + (last == std::string::npos ? text.size() : last + 1);
  // from_chars accepts a minus but no plus, so one plus is skipped: "+7" reads as 7, while "+-2"
  // keeps its plus and fails.
  if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
  int32_t value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error == std::errc::result_out_of_range) {
    throw std::out_of_range("The countdown text \"" + text + "\" is out of the integer range");
  }
  // Parsing stops at the first character that is no digit, so "3x" yields 3 and is refused only
  // because stop is short of end.
  if (begin == end || error != std::errc() || stop != end) {
    throw std::invalid_argument("The countdown text \"" + text + "\" is not a decimal integer");
  }
  return value;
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
