/*
 * Gives a tab button its highlighted or plain height and colours, either at once or by tween. The
 * public methods compare the request with selected_ to decide whether to animate, so they call
 * Apply before they update the flag. Apply leaves the flag alone.
 */
#include "ui/framework/widgets/tab_button_look.h"

#include "platform/ui/tween_shortcuts.h"

namespace framework::widgets {

void TabButtonLook::Select(const Parts& parts) {
  // Selecting a selected tab again does not animate; it stops a running tween and jumps to the
  // final look.
  Apply(parts, true, !selected_);
  selected_ = true;
}

void TabButtonLook::SelectInitial(const Parts& parts) {
  Apply(parts, true, false);
  selected_ = true;
}

void TabButtonLook::Deselect(const Parts& parts) {
  Apply(parts, false, selected_);
  selected_ = false;
}

void TabButtonLook::SetActive(const Parts& parts, bool value, bool skip_animation) {
  Apply(parts, value, value != selected_ && !skip_animation);
  selected_ = value;
}

void TabButtonLook::Apply(const Parts& parts, bool highlighted, bool animated) {
  const float height = highlighted ? kHighlightedHeight : kUnhighlightedHeight;
  const engine::Color background = highlighted ? engine::Color::White() : kUnhighlightedBackgroundColor;
  const engine::Color label = highlighted ? kHighlightedLabelColor : engine::Color::White();
  // Stopped first, or the old tweens would go on writing to the same size and colours.
  sequence_.Kill();
  // Only the height changes; the current width is carried over.
  const engine::Vector2 size = parts.rect ? engine::Vector2{parts.rect->SizeDelta().x, height} : engine::Vector2{};
  if (!animated) {
    if (parts.rect) parts.rect->SetSizeDelta(size);
    if (parts.background) parts.background->SetColor(background);
    if (parts.label) parts.label->SetColor(label);
    return;
  }
  sequence_ = ui::NewSequence(parts.world);
  if (parts.rect) sequence_.Join(ui::TweenSizeDelta(*parts.rect, size, parts.seconds));
  if (parts.background) sequence_.Join(ui::TweenColor(*parts.background, background, parts.seconds));
  if (parts.label) sequence_.Join(ui::TweenColor(*parts.label, label, parts.seconds));
  sequence_.Play();
}

}  // namespace framework::widgets
