/*
 * Works from the size-change callback: the size is measured on the axis that _mode names, and one
 * that is too large is written back before best fit is set up.
 */
#include "ui/framework/widgets/text_size_constrainer.h"

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace framework::widgets {

void TextSizeConstrainer::Awake() { _text = GetComponent<ui::Text>(); }

void TextSizeConstrainer::OnRectTransformDimensionsChange() {
  // Before Awake has run there is no text, and size changes are passed over.
  if (_text == nullptr || resizing_) return;
  ui::RectTransform* rect = _text->GetRectTransform();
  if (rect == nullptr) return;
  const engine::Vector2 size = rect->Size();
  const bool horizontal = _mode == Mode::Horizontal;
  // A size equal to the maximum passes, so a capped text is left alone afterwards.
  if ((horizontal ? size.x : size.y) <= _maxSize) return;
  resizing_ = true;
  rect->SetSizeDelta(horizontal ? engine::Vector2{_maxSize, size.y} : engine::Vector2{size.x, _maxSize});
  resizing_ = false;
  EnableBestFit();
}

void TextSizeConstrainer::EnableBestFit() {
  _text->SetResizeTextForBestFit(true);
  _text->SetResizeTextMaxSize(_maxFontSize);
  _text->SetResizeTextMinSize(_minFontSize);
}

}  // namespace framework::widgets
