/*
 * Runs the weekly league tab. Present shows the header, installs the view's actions and asks for
 * the standings; the answer comes back through OnRanking, which adds the rewards and fills the
 * list. From there presses lead to the divisions screen, a bag popup or a player's profile, and
 * the view's Updated event keeps the remaining time current. Actions and answers hold the tab
 * weakly, so one that fires after the tab is gone does nothing. Dismiss hides the view and cancels
 * the requests made through _requestCanceler.
 */
#include "ui/screens/progression/league_ranking_view_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "core/string_extensions.h"
#include "metagame/models/metagame_utils.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

LeagueRankingViewController::LeagueRankingViewController(engine::World& world, const std::string& view_template,
                                                         LeagueRankingServices services)
    : main_hub::TabBarItemViewController<LeagueRankingView>(world, view_template), _services(std::move(services)) {
  // The view and its event go with this tab's view tree; `this` outlives neither use.
  if (LeagueRankingView* view = TView()) _updated = view->Updated.Subscribe([this] { UpdateRemainingTime(); });
}

// Needs the tab to be owned by a shared_ptr already, so it cannot be called from the constructor;
// the subscription there captures this instead.
std::weak_ptr<LeagueRankingViewController> LeagueRankingViewController::WeakSelf() {
  return std::static_pointer_cast<LeagueRankingViewController>(shared_from_this());
}

std::string LeagueRankingViewController::GetName() { return Localized(_services.texts, "league_tab_my_league"); }

void LeagueRankingViewController::Present() {
  LeagueRankingView* view = TView();
  if (!view) return;
  // Dismiss deactivates the view's object, so each showing has to switch it on again.
  view->GetGameObject().SetActive(true);
  const metagame::ILeagueCacheReadonly& league = _services.leagueCache;
  const std::string& type = league.Type();
  LeagueHeader header = LeagueHeaderOf(_services.texts, _services.viewAssetsFactory, type, league.NameKey());
  view->Setup(header.name, std::move(header.sprite), std::move(header.strips), header.color);
  // A weak pointer, because the view belongs to this tab: a strong one stored in the view's
  // callbacks would keep the tab alive through its own view.
  const std::weak_ptr<LeagueRankingViewController> self = WeakSelf();
  view->SetupViewDivisionsCallback([self] {
    if (auto tab = self.lock()) tab->DisplayDivisionsView();
  });
  view->SetPictureCallback([self](const std::string& url, PictureAction on_picture) {
    if (auto tab = self.lock()) tab->PictureCallback(url, std::move(on_picture));
  });
  view->SetupCellClickedCallback([self](const metagame::LeaguePlayerEntry& entry, engine::Transform& row) {
    if (auto tab = self.lock()) tab->CellClicked(entry, row);
  });
  // Asked for last among the view's set-up, so the picture and cell actions are in the list before
  // any standings reach it.
  _services.leaguesClient->GetTopnLeague(
      [self](const metagame::LeagueRanking& ranking) {
        if (auto tab = self.lock()) tab->OnRanking(ranking);
      },
      [self] {
        auto tab = self.lock();
        if (!tab) return;
        core::Logger::LogWarning("The league standings did not arrive");
        tab->_services.wireframe.ShowMessage(Localized(tab->_services.texts, "popup_ranking_error_description"),
                                             nullptr);
      });
  // Shows the time at once instead of leaving the label as it was until the next Updated.
  UpdateRemainingTime();
}

void LeagueRankingViewController::OnRanking(const metagame::LeagueRanking& ranking) {
  LeagueRankingView* view = TView();
  if (!view) return;
  const std::weak_ptr<LeagueRankingViewController> self = WeakSelf();
  // Has to precede SetRankingInfo below, which copies the view's stored bag action into the list.
  view->SetupRankingBagClickedCallback([self](const std::string& bag_type, const std::string& bag_tour_id) {
    if (auto tab = self.lock()) tab->RankingBagClicked(bag_type, bag_tour_id);
  });
  std::optional<metagame::LeagueRewardsInfo> rewards;
  try {
    // The league type is read again when the answer arrives, not carried over from Present, so the
    // rewards are those of the league the cache holds now.
    rewards.emplace(_services.leaguesConfig.GetLeagueInfo(_services.leagueCache.Type()).RewardInfos());
  } catch (const std::out_of_range&) {
    // A league the configuration lacks: the standings show, without bags.
    core::Logger::LogWarning("League {Type} has no rewards in the leagues config", _services.leagueCache.Type());
  }
  view->SetRankingInfo(ranking, std::move(rewards), &_services.bagAssetsFactory);
}

void LeagueRankingViewController::Dismiss() {
  if (LeagueRankingView* view = TView()) view->GetGameObject().SetActive(false);
  // Pictures still on their way are for rows no longer shown; RequestPicture is given this
  // canceler for them.
  _requestCanceler.CancelRequests();
  // Cancelled once is enough: a fresh list, so it never grows with the showings.
  _requestCanceler = core::RequestCanceler();
  // The tooltip is hidden explicitly, so it is not still open when Present activates the view
  // again.
  if (LeagueRankingView* view = TView(); view && view->ProfileTooltip()) view->ProfileTooltip()->Hide();
}

void LeagueRankingViewController::UpdateRemainingTime() {
  if (LeagueRankingView* view = TView()) {
    // The cache may report a negative number once the end has passed; the clamp turns -5 into 0,
    // so the text never counts below zero.
    const int64_t seconds = std::max<int64_t>(_services.leagueCache.LeagueSecondsLeft(), 0);
    view->SetRemainingTime(metagame::MetagameUtils::PrettyStringFromSeconds(_services.texts, seconds));
  }
}

void LeagueRankingViewController::DisplayDivisionsView() {
  const std::shared_ptr<ILeagueDivisionsViewController> divisions =
      _services.viewControllerFactory.CreateLeagueDivisionsViewController();
  if (!divisions) return;
  // The two Setup overloads do different work: this one gives the screen its close action, the
  // next one its leagues and the player's own type. Both run before it is presented.
  divisions->Setup(DismissAndDestroy(HubOf(*this), divisions));
  const auto& infos = _services.leaguesConfig.LeaguesInfo();
  // Without a leagues list in the configuration the screen gets an empty one and still opens.
  divisions->Setup(infos ? *infos : std::vector<metagame::LeagueInfoHolder>{}, _services.leagueCache.Type());
  PresentOverHub(*this, divisions);
}

// Joins three sources for one bag: its assets, its match configuration and the prize entry of the
// given tour. If one of them is lacking it logs and returns nullopt, and RankingBagClicked then
// opens no popup.
std::optional<shared::ShopBagsInfo> LeagueRankingViewController::RankingBagInfo(const std::string& bag_type,
                                                                                const std::string& bag_tour_id) {
  metagame::IMetagameLocalization& texts = _services.texts;
  const assets::BagAssetsPtr assets = _services.bagAssetsFactory.GetBagAssetsByType(bag_type);
  const metagame::MatchBagConfigPtr config = _services.bagsConfig.GetMatchBagConfigWithType(bag_type);
  // With no configuration the iterator is only a placeholder. The test below must check config
  // before comparing prize, since the comparison reads through config; the short-circuit keeps
  // that order.
  const auto prize = config ? config->PrizePerTour().find(bag_tour_id) : metagame::PrizePerTourMap::const_iterator{};
  if (!assets || !config || prize == config->PrizePerTour().end()) {
    core::Logger::LogWarning("Ranking bag {Type} of tour {Tour} is not in the configs", bag_type, bag_tour_id);
    return std::nullopt;
  }
  // Looked up only after the checks, so a bag that fails them never asks for its tour.
  const metagame::TourConfig tour = _services.toursConfig.GetTourById(bag_tour_id);
  shared::ShopBagsInfo info;
  // Two lookups are nested: the bag's own name is localized first and then inserted into the title
  // text.
  info.cellTitle = texts.GetLocalizedString("bag_shop_cell_title", {Localized(texts, assets->nameKey)});
  info.bagSprite = _services.bagAssetsFactory.GetBagSprite(bag_type);
  info.cellPrice = -1;
  info.tourName = core::ToInvariantTitleCase(texts.GetLocalizedString("tour_label", {tour.TourNumber()}));
  // Set before the three rarity counts, which all take it as the number of items to split. The
  // tour matters to them only through this total, as the configuration is the same for every tour
  // of the bag.
  info.totalLoot = prize->second.NumberOfRandomItems();
  using gameplay_data::ItemRarity;
  info.rareNumber = metagame::BagConfigExtensions::GetTotalItemsPerRarity(*config, ItemRarity::RARE, info.totalLoot);
  info.epicNumber = metagame::BagConfigExtensions::GetTotalItemsPerRarity(*config, ItemRarity::EPIC, info.totalLoot);
  info.uniqueNumber =
      metagame::BagConfigExtensions::GetTotalItemsPerRarity(*config, ItemRarity::UNIQUE, info.totalLoot);
  return info;
}

void LeagueRankingViewController::RankingBagClicked(const std::string& bag_type, const std::string& bag_tour_id) {
  const std::optional<shared::ShopBagsInfo> info = RankingBagInfo(bag_type, bag_tour_id);
  if (!info) return;
  const std::shared_ptr<shared::IBagRankingContentViewController> popup =
      _services.viewControllerFactory.CreateRankingBagPopupController(*info);
  // The factory may return no popup; the press then has no effect.
  if (!popup) return;
  popup->SetCloseFunction(DismissAndDestroy(HubOf(*this), popup));
  PresentOverHub(*this, popup);
}

void LeagueRankingViewController::CellClicked(const metagame::LeaguePlayerEntry& entry, engine::Transform& row) {
  LeagueRankingView* view = TView();
  if (!view) return;
  const std::weak_ptr<LeagueRankingViewController> self = WeakSelf();
  // The player's id is copied into the action, because entry is only a reference for this call
  // while the tooltip may run the action later.
  ToggleProfileTooltip(view->ProfileTooltip(), entry.IsPlayer(), false, row, [self, id = entry.PlayerId()] {
    if (auto tab = self.lock()) tab->ViewProfile(id);
  });
}

void LeagueRankingViewController::ViewProfile(const std::string& player_id) {
  OpenProfile(*this, _services.viewControllerFactory, player_id);
}

void LeagueRankingViewController::PictureCallback(const std::string& url, PictureAction on_picture) {
  LeagueRankingView* view = TView();
  // Passing the member canceler ties the request to the current showing, since Dismiss cancels it
  // and starts a new one. Without a view the request is still made, with a null object.
  RequestPicture(_services.pictureClient, _requestCanceler, url, view ? &view->GetGameObject() : nullptr,
                 std::move(on_picture));
}

}  // namespace progression
