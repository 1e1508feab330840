// The in-match overlay built from its registered templates on the screen bench: what HideEverything leaves, the null
// parts before assembly, the buttons, the ping colours, the goal-message queue over a recording banner, the match
// point at the banner's end, the special-power button, the stamina glow and particles, the attribute slide, the goal
// markers and the back key.

#include "ui/screens/match_flow/gameplay_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "metagame/clients/log_capture_test_support.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/match_flow/gameplay_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/shared/ui_constants.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

// The fixture registers RecordingBanner under this name and hands the name to the overlay's
// factory, so goal and set-up calls end up in a journal instead of playing an animation.
constexpr const char* kBannerTemplate = "TestScoreChangeView";

// A goal banner that records its calls and raises its end on demand.
class RecordingBanner final : public engine::Component, public IGameplayScoreChangeView {
 public:
  ui::RectTransform* PlayerRectTransform() override { return nullptr; }
  ui::RectTransform* OpponentRectTransform() override { return nullptr; }
  void SetParent(engine::Transform& parent) override { GetGameObject().GetTransform().SetParent(&parent, false); }
  void Setup(const std::string& playerName, const std::string& opponentName, IGameplayCamera*, float,
             std::function<void()> ended) override {
    // The camera and the float are left out of the journal, so expectations compare the names
    // alone, as in "Setup(Ann,Bob)".
    calls.push_back("Setup(" + playerName + "," + opponentName + ")");
    // Callbacks are appended, not replaced: after a second Setup, End would call both. The
    // parameter is taken by value and moved from here.
    ends.push_back(std::move(ended));
  }
  void SetPlayerScored(const std::string& a, const std::string& b) override {
    calls.push_back("SetPlayerScored(" + a + "," + b + ")");
  }
  void SetOpponentScored(const std::string& a, const std::string& b) override {
    calls.push_back("SetOpponentScored(" + a + "," + b + ")");
  }
  void Hide() override {
    // The journal entry comes first, then the end is raised, so hiding this banner also reaches
    // whoever waits for its end. StartMatch relies on that through HideEverything, and the
    // match-point test has to count triggers after it.
    calls.push_back("Hide");
    End();
  }
  void SetupPlayerProfileImage(const std::optional<engine::Sprite>&) override {}
  void SetupOpponentProfileImage(const std::optional<engine::Sprite>&) override {}
  void End() {
    // The callbacks stay in the list, so each further End calls them again; the match-point test
    // needs this to show that its banner fires once. Empty ones are skipped because calling an
    // empty std::function throws.
    for (const auto& end : ends) {
      if (end) end();
    }
  }
  Lines calls;
  std::vector<std::function<void()>> ends;
};

// Each test gets a fresh overlay assembled from templates. The templates are registered before the
// factory is called, because the factory is given template names rather than objects.
class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() {
    RegisterViewBuilders(bench.World());
    bench.World().RegisterTemplate(kBannerTemplate,
                                   [](engine::GameObject& root) { root.AddComponent<RecordingBanner>(); });
    overlay =
        CreateGameplayViewController(bench.World(), kGameplayViewBuilder, kGameplayScoresViewBuilder, kBannerTemplate,
                                     shared::kShortLivedMessageViewBuilder, true, nullptr, nullptr, nullptr, &texts);
  }
  // Destroy runs while the bench and the texts are still alive; the members themselves go after
  // this body has finished.
  ~OverlayTest() override { overlay->Destroy(); }

  GameplayView& View() { return *overlay->TView(); }
  // The cast is unchecked. It holds because the fixture builds the panel from
  // kGameplayScoresViewBuilder, which adds a GameplayScoresView; on a controller that still has
  // its null panel it must not be used.
  GameplayScoresView& Panel() { return static_cast<GameplayScoresView&>(View().GameplayScoresView()); }
  RecordingBanner& Banner() { return static_cast<RecordingBanner&>(View().GameplayScoreChangeView()); }
  bool Shown(const char* name) { return bench.IsVisible(name); }
  // HideEverything takes the scores and the forfeit button away, so the calls that show them have
  // to follow it. Every test that starts here finds two banner calls in the journal already: the
  // set-up and the Hide.
  void StartMatch() {
    overlay->Setup("Ann", "Bob", 120, 80, 1.0f);
    overlay->Present();
    overlay->HideEverything();
    overlay->ShowTrophies();
    overlay->ShowScores();
    overlay->SetForfeitVisible(true);
    bench.RunFrames(1);
  }

  // Declaration order matters: members are destroyed in reverse, so the overlay pointer is
  // released before the texts and the bench it was built with.
  testing_screens::ScreenBench bench;
  ::testing_support::KeyLocalization texts;
  std::shared_ptr<GameplayViewController> overlay;
};

TEST_F(OverlayTest, TheShortSetupFillsNamesAndTrophiesAndTheMatchShowsItsScores) {
  StartMatch();
  overlay->SetupScore("2", "1");
  EXPECT_EQ(bench.TextOf("textNamePlayer"), "Ann");
  EXPECT_EQ(bench.TextOf("textNameOpponent"), "Bob");
  EXPECT_EQ(bench.TextOf("textTrophiesPlayer"), "120");
  EXPECT_EQ(bench.TextOf("textScorePlayer"), "2");
  EXPECT_EQ(bench.TextOf("textScoreOpponent"), "1");
  // SetupScore writes the score labels without announcing a goal: the journal still holds just the
  // two entries left by StartMatch.
  EXPECT_THAT(Banner().calls, ElementsAre("Setup(Ann,Bob)", "Hide"));
  EXPECT_TRUE(Shown("forfeitButton"));
  EXPECT_FALSE(Shown("containerStringPlayer")) << "ShowScores hides the string panels the set-up showed";
}

TEST_F(OverlayTest, TheFullSetupColoursNamesFromThePaletteSwappedOnRequestAndHidesAMissingStringIcon) {
  using shared::UIConstants;
  // Both passes run on the same overlay, so the second also proves that a new set-up replaces the
  // colours of the one before.
  for (bool swap : {false, true}) {
    GameplayFullSetup setup;
    setup.players.homeName = "Ann";
    setup.players.swapPlayersColors = swap;
    // A default sprite is enough to make the home icon present. The opponent's is left unset, and
    // that difference decides which image object stays active below.
    setup.players.homeStringIcon = engine::Sprite{};
    overlay->Setup(setup);
    front_end::CustomGradient& player = *Panel()._player.nameBackgroundGradient.Get();
    front_end::CustomGradient& opponent = *Panel()._opponent.nameBackgroundGradient.Get();
    EXPECT_EQ(player.StartColor,
              swap ? UIConstants::MatchOpponentBackgroundStartColor : UIConstants::MatchPlayerBackgroundStartColor);
    EXPECT_EQ(opponent.EndColor,
              swap ? UIConstants::MatchPlayerBackgroundEndColor : UIConstants::MatchOpponentBackgroundEndColor);
    EXPECT_TRUE(bench.Driver().Find("imageStringPlayer")->ActiveSelf());
    EXPECT_FALSE(bench.Driver().Find("imageStringOpponent")->ActiveSelf());
  }
  overlay->ShowMatchPointMessage(true);  // swapped: the local player's banner takes the opponent's gradient
  EXPECT_EQ(Panel()._matchPointGradient.Get()->Gradient().Evaluate(0.0f),
            Panel()._opponentMatchPointGradientColor.Evaluate(0.0f));
}

TEST_F(OverlayTest, HideEverythingHidesScoresButtonsAndBannerOnly) {
  StartMatch();
  // The template starts the skip button and both serve dots inactive. Without these two calls the
  // skip button's check could pass with nothing having been hidden, and dotServePlayer would not
  // be active to be kept.
  overlay->SetupSkipCallback([] {});
  overlay->SetService(true);
  overlay->HideEverything();
  for (const char* hidden : {"scoreContainerPlayer", "scoreContainerOpponent", "containerStringPlayer",
                             "containerStringAttributesOpponent", "forfeitButton", "skipButton"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  for (const char* kept : {"trophiesContainerPlayer", "trophiesContainerOpponent", "staminaBarPlayer",
                           "staminaBarOpponent", "dotServePlayer", "textPing", "specialPowerButton"}) {
    // The kept parts are checked by their own active flag, not by visibility, so
    // specialPowerButton is judged by its root object and not by the images under it.
    EXPECT_TRUE(bench.Driver().Find(kept)->ActiveSelf()) << kept;
  }
  EXPECT_EQ(Banner().calls.back(), "Hide");
}

TEST_F(OverlayTest, BeforeAssemblyEveryCallDoesNothingAndEachStaminaViewIsNew) {
  // Constructed directly instead of through the factory, so no scores panel or banner has been
  // installed and each call below meets the null parts.
  auto bare =
      std::make_shared<GameplayViewController>(bench.World(), nullptr, kGameplayViewBuilder, nullptr, nullptr, nullptr);
  bare->Setup("Ann", "Bob", 1, 2, 1.0f);
  bare->HideEverything();
  bare->SetupHomeScore("1", "0");
  bare->SetupForfeitButton([] { FAIL() << "no panel, no button"; });
  bare->SetupDebug(300, "");
  bare->ShowShortLivedMessage("out");
  // Both references are held at the same time and must name different objects, so handing out one
  // shared null view would fail here.
  front_end::IStaminaView& first = bare->GetStaminaView();
  front_end::IStaminaView& second = bare->GetStaminaView();
  EXPECT_NE(&first, &second);
  EXPECT_NE(dynamic_cast<NullStaminaView*>(&first), nullptr);
  first.SetHomeStamina(0.1f);
  bench.RunSeconds(1.0f);
  bare->Destroy();
}

// The order of the steps is the point: banner, set-up, then panel. The end callback is tied to the
// panel present during Setup, so the match point armed on the later panel is never triggered by
// this banner and its trigger log stays empty.
TEST_F(OverlayTest, APanelInstalledAfterTheSetupIsNotToldOfBannerEnds) {
  auto late =
      std::make_shared<GameplayViewController>(bench.World(), nullptr, kGameplayViewBuilder, nullptr, nullptr, nullptr);
  late->SetScoreChangeAnimationView(*bench.World().Instantiate(kBannerTemplate));
  late->Setup("Ann", "Bob", 1, 2, 1.0f);  // the banner's end goes to the null panel of this moment
  late->SetScoresView(*bench.World().Instantiate(kGameplayScoresViewBuilder));
  auto& panel = static_cast<GameplayScoresView&>(late->GetGameplayScoresView());
  late->ShowMatchPointMessage(false);
  static_cast<RecordingBanner&>(late->TView()->GameplayScoreChangeView()).End();
  EXPECT_TRUE(panel._matchPointAnimator.Get()->TriggerLog().empty());
  late->Destroy();
}

TEST_F(OverlayTest, TheForfeitButtonKeepsItsCallbackWhileHidden) {
  StartMatch();
  bench.Tap("forfeitButton");  // no callback yet: nothing
  int forfeits = 0;
  overlay->SetupForfeitButton([&forfeits] { ++forfeits; });
  overlay->SetForfeitVisible(false);
  EXPECT_FALSE(Shown("forfeitButton"));
  overlay->SetForfeitVisible(true);
  // The tap has to land for the count to mean anything, hence ASSERT. A count of 1 shows that the
  // callback outlived the hiding and that the tap made before it was set was not saved up.
  ASSERT_TRUE(bench.Tap("forfeitButton"));
  EXPECT_EQ(forfeits, 1);
}

TEST_F(OverlayTest, PingColoursByThresholdAndTheTextStaysEmpty) {
  StartMatch();
  // The values sit on both sides of each limit: 99 is still green, 100 already yellow, 199 still
  // yellow and 200 already red, so each limit belongs to the slower band.
  const struct {
    int32_t ping;
    engine::Color color;
  } cases[] = {{99, GameplayScoresView::kPingGreen},
               {100, GameplayScoresView::kPingYellow},
               {199, GameplayScoresView::kPingYellow},
               {200, GameplayScoresView::kPingRed}};
  for (const auto& c : cases) {
    overlay->SetupDebug(c.ping, "lost:3");
    EXPECT_EQ(Panel()._imgPing.Get()->Color(), c.color) << c.ping;
    EXPECT_EQ(Panel()._textPing.Get()->Color(), c.color) << c.ping;
    EXPECT_EQ(bench.TextOf("textPing"), "") << c.ping;
  }
}

TEST_F(OverlayTest, ServiceShowsExactlyOneOwnerMarker) {
  StartMatch();
  // The dots start inactive, so this first call proves that one is lit. The second call proves
  // that the change of server also puts the other one out.
  overlay->SetService(false);
  EXPECT_FALSE(Shown("dotServePlayer"));
  EXPECT_TRUE(Shown("dotServeOpponent"));
  overlay->SetService(true);
  EXPECT_TRUE(Shown("dotServePlayer"));
  EXPECT_FALSE(Shown("dotServeOpponent"));
}

TEST_F(OverlayTest, GoalMessagesKeepOnePerTypeForTheirTime) {
  StartMatch();
  // The home score comes first in the arguments, so "0","1" from the opponent's call reaches the
  // banner as SetOpponentScored(0,1).
  overlay->SetupOpponentScore("0", "1");
  EXPECT_EQ(Banner().calls.size(), 2u) << "starts on the first update";
  bench.RunFrames(1);
  EXPECT_EQ(Banner().calls.back(), "SetOpponentScored(0,1)");
  bench.RunSeconds(1.0f);
  overlay->SetupHomeScore("1", "1");  // the opponent's goal holds the queue for 1.2 s
  bench.RunSeconds(0.3f);
  // About 1.3 s have passed, so the 1.2 s hold is over. An empty queue shows that the "1","1" goal
  // sent at 1.0 s is not waiting behind it; it never appears in the journal.
  EXPECT_EQ(View().QueuedMessageCount(), 0u);
  overlay->SetupHomeScore("2", "1");
  bench.RunSeconds(0.5f);
  overlay->SetupHomeScore("3", "1");  // dropped: 0.5 s into a 0.7 s message
  // 0.5 s and 0.3 s make 0.8 s since the "2","1" goal, past its 0.7 s. The next home goal is
  // therefore accepted, where the one sent at 0.5 s was not.
  bench.RunSeconds(0.3f);
  overlay->SetupHomeScore("4", "1");
  bench.RunFrames(2);
  EXPECT_THAT(Banner().calls, ElementsAre("Setup(Ann,Bob)", "Hide", "SetOpponentScored(0,1)", "SetPlayerScored(2,1)",
                                          "SetPlayerScored(4,1)"));
}

TEST_F(OverlayTest, TheMatchPointBannerFiresAtTheNextGoalBannerEndOnce) {
  StartMatch();
  ui::Animator& animator = *Panel()._matchPointAnimator.Get();
  const size_t before = animator.TriggerLog().size();  // HideEverything ended a banner before anything was armed
  overlay->ShowMatchPointMessage(true);
  EXPECT_EQ(bench.TextOf("matchPointText"), "MATCH_POINT_TEXT");
  EXPECT_EQ(animator.TriggerLog().size(), before) << "only at the banner's end";
  // The first end uses up the armed message; the second must find nothing armed. Comparing the log
  // from the earlier count onwards keeps triggers from the start of the match out of the result.
  Banner().End();
  Banner().End();
  EXPECT_THAT(
      std::vector<std::string>(animator.TriggerLog().begin() + static_cast<long>(before), animator.TriggerLog().end()),
      ElementsAre("MatchPoint"));
}

TEST_F(OverlayTest, TheSpecialPowerButtonCallsOncePerChargeAndFreezesWhileQueued) {
  StartMatch();
  int presses = 0;
  overlay->SetupSpecialPowerTrigger(true, [&presses] { ++presses; });
  EXPECT_FALSE(Shown("specialPowerBarPlayer")) << "the button replaces the bars";
  // A bar at 1.0 together with the first flag brings up the charged button. The second flag, used
  // further down, is the queued state that freezes the fill.
  overlay->InstantlyUpdateLocalPlayerPowerBar(1.0f);
  overlay->UpdateSpecialPowerTrigger(true, false, false);
  bench.RunFrames(2);
  ASSERT_TRUE(Shown("specialPowerCharged"));
  bench.Tap("specialPowerCharged");
  bench.Tap("specialPowerCharged");
  // Two taps, one call: after a press the button gives nothing more for the same charge.
  EXPECT_EQ(presses, 1);

  overlay->InstantlyUpdateLocalPlayerPowerBar(0.2f);
  overlay->UpdateSpecialPowerTrigger(false, true, false);
  // The new target of 0.9 arrives while queued, so a full second later the fill still reads 0.2.
  // Once the queued flag is cleared, one frame moves it above 0.2, which shows that the target was
  // kept and not dropped. The last check asks for "greater" because the fill is still on its way.
  overlay->UpdateLocalPlayerPowerBar(0.9f);
  bench.RunSeconds(1.0f);
  GameplaySpecialPowerButton& button = *Panel()._specialPowerButton.Get();
  EXPECT_FLOAT_EQ(button.fillImage.Get()->FillAmount(), 0.2f);
  EXPECT_TRUE(Shown("specialPowerQueued"));
  EXPECT_FALSE(Shown("specialPowerEmpty"));
  overlay->UpdateSpecialPowerTrigger(false, false, false);
  bench.RunFrames(1);
  EXPECT_GT(button.fillImage.Get()->FillAmount(), 0.2f);
  EXPECT_FALSE(Shown("specialPowerQueued"));
}

TEST_F(OverlayTest, ADisabledTriggerStaysHidden) {
  StartMatch();
  overlay->SetupSpecialPowerTrigger(false, nullptr);
  // A disabled trigger must also survive a power update: the bar's new value may not bring any of
  // the button's images back.
  overlay->UpdateLocalPlayerPowerBar(0.5f);
  bench.RunSeconds(0.5f);
  for (const char* image : {"specialPowerEmpty", "specialPowerFill", "specialPowerCharged", "specialPowerQueued"}) {
    EXPECT_FALSE(Shown(image)) << image;
  }
  EXPECT_TRUE(Shown("specialPowerBarPlayer"));
}

TEST_F(OverlayTest, TheStaminaGlowFadesInThenPulsesAndTheParticlesFollowTheLowStamina) {
  StartMatch();
  GameplayStaminaBarView& bar = *Panel()._player.staminaBar.Get();
  GameplayScoresStaminaEffect& glow = *bar._staminaEffect.Get();
  front_end::IStaminaView& stamina = overlay->GetStaminaView();
  stamina.SetHomeStamina(0.8f);
  EXPECT_EQ(bar._staminaImage.Get()->Color(), bar._barColorGradient.Evaluate(0.8f));
  EXPECT_FALSE(glow.gradient.Get()->Enabled());

  // Just under the 0.5 limit, so the medium glow starts. It begins almost transparent, which is
  // why the alpha is checked before any frame has run.
  stamina.SetHomeStamina(0.49f);
  EXPECT_EQ(glow.CurrentColor().r, GameplayStaminaBarView::mediumStaminaEffect.r);
  EXPECT_LT(glow.CurrentColor().a, 10) << "the glow starts transparent";
  bench.RunSeconds(0.4f);
  EXPECT_EQ(glow.CurrentColor().a, 93);  // 132 - 0.15 x 255, truncated
  // Starting at the opposite extremes makes the first frame overwrite both values.
  uint8_t low = 255, high = 0;
  for (int frame = 0; frame < 60; ++frame) {
    stamina.SetHomeStamina(0.45f);  // the same colour each step: the pulse goes on
    bench.RunFrames(1);
    low = std::min(low, glow.CurrentColor().a);
    high = std::max(high, glow.CurrentColor().a);
  }
  // A swing of 0.15 x 255 = 38.25 around 132 spans about 93 to 170. The limits of 95 and 168 leave
  // room for frames that do not land on the turning points.
  EXPECT_LE(low, 95);
  EXPECT_GE(high, 168);
  glow.SetColor({255, 230, 116, 10}, true);  // another alpha only: the pulse goes on
  bench.RunFrames(1);
  // A restarted glow would be near the requested alpha of 10 after one frame; a value above 80
  // means that the running pulse was left alone.
  EXPECT_GT(glow.CurrentColor().a, 80);

  ui::ParticleSystem& particles = *bar._lowStaminaParticleSystem.Get();
  for (int step = 0; step < 3; ++step) stamina.SetHomeStamina(0.2f);
  EXPECT_TRUE(particles.IsPlaying()) << "plays while low, never flipped each step";
  EXPECT_EQ(glow.CurrentColor().r, GameplayStaminaBarView::lowStaminaEffect.r);
  for (int frame = 0; frame < 30; ++frame) {  // the fade from the medium glow to the low one, low each step
    stamina.SetHomeStamina(0.2f);
    bench.RunFrames(1);
  }
  low = 255, high = 0;
  for (int frame = 0; frame < 60; ++frame) {
    stamina.SetHomeStamina(0.2f);  // the low glow settles and pulses
    bench.RunFrames(1);
    // The colour is checked on every frame, after the 30 frames given to the change of glow, so
    // repeating the same low request must not start that change again.
    EXPECT_EQ(glow.CurrentColor().g, GameplayStaminaBarView::lowStaminaEffect.g);
    low = std::min(low, glow.CurrentColor().a);
    high = std::max(high, glow.CurrentColor().a);
  }
  EXPECT_LE(low, 95);
  EXPECT_GE(high, 168);
  stamina.SetHomeStamina(0.6f);
  EXPECT_FALSE(particles.IsPlaying());
  // The particles stop at once, but the glow gets half a second to fade before its gradient is
  // expected to be disabled.
  bench.RunSeconds(0.5f);
  EXPECT_FALSE(glow.gradient.Get()->Enabled()) << "off from 0.5 up";
  stamina.SetHomeStamina(0.3f);
  stamina.SetHomeStamina(0.6f);  // off during the fade in: a later request starts it again
  // On, off and on again without a frame in between: the fade-out begun by 0.6 must not switch off
  // the glow that this request wants. At 0.3 the glow is the medium one, while 0.2 above gave the
  // low one.
  stamina.SetHomeStamina(0.3f);
  bench.RunSeconds(0.5f);
  EXPECT_TRUE(glow.gradient.Get()->Enabled());
  EXPECT_EQ(glow.CurrentColor().g, GameplayStaminaBarView::mediumStaminaEffect.g);
}

TEST_F(OverlayTest, AttributeRowsSlideInAfterTheDelayOverThreeSeconds) {
  const assets::ItemAttributeData serve(std::make_shared<assets::IntegerDisplayFormatter>(),
                                        assets::AttributeIdentifierType::SERVE, 10.0f, 100.0f, true, texts);
  overlay->TView()->GameplayScoresView().SetupPlayerAttributes({serve});
  ASSERT_EQ(Panel()._player.attributeRows.size(), 1u);
  engine::Transform& row = Panel()._player.attributeRows[0].Get()->GetGameObject().GetTransform();
  // Read before Present, because Present moves the row 300 units to the left at once and this is
  // the place it must return to.
  const float place = row.LocalPosition().x;
  overlay->Present();
  EXPECT_FLOAT_EQ(row.LocalPosition().x, place - 300.0f);
  bench.RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(row.LocalPosition().x, place - 300.0f) << "waits 0.2 s";
  // 0.15 s + 3.1 s = 3.25 s, just past the 0.2 s delay and the 3 s slide, so the row must have
  // arrived.
  bench.RunSeconds(3.1f);
  EXPECT_FLOAT_EQ(row.LocalPosition().x, place);
}

TEST_F(OverlayTest, GoalMarkersLightOneByOneAndTheLastCompletesAfterTheRowHasGone) {
  overlay->SetupScoreMarker(3);
  EXPECT_TRUE(Shown("scoreMarkerGroupView"));
  EXPECT_EQ(bench.TextOf("scoreMarkerObjective"), "tutorial_v2_basic_swipe_objective");
  front_end::ScoreMarkerGroupView& row = *View()._scoreMarkerGroupView.Get();
  // ASSERT, because the loop below asks for markers 0 to 2 and uses the results without a null
  // check.
  ASSERT_EQ(row.MaxScore(), 3);
  EXPECT_EQ(row._canvasGroup.Get()->Alpha(), 1.0f);
  int completions = 0;
  // All three goals arrive with no frame between them. The first two completions run straight
  // away, and just the one that fills the row is held back.
  for (int i = 0; i < 3; ++i) overlay->IncreaseScore([&completions] { ++completions; });
  EXPECT_EQ(completions, 2) << "the last waits for the lighting and the out animation";
  bench.RunSeconds(1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(row.GetScoreMarkerViewAt(i)->_on.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(completions, 2);
  // 0.5 s colour part, 0.2 s pause, 2 pulse delays of 0.1 s, the 0.25 s fade.
  bench.RunSeconds(1.15f + 0.05f);
  // The parts add up to 0.5 + 0.2 + 0.2 + 0.25 = 1.15 s, and the extra 0.05 s absorbs frame steps.
  // The lighting itself had the full second before this.
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(row._canvasGroup.Get()->Alpha(), 0.0f);
}

// A child screen without a view that records its back key.
class BackRecorder final : public framework::ViewController {
 public:
  BackRecorder(Lines& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void PresentImplementation() override {}
  void DismissImplementation() override {}
  void Present() override {}
  void Dismiss() override {}
  framework::View* View() override { return nullptr; }
  void Destroy() override {}
  void Back() override { journal_.push_back(name_); }

 private:
  // Held by reference and written by Back alone. The test's journal is a local that is gone when
  // the fixture destroys the overlay, so Destroy must not touch it.
  Lines& journal_;
  std::string name_;
};

TEST_F(OverlayTest, TheBackKeyGoesToTheTopThenTheChildrenThenTheSkipCallback) {
  Lines journal;
  overlay->OnApplicationBackKeyPressed();  // nothing presented, no children, no callback: the overlay's own Back
  overlay->PresentViewController(std::make_shared<BackRecorder>(journal, "top"));
  overlay->SetEmojiPanelViewController(std::make_shared<BackRecorder>(journal, "panel"));
  overlay->AttachViewController(std::make_shared<BackRecorder>(journal, "other"));
  overlay->SetupSkipCallback([&journal] { journal.push_back("skip"); });
  // A single press reaches all four receivers. None of them consumes the key, so the order in the
  // journal is the order of the calls.
  overlay->OnApplicationBackKeyPressed();
  EXPECT_THAT(journal, ElementsAre("top", "panel", "other", "skip"));
}

TEST_F(OverlayTest, AnEmojiForAPlayerWithoutAHandlerIsLoggedAndIgnored) {
  // The capture has to exist before the calls whose log lines it collects.
  metagame::testing::LogCapture log;
  overlay->ShowEmoji(7, "smile", 1, 0);
  overlay->ShowSpeech(7, "speech_1", 1, 0);
  overlay->ChangeMuteStatus();  // no handler, nothing to toggle
  EXPECT_NE(log.All().find("No bubble handler for player 7: emoji not shown"), std::string::npos) << log.All();
  EXPECT_NE(log.All().find("No bubble handler for player 7: speech not shown"), std::string::npos) << log.All();
}

}  // namespace
}  // namespace match_flow
