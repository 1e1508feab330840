/*
 * Fills the bag popup once, in the constructor, from the bag's info and the player's league, and
 * afterwards handles only closing and the wallet bar. The view's close callback ends in Back,
 * which runs the function given to SetCloseFunction. Present puts the wallet on the view and
 * Dismiss takes it off again.
 */
#include "ui/screens/economy/bag_ranking_content_view_controller.h"

#include <optional>
#include <utility>

#include "ui/screens/economy/bag_content_view_controller.h"

namespace economy {

BagRankingContentViewController::BagRankingContentViewController(engine::World& world, const std::string& viewTemplate,
                                                                 const shared::ShopBagsInfo& info,
                                                                 const metagame::ILeagueCacheReadonly& leagueCache,
                                                                 const metagame::ILeaguesConfig& leaguesConfig,
                                                                 metagame::IMetagameLocalization& texts,
                                                                 shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate), _wallet(wallet) {
  BagContentView* view = TView();
  // The weak pointer is checked before `this` is used, so a close from a view that outlives the
  // controller does nothing.
  view->SetupRankingCallbacks([this, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) Back();
  });
  view->SetupCommon(info.cellTitle, info.tourName, info.totalLoot, info.rareNumber, info.epicNumber, info.uniqueNumber,
                    info.bagSprite, false, "");
  // No text means no bonus worth showing, and the line is left alone.
  if (const std::optional<std::string> bonus = LeagueBonusText(leagueCache, leaguesConfig, texts)) {
    view->SetupLeagueBonus(*bonus);
  }
}

void BagRankingContentViewController::Present() {
  if (BagContentView* view = TView(); view && _wallet) _wallet->AddOnView(*view);
}

void BagRankingContentViewController::Dismiss() {
  if (BagContentView* view = TView(); view && _wallet) _wallet->RemoveFromView(*view);
}

void BagRankingContentViewController::Back() {
  if (_closeFunction) _closeFunction();
}

}  // namespace economy
