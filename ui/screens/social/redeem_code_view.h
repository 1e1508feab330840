#pragma once

// The redeem-code popup's view and the reward popup's view. The code field
// upper-cases every change with the selected language's rules; the apply
// button shows in its disabled form while the code is empty or blank. The
// window is lifted above the on-screen keyboard. The reward view shows the
// coins or the gems form with its picture. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/assets.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/animated_button.h"

namespace social {

class RedeemCodeView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using CodeAction = std::function<void(const std::string& code)>;

  // ---- Template fields ----
  engine::Weak<ui::InputField> _redeemCodeInputField;
  engine::Weak<ui::RectTransform> _screenRect;
  engine::Weak<ui::RectTransform> _popupAdjustableWindow;
  engine::Weak<ui::Text> _redeemCodeTitle;
  engine::Weak<ui::Text> _redeemCodeButtonText;
  engine::Weak<ui::Text> _redeemCodeDisabledButtonText;
  engine::Weak<ui::Text> _redeemCodeInputPlaceholder;
  engine::Weak<engine::GameObject> _loading;
  engine::Weak<framework::widgets::AnimatedButton> _redeemCodeDisabledButton;
  engine::Weak<framework::widgets::AnimatedButton> _redeemCodeButton;
  engine::Weak<framework::widgets::AnimatedButton> _cancelButton;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  void Setup(CodeAction redeemCallback, Action cancelCallback);
  void OnRedeemCodeValueChanged(const std::string& text);
  void OnRedeemCodeClick();
  void OnCancelClicked();
  void ShowLoading();
  void HideLoading();
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

 protected:
  void Awake() override;
  void Update() override;

 private:
  CodeAction _redeemCodeCallback;
  Action _cancelCallback;
  // Ends the listening when the view goes.
  engine::Subscription _valueChanged;
};

class RedeemCodeRewardView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _txtCoins;
  engine::Weak<ui::Text> _txtGems;
  engine::Weak<ui::Image> _image;
  engine::Weak<framework::widgets::AnimatedButton> _collectButton;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<framework::effects::FxActionPlayer> _contentTransition;

  void SetupForCoins(std::optional<ui::Sprite> picture, int32_t coins, Action action);
  void SetupForGems(std::optional<ui::Sprite> picture, int32_t gems, Action action);
  void OnCollectClicked();
  // The enter clip with `completion` and, after the same delay, the content clip.
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

 protected:
  void Awake() override;

 private:
  void Show(std::optional<ui::Sprite> picture, int32_t amount, bool gems, Action action);

  Action _callback;
};

}  // namespace social
