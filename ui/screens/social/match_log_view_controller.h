#pragma once

// MatchLogViewController is the match-history tab of the player's own
// profile hub. The first showing asks for the battle log; its answer fills
// the list (cells entering one after the other) and a failure shows the
// short message "match_history_error_description" over the placeholder.
// Leaving the tab cancels its requests; when the battle log had not come yet
// the next showing asks again. From a cell: the replay is fetched, reported
// seen and handed to the replay playback (failure: the message
// "match_history_replay_fetch_error" with the error); the share sheet gets a
// link to the replay (the share flag keeps the connection open until the
// app resumes); the opponent's name opens the opponent's profile, a tooltip
// with an add-friend button, or for a bot the message
// "match_history_profile_fetch_error"; the compare area opens both decks
// side by side; a card opens its popup (a card's, a character's, or the
// string popup with its packs for gems, location "PlayerProfile"). Every
// popup is presented over the hub and destroyed by its own close action.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/request_canceler.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/friends_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/battle_log_client.h"
#include "metagame/clients/friends_client.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/profile_client.h"
#include "metagame/clients/replay_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/battle_log_entry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/economy/shop_consumable_info.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/social/match_log_screens.h"
#include "ui/screens/social/match_log_view.h"
#include "ui/screens/social/profile_menu_tab_bar_item_view_controller.h"
#include "ui/screens/social/replay_playback.h"

namespace shared {
class IWalletViewController;
}

namespace social {

// What the tab works with. REQUIRES: every reference, and every pointer given, outlives the tab; the clients and
// the catalogue are set.
struct MatchLogServices {
  framework::ISceneWireframe& wireframe;
  IMatchLogViewControllerFactory& screens;
  std::shared_ptr<metagame::IBattleLogClient> battleLogClient;
  std::shared_ptr<metagame::IReplayClient> replayClient;
  std::shared_ptr<metagame::IFriendsClient> friendsClient;
  std::shared_ptr<metagame::IProfileClient> profileClient;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  std::shared_ptr<metagame::IShopClient> shopClient;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IShopCacheReadonly& shopCache;
  const metagame::IFriendsCacheReadonly& friendsCache;
  std::shared_ptr<const gameplay_data::IItemConfigCollection> catalogue;
  assets::IBasicItemAssetFactory& itemAssets;
  const assets::ItemAttributeFactory& attributeFactory;
  const shared::ViewAssetsFactory& viewAssets;
  shared::AssetLoader& assetLoader;
  IReplayPlayback& replayPlayback;
  // The configuration hash a replay file must have been recorded under.
  std::string localHash;
  telemetry::IAnalytics& analytics;
  const core::IClock& clock;
  const core::IRuntimeConfiguration& configuration;
  // Handed to the string popups; may be null.
  shared::IWalletViewController* wallet = nullptr;
};

class MatchLogViewController final : public main_hub::TabBarItemViewController<MatchLogView>,
                                     public IProfileMenuTabBarItemViewController {
 public:
  static constexpr const char* kLocation = "PlayerProfile";
  static constexpr const char* kGemsVariationPrefix = "ConsumablePackOn";
  static constexpr const char* kNotEnoughGems = "NotEnoughGems";

  // Builds the view from `viewTemplate` (throws as the base does).
  MatchLogViewController(engine::World& world, const std::string& viewTemplate, MatchLogServices services);

  // ---- IProfileMenuTabBarItemViewController ----
  // The localized "match_history".
  std::string GetName() override;
  std::optional<engine::Sprite> GetIcon() override;
  void SetupTabItemView(ProfileMenuTabBarItemView*) override {}

  void Present() override;
  void Dismiss() override;
  // Resuming (false) clears the share flag.
  void OnApplicationPause(bool paused) override;

  void PopulateUI(const std::vector<metagame::BattleLogEntry>& history);
  void ReplayClicked(const std::string& replayUrl);
  void ShareClicked(const std::string& replayUrl);
  void OpponentClicked(const std::string& opponentId, const metagame::BattleLogEntry& entry,
                       engine::GameObject& anchor);
  void CompareClicked(const metagame::BattleLogEntry& entry);
  void CardClick(gameplay_data::ItemType type, const metagame::BattleLogItem& card,
                 const std::vector<metagame::BattleLogItem>& deck, bool opponent);
  void CardClickEquipment(gameplay_data::ItemType type, const metagame::BattleLogItem& card);
  void CardClickString(const metagame::BattleLogItem& card, const std::vector<metagame::BattleLogItem>& deck,
                       bool showMyStrings);
  std::vector<economy::ShopConsumableInfo> GetConsumablesInfo(const std::string& stringId) const;
  void DisplayGemsPromotionPopup(economy::ConsumableInfoViewController& stringPopup, int32_t missingGems,
                                 const std::string& location);

  // The match id of a replay address: its last segment up to the segment's first ".".
  static std::string MatchIdOf(const std::string& replayUrl);

  // ---- Test hooks ----
  bool Loaded() const { return loaded_; }

 private:
  std::weak_ptr<MatchLogViewController> WeakSelf();
  // The screen popups stand over: the hub, or the tab itself outside one.
  std::shared_ptr<framework::ViewController> Presenter();
  void PresentOverHub(const framework::ViewControllerPtr& screen);
  std::function<void()> DismissAndDestroy(const framework::ViewControllerPtr& screen);
  void OpenProfile(const std::string& playerId);
  void SendFriendRequest(const std::string& opponentId, const metagame::BattleLogEntry& entry);
  void BuyPack(const economy::ShopConsumableInfo& pack,
               const std::weak_ptr<economy::ConsumableInfoViewController>& popup, bool hadCard);
  void ShowMessage(const std::string& text);

  // Fixed after construction.
  engine::World& world_;
  const MatchLogServices _d;
  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  bool loaded_ = false;
  bool historyPending_ = false;
};

}  // namespace social
