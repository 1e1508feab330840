#pragma once

// ShopSectionTitle is the title bar a shop section hangs under: the shop
// view creates one from its template for every section it adds and sets it
// up with the section's texts and colours; the section's view is its child,
// so the bar moves and hides the whole section. ShopSectionClockTitle is the
// variant with a countdown. Their looks (upper-cased title, colours,
// background, the countdown drawn every frame) belong to the title bars'
// own templates, which derive from these; what every bar shares is the
// entry animation: TransitionEnter plays `_transitionEnter` at once and
// calls the completion when it ends (at once without an effect).
// Frame-loop only.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "ui/framework/effects/fx_action_player.h"

namespace shop {

class ShopSectionTitle : public engine::Component {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // The title (shown upper-cased) and the description; a colour given
  // replaces the template's.
  virtual void Setup(const std::string& title, const std::string& description,
                     std::optional<engine::Color> titleColor = std::nullopt,
                     std::optional<engine::Color> descriptionColor = std::nullopt) = 0;
  // The bar's background colour, and its picture when one is given.
  virtual void SetupTitle(engine::Color backgroundColor, std::optional<engine::Sprite> picture) = 0;
  // The section's background gradient.
  virtual void SetupBackground(const engine::Gradient& gradient) = 0;

  void TransitionEnter(Action completion);
};

class ShopSectionClockTitle : public ShopSectionTitle {
 public:
  // The countdown's text, asked every frame; empty shows no countdown.
  virtual void SetCountdown(std::function<std::string()> countdown) = 0;
};

}  // namespace shop
