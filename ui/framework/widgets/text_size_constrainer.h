#pragma once

// TextSizeConstrainer caps its text's width (Horizontal) or height
// (Vertical): when a resize makes it larger than the maximum it sets that
// size back to the maximum and turns the text's best fit on between its
// smallest and largest font size. It never turns best fit off. Frame-loop
// only.

#include <cstdint>

#include "platform/ui/ui_behaviour.h"

namespace ui {
class Text;
}

namespace framework::widgets {

class TextSizeConstrainer final : public ui::UiBehaviour {
 public:
  enum class Mode : int32_t { Horizontal = 0, Vertical = 1 };

  Mode _mode = Mode::Horizontal;
  float _maxSize = 0.0f;
  int32_t _maxFontSize = 0;
  int32_t _minFontSize = 0;

 protected:
  void Awake() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void EnableBestFit();

  ui::Text* _text = nullptr;
  // Set while the constrainer's own resize runs: on stretched anchors the
  // size may stay above the maximum and would resize again without end.
  bool resizing_ = false;
};

}  // namespace framework::widgets
