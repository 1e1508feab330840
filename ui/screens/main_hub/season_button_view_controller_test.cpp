// The home tab's season button on the screen bench over the fixture's
// season and quests caches, with the progression screens' stand-ins: the
// state panel held at Default while points wait for the bar, the delayed
// state-change sound, the calls to action animated only while the hub
// shows nothing over itself, the cache observers of a presented button,
// the open action, and the season's art on the view.

#include "ui/screens/main_hub/season_button_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/screens/main_hub/home_button_test_support.h"
#include "ui/screens/main_hub/home_widget_templates.h"

namespace main_hub {
namespace {

// Wires a real view and controller to a recording bar and state handler. Both recorders and the
// open action write to one log, so a single Take() checks calls and their order across all of
// them.
class SeasonButtonTest : public testing::HomeButtonTest {
 protected:
  SeasonButtonTest() {
    view = Build<SeasonButtonView>(kSeasonButtonViewBuilder);
    view->texts = &texts;
    // Replaces the do-nothing bar before the controller exists, so everything Setup sends to the
    // bar is recorded.
    view->SetProgressBar(bar);
    controller = std::make_shared<SeasonButtonViewController>(
        view, *hub,
        SeasonButtonViewController::Services{Seasons(), *backend.Caches().QuestsCache, handler, states, assetLoader,
                                             bench.AudioPlayer()});
    // Logs the season's id, or "none" without a season, and the state as its integer.
    controller->SetupCallback([this](const metagame::PlayerSeason* season, SeasonState state) {
      log->push_back("Open(" + (season ? season->Id() : std::string("none")) + "," +
                     std::to_string(static_cast<int>(state)) + ")");
    });
  }
  metagame::SeasonCache& Seasons() { return *backend.Caches().SeasonCache; }

  testing_main_hub::RecordingBattlePassStateHandler handler{log};
  std::shared_ptr<testing_main_hub::RecordingBattlePassProgressBar> bar =
      std::make_shared<testing_main_hub::RecordingBattlePassProgressBar>(log);
  shared::AssetLoader assetLoader{bench.World(), *bench.Library()};
  SeasonButtonView* view = nullptr;
  std::shared_ptr<SeasonButtonViewController> controller;
};

TEST_F(SeasonButtonTest, PendingPointsKeepTheDefaultPanelUntilTheBarHasShownThemThenTheSoundFollows) {
  // Points are pending while the real state is HasClaimableRewards, so a Default panel can only
  // come from the pending rule.
  handler.scoreDelta = 5;
  states.season = SeasonState::HasClaimableRewards;
  controller->PresentImplementation();
  EXPECT_EQ(view->State(), SeasonState::Default);
  EXPECT_TRUE(Active("SeasonNormal"));
  EXPECT_FALSE(Active("SeasonClaimRewards"));
  EXPECT_TRUE(Active("SeasonProPass"));
  EXPECT_FALSE(Active("SeasonFreePass"));
  // Drops what presenting logged, so the next check sees the animation calls alone.
  Take();

  // The built-in sound project has no season sounds: the test listens instead.
  view->SetButtonChangeStateSound([this] { log->push_back("ChangeStateSound"); });

  controller->ProgressBarAnimationStarted();
  // The bar is told the target state, but this does not end the animation: the panel changes only
  // at Finish below.
  controller->ProgressBarAnimationCompleted();
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"Bar.ProgressBarAnimationStarted", "Bar.ProgressBarAnimationCompleted(1)"}));
  bar->Finish();
  // The points are marked seen at once, and the log holds no sound yet because its delay has only
  // begun.
  EXPECT_EQ(Take(), std::vector<std::string>{"Handler.SeenState(S2)"});
  EXPECT_EQ(view->State(), SeasonState::HasClaimableRewards);
  EXPECT_TRUE(Active("SeasonClaimRewards"));
  EXPECT_FALSE(Active("SeasonNormal"));

  // Stops at 0.35 s, short of the 0.4 s delay; the next run reaches 0.45 s and passes it. The
  // margins keep the check clear of frame rounding.
  bench.RunSeconds(SeasonButtonView::kChangeStateSoundDelaySeconds - 0.05f);
  EXPECT_TRUE(Take().empty());
  bench.RunSeconds(0.1f);
  EXPECT_EQ(Take(), std::vector<std::string>{"ChangeStateSound"});

  // A bar that ends an animation this button did not start plays no sound.
  bar->Finish();
  // Well past the 0.4 s delay, so a sound wrongly scheduled would be in the log. SeenState is
  // there again because the finished action runs whoever started the animation.
  bench.RunSeconds(1.0f);
  EXPECT_EQ(Take(), std::vector<std::string>{"Handler.SeenState(S2)"});
}

TEST_F(SeasonButtonTest, APresentedButtonRedrawsOnCacheChangesAndADismissedOneDoesNot) {
  // Counted first, so the checks measure the controller's own observer and not others on the
  // cache.
  const size_t seasonObservers = Seasons().ObserverCount();
  states.season = SeasonState::HasUnseenQuests;
  controller->PresentImplementation();
  EXPECT_TRUE(Active("SeasonNewQuests"));
  EXPECT_EQ(Seasons().ObserverCount(), seasonObservers + 1);
  Take();

  // Neither assignment notifies anyone; the view changes only when the observers are called, which
  // shows that the redraw reads the current values.
  states.season = SeasonState::Complete;
  handler.stateVersion = 7;
  Seasons().NotifyObservers();
  EXPECT_TRUE(Active("SeasonAllClear"));
  EXPECT_FALSE(Active("SeasonNewQuests"));
  // One notification gives exactly one bar update, carrying the version set above.
  EXPECT_EQ(Take(), std::vector<std::string>{"Bar.SetupProgressBar(7)"});

  controller->DismissImplementation();
  EXPECT_EQ(Seasons().ObserverCount(), seasonObservers);
  // The state differs from the one on show, so a redraw after Dismiss would be caught: the view
  // must stay at Complete.
  states.season = SeasonState::HasClaimableQuests;
  Seasons().NotifyObservers();
  EXPECT_EQ(view->State(), SeasonState::Complete);
}

TEST_F(SeasonButtonTest, CallsToActionAreAnimatedOnlyWhileTheHubPresentsNothing) {
  states.season = SeasonState::HasClaimableQuests;
  controller->PresentImplementation();
  // The variants are switched from the view's frame update, so a frame must pass before they can
  // be checked, here and after each change below.
  bench.RunFrames(1);
  EXPECT_TRUE(Active("SeasonClaimQuestAnimated"));
  EXPECT_FALSE(Active("SeasonClaimQuestPlain"));

  const auto popup = PresentOverHub();
  bench.RunFrames(1);
  // All three pairs are checked although only quests are claimable, since the toggle ignores the
  // state.
  for (const char* plain : {"SeasonClaimQuestPlain", "SeasonClaimRewardsPlain", "SeasonNewQuestPlain"}) {
    EXPECT_TRUE(Active(plain)) << plain;
  }
  for (const char* animated : {"SeasonClaimQuestAnimated", "SeasonClaimRewardsAnimated", "SeasonNewQuestAnimated"}) {
    EXPECT_FALSE(Active(animated)) << animated;
  }

  hub->DismissViewController(popup);
  bench.RunFrames(1);
  EXPECT_TRUE(Active("SeasonClaimQuestAnimated"));
}

TEST_F(SeasonButtonTest, ATapOpensTheSeasonWithItsState) {
  states.season = SeasonState::HasClaimableQuests;
  controller->PresentImplementation();
  Take();
  bench.Tap("SeasonLeftBar");
  // S2 is the current season's id and 2 the integer value of HasClaimableQuests.
  EXPECT_EQ(Take(), std::vector<std::string>{"Open(S2,2)"});
}

TEST_F(SeasonButtonTest, TheSeasonArtTintsTheButtonAndArtThatDidNotLoadKeepsTheLook) {
  assets::SeasonAssets art;
  art.background.sprite = engine::Sprite::Named("season_bg");
  art.homeButtonCustomization.sprite = engine::Sprite::Named("season_home_button");
  // No logo sprite is set, so the name must stand in for the logo, with this key as the source of
  // its text.
  art.logo.fallbackTextKey = "season_two";
  art.textColors.seasonButtonTextColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
  view->SetCustomization(std::make_shared<const assets::SeasonAssets>(art));
  EXPECT_EQ(view->_backgroundImages[0].Get()->GetSprite()->name, "season_home_button");
  EXPECT_FALSE(Active("SeasonLogo"));
  EXPECT_TRUE(Active("SeasonName"));
  // The key itself comes back in upper case: "season_two" is shown as "SEASON_TWO".
  EXPECT_EQ(bench.TextOf("SeasonName"), "SEASON_TWO");
  EXPECT_EQ(bench.Driver().ColorOf("SeasonName"), art.textColors.seasonButtonTextColor);

  // The same art with a logo now swaps the two: the logo appears and the name hides.
  art.logo.sprite = engine::Sprite::Named("season_logo");
  view->SetCustomization(std::make_shared<const assets::SeasonAssets>(art));
  EXPECT_TRUE(Active("SeasonLogo"));
  EXPECT_FALSE(Active("SeasonName"));

  // Null art returns before any part is touched, so the logo from the call before must still be
  // there.
  view->SetCustomization(nullptr);
  EXPECT_TRUE(Active("SeasonLogo"));
  EXPECT_EQ(view->_seasonLogos[0].Get()->GetSprite()->name, "season_logo");
}

}  // namespace
}  // namespace main_hub
