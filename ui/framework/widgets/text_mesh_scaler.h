#pragma once

// TextMeshScaler renders the text on its object at a target font size by
// scaling the text's mesh about the point its alignment names (a corner, an
// edge's middle or the centre), and reports the scaled preferred size as its
// minimum size, above the text's own layout priority. The scale includes the
// language's font scale. Best-fit text is only ever shrunk: when the target
// is not below the size best fit chose, the scale is 1. Its sizes are taken
// only while its text's transform carries the changed flag, which it never
// clears. Frame-loop only.

#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {
class Text;
}

namespace framework::widgets {

class TextMeshScaler final : public ui::UiBehaviour, public ui::IMeshModifier, public ui::ILayoutElement {
 public:
  float TargetFontSize() const { return _targetFontSize; }
  // Marks the text's mesh and layout for a rebuild.
  void SetTargetFontSize(float size);

  // 1 without a text or a usable font size.
  float Scale();

  void ModifyMesh(ui::VertexHelper& mesh) override;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override { return preferredWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return preferredHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return -1.0f; }
  int LayoutPriority() const override;

  float _targetFontSize = 0.0f;
  float preferredWidth = 0.0f;
  float preferredHeight = 0.0f;

 private:
  ui::Text* GetText();
  // Active, with a text whose transform carries the changed flag.
  bool TakesLayoutInput();

  ui::Text* _text = nullptr;
};

}  // namespace framework::widgets
