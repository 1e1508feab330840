/*
 * Drives a real wrapper through the shared fixture and compares the events it sends, with names,
 * parameter order and values already turned into text. The expected lists are built by joining a
 * common prefix, such as the training camp header or the offer terms, with the fields particular
 * to one event. The cases follow the pairs that are easiest to mix up: exit against pause, success
 * against failure, and tour number against tour id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using testing::Joined;
using testing::SeenEvent;

// The player holds 1000 coins, 100 gems, 420 trophies and Tour2.
class TrainingCampEventsTest : public testing::AnalyticsEventsTest {
 protected:
  // The base fixture is constructed before this member, so Build can already use the state the
  // base holds.
  TrainingCampEventsTest() : service(Build()) {}

  // GoogleTest makes a new fixture object for each test, so the practice memory set in one test
  // does not reach another.
  std::unique_ptr<AnalyticsWrapper> service;
};

// The tour is expected as "2", the number, although the same player gives "Tour2" in the
// free-video list below.
const AnalyticsParameters kHeader = {{"HighestUnlockedTour", "2"}, {"PlayerTrophies", "420"}};

// Sends the same interruption from arguments, from filled memory and from cleared memory, and
// expects three full events.
TEST_F(TrainingCampEventsTest, TheTwoInterruptionsDifferInOrderAndSource) {
  // The arguments are elapsed time, total points, balls with points and balls without points. The
  // 61 differs from the time passed on exit, which shows which source each event used.
  service->SetPracticeMemory(61, 9, 4, 2);
  // The cast to int64_t comes before the shift, because shifting a 32-bit int by 33 is undefined.
  // The result, 8589934592, would be damaged by any 32-bit step on the way.
  service->TrainingCampInterruptedOnExit(int64_t{1} << 33, 9, 4, 2);
  service->TrainingCampInterruptedOnApplicationPause();
  // A cleared memory must still give a complete event with zeros, not a missing event or missing
  // fields.
  service->ResetPracticeMemory();
  service->TrainingCampInterruptedOnApplicationPause();
  ExpectEvents({
      {"TrainingCampInterrupted", Joined(kHeader, {{"ElapsedTime", "8589934592"},
                                                   {"TotalPoints", "9"},
                                                   {"BallsWithPoints", "4"},
                                                   {"BallsWithoutPoints", "2"},
                                                   {"Reason", "PressedExit"}})},
      {"TrainingCampInterrupted", Joined(kHeader, {{"BallsWithPoints", "4"},
                                                   {"BallsWithoutPoints", "2"},
                                                   {"TotalPoints", "9"},
                                                   {"ElapsedTime", "61"},
                                                   {"Reason", "ApplicationPause"}})},
      {"TrainingCampInterrupted", Joined(kHeader, {{"BallsWithPoints", "0"},
                                                   {"BallsWithoutPoints", "0"},
                                                   {"TotalPoints", "0"},
                                                   {"ElapsedTime", "0"},
                                                   {"Reason", "ApplicationPause"}})},
  });
}

// The end event must be the header followed by the four results, with no Reason. Zero points and a
// ball out of bounds are expected as "0" and "False", so empty-looking values are not dropped.
TEST_F(TrainingCampEventsTest, EnterEndAndHitBall) {
  service->TrainingCampEnter();
  service->TrainingCampEnd(90, 12, 5, 3);
  // The floats have exact binary forms, so their text is short and stable. The whole-number parts
  // of the vectors are expected without decimals, as in "(0.25, 0, 9)".
  service->TrainingCampHitBall(12.5f, 20.25f, 3.5f, 1.25f, 0.5f, {1.0f, 0.5f, -2.0f}, {0.25f, 0.0f, 9.0f}, false, 0);
  ExpectEvents({
      {"EnteredTrainingCamp", kHeader},
      {"TrainingCampEnd",
       Joined(kHeader,
              {{"ElapsedTime", "90"}, {"TotalPoints", "12"}, {"BallsWithPoints", "5"}, {"BallsWithoutPoints", "3"}})},
      {"TrainingCampHitBall",
       {{"PlayerId", "me"},
        {"MatchCount", "0"},
        {"BallSpeed", "12.5"},
        {"BallSpeedOut", "20.25"},
        {"Distance", "3.5"},
        {"BallHeight", "1.25"},
        {"BallRelativeHeight", "0.5"},
        {"PlayerPosition", "(1, 0.5, -2)"},
        {"BallLandingPosition", "(0.25, 0, 9)"},
        {"BallLandedInbounds", "False"},
        {"BallPoints", "0"}}},
  });
}

// The offer is tested with the full list each time, so a changed order among the common fields
// fails as well as a misplaced Reason.
TEST_F(TrainingCampEventsTest, DoubleDefeatClicksPutTheReasonBeforeTheOutcome) {
  service->DoubleDefeatOfferBannerShow("Tour2", 420, "Tour1", 50, 300, 20);
  service->DoubleDefeatOfferPopUpClickSuccess("Tour2", 420, "Tour1", 50, 300, 20);
  service->DoubleDefeatOfferPopUpClickFail("Tour2", 420, "Tour1", 50, 300, 20, "NotEnoughGems");
  // The gems and coins come from the fixture's player; the rest repeats the arguments passed
  // above.
  const AnalyticsParameters offer = {
      {"HighestUnlockedTour", "Tour2"}, {"TotalTrophies", "420"}, {"PlayerHardCurrency", "100"},
      {"PlayerSoftCurrency", "1000"},   {"Tour", "Tour1"},        {"EntryFee", "50"},
      {"SoftCurrencyOffered", "300"},   {"Price", "20"}};
  ExpectEvents({
      {"DoubleDefeatOfferBannerShow", offer},
      {"DoubleDefeatOfferPopUpClick", Joined(offer, {{"Successful", "True"}})},
      {"DoubleDefeatOfferPopUpClick", Joined(offer, {{"Reason", "NotEnoughGems"}, {"Successful", "False"}})},
  });
  service->DoubleDefeatOfferBannerClick("Tour2", 420, "Tour1", 50, 300, 20);
  service->DoubleDefeatOfferPopUpShow("Tour2", 420, "Tour1", 50, 300, 20);
  // Only the two later events are listed, since the earlier expectation already took the first
  // three.
  ExpectEvents({{"DoubleDefeatOfferBannerClick", offer}, {"DoubleDefeatOfferPopUpShow", offer}});
}

// The battle log buttons must send events with no parameters, and both free-video buttons must
// send the same four.
TEST_F(TrainingCampEventsTest, RatingBattleLogAndFreeVideoButtons) {
  service->ShowRatingPopUp("Main Menu", 12);
  service->ClickedRatingPopUp(true);
  service->ClickedEnterBattleLog();
  service->ClickedCloseBattleLog();
  service->ClickedGetFreeCoins();
  service->ClickedGetFreeStrings();
  const AnalyticsParameters video = {{"HighestUnlockedTour", "Tour2"},
                                     {"TotalTrophies", "420"},
                                     {"PlayerHardCurrency", "100"},
                                     {"PlayerSoftCurrency", "1000"}};
  ExpectEvents({{"ShowRatingPopUp", {{"Location", "Main Menu"}, {"Victories", "12"}}},
                {"ClickedRatingPopUp", {{"PressedYes", "True"}}},
                {"ClickedEnterBattleLog", {}},
                {"ClickedCloseBattleLog", {}},
                {"ClickedGetFreeCoins", video},
                {"ClickedGetFreeStrings", video}});
}

}  // namespace
}  // namespace telemetry
