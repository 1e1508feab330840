#pragma once

// MatchmakingConsumableLogic runs the string suggestion of the matchmaking screen: the recommended and the equipped
// string cards, the full list, equipping, and buying a string pack with gems in two taps (Buy arms Confirm, Confirm
// buys and then equips). After SetStarting (the equip message was sent) purchase answers are still reported but
// leave the cards as they are. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/button_sound_player.h"
#include "assets/items/basic_item_assets_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/match_flow/matchmaking_view.h"
#include "ui/screens/match_flow/string_suggestion.h"

namespace match_flow {

class MatchmakingConsumableLogic {
 public:
  static constexpr const char* kLocation = "Matchmaking view controller";
  static constexpr const char* kGemsVariationKind = "ConsumablePackOn Matchmaking view controller";
  static constexpr const char* kMissingGemsKey = "popup_missing_gems_title";
  static constexpr const char* kGenericErrorKey = "generic_error";

  // Every reference outlives the logic; `itemAssetsFactory` may be `itemAssets` (it gives the strings' order).
  MatchmakingConsumableLogic(MatchmakingView& view, framework::ISceneWireframe& wireframe,
                             assets::IBasicItemAssetFactory& itemAssets,
                             const gameplay_data::IItemConfigCollection& itemConfigs,
                             metagame::IPlayerClient& playerClient, metagame::IShopClient& shopClient,
                             const metagame::IPlayerCacheReadonly& playerCache,
                             const metagame::IShopCacheReadonly& shopCache,
                             const metagame::IInventoryCacheReadonly& inventoryCache, telemetry::IAnalytics& analytics,
                             assets::IBasicItemAssetFactory& itemAssetsFactory, metagame::IMetagameLocalization& texts);

  // `replacedItem`: the string that ran out and was swapped before matchmaking, or null.
  void SetupConsumableMenu(const gameplay_data::PlayerItemInfoPtr& replacedItem, bool consumableStrings);
  void ConsumableButtonClick();
  void ConsumableViewClose();
  void ConsumableCardClick(const std::string& itemId, CardClickAction action);
  void SetStarting() { _starting = true; }
  void UpdateConsumableView();
  bool ConsumablesShown() const { return _consumablesShown; }

  // ---- Test hooks ----
  const std::optional<std::string>& StringEquipped() const { return _stringEquipped; }
  const std::optional<std::string>& StringRecommended() const { return _stringRecommended; }

 private:
  using ViewData = IMatchmakingConsumableCardView::ViewData;

  ViewData GetConsumableViewData(const std::string& itemId) const;
  std::optional<std::string> GetEquippedStringId(const gameplay_data::PlayerItemInfoPtr& replaced) const;
  // The card set up from fresh data, Confirm on when it shows `confirmId`; hidden when it has no string.
  void SetupCard(IMatchmakingConsumableCardView* card, const std::optional<std::string>& itemId,
                 const std::optional<std::string>& confirmId = std::nullopt);
  void RefreshTopCards(const std::optional<std::string>& confirmId = std::nullopt);
  void ConsumableEquipCard(const std::string& itemId);
  void ConsumableBuyCard(const std::string& itemId);
  void ConsumableConfirmPurchaseCard(const std::string& itemId);
  void NotifyConsumableBuyObservers(bool block);
  // Redraws every card and shows `key` as a short message.
  void Refuse(const char* key);
  void PlaySound(assets::ButtonSoundType type);

  MatchmakingView& _view;
  framework::ISceneWireframe& _wireframe;
  assets::IBasicItemAssetFactory& _itemAssets;
  const gameplay_data::IItemConfigCollection& _itemConfigs;
  metagame::IPlayerClient& _playerClient;
  metagame::IShopClient& _shopClient;
  const metagame::IPlayerCacheReadonly& _playerCache;
  const metagame::IShopCacheReadonly& _shopCache;
  const metagame::IInventoryCacheReadonly& _inventoryCache;
  telemetry::IAnalytics& _analytics;
  assets::IBasicItemAssetFactory& _itemAssetsFactory;
  metagame::IMetagameLocalization& _texts;

  std::vector<IMatchmakingConsumableCardView*> _consumableBuyObservers;
  bool _consumableStrings = false;
  gameplay_data::PlayerItemInfoPtr _replacedItem;
  bool _starting = false;
  std::optional<std::string> _stringEquipped;
  std::optional<std::string> _stringRecommended;
  bool _consumablesShown = false;
  // Purchase answers may arrive after the screen is gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace match_flow
