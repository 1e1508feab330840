#pragma once

// UIFlippable mirrors its graphic's vertices about the centre of its own
// rectangle, horizontally and or vertically, at every mesh rebuild.
// Changing a flag marks the graphic dirty. Frame-loop only.

#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

namespace framework::widgets {

class UIFlippable final : public ui::UiBehaviour, public ui::IMeshModifier {
 public:
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool on);
  bool Vertical() const { return _vertical; }
  void SetVertical(bool on);

  void ModifyMesh(ui::VertexHelper& mesh) override;

 private:
  void MarkDirty();

  bool _horizontal = false;
  bool _vertical = false;
};

}  // namespace framework::widgets
