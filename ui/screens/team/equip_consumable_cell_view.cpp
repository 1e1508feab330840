/*
 * Fills one row from two independent calls, Setup for the picture, tags and quantity and
 * SetupAttributes for the icons and buff label. Both can be repeated on a live cell: the picture
 * wrapper is kept and the old icons are replaced.
 */
#include "ui/screens/team/equip_consumable_cell_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "services/localization_format.h"
#include "ui/screens/economy/card_parts.h"

namespace team {

namespace {

constexpr float kAttributeIconSize = 60.0f;

}  // namespace

void EquipConsumableCellView::OnDestroy() {
  // The wrapper exists only after a first Setup, hence the check.
  if (_itemImageWrapper) _itemImageWrapper->Dispose();
  RegularView::OnDestroy();
}

void EquipConsumableCellView::Setup(const std::string& itemName, assets::SpritePromisePtr itemSprite,
                                    int32_t quantityOwned, bool isConsumable, bool recommended, bool equipped) {
  economy::SetVisible(_recommendedTag, recommended);
  economy::SetVisible(_equippedTag, equipped);
  economy::SetText(_itemName, itemName);
  // Created once and bound to the image; later calls only hand it a new sprite.
  if (!_itemImageWrapper) _itemImageWrapper = std::make_unique<assets::SpritePromiseImageWrapper>(_itemImage.Get());
  _itemImageWrapper->SetSprite(std::move(itemSprite));
  SetOwnedQuantity(quantityOwned);
  // The quantity text is written in either case, and exactly one of the two indicators is shown.
  economy::SetVisible(_quantity, isConsumable);
  economy::SetVisible(_infinityImage, !isConsumable);
}

void EquipConsumableCellView::SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes) {
  if (engine::GameObject* row = _attributesRow.Get()) {
    // A copy of the child list, because destroying an icon changes the row's own list during the
    // loop.
    const std::vector<engine::GameObject*> previous = row->Children();
    for (engine::GameObject* icon : previous) GetWorld().DestroyImmediate(icon);
    row->SetActive(!attributes.empty());
    for (const assets::ItemAttributeData& attribute : attributes) {
      engine::GameObject* icon = ui::CreateUiObject(GetWorld(), "EquipConsumableCellAttribute", row);
      ui::RectTransform::Of(*icon)->SetSizeDelta({kAttributeIconSize, kAttributeIconSize});
      auto* image = icon->AddComponent<ui::Image>();
      image->SetSprite(attribute.GetAttributeSprite());
      image->SetColor(engine::Color::White());
    }
  }
  // Outside the row's check, so the label is updated even without an icon row.
  engine::World& world = GetWorld();
  economy::SetText(_buffLabel,
                   economy::ToUpperLocalized(
                       world, economy::Localized(world, attributes.empty() ? kNoBuffLabelKey : kBuffLabelKey)));
}

void EquipConsumableCellView::SetOwnedQuantity(int32_t quantity) {
  economy::SetText(_quantity, services::FormatLocalizedText(kQuantityFormat, {quantity}));
}

void EquipConsumableCellView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void EquipConsumableCellView::OnCardClicked() {
  if (_onClick) _onClick();
}

}  // namespace team
