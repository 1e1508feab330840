#pragma once

// What both string popups do alike: the racket of the active deck (its
// Coach as the racket, its KneePad as the grip) strung with the string and
// shown in the popup's 3D container, replaced when the downloaded model
// arrives; and the string's attribute chips. Frame-loop only.

#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "metagame/caches/inventory_cache.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/framework/widgets/ui_item_builders.h"
#include "ui/screens/economy/consumable_card_view.h"

namespace economy {

// Asks for the racket model and applies it (the default one at once when it
// is still downloading); the handle stops listening. No promise: nothing
// is shown and the handle does nothing.
assets::UnregisterAssetPromise ShowStringRacket(const engine::Weak<framework::widgets::UIRacketBuilder>& container,
                                                const metagame::IInventoryCacheReadonly& inventory,
                                                assets::IBasicItemAssetFactory& itemAssets,
                                                const std::string& stringId);

// The chips of the attributes relevant to display or whose start value is
// further than 0.01 from 0, in order, from `chipTemplate` under `holder`.
// The chips made before are destroyed first, so a second call does not
// stack a second row.
class ConsumableChips {
 public:
  void Setup(engine::GameObject* holder, const std::string& chipTemplate, engine::GameObject* tooltipHolder,
             const std::vector<assets::ItemAttributeData>& attributes);
  // The live chips, in order.
  std::vector<ConsumableAttributeView*> Chips() const;

  static bool Shown(const assets::ItemAttributeData& attribute);

 private:
  std::vector<engine::Weak<ConsumableAttributeView>> _statsList;
};

}  // namespace economy
