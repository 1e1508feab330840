/*
 * Applies one quality switch to the image and its inverse to the fallback, at creation and on each
 * quality change.
 */
#include "ui/framework/image_effects/image_blur.h"

#include "assets/arenas/quality_wrapper.h"
#include "ui/framework/image_effects/blur_settings.h"

namespace framework::image_effects {

void ImageBlur::Awake() {
  image_ = GetComponent<ui::Image>();
  qualityChanged_ = assets::QualityWrapper::QualityChanged(GetWorld()).Subscribe([this] { UpdateImageState(); });
  // The subscription only covers later changes, so the present quality is applied here.
  UpdateImageState();
}

void ImageBlur::UpdateImageState() {
  const bool on =
      isDynamic ? BlurSettings::IsUiDynamicBlurEnabled(GetWorld()) : BlurSettings::IsUiStaticBlurEnabled(GetWorld());
  if (ui::Image* image = image_.Get()) image->SetEnabled(on);
  if (ui::Image* fallback = fallbackImage.Get()) fallback->SetEnabled(!on);
}

void ImageBlur::OnDestroy() { qualityChanged_.Reset(); }

}  // namespace framework::image_effects
