/*
 * Derives a raw image's uv size from its rectangle, its texture and the zoom. Enabling and
 * resizing both end in Apply, which writes nothing when an input is missing or unusable. Setting a
 * new texture, mode or zoom does not run it, so call Apply after such a change.
 */
#include "ui/framework/widgets/raw_image_preserve_aspect_ratio.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace framework::widgets {

void RawImagePreserveAspectRatio::OnEnable() { Apply(); }

void RawImagePreserveAspectRatio::OnRectTransformDimensionsChange() {
  if (IsActiveAndEnabled()) Apply();
}

void RawImagePreserveAspectRatio::Apply() {
  if (_image == nullptr) _image = GetComponent<ui::RawImage>();
  if (_image == nullptr || !_image->GetTexture()) return;
  const ui::RectTransform* rect = _image->GetRectTransform();
  if (rect == nullptr) return;
  const engine::Rect r = rect->GetRect();
  const float tw = static_cast<float>(_image->GetTexture()->width);
  const float th = static_cast<float>(_image->GetTexture()->height);
  // Any zero divisor would write infinite or NaN coordinates.
  if (tw <= 0.0f || th <= 0.0f || r.width == 0.0f || r.height == 0.0f || _zoomFactor == 0.0f) return;
  engine::Rect uv = _image->UvRect();
  switch (_aspectMode) {
    case AspectMode::kFitInParent:
    case AspectMode::kEnvelopeParent:
      // 200 units over a 400-texel width at zoom 1 show half the texture: 0.5.
      uv.width = r.width / tw / _zoomFactor;
      uv.height = r.height / th / _zoomFactor;
      break;
    case AspectMode::kWidthControlsHeight:
      // The uv width stays; 200 x 100 over 400 x 400 gives 400 / 200 * 100 / 400 = 0.5.
      uv.height = (tw / r.width * r.height / th) / _zoomFactor;
      break;
    case AspectMode::kHeightControlsWidth:
      uv.width = (th / r.height * r.width / tw) / _zoomFactor;
      break;
    case AspectMode::kNone:
      return;
  }
  _image->SetUvRect(uv);
}

}  // namespace framework::widgets
