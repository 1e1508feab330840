// The end-of-match screen under a test overlay on the screen bench, with the fixture login's caches, the item
// catalogue, a scripted champion badge and a recording screen factory: the results as each side sees them (winner,
// scores, pool and its fly-in, bag, trophies), the champion-badge tracks and progress types, the badge storyboard,
// the comparison (built anew each time), continue, onboarding results, the bubbles, the player-left notice, and the
// results the server may send incomplete.

#include "ui/screens/match_flow/end_match_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "match/networking/null_gameplay_client.h"
#include "metagame/clients/tutorial_client.h"
#include "services/app_preferences.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/progression/recording_progression_factory.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/match_flow/compare_player_view_controller.h"
#include "ui/screens/match_flow/end_match_test_support.h"
#include "ui/screens/match_flow/end_match_view_templates.h"
#include "ui/screens/match_flow/expression_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {
namespace {

using ::testing::ElementsAre;
using testing_support::kOpponentId;
using testing_support::kOpponentNumber;
using testing_support::kPlayerNumber;
using testing_support::Profile;
using Result = networking::EndMatchPlayerResult;

// Drives one end-of-match screen per Build through the controller's public calls and taps, then
// reads the outcome from the bench by object name, from the view, or from the rig's recorders.
// Control runs in a fixed order: a test adjusts the rig's badge, items or preferences, calls
// Build, hands over results, and calls Present when it needs the sequence, taps or dismissal.
// Build replaces the shared screen pointer without destroying what it held, so a test that builds
// again calls Drop first. The rig is a base class, so the bench and caches that the screen refers
// to outlive it.
class EndMatchTest : public ::testing::Test, public testing_support::EndMatchRig {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  EndMatchTest() { host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder); }
  // Destroys the screen of a test that ended without Drop. Drop resets the pointer, so no screen
  // is destroyed here a second time. The body runs before the members and the rig go, so the bench
  // is still there.
  ~EndMatchTest() override {
    if (screen) screen->Destroy();
  }

  // The default opponent is a human. Passing the nil identifier makes it a bot, and the results
  // given later must then carry the same id to be found.
  void Build(const std::string& opponentId = kOpponentId, bool isTutorial = false) {
    screen =
        std::make_shared<EndMatchViewController>(bench.World(), bench.Builder(kEndMatchViewTemplate), Dependencies());
    // Actions go in before Setup, the order the match layer uses. The counter lets a test check
    // that the exit action ran exactly once.
    screen->SetupActions(nullptr, [this] { ++exits; });
    screen->Setup(metagame::TourConfig(), Profile(kPlayerNumber, backend.Login().PlayerId(), "Ana", playerItems),
                  Profile(kOpponentNumber, opponentId, "Bo", opponentItems), isTutorial, {0.0f, 0.0f, 1.0f});
  }
  // A map with the player's and the opponent's results.
  EndMatchResults Results(const Result& mine, const Result& theirs) {
    EndMatchResults results;
    // Keyed by the login's id, not by mine.Id, which is just "me"; the opponent's result is keyed
    // by its own Id. Passing a Theirs whose id differs from the one given to Build makes an
    // incomplete map.
    results.Set(backend.Login().PlayerId(), mine);
    results.Set(theirs.Id, theirs);
    return results;
  }
  static Result Mine(int16_t score, int32_t coins, std::string bag = "") {
    Result result;
    result.Id = "me";
    result.PlayerId = kPlayerNumber;
    result.Score = score;
    result.SoftCurrencyDelta = coins;
    // Trophies holds the count after the match, so the screen has to derive the earlier one: 130 -
    // 30 = 100 here, and 190 - (-10) = 200 for the opponent.
    result.Trophies = 130;
    result.TrophiesDelta = 30;
    result.Prize.BagType = std::move(bag);
    return result;
  }
  static Result Theirs(int16_t score, const std::string& id = kOpponentId) {
    Result result;
    result.Id = id;
    result.PlayerId = kOpponentNumber;
    result.Score = score;
    result.Trophies = 190;
    result.TrophiesDelta = -10;
    return result;
  }
  void Present() { host->PresentViewController(screen); }
  // The screen gone, as the next screen's presentation takes it.
  void Drop() {
    // Tests that never presented the screen also come here, so dismissal is conditional. Destroy
    // must come before the reset, while the pointer is still held, and the extra frame lets the
    // world process the removal before the next Build.
    if (host->PresentedViewController()) host->DismissViewController(screen);
    screen->Destroy();
    screen.reset();
    bench.RunFrames(1);
  }
  EndMatchView& View() { return *screen->TView(); }
  std::vector<std::string> Muted() {
    std::vector<std::string> muted;
    // Reads top-level tracks without descending into children, so a muted child under an unmuted
    // root is not reported.
    for (const ui::SequenceTrack& track : View().animationPlayer.Get()->Asset()->tracks) {
      if (track.muted) muted.push_back(track.name);
    }
    return muted;
  }
  std::string Trophies() { return bench.TextOf("PlayerTrophiesLabel") + " " + bench.TextOf("OpponentTrophiesLabel"); }

  std::shared_ptr<Host> host;
  std::shared_ptr<EndMatchViewController> screen;
  int exits = 0;
};

TEST_F(EndMatchTest, TheResultsShowTheWinnerPoolBagTrophiesAndBadgeBarAsTheSequencePlays) {
  Build();
  pictures->AnswerAll();
  screen->SetupResults(Results(Mine(3, 100, "match_silver"), Theirs(1)));
  Present();
  EXPECT_TRUE(screen->VictoryAnimationCompleted());
  EXPECT_TRUE(bench.IsVisible("PlayerWinner"));
  EXPECT_FALSE(bench.IsVisible("OpponentWinner"));
  EXPECT_EQ(bench.TextOf("PlayerScore"), "3");
  EXPECT_EQ(bench.TextOf("CoinsPool"), "100");
  EXPECT_TRUE(bench.IsVisible("Bag"));
  EXPECT_FALSE(bench.IsVisible("EmptyBag"));
  EXPECT_EQ(bench.TextOf("BagName"), "bag_shop_cell_title(bag_silver)");
  EXPECT_EQ(Trophies(), "100 200") << "the counts before the match";
  // The badge's in and out tracks and its normal bar stay audible. The full and overflow bars are
  // muted because the player's gems ended below the maximum.
  EXPECT_THAT(Muted(), ElementsAre("ChampionBadgeProgressBarFull", "ChampionBadgeProgressBarOverflow"));

  // The three extra seconds leave room for the coins to land and the storyboard to start. The
  // checks below need both finished, down to the fly-in being gone.
  bench.RunSeconds(static_cast<float>(kEndMatchChampionBadgeAnimationSeconds) + 3.0f);
  EXPECT_EQ(Trophies(), "130 190");
  EXPECT_TRUE(bench.IsVisible("PlayerParticles"));
  EXPECT_EQ(bench.TextOf("PlayerCoins"), "100") << "the pool flew to the winner";
  EXPECT_EQ(bench.TextOf("CoinsPool"), "0");
  EXPECT_EQ(bench.TextOf("ChampionBadgeEarned"), "15") << "3 points at 5 gems each";
  // On the scale where 40 gems read as 0.4, this is 45 gems.
  EXPECT_FLOAT_EQ(View()._endMatchChampionBadgeView.Get()->NormalizedValue(), 0.45f);
  EXPECT_THAT(screens.storyboards, ElementsAre("tutorial_champion_badge_0"));
  bool finished = false;
  // Looks through all requests because the backend records other routes too. Finishing the step is
  // what tells the server that the badge tutorial was played.
  for (const auto& sent : backend.SentRequests())
    finished |= sent.route == metagame::TutorialClient::kFinishTutorialStepRoute;
  EXPECT_TRUE(finished);
  EXPECT_EQ(View().RunningCoins(), nullptr);
}

TEST_F(EndMatchTest, EachSideOfTheResultDecidesTheWinnerRewardsAndPool) {
  struct Case {
    const char* name;
    int16_t mine, theirs;
    bool iForfeit, theyForfeit;
    int32_t coins;
    bool won;
    const char* pool;
  };
  // A win puts the player's own gain in the pool, while a loss puts in twice the amount lost: -50
  // gives 100 and -40 gives 80. A forfeit outranks the score, so 0 to 3 is a win when the opponent
  // forfeits. Equal scores count as lost, and with a delta of 0 the pool is 0.
  const std::vector<Case> cases = {
      {"a win", 3, 1, false, false, 100, true, "100"},
      {"a loss doubles the stake for the opponent", 1, 3, false, false, -50, false, "100"},
      {"a draw is a loss", 2, 2, false, false, -50, false, "100"},
      {"the opponent forfeits while leading", 0, 3, false, true, 60, true, "60"},
      {"forfeiting while leading loses", 3, 0, true, false, -40, false, "80"},
      {"nothing at stake", 1, 1, false, false, 0, false, "0"},
  };
  for (const Case& c : cases) {
    Build();
    Result mine = Mine(c.mine, c.coins);
    mine.Forfeited = c.iForfeit;
    Result theirs = Theirs(c.theirs);
    theirs.Forfeited = c.theyForfeit;
    screen->SetupResults(Results(mine, theirs));
    Present();
    EXPECT_EQ(View().PlayerWon(), c.won) << c.name;
    EXPECT_EQ(bench.IsVisible("PlayerWinner"), c.won) << c.name;
    EXPECT_EQ(bench.IsVisible("OpponentRewardSector"), !c.won) << c.name;
    EXPECT_EQ(bench.TextOf("CoinsPool"), c.pool) << c.name;
    EXPECT_TRUE(bench.IsVisible("EmptyBag")) << c.name << ": no bag won";
    bench.RunSeconds(static_cast<float>(kEndMatchAnimationSeconds) + 3.0f);
    // The whole pool ends up on the winner's side, whichever side that is; nothing is split on a
    // draw.
    EXPECT_EQ(bench.TextOf(c.won ? "PlayerCoins" : "OpponentCoins"), c.pool) << c.name;
    EXPECT_EQ(bench.IsVisible("OpponentParticles"), !c.won) << c.name;
    EXPECT_TRUE(bench.World().FindObjectsOfType<framework::widgets::CurrencyAnimationBehaviour>(true).empty())
        << c.name << ": the fly-in removed once done";
    // Each case needs a fresh screen, since the checks look objects up by name and a leftover
    // screen would carry the same names.
    Drop();
  }
}

TEST_F(EndMatchTest, TheBadgeTracksAndTheirProgressTypeFollowTheGemsAfterTheMatch) {
  struct Case {
    const char* name;
    bool hasBadge;
    int16_t score;
    int32_t gems;
    bool justBecameFull;
    std::vector<std::string> badgeTracks;
    bool badgeSequence;
  };
  // The gems are the total after the match, with 100 as the maximum. Exactly 100 is Full when this
  // match filled the badge and Overflow when it was full already; 120 is Overflow even with
  // justBecameFull set. Without a point scored the type stays Normal at 100 gems, and the plain
  // sequence plays although the badge tracks are still listed.
  const std::vector<Case> cases = {
      {"below the maximum", true, 2, 60, false, {"ChampionBadgeProgressBarNormal"}, true},
      {"filled by this match", true, 2, 100, true, {"ChampionBadgeProgressBarFull"}, true},
      {"full before", true, 2, 100, false, {"ChampionBadgeProgressBarOverflow"}, true},
      {"over the maximum", true, 2, 120, true, {"ChampionBadgeProgressBarOverflow"}, true},
      {"no point scored", true, 0, 100, true, {"ChampionBadgeProgressBarNormal"}, false},
      {"no badge", false, 2, 60, false, {}, false},
  };
  for (const Case& c : cases) {
    badge.hasBadge = c.hasBadge;
    badge.gems = c.gems;
    badge.justBecameFull = c.justBecameFull;
    Build();
    screen->SetupResults(Results(Mine(c.score, 10), Theirs(0)));
    // The core tracks come from the screen itself, so this case table pins down what is appended
    // and in which order: in, out, then one progress bar.
    std::vector<std::string> expected = screen->AnimationCoreTracks();
    if (c.hasBadge) {
      expected.insert(expected.end(), {"ChampionBadgeInAnimation", "ChampionBadgeOutAnimation"});
      expected.insert(expected.end(), c.badgeTracks.begin(), c.badgeTracks.end());
    }
    EXPECT_EQ(screen->AnimationTracks(), expected) << c.name;
    // The track list depends on holding a badge, but the choice of sequence also depends on points
    // scored, so the two are checked separately.
    EXPECT_EQ(View().animationPlayer.Get()->Asset() == View()._endMatchAnimationChampionBadge, c.badgeSequence)
        << c.name;
    Drop();
  }
}

// Setup can show no more than the cached gems. The results then bring in the unlock: 8 points at 5
// gems each make 40, the whole total, so the panel restarts from 0 and counts all 40 as earned.
TEST_F(EndMatchTest, TheMatchThatUnlocksTheBadgeStartsThePanelAtZero) {
  badge.gems = 40;
  badge.justUnlocked = true;
  Build();
  EXPECT_FLOAT_EQ(View()._endMatchChampionBadgeView.Get()->NormalizedValue(), 0.4f) << "the gems before, at set-up";
  screen->SetupResults(Results(Mine(8, 10), Theirs(0)));
  EXPECT_FLOAT_EQ(View()._endMatchChampionBadgeView.Get()->NormalizedValue(), 0.0f);
  EXPECT_EQ(View()._endMatchChampionBadgeView.Get()->EarnedGems(), 40);
}

TEST_F(EndMatchTest, AnExpiredBadgeOrAPassedTutorialPlaysNoBadgeAnimationOrStoryboard) {
  // The badge is still held here, and 3 points were scored, which would otherwise select the badge
  // sequence. Expiry alone switches back to the plain one.
  badge.expired = true;
  Build();
  screen->SetupResults(Results(Mine(3, 10), Theirs(0)));
  EXPECT_EQ(View().animationPlayer.Get()->Asset(), View()._endMatchAnimation);
  Drop();

  badge.expired = false;
  // The step must be in the cache before the badge animation ends, when the storyboard would open.
  // The run below goes half a second past that point, so an empty list means it was withheld and
  // not merely late.
  backend.Caches().TutorialCache->SetTutorialStep(std::string(metagame::TutorialUtils::kChampionBadgeTutorialId), 1);
  Build();
  screen->SetupResults(Results(Mine(3, 10), Theirs(0)));
  Present();
  bench.RunSeconds(static_cast<float>(kEndMatchChampionBadgeAnimationSeconds) + 0.5f);
  EXPECT_TRUE(screens.storyboards.empty());
}

TEST_F(EndMatchTest, AFriendlyMatchShowsNoBagOrCoinsAndATournamentMatchNoTrophies) {
  Build();
  // Goes straight to the view, since the friendly and tournament layouts belong to other
  // controllers that override the results step. The two layouts are opposites: friendly keeps
  // trophies and hides rewards, tournament keeps rewards and hides trophies.
  View().SetupFriendMatchResultsView(Mine(3, 100), Theirs(1));
  for (const char* hidden :
       {"Bag", "EmptyBag", "BagName", "CoinsPool", "PlayerCoins", "PlayerRewardSector", "OpponentRewardSector"})
    EXPECT_FALSE(bench.IsVisible(hidden)) << hidden;
  EXPECT_TRUE(bench.IsVisible("PlayerTrophies"));
  EXPECT_FALSE(bench.IsVisible("TournamentHeader"));
  Drop();

  Build();

  View().SetupTournamentMatchResultsView(Mine(3, 100), Theirs(1), engine::Sprite::Named("bag"), "Gold bag");
  EXPECT_TRUE(bench.IsVisible("TournamentHeader"));
  EXPECT_TRUE(bench.IsVisible("Bag"));
  EXPECT_TRUE(bench.IsVisible("CoinsPool"));
  EXPECT_FALSE(bench.IsVisible("PlayerTrophies"));
  EXPECT_FALSE(bench.IsVisible("OpponentTrophies"));
}

TEST_F(EndMatchTest, ABagNeedsBothItsArtAndItsName) {
  Build();
  struct Case {
    const char* name;
    std::string bagType;
    bool shown;
  };
  // Both cases run on the same screen, so the second call must also undo the first: the bag shown
  // for match_silver has to give way to the empty bag for match_prism.
  for (const Case& c : {Case{"known", "match_silver", true}, Case{"without art", "match_prism", false}}) {
    screen->SetupResults(Results(Mine(3, 10, c.bagType), Theirs(1)));
    EXPECT_EQ(bench.IsVisible("Bag"), c.shown) << c.name;
    EXPECT_EQ(bench.IsVisible("EmptyBag"), !c.shown) << c.name;
  }
  // Calls the view directly to pair a sprite with a missing name, which must count as no bag just
  // as missing art does.
  View().SetupNormalMatchResultsView(Mine(3, 10), Theirs(1), engine::Sprite::Named("bag"), std::nullopt);
  EXPECT_TRUE(bench.IsVisible("EmptyBag")) << "a sprite without a name";
  EXPECT_FALSE(bench.IsVisible("BagName"));
}

TEST_F(EndMatchTest, ResultsLackingEitherPlayerLeaveTheScreenAsSetUp) {
  Build();
  EndMatchResults onlyMine;
  onlyMine.Set(backend.Login().PlayerId(), Mine(3, 100));
  EndMatchResults onlyTheirs;
  onlyTheirs.Set(kOpponentId, Theirs(1));
  // Covers nobody, the player alone and the opponent alone, through both the normal and the
  // onboarding entry points. One screen serves all three, so a partial write by any of them would
  // still show in the later rounds.
  for (const EndMatchResults& results : {EndMatchResults{}, onlyMine, onlyTheirs}) {
    screen->SetupResults(results);
    screen->SetupOnboardingResults(results);
    EXPECT_EQ(bench.TextOf("PlayerScore"), "");
    EXPECT_EQ(bench.TextOf("CoinsPool"), "");
    // The player-only map scores 3 points, which in a complete map would select the badge
    // sequence. The plain asset shows that nothing was taken from the half that was present.
    EXPECT_EQ(View().animationPlayer.Get()->Asset(), View()._endMatchAnimation);
  }
}

TEST_F(EndMatchTest, CompareOpensANewComparisonEachTimeAndCloses) {
  Build();
  pictures->AnswerAll();
  screen->SetupResults(Results(Mine(2, -50), Theirs(2)));
  Present();
  // The second round catches a comparison that is cached and reused: the recorder must hold one
  // more entry each time, and the newest must be the one presented. The frames after each tap let
  // the transition finish.
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(bench.Tap("Compare"));
    bench.RunFrames(20);
    ASSERT_EQ(screens.compares.size(), static_cast<size_t>(time + 1));
    EXPECT_EQ(screen->PresentedViewController(), screens.compares.back().lock());
    EXPECT_EQ(bench.TextOf("ComparePlayerName"), "Ana");
    EXPECT_EQ(bench.TextOf("CompareOpponentTrophies"), "190");
    EXPECT_EQ(bench.TextOf("ComparePlayerStringName"), "name_string_gold") << "the first item of each type";
    EXPECT_EQ(bench.TextOf("CompareOpponentStringName"), "name_string_silver");
    EXPECT_TRUE(bench.IsVisible("CompareOpponentWinner")) << "a draw goes to the opponent";
    EXPECT_FALSE(bench.IsVisible("ComparePlayerWinner"));
    EXPECT_FALSE(bench.IsVisible("CompareTournamentCap"));
    ASSERT_TRUE(bench.Tap("CompareClose"));
    bench.RunFrames(20);
    EXPECT_EQ(screen->PresentedViewController(), nullptr);
    // The recorder keeps weak pointers, so this passes only if nothing, the screen included, still
    // owns the closed comparison.
    EXPECT_TRUE(screens.compares.back().expired()) << "destroyed once closed";
  }
}

TEST_F(EndMatchTest, AComparedProfileWithoutAStringShowsThatSideWithoutItsString) {
  // Set before Build, because the profiles are made from these items there. The opponent has a
  // character but no string, and the comparison must still open with the other fields filled.
  opponentItems = {{"char_b", 0}};
  Build();
  screen->SetupResults(Results(Mine(3, 10), Theirs(1)));
  Present();
  ASSERT_TRUE(bench.Tap("Compare"));
  bench.RunFrames(5);
  ASSERT_NE(screen->PresentedViewController(), nullptr);
  EXPECT_EQ(bench.TextOf("CompareOpponentName"), "Bo");
  EXPECT_EQ(bench.TextOf("CompareOpponentStringName"), "");
  EXPECT_EQ(bench.TextOf("ComparePlayerStringName"), "name_string_gold");
}

TEST_F(EndMatchTest, AFlyInStillRunningGoesWithTheScreen) {
  Build();
  screen->SetupResults(Results(Mine(3, 100), Theirs(1)));
  Present();
  // Stops 0.2 seconds after the coins start, while they are in flight. The assertion below guards
  // that timing; without it the test could pass with no fly-in to clean up.
  bench.RunSeconds(static_cast<float>(kEndMatchRewardsTime + kEndMatchCoinsDelay) + 0.2f);
  ASSERT_NE(View().RunningCoins(), nullptr);
  Drop();
  bench.RunFrames(2);
  EXPECT_TRUE(bench.World().FindObjectsOfType<framework::widgets::CurrencyAnimationBehaviour>(true).empty());
}

TEST_F(EndMatchTest, ContinueRunsTheExitAction) {
  Build();
  screen->SetupResults(Results(Mine(3, 10), Theirs(1)));
  Present();
  ASSERT_TRUE(bench.Tap("Continue"));
  bench.RunFrames(30);
  EXPECT_EQ(exits, 1);
}

TEST_F(EndMatchTest, ABotOpponentHasNoCompareAndCountsAsGoneOutsideTheTutorial) {
  Build(std::string(networking::kNilIdentifier));
  // The result carries the nil identifier as well, matching the id given to Build; under the
  // default opponent id the map would be taken as incomplete.
  screen->SetupResults(Results(Mine(3, 10), Theirs(1, std::string(networking::kNilIdentifier))));
  Present();
  EXPECT_FALSE(bench.IsVisible("Compare"));
  EXPECT_TRUE(screen->OpponentLeft());
  Drop();

  Build(std::string(networking::kNilIdentifier), true);
  Present();
  EXPECT_FALSE(screen->OpponentLeft()) << "the tutorial's bot stays";
}

TEST_F(EndMatchTest, ThePlayerLeftNoticeCountsOnlyForTheOpponentUntilDismissal) {
  Build();
  Present();
  // The notice carries an id that is compared with the opponent's, so the player's own leaving
  // does not count.
  client->Left(backend.Login().PlayerId());
  EXPECT_FALSE(screen->OpponentLeft());
  client->Left(kOpponentId);
  EXPECT_TRUE(screen->OpponentLeft());
  host->DismissViewController(screen);
  // The handler must be gone from the client, or a later notice would call into a dismissed
  // screen.
  EXPECT_EQ(client->leftMatch, nullptr);
}

TEST_F(EndMatchTest, DismissalCancelsTheAvatarsStillLoading) {
  Build();
  Present();
  host->DismissViewController(screen);
  // AnswerAll is not called here, so both avatar requests, one per player, are still pending when
  // the screen is dismissed.
  ASSERT_EQ(pictures->requests.size(), 2u);
  EXPECT_TRUE(pictures->requests[0].cancelled);
  EXPECT_TRUE(pictures->requests[1].cancelled);
}

TEST_F(EndMatchTest, AnOnboardingLossInTheTutorialOffersARetryAndShowsTheCoachForTheBot) {
  struct Case {
    const char* name;
    bool tutorial;
    int16_t mine, theirs;
    bool retry;
  };
  // The retry label needs both a loss and the tutorial flag; the second and third cases each drop
  // one of the two. The coach's face depends on the bot's nil id alone, so it is expected in all
  // three.
  for (const Case& c : {Case{"lost in the tutorial", true, 1, 2, true}, Case{"won", true, 2, 1, false},
                        Case{"lost outside the tutorial", false, 1, 2, false}}) {
    Build(std::string(networking::kNilIdentifier), c.tutorial);
    screen->SetupOnboardingResults(Results(Mine(c.mine, 0), Theirs(c.theirs, std::string(networking::kNilIdentifier))));
    EXPECT_EQ(bench.TextOf("ContinueLabel") == "build_try_again", c.retry) << c.name;
    const auto& face = bench.Driver().Get<ui::Image>("OpponentFace")->GetSprite();
    EXPECT_EQ(face ? face->name : "", "coach") << c.name;
    Drop();
  }
}

TEST_F(EndMatchTest, EmojisAndPhrasesGoToTheBubblesOfTheirPlayerNumber) {
  Build();
  // Bubbles are indexed in creation order, 0 for the player and 1 for the opponent. Checking the
  // count first keeps the indexing below in range.
  ASSERT_EQ(screens.emojis.size(), 2u);
  Present();
  screen->ShowEmoji(kOpponentNumber, "wow");
  EXPECT_FALSE(screens.emojis[0]->GetGameObject().ActiveSelf());
  EXPECT_TRUE(screens.emojis[1]->GetGameObject().ActiveSelf());
  screen->ShowSpeech(kPlayerNumber, "gg");
  EXPECT_TRUE(screens.speeches[0]->GetGameObject().ActiveSelf());
  // Both calls must return without effect for number 7, as there is no handler to pass the
  // expression to.
  screen->ShowEmoji(7, "wow");
  screen->ShowSpeech(7, "gg");
  EXPECT_EQ(View().HandlerOf(7), nullptr) << "an unknown player number is ignored";
}

TEST_F(EndMatchTest, AMutedChatShowsNoEmojiButStillTheForfeit) {
  preferences.ToggleChat();
  // The preference is toggled, not set, so this confirms that it landed on muted before the screen
  // is built.
  ASSERT_TRUE(preferences.GetChatMuted());
  Build();
  Present();
  screen->ShowEmoji(kOpponentNumber, "wow");
  EXPECT_FALSE(screens.emojis[1]->GetGameObject().ActiveSelf());
  Result theirs = Theirs(3);
  theirs.Forfeited = true;
  screen->SetupResults(Results(Mine(0, 10), theirs));
  // The same bubble that stayed hidden for the emoji now appears: muting filters chat, while a
  // forfeit is part of the result.
  EXPECT_TRUE(screens.emojis[1]->GetGameObject().ActiveSelf());
}

TEST_F(EndMatchTest, AForfeitShowsTheForfeitBubbleOfThePlayerWhoForfeited) {
  Build();
  Result theirs = Theirs(3);
  theirs.Forfeited = true;
  // The bubble comes from the results themselves, so it is active even before the screen is
  // presented.
  screen->SetupResults(Results(Mine(0, 10), theirs));
  EXPECT_FALSE(screens.emojis[0]->GetGameObject().ActiveSelf());
  EXPECT_TRUE(screens.emojis[1]->GetGameObject().ActiveSelf());
}

TEST_F(EndMatchTest, TheSequenceMutesUnlistedRootTracksWithTheirChildren) {
  Build();
  screen->SetupResults(Results(Mine(3, 100), Theirs(1)));
  // RewardsCoinsAnimation is a child of RewardsAnimation. Naming a child does not bring it back
  // when its root is left out, so a track list has to name roots.
  View().PlayAnimation({"ScoreAnimation", "RewardsCoinsAnimation"}, nullptr);
  const ui::SequenceTrack* rewards = View().animationPlayer.Get()->FindTrack("RewardsAnimation");
  ASSERT_NE(rewards, nullptr);
  EXPECT_TRUE(rewards->children.at(0).muted) << "listed, but its root is not";
  // Mute flags are worked out again on each call and changed in place, which is why the track
  // pointer found earlier shows the new state.
  View().PlayAnimation({"RewardsAnimation"}, nullptr);
  EXPECT_FALSE(rewards->children.at(0).muted) << "not listed, but its root is";
}

TEST_F(EndMatchTest, TheBalloonsGrowAndSettleAndIgnoreTheMessageShownAlready) {
  Build();
  View().ShowPlayerMessageBalloon("Hi");
  bench.RunFrames(1);
  engine::GameObject& balloon = *View().playerBalloon.Get();
  EXPECT_TRUE(balloon.ActiveSelf());
  bench.RunSeconds(0.5f);
  EXPECT_NEAR(balloon.GetTransform().LocalScale().x, 1.0f, 1e-4f);
  // A restarted animation would put the scale below 1 again, as the new text does further down.
  // Staying at 1 a frame later shows that the repeated text was dropped.
  View().ShowPlayerMessageBalloon("Hi");
  bench.RunFrames(1);
  EXPECT_NEAR(balloon.GetTransform().LocalScale().x, 1.0f, 1e-4f) << "the same text again: nothing";
  View().ShowPlayerMessageBalloon("Bye");
  bench.RunFrames(2);
  EXPECT_LT(balloon.GetTransform().LocalScale().x, 1.0f);
  EXPECT_EQ(bench.TextOf("PlayerMessage"), "Bye");
}

}  // namespace
}  // namespace match_flow
