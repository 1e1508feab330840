#pragma once

// The in-match emoji panel: a chat button that opens a panel with one button per emoji and one per phrase of the
// catalogue, in catalogue order, and a block toggle. A choice hands its identifier to the owner's message callback
// once and closes the panel; the toggle runs the owner's mute callback, then flips the shown blocked state (grey
// buttons that ignore taps and play the blocked sound, the blocked icon). A touch outside the open panel closes it
// once touches outside have lasted more than 0.025 s in all (each touch adds the frame's time; one on the panel
// neither adds nor resets); without an event system every touch counts as outside. The owner keeps the real mute
// state. Panel states: closed, opening (a tap restarts it), open, closing. Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/emoji_assets.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"

namespace match_flow {

class EmojiButtonView : public engine::Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  // ---- Template fields ----
  engine::Weak<framework::widgets::AnimatedButton> _button;
  engine::Weak<ui::Image> _emojiImage;
  engine::MaterialPtr _materialGrayscale;

  void Setup(const std::string& emojiId, const std::optional<engine::Sprite>& sprite, Callback callback);
  // The callback with the identifier, only while enabled.
  void OnClick();
  void Enable();
  void Disable();

  bool IsEnabled() const { return _isEnabled; }
  const std::string& EmojiId() const { return _emojiId; }

 protected:
  void Awake() override;

 private:
  Callback _callback;
  std::string _emojiId;
  bool _isEnabled = true;
};

class SpeechBubbleButtonView : public engine::Component {
 public:
  using Callback = std::function<void(const std::string&)>;
  static constexpr float kDisabledTextAlpha = 0.4f;
  static constexpr float kDisabledBackgroundAlpha = 0.6f;

  // ---- Template fields ----
  engine::Weak<framework::widgets::AnimatedButton> _button;
  engine::Weak<engine::GameObject> _btTransform;
  engine::Weak<ui::Image> _btBg;
  engine::Weak<ui::Text> _message;

  void Setup(const std::string& messageId, const std::string& text, Callback callback);
  // Adds `offset` to the x of _btTransform's local position.
  void SetupOffset(float offset);
  void OnClick();
  void Enable();
  void Disable();

  bool IsEnabled() const { return _isEnabled; }
  const std::string& MessageId() const { return _messageId; }

 protected:
  void Awake() override;

 private:
  Callback _callback;
  bool _isEnabled = true;
  std::string _messageId;
};

class GameplayEmojiPanelView : public framework::MainCanvasView {
 public:
  using MessageCallback = std::function<void(const std::string&)>;
  using Action = std::function<void()>;

  // The horizontal shift per row of phrase buttons, leftwards.
  static constexpr float SpeechGridRowOffset = 25.0f;
  // Touches outside close the open panel once they have lasted longer than this in all.
  static constexpr float kOutsideTouchSeconds = 0.025f;
  static constexpr engine::Color kChatButtonOpenColor{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr engine::Vector2 kKnobPosition{0.0f, -4.0f};

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _chatBlockedIcon;
  engine::Weak<framework::effects::FxActionPlayer> _chatButtonAnimation;
  engine::Weak<framework::widgets::AnimatedButton> _chatButton;
  engine::Weak<ui::Image> _chatButtonImage;
  engine::Weak<engine::GameObject> _panel;
  engine::Weak<framework::effects::FxActionPlayer> _panelAnimation;
  engine::Weak<engine::GameObject> _panelEmojiHolder;
  engine::Weak<engine::GameObject> _panelSpeechBubbleHolder;
  engine::Weak<ui::GridLayoutGroup> _panelSpeechBubbleGrid;
  engine::Weak<framework::widgets::AnimatedButton> _blockButton;
  engine::Weak<ui::Image> _btOnOff;
  engine::Weak<ui::RectTransform> _btToggleOnOff;
  // The buttons inside the view that new ones copy, and the builders that make the copies.
  engine::Weak<EmojiButtonView> _emojiButtonTemplate;
  std::string _emojiButtonBuilder;
  engine::Weak<SpeechBubbleButtonView> _speechBubbleButtonTemplate;
  std::string _speechBubbleButtonBuilder;
  engine::Color _colorBtOn = engine::Color::Green();
  engine::Color _colorBtOff = engine::Color::Gray();

  // Builds one button per emoji (with the sprite of the same index) and per phrase (with the text of the same
  // index), each calling `messageCallback` with its identifier and then closing the panel; replaces the buttons of
  // an earlier call. REQUIRES: sprites and texts as long as their lists.
  void SetContent(const std::vector<assets::EmojiData>& emojis,
                  const std::vector<std::optional<engine::Sprite>>& sprites,
                  const std::vector<assets::SpeechBubbleData>& phrases, const std::vector<std::string>& texts,
                  MessageCallback messageCallback, bool muted, Action muteCallback);
  void SetupMute(bool muted);
  // The chat button's appearance forwards; HideEmojiPanelView plays it backwards and closes an open panel.
  void DisplayEmojiPanelView();
  void HideEmojiPanelView();
  // The chat button: opens unless open, else closes.
  void OnChatButtonClick();
  // The block toggle: the mute callback, then the opposite blocked state.
  void OnBlockButtonClick();
  void OnBackPressed();
  void EnablePanel();
  void DisablePanel();
  // Whether the screen point hits this view or anything under it; false without an event system.
  bool UIClick(engine::Vector2 screen) const;

  // ---- Test hooks ----
  bool PanelIsActive() const { return _panelIsActive; }
  bool ChatBlocked() const { return _chatBlocked; }
  float TouchTime() const { return _touchTime; }
  const std::vector<engine::Weak<EmojiButtonView>>& EmojiButtons() const { return _emojiButtons; }
  const std::vector<engine::Weak<SpeechBubbleButtonView>>& SpeechButtons() const { return _speechButtons; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ClearButtons();

  bool _chatBlocked = false;
  std::vector<engine::Weak<EmojiButtonView>> _emojiButtons;
  std::vector<engine::Weak<SpeechBubbleButtonView>> _speechButtons;
  Action _muteCallback;
  bool _panelIsActive = false;
  float _touchTime = 0.0f;
};

class GameplayEmojiPanelViewController final : public framework::ViewControllerImplementation<GameplayEmojiPanelView> {
 public:
  // Builds the view from `viewTemplate`; throws std::invalid_argument as the base does. REQUIRES: the collection and
  // factory are not null; `texts` outlives the controller.
  GameplayEmojiPanelViewController(engine::World& world, const std::string& viewTemplate,
                                   std::shared_ptr<const assets::EmojiAssetsCollection> emojiAssetsCollection,
                                   std::shared_ptr<const assets::EmojiAssetsFactory> emojiAssetsFactory,
                                   metagame::IMetagameLocalization& texts);

  // Fills the panel from the catalogue: the emojis' sprites and the phrases' localized texts, in catalogue order.
  // One callback takes emoji and phrase identifiers alike.
  void Setup(std::function<void(const std::string&)> messageCallback, std::function<void()> muteCallback, bool muted);
  void Present() override;
  void Dismiss() override {}
  // Closes the panel when it is open.
  void Back() override;

 private:
  const std::shared_ptr<const assets::EmojiAssetsCollection> _emojiAssetsCollection;
  const std::shared_ptr<const assets::EmojiAssetsFactory> _emojiAssetsFactory;
  metagame::IMetagameLocalization& _texts;
};

}  // namespace match_flow
