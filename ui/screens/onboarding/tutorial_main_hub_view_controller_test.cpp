// The tutorial main hub with its home tab on the hub bench over the fixture
// login: from each tutorial state of the tutorial cache, the home tab's
// Play gating and the overlay's highlight (read back from the overlay's
// view), the coach match with its way back to a new hub and the try-again
// message, the wrap-up's closing messages and name entry, and the hand-over
// to the regular hub (the real screen factory's) with the tour selection,
// whose first jump completes the onboarding. Then the hub's own: the
// wallet's profile popup, pauses, the sync popup and its refusals.

#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "metagame/clients/leagues_client.h"
#include "telemetry/game_monitor.h"
#include "testing/main_hub/recording_home_buttons.h"
#include "testing/main_hub/recording_main_hub_presenter.h"
#include "testing/main_hub/recording_main_menu_screens.h"
#include "testing/onboarding/recording_tutorial_hub_screens.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/onboarding/onboarding_test_support.h"
#include "ui/screens/onboarding/storyboard_presenter.h"
#include "ui/screens/onboarding/tutorial_change_player_name_view_controller.h"
#include "ui/screens/onboarding/tutorial_hub_test_support.h"
#include "ui/screens/onboarding/tutorial_main_menu_view_controller.h"
#include "ui/screens/onboarding/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace onboarding {
namespace {

using metagame::Tutorials;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The tutorial cache with the current tutorial replaced.
class CurrentTutorialOverride final : public testing::ForwardedObservers<metagame::ITutorialCacheReadonly> {
 public:
  // The replacement tutorial is fixed for the object's life. Only the two current-tutorial queries
  // below depart from the real cache; the rest is forwarded, writes included, so a change made
  // through the override lands in the real cache.
  CurrentTutorialOverride(metagame::TutorialCache& real, Tutorials current)
      : ForwardedObservers(real), current_(current) {}
  bool LostTutorialMatch() const override { return real_.LostTutorialMatch(); }
  Tutorials GetCurrentTutorial() override { return current_; }
  int32_t GetTutorialStep(Tutorials tutorial) override { return real_.GetTutorialStep(tutorial); }
  // Asks the real cache for the step of the overridden tutorial. Forwarding to its
  // GetCurrentTutorialStep instead would pair this tutorial with the step of whichever one the
  // real cache holds as current.
  int32_t GetCurrentTutorialStep() override { return real_.GetTutorialStep(current_); }
  bool IsOnboardingTutorial() const override { return real_.IsOnboardingTutorial(); }
  void SetLostTutorialMatch(bool value) override { real_.SetLostTutorialMatch(value); }
  bool GetLostTutorialMatch() const override { return real_.GetLostTutorialMatch(); }
  void SetTutorialActiveState(const std::string& id, bool active) override { real_.SetTutorialActiveState(id, active); }
  bool IsTutorialCompleted(Tutorials tutorial) const override { return real_.IsTutorialCompleted(tutorial); }
  bool HasFinishedTutorial() const override { return real_.HasFinishedTutorial(); }
  bool IsChampionBadgeTutorialActive() override { return real_.IsChampionBadgeTutorialActive(); }
  void TriggerNotify() override { real_.TriggerNotify(); }
  int32_t GetLastStepIndex(std::string_view id) const override { return real_.GetLastStepIndex(id); }

 private:
  const Tutorials current_;
};

// Builds the account-found popup as a recording popup and keeps its actions.
class SyncPopups final : public main_hub::IAccountSyncPopupFactory {
 public:
  SyncPopups(engine::World& world, testing_main_hub::TabLog log) : world_(world), log_(std::move(log)) {}
  // The provider and the recovery info are ignored, so a test may pass a null provider. The three
  // actions are only stored, and the test runs them itself to play the user's part; a second call
  // would overwrite the first popup and its actions.
  framework::ViewControllerPtr CreateSyncAccountConfirmationPopup(std::shared_ptr<metagame::ISyncProvider>,
                                                                  const metagame::PlayerRecoveryInfo&,
                                                                  Action cancelAction, Action confirmAction,
                                                                  Action presentedAction) override {
    cancel = std::move(cancelAction);
    confirm = std::move(confirmAction);
    presented = std::move(presentedAction);
    return popup = std::make_shared<testing_main_hub::RecordingPopup>(world_, "Sync", log_);
  }
  // Filled by the factory call, so a test must have had the popup created before it runs one of
  // them.
  Action cancel, confirm, presented;
  std::shared_ptr<testing_main_hub::RecordingPopup> popup;

 private:
  engine::World& world_;
  testing_main_hub::TabLog log_;
};

// Each row gets a hub of its own, because SetLoaded runs the check only on its first call; a
// reused hub would not show what the first check does with the row's state.
TEST_F(TutorialHubTest, EachTutorialStateGatesPlayAndHighlightsItsTarget) {
  struct Case {
    const char* name;
    metagame::Tutorials tutorial;
    int32_t step;
    bool play;
    const char* highlight;  // "play", "bag", "lineup" or "none"
    bool overlayActive;
  };
  // Play is open where the player is meant to leave the hub through it and closed where another
  // target comes first. The step matters as much as the tutorial: the upgrade moves from the bag
  // at step 0 to the lineup tab at step 1, and the wrap-up opens Play only from step 1 on.
  const Case cases[] = {
      {"startup", metagame::Tutorials::GameplayStartupTutorial, 0, true, "none", true},
      {"upgrade: open the bag", metagame::Tutorials::MetagameUpgradeTutorial, 0, false, "bag", true},
      {"upgrade: the card", metagame::Tutorials::MetagameUpgradeTutorial, 1, false, "lineup", true},
      {"coach match", metagame::Tutorials::GameplayMatchTutorial, 0, true, "play", true},
      {"wrap-up: the name", metagame::Tutorials::MetagameWrapupTutorial, 0, false, "none", false},
      {"wrap-up: the tours", metagame::Tutorials::MetagameWrapupTutorial, 1, true, "none", false},
      {"finished", metagame::Tutorials::MetagameWrapupTutorial, 2, true, "none", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is set before the hub is built, so the one check made on loading already finds it.
    Reach(c.tutorial, c.step);
    hub = MakeHub();
    Bench().Wireframe().PresentViewController(hub, nullptr);
    EXPECT_FALSE(hub->Loaded()) << "the first check waits for the home tab's deferred action";
    // One second of bench time lets the home tab's deferred action run, and with it the first
    // check; the expectations below would otherwise read a hub that has not applied its tutorial
    // state.
    Bench().RunSeconds(1.0f);
    EXPECT_TRUE(hub->Loaded());
    EXPECT_EQ(PlayEnabled(), c.play);
    EXPECT_EQ(OverlayActive(), c.overlayActive);
    const std::string highlight = c.highlight;
    if (highlight == "play") {
      EXPECT_TRUE(Overlay().Visible());
      EXPECT_EQ(HandSprite(), Overlay()._handPointing.name);
      EXPECT_NEAR(HolePosition().x, Home()->TView()->GetPlayButtonVisual()->GetTransform().Position().x, 0.01f);
      EXPECT_FALSE(Overlay()._highlightMask.Get()->GetGameObject().ActiveSelf()) << "the match step is not darkened";
    } else if (highlight == "bag") {
      EXPECT_NEAR(HolePosition().x, Home()->TView()->GetBagBg(0)->GetTransform().Position().x, 0.01f);
    } else if (highlight == "lineup") {
      const int32_t lineupIndex = hub->TabIndex("LineUp");
      // Index 3 is kNewItemsTabIndex, the one tab whose highlight carries the message. Stopping
      // here keeps a reordered tab list from showing up as a confusing failure of the message text
      // further down.
      ASSERT_EQ(lineupIndex, 3);
      const ui::Image* background = hub->TView()->GetItemViewAtIndex(lineupIndex)->GetBackground();
      EXPECT_EQ(HandSprite(), Overlay()._handTapping.name);
      EXPECT_NEAR(HolePosition().x, background->GetTransform().Position().x, 0.01f);
      EXPECT_EQ(Overlay()._coachDialog.Get()->_message.Get()->GetText(),
                texts.GetLocalizedString(TutorialMainHubViewController::kNewItemsKey, {}))
          << "index 3 carries the new-items message";
    } else if (c.overlayActive) {
      // Only the startup row gets here: the wrap-up rows also expect no highlight, but their
      // overlay is inactive as a whole, so the hand's own state is not checked for them.
      EXPECT_FALSE(Overlay()._hand.Get()->GetGameObject().ActiveSelf()) << "nothing is pointed at";
    }
    // The rows share one world, so storyboard presenters left by this row are cleared before the
    // next hub is presented in it.
    StoryboardPresenter::ClearAllPresenters(World());
  }
}

TEST_F(TutorialHubTest, ASlotWhoseBagTypeHasNoArtOrConfigIsDrawnEmpty) {
  Reach(metagame::Tutorials::MetagameUpgradeTutorial, 0);
  core::Json unknown = Slot(kNotStarted);
  // The second bag is a copy of the first with nothing but its type changed, so a difference
  // between the two slots can come only from the unknown type.
  unknown["subType"] = "no_such_bag";
  LoadSlots({Slot(kNotStarted), unknown, EmptySlot(), EmptySlot()});
  Open();
  const main_hub::MainMenuView& view = *Home()->TView();
  EXPECT_FALSE(view.GetMatchBagViewAtIndex(0)->panelEmptySlot->GetGameObject().ActiveSelf()) << "a known bag";
  EXPECT_TRUE(view.GetMatchBagViewAtIndex(1)->panelEmptySlot->GetGameObject().ActiveSelf());
}

TEST_F(TutorialHubTest, TheUpgradesFirstStepPointsAtTheFirstSlotWhoseNewBagIsShownOnceAndMarkedSeen) {
  Reach(metagame::Tutorials::MetagameUpgradeTutorial, 0);
  // The new bag sits in slot 1 and slot 0 is empty, which separates the two rules: the highlight
  // goes to slot 0 whatever it holds, while the new mark is cleared on the slot that has the bag.
  LoadSlots({EmptySlot(), Slot(kNotStarted, true), EmptySlot(), EmptySlot()});
  Open();
  Bench().RunSeconds(1.0f);
  main_hub::MainMenuView& view = *Home()->TView();
  EXPECT_NEAR(HolePosition().x, view.GetBagBg(0)->GetTransform().Position().x, 0.01f) << "always slot 0";
  EXPECT_EQ(HandSprite(), Overlay()._handPointing.name);
  EXPECT_EQ(Overlay()._coachDialog.Get()->_message.Get()->GetText(), "metagame_tutorial_dialog_bag");
  EXPECT_FALSE(Caches().BagCache->MatchBags()[1].IsNew()) << "marked not new at once";
  // Clearing the mark in the local cache is not enough for this test; the server must be told as
  // well.
  EXPECT_THAT(Routes(), Contains("metagame.chestHandler.matchChestSeen"));
}

TEST_F(TutorialHubTest, TheBagInfoPopupPointsAtTheButtonToPressOnlyInTheUpgradesFirstStep) {
  OpenAtTheUpgradesFirstStep(Slot(kNotStarted));
  // The click goes to the home tab directly, and the fixture's screens keep the popup made for it,
  // whose buttons and callbacks the test then uses.
  Home()->ClickLockedMatchBag(0);
  const auto popup = menuScreens.bagContent;
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->slot, 0);
  EXPECT_EQ(hub->PresentedViewController(), popup);
  Bench().RunSeconds(1.0f);
  EXPECT_FALSE(Overlay()._highlightMask.Get()->GetGameObject().ActiveSelf()) << "no darkening";
  // With no darkening there is no hole to measure, so the place the hand is heading for is
  // compared instead.
  EXPECT_NEAR(Overlay().HandDestPosition().x, popup->activeButton->GetTransform().Position().x, 0.01f);
  popup->startOpen();
  EXPECT_THAT(Events(), ElementsAre("OnboardingV2_Metagame_BagStartOpen"));
  popup->close();
  EXPECT_EQ(hub->PresentedViewController(), nullptr);
  Bench().RunSeconds(1.0f);
  EXPECT_NEAR(HolePosition().x, Home()->TView()->GetBagBg(0)->GetTransform().Position().x, 0.01f)
      << "the close re-runs the check: back to the slot";

  // The same hub is used on, with only the step moved forward. The second popup therefore shows
  // that the step is read at the click and not remembered from when the hub was built.
  Reach(metagame::Tutorials::MetagameUpgradeTutorial, 1);
  Home()->ClickLockedMatchBag(0);
  Bench().RunSeconds(1.0f);
  // Read from menuScreens again, because popup still holds the popup of the first click.
  EXPECT_NEAR(HolePosition().x, menuScreens.bagContent->closeButton->GetTransform().Position().x, 0.01f)
      << "outside the first step: the close button";
}

TEST_F(TutorialHubTest, TheFirstBagOpensThroughTheTutorialStepWithItsEventsInOrderThenLeadsToTheLineup) {
  OpenAtTheUpgradesFirstStep(Slot(kUnlocked));
  // The reply is queued before the bag is opened, so it is already waiting when the step request
  // goes out.
  fx.Backend().AnswerOnce(kStepRoute, testing_support::FakeBackend::Reply::Success(Prize()));
  Home()->OpenMatchBag(0);
  const auto screen = menuScreens.bagOpen;
  ASSERT_TRUE(screen);
  EXPECT_EQ(hub->PresentedViewController(), screen);
  // Calling open plays the bag screen's part: it starts the opening, whose step request is checked
  // next, and hands back what the screen needs to know about it.
  EXPECT_EQ(screen->open().MaxNumberOfRerolls(), 0) << "no reroll";
  const std::vector<std::string> sent = StepRequests();
  // Exactly one request: the opening and the completion of the tutorial step travel together. The
  // assertion also guards the access to sent[0].
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("id":"metagame_upgrade_tutorial")"), std::string::npos) << sent[0];
  ASSERT_TRUE(screen->drawn);
  EXPECT_EQ(screen->drawn->SoftCurrency(), 25);
  // The order is part of the check: the regular event first, then its tutorial counterpart.
  EXPECT_THAT(Events({"OpenBag", "TutorialOpenBag"}), ElementsAre("OpenBag", "TutorialOpenBag"));
  screen->LeavePrizes();
  EXPECT_THAT(Routes(), Contains("metagame.chestHandler.applyOpeningChestRewards"));
  EXPECT_THAT(*log, ::testing::IsSupersetOf({"Wallet.Coins", "Wallet.Gems"})) << "the prize flies in";
  Bench().RunSeconds(1.0f);
  // Step 1 is the upgrade's lineup step, so the same check that pointed at the bag now highlights
  // the tab with the tapping hand.
  EXPECT_EQ(Tutorials().GetTutorialStep(metagame::Tutorials::MetagameUpgradeTutorial), 1);
  EXPECT_EQ(HandSprite(), Overlay()._handTapping.name) << "on to the lineup tab";
}

TEST_F(TutorialHubTest, TheTutorialBagEventNamesTheFirstTimeCardsUnlockedAndAllThePrizesCardsAcquired) {
  OpenAtTheUpgradesFirstStep(Slot(kUnlocked));
  // One card owned for the first time (level 0 with exactly the prize's copies), one owned before.
  metagame::InventoryCache& inventory = *Caches().InventoryCache;
  // The ids are copied first because ForgetItem below removes entries from the inventory, which
  // must not happen while it is being iterated.
  std::vector<std::string> owned;
  for (const auto& [id, info] : inventory.Inventory()) owned.push_back(id);
  std::string fresh;
  std::string known;
  for (const std::string& id : owned) {
    // Cards are forgotten only until one really goes. Say the first card is in a deck and the
    // second is not: the first survives ForgetItem and becomes known, the second disappears and
    // becomes fresh, and the cards after it are left alone.
    if (fresh.empty()) inventory.ForgetItem(id);  // kept when a deck holds it
    if (fresh.empty() && !inventory.HasItem(id)) {
      fresh = id;
    } else if (known.empty() && inventory.HasItem(id)) {
      known = id;
    }
  }
  // Both roles must be filled; an inventory with a single card, or with every card held by a deck,
  // could not provide them.
  ASSERT_FALSE(fresh.empty() || known.empty());
  // Two copies, the same quantity as in the prize below, make this card look owned for the first
  // time.
  inventory.EarnItem(fresh, 2);
  // One more than the copies owned, so the two numbers can't match: with 4 copies the prize says
  // 5. An equal quantity could make the card pass for a first-time one.
  const int32_t more = inventory.GetCopiesOwned(known) + 1;
  core::Json prize = Prize();
  prize["reward"]["items"] =
      core::Json::array({{{"itemID", fresh}, {"quantity", 2}}, {{"itemID", known}, {"quantity", more}}});
  fx.Backend().AnswerOnce(kStepRoute, testing_support::FakeBackend::Reply::Success(prize));
  Home()->OpenMatchBag(0);
  ASSERT_TRUE(menuScreens.bagOpen);
  menuScreens.bagOpen->open();
  StepRequests();
  std::map<std::string, std::map<std::string, std::string>> sent;
  // The raw events are read here, since the fixture's Events() gives names while this test needs
  // the parameters. They are grouped by event id, so a repeated event would overwrite the values
  // of the earlier one.
  for (const auto& event : fx.Backend().AnalyticsEvents()) {
    for (const auto& [key, value] : event.parameters) sent[event.event_id][key] = value;
  }
  // Checked before the lookups, because sent[...] would silently add an empty entry for a missing
  // event and at() would then throw.
  ASSERT_TRUE(sent.count("OpenBag") && sent.count("TutorialOpenBag"));
  const auto& tutorial = sent["TutorialOpenBag"];
  EXPECT_EQ(tutorial.at("UnlockedCards"), sent["OpenBag"].at("UnlockedCards"));
  EXPECT_EQ(tutorial.at("AcquiredCards"), sent["OpenBag"].at("AcquiredCards"));
  EXPECT_NE(tutorial.at("UnlockedCards").find(fresh), std::string::npos);
  EXPECT_EQ(tutorial.at("UnlockedCards").find(known), std::string::npos) << "owned before: not unlocked";
  EXPECT_NE(tutorial.at("AcquiredCards").find(known), std::string::npos);
}

TEST_F(TutorialHubTest, AForceOpenShortOfGemsOffersGemsAndSendsNothingElseItBuysTheBag) {
  Reach(metagame::Tutorials::MetagameUpgradeTutorial, 0);
  LoadSlots({Slot(kNotStarted), EmptySlot(), EmptySlot(), EmptySlot()});
  Caches().PlayerCache->SetHardCurrency(0);
  Open();
  Events();
  // Counted after the hub has opened, so its own start-up requests do not blur the check that the
  // refusal sends none.
  const size_t before = fx.Backend().SentRequests().size();
  Home()->ForceOpenMatchBag(0);
  EXPECT_TRUE(menuScreens.gemsPromotion);
  EXPECT_FALSE(menuScreens.bagOpen);
  // The shop's cancelled purchase and the cancelled open-now, both for want of gems.
  for (const auto& event : fx.Backend().AnalyticsEvents()) {
    EXPECT_THAT(event.parameters, Contains(::testing::Pair(::testing::_, "NotEnoughGems"))) << event.event_id;
  }
  EXPECT_THAT(Events(), ElementsAre("BuyItem", "BuyOpenBagNow"));
  EXPECT_EQ(fx.Backend().SentRequests().size(), before) << "no request";

  // The same bag is bought on the same hub, which also shows that the refused attempt left it
  // openable.
  Caches().PlayerCache->SetHardCurrency(1000);
  fx.Backend().AnswerOnce(kStepRoute, testing_support::FakeBackend::Reply::Success(Prize()));
  Home()->ForceOpenMatchBag(0);
  ASSERT_TRUE(menuScreens.bagOpen);
  menuScreens.bagOpen->open();
  StepRequests();
  // The shop's purchase, the two open-now events, then the gems spent.
  EXPECT_THAT(Events(), ElementsAre("BuyItem", "BuyOpenBagNow", "TutorialBuyOpenBagNow", "HardCurrencyVar"));
}

TEST_F(TutorialHubTest, ATutorialTheTableLacksDisablesPlay) {
  // At this state Play is enabled, as the startup row of the table test shows, so its being
  // disabled here comes from the override alone.
  Reach(metagame::Tutorials::GameplayStartupTutorial, 0);
  CurrentTutorialOverride badge(Tutorials(), metagame::Tutorials::ChampionBadgeTutorial);
  Open(&badge);
  EXPECT_FALSE(PlayEnabled());
}

TEST_F(TutorialHubTest, TabChangesCheckOnlyOnceLoadedAndAFocusedTutorialTabSetsUpItsOwnStep) {
  Reach(metagame::Tutorials::MetagameUpgradeTutorial, 1);
  hub = MakeHub();
  Bench().Wireframe().PresentViewController(hub, nullptr);
  auto lineupTab = std::dynamic_pointer_cast<LineupStandIn>(hub->FindViewController<LineupStandIn>());
  hub->Show(hub->TabIndex("LineUp"));
  EXPECT_EQ(lineupTab->steps, 0) << "not loaded yet: no check";
  // Back to the home tab, so that it is the tab in focus when the first check runs.
  hub->Show(hub->TabIndex("MainMenu"));
  Bench().RunSeconds(1.0f);
  ASSERT_TRUE(hub->Loaded());
  hub->Show(hub->TabIndex("LineUp"));
  EXPECT_EQ(lineupTab->steps, 1) << "the lineup tab has the focus: its own step, no tab highlight";
}

TEST_F(TutorialHubTest, PlayInTheMatchStepStartsTheCoachMatchAndALostMatchComesBackWithTheTryAgainMessageOnce) {
  Reach(metagame::Tutorials::GameplayMatchTutorial, 0);
  int completions = 0;
  Open();
  hub->SetCompleteCallback([&completions] { ++completions; });
  // Drops the events sent while opening, so the exact lists below hold only what follows the
  // press.
  Events();
  auto match = std::make_shared<testing_main_hub::RecordingPopup>(World(), "Match", log);
  practice.answer.ViewController = match;
  Home()->PlayCallback();
  EXPECT_THAT(Events(), ElementsAre(std::string(kStepFinishedEvent) + " MetagameTutorial", kPlayEvent));
  ASSERT_EQ(practice.calls.size(), 1u);
  EXPECT_EQ(practice.calls[0].operation, "CreateCoachMatch");
  EXPECT_EQ(practice.calls[0].tutorialStep, 1) << "the match tutorial's step count";
  EXPECT_EQ(practice.calls[0].tutorial, metagame::Tutorials::GameplayMatchTutorial);
  EXPECT_EQ(Bench().Wireframe().RootViewController(), match) << "the match replaces the hub";

  // Lost: the step stays at 0.
  journal.clear();
  // Ending the match without advancing the tutorial step is what counts as a loss here, so no
  // separate result has to be passed.
  practice.calls[0].complete(nullptr);
  EXPECT_TRUE(Tutorials().GetLostTutorialMatch());
  EXPECT_THAT(Events(), ElementsAre(std::string(kStepFinishedEvent) + " CoachMatch"));
  EXPECT_THAT(journal, ElementsAre("make tutorial hub"));
  // The fixture's hub is pointed at the new root, as the checks below would otherwise look at the
  // hub the match replaced. The cast gives null if the root is not a tutorial hub.
  hub = std::dynamic_pointer_cast<TutorialMainHubViewController>(Bench().Wireframe().RootViewController());
  ASSERT_TRUE(hub);
  Home()->CompleteCallback()();
  EXPECT_EQ(completions, 1) << "the new hub has the same complete callback";

  Bench().RunFrames(4);
  EXPECT_FALSE(hub->TutorialOverlay().Visible()) << "hidden while the coach speaks";
  EXPECT_EQ(TapCoach(), "tutorial_match_defeat");
  Bench().RunFrames(2);
  EXPECT_TRUE(hub->TutorialOverlay().Visible());
  EXPECT_TRUE(Home()->TryAgainPopupDisplayed());
  EXPECT_TRUE(PlayEnabled());
  // Leaving the home tab and coming back runs the check again in the same lost state, and five
  // seconds give a repeated message time to appear.
  hub->Show(hub->TabIndex("Shop"));
  hub->Show(hub->TabIndex("MainMenu"));
  Bench().RunSeconds(5.0f);
  EXPECT_FALSE(Bench().IsVisible("CoachOverlayMessage")) << "once per instance";
}

TEST_F(TutorialHubTest, TheWrapupsFirstStepPlaysTheClosingMessagesThenTheNameEntry) {
  Reach(metagame::Tutorials::MetagameWrapupTutorial, 0);
  std::shared_ptr<TutorialChangePlayerNameViewController> entry;
  // The factory also keeps the controller in entry, so the test can confirm the name on the very
  // screen the hub presents.
  screens.nameEntry = [this, &entry](shared::IWalletViewController* bar) {
    return entry = std::make_shared<TutorialChangePlayerNameViewController>(
               World(), Bench().Builder(social::kChangePlayerNameViewTemplate),
               social::ChangePlayerNameServices{fx.Clients().CreatePlayerClient(), fx.Clients().CreateSyncClient(),
                                                *Caches().PlayerCache,
                                                fx.Backend().Configs().PacksConfig()->GetNameChangeConfig(),
                                                Bench().Wireframe(), nullptr, bar, fx.Backend().Analytics()},
               tutorialClient);
  };
  Open();
  EXPECT_FALSE(OverlayActive());
  Events();
  EXPECT_EQ(TapCoach(), "metagame_tutorial_dialog_tutorial_over");
  EXPECT_EQ(TapCoach(), "metagame_tutorial_dialog_tours");
  // One event covers both messages; it is read only after the second tap.
  EXPECT_THAT(Events(), ElementsAre("OnboardingV2_Metgame_DismissFinalCoachPopup"));
  EXPECT_THAT(journal, Contains("make name entry"));
  ASSERT_TRUE(entry);
  EXPECT_FALSE(PlayEnabled());

  // Confirming the current name unchanged is enough to finish the step; the player need not pick
  // another one.
  entry->ChangeName(Caches().PlayerCache->Name());
  Bench().RunSeconds(1.0f);
  EXPECT_EQ(Tutorials().GetTutorialStep(metagame::Tutorials::MetagameWrapupTutorial), 1);
  EXPECT_TRUE(PlayEnabled()) << "the dismissal's check finds step 1";
  EXPECT_THAT(Events(), ElementsAre("TutorialCompleted", "OnboardingV2_Metagame_NameRegistration"));
}

TEST_F(TutorialHubTest, PlayAtTheLastWrapupStepHandsOverAndTheFirstJumpCompletesTheOnboarding) {
  Reach(metagame::Tutorials::MetagameWrapupTutorial, 1);
  int completions = 0;
  Open();
  hub->SetCompleteCallback([&completions] { ++completions; });
  // StepRequests keeps the earlier requests in its result, so the size is noted here and compared
  // after the jump.
  const size_t stepsBefore = StepRequests().size();
  Home()->PlayCallback();
  EXPECT_THAT(journal, Contains("make main hub"));
  const auto regular =
      std::dynamic_pointer_cast<main_hub::MainHubViewController>(Bench().Wireframe().RootViewController());
  ASSERT_TRUE(regular);
  // The tutorial hub derives from the regular one, so the cast above would accept either; only
  // this second cast shows that the tutorial hub has been left.
  EXPECT_FALSE(std::dynamic_pointer_cast<TutorialMainHubViewController>(regular));
  EXPECT_FALSE(regular->SuppressPresentRequestPool()) << "the pool is on again";
  auto menu = std::dynamic_pointer_cast<main_hub::MainMenuViewController>(
      regular->FindViewController<main_hub::MainMenuViewController>());
  EXPECT_TRUE(menu->IsPresenting()) << "the tour selection is open";
  EXPECT_EQ(completions, 0) << "not before the first jump has ended";

  // Enough time for the first jump to end, since the completion callback and the finishing step
  // request wait for it.
  Bench().RunSeconds(10.0f);
  EXPECT_EQ(completions, 1);
  const std::vector<std::string> sent = StepRequests();
  ASSERT_EQ(sent.size(), stepsBefore + 1);
  EXPECT_NE(sent.back().find("finished_tutorial"), std::string::npos) << sent.back();
  bool changedLeague = false;
  // The whole request log is searched, as the league change has no fixed place among the other
  // requests; the flag stays true once a match is found.
  for (const auto& request : fx.Backend().SentRequests()) {
    changedLeague |= request.route == metagame::LeaguesClient::kChangeLeagueRoute;
  }
  EXPECT_TRUE(changedLeague);
}

TEST_F(TutorialHubTest, PlayOutsideTheLastWrapupStepHandsNothingOver) {
  Reach(metagame::Tutorials::GameplayStartupTutorial, 0);
  Open();
  Events();
  Home()->PlayCallback();
  EXPECT_THAT(Events(), ElementsAre(std::string(kStepFinishedEvent) + " MetagameTutorial", kPlayEvent));
  EXPECT_EQ(Bench().Wireframe().RootViewController(), hub);
  // The second half keeps the hub and moves the wrap-up past its last step. Step 1 hands over and
  // step 2 does not, although Play is enabled in both.
  Reach(metagame::Tutorials::MetagameWrapupTutorial, 2);
  Home()->PlayCallback();
  EXPECT_THAT(journal, Not(Contains("make main hub"))) << "a done wrap-up leaves Play without effect";
  EXPECT_TRUE(practice.calls.empty());
}

TEST_F(TutorialHubTest, TheWalletOpensTheProfileWithTheOverlayAndBubbleHiddenUntilItCloses) {
  // This state has both the overlay's highlight and the new-items bubble up, so there is something
  // to hide and to bring back.
  Reach(metagame::Tutorials::MetagameUpgradeTutorial, 1);
  Open();
  Bench().RunSeconds(1.0f);
  ASSERT_TRUE(hub->TutorialOverlay().Visible());
  ASSERT_TRUE(Overlay()._coachDialog.Get()->GetGameObject().ActiveSelf());
  hub->ShowProfilePopup(0);
  // The journal must hold this one entry: the popup is made for the player's own id, and the
  // requested tab, 0, is passed through.
  EXPECT_THAT(journal, ElementsAre("make profile " + Caches().PlayerCache->PlayerId() + " 0"));
  EXPECT_FALSE(hub->TutorialOverlay().Visible());
  ASSERT_EQ(screens.profiles.size(), 1u);
  screens.profiles[0]->close();
  EXPECT_TRUE(hub->TutorialOverlay().Visible());
  EXPECT_EQ(hub->PresentedViewController(), nullptr);
}

TEST_F(TutorialHubTest, TheSyncPopupOpensOnTheHubFromAnyTabAndHidesTheOverlayWhileItIsUp) {
  Reach(metagame::Tutorials::MetagameUpgradeTutorial, 1);
  Open();
  hub->Show(hub->TabIndex("Shop"));
  ASSERT_TRUE(hub->TutorialOverlay().Visible());
  SyncPopups sync(World(), log);
  int callerRuns = 0;
  hub->CreateSyncAccountConfirmationPopup(sync, nullptr, metagame::PlayerRecoveryInfo("p2", "", "Other", 0),
                                          [&callerRuns] { ++callerRuns; });
  EXPECT_EQ(hub->PresentedViewController(), sync.popup) << "not only on the initial tab";
  // Run by hand, since the recording popup does not report its own appearance. The hub does its
  // own work, hiding the overlay and storing that the prompt was shown, and still passes the call
  // on to the caller.
  sync.presented();
  EXPECT_FALSE(hub->TutorialOverlay().Visible());
  EXPECT_EQ(callerRuns, 1);
  // A new object over the same preferences gives the answer, so the mark must have been stored and
  // not merely kept inside the hub.
  EXPECT_FALSE(main_hub::GamecenterSync(fx.Backend().Login().Preferences()).ShouldShowGamecenterSync());
  sync.cancel();
  EXPECT_TRUE(hub->TutorialOverlay().Visible());
}

TEST_F(TutorialHubTest, PausesStayOffTheTabsAndAnotherHubOrNoHomeTabIsRefused) {
  Reach(metagame::Tutorials::GameplayStartupTutorial, 0);
  Open();
  // Empties the log, so the check below sees only what the pause itself causes.
  Take();
  hub->OnApplicationPause(true);
  EXPECT_THAT(Take(), Not(Contains("Social.Pause(true)")));

  // The tutorial home tab in a regular hub.
  BuildHub();
  // The qualified name is needed because the tutorial fixture has a hub member of its own that
  // hides the base bench's; BuildHub fills the base one.
  const std::shared_ptr<main_hub::MainHubViewController>& regular = main_hub::testing::HubBenchTest::hub;
  const main_hub::MainMenuViewControllerDependencies d = HomeDependencies(*regular, wallet, Tutorials());
  auto stray = std::make_shared<TutorialMainMenuViewController>(
      World(), d,
      TutorialMainMenuServices{Bench().RoutineHost(), leaguesClient, tutorialClient, practice, nullptr, screens});
  regular->AddTab(
      stray, [](bool, const std::string&) {}, "MainMenu");
  // Neither building the tab nor adding it to the regular hub is refused; the exception comes when
  // it is presented.
  EXPECT_THROW(stray->Present(), std::logic_error);

  // A tutorial hub without its home tab.
  auto overlay = std::make_shared<TutorialOverlayViewController>(
      World(), shared::ViewBuilderOf(*Bench().Views(), kTutorialOverlayViewTemplate));
  // The overlay is real because the constructor requires one with its view. Construction succeeds
  // without a home tab, and the error waits until the tutorial state is applied.
  auto bare = std::make_shared<TutorialMainHubViewController>(
      World(), HubDependencies(),
      TutorialMainHubServices{*Caches().PlayerCache, Tutorials(), tutorialClient, screens, texts, overlay});
  EXPECT_THROW(bare->CheckTutorialStep(), std::logic_error);
}

}  // namespace
}  // namespace onboarding
