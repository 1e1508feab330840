#pragma once

// SettingsButtonView is one row of the settings tab: a toggle (two states,
// each with its own text), a menu (a list of options chosen in a context
// menu) or a plain button. The row keeps its value (0 or 1 for a toggle,
// the option index for a menu, 0 for a button) and runs its callback with
// itself when it is used: a toggle when its track is shown or it is an
// only-enable toggle, a menu once its context menu closes with the chosen
// index, a button at once. Both of the row's buttons call ButtonClick.
// A disabled row shows the disabled look and takes no taps. Frame-loop only.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"

namespace social {

enum class ButtonType : int32_t { Toggle = 0, Menu = 1, Button = 2 };

class SettingsButtonView : public engine::Component {
 public:
  using Callback = std::function<void(SettingsButtonView& row)>;
  using MenuClosed = std::function<void(int32_t index)>;
  using MenuOpener = std::function<void(const std::string& title, const std::vector<std::string>& options,
                                        int32_t currentIndex, MenuClosed closed)>;

  // Why these: the toggle's two looks and the disabled look of the row.
  static constexpr engine::Color kToggleOnTextColor{11.0f / 255.0f, 228.0f / 255.0f, 1.0f, 1.0f};
  static constexpr engine::Color kToggleOnTrackColor{11.0f / 255.0f, 166.0f / 255.0f, 1.0f, 1.0f};
  static constexpr engine::Color kToggleOffTextColor{1.0f, 1.0f, 1.0f, 0.6f};
  static constexpr engine::Color kToggleOffTrackColor{0.0f, 0.0f, 0.0f, 0.4f};
  static constexpr engine::Vector2 kKnobOnPosition{3.0f, -4.5f};
  static constexpr engine::Vector2 kKnobOffPosition{-83.0f, -4.5f};
  static constexpr engine::Color kDisabledVisualColor{0.0f, 0.1f, 0.35f, 0.4f};
  static constexpr engine::Color kDisabledLabelColor{0.25f, 0.25f, 0.25f, 1.0f};

  // ---- Template fields ----
  engine::Weak<ui::Image> _imVisual;
  engine::Weak<ui::Text> _lbButtonText;
  engine::Weak<ui::Text> _lbToggleText;
  engine::Weak<ui::Text> _lbOptionText;
  engine::Weak<ui::Image> _imgPath;
  engine::Weak<ui::Image> _imgToggleBg;
  engine::Weak<ui::Image> _imgToggleBt;
  engine::Weak<ui::RectTransform> _rectToggleBt;
  engine::Weak<ui::Button> _btFull;
  engine::Weak<ui::Button> _btToggle;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // Any object; a provider row holds its provider (a std::shared_ptr<metagame::ISyncProvider>).
  std::any Tag;
  int32_t curValue = 0;

  // A button row: no options, value 0.
  void Setup(const std::string& label, Callback callback);
  // A toggle row: options [off text, on text], value `initialValue`; the whole-row button and the arrow shown only
  // with `onlyEnableToggle`.
  void Setup(const std::string& label, const std::string& offText, const std::string& onText, int32_t initialValue,
             Callback callback, bool onlyEnableToggle);
  // A menu row: the options, the current index; `opener` shows the context menu.
  void Setup(const std::string& label, std::vector<std::string> options, int32_t currentIndex, Callback callback,
             MenuOpener opener);

  void ButtonClick();
  // Redraws the toggle from curValue.
  void ButtonToggleSetup();
  void ButtonEnable();
  void ButtonDisable();
  // The row's Enabled property (named apart from the component's own enabled flag).
  bool ButtonEnabled() const { return _enabled; }
  void SetButtonEnabled(bool enabled);
  bool ToggleStatus() const { return curValue == 1; }
  void SetToggleStatus(bool on);
  // Shows or hides the whole row.
  void SetActive(bool active);
  // Plays the enter clip after `delay` seconds; `completion` (may be empty) at its end, at once without a clip.
  void TransitionEnter(double delay, std::function<void()> completion);

  ButtonType Type() const { return _btType; }
  const std::vector<std::string>& Options() const { return _btOptions; }
  bool OnlyEnableToggle() const { return _onlyEnableToggle; }

 protected:
  void Awake() override;

 private:
  // Captures the colours restored by ButtonEnable.
  void CaptureEnabledColors();
  void SetLabel(const std::string& label);
  void SetArrowShown(bool shown);

  // Frame-loop state.
  ButtonType _btType = ButtonType::Button;
  std::vector<std::string> _btOptions;
  Callback _btCallback;
  MenuOpener _btContextMenuOpen;
  bool _enabled = true;
  bool _onlyEnableToggle = false;
  engine::Color _btEnabledColor = engine::Color::White();
  engine::Color _lbEnabledColor = engine::Color::White();
};

}  // namespace social
