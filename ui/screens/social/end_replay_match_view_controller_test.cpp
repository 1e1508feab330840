// The end-of-replay screen set up by hand on the screen bench: who wins and whose forfeit bubble shows, the trophy
// counters (built paused, replayed from their start values), the coin fly-in and its clean-up, the screen
// sequence's muting and timing, the stinger, the exit's order, and the deck comparison over the screen.

#include "ui/screens/social/end_replay_match_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/networking/null_gameplay_client.h"
#include "platform/audio/audio_engine.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/match_flow/end_match_test_support.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;
using gameplay_data::Team;

// Disconnect and Dispose write into the test's own journal, so one list shows their order relative
// to the exit action, which logs there too. The journal is held by reference and has to outlive
// the client; the fixture declares journal_ before client_ for that.
class JournalClient final : public networking::NullGameplayClient {
 public:
  explicit JournalClient(Journal& journal) : journal_(journal) {}
  void Disconnect() override { journal_.push_back("disconnect"); }
  void Dispose() override { journal_.push_back("dispose"); }

 private:
  Journal& journal_;
};

// Each entry starts with the side's name, so the player's and the opponent's handlers can share
// one journal and a call made on the wrong side shows up in the comparison.
class JournalExpressions final : public match_flow::IExpressionHandler {
 public:
  JournalExpressions(Journal& journal, std::string side) : journal_(journal), side_(std::move(side)) {}
  void SetPositionCalculator(std::shared_ptr<match_flow::IBubblePositionCalculator> calculator) override {
    // Two casts tell the calculators apart: the opponent's type passes both, the player's only
    // this one. A null calculator fails both and is logged as placed nowhere, as is one whose
    // character transform is not live.
    auto* rect = dynamic_cast<match_flow::RectBubblePositionCalculator*>(calculator.get());
    const bool mirrored = dynamic_cast<match_flow::RectOpponentBubblePositionCalculator*>(calculator.get());
    journal_.push_back(side_ + (mirrored ? " mirrored" : " placed") +
                       (rect && rect->_characterTransform.Get() ? " on its rect" : " nowhere"));
  }
  void SetupEmojiBubble(const std::string& id) override { journal_.push_back(side_ + " emoji " + id); }
  void SetupSpeechBubble(const std::string& id) override { journal_.push_back(side_ + " speech " + id); }
  void SetParent(engine::Transform&) override { journal_.push_back(side_ + " parented"); }
  void SetupForfeitBubble(const engine::Sprite& sprite) override {
    journal_.push_back(side_ + " forfeit " + sprite.name);
  }

 private:
  Journal& journal_;
  std::string side_;
};

// The stinger action is kept and not run, so a test can fire it by hand and listen to what it
// plays. Destroy is journalled to show that the screen passes its own Destroy on.
class JournalCamera final : public match_flow::IEndMatchCamera {
 public:
  explicit JournalCamera(Journal& journal) : journal_(journal) {}
  void SetStingerAction(std::function<void()> action) override { stinger = std::move(action); }
  void Destroy() override { journal_.push_back("camera destroyed"); }
  std::function<void()> stinger;

 private:
  Journal& journal_;
};

// Only the id and the team vary. The team decides which entry of the score and forfeit maps
// belongs to this profile.
std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> Profile(int16_t id, Team team) {
  auto matchmaking = std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
      "p" + std::to_string(id), "name", "", 0, team, nullptr, std::vector<gameplay_data::ServerItem>{}, "", 0, "", 0, 0,
      0, 0);
  return std::make_shared<gameplay_data::PlayerGameplayProfile>(id, matchmaking);
}

// Members are destroyed in reverse order, so the screen goes before the client, the journal and
// the bench whose world it was built in.
class EndReplayMatchTest : public ::testing::Test {
 protected:
  EndReplayMatchTest() {
    // The screen's constructor looks its view up by builder name, so the builders have to be
    // registered first.
    RegisterViewBuilders(bench_.World());
    // The player plays for team B here, so the maps are read by team and not by position.
    screen_ =
        std::make_shared<EndReplayMatchViewController>(bench_.World(), kEndReplayMatchViewBuilder, Profile(2, Team::B),
                                                       Profile(1, Team::A), client_, bench_.AudioPlayer());
    // The sprite's name is what JournalExpressions logs, which is how a test sees that the bubble
    // got the view's own forfeit icon.
    engine::Sprite icon;
    icon.name = "forfeit_icon";
    view().forfeitIcon = icon;
    screen_->SetupExpressionHandler(std::make_shared<JournalExpressions>(journal_, "player"),
                                    std::make_shared<JournalExpressions>(journal_, "opponent"));
    // The numbers are trophies held (100 and 200), trophies for a win (30), trophies for a loss
    // (10) and coins (1500). A player's win therefore ends at 130 and 190, a loss at 90 and 230.
    view().Setup("Ana", "Bo", 100, 200, 30, 10, 1500);
    // Setting up the handlers has already logged their placing and parenting. Dropping those
    // entries lets each test start from an empty journal.
    journal_.clear();
  }
  ~EndReplayMatchTest() override {
    // Tests that destroy the screen themselves also reset the pointer, so Destroy does not run a
    // second time here.
    if (screen_) screen_->Destroy();
  }

  EndReplayMatchView& view() { return *screen_->TView(); }
  // Arguments come as player then opponent, but the maps are filled by team with the opponent's
  // team A first. End(3, 1) gives A 1 goal and B 3, so reading the maps by position would swap the
  // result.
  void End(int32_t player, int32_t opponent, bool playerForfeit = false, bool opponentForfeit = false) {
    screen_->ReplayEndMatch({{Team::A, opponent}, {Team::B, player}},
                            {{Team::A, opponentForfeit}, {Team::B, playerForfeit}});
  }
  std::string Trophies() { return bench_.TextOf("PlayerTrophies") + " " + bench_.TextOf("OpponentTrophies"); }

  testing_screens::ScreenBench bench_;
  Journal journal_;
  std::shared_ptr<JournalClient> client_ = std::make_shared<JournalClient>(journal_);
  std::shared_ptr<EndReplayMatchViewController> screen_;
};

// One screen goes through all the cases in turn, so each result also has to undo the one before
// it: the winner marks and coins are checked on both sides, shown on one and hidden on the other.
TEST_F(EndReplayMatchTest, TheWinnerAndTheForfeitBubbleFollowScoresAndForfeits) {
  struct Case {
    const char* name;
    int32_t player, opponent;
    bool playerForfeit, opponentForfeit;
    bool won;
    std::vector<std::string> bubbles;
  };
  const std::vector<Case> cases = {
      {"more goals", 3, 1, false, false, true, {}},
      {"fewer goals", 1, 3, false, false, false, {}},
      {"a draw goes to the opponent", 2, 2, false, false, false, {}},
      {"a forfeit while leading loses", 3, 1, true, false, false, {"player forfeit forfeit_icon"}},
      {"the opponent forfeits while leading", 0, 3, false, true, true, {"opponent forfeit forfeit_icon"}},
  };
  for (const Case& c : cases) {
    // Without this, the bubble logged by an earlier case would be counted in the next one.
    journal_.clear();
    End(c.player, c.opponent, c.playerForfeit, c.opponentForfeit);
    EXPECT_EQ(screen_->HasWon(), c.won) << c.name;
    // The controller and the view each hold the result; both are checked so that they cannot drift
    // apart.
    EXPECT_EQ(view().PlayerWon(), c.won) << c.name;
    // An empty list here means that neither side was given a forfeit bubble.
    EXPECT_EQ(journal_, c.bubbles) << c.name;
    EXPECT_EQ(bench_.TextOf("PlayerScore"), std::to_string(c.player)) << c.name;
    EXPECT_EQ(bench_.TextOf("OpponentScore"), std::to_string(c.opponent)) << c.name;
    EXPECT_EQ(bench_.IsVisible("PlayerWinner"), c.won) << c.name;
    EXPECT_EQ(bench_.IsVisible("OpponentWinner"), !c.won) << c.name;
    EXPECT_EQ(bench_.IsVisible("PlayerCoins"), c.won) << c.name;
    EXPECT_EQ(bench_.IsVisible("OpponentCoins"), !c.won) << c.name;
  }
}

TEST_F(EndReplayMatchTest, TheBubblesSitOnEachSidesRectTheOpponentsMirrored) {
  journal_.clear();
  // A second pair of handlers is set up because the constructor cleared what the first pair
  // logged. ElementsAre also fixes the order: the calculator comes before the parent, and the
  // player before the opponent.
  screen_->SetupExpressionHandler(std::make_shared<JournalExpressions>(journal_, "player"),
                                  std::make_shared<JournalExpressions>(journal_, "opponent"));
  EXPECT_THAT(journal_, ElementsAre("player placed on its rect", "player parented", "opponent mirrored on its rect",
                                    "opponent parented"));
}

TEST_F(EndReplayMatchTest, TheTrophyCountersWaitForTheirCueAndReplayFromTheirStartValues) {
  End(3, 1);
  // A second is longer than the whole count takes, so a counter that started by itself would
  // already show 130 and 190.
  bench_.RunSeconds(1.0f);
  EXPECT_EQ(Trophies(), "100 200") << "built paused";
  view().PlayTrophiesAnimation(0.25f);
  bench_.RunSeconds(0.2f);
  EXPECT_EQ(Trophies(), "100 200") << "still waiting";
  // 0.9 seconds have now passed since the cue. The delay took 0.25 of them, which leaves 0.65 for
  // the count to finish.
  bench_.RunSeconds(0.7f);
  EXPECT_EQ(Trophies(), "130 190");
  view().PlayTrophiesAnimation(0.0f);
  bench_.RunFrames(2);
  // 115 is halfway from 100 to 130. Two frames into a count from 100 the text is still below it,
  // while a counter left at its end value would read 130.
  EXPECT_LT(std::stoi(bench_.TextOf("PlayerTrophies")), 115) << "restarted from the start value";
  bench_.RunSeconds(0.6f);
  EXPECT_EQ(Trophies(), "130 190") << "and kept after completing twice";
}

TEST_F(EndReplayMatchTest, ALossMovesThePlayerDownByTheTrophiesLostAndTheOpponentUp) {
  // Equal scores count as a loss for the player: 100 - 10 = 90, and the opponent gets the winner's
  // 30, 200 + 30 = 230.
  End(2, 2);
  view().PlayTrophiesAnimation(0.0f);
  bench_.RunSeconds(0.7f);
  EXPECT_EQ(Trophies(), "90 230");
}

TEST_F(EndReplayMatchTest, TheCoinsFlyFromThePoolToTheWinnerAndLeaveNothingBehind) {
  End(3, 1);
  EXPECT_EQ(bench_.TextOf("PlayerCoinsLabel"), "0");
  view().PlayCoinsAnimation(0.5f);
  // 0.4 seconds is still inside the 0.5 second delay, so no fly-in exists yet; the next 0.2
  // seconds pass it.
  bench_.RunSeconds(0.4f);
  EXPECT_EQ(view().RunningCoins(), nullptr);
  bench_.RunSeconds(0.2f);
  ASSERT_NE(view().RunningCoins(), nullptr);
  bench_.RunSeconds(5.0f);
  // The whole amount has moved: the winner's label holds all 1500, written with a thousands
  // separator, the pool is empty and the loser's label has not changed.
  EXPECT_EQ(bench_.TextOf("PlayerCoinsLabel"), "1,500");
  EXPECT_EQ(bench_.TextOf("CoinPool"), "0");
  EXPECT_EQ(bench_.TextOf("OpponentCoinsLabel"), "0");
  EXPECT_EQ(view().RunningCoins(), nullptr);
  bench_.RunFrames(1);
  // A null RunningCoins only shows that the view let go of the animation. Searching the world
  // shows that its object is gone as well.
  EXPECT_TRUE(bench_.World().FindObjectsOfType<framework::widgets::CurrencyAnimationBehaviour>(true).empty());
}

TEST_F(EndReplayMatchTest, AFlyInStillRunningIsCleanedUpWithTheView) {
  End(3, 1);
  view().PlayCoinsAnimation(0.0f);
  bench_.RunFrames(3);
  // Makes sure that the fly-in is really under way; otherwise the search at the end would pass
  // without testing anything.
  ASSERT_NE(view().RunningCoins(), nullptr);
  screen_->Destroy();
  screen_.reset();
  bench_.RunFrames(2);
  EXPECT_TRUE(bench_.World().FindObjectsOfType<framework::widgets::CurrencyAnimationBehaviour>(true).empty());
}

TEST_F(EndReplayMatchTest, TheScreenSequenceMutesTheTracksNotNamedAndTimesItsEffects) {
  // The opponent wins here, so the particles expected further down are the opponent's.
  End(1, 3);
  bool completed = false;
  view().PlayAnimation({"RewardsAnimation", "ContinueButtonAnimation"}, [&] { completed = true; });
  const std::shared_ptr<ui::SequenceAsset> asset = view().animationPlayer.Get()->Asset();
  std::vector<std::string> muted;
  // The names passed to PlayAnimation are the tracks that stay audible to the sequence; the others
  // are muted in the asset itself. The muted ones are collected in the asset's own order, which
  // ElementsAre relies on.
  for (const ui::SequenceTrack& track : asset->tracks) {
    if (track.muted) muted.push_back(track.name);
  }
  EXPECT_THAT(muted, ElementsAre("ScoreAnimation", "PlayerTrophiesAnimation"));
  // Just past the particles' delay but before the end of the sequence, so the effect is visible
  // while the completion has not run yet.
  bench_.RunSeconds(static_cast<float>(kEndReplayParticlesDelay) + 0.1f);
  EXPECT_TRUE(bench_.IsVisible("OpponentParticles")) << "the winner's";
  EXPECT_FALSE(bench_.IsVisible("PlayerParticles"));
  EXPECT_FALSE(completed);
  bench_.RunSeconds(static_cast<float>(kEndReplayAnimationSeconds));
  EXPECT_TRUE(completed);
  // The trophy counters wait for a cue from their own track. With that track muted they keep their
  // start values even after the sequence has completed.
  EXPECT_EQ(Trophies(), "100 200") << "the trophies' track was muted";
}

TEST_F(EndReplayMatchTest, PresentHidesTheViewAndSetsTheStingerOfTheResult) {
  auto camera = std::make_shared<JournalCamera>(journal_);
  // The camera has to be in place before the screen is presented, because presenting is what gives
  // it the stinger.
  screen_->SetEndMatchCamera(camera);
  End(3, 1);
  screen_->PresentImplementation();
  EXPECT_FALSE(view().GetGameObject().ActiveSelf());
  ASSERT_TRUE(camera->stinger);
  // Sounds made by the set-up are dropped, so the calls read next come from the stinger alone.
  bench_.ClearSounds();
  camera->stinger();
  const std::vector<std::string> victory = audio::AudioEngine::Of(bench_.World()).Calls();
  // A new result followed by another Present replaces the stinger on the same camera. The test
  // compares the two sets of calls and does not depend on the sounds' names.
  End(1, 3);
  screen_->Present();
  bench_.ClearSounds();
  camera->stinger();
  const std::vector<std::string> defeat = audio::AudioEngine::Of(bench_.World()).Calls();
  EXPECT_FALSE(victory.empty());
  EXPECT_NE(victory, defeat);

  screen_->Destroy();
  screen_.reset();
  // The camera's entry is the only one: Destroy does not disconnect or dispose the client, which
  // is left to Exit.
  EXPECT_THAT(journal_, ElementsAre("camera destroyed"));
}

TEST_F(EndReplayMatchTest, ContinueDisconnectsAndDisposesTheClientThenExits) {
  // The exit action logs into the same journal as the client, so the list proves that it runs
  // last, after the client is gone.
  screen_->SetupActions([this] { journal_.push_back("exit"); });
  End(3, 1);
  ASSERT_TRUE(bench_.Tap("Continue"));
  bench_.RunFrames(30);
  EXPECT_THAT(journal_, ElementsAre("disconnect", "dispose", "exit"));
  EXPECT_TRUE(bench_.Tap("Compare")) << "without the comparison's services: nothing happens";
  bench_.RunFrames(30);
  // Still the three entries from Continue, so the tap on Compare did not run the exit again.
  EXPECT_EQ(journal_.size(), 3u);
}

// This test uses the end-of-match rig and not the fixture, because the comparison needs item
// configs, assets and a panel factory, which the fixture's screen is built without.
TEST(EndReplayCompare, OpensBothDecksWithTheWinnerAndClosesEachTime) {
  match_flow::testing_support::EndMatchRig rig;
  RegisterViewBuilders(rig.bench.World());
  using match_flow::testing_support::Profile;
  auto screen = std::make_shared<EndReplayMatchViewController>(
      rig.bench.World(), kEndReplayMatchViewBuilder, Profile(1, "p1", "Ana", rig.playerItems),
      Profile(2, "p2", "Bo", rig.opponentItems), std::make_shared<networking::NullGameplayClient>(),
      rig.bench.AudioPlayer(),
      ReplayCompareServices{[&rig] { return rig.screens.CreateMatchEndComparePlayerViewController(); },
                            rig.backend.Configs().ItemsConfig(), &rig.itemAssets, &rig.attributes, &rig.viewAssets});
  // An empty controller stands under the screen as its presenter, so the screen is itself
  // presented when it opens the comparison on top.
  auto host = std::make_shared<framework::EmptyViewController<framework::MainCanvasView>>(rig.bench.World(),
                                                                                          shared::kWindowViewBuilder);
  host->PresentViewController(screen);
  screen->SetupActions(nullptr);
  // Presenting leaves the view hidden, so it is switched on by hand before its buttons are tapped.
  screen->TView()->GetGameObject().SetActive(true);
  // Player (team A) 1, opponent (team B) 3, but the opponent forfeited: the player wins.
  screen->ReplayEndMatch({{gameplay_data::Team::A, 1}, {gameplay_data::Team::B, 3}},
                         {{gameplay_data::Team::A, false}, {gameplay_data::Team::B, true}});
  // The second round shows that closing the panel leaves the screen able to open another. Each tap
  // builds a new panel, so the rig's list grows to 1 and then to 2.
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(rig.bench.Tap("Compare"));
    rig.bench.RunFrames(20);
    ASSERT_EQ(rig.screens.compares.size(), static_cast<size_t>(time + 1));
    EXPECT_EQ(screen->PresentedViewController(), rig.screens.compares.back().lock());
    EXPECT_EQ(rig.bench.TextOf("ComparePlayerName"), "Ana");
    EXPECT_EQ(rig.bench.TextOf("CompareOpponentName"), "Bo");
    EXPECT_EQ(rig.bench.TextOf("ComparePlayerStringName"), "name_string_gold") << "the first item of each type";
    EXPECT_EQ(rig.bench.TextOf("CompareOpponentStringName"), "name_string_silver");
    EXPECT_TRUE(rig.bench.IsVisible("ComparePlayerWinner")) << "the opponent forfeited";
    EXPECT_FALSE(rig.bench.IsVisible("CompareOpponentWinner"));
    ASSERT_TRUE(rig.bench.Tap("CompareClose"));
    rig.bench.RunFrames(20);
    EXPECT_EQ(screen->PresentedViewController(), nullptr);
    // The rig keeps only weak references, so an expired one means that the screen no longer holds
    // the closed panel either.
    EXPECT_TRUE(rig.screens.compares.back().expired()) << "destroyed once closed";
  }
  host->DismissViewController(screen);
  screen->Destroy();
}

}  // namespace
}  // namespace social
