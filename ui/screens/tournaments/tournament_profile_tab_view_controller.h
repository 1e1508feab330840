#pragma once

// TournamentProfileTabViewController is the profile tab of the tournament
// profile hub. The first time it is shown it asks for the viewed player's
// profile (the local player's is answered at once) and fills the tab: league,
// coins ("N0", "-" for 0), career figures, and the team as it plays in this
// tournament (every level capped at the league's cap). A failed request shows
// the toast "match_history_profile_fetch_error" and leaves the loading view
// up; it is not asked again. A tapped card opens its information-only popup,
// the string its info popup with the shop's packs of it, bought with gems
// (a gem shortfall offers the gems promotion). The copy button, shown on
// another player's profile only, copies the team's item ids into one of the
// local decks when the local inventory holds them all ("team_copied_to"
// confirms), else names the first missing item ("copy_team_error"). Popups
// are presented over the hub, the tab's parent. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "core/config/runtime_configuration.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/profile_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_profile.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/economy/shop_consumable_info.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/tournaments/i_tournament_profile_tab.h"
#include "ui/screens/tournaments/tournament_profile_tab_view.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments {

// REQUIRES: the references outlive the tab; the clients are not null.
struct TournamentProfileTabServices {
  framework::ISceneWireframe& wireframe;
  ITournamentViewControllerFactory& vcFactory;
  assets::IItemAssetsFactory& itemAssetsFactory;
  const shared::ViewAssetsFactory& viewAssetsFactory;
  const assets::ItemAttributeFactory& attributeFactory;
  const gameplay_data::IItemConfigCollection& itemConfigCollection;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  metagame::InventoryCache& inventory;
  std::shared_ptr<metagame::IPlayerClient> playerClient;
  std::shared_ptr<metagame::IProfileClient> profileClient;
  std::shared_ptr<metagame::IShopClient> shopClient;
  telemetry::IAnalytics& analytics;
  const core::IRuntimeConfiguration& configuration;
  metagame::IMetagameLocalization& texts;
};

class TournamentProfileTabViewController final : public main_hub::TabBarItemViewController<TournamentProfileTabView>,
                                                 public ITournamentProfileTab {
 public:
  static constexpr const char* kLocation = "TournamentPlayerProfile";
  static constexpr const char* kFetchErrorKey = "match_history_profile_fetch_error";
  static constexpr const char* kCopyErrorKey = "copy_team_error";
  static constexpr const char* kCopiedKey = "team_copied_to";
  static constexpr const char* kNotEnoughGems = "NotEnoughGems";
  static constexpr const char* kGemsVariationPrefix = "ConsumablePackOn";

  // Builds the view from `viewTemplate` (throws as the base does) and sets
  // its fixed labels. `wallet` may be null; REQUIRES: one given outlives the tab.
  TournamentProfileTabViewController(engine::World& world, const std::string& viewTemplate,
                                     TournamentProfileTabServices services, int32_t capLevel,
                                     shared::IWalletViewController* wallet);
  ~TournamentProfileTabViewController() override;

  // ---- ITournamentProfileTab ----
  std::string GetName() override;
  void SetupTabItemView(const std::string& playerId) override { _playerId = playerId; }
  void TransitionEntered() override {}

  void Present() override;
  void Dismiss() override {}
  // Into the own deck at `deckIndex` (see the class comment).
  void CopyDeck(int32_t deckIndex);
  void DeckItemSelected(gameplay_data::ItemType itemType);
  void ShowCardInfo(gameplay_data::ItemType itemType);
  void ShowStringInfo();
  // One record per shop pack of `itemId`, in the shop's order.
  std::vector<economy::ShopConsumableInfo> GetConsumablesInfo(const std::string& itemId) const;
  void DisplayGemsPromotionPopup(framework::ViewController& parent, main_hub::ICurrencyAnimator* currencyAnimator,
                                 int32_t missingGems, const std::string& location);

  // ---- Test hooks ----
  const std::optional<gameplay_data::Deck>& PlayerDeck() const { return _playerDeck; }

 private:
  void OnProfile(const metagame::PlayerProfile& profile);
  void SetupProfile();
  void SetupStats();
  void SetupTeam();
  void PresentOverHub(const framework::ViewControllerPtr& popup);
  void BuyPack(const economy::ShopConsumableInfo& cell,
               const std::weak_ptr<economy::ConsumableInfoViewController>& popup, bool hasCard);

  // Fixed after construction.
  const TournamentProfileTabServices _services;
  const int32_t _capLevel;
  shared::IWalletViewController* const _walletVc;
  // Frame-loop state.
  bool _loaded = false;
  std::string _playerId;
  std::optional<metagame::PlayerProfile> _playerProfile;
  std::optional<gameplay_data::Deck> _playerDeck;
  // Answers and popups reach the tab only while it lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tournaments
