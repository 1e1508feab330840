// The week's end on the screen bench over the fake backend: the move to the
// next league, then last week's standings, one bag opening and the divisions
// popup one at a time with their analytics (a table of the answers), a
// failed bag opening skipped, a refused move closing silently, and the
// camera, banner taps and finished action around it; last week's popup with
// its header, rows and bags that do nothing.

#include "ui/screens/progression/league_transition_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/bags_client.h"
#include "metagame/models/metagame_utils.h"
#include "platform/engine/camera.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "ui/screens/progression/league_last_week_popup_view_controller.h"
#include "ui/screens/progression/progression_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Json;
using testing::LeagueRow;
using testing::Reply;

// Turns analytics calls into short strings in call order, so a test can compare the whole sequence
// at once. Events that are not overridden here go to NullAnalytics and leave no trace in the list.
class RecordingLeagueAnalytics final : public telemetry::NullAnalytics {
 public:
  void ShowLeagueStandingWithPrize(int32_t players, const std::string& old_type, const std::string& old_id,
                                   bool advanced, const metagame::MatchBag& bag) override {
    events.push_back("WithPrize(" + std::to_string(players) + "," + old_type + "," + old_id + "," +
                     (advanced ? "advanced" : "same") + "," + bag.TourId() + ")");
  }
  void ShowLeagueStandingWithoutPrize(int32_t players, const std::string& old_type, const std::string& old_id,
                                      bool advanced) override {
    events.push_back("WithoutPrize(" + std::to_string(players) + "," + old_type + "," + old_id + "," +
                     (advanced ? "advanced" : "same") + ")");
  }
  // The prize itself is left out of the record, so a test sees that an opening was reported and
  // under which prefix, but not what was won.
  void OpenPendingBag(const metagame::BagPrize&, const std::string& prefix) override {
    events.push_back("OpenPendingBag(" + prefix + ")");
  }
  std::vector<std::string> events;
};

// Builds one entry of the answer's pending bags. The tour is what tells two bags apart in the
// recorded events, while the "gold" subtype is what the opening screen later reports as its asset
// bag type.
Json PendingBag(const std::string& tour) {
  return {{"occupied", true},      {"tour", tour},   {"lockedUntil", "2026-01-01T01:00:00Z"},
          {"subType", "gold"},     {"isNew", false}, {"speedUpCount", 0},
          {"todaySpeedUpCount", 0}};
}

// The success answer to opening a pending bag; the item list is empty, so the reward is currency
// alone.
Json Prize() {
  return {{"openingChestId", "o1"}, {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", Json::array()}}}};
}

class LeagueTransitionTest : public testing::ProgressionBench {
 protected:
  // The camera component is wired by hand because no view template builds it here. The opener must
  // be on the window before it can present the transition, and the log is emptied last so that
  // entries from this preparation don't reach the exact log comparisons.
  LeagueTransitionTest() {
    engine::GameObject* rig = bench.World().CreateGameObject("HubCamera");
    camera = rig->AddComponent<main_hub::MainHubCamera>();
    camera->_camera = rig->AddComponent<engine::Camera>();
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    TakeLog();
  }

  LeagueTransitionServices Services() {
    return {
        *backend.Caches().LeagueCache, leaguesClient, bagsClient, leaguesConfig, viewAssets, factory, analytics, texts};
  }
  // Reads the old league's id, type and upper-cased name before the transition is built. The
  // change answer brings a new league, while the analytics and last week's popup are expected to
  // speak of the old one, so reading these afterwards could compare against the wrong league.
  void Open() {
    oldId = backend.Caches().LeagueCache->GetCurrentLeague().LeagueId();
    oldType = backend.Caches().LeagueCache->Type();
    oldName = metagame::LocalizationExtensions::ToUpperLocalized(texts, backend.Caches().LeagueCache->NameKey());
    transition = std::make_shared<LeagueTransitionViewController>(bench.World(), kLeagueTransitionViewBuilder,
                                                                  Services(), banners, camera);
    transition->SetFinishedPresentingCallback([this] { log->push_back("Finished"); });
    opener->PresentViewController(transition);
  }
  // Answers the pending league change and delivers it. Passing oldId as the leaderboard makes the
  // analytics say "same", and another id makes them say "advanced". An empty bags or rows array
  // removes the matching screen from the sequence.
  void AnswerChange(const std::string& leaderboard, const std::string& type, Json bags, Json rows) {
    backend.AnswerOnce(
        metagame::LeaguesClient::kChangeLeagueRoute,
        Reply::Success(
            {{"playerLeague",
              {{"leaderboardId", leaderboard}, {"type", type}, {"validUntil", "2030-01-08T00:00:00Z"}, {"rank", 20}}},
             {"pendingChests", std::move(bags)},
             {"players", std::move(rows)},
             {"up", 1},
             {"down", 1}}));
    backend.Deliver();
  }
  bool Loading() { return transition->TView()->Loading(); }

  RecordingLeagueAnalytics analytics;
  // Uses the bench's own queue and caches. The backend belongs to the base class and is therefore
  // constructed before this initializer runs.
  std::shared_ptr<metagame::BagsClient> bagsClient = std::make_shared<metagame::BagsClient>(
      backend.Queue(), backend.Caches().BagCache, backend.Caches().PlayerCache, backend.Caches().InventoryCache,
      backend.Configs().BagsConfig(), backend.Analytics());
  // Points at the component on the HubCamera object made in the constructor; the tests read its
  // active flag before and after the transition.
  main_hub::MainHubCamera* camera = nullptr;
  std::shared_ptr<LeagueTransitionViewController> transition;
  // These three are filled by Open and describe the league being left, so they mean nothing before
  // it has run.
  std::string oldId;
  std::string oldType;
  std::string oldName;
};

// Plays four answers through the whole transition, closing whatever screen is current until the
// opener no longer presents the transition, then compares the screens and events gathered on the
// way.
TEST_F(LeagueTransitionTest, TheScreensFollowTheAnswerOneAtATime) {
  struct Case {
    std::string name;
    Json bags;
    Json rows;
    std::string leaderboard;  // "" keeps the old one
    std::vector<std::string> screens;
    // OLD and ID are placeholders for the old league's type and id, which are known only after
    // Open and are filled in before the comparison.
    std::vector<std::string> events;
  };
  const Json rows = Json::array({LeagueRow("p1", 1, 500), LeagueRow("p2", 2, 300)});
  const Json two_bags = Json::array({PendingBag("Tour1"), PendingBag("Tour2")});
  // The rows share one backend, so a row starts from whatever league the previous one left in the
  // cache. That is why the old values are read again in Open and the leaderboard ids differ
  // between the rows that advance.
  const std::vector<Case> cases = {
      {"standings, bag, divisions",
       two_bags,
       rows,
       "lb-next",
       {"LastWeek", "BagOpen", "DivisionsPopup"},
       {"WithPrize(2,OLD,ID,advanced,Tour1)", "OpenPendingBag(LeagueBag)"}},
      {"no standings, a bag",
       Json::array({PendingBag("Tour2")}),
       Json::array(),
       "",
       {"BagOpen", "DivisionsPopup"},
       {"WithPrize(0,OLD,ID,same,Tour2)", "OpenPendingBag(LeagueBag)"}},
      {"standings only",
       Json::array(),
       rows,
       "lb-third",
       {"LastWeek", "DivisionsPopup"},
       {"WithoutPrize(2,OLD,ID,advanced)"}},
      {"nothing but divisions", Json::array(), Json::array(), "", {"DivisionsPopup"}, {"WithoutPrize(0,OLD,ID,same)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *log = {};
    // The fixture lives through all the rows, so its recordings are cleared here. Otherwise back()
    // and empty() further down could describe an earlier row.
    analytics.events.clear();
    factory.lastWeekPopups.clear();
    factory.bagOpenings.clear();
    factory.divisionsPopups.clear();
    Open();
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(camera->GetCameraActive());
    EXPECT_EQ(banners.calls.back(), "Set");
    // An empty leaderboard is replaced by the current id, which makes the answer one where the
    // player stays put.
    AnswerChange(c.leaderboard.empty() ? oldId : c.leaderboard, "silver", c.bags, c.rows);
    EXPECT_FALSE(Loading());
    std::vector<std::string> shown;
    // Closing a screen either brings up the next one or ends the transition, so the loop needs no
    // knowledge of the expected sequence and also catches extra screens.
    while (opener->PresentedViewController() == transition) {
      auto* screen = dynamic_cast<testing_progression::RecordingScreen*>(transition->CurrentViewController().get());
      ASSERT_NE(screen, nullptr);
      shown.push_back(screen->Name());
      // A bag opening needs more than a close: open() starts the request, the delivered answer
      // fills in the prize, and then the test plays the screen's part by handing the prize back
      // and dismissing.
      if (screen->Name() == "BagOpen") {
        auto& bag = *factory.bagOpenings.back();
        ASSERT_TRUE(bag.open);
        EXPECT_EQ(bag.open().AssetBagType(), "gold");
        backend.Answer(metagame::BagsClient::kOpenPendingChestRoute, Reply::Success(Prize()));
        backend.Deliver();
        ASSERT_TRUE(bag.prize.has_value());
        bag.closeCallback(*bag.prize);
        bag.dismiss();
      } else {
        ASSERT_TRUE(screen->Close());
      }
      // The longest expected sequence has three screens. A fourth stops the loop, so a transition
      // that never ends fails the comparison below instead of hanging the test.
      if (shown.size() > 3) break;
    }
    EXPECT_EQ(shown, c.screens);
    std::vector<std::string> expected;
    // The event is copied because the case is const. With type gold and id x,
    // "WithPrize(2,OLD,ID,advanced,Tour1)" becomes "WithPrize(2,gold,x,advanced,Tour1)". An event
    // without placeholders passes unchanged.
    for (std::string event : c.events) {
      if (const size_t at = event.find("OLD"); at != std::string::npos) event.replace(at, 3, oldType);
      // The search includes both commas so that it matches a whole argument; at + 1 steps over the
      // first comma, and 2 is the length of "ID".
      if (const size_t at = event.find(",ID,"); at != std::string::npos) event.replace(at + 1, 2, oldId);
      expected.push_back(event);
    }
    EXPECT_EQ(analytics.events, expected);
    EXPECT_THAT(*log, ::testing::Contains("Finished"));
    EXPECT_TRUE(camera->GetCameraActive());
    EXPECT_EQ(banners.calls.back(), "Restore");
    EXPECT_EQ(opener->PresentedViewController(), nullptr);
    // Rows without standings build no such popup. Where one exists it was given two entries, as
    // many as the rows array holds, under the old league's name and type.
    if (!factory.lastWeekPopups.empty()) {
      EXPECT_THAT(*log, ::testing::Contains("LastWeek.Setup(" + oldName + ", 2, " + oldType + ")"));
    }
    EXPECT_THAT(*log, ::testing::Contains("DivisionsPopup.SetupChangeLeague(" + oldType + ">silver)"));
    EXPECT_THAT(*log, ::testing::Contains("DivisionsPopup.Animate"));
  }
}

// Two bags arrive but one opening screen is built, for Tour1. After the error the divisions popup
// is current without the test dismissing the bag, the prize stays unset, and no OpenPendingBag
// event joins the standings event.
TEST_F(LeagueTransitionTest, OnlyTheFirstPendingBagOpensAndAFailedOpeningIsSkipped) {
  Open();
  AnswerChange("lb-next", "silver", Json::array({PendingBag("Tour1"), PendingBag("Tour2")}), Json::array());
  auto& bag = *factory.bagOpenings.front();
  EXPECT_EQ(factory.bagOpenings.size(), 1u);
  bag.open();
  backend.Answer(metagame::BagsClient::kOpenPendingChestRoute, Reply::Error("500"));
  backend.Deliver();
  auto* screen = dynamic_cast<testing_progression::RecordingScreen*>(transition->CurrentViewController().get());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->Name(), "DivisionsPopup");
  EXPECT_FALSE(bag.prize.has_value());
  EXPECT_THAT(analytics.events, ElementsAre("WithPrize(0," + oldType + "," + oldId + ",advanced,Tour1)"));
}

// The exact log match proves that the finished action ran once and that no recording screen logged
// anything. The camera must come back on this path too, or the hub would stay without its picture.
TEST_F(LeagueTransitionTest, ARefusedMoveClosesAtOnceWithoutAWord) {
  Open();
  backend.AnswerOnce(metagame::LeaguesClient::kChangeLeagueRoute, Reply::Error("500"));
  backend.Deliver();
  EXPECT_EQ(opener->PresentedViewController(), nullptr);
  EXPECT_THAT(*log, ElementsAre("Finished"));
  EXPECT_TRUE(camera->GetCameraActive());
  EXPECT_TRUE(factory.divisionsPopups.empty());
  EXPECT_THAT(analytics.events, IsEmpty());
  EXPECT_TRUE(ToastText().empty());
}

TEST_F(LeagueTransitionTest, LastWeeksPopupShowsTheOldLeaguesStandingsWithInertBags) {
  auto popup = std::make_shared<LeagueLastWeekPopupViewController>(bench.World(), kLeagueRankingPopupViewBuilder,
                                                                   bagAssets, leaguesConfig, pictures);
  popup->SetupCallback([this] { log->push_back("Exit"); });
  opener->PresentViewController(popup);
  // The popup is presented before it has data and shows its loading state until Setup delivers the
  // standings.
  EXPECT_TRUE(bench.IsVisible("LastWeekLoading"));
  metagame::LeagueRanking ranking(3, 5, {});
  // Twelve places with falling earnings, 999 down to 988. Place 1 alone has a picture address,
  // which gives the cancellation check at the end a request to look at.
  for (int place = 1; place <= 12; ++place) {
    ranking.Entries.push_back(std::make_shared<metagame::LeaguePlayerEntry>(
        "p" + std::to_string(place), "p" + std::to_string(place), place, 1000 - place, false,
        place == 1 ? std::optional<std::string>("https://pics/p1") : std::nullopt));
  }
  popup->Setup("GOLD", std::nullopt, std::nullopt, engine::Color::White(), ranking.Entries, 3, 5, "gold");
  bench.RunFrames(1);
  EXPECT_FALSE(bench.IsVisible("LastWeekLoading"));
  EXPECT_EQ(bench.TextOf("LastWeekName"), "GOLD");
  ui::RecyclingList& list = *popup->TView()->_ranking->list.Get();
  // The promotion line takes an index of its own after the first three places: indexes 0 to 2 are
  // places 1 to 3, index 3 is the line, and index 4 is place 4.
  auto* row = dynamic_cast<LeagueRankingViewCell*>(list.CellAtIndex(4));  // place 4, after the promotion line
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetRank(), 4);
  // Place 4 falls in the bench config's reward range 4 to 10, whose first bag is silver.
  EXPECT_TRUE(row->_bagImage.Get()->GetGameObject().ActiveSelf()) << "place 4 wins a silver bag";
  row->BagButtonClicked();
  row->CellButtonClicked();
  EXPECT_THAT(*log, IsEmpty()) << "rows and bags do nothing";
  EXPECT_TRUE(factory.bagPopups.empty());
  // The exit button and the back action run the same callback, hence two entries. The popup does
  // not dismiss itself, so the test does it below.
  EXPECT_TRUE(bench.Tap("LastWeekExit"));
  popup->Back();
  EXPECT_THAT(*log, ElementsAre("Exit", "Exit"));
  ASSERT_FALSE(pictures->requests.empty());
  opener->DismissViewController(popup);
  // Dismissal has to cancel the picture request, and this is checked before Destroy so that
  // destruction can't be what cancelled it.
  EXPECT_TRUE(pictures->requests.front().cancelled);
  popup->Destroy();
}

}  // namespace
}  // namespace progression
