/*
 * Runs the battle pass hub on a test bench and checks what it draws and in which order it calls
 * its neighbours. The fixture loads two seasons into a fake backend, and Open builds the hub
 * around recording tabs, a wallet and an opener screen, then presents it. The recorders append to
 * one shared log, so a test can compare the exact sequence of presents, dismissals and badge
 * updates across objects. Tests then press buttons, add score, advance the clock or complete the
 * season look, and read the result back from the views. Closing goes through a callback that
 * destroys the hub and clears the fixture's pointer.
 */
#include "ui/screens/progression/battle_pass_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/progression/recording_progression_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/progression/battle_pass_test_support.h"
#include "ui/screens/progression/battle_pass_view_templates.h"
#include "ui/screens/progression/progression_test_support.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace progression {
namespace {

using testing::SeasonJson;
using testing_progression::Log;

// Applies the local change as the real client does and records each call.
class RecordingSeasonClient final : public metagame::ISeasonClient {
 public:
  explicit RecordingSeasonClient(Log log) : log_(std::move(log)) {}
  void UpdateSeasons(std::function<void(const core::Json&)>,
                     std::function<void(const std::string&, const core::Json&)>) override {}
  void SkipPendingMilestones(metagame::PlayerSeason& season, std::function<void()> success) override {
    // The entry tells whether a success callback was passed: "Skip(S2)" means it was empty,
    // "Skip(S2,callback)" that there was one. The callback itself is not run, so a caller that
    // waits for it gets no answer from this client.
    log_->push_back("Skip(" + season.Id() + (success ? ",callback)" : ")"));
    // Changes the track at once, which is why HasClaimableRewards can be checked right after a
    // skip.
    season.RewardsTrack().SkipPendingMilestones();
  }
  metagame::ClaimedReward ClaimNextFreeMilestone(metagame::PlayerSeason&, std::function<void()>,
                                                 std::function<void(const std::string&)>) override {
    // An empty reward and no callback: claiming through this client leaves the track as it was.
    return {};
  }
  metagame::ClaimedReward ClaimNextPremiumMilestone(metagame::PlayerSeason&, std::function<void()>,
                                                    std::function<void(const std::string&)>) override {
    return {};
  }
  void RefreshSeason() override {}

 private:
  // The pointer is const but the vector behind it is not, so the client still appends to the list
  // that the tabs write to.
  const Log log_;
};

// A tab that writes "<name>.Present", ".Dismiss" and ".UpdateCount" and
// shows `count` on its cell.
class RecordingTab final : public main_hub::TabBarItemViewController<testing_progression::RecordingScreenView>,
                           public IBattlePassTabBarItemViewController {
 public:
  RecordingTab(engine::World& world, std::string name, Log log)
      : main_hub::TabBarItemViewController<testing_progression::RecordingScreenView>(
            world, testing_progression::kRecordingScreenViewBuilder),
        name_(std::move(name)),
        log_(std::move(log)) {}
  std::string GetName() override { return name_; }
  BattlePassTabCellView* Tab() const override { return tab_.Get(); }
  void SetTab(BattlePassTabCellView* tab) override { tab_ = tab; }
  // Logs before it looks at the cell, so the call is recorded even when there is no cell to draw
  // on. `count` is read at this moment: a test that changes it sees the badge follow at the next
  // update.
  void UpdateCount() override {
    log_->push_back(name_ + ".UpdateCount");
    if (BattlePassTabCellView* cell = tab_.Get()) cell->SetupNotification(count);
  }
  // Present and Dismiss log without calling the base class versions, so the log shows the hub's
  // calls and no tab content has to be built.
  void Present() override { log_->push_back(name_ + ".Present"); }
  void Dismiss() override { log_->push_back(name_ + ".Dismiss"); }
  int32_t count = 0;

 private:
  const std::string name_;
  const Log log_;
  engine::Weak<BattlePassTabCellView> tab_;
};

// Members are initialised in declaration order, before the constructor body. `log` has to stand
// above `seasonClient`, `tiers` above `seasonAssets`, and `backend` above `stateHandler`, since
// each later one uses the earlier one in its initialiser.
class BattlePassHubTest : public ::testing::Test {
 protected:
  BattlePassHubTest() {
    backend.Login().LoadAll();
    RegisterViewBuilders(bench.World());
    testing_progression::RegisterRecordingScreenTemplate(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    wallet = std::make_shared<testing_main_hub::RecordingWallet>(bench.World(), log);
    // Current season 3 (level 1 reached, 5 points on); previous season 2 with
    // two levels unlocked and nothing claimed.
    Seasons().Load(
        {{"currentSeason", SeasonJson("S3", 3, {.tiers = {1, 1, 2}, .score = 5, .freeUnlocked = 0})},
         {"previousSeason", SeasonJson("S2", 2, {.tiers = {1, 1, 1}, .freeUnlocked = 1, .premiumUnlocked = 1})}});
    opener = std::make_shared<testing_progression::RecordingScreen>(bench.World(), "Opener", log);
  }
  metagame::SeasonCache& Seasons() { return *backend.Caches().SeasonCache; }

  // Builds the hub for either mode and puts it on screen. Pending mode reads the previous season,
  // passes no wallet and adds one tab, so `quests` stays null there. Score or a look that should
  // be in place at opening must be set up before this call.
  void Open(bool pending, BattlePassViewController::TabOption initial = BattlePassViewController::TabOption::Rewards) {
    // Both branches name std::function explicitly, because the two capturing lambdas have
    // different types and the conditional operator would find no common one. The season is looked
    // up at each call, not fixed here.
    BattlePassServices services{
        pending ? std::function<metagame::PlayerSeason*()>([this] { return Seasons().PreviousSeasonToUpdate(); })
                : std::function<metagame::PlayerSeason*()>([this] { return Seasons().CurrentSeasonToUpdate(); }),
        Seasons(),
        *backend.Caches().QuestsCache,
        seasonClient,
        stateHandler,
        bench.Screens(),
        texts,
        bench.AudioPlayer(),
        look,
        pending ? nullptr : wallet.get()};
    hub =
        std::make_shared<BattlePassViewController>(bench.World(), kBattlePassViewBuilder, std::move(services), initial);
    // The order of AddTab matters: Rewards comes first and gets the first cell, Quests the last,
    // and the checks on log order and on the outer cell edges depend on it.
    rewards = std::make_shared<RecordingTab>(bench.World(), "Rewards", log);
    hub->AddTab(rewards, [this] { log->push_back("onShow(Rewards)"); });
    if (!pending) {
      quests = std::make_shared<RecordingTab>(bench.World(), "Quests", log);
      hub->AddTab(quests, [this] { log->push_back("onShow(Quests)"); });
    }
    hub->SetupPendingSeason(pending);
    // The log entry is written first, so it stands before the dismissals that closing causes.
    // hub.reset() drops the fixture's reference, which makes a null `hub` the sign that the close
    // callback ran.
    hub->SetupCallbacks([this] {
      log->push_back("Opener.CloseHub");
      opener->DismissViewController(hub);
      hub->Destroy();
      hub.reset();
    });
    // The opener goes on the window first, as it is the screen that presents the hub and later
    // dismisses it.
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    opener->PresentViewController(hub);
  }
  // Empties the shared vector in place and leaves the pointer alone, so the recorders keep writing
  // to the same list and the next call returns just what was added since.
  std::vector<std::string> TakeLog() { return std::exchange(*log, {}); }

  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing::ArgumentTexts texts;
  Log log = std::make_shared<std::vector<std::string>>();
  RecordingSeasonClient seasonClient{log};
  std::shared_ptr<assets::SeasonTierAssetsCollection> tiers = std::make_shared<assets::SeasonTierAssetsCollection>();
  assets::SeasonAssetsFactory seasonAssets{tiers};
  BattlePassStateHandler stateHandler{Seasons(), *backend.Caches().QuestsCache, &seasonAssets};
  std::shared_ptr<testing_main_hub::RecordingWallet> wallet;
  // Null: the template's look.
  shared::CustomizationPromisePtr<assets::SeasonAssets> look;
  std::shared_ptr<testing_progression::RecordingScreen> opener;
  // Null again once the close callback has run, so a test must not use it after closing.
  std::shared_ptr<BattlePassViewController> hub;
  std::shared_ptr<RecordingTab> rewards;
  std::shared_ptr<RecordingTab> quests;
};

TEST_F(BattlePassHubTest, NormalModeShowsTheSeasonTheBarAndBothTabs) {
  // Challenges selects the Quests tab, so the log holds Quests.Present and no Rewards.Present.
  // Opening does not run the initial tab's onShow callback, unlike the press further down.
  Open(false, BattlePassViewController::TabOption::Challenges);
  EXPECT_TRUE(bench.IsVisible("BattlePassBack"));
  EXPECT_FALSE(bench.IsVisible("BattlePassSkip"));
  EXPECT_EQ(bench.TextOf("BattlePassHeaderNumber"), "season_number(3)");
  EXPECT_EQ(bench.TextOf("BattlePassProgress"), "5 / 10");
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Opener.Present", "Quests.Present", "Wallet.AddOnView",
                                                 "Rewards.UpdateCount", "Quests.UpdateCount"}));
  // The first cell shows the reward track.
  ASSERT_NE(rewards->Tab(), nullptr);
  EXPECT_EQ(rewards->Tab()->_inactiveLabel.Get()->GetText(), "Rewards");
  EXPECT_TRUE(rewards->Tab()->_inactiveTab.Get()->ActiveSelf());
  EXPECT_TRUE(quests->Tab()->_activeTab.Get()->ActiveSelf());
  rewards->Tab()->_button.Get()->Press();
  // The order is part of the check: the new tab's callback, then the old tab's dismissal, then the
  // new tab's presentation.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"onShow(Rewards)", "Quests.Dismiss", "Rewards.Present"}));
  EXPECT_TRUE(rewards->Tab()->_activeTab.Get()->ActiveSelf());
  EXPECT_FALSE(quests->Tab()->_activeTab.Get()->ActiveSelf());

  // A season change redraws the bar (from the pending increase), then the badges.
  quests->count = 3;
  ASSERT_EQ(Seasons().IncrementScore(2, {}), 2);
  // The score is now 5 + 2 = 7, but the bar still reads 5 because the 2 points are pending until
  // they have been shown.
  EXPECT_EQ(bench.TextOf("BattlePassProgress"), "5 / 10");
  EXPECT_EQ(stateHandler.GetScoreDelta(*Seasons().CurrentSeason()), 2);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Rewards.UpdateCount", "Quests.UpdateCount"}));
  // A count of 3 turns the Quests badge on, while the default count of 0 keeps the Rewards badge
  // off.
  EXPECT_TRUE(quests->Tab()->_badges[0].Get()->ActiveSelf());
  EXPECT_EQ(quests->Tab()->_badgeLabels[0].Get()->GetText(), "3");
  EXPECT_FALSE(rewards->Tab()->_badges[0].Get()->ActiveSelf());
}

TEST_F(BattlePassHubTest, ThePendingIncreaseAnimatesTheBarAndClosingMarksItSeen) {
  // Added before Open, so the increase is already pending when the hub first draws.
  ASSERT_EQ(Seasons().IncrementScore(3, {}), 3);
  Open(false);
  // The bar starts at the pending increase's previous score.
  EXPECT_EQ(bench.TextOf("BattlePassProgress"), "5 / 10");
  // The test makes the animation's calls itself, in the order start, progress, completion. The
  // time run afterwards lets the bar move from 5 to 5 + 3 = 8.
  hub->ProgressBarAnimationStarted();
  hub->ProgressBarAnimation(3.0f);
  hub->ProgressBarAnimationCompleted();
  bench.RunSeconds(1.1f);
  EXPECT_EQ(bench.TextOf("BattlePassProgress"), "8 / 10");
  // The bar's end marks the increase shown.
  EXPECT_EQ(stateHandler.GetScoreDelta(*Seasons().CurrentSeason()), 0);

  // This second increase gets no animation, so it is closing that has to bring the delta from 1 to
  // 0.
  ASSERT_EQ(Seasons().IncrementScore(1, {}), 1);
  EXPECT_EQ(stateHandler.GetScoreDelta(*Seasons().CurrentSeason()), 1);
  // Drops the opening entries, so that the next log check sees the closing alone.
  TakeLog();
  ASSERT_TRUE(bench.Tap("BattlePassBack"));
  EXPECT_EQ(stateHandler.GetScoreDelta(*Seasons().CurrentSeason()), 0);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Opener.CloseHub", "Rewards.Dismiss", "Quests.Dismiss",
                                                 "Wallet.RemoveFromView"}));
  EXPECT_EQ(hub, nullptr);
}

TEST_F(BattlePassHubTest, TheCountdownWritesItsKeysOnlyWhenItsVisibilityFlips) {
  Open(false);
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("BattlePassSeasonEnds"), "ends_in");
  // The view template starts with the time and the clock hidden, so finding them visible shows
  // that the hub switched them on.
  EXPECT_TRUE(bench.IsVisible("BattlePassSeasonTime"));
  EXPECT_TRUE(bench.IsVisible("BattlePassClock"));
  // Ten days after the start the season has ended.
  backend.Login().Clock().Advance(10 * 24 * 3600);
  // The clock jumped by 864,000 seconds in one step, and this single frame is enough for the hub
  // to notice.
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("BattlePassSeasonEnds"), "season_ended");
  EXPECT_FALSE(bench.IsVisible("BattlePassSeasonTime"));
  EXPECT_FALSE(bench.IsVisible("BattlePassClock"));
}

TEST_F(BattlePassHubTest, PendingModeSkipsInsteadOfGoingBack) {
  Open(true);
  EXPECT_TRUE(bench.IsVisible("BattlePassSkip"));
  EXPECT_FALSE(bench.IsVisible("BattlePassBack"));
  EXPECT_EQ(bench.TextOf("BattlePassHeaderNumber"), "season_number(2)");
  EXPECT_EQ(hub->GetViewControllers().size(), 1u);
  TakeLog();

  // The back key opens the confirmation; "no" leaves the rewards claimable.
  hub->OnApplicationBackKeyPressed();
  EXPECT_EQ(bench.TextOf("PopupTitle"), "season_ended");
  EXPECT_EQ(bench.TextOf("PopupMessage"), "last_chance_to_claim_rewards(2)");
  EXPECT_EQ(bench.TextOf("PopupButton1Label"), "popup_button_no");
  EXPECT_EQ(bench.TextOf("PopupButton2Label"), "replay_skip_button");
  // Button 1 closes the popup without sending anything, which the empty log confirms below.
  ASSERT_TRUE(bench.Tap("PopupButton1"));
  EXPECT_FALSE(bench.Exists("PopupTitle"));
  EXPECT_NE(hub, nullptr);
  EXPECT_TRUE(Seasons().PreviousSeason()->RewardsTrack().HasClaimableRewards());
  EXPECT_TRUE(TakeLog().empty());

  // Skipping sends the skip without a callback and closes at once.
  ASSERT_TRUE(bench.Tap("BattlePassSkip"));
  ASSERT_TRUE(bench.Tap("PopupButton2"));
  // The missing ",callback" proves that no callback was passed. No wallet entry follows the
  // dismissal, as pending mode was given a null wallet.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Skip(S2)", "Opener.CloseHub", "Rewards.Dismiss"}));
  EXPECT_FALSE(Seasons().PreviousSeason()->RewardsTrack().HasClaimableRewards());
  EXPECT_EQ(hub, nullptr);
}

TEST_F(BattlePassHubTest, TheSeasonLookDrawsTheDefaultFirstAndTheDownloadedOneOnArrival) {
  // Open hands `look` on when it builds the services, so the promise has to exist by then.
  // Completing it can wait until the hub is on screen.
  look = std::make_shared<assets::AssetPromise<std::shared_ptr<const assets::SeasonAssets>>>();
  look->SetDefault([] {
    auto plain = std::make_shared<assets::SeasonAssets>();
    plain->logo.fallbackTextKey = "season_three";
    return std::shared_ptr<const assets::SeasonAssets>(plain);
  });
  Open(false);
  // No character: the plain header, no logo: the name upper-cased.
  EXPECT_TRUE(bench.IsVisible("BattlePassHeaderPlain"));
  EXPECT_FALSE(bench.IsVisible("BattlePassHeader"));
  EXPECT_EQ(bench.TextOf("BattlePassHeaderPlainName"), "SEASON_THREE");

  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
  const engine::Color clock{0.9f, 0.8f, 0.1f, 1.0f};
  auto season = std::make_shared<assets::SeasonAssets>();
  // The character sprite brings up the full header, and the logo sprite takes the place of the
  // written name.
  season->character.sprite = engine::Sprite::Named("season_character");
  season->logo.sprite = engine::Sprite::Named("season_logo");
  season->mainCustomization.tabActiveGradient =
      shared::TwoColors(engine::Color32{255, 0, 0, 255}, engine::Color32{0, 0, 255, 255});
  // Size first, then position. The template's character image is 300 by 300, so a height of 400
  // shows that the override was applied.
  season->mainCustomization.characterOverride = {{300.0f, 400.0f}, {20.0f, -10.0f}};
  season->mainCustomization.unlockedBackgroundColor = blue;
  season->textColors.clockColor = clock;
  look->Complete(season);
  EXPECT_TRUE(bench.IsVisible("BattlePassHeader"));
  EXPECT_FALSE(bench.IsVisible("BattlePassHeaderPlain"));
  BattlePassView& view = *hub->TView();
  BattlePassHeaderSubView& header = *view._headerWithCharacter.Get();
  EXPECT_TRUE(header._seasonLogo.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(header._seasonName.Get()->GetGameObject().ActiveSelf());
  const ui::RectTransform& character = *ui::RectTransform::Of(header._characterImage.Get()->GetGameObject());
  EXPECT_EQ(character.SizeDelta(), (engine::Vector2{300.0f, 400.0f}));
  EXPECT_EQ(character.AnchoredPosition(), (engine::Vector2{20.0f, -10.0f}));
  EXPECT_EQ(view._contentBackground.Get()->Color(), blue);
  EXPECT_EQ(view._seasonTimeText.Get()->Color(), clock);

  // The tabs: the active gradient from G's first key to G at 0.3, the
  // progress holder from there to G's second key; the end cells reach out.
  const engine::Color split = season->mainCustomization.tabActiveGradient.Evaluate(0.3f);
  const engine::Gradient& active = rewards->Tab()->_activeGradient.Get()->Gradient();
  // The active cell runs from red to the split colour and the progress holder goes on from the
  // split to blue, so together they cover the whole season gradient.
  EXPECT_EQ(active.Evaluate(0.0f), red);
  EXPECT_EQ(active.Evaluate(1.0f), split);
  const engine::Gradient& holder = view._battlePassTab.Get()->_progressHolderGradient.Get()->Gradient();
  EXPECT_EQ(holder.Evaluate(0.0f), split);
  EXPECT_EQ(holder.Evaluate(1.0f), blue);
  // Rewards is the open tab here, so its active side is checked and the inactive side of Quests.
  // The first cell reaches 50 units further left, the last one 50 units further right.
  EXPECT_EQ(rewards->Tab()->_activeRect.Get()->OffsetMin().x, -50.0f);
  EXPECT_EQ(quests->Tab()->_inactiveRect.Get()->OffsetMax().x, 50.0f);
}

}  // namespace
}  // namespace progression
