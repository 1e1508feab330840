#pragma once

// The bag information popup of a bag offered as a league ranking reward:
// the bag's name with its tour, its picture and contents, no bag actions,
// and the player's league bonus line while the league adds 1 % or more.
// The close button and the back key run the close function the opener
// sets (it dismisses the popup). The rankings open it as their
// IBagRankingContentViewController. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "metagame/caches/league_cache.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/metagame_localization.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/bag_content_view.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/shop_bags_info.h"

namespace economy {

class BagRankingContentViewController final : public framework::ViewControllerImplementation<BagContentView>,
                                              public shared::IBagRankingContentViewController {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does) and fills it from `info`. `wallet` may be null. REQUIRES:
  // every reference and a wallet given outlive the popup.
  BagRankingContentViewController(engine::World& world, const std::string& viewTemplate,
                                  const shared::ShopBagsInfo& info, const metagame::ILeagueCacheReadonly& leagueCache,
                                  const metagame::ILeaguesConfig& leaguesConfig, metagame::IMetagameLocalization& texts,
                                  shared::IWalletViewController* wallet);

  void SetCloseFunction(std::function<void()> close) override { _closeFunction = std::move(close); }
  // The bar over the view.
  void Present() override;
  void Dismiss() override;
  void Back() override;

 private:
  shared::IWalletViewController* const _wallet;
  // The view's close reaches the controller only while it lives.
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::function<void()> _closeFunction;
};

}  // namespace economy
