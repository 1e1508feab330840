#pragma once

// CanvasScaler sets the scale factor of the root canvas on its object from
// the screen, when enabled and every frame: a constant factor, a factor that
// fits a reference resolution to the screen, or one that keeps physical
// sizes from the screen's density. Subclasses may replace the
// scale-with-screen-size computation. It does nothing on a nested canvas.
// Frame-loop only.

#include "platform/engine/vector.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {

enum class ScaleMode { kConstantPixelSize, kScaleWithScreenSize, kConstantPhysicalSize };
// The numbers are the stored values view templates use.
enum class ScreenMatchMode { kMatchWidthOrHeight = 0, kExpand = 1, kShrink = 2 };

class CanvasScaler : public UiBehaviour {
 public:
  ScaleMode UiScaleMode() const { return scale_mode_; }
  void SetUiScaleMode(ScaleMode mode) { scale_mode_ = mode; }
  // The factor of the constant-pixel-size mode.
  float ScaleFactor() const { return scale_factor_; }
  void SetScaleFactor(float factor) { scale_factor_ = factor; }
  engine::Vector2 ReferenceResolution() const { return reference_resolution_; }
  void SetReferenceResolution(engine::Vector2 resolution) { reference_resolution_ = resolution; }
  ScreenMatchMode GetScreenMatchMode() const { return match_mode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { match_mode_ = mode; }
  // 0 matches the width, 1 the height, values between blend them.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = match; }
  float ReferencePixelsPerUnit() const { return reference_pixels_per_unit_; }
  void SetReferencePixelsPerUnit(float value) { reference_pixels_per_unit_ = value; }
  // Dots per canvas unit of the physical mode (why 96: the desktop density).
  float PhysicalUnitDpi() const { return physical_unit_dpi_; }
  void SetPhysicalUnitDpi(float dpi) { physical_unit_dpi_ = dpi; }

  // Recomputes and applies the factor now.
  void Handle();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  virtual void HandleConstantPixelSize();
  virtual void HandleScaleWithScreenSize();
  virtual void HandleConstantPhysicalSize();
  // The canvas on this object (null when none).
  Canvas* GetCanvas() const;
  // Applies to the canvas.
  void SetCanvasScaleFactor(float factor);
  void SetCanvasReferencePixelsPerUnit(float value);

 private:
  ScaleMode scale_mode_ = ScaleMode::kConstantPixelSize;
  float scale_factor_ = 1.0f;
  engine::Vector2 reference_resolution_{800.0f, 600.0f};
  ScreenMatchMode match_mode_ = ScreenMatchMode::kMatchWidthOrHeight;
  float match_ = 0.0f;
  float reference_pixels_per_unit_ = 100.0f;
  float physical_unit_dpi_ = 96.0f;
};

}  // namespace ui
