#pragma once

// The game's own rating prompt: a row of stars (the first n always the
// selected ones), a submit button live while a star is selected, and three
// layouts that fade as wholes: the stars, a comment page and a thanks page.
// Five stars run the five-star action; fewer fade to the comment page, whose
// submit fades to the thanks page, and the close action runs 1 s after that
// page is fully shown. Nothing typed on the comment page is read. The stars
// fade in one after another when first shown. Fades and waits are routines
// on the view, so they stop with it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"
#include "platform/ui/assets.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/animated_button.h"

namespace social {

class RatingStarCell : public engine::Component {
 public:
  using Action = std::function<void()>;
  // Seconds a star takes to fade in.
  static constexpr float kFadeInSeconds = 0.55f;

  // ---- Template fields ----
  std::optional<ui::Sprite> _selectedSprite;
  std::optional<ui::Sprite> _deselectedSprite;
  engine::Color _selectedColor;
  engine::Color _deselectedColor;
  engine::Weak<ui::Image> _currentIcon;
  engine::Weak<framework::widgets::AnimatedButton> _button;

  // Keeps the click and the delay, shows the look and hides the star until its fade.
  void Setup(Action onClick, float fadeInDelayInSeconds, bool selected);
  bool IsSelected() const { return _isSelected; }
  void SetIsSelected(bool selected);
  void OnClick();
  float Alpha() const { return _alpha; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ApplyLook();
  engine::Routine FadeIn();

  float _fadeInDelayInSeconds = 0.0f;
  bool _isSelected = false;
  float _alpha = 1.0f;
  Action _onClick;
};

class RatingStarPanel : public engine::Component {
 public:
  using Action = std::function<void()>;
  // Seconds between the fade-ins of two neighbouring stars.
  static constexpr float kFadeInStep = 0.16f;

  // ---- Template fields: the stars in order ----
  std::vector<engine::Weak<RatingStarCell>> _starCells;

  // Shows the panel with the first `nSelected` stars selected; `afterInitialClick` (may be empty) runs when a
  // star is tapped with none selected.
  void Setup(int32_t nSelected, Action afterInitialClick);
  int32_t NSelectedCells() const { return _nSelectedCells; }
  // Throws std::out_of_range "Number of new selected cells value is greater than content's size." above
  // NTotalCells, changing nothing.
  void SetNSelectedCells(int32_t selected);
  int32_t NTotalCells() const { return static_cast<int32_t>(_starCells.size()); }

 private:
  Action _afterInitialClickCallback;
  int32_t _nSelectedCells = 0;
};

class RatingView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  static constexpr float Timetofade = 0.45f;
  static constexpr float Fadeindelayinseconds = 0.0f;
  static constexpr float Timetoclosepopup = 1.0f;

  // ---- Template fields ----
  engine::Weak<RatingStarPanel> _ratingStarPanel;
  engine::Weak<framework::widgets::AnimatedButton> _confirmButton;
  engine::Weak<framework::widgets::AnimatedButton> _submitCommentButton;
  engine::Weak<framework::widgets::AnimatedButton> _closeButton;
  engine::Weak<ui::CanvasGroup> _firstPopupLayout;
  engine::Weak<ui::CanvasGroup> _secondPopupLayout;
  engine::Weak<ui::CanvasGroup> _thirdPopupLayout;

  // Keeps both, no star selected, the stars' layout shown and the comment page hidden.
  void Setup(Action closeCallback, Action fiveStarRatedCallback);
  void SetupCallbacks(Action closeCallback, Action fiveStarRatedCallback);
  void OnSubmitClicked();
  void OnSubmitCommentClicked();
  void Close();
  // `text` without emoji.
  static std::string ValidateString(std::string_view text);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Shows `show` and fades it in after half a fade, while `hide` fades out and goes; then `shown`.
  void SwapLayouts(const engine::Weak<ui::CanvasGroup>& hide, const engine::Weak<ui::CanvasGroup>& show, Action shown);
  engine::Routine FadeLayout(float delay, float duration, float targetAlpha, engine::Weak<ui::CanvasGroup> layout,
                             Action completion);
  engine::Routine CloseAfter(float seconds);

  Action _closeCallback;
  Action _fiveStarRatedCallback;
};

}  // namespace social
