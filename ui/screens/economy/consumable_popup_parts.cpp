/*
 * Fills the two areas the string popups share, the 3D racket and the row of attribute chips. The
 * racket goes from the deck's item ids through an asset promise into the container, and the caller
 * keeps the returned handle to stop listening. The chips are rebuilt from scratch at each set-up,
 * and the list of them holds weak references only.
 */
#include "ui/screens/economy/consumable_popup_parts.h"

#include <cmath>

#include "gameplay_data/item_config.h"
#include "platform/engine/world.h"

namespace economy {

namespace {

// An empty slot or an item without an id gives an empty string, and the model is still asked for.
std::string SlotId(const gameplay_data::Deck& deck, gameplay_data::ItemType type) {
  gameplay_data::PlayerItemInfoPtr item = deck.TryGetItemInfo(type);
  return item && item->ItemId() ? *item->ItemId() : std::string();
}

}  // namespace

assets::UnregisterAssetPromise ShowStringRacket(const engine::Weak<framework::widgets::UIRacketBuilder>& container,
                                                const metagame::IInventoryCacheReadonly& inventory,
                                                assets::IBasicItemAssetFactory& itemAssets,
                                                const std::string& stringId) {
  const gameplay_data::Deck& deck = inventory.ActiveDeck();
  auto promise = itemAssets.GetRacketMeshAsync(SlotId(deck, gameplay_data::ItemType::Coach),
                                               SlotId(deck, gameplay_data::ItemType::KneePad), stringId);
  // A callable that does nothing, so callers can run the handle without checking for this case.
  if (!promise) return [] {};
  return assets::AssetPromiseExtensionMethods::ApplyAndDestroyOldOnUpdate(
      promise, [container](const engine::Weak<engine::GameObject>& model) {
        // The model may arrive long after the call, so container and model are looked up again and
        // nothing happens if either is gone.
        framework::widgets::UIRacketBuilder* racket = container.Get();
        if (engine::GameObject* object = model.Get(); racket && object) racket->Setup(*object, 0.5f, false);
      });
}

bool ConsumableChips::Shown(const assets::ItemAttributeData& attribute) {
  return attribute.IsRelevantToDisplay() || std::fabs(attribute.StartValue()) > 0.01f;
}

void ConsumableChips::Setup(engine::GameObject* holder, const std::string& chipTemplate,
                            engine::GameObject* tooltipHolder,
                            const std::vector<assets::ItemAttributeData>& attributes) {
  // Runs before the holder is checked, so a null holder still clears the old row.
  for (ConsumableAttributeView* chip : Chips()) chip->GetWorld().Destroy(&chip->GetGameObject());
  _statsList.clear();
  if (!holder) return;
  for (const assets::ItemAttributeData& attribute : attributes) {
    if (!Shown(attribute)) continue;
    auto* chip = holder->GetWorld().Instantiate<ConsumableAttributeView>(chipTemplate, holder);
    if (!chip) continue;
    chip->SetupAttribute(attribute, true, true);
    chip->SetupTooltip(tooltipHolder);
    _statsList.emplace_back(chip);
  }
}

std::vector<ConsumableAttributeView*> ConsumableChips::Chips() const {
  std::vector<ConsumableAttributeView*> chips;
  for (const auto& weak : _statsList) {
    if (ConsumableAttributeView* chip = weak.Get()) chips.push_back(chip);
  }
  return chips;
}

}  // namespace economy
