#pragma once

// ImageWrapper is what a screen holds instead of a UI image: the image's
// scene object, sprite, layout rectangle and colour, forwarded (empty values
// once the image is gone). SpritePromiseImageWrapper also takes a sprite
// promise and shows it through a use case: a blank image while waiting, or
// one with a loader view when constructed with one. After Dispose it takes
// no further promise. Frame-loop only.

#include <memory>

#include "assets/items/asset_promise_usecase.h"
#include "platform/engine/color.h"
#include "platform/ui/rect_transform.h"

namespace assets {

class ImageWrapper {
 public:
  explicit ImageWrapper(ui::Image* image) : _image(image) {}
  virtual ~ImageWrapper() = default;

  engine::GameObject* GetGameObject() const;
  SpriteAsset Sprite() const;
  void SetSprite(SpriteAsset sprite);
  ui::RectTransform* GetRectTransform() const;
  engine::Color Color() const;
  void SetColor(engine::Color color);

 protected:
  engine::Weak<ui::Image> _image;
};

class SpritePromiseImageWrapper : public ImageWrapper {
 public:
  explicit SpritePromiseImageWrapper(ui::Image* image);
  SpritePromiseImageWrapper(ui::Image* image, std::shared_ptr<IDownloadProgressLoaderView> loader);
  ~SpritePromiseImageWrapper() override { Dispose(); }

  // The sprite setter: shows the promise's sprite when it arrives. Nothing
  // after Dispose.
  void SetSprite(AssetPromisePtr<SpriteAsset> promise);
  using ImageWrapper::SetSprite;
  void Dispose();

 private:
  std::unique_ptr<AssetPromiseUsecase<SpriteAsset>> _useCase;
};

}  // namespace assets
