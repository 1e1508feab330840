#pragma once

// The bags section of the shop tab: one cell per bag pack the player can
// buy in his highest unlocked tour, cheapest first (packs of equal price in
// the shop cache's order), each with the bag's art, its title, the tour
// and the gem price. A tap hands the pack's record and its cell to the shop
// tab. A pack without an art entry, a match-bag config for its bag or
// contents for the tour is left out (logged), and so is every pack while
// the player has no unlocked tour. The cells are built by SetupCells and
// show the moment of building. ShopBuyBagsPopupController is the buy-bag
// popup the shop tab opens for a record: the bag information popup in its
// shop form. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/shop_assets_factory.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screens/economy/bag_content_view.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/shop_bags_info.h"
#include "ui/screens/shop/shop_section_view.h"

namespace shop {

class ShopBagsViewCell : public ShopSectionCell<shared::ShopBagsInfo> {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _labelBagName;
  engine::Weak<ui::Text> _labelBagDescription;
  engine::Weak<ui::Text> _labelBagValue;
  engine::Weak<ui::Image> _bagImage;

  // The title, the tour label, the grouped price and the art.
  void SetupCell(const shared::ShopBagsInfo& info) override;
};

class ShopBagsView : public ShopSectionView<ShopBagsViewCell, shared::ShopBagsInfo> {
 public:
  ShopBagsViewCell* GetCellWithPackId(const std::string& packId) const { return GetCellWithId(packId); }
};

// What the section reads. REQUIRES: every reference outlives the section.
struct ShopBagsServices {
  const assets::ShopBagsAssetsFactory& art;
  const metagame::IShopCacheReadonly& shopCache;
  const metagame::IToursConfig& toursConfig;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IBagsConfig& bagsConfig;
  metagame::IMetagameLocalization& texts;
};

class ShopBagsViewController final : public ShopSectionViewController<ShopBagsView, shared::ShopBagsInfo> {
 public:
  using OnBagClicked = std::function<void(const shared::ShopBagsInfo&, ShopBagsViewCell*)>;

  // Builds the view from `viewTemplate` (throws as the base does); no cells until SetupCells.
  ShopBagsViewController(engine::World& world, const std::string& viewTemplate, ShopBagsServices services)
      : ShopSectionViewController(world, viewTemplate), _services(services) {}

  void SetBagsCallback(OnBagClicked callback) { _onBagClicked = std::move(callback); }
  std::vector<shared::ShopBagsInfo> GetCellsInfo() override;

 protected:
  void CellUsed(const shared::ShopBagsInfo& info) override;

 private:
  const ShopBagsServices _services;
  OnBagClicked _onBagClicked;
};

class ShopBuyBagsPopupController final : public framework::ViewControllerImplementation<economy::BagContentView> {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does) and shows `info` in the shop form. `wallet` may be null;
  // REQUIRES: one given outlives the popup.
  ShopBuyBagsPopupController(engine::World& world, const std::string& viewTemplate, const shared::ShopBagsInfo& info,
                             shared::IWalletViewController* wallet);

  // Set by the shop tab; each may be empty.
  Action BuyFunction;
  Action CloseFunction;

  // The fly-in animator for missing gems: the wallet (null without one).
  main_hub::ICurrencyAnimator* CurrencyAnimator() const { return _wallet; }
  // The bar over the view, then the entry effect.
  void Present() override;
  void Dismiss() override;
  void Back() override { CloseClicked(); }
  // The exit effect, then CloseFunction.
  void CloseClicked();
  // BuyFunction at once.
  void BuyClicked();

 private:
  shared::IWalletViewController* const _wallet;
  // The view's actions reach the controller only while it lives.
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace shop
