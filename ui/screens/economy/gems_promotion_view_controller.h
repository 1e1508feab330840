#pragma once

// The gems promotion popup: what a screen opens when the player lacks gems.
// It shows a random character card and three gem-pack cells chosen around
// the shortfall (the shop's pack at p, the promotional pack at p + 1, the
// shop's pack at p + 1, where p is the first of the shop's packs 0 to
// count - 3 that covers the shortfall, else count - 2), with the first cell
// that covers the shortfall marked enough; it lays the wallet bar over
// itself and closes after its enter effect has played in reverse. The
// remote switch EnableGemsPromotion off leaves it without cells and without
// analytics. A pack of the art lists that the shop cache does not hold
// (or a position outside the lists, with fewer than two shop packs) is left
// out and logged: the popup shows the cells that exist. Built anew for every
// shortfall. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/asset_promise_usecase.h"
#include "assets/items/gems_promotion_factory.h"
#include "assets/items/shop_assets_factory.h"
#include "core/config/runtime_configuration.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/economy/shop_gems_view_cell.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace economy {

class GemsPromotionView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  // The builder of a gem-pack cell (a ShopGemsViewCell).
  std::string _cellTemplate;
  engine::Weak<engine::GameObject> _cellsHolder;
  engine::Weak<framework::widgets::AnimatedButton> _closeButton;
  engine::Weak<ui::Image> _promotionImage;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;
  engine::Weak<framework::effects::FxActionPlayer> _avatarEffect;

  // Holds the close action, builds one cell per record in order (under the
  // view until SetParent) and shows the picture.
  void Setup(std::optional<engine::Sprite> picture, Action close, const std::vector<ShopGemsInfo>& infos);
  // The live cells in display order.
  std::vector<ShopGemsViewCell*> GetCellList() const;
  // Moves the cells under the holder, keeping their local placement.
  void SetParent();
  // Bound to the close button: the close action.
  void ClosePopup();
  void TransitionEnter(double delay, Action completion);
  // The enter effect in reverse; a second call while it plays adds nothing.
  void TransitionExit(double delay, Action completion);
  // Every cell's own enter after `delay`; a cell that is not promotional
  // then stands back at ShopGemsViewCell::kSmallCellScale.
  void PlayGemsCardsAnimation(double delay);

 protected:
  void OnDestroy() override { _cells.clear(); }

 private:
  Action _closeAction;
  std::vector<engine::Weak<ShopGemsViewCell>> _cells;
};

// What the popup reads. REQUIRES: every reference outlives the popup.
struct GemsPromotionServices {
  // A random character card (ItemAssetsFactory::GetRandomCharacterCardSprite).
  using RandomCharacterCard = std::function<assets::SpriteAsset()>;

  telemetry::IAnalytics& analytics;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  const metagame::IToursConfig& toursConfig;
  const assets::ShopGemsAssetsFactory& shopGemsAssets;
  const assets::GemsPromotionFactory& gemsPromotionAssets;
  const core::IRuntimeConfiguration& configuration;
  RandomCharacterCard randomCharacterCard;
};

class GemsPromotionViewController final : public framework::ViewControllerImplementation<GemsPromotionView>,
                                          public main_hub::IGemsPromotionViewController {
 public:
  using Action = main_hub::IGemsPromotionViewController::Action;
  static constexpr const char* kCurrencyName = "HardCurrency";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). `wallet` may be null; REQUIRES: one set outlives the popup.
  GemsPromotionViewController(engine::World& world, const std::string& viewTemplate, GemsPromotionServices services,
                              shared::IWalletViewController* wallet);

  // Holds the location, fills the view for `missingGems` and moves the cells
  // under their holder.
  void SetupView(int32_t missingGems, const std::string& location) override;
  // Each may be empty.
  void SetupCallbacks(Action close, Action opened, Action dismissed);
  // Without a dismissed callback.
  void SetupCallbacks(Action close, Action opened) override { SetupCallbacks(std::move(close), std::move(opened), {}); }

  // The bar on the view, the opened callback, the enter effect, then
  // CurrencyOfferPopUpShow when a promotional pack shows.
  void Present() override;
  // The bar off the view, then the dismissed callback.
  void Dismiss() override;
  void Back() override { CloseView(); }
  // The enter effect in reverse, then the close callback.
  void CloseView();

  // The cells for `missingGems` in display order; empty with the switch off.
  std::vector<ShopGemsInfo> GetCellsInfo(int32_t missingGems);

  // ---- Test hooks ----
  bool EnoughFound() const { return _enoughFound; }
  const std::optional<metagame::PurchasePackData>& PromotionalPack() const { return _promotionalPack; }

 private:
  const metagame::PurchasePackData* FindPack(const metagame::PackMap& packs, const assets::ShopGemsAssets* art,
                                             const char* list, int64_t position) const;
  ShopGemsInfo Info(const metagame::PurchasePackData& pack, const assets::ShopGemsAssets& art, bool promotional,
                    int32_t missingGems);

  // Fixed after construction.
  engine::World& _world;
  const GemsPromotionServices _services;
  shared::IWalletViewController* const _wallet;
  // Frame-loop state.
  // Copies: the shop cache may reload while the popup shows.
  std::vector<metagame::PurchasePackData> _shopPacks;
  std::vector<metagame::PurchasePackData> _promotionalPacks;
  bool _enoughFound = false;
  std::string _location;
  std::optional<metagame::PurchasePackData> _promotionalPack;
  Action _closeCallback;
  Action _openedCallback;
  Action _dismissedCallback;
  // The view's close action reaches the controller only while it lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace economy
