// The bag's state machine on the screen bench: the bag timeline's markers
// fired by the test (its own track muted), the player's taps on the bag's
// button, the prizes in their order with the counter, forced reveals, a new
// card's reveal, the reroll phase (with a failed request) and the summary's
// close.

#include "ui/screens/economy/bag_presenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "ui/screens/economy/bag_test_support.h"

namespace economy {
namespace {

using ::testing::ElementsAre;
using S = BagState;

// A tap runs two frames of the timeline.
constexpr float kFrameSlack = 0.05f;

// Drives a presenter through both of its inputs, the player's taps (Tap) and the timeline's
// markers (Mark). The constructor leaves the bag falling with no prizes handed over, so each test
// picks its own prizes and calls ShowPrize before it taps.
class BagPresenterTest : public testing::BagBench {
 protected:
  BagPresenterTest() {
    presenter_ = World().Instantiate<BagPresenter>(kBagTimelineBuilder);
    // No inventory is given, which SetupLinks allows. Reroll requests are only recorded, so a test
    // plays the server's answer itself with UpdateRerolledCard or RerollFailed.
    presenter_->SetupLinks(bench_.AudioPlayer(), &art_, nullptr,
                           [this](const std::string& itemId) { rerolls_.push_back(itemId); });
    presenter_->onDismiss = [this] { ++dismissed_; };
    // The event is held here and its listener sits on an object of its own, because the presenter
    // destroys itself on closing and the count is read after that.
    dismissEvent_ = presenter_->onBagDismissEvent;
    listener_ = World()
                    .CreateGameObject("BagDismissListener")
                    ->AddComponent<framework::ScriptableEventListener>(
                        dismissEvent_, framework::ScriptableEventListener::Response{[this] { ++dismissEvents_; }});
    // The test plays the timeline's markers itself.
    presenter_->director->SetTrackMuted(kBagMarkerTrack, true);
    // The marker track is muted before the timeline starts, so no marker of its own can move the
    // state ahead of the test's.
    presenter_->ShowBag();
    bench_.RunFrames(1);
  }

  // A failed assertion here leaves only this helper, not the test that called it; the method's
  // name in the message tells which marker went astray.
  void Mark(const char* method) {
    ui::SequenceMarker marker;
    marker.method = method;
    ASSERT_TRUE(presenter_->director->FireMarker(marker)) << method;
  }
  void Tap() { ASSERT_TRUE(bench_.Tap("BagNextButton")); }
  float Time() const { return static_cast<float>(presenter_->director->Time()); }
  S State() const { return presenter_->CurrentState(); }
  CardSpawner& Spawner() { return *presenter_->cardSpawner.Get(); }
  // The name on the flying card, or "" without one.
  std::string FlyingCard() {
    // Cards built with Prize are named "Name " plus their id, so coach_1 reads "Name coach_1"; the
    // currencies read "Coins" and "Gems".
    CardAnimationTweener* card = Spawner().CurrentCard();
    return card && card->CardData() ? card->CardData()->Name() : "";
  }
  // A hidden panel gives "", which keeps a hidden counter apart from one that shows a number.
  std::string Counter() { return IsVisible(Spawner()._panelCardCount) ? bench_.TextOf("CardSpawnerCountLabel") : ""; }
  // The bag opens (or throws), the card leaves it and the segment ends.
  void Throw() {
    // OnPrizeShown goes before CheckStateChange: it takes the prize out of those left, and the
    // state change then ends in OpenIdle while any remain or in Empty after the last.
    Tap();
    Mark("OnPrizeShown");
    Mark("CheckStateChange");
  }
  // Long enough for a flying card to land and reveal itself.
  void LetItLand() { bench_.RunSeconds(1.2f); }

  // Not to be used once the summary has closed, as the presenter's object is gone by then.
  BagPresenter* presenter_ = nullptr;
  framework::ScriptableEventPtr dismissEvent_;
  framework::ScriptableEventListener* listener_ = nullptr;
  std::vector<std::string> rerolls_;
  int dismissed_ = 0;
  int dismissEvents_ = 0;
};

TEST_F(BagPresenterTest, ItStandsApartAndTheBagFallsWithTapsDisarmedUntilThePrizesCome) {
  EXPECT_EQ(presenter_->GetTransform().Position(), BagPresenter::kStagePosition);
  EXPECT_TRUE(presenter_->bagModel->ActiveSelf());
  EXPECT_TRUE(presenter_->bagCamera->ActiveSelf());
  EXPECT_FALSE(presenter_->tapObject->ActiveSelf());
  EXPECT_EQ(presenter_->director->State(), ui::DirectorState::kPlaying);
  EXPECT_THAT(SoundCalls(), ElementsAre("Dim_Music", "BagType/Common", "Bag_Falling"));

  // Press goes straight to the button, so this checks that nothing listens, not whether a finger
  // could reach it.
  presenter_->bagNextButton->Press();
  EXPECT_EQ(State(), S::Prepare) << "no listener before ShowPrize";
  Mark("CheckStateChange");
  EXPECT_EQ(State(), S::ClosedIdle);
  // CheckIdleLoop makes the idle loop by sending the timeline back to the start of the segment
  // that fits the state, here from 1.9 s to the closed idle start.
  presenter_->director->SetTime(1.9);
  Mark("CheckIdleLoop");
  EXPECT_NEAR(Time(), kBagClosedIdleStart, kFrameSlack);

  // Handing over the prizes returns the state from ClosedIdle to Prepare and arms the tap, even
  // when there is nothing to give.
  presenter_->ShowPrize(0, 0, {});
  EXPECT_EQ(State(), S::Prepare);
  EXPECT_TRUE(presenter_->tapObject->ActiveSelf());
  EXPECT_EQ(Counter(), "") << "no prize: the counter stays hidden";
}

TEST_F(BagPresenterTest, CoinsThenGemsThenCardsOneThrowEachWithTheCounterCountingDown) {
  // A currency counts as one prize whatever its amount: 50 coins, 2 gems and two cards make 1 + 1
  // + 2 = 4.
  presenter_->ShowPrize(50, 2, {Prize("coach_1", PrizeTypeEnum::Card), Prize("glasses", PrizeTypeEnum::Card)});
  EXPECT_EQ(Counter(), "4");
  bench_.ClearSounds();
  Throw();
  EXPECT_THAT(SoundCalls(), ElementsAre("BagType/Common", "Opening/Short", "Bag_Opening"));
  EXPECT_EQ(State(), S::OpenIdle);
  EXPECT_EQ(FlyingCard(), "Coins");
  EXPECT_EQ(Counter(), "3");

  struct Step {
    const char* card;
    const char* counter;
    S after;
  };
  // The coins are already out, so three throws remain. The counter goes 3, 2, 1 and is then hidden
  // instead of showing 0, and only the last throw ends in Empty.
  for (const Step& step :
       {Step{"Gems", "2", S::OpenIdle}, Step{"Name coach_1", "1", S::OpenIdle}, Step{"Name glasses", "", S::Empty}}) {
    SCOPED_TRACE(step.card);
    // The card has to land first, because a tap on a flying card reveals it instead of throwing
    // the next one.
    LetItLand();
    Tap();
    EXPECT_EQ(State(), S::MoreCards);
    EXPECT_NEAR(Time(), kBagMoreCardsStart, kFrameSlack);
    Mark("OnPrizeShown");
    EXPECT_EQ(FlyingCard(), step.card);
    EXPECT_EQ(Counter(), step.counter);
    Mark("CheckStateChange");
    EXPECT_EQ(State(), step.after);
  }
  EXPECT_NEAR(Time(), kBagMoreCardsStart, kFrameSlack) << "a throw ending in Empty leaves the timeline alone";
  // The same marker that looped the closed idle now picks the empty segment, because the state is
  // Empty.
  Mark("CheckIdleLoop");
  EXPECT_NEAR(Time(), kBagEmptyIdleStart, kFrameSlack);
}

TEST_F(BagPresenterTest, ATapBeforeTheCardLeavesTheBagRevealsItAtOnceAndJumpsToTheOpenIdleLoop) {
  presenter_->ShowPrize(0, 0, {Prize("coach_1", PrizeTypeEnum::Card), Prize("glasses", PrizeTypeEnum::Card)});
  Tap();
  EXPECT_EQ(State(), S::Open);
  EXPECT_NEAR(Time(), kBagOpenStart, kFrameSlack);
  bench_.ClearSounds();
  // This second tap comes before OnPrizeShown, so the prize is still due: the tap takes it out
  // itself, already revealed, and skips the rest of the opening segment.
  Tap();
  EXPECT_EQ(FlyingCard(), "Name coach_1");
  EXPECT_EQ(State(), S::OpenIdle);
  EXPECT_NEAR(Time(), kBagOpenIdleStart, kFrameSlack);
  bench_.RunFrames(1);
  EXPECT_FALSE(Spawner().IsAnimating()) << "revealed, not flying";
  // The marker arrives late for a prize already taken. With glasses still left, a second reveal
  // would show "Name glasses" here.
  Mark("OnPrizeShown");
  EXPECT_EQ(FlyingCard(), "Name coach_1") << "the prize was due once";

  // While the next card flies, a tap only reveals it.
  Throw();
  // The state is already Empty while the last card is in the air. The tap must reveal that card
  // and must not start the summary.
  EXPECT_TRUE(Spawner().IsAnimating());
  Tap();
  EXPECT_EQ(State(), S::Empty) << "the last prize is out";
  EXPECT_NEAR(Time(), kBagEmptyIdleStart, kFrameSlack);
  EXPECT_EQ(FlyingCard(), "Name glasses");
}

TEST_F(BagPresenterTest, ANewFirstCardShowsItsRevealAtOnceAndTapsWaitForItsEnd) {
  // The trailing true marks char_a as a new card, which gets the full reveal instead of a flight.
  presenter_->ShowPrize(0, 0,
                        {Prize("char_a", PrizeTypeEnum::Card, gameplay_data::ItemRarity::EPIC, true),
                         Prize("coach_1", PrizeTypeEnum::Card)});
  bench_.ClearSounds();
  Tap();
  ASSERT_NE(Spawner().CurrentNewCard(), nullptr) << "no wait for the marker";
  EXPECT_THAT(SoundCalls(), ::testing::Not(::testing::Contains("Bag_Opening")));
  Mark("OnPrizeShown");
  // Two prizes came in and the reveal took one. A count of 0 would mean that the marker had taken
  // coach_1 as well.
  EXPECT_EQ(presenter_->TotalPrizes(), 1) << "not due twice";
  Mark("CheckStateChange");
  EXPECT_EQ(State(), S::OpenIdle);

  // Hidden by hand so that its return on dismissal can be seen.
  presenter_->bagModel->SetActive(false);
  Tap();
  EXPECT_NE(Spawner().CurrentNewCard(), nullptr) << "ignored while it animates";
  bench_.RunSeconds(static_cast<float>(kRevealFinishedSeconds));
  Tap();
  EXPECT_EQ(State(), S::OpenIdle) << "the tap only dismisses it";
  EXPECT_TRUE(presenter_->bagModel->ActiveSelf()) << "the bag comes back";
  bench_.RunFrames(1);
  Throw();
  EXPECT_EQ(FlyingCard(), "Name coach_1");
}

TEST_F(BagPresenterTest, TheSummaryClosesOnlyOnATapAfterItShowedForLongEnough) {
  presenter_->ShowPrize(10, 0, {});
  Throw();
  EXPECT_EQ(State(), S::Empty);
  LetItLand();
  Tap();
  EXPECT_EQ(State(), S::Summarize);
  EXPECT_FALSE(bench_.IsVisible("PrizeSummaryTitle")) << "until the card has faded";
  // The closing delay runs from the summary's appearance, not from the tap that led to it. It is
  // visible by 0.6 s, so the tap at about 1.1 s has to find it shown for less than 0.69 s, and the
  // one 0.3 s later finds it shown for at least 0.8 s.
  bench_.RunSeconds(0.6f);
  EXPECT_TRUE(bench_.IsVisible("PrizeSummaryTitle"));
  bench_.RunSeconds(0.5f);
  Tap();
  EXPECT_EQ(dismissed_, 0) << "too soon";
  bench_.RunSeconds(0.3f);
  Tap();
  EXPECT_EQ(dismissed_, 1);
  EXPECT_EQ(dismissEvents_, 1);
  EXPECT_EQ(World().Find(kBagTimelineBuilder), nullptr) << "destroyed";
}

TEST_F(BagPresenterTest, WithoutAnyPrizeTheOpeningEndsEmptyAndTheRerollPhaseNeedsAView) {
  for (const bool withView : {true, false}) {
    SCOPED_TRACE(withView);
    auto* presenter = World().Instantiate<BagPresenter>(kBagTimelineBuilder);
    presenter->director->SetTrackMuted(kBagMarkerTrack, true);
    if (!withView) presenter->prizeReroll = nullptr;
    presenter->ShowBag();
    presenter->SetupRerollsLeft(2);
    presenter->ShowPrize(0, 0, {});
    // Called directly, because the fixture's presenter comes from the same template and has a
    // button of the same name.
    presenter->NextReward();
    // With no prize to take, this marker alone ends in Empty; no CheckStateChange is needed.
    presenter->OnPrizeShown();
    EXPECT_EQ(presenter->CurrentState(), S::Empty);
    presenter->NextReward();
    // Two rerolls are left in both passes, so the view alone decides between the reroll phase and
    // the summary.
    EXPECT_EQ(presenter->CurrentState(), withView ? S::Reroll : S::Summarize);
    World().Destroy(&presenter->GetGameObject());
    bench_.RunFrames(1);
  }
}

// Starts each test inside the reroll phase, with one reroll left and both cards, coach_1 and
// glasses, thrown and landed.
class BagRerollTest : public BagPresenterTest {
 protected:
  BagRerollTest() {
    presenter_->SetupRerollsLeft(1);
    presenter_->ShowPrize(0, 0, {Prize("coach_1", PrizeTypeEnum::Card), Prize("glasses", PrizeTypeEnum::Card)});
    Throw();
    LetItLand();
    Throw();
    LetItLand();
    // In Empty with the last card landed, this tap enters the reroll phase instead of the summary,
    // since a reroll is left.
    Tap();
    bench_.RunSeconds(0.6f);  // the last card fades, the reroll view enters
  }
  PrizeReroll& Reroll() { return *presenter_->prizeReroll.Get(); }
  ui::Canvas& SpawnerCanvas() { return *Spawner()._canvas.Get(); }
  std::vector<std::string> Names(PrizeGridView& grid) {
    std::vector<std::string> names;
    for (ItemCardView* card : grid.Cards()) names.push_back(card->Name());
    return names;
  }
  // The request carries the item's id, "coach_1", while UpdateRerolledCard looks the card up by
  // its name, "Name coach_1".
  void RerollFirstCard() {
    Reroll().Cards().front()->_button->Press();
    ASSERT_EQ(rerolls_.back(), "coach_1");
  }
  // The burn plus the wait before the new card is thrown, with 0.05 s to spare for frame steps.
  float BurnSeconds() const { return kRerollAnimationSeconds + PrizeReroll::kShowNewCardDelaySeconds + 0.05f; }
};

TEST_F(BagRerollTest, ARerolledCardIsThrownThenTakesTheOldOnesPlaceAndTheSummaryShowsTheFinalCards) {
  ASSERT_EQ(State(), S::Reroll);
  EXPECT_TRUE(Reroll().IsShowing());
  EXPECT_EQ(SpawnerCanvas().SortingOrder(), BagPresenter::kViewSortingOrder);
  presenter_->bagNextButton->Press();
  EXPECT_EQ(State(), S::Reroll) << "the bag's button reaches nothing now";

  RerollFirstCard();
  EXPECT_EQ(SpawnerCanvas().SortingLayerName(), BagPresenter::kRerollSortingLayer);
  EXPECT_EQ(SpawnerCanvas().SortingOrder(), BagPresenter::kRerollSortingOrder);
  // Runs past the end of the burn on purpose, so that the answer below is the late one.
  bench_.RunSeconds(BurnSeconds() + 0.2f);
  EXPECT_EQ(State(), S::MoreCards) << "the burn has played";
  presenter_->UpdateRerolledCard("Name coach_1", Prize("coach_9", PrizeTypeEnum::Card));
  EXPECT_EQ(FlyingCard(), "") << "an answer later than the burn's end waits one frame";
  bench_.RunFrames(1);
  EXPECT_EQ(FlyingCard(), "Name coach_9");

  LetItLand();
  // No CheckStateChange was fired for this throw, so the state is still MoreCards and it takes two
  // taps to get back to the reroll view.
  Tap();
  EXPECT_EQ(State(), S::Empty) << "the first tap ends the throw";
  Tap();
  EXPECT_EQ(State(), S::Reroll) << "the second dismisses the card";
  bench_.RunSeconds(0.6f);
  // No reroll left: the phase completes into the summary.
  EXPECT_EQ(State(), S::Summarize);
  // The new card keeps the first place; it is not appended after glasses.
  EXPECT_EQ(Names(*presenter_->prizeSummary.Get()), (std::vector<std::string>{"Name coach_9", "Name glasses"}));
  bench_.RunSeconds(1.0f);
  Tap();
  EXPECT_EQ(dismissed_, 1);
  EXPECT_EQ(dismissEvents_, 1) << "one listener on the button, one close";
}

TEST_F(BagRerollTest, AFailedRerollGivesTheRerollBackAndThePhaseGoesOn) {
  RerollFirstCard();
  bench_.RunSeconds(BurnSeconds());
  presenter_->RerollFailed();
  EXPECT_EQ(State(), S::Reroll);
  EXPECT_FALSE(Reroll().IsRerollAnimationHappening());
  // The one reroll was spent by the request and is given back by the failure.
  EXPECT_EQ(Reroll().RerollsLeft(), 1);
  EXPECT_TRUE(Reroll().Cards().front()->GetGameObject().Children().front()->ActiveSelf());
  EXPECT_TRUE(Reroll().skipRerollButtons[0]->Interactable());
  EXPECT_EQ(SpawnerCanvas().SortingOrder(), BagPresenter::kViewSortingOrder);
  // A stray marker after the failure must not throw the card that never came.
  presenter_->OnPrizeShown();
  EXPECT_EQ(FlyingCard(), "") << "no card is due";

  // Failed before the burn ends: nothing is thrown afterwards.
  RerollFirstCard();
  // This failure comes while the burn still plays. Waiting out the full burn afterwards shows that
  // its end no longer moves the state to MoreCards.
  presenter_->RerollFailed();
  bench_.RunSeconds(BurnSeconds());
  EXPECT_EQ(State(), S::Reroll);
  EXPECT_EQ(Reroll().RerollsLeft(), 1);
  // Skipping ends the phase although a reroll is still left.
  Reroll().skipRerollConfirmButton->Press();
  bench_.RunFrames(1);
  EXPECT_EQ(State(), S::Summarize);
}

}  // namespace
}  // namespace economy
