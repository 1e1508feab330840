/*
 * Builds the events for friendly challenges, friendly matches, the friends tab and friend
 * requests. Challenge events are put together from blocks: the local player as sender or as
 * receiver, then the details of the request. The blocks append to the caller's list, so the order
 * of the calls is the order of the keys. The remaining events pass their arguments straight to
 * SendEvent, with match and rating state added where a match is entered.
 */
#include "telemetry/game_analytics/analytics_wrapper.h"

// Friends and friendly-match events.

namespace telemetry {

// Without a league cache this gives an empty value; the callers still append their league key with
// it.
AnalyticsValue AnalyticsWrapper::CurrentLeagueNameKey() const {
  if (dependencies_.leagueCache == nullptr) return {};
  return dependencies_.leagueCache->NameKey();
}

// Describes the local player as the one who challenges. Keys are appended without a search for
// duplicates, so the caller's list must not hold any of these five yet.
void AnalyticsWrapper::AddFriendlyMatchSenderInformation(AnalyticsObjectParameters& parameters) const {
  parameters.emplace_back("SenderTrophies", Trophies());
  parameters.emplace_back("SenderHighestUnlockedTour", HighestUnlockedTourNumber());
  parameters.emplace_back("SenderLeague", CurrentLeagueNameKey());
  parameters.emplace_back("SenderLeagueId", CurrentLeagueId());
  parameters.emplace_back("SenderId", CurrentPlayerId());
}

// The same player facts under receiver names, for a challenge that came from someone else. Of the
// sender just the id is sent. Since both blocks write SenderId, using them on one list would give
// that key twice.
void AnalyticsWrapper::AddFriendlyMatchReceiverInformation(AnalyticsObjectParameters& parameters,
                                                           const std::string& sender_id) const {
  parameters.emplace_back("ReceiverTrophies", Trophies());
  parameters.emplace_back("ReceiverHighestUnlockedTour", HighestUnlockedTourNumber());
  parameters.emplace_back("ReceiverLeague", CurrentLeagueNameKey());
  parameters.emplace_back("ReceiverLeagueId", CurrentLeagueId());
  parameters.emplace_back("ReceiverId", CurrentPlayerId());
  parameters.emplace_back("SenderId", sender_id);
}

// Adds the terms of the challenge. Like the player blocks it appends, so it is called once for a
// list.
void AnalyticsWrapper::AddBattleRequestInformation(AnalyticsObjectParameters& parameters,
                                                   const metagame::BattleRequestInfo& request_info) {
  parameters.emplace_back("MatchId", request_info.MatchId());
  parameters.emplace_back("TourId", request_info.TourId());
  parameters.emplace_back("LevelCap", request_info.LevelCap());
  parameters.emplace_back("AllStrings", request_info.AllowAllStrings());
}

// Common form of the received, accepted, rejected, cancelled and mute events: six receiver keys,
// then four request keys. The opponent is taken to be the challenger, so its id becomes SenderId
// and the local player's becomes ReceiverId.
void AnalyticsWrapper::SendChallengeAnswer(const char* event_name, const metagame::BattleTeamMemberInfo& opponent_info,
                                           const metagame::BattleRequestInfo& request_info) {
  AnalyticsObjectParameters parameters;
  AddFriendlyMatchReceiverInformation(parameters, opponent_info.Id());
  AddBattleRequestInformation(parameters, request_info);
  SendEvent(event_name, parameters);
}

// Here the local player is the challenger, so the opponent's id goes in as ReceiverId, ahead of
// the sender block.
void AnalyticsWrapper::EnteredFriendMatchCreatePopup(const metagame::BattleTeamMemberInfo& opponent_info) {
  AnalyticsObjectParameters parameters = {{"ReceiverId", opponent_info.Id()}};
  AddFriendlyMatchSenderInformation(parameters);
  SendEvent("EnteredFriendMatchCreatePopup", parameters);
}

// The opponent is not used: this event carries the terms and the sender, and the receiver is named
// by the popup event alone.
void AnalyticsWrapper::FriendMatchInvitationSent(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                                 int32_t level_cap, bool all_strings, const std::string& tour_id) {
  AnalyticsObjectParameters parameters = {{"LevelCap", level_cap}, {"TourId", tour_id}, {"AllStrings", all_strings}};
  AddFriendlyMatchSenderInformation(parameters);
  SendEvent("FriendMatchInvitationSent", parameters);
}

// No opponent is passed in, so it is taken from the request, which must have an opponent side
// because the result is dereferenced here. The order of the two sides in the request makes no
// difference.
void AnalyticsWrapper::FriendMatchInvitationReceived(const metagame::BattleRequestInfo& request_info) {
  SendChallengeAnswer("FriendMatchInvitationReceived", *request_info.OpponentTeam(), request_info);
}

// For the answers the sender id comes from the opponent_info argument, not from the request, so
// callers must pass the side that belongs to this request.
void AnalyticsWrapper::FriendMatchInvitationAccepted(const metagame::BattleTeamMemberInfo& opponent_info,
                                                     const metagame::BattleRequestInfo& request_info) {
  SendChallengeAnswer("FriendMatchInvitationAccepted", opponent_info, request_info);
}

void AnalyticsWrapper::FriendMatchInvitationRejected(const metagame::BattleTeamMemberInfo& opponent_info,
                                                     const metagame::BattleRequestInfo& request_info) {
  SendChallengeAnswer("FriendMatchInvitationRejected", opponent_info, request_info);
}

void AnalyticsWrapper::FriendMatchInvitationCancelled(const metagame::BattleTeamMemberInfo& opponent_info,
                                                      const metagame::BattleRequestInfo& request_info) {
  // The event name has one "l" where the method has two. Whatever reads the events depends on the
  // sent spelling, so renaming one does not call for renaming the other.
  SendChallengeAnswer("FriendMatchInvitationCanceled", opponent_info, request_info);
}

void AnalyticsWrapper::FriendMatchInvitationMute(const metagame::BattleTeamMemberInfo& opponent_info,
                                                 const metagame::BattleRequestInfo& request_info) {
  SendChallengeAnswer("FriendMatchInvitationMute", opponent_info, request_info);
}

// Uses the StartMatch name with the match parameters for both profiles, and appends Tour as the
// last key. One event is sent, even for a player with no earlier matches.
void AnalyticsWrapper::StartFriendMatchEvent(const std::string& tour_id, const std::string& match_id,
                                             const gameplay_data::IPlayerGameplayProfile& player_profile,
                                             const gameplay_data::IPlayerGameplayProfile& opponent_profile) {
  AnalyticsObjectParameters parameters = GetMatchParameters(match_id, player_profile, opponent_profile);
  parameters.emplace_back("Tour", tour_id);
  SendEvent("StartMatch", parameters);
}

void AnalyticsWrapper::EnteredMatchFromFriendlyMatchRequest(int32_t tour_number, const std::string& match_id) {
  // Time since the tour was entered: entering at 2.0 s and calling this at 3.5 s gives 1.5.
  const float elapsed = TourElapsed();
  // The name speaks of matchmaking although the match came from a challenge, so MatchType is what
  // separates friendly matches. IsBot is fixed to false here because the opponent is a challenged
  // friend.
  SendEvent("EnteredMatchFromMatchmaking", {
                                               {"MatchId", match_id},
                                               {"MatchType", std::string(kFriendMatch)},
                                               {"MatchCount", TotalMatches()},
                                               {"Tour", tour_number},
                                               {"ElapsedTime", elapsed},
                                               {"IsBot", false},
                                               {"Locale", RegionId()},
                                               {"Mu", RatingMean()},
                                               {"Sigma", RatingDeviation()},
                                               {"Region", MatchRegion()},
                                           });
}

// Shares its form with other matchmaking errors through MatchType. The error text is sent as
// given.
void AnalyticsWrapper::FriendMatchmakingError(const std::string& error) {
  SendEvent("ErrorOnMatchmaking", {
                                      {"Error", error},
                                      {"MatchType", std::string(kFriendMatch)},
                                      {"Locale", RegionId()},
                                      {"Region", MatchRegion()},
                                  });
}

// The id is sent whatever facebook_connected says, so a reader has to look at both values.
void AnalyticsWrapper::EnteredFriendsTab(int32_t total_friend_count, bool facebook_connected,
                                         const std::string& facebook_id) {
  SendEvent("EnteredFriendsTab", {
                                     {"TotalFriendCount", total_friend_count},
                                     {"FacebookConnected", facebook_connected},
                                     {"FacebookId", facebook_id},
                                 });
}

void AnalyticsWrapper::GeneratedFriendInviteLink(const std::string& link) {
  SendEvent("GeneratedFriendInviteLink", {{"InviteLink", link}});
}

void AnalyticsWrapper::EnteredFriendRequestsPopup(int32_t request_count) {
  SendEvent("EnteredFriendRequestsPopup", {{"RequestCount", request_count}});
}

void AnalyticsWrapper::AcceptFriendRequest(const std::string& friend_id) {
  SendEvent("AcceptFriendRequest", {{"FriendId", friend_id}});
}

// Carries neither ids nor a count, so the number of requests accepted cannot be read from this
// event; the same holds for rejecting all.
void AnalyticsWrapper::AcceptAllFriendRequests() { SendEvent("AcceptAllFriendRequests", {}); }

void AnalyticsWrapper::RejectFriendRequest(const std::string& friend_id) {
  SendEvent("RejectFriendRequest", {{"FriendId", friend_id}});
}

void AnalyticsWrapper::RejectAllFriendRequests() { SendEvent("RejectAllFriendRequests", {}); }

// All values come from the caller, and nothing is looked up about the opponent. The three numbers
// share one type, so swapping trophies and points would compile without complaint: the order is
// opponent trophies, player points, opponent points.
void AnalyticsWrapper::FriendRequestSentThroughMatchLog(const std::string& opponent_id,
                                                        const std::string& opponent_name, int32_t opponent_trophies,
                                                        int32_t player_points, int32_t opponent_points,
                                                        const std::string& tour_id) {
  SendEvent("FriendRequestSentThroughMatchLog", {
                                                    {"OpponentId", opponent_id},
                                                    {"OpponentName", opponent_name},
                                                    {"OpponentTrophies", opponent_trophies},
                                                    {"PlayerPoints", player_points},
                                                    {"OpponentPoints", opponent_points},
                                                    {"TourId", tour_id},
                                                });
}

}  // namespace telemetry
