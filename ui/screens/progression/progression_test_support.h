#pragma once

// The league hub's tests on the screen bench over the fake backend: the real
// leagues and ranking clients on the fixture login, recording stand-ins of
// the screens the tabs open and of the picture client, a leagues config whose
// rewards name bags the fixture's bags config holds, texts that show their
// arguments, and verbs to build the hub with both tabs, answer the backend
// and read the lists' rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "metagame/clients/leagues_client.h"
#include "metagame/clients/ranking_client.h"
#include "metagame/models/leagues_config.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_banner_handler.h"
#include "testing/progression/recording_progression_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/progression/league_hub_view_controller.h"
#include "ui/screens/progression/league_ranking_view_controller.h"
#include "ui/screens/progression/ranking_view_controller.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace progression::testing {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

using ArgumentTexts = testing_support::ArgumentLocalization;

// The fixture player's league ("gold"): places 1 to 3 win two gold bags of a
// tour the bags config lacks, 4 to 10 a silver (first) and a gold bag of
// Tour1, 11 and 12 a reward without bags.
inline Json LeaguesFile() {
  const Json rewards =
      Json::array({{{"start", 1}, {"end", 3}, {"tourId", "Tour9"}, {"chests", {{"gold", 2}}}},
                   {{"start", 4}, {"end", 10}, {"tourId", "Tour1"}, {"chests", {{"silver", 1}, {"gold", 1}}}},
                   {{"start", 11}, {"end", 12}, {"tourId", "Tour1"}, {"chests", Json::object()}}});
  const Json league = {{"total", 30},    {"difficulty", 3},          {"rewardMultiplier", 1.5},
                       {"type", "gold"}, {"nameKey", "league_gold"}, {"rewards", rewards}};
  const Json bronze = {{"total", 50},
                       {"difficulty", 1},
                       {"rewardMultiplier", 1},
                       {"type", "bronze"},
                       {"nameKey", "league_bronze"},
                       {"rewards", Json::array()}};
  return {{"hash", "leagues-test"},
          {"content", {{"duration", "7.00:00:00"}, {"types", {{"bronze", bronze}, {"gold_member", league}}}}}};
}

// A league standings row; `me` marks the fixture player's id.
inline Json LeagueRow(const std::string& id, int rank, int earnings, const std::string& picture = "") {
  Json row = {{"id", id}, {"earnings", earnings}, {"rank", rank}, {"name", id}};
  if (!picture.empty()) row["providerUserPicURL"] = picture;
  return row;
}

// A global ranking row.
inline Json GlobalRow(const std::string& id, int rank, int trophies, int streak = 0) {
  return {{"id", id}, {"rank", rank}, {"trophies", trophies}, {"name", id}, {"winStreak", streak}};
}

class ProgressionBench : public ::testing::Test {
 protected:
  ProgressionBench() {
    backend.Login().LoadAll();
    RegisterViewBuilders(bench.World());
    testing_progression::RegisterRecordingScreenTemplate(bench.World());
    opener = std::make_shared<testing_progression::RecordingScreen>(bench.World(), "Opener", log);
    leaguesConfig.UpdateConfig(LeaguesFile());
    for (const char* type : {"gold", "silver"}) {
      auto bag = std::make_shared<assets::BagAssets>();
      bag->bagType = type;
      bag->nameKey = std::string("bag_") + type;
      bag->bagSprite = engine::Sprite::Named(std::string("bag_sprite_") + type);
      bagAssets.bagAssets.push_back(bag);
    }
  }

  const std::string& Me() { return backend.Login().PlayerId(); }

  LeagueRankingServices LeagueServices() {
    const metagame::ConfigCollection& configs = backend.Configs();
    return {bagAssets,
            *configs.BagsConfig(),
            *backend.Caches().LeagueCache,
            leaguesClient,
            leaguesConfig,
            pictures,
            *configs.ToursConfig(),
            viewAssets,
            factory,
            bench.Wireframe(),
            texts};
  }
  RankingServices GlobalServices() { return {bench.Wireframe(), factory, rankingClient, pictures, texts}; }

  // The hub with both tabs over the opener, presented; its close action
  // dismisses and destroys it and writes "Opener.CloseHub".
  void OpenHub(int32_t initial_tab) {
    hub = std::make_shared<LeagueHubViewController>(bench.World(), kLeagueHubViewBuilder, banners, initial_tab);
    leagueTab =
        std::make_shared<LeagueRankingViewController>(bench.World(), kLeagueRankingViewBuilder, LeagueServices());
    globalTab = std::make_shared<RankingViewController>(bench.World(), kRankingViewBuilder, GlobalServices());
    hub->AddTab(leagueTab, [this] { log->push_back("ShowTab(0)"); });
    hub->AddTab(globalTab, [this] { log->push_back("ShowTab(1)"); });
    hub->SetCloseCallback([this] {
      log->push_back("Opener.CloseHub");
      opener->DismissViewController(hub);
      hub->Destroy();
    });
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    opener->PresentViewController(hub);
  }
  std::vector<std::string> TakeLog() { return std::exchange(*log, {}); }

  // The standings answer, then delivered.
  void AnswerStandings(Json rows, int up, int down) {
    backend.AnswerOnce(metagame::LeaguesClient::kGetTopnLeagueRoute,
                       Reply::Success({{"players", std::move(rows)}, {"up", up}, {"down", down}}));
    backend.Deliver();
  }

  // The recycling list of a tab and its visible row of a data index.
  ui::RecyclingList& LeagueList() { return *leagueTab->TView()->_ranking->list.Get(); }
  ui::RecyclingList& GlobalList() { return *globalTab->TView()->list.Get(); }
  template <typename Cell>
  Cell* RowOf(ui::RecyclingList& list, int data_index) {
    return dynamic_cast<Cell*>(list.CellAtIndex(data_index));
  }
  std::string ToastText() { return bench.TextOf("ShortLivedMessage"); }

  testing_screens::ScreenBench bench;
  FakeBackend backend;
  ArgumentTexts texts;
  testing_progression::Log log = std::make_shared<std::vector<std::string>>();
  testing_progression::RecordingProgressionFactory factory{bench.World(), log};
  testing_main_hub::RecordingNotificationBannerHandler banners;
  std::shared_ptr<testing_progression::FakePictureClient> pictures =
      std::make_shared<testing_progression::FakePictureClient>();
  std::shared_ptr<metagame::LeaguesClient> leaguesClient = std::make_shared<metagame::LeaguesClient>(
      backend.Client(), *backend.Caches().LeagueCache, *backend.Caches().PlayerCache, *backend.Caches().BagCache);
  std::shared_ptr<metagame::RankingClient> rankingClient =
      std::make_shared<metagame::RankingClient>(backend.Queue(), *backend.Caches().PlayerCache);
  metagame::LeaguesConfig leaguesConfig;
  assets::BagAssetsFactory bagAssets;
  shared::ViewAssetsFactory viewAssets{bench.Views()};
  // Built once the templates are registered.
  std::shared_ptr<testing_progression::RecordingScreen> opener;
  std::shared_ptr<LeagueHubViewController> hub;
  std::shared_ptr<LeagueRankingViewController> leagueTab;
  std::shared_ptr<RankingViewController> globalTab;
};

}  // namespace progression::testing
