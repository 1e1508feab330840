/*
 * Fills the cells that show an offer's rewards with pictures, names and amounts. OfferCellView
 * holds four looks, hidden on Awake and shown by the matching setup call, and loads item pictures
 * through one shared image wrapper. The outfit cell works asynchronously: it asks the assets
 * factory for a character once it has both been set up and started, and each character that
 * arrives passes through Stage. Customization calls restyle a cell and leave it unchanged when
 * given no assets.
 */
#include "ui/screens/shop/offer_cells.h"

#include <utility>

#include "platform/ui/rect_transform.h"
#include "services/localization_format.h"
#include "ui/screens/economy/card_parts.h"

namespace shop {

using economy::SetColor;
using economy::SetText;
using economy::SetVisible;

namespace {

void SetSprite(const engine::Weak<ui::Image>& image, std::optional<engine::Sprite> sprite) {
  if (ui::Image* shown = image.Get()) shown->SetSprite(std::move(sprite));
}

}  // namespace

// ---- OfferCellView ----

void OfferCellView::Awake() {
  Wrapper();
  // Hides whatever is showing, so setup calls belong after Awake; a look set up earlier would
  // vanish here.
  HideAll();
}

void OfferCellView::OnDestroy() {
  if (_itemImageWrapper) _itemImageWrapper->Dispose();
}

// Creates the wrapper on first use and returns the same one afterwards. It takes the image and
// loader links at that moment, so those fields must be bound before the first call.
assets::SpritePromiseImageWrapper& OfferCellView::Wrapper() {
  if (!_itemImageWrapper) {
    _itemImageWrapper = std::make_unique<assets::SpritePromiseImageWrapper>(
        _itemImage.Get(), framework::widgets::LoaderLink(_loaderView));
  }
  return *_itemImageWrapper;
}

void OfferCellView::HideAll() {
  for (const auto* view : {&_hardView, &_softView, &_bagView, &_itemView}) SetVisible(*view, false);
}

// Shows its own look without hiding the others, as do the other setup calls. A cell refilled with
// a different kind of reward needs HideAll first, or both looks show.
void OfferCellView::SetupHard(std::optional<engine::Sprite> picture, int32_t amount) {
  SetVisible(_hardView, true);
  SetSprite(_hardImage, std::move(picture));
  SetText(_hardAmount, economy::GroupedNumber(GetWorld(), amount));
}

void OfferCellView::SetupSoft(std::optional<engine::Sprite> picture, int32_t amount) {
  SetVisible(_softView, true);
  SetSprite(_softImage, std::move(picture));
  SetText(_softAmount, economy::GroupedNumber(GetWorld(), amount));
}

void OfferCellView::SetupBag(const std::string& name, std::optional<engine::Sprite> picture,
                             const std::string& tourText, int32_t amount, bool showAmount) {
  SetVisible(_bagView, true);
  SetSprite(_bagImage, std::move(picture));
  SetText(_bagName, name);
  // The amount is written even when its frame is hidden, so showAmount decides visibility alone.
  // An amount of 3 reads "x3".
  SetText(_bagAmount, "x" + economy::GroupedNumber(GetWorld(), amount));
  SetVisible(_bagAmountFrame, showAmount);
  SetText(_bagTour, tourText);
}

void OfferCellView::SetupItem(const std::string& itemId, const std::string& name, engine::Vector2 pivot, float scale,
                              assets::SpritePromisePtr picture, int32_t amount, bool infoButton) {
  _itemId = itemId;
  SetVisible(_itemView, true);
  SetText(_itemAmount, "x" + economy::GroupedNumber(GetWorld(), amount));
  Wrapper().SetSprite(std::move(picture));
  if (ui::Image* image = _itemImage.Get()) {
    if (ui::RectTransform* rect = ui::RectTransform::Of(image->GetGameObject())) rect->SetPivot(pivot);
    image->GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
  }
  SetText(_itemName, name);
  SetVisible(_itemInfoButton, infoButton);
}

void OfferCellView::SetupItem(const std::string& itemId, const std::string& name, engine::Vector2 pivot, float scale,
                              assets::SpritePromisePtr picture, int32_t amount, bool infoButton,
                              const engine::Gradient& gradient) {
  // Adds nothing but the gradient to the shorter overload, which leaves the background alone; a
  // cell refilled through that one keeps the gradient set here.
  SetupItem(itemId, name, pivot, scale, std::move(picture), amount, infoButton);
  if (auto* background = _itemBackground.Get()) background->SetGradient(gradient);
}

void OfferCellView::Customization(const OfferCustomization& assets) {
  if (assets) SetSprite(_itemInfoImage, assets->layoutCustomization.infoImage);
}

// ---- OfferCellBagView ----

void OfferCellBagView::Setup(std::optional<engine::Sprite> picture, const std::string& name,
                             const std::string& tourText, int32_t amount, bool showAmount) {
  SetSprite(_bagImage, std::move(picture));
  SetText(_description, economy::Localized(GetWorld(), "bag_with_tour_description", name, tourText));
  SetVisible(_amount, showAmount);
  // The number is put before the x, so 3 reads "3x", unlike the "x3" of OfferCellView.
  SetText(_amountDescription, services::FormatLocalizedText("{0}x", {amount}));
}

void OfferCellBagView::Customization(const OfferCustomization& assets) {
  if (assets) SetColor(_description, assets->layoutCustomization.contentTextColor);
}

// ---- OfferCellSkinView ----

void OfferCellSkinView::Setup(const std::string& itemId, const std::string& skinId,
                              assets::IItemAssetsFactory& itemAssetsFactory) {
  _itemId = itemId;
  _skinId = skinId;
  _itemAssetsFactory = &itemAssetsFactory;
  // Setup and Start may come in either order, and whichever runs second makes the request. A later
  // Setup on a started cell requests again. The factory is kept as a plain pointer, so it must
  // outlive the cell's use of it.
  if (_started) RequestCharacter();
}

void OfferCellSkinView::Start() {
  _started = true;
  if (_itemAssetsFactory) RequestCharacter();
}

void OfferCellSkinView::RequestCharacter() {
  const engine::Weak<OfferCellSkinView> self(this);
  // The cell owns this callback and the request holds it weakly. Resetting it in OnDestroy, or
  // replacing it with a new request, makes a download that finishes afterwards do nothing.
  _replaceSkinCallback =
      std::make_shared<std::function<void(engine::GameObject*)>>([self](engine::GameObject* downloaded) {
        OfferCellSkinView* cell = self.Get();
        if (!cell || !downloaded) return;
        // The download is not staged itself: its name, with the cell's item and skin, is used to
        // assemble the character that is.
        const assets::GameObjectAsset assembled =
            cell->_itemAssetsFactory->AssembleOfferCharacterWithAsset(downloaded->Name(), cell->_itemId, cell->_skinId);
        cell->Stage(assembled.Get());
      });
  const std::weak_ptr<std::function<void(engine::GameObject*)>> replace = _replaceSkinCallback;
  assets::ILoaderView* loader = _itemAssetsFactory->GetOfferCharacter(
      _itemId, _skinId,
      [self](engine::GameObject* character, bool) {
        if (OfferCellSkinView* cell = self.Get()) cell->Stage(character);
      },
      [replace](engine::GameObject* downloaded) {
        if (auto action = replace.lock()) (*action)(downloaded);
      });
  engine::GameObject* panel = _loadingPanel.Get();
  if (!loader || !panel) return;
  loader->GetGameObject().SetParent(panel, false);
  if (ui::RectTransform* rect = ui::RectTransform::Of(loader->GetGameObject())) {
    // Anchors at opposite corners with zero offsets stretch the loader over the whole panel,
    // whatever the panel's size.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
  loader->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void OfferCellSkinView::OnDestroy() { _replaceSkinCallback.reset(); }

// Takes charge of the character it is given: either the builder receives its customization or the
// object is destroyed. A null character is ignored, which covers an assembly that yields nothing.
void OfferCellSkinView::Stage(engine::GameObject* character) {
  ShopCharacterBuilder* builder = _characterBuilder.Get();
  if (!character) return;
  auto* customization = character->GetComponent<assets::ICharacterCustomization>();
  if (builder && customization) {
    builder->Setup(customization);
  } else {
    // Nothing stages it: the character is not left in the scene.
    GetWorld().Destroy(character);
  }
}

// ---- OfferCellStringView ----

void OfferCellStringView::SetupAlternate(engine::GameObject& racket, int32_t amount) {
  if (auto* builder = _consumable3DImage.Get()) builder->SetupAlternate(racket, kRacketAlpha, true);
  SetText(_amount, economy::GroupedNumber(GetWorld(), amount) + "x");
}

}  // namespace shop
