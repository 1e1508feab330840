#pragma once

// The shop's packs of one string as the string popups list them: every
// consumable pack whose reward is that string, in the shop cache's order,
// titled and drawn with the string's art and priced in gems. A pack that
// rewards no item is left out with a warning. Frame-loop only.

#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "metagame/caches/shop_cache.h"
#include "ui/screens/economy/shop_consumable_info.h"

namespace team {

std::vector<economy::ShopConsumableInfo> StringPacksOf(const metagame::IShopCacheReadonly& shopCache,
                                                       assets::IBasicItemAssetFactory& itemAssets,
                                                       const std::string& stringId);

}  // namespace team
