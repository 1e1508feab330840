#pragma once

// The prize popup of a tournament rank: the bag of that rank with its name (the bag's own name when its art says so,
// else the league's bag with its tour), its card counts, and one card per currency and fixed item of the reward.
// TournamentBagContentView is the bag information view with a holder for those cards. The close button and the back
// key play the exit, then run the opener's close action (it dismisses and destroys the popup). Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/shop_assets_factory.h"
#include "assets/items/tournament_assets.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_league.h"
#include "metagame/models/tournament_reward.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/weak.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/bag_content_view.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace tournaments {

class TournamentBagContentView : public economy::BagContentView {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _cardHolder;
  // The builders of a currency card and of a consumable card.
  std::string _currencyCardTemplate;
  std::string _consumableCardTemplate;

  void AddSoftCurrencyCard(std::optional<engine::Sprite> sprite, const std::string& quantity);
  void AddHardCurrencyCard(std::optional<engine::Sprite> sprite, const std::string& quantity);
  void AddConsumableCard(assets::SpritePromisePtr sprite, const std::string& itemName, int32_t quantity);

 private:
  void AddCurrencyCard(std::optional<engine::Sprite> sprite, const std::string& quantity, bool soft);
};

class TournamentRankingBagContentViewController final
    : public framework::ViewControllerImplementation<TournamentBagContentView> {
 public:
  struct Services {
    const assets::BagAssetsFactory& bagAssetsFactory;
    assets::IBasicItemAssetFactory& itemAssetsFactory;
    const metagame::IShopCacheReadonly& shopCache;
    const assets::ShopCoinsAssetsFactory& shopCoinsFactory;
    const assets::ShopGemsAssetsFactory& shopGemsFactory;
    const metagame::IToursConfig& toursConfig;
    metagame::IMetagameLocalization& texts;
  };

  // Builds the view (throws as the screen base does). `assets` (the tournament's look, may be null: the default bags)
  // and `wallet` (may be null). REQUIRES: the services and a wallet given outlive the popup.
  TournamentRankingBagContentViewController(engine::World& world, const std::string& viewTemplate, Services services,
                                            std::shared_ptr<const assets::TournamentAssets> assets,
                                            shared::IWalletViewController* wallet);

  // The popup of `reward` in `league`; `closeCallback` runs once the exit has played (may be empty).
  void Setup(const metagame::TournamentLeague& league, const metagame::TournamentReward& reward,
             std::function<void()> closeCallback);
  void Present() override;
  void Dismiss() override;
  void Back() override { Close(); }
  void Close();

 private:
  Services _services;
  const std::shared_ptr<const assets::TournamentAssets> _assets;
  shared::IWalletViewController* const _walletVc;
  std::function<void()> _closeCallback;
};

}  // namespace tournaments
