#pragma once

// The change-name popup's view: a field pre-filled with a proposal and
// cleaned at every change (trimmed, then every character that is neither a
// letter nor a number of any script removed, then cut to MaxNameLength
// UTF-16 units without splitting a code point), a confirm button live only
// for a name of MinNameLength to MaxNameLength units that differs from the
// starting one (or equals it with AllowSameName), in its free or its paid
// form with the price in gems, and the window lifted above the on-screen
// keyboard. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/animated_button.h"

namespace social {

class ChangePlayerNameView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using NameAction = std::function<void(const std::string&)>;

  static constexpr int32_t MinNameLength = 3;
  static constexpr int32_t MaxNameLength = 10;

  // ---- Template fields (the cancel button may be absent) ----
  engine::Weak<ui::InputField> _nameInput;
  engine::Weak<framework::widgets::AnimatedButton> _cancelButton;
  engine::Weak<framework::widgets::AnimatedButton> _confirmButton;
  engine::Weak<framework::widgets::AnimatedButton> _paidConfirmButton;
  engine::Weak<framework::widgets::AnimatedButton> _disabledConfirmButton;
  engine::Weak<framework::widgets::AnimatedButton> _disabledPaidConfirmButton;
  engine::Weak<ui::Text> _confirmLabel;
  engine::Weak<ui::Text> _disabledConfirmLabel;
  engine::Weak<ui::RectTransform> _screenRect;
  engine::Weak<ui::RectTransform> _adjustableWindow;
  engine::Weak<ui::Text> _paidGemsLabel;
  engine::Weak<ui::Text> _disabledPaidGemsLabel;
  engine::Weak<ui::Text> _subtitle;
  engine::Weak<ui::Text> _freeChangesSubtitle;
  engine::Weak<ui::Text> _description;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;

  // The name rules on UTF-8 text (invalid bytes are characters to drop).
  // Cut: the first MaxNameLength units of a longer text.
  static std::string CleanName(std::string_view text);
  static std::string CutName(std::string_view text);

  bool AllowSameName() const { return _allowSameName; }
  void SetAllowSameName(bool allow) { _allowSameName = allow; }
  bool IsPaid() const { return _isPaid; }

  // Fills the field with `playerName` cut, keeps it as the starting name,
  // focuses the field and writes the cost into both gems labels.
  void Setup(const std::string& playerName, NameAction changeName, Action cancel, int32_t gemCost);
  void OnValueChanged(const std::string& text);
  void UpdateConfirmButtons(bool enabled);
  void EnableFreeChangesSubtitle();
  void EnableGemsLabel();
  void SetupInputField(const std::string& text);
  // The confirm buttons' and the cancel button's clicks.
  void ChangeName();
  void Cancel();
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

 protected:
  void Awake() override;
  void Update() override;

 private:
  NameAction _changeName;
  Action _cancel;
  bool _isPaid = false;
  bool _allowSameName = false;
  std::string _startingName;
  engine::Subscription _valueChanged;
};

}  // namespace social
