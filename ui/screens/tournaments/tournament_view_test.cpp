// The tournament screen's view over its template: the panels, header and timeline flag of every state, Play and
// Try again enabled or not, the timers, the fee and counters, the two pages behind the tabs, the list taps, and the
// scroll shortcuts as the ranking scrolls. Also the match banner and the blocker.

#include "ui/screens/tournaments/tournament_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/models/events_config.h"
#include "metagame/models/tournament_test_support.h"
#include "platform/engine/world.h"
#include "testing/fixtures/argument_localization.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using metagame::PlayerTournamentState;
using Flag = TournamentTimelineCollection::FlagType;

// Each test gets its own world with the whole tournament screen built from its template and set up
// for "cup-1". The tests then call the view's setters and read its private parts directly, so
// renaming a field of the view or changing the template's structure shows up here as well as in
// the view.
class TournamentViewTest : public ::testing::Test {
 protected:
  // The order matters: the builders are registered before Instantiate asks for one of them by key,
  // the events config is filled before the tournament is built over it, and the view gets its
  // texts before Setup can write any label.
  TournamentViewTest() {
    RegisterViewBuilders(world);
    events.UpdateConfig(metagame::testing::EventsFile());
    tournament = std::make_unique<metagame::Tournament>(metagame::testing::TournamentJson("cup-1"), clock, events);
    engine::GameObject* root = world.Instantiate(kTournamentViewBuilder);
    view = root->GetComponent<TournamentView>();
    view->SetTexts(texts);
    view->Setup([](const std::string&) { return std::nullopt; }, [](int32_t) { return std::nullopt; },
                [](const std::string&) { return nullptr; }, [](const std::string&, auto) {}, *tournament, [] {});
    // One frame passes before a test body starts, so the tests see the view after its first update
    // and not straight out of Setup.
    world.RunFrame(kFrame);
  }
  // Reads the object's own active flag, not that of its parents, so a part inside a hidden panel
  // still counts as shown. An unset reference counts as hidden, which means that a false result
  // does not prove the part exists.
  bool Shown(const engine::Weak<engine::GameObject>& object) { return object.Get() && object->ActiveSelf(); }
  template <typename T>
  bool Shown(const engine::Weak<T>& part) {
    // A component has no active flag of interest here, so the object that carries it is asked,
    // with the same rule for unset references.
    return part.Get() && part->GetGameObject().ActiveSelf();
  }
  // Looks only in the first timeline layout in use; at(0) throws when there is none. The first
  // flag of the type decides. A layout without such a flag gives false, the same answer as a
  // hidden one.
  bool FlagShown(Flag type) {
    for (const auto& flag : view->_timelineProxy->CurrentCollections().at(0)->flags) {
      if (flag.type == type) return flag.flag->ActiveSelf();
    }
    return false;
  }

  static constexpr float kFrame = 1.0f / 60.0f;
  engine::World world;
  testing_support::ArgumentLocalization texts;
  // The clock and events are declared before the tournament built over them. Members are destroyed
  // in reverse order, so the tournament goes first.
  metagame::testing::SetClock clock;
  metagame::EventsConfig events;
  std::unique_ptr<metagame::Tournament> tournament;
  // Points at a component of an object in the world; the fixture does not own it and never deletes
  // it.
  TournamentView* view = nullptr;
};

TEST_F(TournamentViewTest, EveryStateShowsItsPanelHeaderAndFinishedFlag) {
  // An empty panel name means that none of the four panels may show, as for Qualify, Final and
  // Unknown.
  struct Case {
    PlayerTournamentState state;
    const char* panel;
    bool headerActive, finished;
  };
  const std::vector<Case> cases{
      {PlayerTournamentState::Qualify, "", true, false},
      {PlayerTournamentState::Final, "", true, false},
      {PlayerTournamentState::WaitingToStart, "waitingToStart", true, false},
      {PlayerTournamentState::WaitingResults, "waitingResults", true, false},
      {PlayerTournamentState::Disqualified, "disqualified", false, false},
      {PlayerTournamentState::Claim, "finished", true, true},
      {PlayerTournamentState::Finished, "finished", true, true},
      {PlayerTournamentState::Unknown, "", true, false},
  };
  // All states run on one view, so each must also undo what the one before it did. Claim follows
  // Disqualified, for example, and has to take the header's mask off again as well as swap the
  // panels.
  for (const Case& c : cases) {
    view->SetState(c.state);
    const std::string panel = c.panel;
    // The number of the state is added to each failure message, since the assertions are the same
    // for all cases.
    const int state = static_cast<int>(c.state);
    EXPECT_EQ(Shown(view->_waitingToStartPanel), panel == "waitingToStart") << state;
    EXPECT_EQ(Shown(view->_waitingResultsPanel), panel == "waitingResults") << state;
    EXPECT_EQ(Shown(view->_disqualifiedPanel), panel == "disqualified") << state;
    EXPECT_EQ(Shown(view->_finishedPanel), panel == "finished") << state;
    // The mask covers a header that is not active, hence the negation.
    EXPECT_EQ(Shown(view->_headerView->_deactivatedMask), !c.headerActive) << state;
    EXPECT_EQ(FlagShown(Flag::Finished), c.finished) << state;
  }
  // The loop ends in Unknown, so this flag is requested through SetDisqualified alone, without a
  // change to the Disqualified state right before it.
  view->SetDisqualified(Flag::NotQualified2);
  EXPECT_TRUE(FlagShown(Flag::NotQualified2));
}

// Two independent switches meet here. SetTryAgainEnabled chooses which of the two buttons is
// visible, and SetPlayEnabled decides whether the visible one can be pressed. With Try again on
// and Play off, the player sees a Try again button that is dimmed to 0.2 and does not respond.
TEST_F(TournamentViewTest, PlayAndTryAgainShareTheDisabledLook) {
  view->SetTryAgainEnabled(true);
  view->SetPlayEnabled(false);
  EXPECT_FALSE(Shown(view->_playButton));
  EXPECT_TRUE(Shown(view->_tryAgainButton));
  EXPECT_FALSE(view->_tryAgainButton->Interactable());
  EXPECT_FLOAT_EQ(view->_tryAgainCanvas->Alpha(), 0.2f);
  // The dimming reaches the canvas of the hidden Play button too, so both canvases carry the same
  // look whichever button is visible.
  EXPECT_FLOAT_EQ(view->_playCanvas->Alpha(), 0.2f);
  view->SetPlayEnabled(true);
  // The setters are called in the opposite order from the first half, and the result must still
  // follow from both values.
  view->SetTryAgainEnabled(false);
  EXPECT_TRUE(Shown(view->_playButton));
  EXPECT_TRUE(view->_playButton->Interactable());
  EXPECT_FLOAT_EQ(view->_playCanvas->Alpha(), 1.0f);
}

TEST_F(TournamentViewTest, AnimatePlayPopsInTheInteractableButtonWithTheDeck) {
  view->SetPlayEnabled(true);
  view->AnimatePlay(0.5f);
  engine::Transform& play = view->_playButton->GetGameObject().GetTransform();
  engine::Transform& deck = view->_deckButton->GetGameObject().GetTransform();
  EXPECT_FLOAT_EQ(play.LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(deck.LocalScale().x, 0.0f);
  // Sixty frames of 1/60 second make one second, enough for the animation started with 0.5 to
  // finish and bring both scales from 0 to 1.
  for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(play.LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(deck.LocalScale().x, 1.0f);
  // A pop-in sets the scale to 0 at once, as checked above. No frame runs after this call, so a
  // scale still at 1 shows that a disabled button starts no animation.
  view->SetPlayEnabled(false);
  view->AnimatePlay(0.0f);
  EXPECT_FLOAT_EQ(play.LocalScale().x, 1.0f);
}

TEST_F(TournamentViewTest, TimersTextsAndCounters) {
  // Zero and negative times both leave the label empty instead of showing a countdown that has run
  // out. SetTimeLeft and SetTimeToStart write to the same label.
  for (int64_t seconds : {0, -5}) {
    view->SetTimeLeft(seconds);
    EXPECT_EQ(view->_timeLeft->GetText(), "");
    view->SetTimeToStart(seconds);
    EXPECT_EQ(view->_timeLeft->GetText(), "");
  }
  // This is 10920 seconds, or 3 hours and 2 minutes. Searching backwards from position 0 can match
  // only at the very start, so the test fixes the text key and leaves the format of the duration
  // open.
  view->SetTimeLeft(3 * 3600 + 120);
  EXPECT_EQ(view->_timeLeft->GetText().rfind("tournaments_time_left(", 0), 0u);
  // The waiting message goes into the timer's label and replaces the countdown set above. The
  // final has its own text because no further round follows it.
  view->SetWaitingRoundType(metagame::TournamentRoundType::Final);
  EXPECT_EQ(view->_timeLeft->GetText(), "tournaments_check_back_soon");
  view->SetWaitingRoundType(metagame::TournamentRoundType::Intermediate);
  EXPECT_EQ(view->_timeLeft->GetText(), "tournaments_next_round_soon");
  view->SetEntryFee(12500);
  // The test localization writes a key with its arguments in brackets, which makes the thousands
  // separator visible: 12500 arrives as 12,500.
  EXPECT_EQ(view->_entryFee->GetText(), "TOUR_ENTRY_FEE_LABEL(12,500)");
  view->SetMatch({3, 10});
  EXPECT_EQ(view->_match->GetText(), "tournaments_game(3,10)");
  // The disclaimer goes away for the final and must come back for another round type on the same
  // view.
  view->SetRoundType(metagame::TournamentRoundType::Final);
  EXPECT_FALSE(Shown(view->_rewardsDisclaimer));
  view->SetRoundType(metagame::TournamentRoundType::Qualification);
  EXPECT_TRUE(Shown(view->_rewardsDisclaimer));
  view->SetLoadingEnabled(true);
  EXPECT_TRUE(Shown(view->_loadingPanel));
  EXPECT_FALSE(Shown(view->_loadedPanels[0]));
}

TEST_F(TournamentViewTest, TheTabsSwitchPagesAndTheListsRaiseTheirTaps) {
  EXPECT_EQ(view->_tabBarView->TabCount(), 2);
  EXPECT_TRUE(Shown(view->_rankingContent));
  EXPECT_FALSE(Shown(view->_rewardsContent));
  int prizeEvents = 0;
  engine::Subscription prizesHeard = view->PrizesClicked.Subscribe([&] { ++prizeEvents; });
  view->_tabBarView->GetItemViewAtIndex(1)->buttonClick->Press();
  EXPECT_TRUE(Shown(view->_rewardsContent));
  EXPECT_FALSE(Shown(view->_rankingContent));
  // Pressing the tab changes the page but does not raise PrizesClicked, so the counter stays at 0.
  EXPECT_EQ(prizeEvents, 0);
  view->SetLeague(tournament->Leagues()[0]);
  // A frame runs after the league is set and before a cell is requested, giving the list time to
  // create its cells.
  world.RunFrame(kFrame);
  std::vector<int> rewards;
  engine::Subscription heard = view->RewardSelected.Subscribe(
      [&](const metagame::TournamentReward& reward) { rewards.push_back(reward.Rank()); });
  // Index 2 holds the reward of rank 3: the list starts at rank 1 and has no row in front of it.
  // The cast fails if another kind of cell sits there, and the assertion then ends the test before
  // the pointer is used.
  auto* cell = dynamic_cast<TournamentPrizeViewCell*>(view->_rewardsScroll->_scroller->CellAtIndex(2));
  ASSERT_NE(cell, nullptr);
  cell->Clicked();
  EXPECT_EQ(rewards, std::vector<int>{3});
  EXPECT_EQ(view->_rewardsScroll->Rewards().size(), 50u);
}

// The arguments are the row at the top of the view, the player's row and the scroll speed, where a
// negative speed means scrolling up. Showing a button is checked at once, but hiding is checked
// only after a frame of one second, which leaves time for a transition to end.
TEST_F(TournamentViewTest, TheScrollShortcutsFollowTheScrollingAgainstThePlayersRow) {
  auto* top = view->_scrollToTop.Get();
  auto* playerTop = view->_scrollToPlayerTop.Get();
  auto* playerBottom = view->_scrollToPlayerBottom.Get();
  EXPECT_TRUE(top->IsHidden() && playerTop->IsHidden() && playerBottom->IsHidden());
  // Scrolling back up while the player's row (3) is above the view.
  view->UpdateScrollButtons(8, 3, -100.0f);
  EXPECT_FALSE(playerTop->IsHidden());
  EXPECT_TRUE(top->IsHidden());
  // Down past the player's row.
  view->UpdateScrollButtons(3, 3, 100.0f);
  world.RunFrame(1.0f);
  EXPECT_TRUE(playerTop->IsHidden());
  // Up again with the player's row below: only scroll-to-top.
  view->UpdateScrollButtons(4, 20, -50.0f);
  EXPECT_FALSE(top->IsHidden());
  // Row 0 is the top of the list, so there is nothing left to scroll to.
  view->UpdateScrollButtons(0, 20, -50.0f);
  world.RunFrame(1.0f);
  EXPECT_TRUE(top->IsHidden());
  // Down with the player's row beyond the six rows shown.
  view->UpdateScrollButtons(13, 20, 50.0f);
  EXPECT_FALSE(playerBottom->IsHidden());
  // From row 13 the player's row 20 is seven rows away, more than the six shown. From row 14 it is
  // exactly six away, and that is already close enough to hide the shortcut.
  view->UpdateScrollButtons(14, 20, 50.0f);
  world.RunFrame(1.0f);
  EXPECT_TRUE(playerBottom->IsHidden());
}

TEST_F(TournamentViewTest, ALeagueWithoutRewardsShowsNoPrizes) {
  // Filling the list from a league with rewards first makes the empty result meaningful: the
  // second league has to clear what the first one left.
  view->SetLeague(tournament->Leagues()[0]);
  view->SetLeague(tournament->Leagues()[2]);
  EXPECT_TRUE(view->_rewardsScroll->Rewards().empty());
}

TEST_F(TournamentViewTest, TheMatchBannerCountsAndItsArtMayHideTheCounter) {
  // Builds a banner by hand, without the template, so that the optional counter object can be left
  // unset. The label is present in both variants.
  auto build = [this](bool withRoot) {
    engine::GameObject* root = world.Instantiate(
        [withRoot](engine::GameObject& r) {
          auto* banner = r.AddComponent<TournamentMatchView>();
          engine::GameObject* counter = ui::CreateUiObject(r.GetWorld(), "Counter", &r);
          banner->_gameNumber = counter->AddComponent<ui::Text>();
          if (withRoot) banner->_gameNumberRoot = counter;
        },
        "Banner");
    return root->GetComponent<TournamentMatchView>();
  };
  assets::TournamentAssets::Fields fields;
  fields.HideMatchesCount = true;
  const assets::TournamentAssets hiding(fields);
  TournamentMatchView* banner = build(true);
  banner->SetMatch({2, 5});
  EXPECT_EQ(banner->_gameNumber->GetText(), "2/5");
  banner->SetCustomization(hiding);
  EXPECT_FALSE(banner->_gameNumberRoot->ActiveSelf());
  // Default assets do not hide the count, so the counter must return; hiding it is not permanent.
  banner->SetCustomization(assets::TournamentAssets{});
  EXPECT_TRUE(banner->_gameNumberRoot->ActiveSelf());
  // Without a counter object the flag is ignored.
  TournamentMatchView* bare = build(false);
  bare->SetCustomization(hiding);
  EXPECT_TRUE(bare->_gameNumber->GetGameObject().ActiveSelf());
}

// The shipped header's timeline: the layout of the round count with the round names and dates.
TEST_F(TournamentViewTest, TheTimelineShowsTheLayoutOfTheRoundCountWithNamesAndDates) {
  using metagame::TournamentRoundType;
  struct Case {
    std::vector<std::pair<const char*, metagame::testing::RoundTimes>> rounds;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {{{"qualification", metagame::testing::kQualification}, {"final", metagame::testing::kFinal}},
       {"tournament_qualification_round", "tournament_final_round"}},
      {{{"qualification", metagame::testing::kQualification},
        {"intermediate", metagame::testing::kIntermediate},
        {"final", metagame::testing::kFinal}},
       {"tournament_qualification_round", "tournament_qualification2_round", "tournament_final_round"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rounds.size());
    // The sample tournament's own rounds are dropped and replaced with those of the case, so the
    // layout depends on two or three rounds and nothing else.
    core::Json json = metagame::testing::TournamentJson("cup-2");
    json["rounds"] = core::Json::array();
    for (const auto& [type, times] : c.rounds) json["rounds"].push_back(metagame::testing::RoundJson(type, times));
    const metagame::Tournament shown(json, clock, events);
    // Setup runs again on the view the fixture already set up, and once more for the next case, so
    // the layout has to change from two rounds to three on a live view.
    view->Setup([](const std::string&) { return std::nullopt; }, [](int32_t) { return std::nullopt; },
                [](const std::string&) { return nullptr; }, [](const std::string&, auto) {}, shown, [] {});
    view->SetQualificationRounds(shown.QualificationRounds());
    if (shown.HasIntermediateRound()) view->SetIntermediateRound(shown.IntermediateRound());
    view->SetFinalRound(shown.FinalRound());
    view->SetActiveRoundType(TournamentRoundType::Final);

    const std::vector<TournamentTimelineCollection*> current = view->_timelineProxy->CurrentCollections();
    ASSERT_EQ(current.size(), 1u);
    for (const TournamentTimelineCollection& layout : view->_timelineProxy->timelineCollection) {
      // Comparing addresses checks that the chosen layout is active and that all the others are
      // switched off.
      EXPECT_EQ(layout.timelineView->GetGameObject().ActiveSelf(), &layout == current[0]);
    }
    const TournamentTimelineView& timeline = *current[0]->timelineView.Get();
    ASSERT_EQ(timeline._roundItems.size(), c.rounds.size());
    for (size_t i = 0; i < c.rounds.size(); ++i) {
      const TournamentTimelineItemView& item = *timeline._roundItems[i].timelineItem.Get();
      EXPECT_EQ(item._name->GetText(), c.names[i]);
      EXPECT_EQ(item._period->GetText(), timeline.FormatPeriod(&shown.Rounds()[i], nullptr));
      // The expected period comes from the timeline's own formatter, so the line above would also
      // pass if both sides were the "-" placeholder. This check rules that out.
      EXPECT_NE(item._period->GetText(), "-");
      // Only the last item may be active: index 1 of two rounds, index 2 of three.
      EXPECT_EQ(item.Active(), i + 1 == c.rounds.size()) << "the final under way";
    }
  }
}

// The shipped header's logo has every part: a customization's background art, overlay and generic gradients show.
TEST_F(TournamentViewTest, TheHeaderLogoShowsTheCustomizationsBackgroundAndOverlay) {
  assets::TournamentAssets::Fields fields;
  fields.BackgroundImage = engine::Sprite::Named("cup_background");
  fields.OverlayImage = engine::Sprite::Named("cup_overlay");
  // Both colour keys are red and both alpha keys are 1, so a sample at any point, such as 0.5,
  // gives plain red without rounding from a blend.
  fields.LogoGradient.SetKeys({{engine::Color::Red(), 0.0f}, {engine::Color::Red(), 1.0f}},
                              {{1.0f, 0.0f}, {1.0f, 1.0f}});
  view->SetCustomization(std::make_shared<const assets::TournamentAssets>(fields));
  const TournamentLogoView& logo = *view->_headerView->_logo.Get();
  ASSERT_TRUE(logo._backgroundImage.Get() && logo._overlayImage.Get() && logo._logoGradient.Get());
  EXPECT_TRUE(Shown(logo._backgroundImage));
  EXPECT_EQ(logo._backgroundImage->GetSprite()->name, "cup_background");
  EXPECT_TRUE(Shown(logo._overlayImage));
  EXPECT_EQ(logo._overlayImage->GetSprite()->name, "cup_overlay");
  EXPECT_EQ(logo._logoGradient->Gradient().Evaluate(0.5f), engine::Color::Red());

  // Without background art the generic gradients stand in.
  fields.BackgroundImage = std::nullopt;
  fields.BackgroundGradient = fields.LogoGradient;
  view->SetCustomization(std::make_shared<const assets::TournamentAssets>(fields));
  // Stops the test before the first gradient is indexed below.
  ASSERT_FALSE(logo._genericBackground.empty());
  EXPECT_TRUE(Shown(logo._genericBackgroundLayout));
  EXPECT_FALSE(Shown(logo._backgroundLayout));
  EXPECT_EQ(logo._genericBackground[0]->Gradient().Evaluate(0.5f), engine::Color::Red());
}

TEST_F(TournamentViewTest, TheBlockerShowsOnlyWithAText) {
  auto* blocker = world.Instantiate([](engine::GameObject& r) { r.AddComponent<TournamentBlockerView>(); }, "Blocker")
                      ->GetComponent<TournamentBlockerView>();
  // Both texts go to the same object: the empty one switches it off and the next one has to switch
  // it on again.
  blocker->SetText("");
  EXPECT_FALSE(blocker->GetGameObject().ActiveSelf());
  blocker->SetText("closed");
  EXPECT_TRUE(blocker->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace tournaments
