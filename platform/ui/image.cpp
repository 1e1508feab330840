#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

// Why 125: (125 tiles + 2 borders)^2 quads of 4 vertices stay under 65536,
// what a 16-bit index buffer addresses; larger counts grow the tiles instead.
constexpr int kMaxTilesPerAxis = 125;
static_assert((kMaxTilesPerAxis + 2) * (kMaxTilesPerAxis + 2) * 4 <= 65536);

// One stretch of an axis: where it lies and which texture coordinates it shows.
struct Span {
  float from, to, uv_from, uv_to;
};

// The spans of one axis of a sliced or tiled image: the two borders at their
// native size (shrunk together when they do not fit) and the middle,
// stretched in one span or repeated at `tile` canvas units per copy.
void AxisSpans(float min, float max, float border_low, float border_high, float size_px, float ppu, bool tiled,
               std::vector<Span>& spans) {
  spans.clear();
  float low = border_low / ppu;
  float high = border_high / ppu;
  const float length = max - min;
  if (low + high > length && low + high > 0.0f) {
    const float shrink = length / (low + high);
    low *= shrink;
    high *= shrink;
  }
  const float uv_low = border_low / size_px;
  const float uv_high = 1.0f - border_high / size_px;
  spans.push_back({min, min + low, 0.0f, uv_low});
  const float inner_from = min + low;
  const float inner_to = max - high;
  float tile = (size_px - border_low - border_high) / ppu;
  const float inner = inner_to - inner_from;
  if (!tiled || !(tile > 0.0f) || !std::isfinite(inner)) {
    spans.push_back({inner_from, inner_to, uv_low, uv_high});
  } else {
    if (inner / tile > kMaxTilesPerAxis) tile = inner / kMaxTilesPerAxis;
    // The tolerance keeps float rounding from adding a sliver of a last copy.
    const int copies = static_cast<int>(std::ceil(inner / tile - 1e-4f));
    // Each copy starts exactly where the previous one ended: no cracks.
    auto edge = [&](int i) {
      return i >= copies ? inner_to : std::min(inner_from + static_cast<float>(i) * tile, inner_to);
    };
    for (int i = 0; i < copies; ++i) {
      const float at = edge(i);
      const float to = edge(i + 1);
      spans.push_back({at, to, uv_low, uv_low + (uv_high - uv_low) * std::min((to - at) / tile, 1.0f)});
    }
  }
  spans.push_back({inner_to, max, uv_high, 1.0f});
}

}  // namespace

void Image::PopulateSlicedOrTiled(VertexHelper& mesh, const engine::Rect& r) const {
  const Sprite& sprite = *sprite_;
  const float ppu = PixelsPerUnit();
  std::vector<Span> xs;
  std::vector<Span> ys;
  const bool tiled = type_ == Type::kTiled;
  AxisSpans(r.XMin(), r.XMax(), sprite.border.x, sprite.border.z, sprite.size.x, ppu, tiled, xs);
  AxisSpans(r.YMin(), r.YMax(), sprite.border.y, sprite.border.w, sprite.size.y, ppu, tiled, ys);
  const Color32 c = Color32::From(Color());
  for (const Span& y : ys) {
    if (!(y.to > y.from)) continue;
    for (const Span& x : xs) {
      if (!(x.to > x.from)) continue;
      const UiVertex quad[4] = {{{x.from, y.from, 0}, c, {x.uv_from, y.uv_from}},
                                {{x.from, y.to, 0}, c, {x.uv_from, y.uv_to}},
                                {{x.to, y.to, 0}, c, {x.uv_to, y.uv_to}},
                                {{x.to, y.from, 0}, c, {x.uv_to, y.uv_from}}};
      mesh.AddQuad(quad);
    }
  }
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
  const bool bordered =
      sprite_ && sprite_->size.x > 0.0f && sprite_->size.y > 0.0f &&
      (sprite_->border.x > 0.0f || sprite_->border.y > 0.0f || sprite_->border.z > 0.0f || sprite_->border.w > 0.0f);
  if ((type_ == Type::kSliced && bordered) ||
      (type_ == Type::kTiled && sprite_ && sprite_->size.x > 0.0f && sprite_->size.y > 0.0f)) {
    PopulateSlicedOrTiled(mesh, r);
    return;
  }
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
