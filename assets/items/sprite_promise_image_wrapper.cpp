#include "assets/items/sprite_promise_image_wrapper.h"

#include "platform/engine/game_object.h"

namespace assets {

engine::GameObject* ImageWrapper::GetGameObject() const {
  ui::Image* image = _image.Get();
  return image ? &image->GetGameObject() : nullptr;
}

SpriteAsset ImageWrapper::Sprite() const {
  ui::Image* image = _image.Get();
  return image ? image->GetSprite() : SpriteAsset{};
}

void ImageWrapper::SetSprite(SpriteAsset sprite) {
  if (ui::Image* image = _image.Get()) image->SetSprite(std::move(sprite));
}

ui::RectTransform* ImageWrapper::GetRectTransform() const {
  ui::Image* image = _image.Get();
  return image ? image->GetRectTransform() : nullptr;
}

engine::Color ImageWrapper::Color() const {
  ui::Image* image = _image.Get();
  return image ? image->Color() : engine::Color{};
}

void ImageWrapper::SetColor(engine::Color color) {
  if (ui::Image* image = _image.Get()) image->SetColor(color);
}

SpritePromiseImageWrapper::SpritePromiseImageWrapper(ui::Image* image)
    : ImageWrapper(image), _useCase(std::make_unique<BlankImagePromiseUseCase>(image)) {}

SpritePromiseImageWrapper::SpritePromiseImageWrapper(ui::Image* image,
                                                     std::shared_ptr<IDownloadProgressLoaderView> loader)
    : ImageWrapper(image), _useCase(std::make_unique<LoaderProgressImagePromiseUsecase>(image, std::move(loader))) {}

void SpritePromiseImageWrapper::SetSprite(AssetPromisePtr<SpriteAsset> promise) {
  if (_useCase) _useCase->SetPromise(std::move(promise));
}

void SpritePromiseImageWrapper::Dispose() {
  if (_useCase) _useCase->Dispose();
  _useCase.reset();
}

}  // namespace assets
