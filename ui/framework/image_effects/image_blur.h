#pragma once

// ImageBlur switches an image that shows a blurred backdrop with the
// quality: while the dynamic (isDynamic) or static blur switch of
// BlurSettings is on the image is shown, otherwise hidden; the fallback
// image, when set, always shows the opposite. It follows every
// QualityChanged of its world from its creation to its destruction. An
// object without an image only drives the fallback. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"

namespace framework::image_effects {

class ImageBlur : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> fallbackImage;
  bool isDynamic = true;

  void UpdateImageState();
  // The image on the same object, found when the component was created.
  ui::Image* GetImage() const { return image_.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Weak<ui::Image> image_;
  engine::Subscription qualityChanged_;
};

}  // namespace framework::image_effects
