/*
 * Scales a text by moving its built vertices while its own font size stays as it is. ModifyMesh
 * and the two layout methods use the same Scale, so the drawn and the reported sizes agree.
 * Setting a target only marks the text dirty; the factor is worked out afresh at each mesh or
 * layout pass.
 */
#include "ui/framework/widgets/text_mesh_scaler.h"

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "ui/framework/smart_text.h"

namespace framework::widgets {

ui::Text* TextMeshScaler::GetText() {
  // A failed lookup is not remembered, so a text added later is still found.
  if (_text == nullptr) _text = GetComponent<ui::Text>();
  return _text;
}

void TextMeshScaler::SetTargetFontSize(float size) {
  _targetFontSize = size;
  if (ui::Text* text = GetText()) {
    text->SetVerticesDirty();
    text->SetLayoutDirty();
  }
}

float TextMeshScaler::Scale() {
  ui::Text* text = GetText();
  if (text == nullptr) return 1.0f;
  const float target = SmartTextInitializer::GetFontScale(GetWorld()) * _targetFontSize;
  if (!text->ResizeTextForBestFit()) {
    return text->FontSize() > 0 ? target / static_cast<float>(text->FontSize()) : 1.0f;
  }
  // Best fit's size is divided by pixels per unit to compare it with the target: 32 at 2 pixels
  // per unit counts as 16, so a target of 8 gives 0.5.
  const float used = static_cast<float>(text->FontSizeUsedForBestFit()) / text->PixelsPerUnit();
  return target < used ? target / used : 1.0f;
}

// The changed flag is left set for whoever else reads it.
bool TextMeshScaler::TakesLayoutInput() {
  ui::Text* text = GetText();
  return text != nullptr && GetGameObject().ActiveInHierarchy() && text->GetGameObject().GetTransform().HasChanged();
}

void TextMeshScaler::CalculateLayoutInputHorizontal() {
  if (TakesLayoutInput()) preferredWidth = GetText()->PreferredWidth() * Scale();
}

void TextMeshScaler::CalculateLayoutInputVertical() {
  if (TakesLayoutInput()) preferredHeight = GetText()->PreferredHeight() * Scale();
}

int TextMeshScaler::LayoutPriority() const {
  // Being const, this cannot fill the cache through GetText, so it looks the text up itself while
  // the cache is empty.
  const ui::Text* text = _text != nullptr ? _text : GetComponent<ui::Text>();
  return (text != nullptr ? text->LayoutPriority() : 0) + 1;
}

void TextMeshScaler::ModifyMesh(ui::VertexHelper& mesh) {
  if (!Enabled()) return;
  ui::Text* text = GetText();
  if (text == nullptr || text->GetRectTransform() == nullptr) return;
  const engine::Rect r = text->GetRectTransform()->GetRect();
  // The alignment's value counts row by row from the upper left, three to a row. Value 8 gives px
  // 1 and py 0, which in a 200 x 100 rectangle centred on the origin is the point (100, -50).
  const int anchor = static_cast<int>(text->Alignment());
  const float px = static_cast<float>(anchor % 3) * 0.5f;
  const float py = 1.0f - static_cast<float>(anchor / 3) * 0.5f;
  const engine::Vector3 point{r.width * (2.0f * px - 1.0f) / 2.0f + r.x + r.width / 2.0f,
                              r.height * (2.0f * py - 1.0f) / 2.0f + r.y + r.height / 2.0f, 0.0f};
  const float scale = Scale();
  for (ui::UiVertex& v : mesh.Vertices()) v.position = (v.position - point) * scale + point;
}

}  // namespace framework::widgets
