#pragma once

// Image shows a sprite (or a plain rectangle without one) in its colour,
// simply, sliced, tiled or partly filled. Sliced and tiled images keep the
// sprite's borders at their native size (shrunk together when the rectangle
// is smaller) as separate quads; sliced stretches the middle, tiled repeats
// it at its native size, the last copy cut short. A sliced sprite without
// borders draws as a simple one; RawImage shows a texture through a
// texture-coordinate rectangle. Both are layout elements whose preferred size
// is the art's native size in canvas units. The fill amount is clamped to
// [0, 1]. Frame-loop only.

#include <optional>

#include "platform/engine/rect.h"
#include "platform/ui/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace ui {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { kSimple, kSliced, kTiled, kFilled };
  enum class FillMethod { kHorizontal, kVertical, kRadial90, kRadial180, kRadial360 };
  // Origins of the horizontal (left, right) and vertical (bottom, top) fills;
  // radial fills number their corners or edges from 0 the same way.
  static constexpr int kOriginLeft = 0;
  static constexpr int kOriginRight = 1;
  static constexpr int kOriginBottom = 0;
  static constexpr int kOriginTop = 1;

  const std::optional<Sprite>& GetSprite() const { return sprite_; }
  bool HasSprite() const { return sprite_.has_value(); }
  void SetSprite(std::optional<Sprite> sprite);
  Type GetType() const { return type_; }
  void SetType(Type type);
  FillMethod GetFillMethod() const { return fill_method_; }
  void SetFillMethod(FillMethod method);
  int FillOrigin() const { return fill_origin_; }
  void SetFillOrigin(int origin);
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fill_clockwise_; }
  void SetFillClockwise(bool clockwise);
  bool PreserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool value);
  // Hits where the sprite's alpha is below the threshold do not count; the
  // headless layer has no pixels, so only 0 (every hit counts) and values
  // above 1 (no hit counts) change anything.
  float AlphaHitTestMinimumThreshold() const { return alpha_hit_threshold_; }
  void SetAlphaHitTestMinimumThreshold(float value) { alpha_hit_threshold_ = value; }

  // Sizes the rectangle to the sprite's native size (nothing without one).
  void SetNativeSize();

  bool IsRaycastLocationValid(engine::Vector2 screen, const engine::Camera* camera) const override;
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1.0f; }
  int LayoutPriority() const override { return 0; }

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  float PixelsPerUnit() const;
  void PopulateSlicedOrTiled(VertexHelper& mesh, const engine::Rect& r) const;
  std::optional<Sprite> sprite_;
  Type type_ = Type::kSimple;
  FillMethod fill_method_ = FillMethod::kRadial360;
  int fill_origin_ = 0;
  float fill_amount_ = 1.0f;
  bool fill_clockwise_ = true;
  bool preserve_aspect_ = false;
  float alpha_hit_threshold_ = 0.0f;
};

class RawImage : public Graphic, public ILayoutElement {
 public:
  const std::optional<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::optional<Texture> texture);
  engine::Rect UvRect() const { return uv_rect_; }
  void SetUvRect(engine::Rect uv);
  void SetNativeSize();

  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override { return texture_ ? static_cast<float>(texture_->width) : 0.0f; }
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override { return texture_ ? static_cast<float>(texture_->height) : 0.0f; }
  float FlexibleHeight() const override { return -1.0f; }
  int LayoutPriority() const override { return 0; }

 private:
  std::optional<Texture> texture_;
  engine::Rect uv_rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace ui
