// The league hub on the screen bench with its two real tabs: it opens on the
// tab asked for with banner taps muted, its buttons' looks and their 0.2 s
// changes, presses that switch tabs or only re-select, disabled buttons, the
// back key reaching a screen over the hub first, and every road out running
// the opener's close action exactly once, after the reverse transition when
// the player closes it, with banner taps muted anew.

#include "ui/screens/progression/league_hub_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/screens/progression/progression_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LeagueHubTest : public testing::ProgressionBench {
 protected:
  LeagueMenuTabBarItemView* Button(int index) { return hub->TView()->GetItemViewAtIndex(index); }
  float Height(int index) { return Button(index)->_rectTransform->SizeDelta().y; }
  size_t Asked() const { return backend.AskedRequests().size(); }
};

TEST_F(LeagueHubTest, OpensOnTheTabAskedForWithBannerTapsMuted) {
  OpenHub(LeagueHubViewController::kGlobalRankingTab);
  EXPECT_THAT(TakeLog(), ElementsAre("Opener.Present"));
  EXPECT_EQ(hub->ShownIndex(), 1);
  EXPECT_TRUE(globalTab->HasFocus());
  EXPECT_FALSE(leagueTab->TView()->GetGameObject().ActiveSelf());
  EXPECT_EQ(bench.TextOf("LeagueTabLabel"), "league_tab_my_league");
  EXPECT_EQ(leagueTab->TabView(), Button(0)) << "each tab holds its own button";
  EXPECT_EQ(globalTab->TabView(), Button(1));
  EXPECT_FLOAT_EQ(Height(1), 76.0f) << "selected without animation";
  EXPECT_EQ(Button(1)->_image->Color(), engine::Color::White());
  EXPECT_EQ(Button(1)->labelName->Color(), LeagueMenuTabBarItemView::kHighlightedLabelColor);
  EXPECT_THAT(banners.calls, ElementsAre("Set"));
  EXPECT_NE(banners.Current(), banners.Original());
  EXPECT_TRUE(hub->TView()->_transitionEnter->IsPlaying());
  EXPECT_EQ(backend.AskedRequests().back().route, metagame::RankingClient::kTopnGlobalRoute);
}

TEST_F(LeagueHubTest, PressesSwitchTabsWithTheirActionAndTheShownTabOnlyReselects) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  bench.RunFrames(1);
  TakeLog();
  const size_t asked = Asked();
  Button(0)->buttonClick->Press();
  EXPECT_THAT(TakeLog(), ElementsAre("ShowTab(0)"));
  EXPECT_EQ(Asked(), asked) << "the shown tab is not presented again";

  Button(1)->buttonClick->Press();
  EXPECT_THAT(TakeLog(), ElementsAre("ShowTab(1)"));
  EXPECT_EQ(hub->ShownIndex(), 1);
  EXPECT_FALSE(leagueTab->TView()->GetGameObject().ActiveSelf());
  EXPECT_EQ(Asked(), asked + 1);
  // The buttons change over 0.2 s.
  bench.RunSeconds(0.1f);
  EXPECT_GT(Height(1), 64.0f);
  EXPECT_LT(Height(1), 76.0f);
  bench.RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(Height(1), 76.0f);
  EXPECT_FLOAT_EQ(Height(0), 64.0f);
  EXPECT_NEAR(Button(0)->_image->Color().a, 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(Button(0)->_image->Color().r, 0.0f);
  EXPECT_FLOAT_EQ(Button(0)->_rectTransform->SizeDelta().x, 400.0f) << "only the height changes";
}

TEST_F(LeagueHubTest, DisabledButtonsIgnorePressesAndShowTheirMarkers) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  TakeLog();
  hub->DisableTabs();
  EXPECT_TRUE(bench.Driver().Find("LeagueTabDisabled")->ActiveSelf());
  Button(1)->buttonClick->Press();
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(hub->ShownIndex(), 0);
  hub->EnableTabs();
  EXPECT_FALSE(bench.Driver().Find("LeagueTabDisabled")->ActiveSelf());
  Button(1)->buttonClick->Press();
  EXPECT_EQ(hub->ShownIndex(), 1);
}

TEST_F(LeagueHubTest, TheBackKeyClosesAScreenOverTheHubFirst) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  auto profile = factory.CreateProfilePopupHubViewController("p2", 0);
  hub->PresentViewController(profile);
  TakeLog();
  hub->OnApplicationBackKeyPressed();
  EXPECT_THAT(TakeLog(), ElementsAre("Profile(p2).Back"));
  bench.RunFrames(2);
  EXPECT_THAT(TakeLog(), IsEmpty()) << "the hub stays";

  hub->DismissViewController(profile);
  TakeLog();
  hub->OnApplicationBackKeyPressed();
  bench.RunFrames(1);
  EXPECT_THAT(TakeLog(), ElementsAre("Opener.CloseHub"));
}

TEST_F(LeagueHubTest, TheCloseControlRunsTheOpenersActionOnceAfterTheReverseTransition) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  bench.RunFrames(1);
  TakeLog();
  ASSERT_TRUE(bench.Tap("LeagueHubClose"));
  EXPECT_THAT(TakeLog(), ElementsAre("Opener.CloseHub")) << "the empty transition ends at the next frame";
  EXPECT_FALSE(opener->Presenting());
  hub->OnClose();
  bench.RunFrames(1);
  EXPECT_THAT(TakeLog(), IsEmpty()) << "the Dismiss it caused, and a second close, do not run it again";
  // Muted anew, not restored: the behaviour before the hub is not put back.
  EXPECT_THAT(banners.calls, ElementsAre("Set", "Set"));
  EXPECT_NE(banners.Current(), banners.Original());
}

TEST_F(LeagueHubTest, ADismissalByOtherCodeDismissesTheTabsAndRunsTheActionOnce) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  TakeLog();
  opener->DismissViewController(hub);
  EXPECT_THAT(TakeLog(), ElementsAre("Opener.CloseHub"));
  EXPECT_FALSE(leagueTab->TView()->GetGameObject().ActiveSelf());
  EXPECT_THAT(banners.calls, ElementsAre("Set", "Set")) << "the action's own dismissal adds nothing";
  EXPECT_NE(banners.Current(), banners.Original());
}

}  // namespace
}  // namespace progression
