/*
 * Dresses the shop's season card in the current season's art and passes its taps on. The
 * controller requests the art at construction and applies it both when it is presented and when
 * the art completes, so either may come first. Applying it again simply sets the same sprites and
 * texts.
 */
#include "ui/screens/shop/shop_season_card_view_controller.h"

#include <utility>

#include "platform/ui/rect_transform.h"

namespace shop {

namespace {

// A zero size is an override the season does not set: the template's placement stays.
void Place(ui::Image& image, engine::Vector2 offset, engine::Vector2 size) {
  // Only a size of zero on both axes counts as unset: (0, 50) is still applied, while an offset
  // given with a (0, 0) size is ignored.
  if (size.x == 0.0f && size.y == 0.0f) return;
  if (ui::RectTransform* rect = ui::RectTransform::Of(image.GetGameObject())) {
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
  }
}

}  // namespace

void ShopSeasonCardView::Customization(const assets::SeasonAssets& season, const std::string& seasonName) {
  const assets::ShopCustomizationData& look = season.ShopCustomization();
  // A season without a background keeps the template's image, whereas a missing character or logo
  // hides its image below.
  if (ui::Image* image = _background.Get(); image && season.Background().sprite) {
    image->SetSprite(season.Background().sprite);
    Place(*image, look.backgroundOverride.offset, look.backgroundOverride.size);
  }
  if (ui::Image* image = _character.Get()) {
    const assets::SpriteField& character = season.Character().sprite;
    image->GetGameObject().SetActive(character.has_value());
    if (character) {
      image->SetSprite(character);
      Place(*image, look.characterOverride.offset, look.characterOverride.size);
    }
  }
  const assets::SpriteField& logo = season.Logo().sprite;
  if (ui::Image* image = _logo.Get()) {
    image->GetGameObject().SetActive(logo.has_value());
    if (logo) image->SetSprite(logo);
  }
  if (ui::Text* name = _seasonName.Get()) {
    // The name stands in for a missing logo, so exactly one of the two is meant to show; its text
    // is set even while hidden.
    name->GetGameObject().SetActive(!logo.has_value());
    name->SetText(seasonName);
  }
}

ShopSeasonCardViewController::ShopSeasonCardViewController(engine::World& world, const std::string& viewTemplate,
                                                           ShopSeasonCardServices services)
    : ViewControllerImplementation(world, viewTemplate), _services(services) {
  _clicked = TView()->Clicked.Subscribe([this] {
    // The premium state is read at each tap, so switching the feature on or off takes effect
    // without rebuilding the card.
    if (OnClicked && _services.premiumCache.IsEnabled()) OnClicked();
  });
  if (const metagame::PlayerSeason* season = _services.seasonCache.CurrentSeason()) {
    _seasonAssets = _services.assetLoader.LoadSeasonAssets(season->Season().CustomizationAsset());
  }
  if (_seasonAssets) {
    _seasonAssetsObserver = _seasonAssets->OnComplete(std::function<void()>([this] { ApplyCustomization(); }));
  }
}

ShopSeasonCardViewController::~ShopSeasonCardViewController() {
  // The callback holds `this` and the promise is shared, so it may complete after the card is
  // gone; it must not call back then.
  if (_seasonAssets) _seasonAssets->UnregisterOnComplete(_seasonAssetsObserver);
}

void ShopSeasonCardViewController::Present() { ApplyCustomization(); }

void ShopSeasonCardViewController::ApplyCustomization() {
  ShopSeasonCardView* view = TView();
  const metagame::PlayerSeason* season = _services.seasonCache.CurrentSeason();
  // Without a season, or without art requested for one, the card keeps the template's look.
  if (!view || !season || !_seasonAssets) return;
  const std::shared_ptr<const assets::SeasonAssets> art = _seasonAssets->AssetOrDefault();
  if (art) view->Customization(*art, _services.texts.GetLocalizedString(season->Season().NameKey(), {}));
}

}  // namespace shop
