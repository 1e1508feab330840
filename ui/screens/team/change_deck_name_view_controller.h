#pragma once

// The deck rename popup: a field prefilled with the deck's name, cleaned at
// every keystroke (letters and digits of any script and single spaces, at
// most kMaxNameLength units), confirm offered only for a name of
// kMinNameLength to kMaxNameLength units, and the window lifted above the
// on-screen keyboard (KeyboardLift). Lengths count 16-bit text units, as the backend does;
// a cut never splits a code point. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "metagame/clients/player_client.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"

namespace team {

class ChangeDeckNameView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using NameAction = std::function<void(const std::string&)>;

  static constexpr int32_t MinNameLength = 1;
  static constexpr int32_t MaxNameLength = 13;

  // ---- Template fields ----
  engine::Weak<ui::InputField> _nameInput;
  engine::Weak<framework::widgets::AnimatedButton> _confirmButton;
  engine::Weak<framework::widgets::AnimatedButton> _confirmButtonDisabled;
  engine::Weak<framework::widgets::AnimatedButton> _cancelButton;
  engine::Weak<ui::RectTransform> _screenRect;
  engine::Weak<ui::RectTransform> _popupWindow;
  engine::Weak<ui::Text> _title;
  engine::Weak<ui::Text> _description;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;

  // The name rules, on UTF-8 text (invalid bytes count as characters to drop).
  static std::string PreProcessName(std::string_view text);
  static std::string RemoveInvalidCharacters(std::string_view text);
  static std::string RemoveInvalidSpaces(std::string_view text);
  static std::string TruncateAfterMaxSize(std::string_view text);
  static std::string PostProcessName(std::string_view text);
  static bool HasValidLength(std::string_view text);

  void Setup(const std::string& name, int32_t deckNumber, NameAction changeName, Action cancel);
  void OnValueChanged(const std::string& text);
  void UpdateConfirmButton(bool enabled);
  void OnConfirmClicked();
  void OnCancelClicked();
  void TransitionEnter(Action completion);
  void TransitionExit(Action completion);

 protected:
  void Awake() override;
  void Update() override;

 private:
  NameAction _changeName;
  Action _cancel;
  engine::Subscription _valueChanged;
};

class ChangeDeckNameViewController final : public framework::ViewControllerImplementation<ChangeDeckNameView> {
 public:
  static constexpr const char* kInvalidNameKey = "change_name_invalid";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). REQUIRES: the wireframe outlives the popup; `playerClient`
  // is not null.
  ChangeDeckNameViewController(engine::World& world, const std::string& viewTemplate,
                               std::shared_ptr<metagame::IPlayerClient> playerClient,
                               framework::ISceneWireframe& wireframe);

  void Setup(const std::string& currentName, int32_t deckId);
  void ChangeName(const std::string& name);
  // The reversed enter, then the popup dismisses itself from its presenter.
  void ClosePopup();
  void Back() override { ClosePopup(); }
  void Present() override;
  void Dismiss() override;

 private:
  std::shared_ptr<metagame::IPlayerClient> _playerClient;
  framework::ISceneWireframe& _wireframe;
  int32_t _deckId = 0;
  std::string _currentName;
  bool _closing = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace team
