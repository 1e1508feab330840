/*
 * Checks the friendly-match and friend-request events by comparing them with blocks of expected
 * parameters. The constants and Receiver() mirror the blocks that the wrapper appends, and
 * Joined() puts them together in sending order. A new or moved key in one of the wrapper's blocks
 * therefore has to be repeated here. The match test also steps the clock and stores match memory
 * between calls to show which state the events read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using testing::Joined;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// The player "me" holds 420 trophies, Tour2 and the "silver" league "league-7"; the device region is "FR".
class FriendsEventsTest : public testing::AnalyticsEventsTest {
 protected:
  FriendsEventsTest() : service(Build()) {}

  // The name is derived from the id, so "pal" is called "name-pal". is_player marks the side of
  // the local player.
  static metagame::BattleTeamMemberInfoPtr Side(const std::string& id, bool is_player) {
    return std::make_shared<metagame::BattleTeamMemberInfo>(id, "name-" + id, std::nullopt, is_player);
  }
  // The terms are fixed and match kRequest below; tests vary just the two sides and their order.
  static metagame::BattleRequestInfo Request(metagame::BattleTeamMemberInfoPtr a, metagame::BattleTeamMemberInfoPtr b) {
    return metagame::BattleRequestInfo("fm-1", 7, "Tour2", true, std::move(a), std::move(b));
  }

  std::unique_ptr<AnalyticsWrapper> service;
};

// The local player as challenger. The order of the entries matters, as the events are compared as
// lists.
const AnalyticsParameters kSender = {{"SenderTrophies", "420"},
                                     {"SenderHighestUnlockedTour", "2"},
                                     {"SenderLeague", "silver"},
                                     {"SenderLeagueId", "league-7"},
                                     {"SenderId", "me"}};
// Terms of the challenge made by Request(): "fm-1", cap 7, Tour2 and all strings allowed.
const AnalyticsParameters kRequest = {
    {"MatchId", "fm-1"}, {"TourId", "Tour2"}, {"LevelCap", "7"}, {"AllStrings", "True"}};

// The same player facts as in kSender under receiver names, followed by the id of the other side.
AnalyticsParameters Receiver(const std::string& sender_id) {
  return {{"ReceiverTrophies", "420"},  {"ReceiverHighestUnlockedTour", "2"},
          {"ReceiverLeague", "silver"}, {"ReceiverLeagueId", "league-7"},
          {"ReceiverId", "me"},         {"SenderId", sender_id}};
}

TEST_F(FriendsEventsTest, AChallengeNamesTheReceiverOnlyWhenThePopupOpens) {
  const auto friend_side = Side("pal", false);
  service->EnteredFriendMatchCreatePopup(*friend_side);
  // Gets the same friend as the popup call, yet no ReceiverId is expected in its event.
  service->FriendMatchInvitationSent(*friend_side, 7, true, "Tour2");
  ExpectEvents({
      {"EnteredFriendMatchCreatePopup", Joined({{"ReceiverId", "pal"}}, kSender)},
      {"FriendMatchInvitationSent", Joined({{"LevelCap", "7"}, {"TourId", "Tour2"}, {"AllStrings", "True"}}, kSender)},
  });
}

TEST_F(FriendsEventsTest, AReceivedChallengeTakesTheSenderFromTheOpponentSide) {
  // The two requests differ just in which side comes first. Both must name "pal" as sender, so the
  // opponent has to be found by its flag and not by its position.
  service->FriendMatchInvitationReceived(Request(Side("me", true), Side("pal", false)));
  service->FriendMatchInvitationReceived(Request(Side("pal", false), Side("me", true)));
  ExpectEvents({
      {"FriendMatchInvitationReceived", Joined(Receiver("pal"), kRequest)},
      {"FriendMatchInvitationReceived", Joined(Receiver("pal"), kRequest)},
  });
}

TEST_F(FriendsEventsTest, TheFourAnswersShareOneFormUnderTheirOwnNames) {
  const auto challenger = Side("pal", false);
  // The challenger is both a side of the request and the argument passed below, as the answers
  // take the sender id from the argument.
  const metagame::BattleRequestInfo request = Request(challenger, Side("me", true));
  service->FriendMatchInvitationAccepted(*challenger, request);
  service->FriendMatchInvitationRejected(*challenger, request);
  service->FriendMatchInvitationCancelled(*challenger, request);
  service->FriendMatchInvitationMute(*challenger, request);
  // One list for all four answers, so a difference between them can lie in the name alone.
  const AnalyticsParameters answer = Joined(Receiver("pal"), kRequest);
  ExpectEvents({
      {"FriendMatchInvitationAccepted", answer},
      {"FriendMatchInvitationRejected", answer},
      {"FriendMatchInvitationCanceled", answer},
      {"FriendMatchInvitationMute", answer},
  });
}

TEST_F(FriendsEventsTest, AFriendlyMatchStartsEntersAndFailsAsAFriendMatch) {
  // Moves the clock off zero before the tour is entered. If the elapsed time were counted from the
  // start, the event below would show 3.5 instead of 1.5.
  Wait(2.0f);
  service->PressedEnterTour(0, 1, 420, 30);
  // Clears what entering the tour sent, so that the next Take() holds the two events under test.
  Take();
  Wait(1.5f);
  service->EnteredMatchFromFriendlyMatchRequest(1, "fm-1");
  service->FriendMatchmakingError("RoomFull");
  const std::vector<SeenEvent> before_match = Take();
  // Guards the indexing of the two events below.
  ASSERT_EQ(before_match.size(), 2u);
  EXPECT_EQ(before_match[0].name, "EnteredMatchFromMatchmaking");
  // No match has been counted, so MatchCount is 0. Mu and Sigma are the player's rating, and
  // Region comes from the region cache, as no match memory is stored yet.
  EXPECT_EQ(before_match[0].parameters, (AnalyticsParameters{{"MatchId", "fm-1"},
                                                             {"MatchType", "FriendMatch"},
                                                             {"MatchCount", "0"},
                                                             {"Tour", "1"},
                                                             {"ElapsedTime", "1.5"},
                                                             {"IsBot", "False"},
                                                             {"Locale", "FR"},
                                                             {"Mu", "25.5"},
                                                             {"Sigma", "8.25"},
                                                             {"Region", "us"}}))
      << "no match region stored: the region cache's";
  EXPECT_EQ(before_match[1].name, "ErrorOnMatchmaking");
  EXPECT_EQ(before_match[1].parameters, (AnalyticsParameters{
                                            {"Error", "RoomFull"},
                                            {"MatchType", "FriendMatch"},
                                            {"Locale", "FR"},
                                            {"Region", "us"},
                                        }));

  // From here on a match region is stored, and "eu" must win over the cache's "us".
  service->SetFriendMatchMemory("Tour2", -1, "fm-1", "eu", "me", "rival");
  service->StartFriendMatchEvent("Tour2", "fm-1", player_profile, opponent_profile);
  // TakeOne() expects a single event, which is how a second start event would be noticed.
  const SeenEvent start = TakeOne();
  EXPECT_EQ(start.name, "StartMatch") << "no first-match twin, though the player has played none";
  EXPECT_EQ(start["MatchType"], "FriendMatch");
  EXPECT_EQ(start["Region"], "eu");
  ASSERT_FALSE(start.parameters.empty());
  // Tour is appended after the match parameters, so it has to be the last entry.
  EXPECT_EQ(start.parameters.back(), (std::pair<std::string, std::string>{"Tour", "Tour2"}));
  // Repeats the earlier call with the match memory set; the changed region is what matters here.
  service->EnteredMatchFromFriendlyMatchRequest(1, "fm-1");
  EXPECT_EQ(TakeOne()["Region"], "eu") << "the stored match region";
}

TEST_F(FriendsEventsTest, FriendsTabRequestsAndInvitesSendTheirArguments) {
  // From here on each method is called once with distinct arguments, so a swapped parameter shows
  // up in the comparison.
  service->EnteredFriendsTab(12, true, "fb-42");
  service->GeneratedFriendInviteLink("https://play.example/invite?id=me");
  service->EnteredFriendRequestsPopup(3);
  service->AcceptFriendRequest("pal");
  service->AcceptAllFriendRequests();
  service->RejectFriendRequest("foe");
  service->RejectAllFriendRequests();
  // Trophies 380 and points 7 and 5 all differ, so mixing up the three integers would fail the
  // test.
  service->FriendRequestSentThroughMatchLog("rival", "Rival", 380, 7, 5, "Tour2");
  ExpectEvents({
      {"EnteredFriendsTab", {{"TotalFriendCount", "12"}, {"FacebookConnected", "True"}, {"FacebookId", "fb-42"}}},
      {"GeneratedFriendInviteLink", {{"InviteLink", "https://play.example/invite?id=me"}}},
      {"EnteredFriendRequestsPopup", {{"RequestCount", "3"}}},
      {"AcceptFriendRequest", {{"FriendId", "pal"}}},
      {"AcceptAllFriendRequests", {}},
      {"RejectFriendRequest", {{"FriendId", "foe"}}},
      {"RejectAllFriendRequests", {}},
      {"FriendRequestSentThroughMatchLog",
       {{"OpponentId", "rival"},
        {"OpponentName", "Rival"},
        {"OpponentTrophies", "380"},
        {"PlayerPoints", "7"},
        {"OpponentPoints", "5"},
        {"TourId", "Tour2"}}},
  });
}

}  // namespace
}  // namespace telemetry
