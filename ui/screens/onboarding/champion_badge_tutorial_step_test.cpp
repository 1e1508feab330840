// The champion-badge step over the client's real screen factory on the hub
// bench: a one-step tutorial flow, the fixture login's badge and tutorial
// cache, the fake backend's tutorial route. The cache's notifications drive
// it to a fresh real main hub, its overlay points at the home tab's badge
// button, the badge popup (a stand-in) gets its coach message, and closing
// the popup or showing the tour selection completes the step; leaving the
// home tab, other popups, a replaced hub and late notifications around it.

#include "ui/screens/onboarding/champion_badge_tutorial_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/log_capture_test_support.h"
#include "testing/main_hub/recording_main_hub_presenter.h"
#include "testing/onboarding/recording_champion_badge_tutorial_screens.h"
#include "testing/onboarding/recording_tutorial_screens.h"
#include "ui/framework/framework.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/onboarding/onboarding_test_support.h"
#include "ui/screens/onboarding/tutorial_flow.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

using testing_onboarding::Journal;

// The cache keeps the tutorial's step number under this id, and the finish request carries it too.
// The cases write the number by this id, while BadgeStep reads it back through the Tutorials
// constant.
constexpr const char* kBadgeTutorialId = "champion_badge_tutorial";
constexpr const char* kStepRoute = "metagame.playerHandler.finishTutorialStep";

// Hands out the one step instance it was built with, so a case can look into the very step that
// the flow runs.
class OneStep final : public ITutorialStepFactory {
 public:
  explicit OneStep(std::shared_ptr<metagame::TutorialStep> step) : step_(std::move(step)) {}
  std::vector<std::shared_ptr<metagame::TutorialStep>> CreateTutorialFlow() override { return {step_}; }

 private:
  std::shared_ptr<metagame::TutorialStep> step_;
};

// The badge cache as the step reads it, with the current badge taken away.
class BadgeWithoutCurrent final : public testing::ForwardedObservers<metagame::IChampionBadgeCacheReadonly> {
 public:
  using ForwardedObservers::ForwardedObservers;
  bool HasBadge() const override { return real_.HasBadge(); }
  // HasBadge still answers from the real cache while this returns null, which makes the
  // contradictory state that the last case needs.
  const metagame::ChampionBadge* CurrentBadge() const override { return nullptr; }
  const metagame::ChampionBadge* NextBadge() const override { return real_.NextBadge(); }
  int32_t HardCurrency() const override { return real_.HardCurrency(); }
  int32_t Level() const override { return real_.Level(); }
  const std::string& TourId() const override { return real_.TourId(); }
  bool UsedLastChance() const override { return real_.UsedLastChance(); }
  bool HasJustUnlocked() const override { return real_.HasJustUnlocked(); }
  bool JustBecameFull() const override { return real_.JustBecameFull(); }
  int64_t ExpiresAt() const override { return real_.ExpiresAt(); }
  bool IsExpired() const override { return real_.IsExpired(); }
  bool IsLastLevel() const override { return real_.IsLastLevel(); }
  bool IsFirstLevel() const override { return real_.IsFirstLevel(); }
  bool IsNewLevel() const override { return real_.IsNewLevel(); }
  std::string Group() const override { return real_.Group(); }
  int32_t RefuseCount() const override { return real_.RefuseCount(); }
  // The updates do nothing, so a call through this wrapper leaves the fixture's real badge cache
  // as it was.
  void UpdateAfterClaim() override {}
  void UpdateAfterLastChance() override {}
  void UpdateAfterMatch(int32_t) override {}
  void SetCurrentBadgeFullAsSeen() override {}
  bool HasSeenCurrentBadgeFull() const override { return real_.HasSeenCurrentBadgeFull(); }
};

// Each case runs the step against the bench's real hub and tabs, with recorders in place of the
// wireframe and the badge popup. A case calls Start, sends notifications by hand, lets bench time
// pass and then reads the journal, the overlay and the requests sent.
class ChampionBadgeStepTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  ChampionBadgeStepTest() {
    RegisterViewBuilders(World());
    // A locked shop gives the hub a second tab to switch to.
    auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
    // The threshold is set on a copy, which then replaces the whole configuration; the record
    // already in use is not edited in place.
    record->SetMinimumMatchesToUnlockShop(1000000);
    fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
    // With a presenter the home tab finishes presenting its (no) automatic popups, and then notifies.
    badgeScreens.mainHub = [this] {
      // The hub is built when the step asks for it, not here, so a case can see from the journal
      // that nothing was made before the trigger.
      auto made = factory->CreateGameMainHubViewController();
      // The hub gets a plain pointer to the fixture's presenter, so it has to be gone before the
      // members are destroyed; the destructor replaces it first.
      made->SetPresenter(&presenter);
      return made;
    };
    // Step 1 is the state in which the hand is still to be shown. Showing it moves the number to
    // 2, which the cases read as proof that the guidance ran.
    Tutorials().SetTutorialStep(kBadgeTutorialId, 1);
    // An idle home tab: no friend's challenge waits to open its popup over it, and each popup the home tab opens
    // on its own (the fixture player's bags, season, ...) is closed at once.
    Caches().BattleRequestsCache->UpdateCache(core::Json());
    presenter.finishAtOnce = true;
  }
  ~ChampionBadgeStepTest() override {
    // The flow goes first, while the factory and the step it was built on still exist. Resetting
    // the step gives up only the fixture's share: the factory in steps holds another until the
    // members are destroyed.
    flow.reset();
    step.reset();
    StoryboardPresenter::Dispose(World());
    // The tabs measure with the factory's monitors: the hub goes before the factory.
    wireframe.PresentViewController(std::make_shared<testing_onboarding::RecordingScreen>("end", journal), nullptr);
  }

  metagame::TutorialCache& Tutorials() { return *Caches().TutorialCache; }
  metagame::ChampionBadgeCache& Badges() { return *Caches().ChampionBadgeCache; }
  // Expected values are 1 for a hand not yet shown and 2 once step 1 is finished.
  int32_t BadgeStep() { return Tutorials().GetTutorialStep(metagame::Tutorials::ChampionBadgeTutorial); }

  // The step as the only step of a started flow.
  void Start(metagame::IChampionBadgeCacheReadonly* badges = nullptr) {
    // A null argument stands for the login's own badge cache.
    step = std::make_shared<ChampionBadgeTutorialStep>(wireframe, badgeScreens, Bench().AudioPlayer().get(),
                                                       badges ? *badges : Badges(), Tutorials(),
                                                       fx.Clients().CreateTutorialClient(), texts);
    steps = std::make_unique<OneStep>(step);
    flow = std::make_unique<TutorialFlow>(Tutorials(), *steps);
    flow->Start();
  }
  // The home tab's notification, then time for the new hub, its entrance and the hand.
  void TriggerAndSettle() {
    // Only this explicit notification can trigger the step; the call that an observer gets on
    // registering does not count.
    Tutorials().TriggerNotify();
    Bench().RunSeconds(3.0f);
  }
  // The list grows over the whole test, so a case that starts several flows compares the count
  // with the one before.
  std::vector<std::string> StepRequests() { return testing::SentBodies(fx.Backend(), kStepRoute); }
  std::shared_ptr<main_hub::MainHubViewController> Hub() { return step->Hub(); }
  std::shared_ptr<main_hub::MainMenuViewController> Menu() {
    return std::dynamic_pointer_cast<main_hub::MainMenuViewController>(
        Hub()->FindViewController<main_hub::MainMenuViewController>());
  }
  // Null means either that the step has no overlay now or that the overlay has lost its view. The
  // cases use it to check both "not yet" and "removed".
  TutorialOverlayView* OverlayView() { return step->Overlay() ? step->Overlay()->TView() : nullptr; }
  // Needs an overlay, as OverlayVisible does: call it only after the guidance has started. The
  // hand counts as shown only if all its parents are active too.
  bool HandShown() { return OverlayView()->_hand.Get()->GetGameObject().ActiveInHierarchy(); }
  bool OverlayVisible() { return step->Overlay()->Visible(); }
  // The popup opens on the hub that the step holds, so the step learns of it through that hub.
  std::shared_ptr<testing_onboarding::RecordingChampionBadgePopup> OpenBadgePopup() {
    auto popup = std::make_shared<testing_onboarding::RecordingChampionBadgePopup>(World());
    Hub()->PresentViewController(popup);
    return popup;
  }
  // The popup is dismissed before it is destroyed, and the checks that follow see the state one
  // frame later.
  void Close(const std::shared_ptr<framework::ViewController>& popup) {
    popup->DismissViewController();
    popup->Destroy();
    Bench().RunFrames(1);
  }

  testing_main_hub::RecordingMainHubPresenter presenter;
  Journal journal;
  testing_onboarding::RecordingTutorialWireframe wireframe{journal};
  testing_onboarding::RecordingChampionBadgeTutorialScreens badgeScreens{World(), *Bench().Views(), journal};
  std::shared_ptr<ChampionBadgeTutorialStep> step;
  std::unique_ptr<OneStep> steps;
  std::unique_ptr<TutorialFlow> flow;
};

// Walks through the whole guidance in time order, so each check depends on the bench time spent
// before it.
TEST_F(ChampionBadgeStepTest, TheCacheTriggerLeadsThroughAFreshHubToTheBadgeButtonAndThePopupEndsTheStep) {
  ASSERT_TRUE(Badges().HasBadge());
  // A first, new badge is the one that gets explained; a full or already refused one ends step 1
  // without guidance, as a later case shows.
  ASSERT_TRUE(Badges().IsFirstLevel() && Badges().IsNewLevel());
  Start();
  EXPECT_FALSE(step->Triggered()) << "the observer's immediate call never triggers";
  EXPECT_TRUE(journal.empty());

  Tutorials().TriggerNotify();
  EXPECT_TRUE(step->Triggered());
  EXPECT_TRUE(journal.empty()) << "the trigger only starts the first wait";
  // 0.08 s is enough for the first wait and the new hub but too short for the overlay, which is
  // there after another 0.1 s, at 0.18 s.
  Bench().RunSeconds(0.08f);
  // The order matters here: the loading screen has come and gone before the hub is made, and the
  // hub becomes the root last.
  EXPECT_EQ(journal, (Journal{"present loading main_menu", "dismiss loading loading",
                              "active scene " + framework::Framework::RootScene(World())->Name(), "make main hub",
                              "root screen"}));
  EXPECT_EQ(step->Overlay(), nullptr);
  Bench().RunSeconds(0.1f);
  ASSERT_NE(OverlayView(), nullptr);
  EXPECT_EQ(OverlayView()->Parent(), Hub()->View());

  // The badge button slides in with the home tab's entrance: the hand waits for it to hold still.
  Bench().RunSeconds(3.0f);
  EXPECT_EQ(BadgeStep(), 2) << "showing the hand finishes step 1 at once";
  const std::vector<std::string> sent = StepRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("id":"champion_badge_tutorial")"), std::string::npos) << sent[0];
  // The request names the step reached, 2, and not the step just finished, 1.
  EXPECT_NE(sent[0].find(R"("step":2)"), std::string::npos) << sent[0];
  EXPECT_TRUE(OverlayVisible());
  EXPECT_TRUE(HandShown());
  const ui::Image* badge = Menu()->ChampionBadgeHighlightImage();
  EXPECT_NEAR(OverlayView()->HandDestPosition().x, badge->GetTransform().Position().x, 0.01f);
  EXPECT_NEAR(OverlayView()->OverlayTransparency(), 0.75f, 0.01f) << "the darkening converges";
  EXPECT_EQ(OverlayView()->_coachDialog.Get()->_message.Get()->GetText(), "tutorial_champion_badge_1");
  // The hole's position is compared only while the badge's image is active.
  if (badge->IsActiveAndEnabled()) {
    EXPECT_NEAR(OverlayView()->_targetMask.Get()->GetTransform().Position().y, badge->GetTransform().Position().y,
                0.01f)
        << "the hole follows the badge's image";
  }

  // Emptied so that the next comparisons list just what the popup causes.
  journal.clear();
  const auto popup = OpenBadgePopup();
  EXPECT_FALSE(OverlayVisible());
  EXPECT_EQ(journal, (Journal{"popup wallet hidden"}));
  Bench().RunSeconds(5.0f);
  // The text is the key followed by its arguments: 1 is the minimum and 10 the maximum.
  EXPECT_EQ(Bench().TextOf("CoachOverlayMessage"), "tutorial_champion_badge_2(1,10)")
      << "the badge's minimum and maximum gems";
  // The tap ends the coach message and brings the wallet back, but the step stays open until the
  // popup itself closes.
  ASSERT_TRUE(Bench().Tap("CoachOverlayBackdrop"));
  Bench().RunFrames(1);
  EXPECT_EQ(journal, (Journal{"popup wallet hidden", "popup wallet shown"}));
  EXPECT_FALSE(flow->Steps().Finished());

  Close(popup);
  EXPECT_TRUE(flow->Steps().Finished()) << "closing the popup completes the step";
  EXPECT_EQ(OverlayView(), nullptr) << "finishing removed the overlay";
  EXPECT_FALSE(step->Observing());
  // Completing the step sends nothing more; the one request is the one from showing the hand.
  EXPECT_EQ(StepRequests().size(), 1u);
}

TEST_F(ChampionBadgeStepTest, ShowingTheTourSelectionCompletesTheStepAndRemovesTheOverlay) {
  Start();
  TriggerAndSettle();
  ASSERT_TRUE(HandShown());
  // The call is the action under test as well as a check. The step finishes within it, before a
  // frame runs, while the overlay is checked one frame later.
  ASSERT_NE(Menu()->DisplayTourSelection(), nullptr);
  EXPECT_TRUE(flow->Steps().Finished());
  Bench().RunFrames(1);
  EXPECT_EQ(OverlayView(), nullptr);
  EXPECT_FALSE(step->Observing());
}

TEST_F(ChampionBadgeStepTest, AnotherTabOrPopupHidesTheOverlayAndTheHandComesBackOnAnIdleHomeTab) {
  Start();
  TriggerAndSettle();
  ASSERT_TRUE(HandShown());
  const int32_t shopTab = Hub()->TabIndex(screens::ViewControllerFactory::shopTabName);
  const int32_t homeTab = Hub()->TabIndex(screens::ViewControllerFactory::mainMenuTabName);
  // The second tab exists thanks to the locked shop set up in the fixture; without it there would
  // be nothing to switch to.
  ASSERT_GE(shopTab, 0);

  Hub()->Show(shopTab);
  EXPECT_FALSE(OverlayVisible());
  Hub()->Show(homeTab);
  // Coming back to the tab needs the long wait again, whereas after a popup closes the overlay is
  // back within the one frame that Close runs.
  Bench().RunSeconds(3.0f);
  EXPECT_TRUE(OverlayVisible());
  EXPECT_TRUE(HandShown());

  const auto other = std::make_shared<testing_main_hub::RecordingPopup>(World(), "Other", log);
  Hub()->PresentViewController(other);
  EXPECT_FALSE(OverlayVisible());
  Close(other);
  EXPECT_TRUE(OverlayVisible());
  EXPECT_FALSE(flow->Steps().Finished()) << "only the badge popup ends the step";
  EXPECT_EQ(StepRequests().size(), 1u) << "step 1 is finished once";
}

TEST_F(ChampionBadgeStepTest, AReplacedHubTakesTheOverlayAndLateNotificationsReachNothing) {
  Start();
  TriggerAndSettle();
  ASSERT_NE(OverlayView(), nullptr);
  // Another root screen takes the hub's place, and the overlay, being a child of the hub's view,
  // goes with it.
  wireframe.PresentViewController(std::make_shared<testing_onboarding::RecordingScreen>("next", journal), nullptr);
  Bench().RunFrames(1);
  EXPECT_EQ(OverlayView(), nullptr);
  EXPECT_FALSE(flow->Steps().Finished()) << "the step waits for the rest of the login";

  // The number is put back to 1 so that a wrong reaction would show: guiding again would move it
  // to 2.
  Tutorials().SetTutorialStep(kBadgeTutorialId, 1);
  Tutorials().TriggerNotify();
  Bench().RunSeconds(1.0f);
  EXPECT_EQ(OverlayView(), nullptr);
  EXPECT_EQ(BadgeStep(), 1) << "a late notification guides nothing";

  flow->Destroy();
  EXPECT_FALSE(step->Observing()) << "destroying the step drops its observer";
  // No check follows, because this only has to run through with the observer gone.
  Tutorials().TriggerNotify();
}

// Here the step number moves to 2 within Start, before any notification, and the later
// notification finds nothing to do.
TEST_F(ChampionBadgeStepTest, ABadgeThatNeedsNoExplanationFinishesStepOneAtOnceAndNeverTriggers) {
  const metagame::ChampionBadge& first = *Badges().CurrentBadge();
  // Each case sets all three values, since the caches carry over from one to the next. The third
  // holds 4 of at most 10 gems, so it is not full and passes only because the badge is not new.
  const struct {
    const char* name;
    int32_t tutorialStep;
    int32_t gems;
    int32_t refuseCount;
  } cases[] = {
      {"full at step 0", 0, first.MaxHardCurrency(), 0},
      {"full at step 1", 1, first.MaxHardCurrency(), 0},
      {"not new", 1, 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tutorials().SetTutorialStep(kBadgeTutorialId, c.tutorialStep);
    Badges().SetHardCurrency(c.gems);
    Badges().SetRefuseCount(c.refuseCount);
    const size_t before = StepRequests().size();
    Start();
    EXPECT_EQ(BadgeStep(), 2);
    // One request per case: with no earlier requests the counts run 1, 2, 3. Starting from step 0
    // also sends just one.
    EXPECT_EQ(StepRequests().size(), before + 1);
    Tutorials().TriggerNotify();
    Bench().RunSeconds(0.5f);
    EXPECT_FALSE(step->Triggered());
    EXPECT_TRUE(journal.empty());
    // The flow has to go before the next Start, which replaces the factory that this flow was
    // built on.
    flow.reset();
    step.reset();
  }
}

TEST_F(ChampionBadgeStepTest, AHeldBadgeWithoutACurrentOneIsLoggedAndNeverTriggers) {
  // Capturing begins before Start so that a message logged while the flow starts is caught as
  // well.
  metagame::testing::LogCapture logs;
  BadgeWithoutCurrent badges(Badges());
  Start(&badges);
  Tutorials().TriggerNotify();
  Bench().RunSeconds(0.5f);
  EXPECT_FALSE(step->Triggered());
  EXPECT_TRUE(journal.empty());
  EXPECT_NE(logs.All().find(ChampionBadgeTutorialStep::kNoCurrentBadgeLog), std::string::npos);
}

}  // namespace
}  // namespace onboarding
