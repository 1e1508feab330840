/*
 * Works in two passes over the targets: the first reads each best-fit size, keeps the minimum and
 * switches best fit off, the second writes that one size to all of them.
 */
#include "ui/framework/widgets/uniform_font_scaler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace framework::widgets {

void UniformFontScaler::Start() {
  const ui::Canvas* canvas = nullptr;
  // Starts at the parent, so a canvas on this very object doesn't count; the nearest one above
  // wins.
  for (const engine::GameObject* o = GetGameObject().Parent(); o != nullptr && canvas == nullptr; o = o->Parent()) {
    canvas = o->GetComponent<ui::Canvas>();
  }
  // A zero factor would make the sizes infinite.
  if (canvas == nullptr || !(canvas->ScaleFactor() > 0.0f)) return;
  const double factor = canvas->ScaleFactor();
  // With only null targets this stays the maximum, but then the second pass writes nothing.
  int size = std::numeric_limits<int>::max();
  for (ui::Text* text : _targets) {
    if (text == nullptr) continue;
    // Divided rather than times 1 / factor, so 30 px at 1.5 is 20, not 21.
    const double used = text->FontSizeUsedForBestFit();
    size = std::min(size, static_cast<int>(std::ceil(used / factor)));
    text->SetResizeTextForBestFit(false);
  }
  for (ui::Text* text : _targets) {
    if (text != nullptr) text->SetFontSize(size);
  }
}

}  // namespace framework::widgets
