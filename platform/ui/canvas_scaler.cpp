/*
 * Turns the scaler's settings and the current screen into a factor and pushes it to the canvas.
 * OnEnable and Update both go through Handle, which filters out canvases that must not be scaled
 * and then runs the handler of the current mode. The handlers finish in the two SetCanvas helpers,
 * which look the canvas up again and tolerate its absence. No result is cached here, so a changed
 * setting takes effect at the next Handle.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/world.h"

namespace ui {

Canvas* CanvasScaler::GetCanvas() const { return GetComponent<Canvas>(); }

void CanvasScaler::SetCanvasScaleFactor(float factor) {
  Canvas* canvas = GetCanvas();
  // A zero-sized screen gives a factor of 0 and a zero reference size gives infinity or NaN; both
  // are dropped here and the canvas keeps its last good factor. The inequality test spares the
  // canvas a write on frames where nothing changed.
  if (canvas && factor > 0.0f && std::isfinite(factor) && canvas->ScaleFactor() != factor)
    canvas->SetScaleFactor(factor);
}

void CanvasScaler::SetCanvasReferencePixelsPerUnit(float value) {
  if (Canvas* canvas = GetCanvas()) canvas->SetReferencePixelsPerUnit(value);
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::kWorldSpace) return;
  switch (scale_mode_) {
    case ScaleMode::kConstantPixelSize:
      HandleConstantPixelSize();
      break;
    case ScaleMode::kScaleWithScreenSize:
      HandleScaleWithScreenSize();
      break;
    case ScaleMode::kConstantPhysicalSize:
      HandleConstantPhysicalSize();
      break;
  }
}

void CanvasScaler::HandleConstantPixelSize() {
  SetCanvasScaleFactor(scale_factor_);
  SetCanvasReferencePixelsPerUnit(reference_pixels_per_unit_);
}

void CanvasScaler::HandleScaleWithScreenSize() {
  const engine::Screen& screen = GetWorld().GetScreen();
  const float w = static_cast<float>(screen.Width());
  const float h = static_cast<float>(screen.Height());
  const float ref_w = reference_resolution_.x;
  const float ref_h = reference_resolution_.y;
  float factor = 1.0f;
  switch (match_mode_) {
    case ScreenMatchMode::kMatchWidthOrHeight: {
      // Blending in log space makes a 0.5 match treat doubling the width and
      // halving the height alike.
      const float log_w = std::log2(w / ref_w);
      const float log_h = std::log2(h / ref_h);
      // On a 1600x600 screen with an 800x600 reference the logs are 1 and 0; a match of 0.5 blends
      // them to 0.5, so the factor is about 1.41.
      factor = std::exp2(engine::mathf::LerpUnclamped(log_w, log_h, engine::mathf::Clamp01(match_)));
      break;
    }
    case ScreenMatchMode::kExpand:
      // The smaller ratio keeps the whole reference area on screen: 1600x600 against 800x600 gives
      // min(2, 1) = 1, where the shrink mode below gives 2.
      factor = std::min(w / ref_w, h / ref_h);
      break;
    case ScreenMatchMode::kShrink:
      factor = std::max(w / ref_w, h / ref_h);
      break;
  }
  SetCanvasScaleFactor(factor);
  SetCanvasReferencePixelsPerUnit(reference_pixels_per_unit_);
}

void CanvasScaler::HandleConstantPhysicalSize() {
  const float dpi = GetWorld().GetScreen().Dpi();
  // A density of 0 or less counts as unknown and falls back to a factor of 1.
  SetCanvasScaleFactor(dpi > 0.0f ? dpi / physical_unit_dpi_ : 1.0f);
  SetCanvasReferencePixelsPerUnit(reference_pixels_per_unit_);
}

void CanvasScaler::OnEnable() { Handle(); }
void CanvasScaler::Update() { Handle(); }
void CanvasScaler::OnDisable() { SetCanvasScaleFactor(1.0f); }

}  // namespace ui
