#pragma once

// EmojiBubble and SpeechBubble are one player's two bubbles (components on the "EmojiBubble" and "SpeechBubble"
// templates): laid out by a setup, placed by anchored position and scaled, shown with a picture or a text. Showing
// re-activates the object, so a bubble already shown plays its appearance again. Every frame, while its object is
// active and a callback is set, a bubble runs its update-position callback (the handler's placement). Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/screens/match_flow/bubble_position_calculator.h"

namespace match_flow {

class ExpressionBubble : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void SetUpdatePositionCallback(Callback callback) { _updatePosition = std::move(callback); }
  // Sets the root's anchored position.
  void SetAnchor(engine::Vector2 anchor);
  void Hide();
  // Re-parents without keeping the world position (the local layout stays).
  void SetParent(engine::Transform& parent);

 protected:
  // Deactivates an active object, then activates it.
  void Reshow();
  virtual ui::RectTransform* Root() const = 0;
  void Update() override;

 private:
  Callback _updatePosition;
};

class EmojiBubble final : public ExpressionBubble {
 public:
  // The forfeit picture's scale in the bubble.
  static constexpr float kForfeitScale = 0.75f;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _root;
  engine::Weak<ui::RectTransform> _triangle;
  engine::Weak<ui::RectTransform> _background;
  engine::Weak<ui::Image> _emoji;

  // The background's local scale becomes (s, s, 1).
  void SetScale(float scale);
  void ShowEmoji(const engine::Sprite& sprite);
  // The picture's local scale becomes (0.75, 0.75, 1), for good.
  void SetForfeit();
  // Root pivot, anchor max, anchor min, anchored position; the same of the background; the triangle's world rotation
  // and anchored position (x, y).
  void ApplySetup(const EmojiBubbleSetup& setup);

 protected:
  ui::RectTransform* Root() const override { return _root.Get(); }
};

class SpeechBubble final : public ExpressionBubble {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _root;
  engine::Weak<ui::RectTransform> _speechPanel;
  engine::Weak<ui::RectTransform> _background;
  engine::Weak<ui::Text> _message;

  // The speech panel's local scale becomes (s, s, 1).
  void SetScale(float scale);
  void ShowText(const std::string& text);
  // Root pivot, anchor max, anchor min, anchored position; the panel's pivot and anchored position; the background's
  // pivot, anchored position and local scale; the message's pivot, anchor max, anchor min, anchored position and
  // colour.
  void ApplySetup(const SpeechBubbleSetup& setup);

 protected:
  ui::RectTransform* Root() const override { return _root.Get(); }
};

}  // namespace match_flow
