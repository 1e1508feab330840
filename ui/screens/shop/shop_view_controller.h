#pragma once

// ShopViewController is the shop tab of the main hub: one scrolling page
// (ShopView) of sections, each a child controller under its title bar. The
// sections are put on the page once, at construction, in a fixed order and
// by the remote configuration's switches read then; the piggy-bank section
// is put back at the top at every presentation and every change of the
// piggy-bank cache, and a skins section that shows no card leaves for good.
// The tab button's message tells of an unseen store offer, else of a
// waiting free gift, and is renewed after every purchase of the shop
// client. A tap on a section's cell starts a purchase flow with its own
// popup over the hub (shop_view_controller_flows.cpp): gems are checked
// first, the shop client changes the caches at once, the wallet flies the
// gain in from the tapped cell and the analytics wait for the answer.
// Sections not given (null) are left out. Frame-loop only.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "core/config/runtime_configuration.h"
#include "core/metagame_cache.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/maxed_card_trade_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/game_monitor.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shop/shop_bags_view_controller.h"
#include "ui/screens/shop/shop_buy_card_view_controller.h"
#include "ui/screens/shop/shop_coins_view_controller.h"
#include "ui/screens/shop/shop_consumable_view_controller.h"
#include "ui/screens/shop/shop_gems_view_controller.h"
#include "ui/screens/shop/shop_item_cards_view_controller.h"
#include "ui/screens/shop/shop_maxed_card_trade_view_controller.h"
#include "ui/screens/shop/shop_season_card_view_controller.h"
#include "ui/screens/shop/shop_tab_neighbours.h"
#include "ui/screens/shop/shop_view.h"
#include "ui/screens/shop/shop_view_controller_factory.h"

namespace shop {

// What the season section needs. REQUIRES: every reference outlives the tab.
struct ShopSeasonServices {
  const metagame::IPremiumCacheReadonly& premiumCache;
  const metagame::ISeasonCacheReadonly& seasonCache;
  shared::AssetLoader& assetLoader;
};

// REQUIRES: every reference outlives the tab.
struct ShopTabServices {
  IShopViewControllerFactory& screens;
  IShopOfferSections& offerSections;
  IShopPiggyBankSections& piggyBankSections;
  IShopCardReveal& cardReveal;
  const metagame::IPlayerCacheReadonly& playerCache;
  metagame::IShopCacheReadonly& shopCache;
  metagame::IInventoryCacheReadonly& inventoryCache;
  metagame::IPiggyBankCacheReadonly& piggyBankCache;
  const metagame::IMaxedCardTradeCacheReadOnly& maxedCardTradeCache;
  metagame::IShopClient& shopClient;
  metagame::IBagsClient& bagsClient;
  const gameplay_data::IItemConfigCollection& itemConfigs;
  const metagame::IToursConfig& toursConfig;
  const assets::ItemAttributeFactory& itemAttributes;
  assets::IBasicItemAssetFactory& itemAssets;
  telemetry::IAnalytics& analytics;
  // Every popup of the tab is presented over it.
  framework::IViewController& hub;
  framework::ISceneWireframe& wireframe;
  telemetry::IGameMonitor& fpsMonitor;
  telemetry::IGameMonitor& viewOpeningMonitor;
  // May be null.
  shared::IWalletViewController* wallet;
  const core::IRuntimeConfiguration& configuration;
  metagame::IMetagameLocalization& texts;
  // The hub's 3D camera, off while the tab is shown.
  engine::Weak<main_hub::MainHubCamera> camera;
  // None: the page has no season section.
  const ShopSeasonServices* season = nullptr;
};

struct ShopSections {
  std::shared_ptr<ShopItemCardsViewController> deals;
  std::shared_ptr<IShopSkinCardsSection> skins;
  std::shared_ptr<ShopGemsViewController> gems;
  std::shared_ptr<ShopCoinsViewController> coins;
  std::shared_ptr<ShopBagsViewController> bags;
  std::shared_ptr<ShopConsumableViewController> strings;
  std::shared_ptr<ShopMaxedCardTradeViewController> maxedCardTrade;
};

class ShopViewController final : public main_hub::TabBarItemViewController<ShopView>,
                                 public main_hub::IMainHubShopTabViewController {
 public:
  static constexpr const char* Location = "Shop";
  static constexpr double viewTransitionDelay = 0.0;
  static constexpr engine::Color kMaxedCardTitleBackground{0.19215687f, 0.98039216f, 0.77254903f, 1.0f};

  // Builds the view from `viewTemplate` (throws as the base does), hands
  // the sections their tap handlers, builds their cells and puts them on
  // the page.
  ShopViewController(engine::World& world, const std::string& viewTemplate, ShopTabServices services,
                     ShopSections sections);
  ~ShopViewController() override;

  // ---- IMainHubShopTabViewController ----
  std::string GetName() override;
  std::optional<engine::Sprite> GetIcon() override;
  void SetupTabItemView(main_hub::MainHubTabBarItemView* tabItemView) override;
  void ScrollToGems(bool fromExternalView) override;
  void ScrollToCoins(bool fromExternalView) override;
  void ScrollToMaxedCard(bool fromExternalView) override;
  void UpdateCells() override;

  void PresentImplementation() override;
  void Present() override;
  void Dismiss() override;
  void Destroy() override;

  void UpdateView();
  void UpdateTabItemView();
  void AddPiggyBankSection();
  // With the premium feature on and a current season: once the season's art
  // has arrived, the season card goes on the page after the offer sections,
  // its tap opening the season pass over the hub.
  void AddSeasonSection();

  // ---- Purchase flows (the sections' taps) ----
  void CoinsPackClickedCallback(const ShopCoinsInfo& info, ShopCoinsViewCell* cell);
  void BagClickedCallback(const shared::ShopBagsInfo& info, ShopBagsViewCell* cell);
  void GiftCardsClickedCallback(const ShopCardsInfo& info, ShopDealCardsViewCell* cell);
  void ItemCardsClickedCallback(const ShopCardsInfo& info, ShopDealCardsViewCell* cell);
  void ConsumableClickedCallback(const economy::ShopConsumableInfo& info);
  void SkinCardsClickedCallback(const std::string& skinId);
  // The gems promotion for `gemsMissing` over `host`.
  void DisplayGemsPromotionPopup(framework::IViewController& host, int32_t gemsMissing, const std::string& location);

  const ShopSections& Sections() const { return _sections; }
  const std::shared_ptr<IShopSkinCardsSection>& SkinsSection() const { return _sections.skins; }
  const std::shared_ptr<IShopPiggyBankSection>& PiggyBankSection() const { return _piggyBankShopViewController; }
  const std::shared_ptr<ShopSeasonCardViewController>& SeasonSection() const { return _seasonCard; }

 private:
  void Setup();
  void AddSections();
  void AddOfferSections();
  void AddCatalogueSection(const framework::ViewControllerPtr& section, const std::string& title,
                           const std::string& description, bool clock, int64_t (*)(const ShopViewController&));
  std::string Text(const std::string& key);
  std::string Countdown(int64_t seconds);
  void StopObservingPiggyBank();
  void PlaceSeasonSection(const std::shared_ptr<const assets::SeasonAssets>& art);
  void OpenSeasonPass();

  // Flows.
  void ShowBagOpen(const shared::ShopBagsInfo& info, engine::Vector3 position);
  void ShowBagPrize(const std::weak_ptr<main_hub::IBagOpenViewController>& screen, const metagame::BagPrize& prize,
                    engine::Vector3 position);
  void ShowUnexpectedError(const std::string& code);
  void ClaimGiftChests(const ShopCardsInfo& info, engine::Vector3 position, bool withCurrency);
  void ClaimGiftItems(const ShopCardsInfo& info, const metagame::PackReward& reward, engine::Vector3 position);
  void SendGiftCurrencies(const ShopCardsInfo& info);
  void ClaimGiftCurrencies(const ShopCardsInfo& info, engine::Vector3 position);
  void ShowGiftRewardOpen(const metagame::PackReward& reward, engine::Vector3 position);
  void SetupItemCardInfoView(const std::weak_ptr<ShopBuyCardViewController>& popup, const ShopCardsInfo& info);
  void PurchaseDealCard(const std::weak_ptr<ShopBuyCardViewController>& popup, const ShopCardsInfo& info,
                        bool ownedAtTap);
  std::vector<economy::ShopConsumableInfo> GetConsumablesInfo(const economy::ShopConsumableInfo& info);
  // `bought` is the tapped pack, `string` the string's own shop cell.
  void PurchaseString(const std::weak_ptr<framework::IViewController>& popup, economy::IShopConsumableBuy& buyer,
                      const economy::ShopConsumableInfo& bought, const economy::ShopConsumableInfo& string,
                      bool ownedAtTap, std::function<void()> onComplete);
  void RunFlyIns(int64_t coins, int32_t gems, engine::Vector3 position);
  void ShowMessage(const std::string& text);
  void ClosePopup(const std::weak_ptr<framework::IViewController>& popup);
  bool HasPack(const metagame::PackMap& packs, const std::string& packId, const char* what);
  // `action` only while the tab lives.
  template <typename F>
  auto Guarded(F action) {
    return [alive = std::weak_ptr<bool>(_alive), action = std::move(action)](auto&&... args) {
      if (!alive.expired()) action(std::forward<decltype(args)>(args)...);
    };
  }

  const ShopTabServices _services;
  // The skins and piggy-bank sections may be dropped; the others stay.
  ShopSections _sections;
  std::shared_ptr<IShopPiggyBankSection> _piggyBankShopViewController;
  std::shared_ptr<ShopSeasonCardViewController> _seasonCard;
  shared::CustomizationPromisePtr<assets::SeasonAssets> _seasonAssets;
  engine::Weak<main_hub::MainHubTabBarItemView> _tabItemView;
  core::CacheObserver<metagame::IPiggyBankCacheReadonly> _piggyBankObserver;
  core::Subscription _transactionFinished;
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace shop
