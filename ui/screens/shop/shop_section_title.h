#pragma once

// ShopSectionTitle is the title bar a shop section hangs under: the shop
// view creates one from its template for every section it adds and sets it
// up with the section's texts and colours; the section's view is its child,
// so the bar moves and hides the whole section. ShopSectionClockTitle is the
// variant with a countdown. A new bar takes the template's common gradient
// and title background colour; Setup shows the title upper-cased and the
// description, a colour given replacing the template's (the clock bar also
// tints its clock and countdown with the description colour). Every frame a
// plain bar with a description function shows its answer, a clock bar with a
// countdown function shows its answer as the countdown (and only that).
// TransitionEnter plays `_transitionEnter` at once and calls the completion
// when it ends (at once without an effect). Frame-loop only.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/animated_clock.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace shop {

class ShopSectionTitle : public engine::Component {
 public:
  using Action = std::function<void()>;
  using TextSource = std::function<std::string()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _labelSectionTitle;
  engine::Weak<ui::Text> _labelSectionDescription;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Image> _titleBackground;
  // Hidden until a picture is given.
  engine::Weak<ui::Image> _titleImage;
  engine::Weak<framework::widgets::CustomRotatedGradient> _backgroundGradient;
  // The look of an ordinary section.
  engine::Gradient _commonSectionGradient;
  engine::Color _commonTitleBackgroundColor;

  // The title (shown upper-cased) and the description; a colour given
  // replaces the template's.
  virtual void Setup(const std::string& title, const std::string& description,
                     std::optional<engine::Color> titleColor = std::nullopt,
                     std::optional<engine::Color> descriptionColor = std::nullopt);
  // The bar's background colour, and its picture when one is given (without
  // one the picture keeps its state).
  virtual void SetupTitle(engine::Color backgroundColor, std::optional<engine::Sprite> picture);
  // The section's background gradient.
  virtual void SetupBackground(const engine::Gradient& gradient);
  // The description asked every frame; empty stops asking.
  void SetRefreshDescriptionCallback(TextSource description) { _refreshCallback = std::move(description); }

  void TransitionEnter(Action completion);

 protected:
  void Awake() override;
  void Update() override;

  TextSource _refreshCallback;
};

class ShopSectionClockTitle : public ShopSectionTitle {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _labelSectionClockTitle;
  engine::Weak<framework::widgets::AnimatedClock> _animatedClock;

  void Setup(const std::string& title, const std::string& description,
             std::optional<engine::Color> titleColor = std::nullopt,
             std::optional<engine::Color> descriptionColor = std::nullopt) override;
  // The countdown's text, asked every frame; empty stops asking.
  virtual void SetCountdown(TextSource countdown) { _clockRefreshCallback = std::move(countdown); }
  void SetRefreshClockCallback(TextSource countdown) { SetCountdown(std::move(countdown)); }

 protected:
  void Update() override;

  TextSource _clockRefreshCallback;
};

}  // namespace shop
