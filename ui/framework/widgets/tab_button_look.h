#pragma once

// TabButtonLook is the animated look of the hubs' plain tab buttons: a
// highlighted look (76 high, white background, blue label) and a plain one
// (64 high, background (0, 0, 0, 0.4), white label). It moves the button's
// height, background colour and label colour together over the given time,
// or sets them at once; the width never changes. A new look stops the one
// still running, which goes on from where it stood; so does Stop, which the
// button calls when it goes. It keeps the selection, so that a click on the
// selected tab, or deselecting a tab that was not selected, does not animate
// again. A missing part is skipped. Frame-loop only.

#include "platform/engine/color.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"

namespace framework::widgets {

class TabButtonLook {
 public:
  static constexpr float kHighlightedHeight = 76.0f;
  static constexpr float kUnhighlightedHeight = 64.0f;
  // Bytes (58, 84, 171, 255).
  static constexpr engine::Color kHighlightedLabelColor{58.0f / 255.0f, 84.0f / 255.0f, 171.0f / 255.0f, 1.0f};
  static constexpr engine::Color kUnhighlightedBackgroundColor{0.0f, 0.0f, 0.0f, 0.4f};
  static constexpr float kDefaultSeconds = 0.2f;

  // The button's parts, each possibly null, and the length of a change.
  struct Parts {
    engine::World& world;
    ui::RectTransform* rect;
    ui::Image* background;
    ui::Text* label;
    float seconds;
  };

  // Highlighted, animated only when not selected yet.
  void Select(const Parts& parts);
  // Highlighted at once.
  void SelectInitial(const Parts& parts);
  // Plain, animated only when selected.
  void Deselect(const Parts& parts);
  // Highlighted when `value`, else plain, animated when the selection
  // changes and `skip_animation` is false; then selected = value.
  void SetActive(const Parts& parts, bool value, bool skip_animation);
  bool IsSelected() const { return selected_; }
  void Stop() { sequence_.Kill(); }

 private:
  void Apply(const Parts& parts, bool highlighted, bool animated);

  // Frame-loop state.
  bool selected_ = false;
  ui::Sequence sequence_;
};

}  // namespace framework::widgets
