#pragma once

// ProfileViewController is the profile tab of the profile hub: the public
// profile of one player, the local player's or another's. The first showing
// asks for the profile once per controller (the local player's is answered
// from the caches at once); the answer fills the header, the six figures,
// the deck and the copy menu, and asks for the picture. On the local
// player's profile the header then follows the player cache (the figures
// and deck do not) and the copy menu the inventory, from that first showing
// until the tab is dismissed. A failed or unreadable answer shows
// "match_history_profile_fetch_error" and leaves the loading view up.
//
// Deck actions: a tapped card opens its information-only popup, the string
// its info popup with the local copies and the shop's packs of it (bought
// with gems; a shortfall offers the gems promotion), team stats open the
// team popup with the viewer's own slowdown factor, and on another player's
// profile the team is copied into one of the local decks when every item is
// owned ("team_copied_to"), else the first missing item is named
// ("copy_team_error"). Popups stand over the hub, the tab's parent, one at a
// time. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/request_canceler.h"
#include "core/metagame_cache.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/profile_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_profile.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/economy/shop_consumable_info.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/social/profile_menu_tab_bar_item_view_controller.h"
#include "ui/screens/social/profile_screens.h"
#include "ui/screens/social/profile_view.h"

namespace social {

// REQUIRES: the references outlive the tab; the clients are not null;
// `wallet` may be null, one given outlives the tab.
struct ProfileServices {
  framework::ISceneWireframe& wireframe;
  IProfileScreens& screens;
  shared::IWalletViewController* wallet;
  assets::IItemAssetsFactory& itemAssets;
  const shared::ViewAssetsFactory& viewAssets;
  const assets::ItemAttributeFactory& attributeFactory;
  const gameplay_data::IItemConfigCollection& itemConfigs;
  metagame::IPlayerCacheReadonly& playerCache;
  metagame::TutorialCache& tutorialCache;
  metagame::InventoryCache& inventory;
  metagame::ILeagueCacheReadonly& leagueCache;
  const metagame::IShopCacheReadonly& shopCache;
  std::shared_ptr<metagame::IPlayerClient> playerClient;
  std::shared_ptr<metagame::IProfileClient> profileClient;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  std::shared_ptr<metagame::IShopClient> shopClient;
  telemetry::IAnalytics& analytics;
  const core::IRuntimeConfiguration& configuration;
  metagame::IMetagameLocalization& texts;
};

class ProfileViewController final : public main_hub::TabBarItemViewController<ProfileView>,
                                    public IProfileMenuTabBarItemViewController {
 public:
  static constexpr const char* kLocation = "PlayerProfile";
  static constexpr const char* kFetchErrorKey = "match_history_profile_fetch_error";
  static constexpr const char* kCopyErrorKey = "copy_team_error";
  static constexpr const char* kCopiedKey = "team_copied_to";
  static constexpr const char* kPlayerIdKey = "profile_player_id";
  static constexpr const char* kPlayerIdCopiedKey = "profile_player_id_copy";
  static constexpr const char* kNotEnoughGems = "NotEnoughGems";
  static constexpr const char* kGemsVariationPrefix = "ConsumablePackOn";

  // Builds the view from `viewTemplate` (throws as the base does).
  ProfileViewController(engine::World& world, const std::string& viewTemplate, ProfileServices services,
                        std::string playerId);
  ~ProfileViewController() override;

  // ---- IProfileMenuTabBarItemViewController ----
  // The localized "profile_label".
  std::string GetName() override;
  // The picture shown.
  std::optional<engine::Sprite> GetIcon() override;
  void SetupTabItemView(ProfileMenuTabBarItemView* tabItemView) override { _tabItemView = tabItemView; }

  void Present() override;
  // Removes the cache observers and cancels the picture requests.
  void Dismiss() override;

  // The player id before its first "-".
  static std::string ShortPlayerId(const std::string& playerId);
  // "100" at exactly 1, else the ratio × 100 as "00.0".
  static std::string WinRatioText(float winRatio);

  void ChangeName();
  void CopyPlayerID();
  void DeckItemSelected(gameplay_data::ItemType itemType);
  void ViewTeamStats();
  void SetupCopyTooltip();
  void CopyDeck(int32_t deckIndex);
  std::vector<economy::ShopConsumableInfo> GetConsumablesInfo(const std::string& stringId) const;
  void DisplayGemsPromotionPopup(framework::ViewController& presenter, int32_t missingGems,
                                 const std::string& location);

  // ---- Test hooks ----
  const std::optional<metagame::PlayerProfile>& ShownProfile() const { return _profile; }
  const std::string& PlayerId() const { return _playerId; }

 private:
  bool Own() const { return _playerId == _services.playerCache.PlayerId(); }
  void OnProfile(const metagame::PlayerProfile& profile);
  void ShowFetchError();
  void SetupProfile();
  void SetupStats();
  void UpdateProfile();
  void RemoveObservers();
  void ShowCardInfo(gameplay_data::ItemType itemType);
  void ShowStringInfo();
  void BuyPack(const economy::ShopConsumableInfo& pack,
               const std::weak_ptr<economy::ConsumableInfoViewController>& popup, bool hasCard);
  void PresentOverHub(const framework::ViewControllerPtr& popup);
  void AskPicture(const std::function<void(const engine::Sprite&)>& callback);

  // Fixed after construction.
  const ProfileServices _services;
  const std::string _playerId;
  // Frame-loop state.
  bool _loaded = false;
  std::optional<metagame::PlayerProfile> _profile;
  core::RequestCanceler _requestCanceler;
  engine::Weak<ProfileMenuTabBarItemView> _tabItemView;
  core::CacheObserver<metagame::IPlayerCacheReadonly> _playerObserver;
  core::CacheObserver<metagame::IInventoryCacheReadonly> _inventoryObserver;
  // Answers and popups reach the tab only while it lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace social
