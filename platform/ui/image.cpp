#include "platform/ui/image.h"

#include "platform/engine/mathf.h"

namespace ui {

using engine::Color32;
using engine::Vector2;

void Image::SetSprite(std::optional<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}
void Image::SetType(Type type) {
  type_ = type;
  SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
  fill_method_ = method;
  SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
  fill_origin_ = origin;
  SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
  // NaN becomes 0 rather than poisoning every later comparison.
  const float clamped = amount == amount ? engine::mathf::Clamp01(amount) : 0.0f;
  if (clamped == fill_amount_) return;
  fill_amount_ = clamped;
  SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
  fill_clockwise_ = clockwise;
  SetVerticesDirty();
}
void Image::SetPreserveAspect(bool value) {
  preserve_aspect_ = value;
  SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
  return sprite_ && sprite_->pixels_per_unit > 0.0f ? sprite_->pixels_per_unit / reference : 1.0f;
}

float Image::PreferredWidth() const { return sprite_ ? sprite_->size.x / PixelsPerUnit() : 0.0f; }
float Image::PreferredHeight() const { return sprite_ ? sprite_->size.y / PixelsPerUnit() : 0.0f; }

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!sprite_ || !rect) return;
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

bool Image::IsRaycastLocationValid(Vector2, const engine::Camera*) const { return alpha_hit_threshold_ <= 1.0f; }

void Image::OnPopulateMesh(VertexHelper& mesh) {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  engine::Rect r = rect->GetRect();
  // Linear fills cut the quad; radial ones keep it (their shape is the art's).
  if (type_ == Type::kFilled && fill_method_ == FillMethod::kHorizontal) {
    const float w = r.width * fill_amount_;
    if (fill_origin_ == kOriginRight) r.x += r.width - w;
    r.width = w;
  } else if (type_ == Type::kFilled && fill_method_ == FillMethod::kVertical) {
    const float h = r.height * fill_amount_;
    if (fill_origin_ == kOriginTop) r.y += r.height - h;
    r.height = h;
  }
  if (type_ == Type::kFilled && fill_amount_ <= 0.0f) return;
  const Color32 c = Color32::From(Color());
  const UiVertex quad[4] = {{{r.XMin(), r.YMin(), 0}, c, {0, 0}},
                            {{r.XMin(), r.YMax(), 0}, c, {0, 1}},
                            {{r.XMax(), r.YMax(), 0}, c, {1, 1}},
                            {{r.XMax(), r.YMin(), 0}, c, {1, 0}}};
  mesh.AddQuad(quad);
}

void RawImage::SetTexture(std::optional<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetAllDirty();
}

void RawImage::SetUvRect(engine::Rect uv) {
  uv_rect_ = uv;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!texture_ || !rect) return;
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({texture_->width * uv_rect_.width, texture_->height * uv_rect_.height});
}

}  // namespace ui
