/*
 * Each test first puts the player, inventory and memories into the state that follows an action,
 * then reports it and inspects the captured events. That mirrors the order the wrapper relies on,
 * and lets the tests check balances and levels that are worked out backwards. Several tests also
 * send the ordinary event beside its tutorial counterpart to pin down the sequence of the whole
 * group. Time moves forward just by Wait, so the durations are exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using metagame::BagItemPrize;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// The player holds 1000 coins, 100 gems, 420 trophies and Tour2; itemA (coach, 3 copies, level 2) and itemB
// (character, 1 copy, level 1), itemB alone in the active deck.
class TutorialEventsTest : public testing::AnalyticsEventsTest {
 protected:
  // The wrapper is built before the test body runs, so changes to player and inventory made in a
  // test reach it through the caches it reads.
  TutorialEventsTest() : service(Build()) {}

  std::unique_ptr<AnalyticsWrapper> service;
  // Type and tour are the parts that show up in the events, as BagType "tutorial_bag" and Tour
  // "Tour1".
  metagame::MatchBag bag{0, "tutorial_bag", "Tour1"};
};

// Follows a guided opening from granting the prize to the last event, then checks the tutorial
// event in full.
TEST_F(TutorialEventsTest, TheGuidedBagOpeningReportsTheBalancesAndCardsAfterThePrize) {
  // itemA is already owned and itemC is new, which is why itemC alone is passed as unlocked below.
  const std::vector<BagItemPrize> prize = {{"itemA", 2}, {"itemC", 1}};
  // The prize is added by hand before reporting: 100 + 30 gems and 1000 + 50 coins give the 130
  // and 1050 expected below.
  player.gems += 30;
  player.coins += 50;
  for (const BagItemPrize& card : prize) inventory.cache.EarnItem(*card.Key(), card.Quantity());

  // The counter is raised before either opening is reported, in the order the caches and counters
  // are expected to change.
  service->IncrementOpenedMatchBagCount();
  service->OpenBag(bag.Type(), bag.TourId(), 30, 50, prize, {{"itemC", 1}}, 0, 3600);
  // Hard comes before soft in the two amounts, while the BagPrize lists 50 first; the wrapper does
  // not read that object.
  service->TutorialOpenBag(bag, {50, 30, prize}, 30, 50, {{"itemC", 1}}, prize, 0, 3600);
  const std::vector<SeenEvent> seen = Take();
  // The ordinary opening accounts for the first four events, so the tutorial one sits at index 4.
  ASSERT_EQ(Names(seen), (Keys{"SoftCurrencyVar", "HardCurrencyVar", "OpenBag", "CardVar", "TutorialOpenBag"}));
  // In PlayerCardsNew each card is id, copies and level: itemA has 3 + 2 = 5 copies at level 2,
  // and the new itemC has 1 copy at level 0. The acquired and unlocked texts hold just the id and
  // the quantity.
  EXPECT_EQ(seen[4].parameters,
            (AnalyticsParameters{{"BagType", "tutorial_bag"},
                                 {"PlayerId", "me"},
                                 {"AcquiredHard", "30"},
                                 {"AcquiredSoft", "50"},
                                 {"PlayerHardNew", "130"},
                                 {"PlayerSoftNew", "1050"},
                                 {"PlayerCardsNew", R"({"character":"itemB:1:1","coach":"itemA:5:2|itemC:1:0"})"},
                                 {"AcquiredCards", "itemA:2|itemC:1"},
                                 {"UnlockedCards", "itemC:1"},
                                 {"SecondsRemaining", "0"},
                                 {"InitialSeconds", "3600"}}));
}

// Reports a paid opening through both the ordinary and the tutorial calls, then repeats the
// tutorial call at no cost.
TEST_F(TutorialEventsTest, AForcedOpeningRebuildsTheGemsAndReadsTheCounterTheCallerRaised) {
  // Spending comes first, leaving 80; the price of 20 must bring the old balance back to 100.
  player.gems -= 20;
  service->IncrementOpenedMatchBagCount();
  service->BuyBagForcedOpen(bag.Type(), 20, "Tutorial");
  service->BuyOpenBagNow(bag.Type(), bag.TourId(), 100, 3600, 20, false);
  service->TutorialBuyOpenBagNow(bag, 100, 3600, 20, false);
  service->GemsVariation(-20, "ForceOpenMatchBag");
  const std::vector<SeenEvent> seen = Take();
  // One BuyItem, the two opening events and the gem variation, each sent by the call in the same
  // position above. The counter call sends nothing.
  ASSERT_EQ(Names(seen), (Keys{"BuyItem", "BuyOpenBagNow", "TutorialBuyOpenBagNow", "HardCurrencyVar"}));
  EXPECT_EQ(seen[2].parameters, (AnalyticsParameters{{"SecondsRemaining", "100"},
                                                     {"InitialSeconds", "3600"},
                                                     {"PlayerCurrencyOld", "100"},
                                                     {"PlayerCurrencyNew", "80"},
                                                     {"Price", "20"},
                                                     {"Currency", "hard"},
                                                     {"BagType", "tutorial_bag"},
                                                     {"Tour", "Tour1"},
                                                     {"HighestUnlockedTour", "2"},
                                                     {"HasAnyOtherBagBeingOpened", "False"},
                                                     {"TotalBagsOpened", "1"},
                                                     {"Successful", "True"}}));
  // Reading the counter never raises it.
  service->TutorialBuyOpenBagNow(bag, 100, 3600, 0, true);
  // Price 0 stands for a free opening: the count stays at 1 after a second report, and no gems
  // appear to have been spent.
  const SeenEvent free = TakeOne();
  EXPECT_EQ(free["TotalBagsOpened"], "1");
  EXPECT_EQ(free["PlayerCurrencyOld"], free["PlayerCurrencyNew"]);
}

// Without a raised counter the event reports zero, which shows that the total is not increased on
// the way out.
TEST_F(TutorialEventsTest, AFreshPlayerHasOpenedNoBags) {
  service->TutorialBuyOpenBagNow(bag, 0, 0, 0, false);
  EXPECT_EQ(TakeOne()["TotalBagsOpened"], "0");
}

// Upgrades and equips the same card, so the second event must show the level reached in the first.
TEST_F(TutorialEventsTest, TheUpgradeAndTheEquipReadTheCardAfterTheAction) {
  player.coins -= 40;
  // The level is set directly to 3, the state after the upgrade. The wrapper must work out the old
  // level 2 by itself.
  inventory.cache.ForceItemLevel("itemA", 3, gameplay_data::ItemType::Coach);
  service->TutorialUpgradeCard("itemA", 40, 0);
  // Equipping comes before the report, since the deck is read when the event is built.
  inventory.cache.EquipItem("itemA");
  service->TutorialEquippedCard("itemA");
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"TutorialUpgradeCard", "TutorialEquippedCard"}));
  // The gem cost is 0, so both gem balances are 100, while the coins go from 1000 to 960.
  EXPECT_EQ(seen[0].parameters, (AnalyticsParameters{{"CardLevelOld", "2"},
                                                     {"CardLevelNew", "3"},
                                                     {"PlayerSoftCurrencyNew", "960"},
                                                     {"PlayerSoftCurrencyOld", "1000"},
                                                     {"PlayerHardCurrencyNew", "100"},
                                                     {"PlayerHardCurrencyOld", "100"},
                                                     {"CardName", "itemA"},
                                                     {"Successful", "True"},
                                                     {"SoftCurrencyPrice", "40"},
                                                     {"HardCurrencyPrice", "0"}}));
  // Quantity 3 is the copies owned and level 3 is the upgraded level; they are equal by chance.
  // PlayerDeck now lists itemA at level 3 next to itemB at level 1.
  EXPECT_EQ(seen[1].parameters, (AnalyticsParameters{{"EquippedCardName", "itemA"},
                                                     {"EquippedCardQuantity", "3"},
                                                     {"EquippedCardLevel", "3"},
                                                     {"PlayerDeck", R"({"character":"itemB:1","coach":"itemA:3"})"},
                                                     {"PlayerSkin", "00000000-0000-0000-0000-000000000000"},
                                                     {"PlayerOtherDecks", ""}}));
}

// Records what both events look like for an id the inventory does not hold: they are still sent,
// with zeros.
TEST_F(TutorialEventsTest, ACardNotOwnedReadsAsAnEmptyRecord) {
  service->TutorialUpgradeCard("itemS", 40, 0);
  const SeenEvent upgrade = TakeOne();
  // The old level is always the current one minus 1, so an empty record at level 0 gives -1.
  EXPECT_EQ(upgrade["CardLevelOld"], "-1");
  EXPECT_EQ(upgrade["CardLevelNew"], "0");
  // The missing id removes the field completely; it is not sent as empty text.
  EXPECT_FALSE(upgrade.Has("CardName"));
  service->TutorialEquippedCard("itemS");
  const SeenEvent equip = TakeOne();
  EXPECT_EQ(equip["EquippedCardQuantity"], "0");
  EXPECT_EQ(equip["EquippedCardLevel"], "0");
}

// Checks the duration once with no stored start and once with one.
TEST_F(TutorialEventsTest, CompletionMeasuresFromTheOnboardingStartElseFromStartUp) {
  Wait(5.0f);
  service->TutorialCompleted();
  service->OnboardingMetagameNameRegistration();
  ExpectEvents(
      {{"TutorialCompleted", {{"Duration", "5"}}}, {"OnboardingV2_Metagame_NameRegistration", {{"PlayerId", "me"}}}});
  // From here the start is the 5-second mark. The clock reaches 7.5 after the next wait, and the
  // expected duration is 7.5 - 5 = 2.5.
  service->SetOnboardingStartMemory();
  Wait(2.5f);
  service->TutorialCompleted();
  EXPECT_EQ(TakeOne()["Duration"], "2.5");
}

// Pairs every marker method with its literal event name, so a misspelt or swapped name fails even
// though the methods look alike. A new marker has to be added to this table to be covered.
TEST_F(TutorialEventsTest, TheMarkersCarryThePlayerIdOnly) {
  using Marker = void (AnalyticsWrapper::*)();
  // clang-format off
  const std::vector<std::pair<Marker, std::string>> markers = {
      {&AnalyticsWrapper::OnboardingStartTutorial, "OnboardingV2_StartTutorial"},
      {&AnalyticsWrapper::OnboardingDismissCoachIntroduction, "OnboardingV2_DismissCoachIntroduction"},
      {&AnalyticsWrapper::OnboardingGameplayDismissCoachPopup, "OnboardingV2_Gameplay_DismissCoachPopup"},
      {&AnalyticsWrapper::OnboardingGameplayStrongShotStart, "OnboardingV2_Gameplay_StrongShotStart"},
      {&AnalyticsWrapper::OnboardingGameplayCoachDifficultShotsPopup, "OnboardingV2_Gameplay_CoachDifficultShotsPopup"},
      {&AnalyticsWrapper::OnboardingGameplayDifficultShotsStart, "OnboardingV2_Gameplay_DifficultShotsStart"},
      {&AnalyticsWrapper::OnboardingGameplayCoachMovementPopup, "OnboardingV2_Gameplay_CoachMovementPopup"},
      {&AnalyticsWrapper::OnboardingGameplayMovementTutorialStart, "OnboardingV2_Gameplay_MovementTutorialStart"},
      {&AnalyticsWrapper::OnboardingGameplayCoachTwoPointsPopup, "OnboardingV2_Gameplay_CoachTwoPointsPopup"},
      {&AnalyticsWrapper::OnboardingGameplayTwoPointsStart, "OnboardingV2_Gameplay_TwoPointsStart"},
      {&AnalyticsWrapper::OnboardingGameplayTwoPointsEnd, "OnboardingV2_Gameplay_TwoPointsEnd"},
      {&AnalyticsWrapper::OnboardingMetagameBagCoachPopup, "OnboardingV2_Metagame_BagCoachPopup"},
      {&AnalyticsWrapper::OnboardingMetagameBagStartOpen, "OnboardingV2_Metagame_BagStartOpen"},
      {&AnalyticsWrapper::OnboardingMetagameBagForceOpen, "OnboardingV2_Metagame_BagForceOpen"},
      {&AnalyticsWrapper::OnboardingMetagameItemTabClick, "OnboardingV2_Metagame_ItemTabClick"},
      {&AnalyticsWrapper::OnboardingMetagameItemMenuClick, "OnboardingV2_Metagame_ItemMenuClick"},
      {&AnalyticsWrapper::OnboardingMetagameItemClick, "OnboardingV2_Metagame_ItemClick"},
      {&AnalyticsWrapper::OnboardingMatchCoachPopup, "OnboardingV2_Match_CoachPopup"},
      {&AnalyticsWrapper::OnboardingMatchStart, "OnboardingV2_Match_Start"},
      {&AnalyticsWrapper::OnboardingMetagameDismissFinalCoachPopup, "OnboardingV2_Metgame_DismissFinalCoachPopup"},
      {&AnalyticsWrapper::OnboardingMetagameNameRegistration, "OnboardingV2_Metagame_NameRegistration"},
  };
  // clang-format on
  testing::ExpectedEvents expected;
  // Each marker is called through its member pointer and its expected event is added in the same
  // pass, so the two sequences stay in step.
  for (const auto& [marker, name] : markers) {
    (service.get()->*marker)();
    expected.push_back({name, {{"PlayerId", "me"}}});
  }
  ExpectEvents(expected);
}

// Covers the events that pass on little more than their arguments, down to OnboardingStart with
// none.
TEST_F(TutorialEventsTest, EventsWithoutArgumentsOrSourcesSendWhatTheyHave) {
  service->TutorialStart();
  service->GameplayTutorialStepFinished("CoachMatch");
  service->TutorialNewBag("tutorial_bag", "Tour1");
  service->TutorialChangeName("Ace");
  service->TutorialWinScreen();
  ExpectEvents({{"OnboardingStart", {}},
                {"FinishedTutorialStep", {{"StepName", "CoachMatch"}}},
                {"TutorialNewBag", {{"BagType", "tutorial_bag"}, {"Tour", "Tour1"}, {"HighestUnlockedTour", "2"}}},
                {"TutorialChangeName", {{"NewNick", "Ace"}}},
                {"TutorialWinScreen", {{"PlayerId", "me"}}}});
  // The callback clears the player cache among the dependencies of a second wrapper; the fixture's
  // own wrapper keeps its cache.
  const auto without_player = Build([](AnalyticsWrapper::Dependencies& d) { d.playerCache = nullptr; });
  without_player->SelectedInitialCharacter("char-2");
  service->SelectedInitialCharacter("char-2");
  // Both wrappers report into the same captured list. Without a player the PlayerId field is
  // absent, and with one it comes first.
  ExpectEvents({{"SelectedInitialCharacter", {{"CharacterId", "char-2"}}},
                {"SelectedInitialCharacter", {{"PlayerId", "me"}, {"CharacterId", "char-2"}}}});
}

// Plays a win and a loss from the same match memory, without setting it again in between.
TEST_F(TutorialEventsTest, TutorialMatchEndsMeasureFromTheMatchSetterAndReportTheCoins) {
  // The time is remembered at this call, which is why the 30-second wait below becomes ElapsedTime
  // 30.
  service->SetMatchMemory(1, "m-1", "eu", "me", "rival");
  Wait(30.0f);
  service->TutorialWonMatch(1, 20);
  // A delta of 0 still has to produce its SoftCurrencyVar, the fourth event.
  service->TutorialLostMatch(3, 0);
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"TutorialWonMatch", "SoftCurrencyVar", "TutorialLostMatch", "SoftCurrencyVar"}));
  // The two fields special to a win come before the shared ones. For the loss below, PlayerScore
  // takes their place.
  EXPECT_EQ(seen[0].Keys(),
            (Keys{"OpponentScore", "OpponentAbandoned", "MatchId", "MatchType", "MatchCount", "Tour", "ElapsedTime"}));
  EXPECT_EQ(seen[0]["OpponentAbandoned"], "False");
  EXPECT_EQ(seen[0]["MatchId"], "m-1");
  EXPECT_EQ(seen[0]["ElapsedTime"], "30");
  // Kind tells the variation's cause, and its position at index 1 shows that it follows the match
  // event.
  EXPECT_EQ(seen[1]["Kind"], "MatchWon");
  EXPECT_EQ(seen[2].Keys(), (Keys{"PlayerScore", "MatchId", "MatchType", "MatchCount", "Tour", "ElapsedTime"}));
  EXPECT_EQ(seen[3]["Kind"], "MatchLost");
  // The match memory stays for the events that follow.
  EXPECT_EQ(service->StringMemory().Get("matchId"), "m-1");
}

// Checks what is removed from the common match set and where the added tour ends up.
TEST_F(TutorialEventsTest, TheTutorialMatchStartHasNeitherMatchTypeNorRegionAndEndsWithTheTour) {
  // The memory holds a match type and a region, so their absence from the event comes from the
  // filter and not from missing data.
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  service->TutorialStartMatch(1, "m-1", player_profile, opponent_profile);
  const SeenEvent start = TakeOne();
  EXPECT_FALSE(start.Has("MatchType"));
  EXPECT_FALSE(start.Has("Region"));
  const Keys keys = start.Keys();
  // Must be an ASSERT: the iterator arithmetic below takes 3 keys from the front and 5 from the
  // back, which would run out of range on a shorter list.
  ASSERT_GE(keys.size(), 8u);
  // Only the two ends are compared, so fields in the middle of the common set can change without
  // failing this test.
  EXPECT_EQ(Keys(keys.begin(), keys.begin() + 3), (Keys{"MatchId", "MatchCount", "PlayerTrophies"}));
  EXPECT_EQ(Keys(keys.end() - 5, keys.end()),
            (Keys{"HighestUnlockedTour", "PlayerLeague", "PlayerLeagueId", "Locale", "Tour"}));
  // The tour is the 1 passed by the caller, not the player's highest tour, which is 2.
  EXPECT_EQ(start["Tour"], "1");
  EXPECT_EQ(start["OpponentId"], "rival");
}

}  // namespace
}  // namespace telemetry
