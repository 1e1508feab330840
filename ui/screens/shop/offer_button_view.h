#pragma once

// OfferButtonView is the home screen's offer button: the offer's title, a
// countdown, and one icon among four looks (a picture, the fallback icon,
// an outfit picture that may be downloading, a strung racket), all hidden
// until the controller picks one. It takes the offer art's home-button look
// (title gradient, background, timer and glow colours). Clicked is raised by
// its button; Updated every frame while updating (SetUpdating). Frame-loop
// only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/offer_assets.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "core/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/ui_item_builders.h"

namespace shop {

class OfferButtonView : public framework::RegularView,
                        public assets::ICustomizable<std::shared_ptr<const assets::OfferAssets>> {
 public:
  // Why 0.7: the racket's alpha on the small button.
  static constexpr float kRacketAlpha = 0.7f;

  // ---- Template fields ----
  engine::Weak<ui::Text> _title;
  engine::Weak<framework::widgets::CustomRotatedGradient> _titleGradient;
  engine::Weak<ui::Image> _background;
  engine::Weak<ui::Text> _remainingTime;
  engine::Weak<engine::GameObject> _downloadingPanel;
  std::vector<engine::Weak<ui::Graphic>> _timers;
  std::vector<engine::Weak<ui::Image>> _glows;
  engine::Weak<ui::Image> _image;
  std::optional<engine::Sprite> _fallbackIcon;
  engine::Weak<engine::GameObject> _iconView;
  engine::Weak<ui::Image> _skinImage;
  engine::Weak<engine::GameObject> _skinView;
  engine::Weak<framework::widgets::UIRacketBuilder> _racket;
  engine::Weak<engine::GameObject> _racketView;

  core::Event<> Clicked;
  core::Event<> Updated;

  // Bound to the template's button.
  void OnClicked() { Clicked.Raise(); }
  void SetTitle(const std::string& title);
  void SetRemainingTime(const std::string& text);
  // The icon view with the promise's picture.
  void SetupGeneric(const assets::SpritePromisePtr& picture);
  // The icon view with the template's fallback icon.
  void SetupFallbackIcon();
  // The racket view with `racket` placed in the builder.
  void SetupRacket(engine::GameObject& racket);
  // The outfit view with the picture.
  void SetSkinSprite(const assets::SpriteAsset& picture);
  // Updated is raised every frame only while updating (the default).
  void SetUpdating(bool updating) { _updating = updating; }
  bool Updating() const { return _updating; }

  void SetCustomization(const std::shared_ptr<const assets::OfferAssets>& customization) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<assets::SpritePromiseImageWrapper> _imageWrapper;
  bool _updating = true;
};

}  // namespace shop
