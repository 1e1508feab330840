#pragma once

// EventTeaserView is the events tab's teaser (events locked, or coming
// soon): a header, a title, a message and a character picture, entering
// with its effect played forward and leaving with it played in reverse; a
// view without the effect completes at once. The tournament loading view
// extends it. A missing part is skipped. Frame-loop only.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"

namespace tournaments {

class EventTeaserView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _header;
  engine::Weak<ui::Text> _title;
  engine::Weak<ui::Text> _message;
  engine::Weak<ui::Image> _character;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  void SetHeader(const std::string& text) { SetText(_header, text); }
  void SetTitle(const std::string& text) { SetText(_title, text); }
  void SetMessage(const std::string& text) { SetText(_message, text); }
  void SetCharacter(std::optional<engine::Sprite> sprite) {
    if (ui::Image* image = _character.Get()) image->SetSprite(std::move(sprite));
  }
  // The effect forward (reverse) from `delay`, then `callback` (may be empty).
  void TransitionEnter(double delay, std::function<void()> callback);
  void TransitionExit(double delay, std::function<void()> callback);

 private:
  static void SetText(const engine::Weak<ui::Text>& text, const std::string& value) {
    if (ui::Text* label = text.Get()) label->SetText(value);
  }
};

}  // namespace tournaments
