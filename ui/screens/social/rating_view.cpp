/*
 * Turns taps on a row of stars into a count and, from that count, picks the path through the
 * pages. A tap travels from a cell's button through the closure the panel gave it to
 * SetNSelectedCells, which stores the count and redraws the cells. The view does not get told of a
 * tap: it reads the panel's count each frame for the submit button and again when submit is
 * pressed. Page changes run as two overlapping fade routines, and what follows a fade hangs on its
 * completion action. Parts bound by the template are looked up again before use and skipped when
 * absent.
 */
#include "ui/screens/social/rating_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/string_formatter.h"
#include "ui/screens/economy/card_parts.h"

namespace social {

namespace {

// Calling an empty std::function throws std::bad_function_call, and several actions here may be
// empty, such as the panel's null first-tap action.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- RatingStarCell ----

void RatingStarCell::Awake() {
  // The listener goes through OnClick and not to a stored action, so Setup can replace `_onClick`
  // without touching the button.
  if (auto* button = _button.Get()) button->AddListener([this] { OnClick(); });
}

// Only Start begins the fade, and the fade reads the delay once, so the delay has to be set before
// the star starts.
void RatingStarCell::Setup(Action onClick, float fadeInDelayInSeconds, bool selected) {
  _onClick = std::move(onClick);
  _fadeInDelayInSeconds = fadeInDelayInSeconds;
  _isSelected = selected;
  _alpha = 0.0f;
  ApplyLook();
}

void RatingStarCell::SetIsSelected(bool selected) {
  _isSelected = selected;
  ApplyLook();
}

void RatingStarCell::OnClick() { Call(_onClick); }

void RatingStarCell::ApplyLook() {
  ui::Image* icon = _currentIcon.Get();
  if (!icon) return;
  icon->SetSprite(_isSelected ? _selectedSprite : _deselectedSprite);
  engine::Color color = _isSelected ? _selectedColor : _deselectedColor;
  // The fade owns the alpha: a new selection keeps it.
  color.a = _alpha;
  icon->SetColor(color);
}

void RatingStarCell::Start() { StartRoutine(FadeIn()); }

engine::Routine RatingStarCell::FadeIn() {
  if (_fadeInDelayInSeconds > 0.0f) co_await engine::WaitSeconds{_fadeInDelayInSeconds};
  while (_alpha < 1.0f) {
    _alpha = std::min(1.0f, _alpha + GetWorld().GetTime().DeltaTime() / kFadeInSeconds);
    ApplyLook();
    // Ends in the frame that reaches full alpha instead of waiting one more.
    if (_alpha >= 1.0f) break;
    co_await engine::NextFrame{};
  }
}

// ---- RatingStarPanel ----

void RatingStarPanel::Setup(int32_t nSelected, Action afterInitialClick) {
  GetGameObject().SetActive(true);
  SetNSelectedCells(nSelected);
  // Stored after the selection is set: SetNSelectedCells runs the held action when the count was
  // 0, and the new one must wait for a tap.
  _afterInitialClickCallback = std::move(afterInitialClick);
  for (int32_t i = 0; i < NTotalCells(); ++i) {
    RatingStarCell* cell = _starCells[static_cast<size_t>(i)].Get();
    if (!cell) continue;
    cell->GetGameObject().SetActive(true);
    // Cell indices start at 0 and counts at 1, so a tap on index 3 selects four stars. A tap
    // therefore cannot bring the count back to 0.
    cell->Setup([this, i] { SetNSelectedCells(i + 1); }, static_cast<float>(i) * kFadeInStep, i < _nSelectedCells);
  }
}

void RatingStarPanel::SetNSelectedCells(int32_t selected) {
  if (selected > NTotalCells()) {
    throw std::out_of_range("Number of new selected cells value is greater than content's size.");
  }
  const int32_t previous = _nSelectedCells;
  _nSelectedCells = selected;
  // The new count is already stored, so the action can read it, but the cells are redrawn only
  // afterwards. Moving from 4 to 2 stars does not run it, since the previous count was not 0.
  if (previous == 0) Call(_afterInitialClickCallback);
  for (int32_t i = 0; i < NTotalCells(); ++i) {
    if (RatingStarCell* cell = _starCells[static_cast<size_t>(i)].Get()) cell->SetIsSelected(i < selected);
  }
}

// ---- RatingView ----

void RatingView::Awake() {
  MainCanvasView::Awake();
  if (auto* button = _confirmButton.Get()) button->AddListener([this] { OnSubmitClicked(); });
  if (auto* button = _submitCommentButton.Get()) button->AddListener([this] { OnSubmitCommentClicked(); });
  if (auto* button = _closeButton.Get()) button->AddListener([this] { Close(); });
}

void RatingView::Setup(Action closeCallback, Action fiveStarRatedCallback) {
  SetupCallbacks(std::move(closeCallback), std::move(fiveStarRatedCallback));
  if (RatingStarPanel* panel = _ratingStarPanel.Get()) panel->Setup(0, nullptr);
  if (ui::CanvasGroup* first = _firstPopupLayout.Get()) {
    first->GetGameObject().SetActive(true);
    first->SetAlpha(1.0f);
  }
  if (ui::CanvasGroup* second = _secondPopupLayout.Get()) {
    second->GetGameObject().SetActive(false);
    second->SetAlpha(0.0f);
  }
}

void RatingView::SetupCallbacks(Action closeCallback, Action fiveStarRatedCallback) {
  _closeCallback = std::move(closeCallback);
  _fiveStarRatedCallback = std::move(fiveStarRatedCallback);
}

void RatingView::Update() {
  MainCanvasView::Update();
  const RatingStarPanel* panel = _ratingStarPanel.Get();
  // Polled, so the button goes live at the next update after a tap and not within the tap itself.
  if (auto* button = _confirmButton.Get()) button->SetInteractable(panel && panel->NSelectedCells() > 0);
}

void RatingView::OnSubmitClicked() {
  const RatingStarPanel* panel = _ratingStarPanel.Get();
  if (!panel) return;
  // Four stars or fewer go on to the comment page. Five leave the layouts as they are and hand
  // over to the action. A count of 0 is kept out by the disabled button, not here.
  if (panel->NSelectedCells() > 4) {
    Call(_fiveStarRatedCallback);
    return;
  }
  SwapLayouts(_firstPopupLayout, _secondPopupLayout, nullptr);
}

void RatingView::OnSubmitCommentClicked() {
  SwapLayouts(_secondPopupLayout, _thirdPopupLayout, [this] { StartRoutine(CloseAfter(Timetoclosepopup)); });
}

void RatingView::Close() { Call(_closeCallback); }

std::string RatingView::ValidateString(std::string_view text) { return core::StringFormatter::WithoutEmojis(text); }

void RatingView::SwapLayouts(const engine::Weak<ui::CanvasGroup>& hide, const engine::Weak<ui::CanvasGroup>& show,
                             Action shown) {
  // The layout is switched off only in the completion, since doing it earlier would cut the fade
  // short. The lambda holds its own weak handle because it runs after this call has returned.
  StartRoutine(FadeLayout(Fadeindelayinseconds, Timetofade, 0.0f, hide, [hide] { economy::SetVisible(hide, false); }));
  economy::SetVisible(show, true);
  // With 0.45 s fades, the old page fades from 0 to 0.45 s and the new one from 0.225 to 0.675 s,
  // so they overlap for half a fade.
  StartRoutine(FadeLayout(Timetofade / 2.0f, Timetofade, 1.0f, show, std::move(shown)));
}

// `layout` and `completion` are taken by value: the routine outlives the call that started it, and
// references to the caller's arguments could dangle after the first wait.
engine::Routine RatingView::FadeLayout(float delay, float duration, float targetAlpha,
                                       engine::Weak<ui::CanvasGroup> layout, Action completion) {
  if (delay > 0.0f) co_await engine::WaitSeconds{delay};
  ui::CanvasGroup* group = layout.Get();
  if (!group) co_return;
  const float direction = targetAlpha < group->Alpha() ? -1.0f : 1.0f;
  while (true) {
    // Looked up again after each wait, as the layout may have gone meanwhile. In that case the
    // routine ends without running `completion`.
    group = layout.Get();
    if (!group) co_return;
    // The clamp below makes alpha land exactly on 0 or 1, the two targets in use, so this test is
    // met without overshoot. A layout already at its target completes at once.
    if (std::abs(group->Alpha() - targetAlpha) < 1e-5f) {
      Call(completion);
      co_return;
    }
    const float step = GetWorld().GetTime().DeltaTime() / duration * direction;
    group->SetAlpha(std::clamp(group->Alpha() + step, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
}

engine::Routine RatingView::CloseAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  Close();
}

}  // namespace social
