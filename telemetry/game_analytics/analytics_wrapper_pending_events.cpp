#include "telemetry/game_analytics/analytics_wrapper.h"

// The event operations whose events are not built yet, by catalogue group: each group moves to a file of its
// own when its events are built. Until then they send nothing.

namespace telemetry {

// Maxed-card trade and hub navigation events
void AnalyticsWrapper::ClickedDeck(const std::string& /*source_location*/,
                                   ItemAttributeFactory& /*item_attribute_factory*/) {}
void AnalyticsWrapper::ClickedInbox(const std::string& /*source_location*/) {}
void AnalyticsWrapper::ClickedSocial(const std::string& /*source_location*/) {}
void AnalyticsWrapper::ClickedNews(const std::string& /*path*/) {}
void AnalyticsWrapper::ClickedClaim(const std::string& /*path*/) {}
void AnalyticsWrapper::ClickedEvents(const std::string& /*source_location*/) {}
void AnalyticsWrapper::ClickedHome(const std::string& /*source_location*/) {}
void AnalyticsWrapper::EnteredInboxPopup(int32_t /*unread_count*/) {}
void AnalyticsWrapper::MaxedCardTradeAvailablePopupSeen() {}
void AnalyticsWrapper::MaxedCardTradeAvailablePopupClosed() {}
void AnalyticsWrapper::MaxedCardTradeAvailablePopupGoToStoreClicked() {}
void AnalyticsWrapper::MaxedCardTradeOpenConfirmationPopupSeen() {}
void AnalyticsWrapper::MaxedCardTradeOpenConfirmationPopupClosed() {}
void AnalyticsWrapper::MaxedCardTradeOpenConfirmationPopupTrade(bool /*success*/, const std::string& /*reason*/) {}
void AnalyticsWrapper::MaxedCardTradeOpenConfirmationPopupTradeClicked() {}
void AnalyticsWrapper::MaxedCardTradeInfoPopupSeen() {}
void AnalyticsWrapper::RefreshMaxedCardTradePopupSeen() {}
void AnalyticsWrapper::RefreshMaxedCardTradeClicked(bool /*success*/, int32_t /*hard_currency_cost*/,
                                                    const std::string& /*reason*/) {}
void AnalyticsWrapper::MaxedCardTradeConfirmation(bool /*success*/, const std::string& /*reason*/) {}

// Tournament screen click events
void AnalyticsWrapper::ClickedTournamentRules(const metagame::Tournament& /*tournament*/) {}
void AnalyticsWrapper::ClickedTournamentDeck(const metagame::PlayerTournament& /*tournament*/) {}
void AnalyticsWrapper::ClickedTournamentReward(const metagame::Tournament& /*tournament*/,
                                               const metagame::TournamentReward& /*reward*/,
                                               const std::string& /*location*/) {}
void AnalyticsWrapper::ClickedTournamentLeague(const metagame::Tournament& /*tournament*/,
                                               const metagame::TournamentLeague& /*league*/, bool /*can_enroll*/) {}
void AnalyticsWrapper::ClickedTournamentPrizes(const metagame::PlayerTournament& /*tournament*/) {}
void AnalyticsWrapper::ClickedTournamentRanking(const metagame::PlayerTournament& /*tournament*/) {}
void AnalyticsWrapper::ClickedTournamentPlayer(const metagame::PlayerTournament& /*tournament*/,
                                               const metagame::TournamentPlayerEntry& /*entry*/) {}
void AnalyticsWrapper::ClickedTryAgain(const metagame::PlayerTournament& /*tournament*/) {}
void AnalyticsWrapper::ClickedEnterTournament(const metagame::Tournament& /*tournament*/,
                                              const metagame::TournamentLeague& /*tournament_league*/) {}

// Connection and route error events

// Match performance events

// Account, login, device and download events
// Tutorial and onboarding events

// Tournament, league and champion badge events

// Offer and bag reward events

// Friends and friendly-match events
void AnalyticsWrapper::StartFriendMatchEvent(const std::string& /*tour_id*/, const std::string& /*match_id*/,
                                             const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                                             const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/) {}
void AnalyticsWrapper::EnteredFriendMatchCreatePopup(const metagame::BattleTeamMemberInfo& /*opponent_info*/) {}
void AnalyticsWrapper::FriendMatchInvitationSent(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                                 int32_t /*level_cap*/, bool /*all_strings*/,
                                                 const std::string& /*tour_id*/) {}
void AnalyticsWrapper::FriendMatchInvitationReceived(const metagame::BattleRequestInfo& /*request_info*/) {}
void AnalyticsWrapper::FriendMatchInvitationAccepted(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                                     const metagame::BattleRequestInfo& /*request_info*/) {}
void AnalyticsWrapper::FriendMatchInvitationRejected(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                                     const metagame::BattleRequestInfo& /*request_info*/) {}
void AnalyticsWrapper::FriendMatchInvitationCancelled(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                                      const metagame::BattleRequestInfo& /*request_info*/) {}
void AnalyticsWrapper::FriendMatchInvitationMute(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                                 const metagame::BattleRequestInfo& /*request_info*/) {}
void AnalyticsWrapper::EnteredMatchFromFriendlyMatchRequest(int32_t /*tour_number*/, const std::string& /*match_id*/) {}
void AnalyticsWrapper::FriendMatchmakingError(const std::string& /*error*/) {}
void AnalyticsWrapper::EnteredFriendsTab(int32_t /*total_friend_count*/, bool /*facebook_connected*/,
                                         const std::string& /*facebook_id*/) {}
void AnalyticsWrapper::GeneratedFriendInviteLink(const std::string& /*link*/) {}
void AnalyticsWrapper::EnteredFriendRequestsPopup(int32_t /*request_count*/) {}
void AnalyticsWrapper::AcceptFriendRequest(const std::string& /*friend_id*/) {}
void AnalyticsWrapper::AcceptAllFriendRequests() {}
void AnalyticsWrapper::RejectFriendRequest(const std::string& /*friend_id*/) {}
void AnalyticsWrapper::RejectAllFriendRequests() {}
void AnalyticsWrapper::FriendRequestSentThroughMatchLog(const std::string& /*opponent_id*/,
                                                        const std::string& /*opponent_name*/,
                                                        int32_t /*opponent_trophies*/, int32_t /*player_points*/,
                                                        int32_t /*opponent_points*/, const std::string& /*tour_id*/) {}

}  // namespace telemetry
