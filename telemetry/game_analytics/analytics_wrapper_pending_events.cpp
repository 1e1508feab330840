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
void AnalyticsWrapper::RouteError(const std::optional<std::string>& /*route*/,
                                  const std::optional<std::string>& /*error*/,
                                  const std::optional<std::string>& /*code*/) {}
void AnalyticsWrapper::RouteUnrecoverableError(const std::optional<std::string>& /*route*/,
                                               const std::optional<std::string>& /*error*/,
                                               const std::optional<std::string>& /*code*/) {}
void AnalyticsWrapper::DisconnectedFromMetagame(const veskel::NetworkError* /*error*/) {}
void AnalyticsWrapper::FailedToConnectToMetagame(const veskel::NetworkError* /*error*/) {}
void AnalyticsWrapper::KickedFromMetagame() {}
void AnalyticsWrapper::FailedToLoadAssetBundle() {}
void AnalyticsWrapper::MaintenanceBreak() {}
void AnalyticsWrapper::Banned() {}
void AnalyticsWrapper::Unauthorized() {}
void AnalyticsWrapper::ConnectedToMetagame() {}
void AnalyticsWrapper::AttemptToConnectToMetagame() {}
void AnalyticsWrapper::PingsByRegion(const metagame::RegionPings& /*pings*/) {}
void AnalyticsWrapper::FailedToPingRooms() {}
void AnalyticsWrapper::ServerError(const std::string& /*error_code*/) {}
void AnalyticsWrapper::SendBackButtonQuit() {}

// Match performance events
void AnalyticsWrapper::GameplayLatency(const std::vector<int16_t>& /*latency_samples*/, int32_t /*period*/) {}
void AnalyticsWrapper::ReceivePositionWaitTime(const std::vector<int32_t>& /*wait_time_samples*/) {}
void AnalyticsWrapper::GameplayFramerate(const std::vector<float>& /*framerate_samples*/) {}
void AnalyticsWrapper::FramerateHistogram(const std::string& /*source*/, float /*min*/, float /*max*/,
                                          float /*bucket_size*/, const std::string& /*histogram*/) {}
void AnalyticsWrapper::OpenViewDuration(const std::string& /*source*/, float /*duration*/) {}
void AnalyticsWrapper::MissedStroke(float /*fps_average*/, bool /*valid_trajectory*/, bool /*is_volley*/) {}
void AnalyticsWrapper::MatchResynced(int32_t /*resync_count*/, int32_t /*resync_score_count*/) {}
void AnalyticsWrapper::GameStopped(int32_t /*zero_ticks_count*/) {}

// Account, login, device and download events
void AnalyticsWrapper::AssetBundleDownloaded(const std::string& /*name*/, const std::string& /*url*/,
                                             int64_t /*status_code*/, uint64_t /*downloaded_bytes*/, float /*progress*/,
                                             std::chrono::milliseconds /*duration*/, bool /*is_background*/) {}
void AnalyticsWrapper::AssetBundleDownloadError(const std::string& /*name*/, const std::string& /*url*/,
                                                int64_t /*status_code*/, uint64_t /*downloaded_bytes*/,
                                                float /*progress*/, std::chrono::milliseconds /*duration*/,
                                                bool /*is_background*/, const std::exception* /*exception*/) {}
void AnalyticsWrapper::AccountProviderLoginSuccess(const std::string& /*provider_name*/,
                                                   const std::string& /*provider_user_id*/) {}
void AnalyticsWrapper::AccountProviderLoginFailed(const std::string& /*provider_name*/,
                                                  const std::string& /*provider_user_id*/, bool /*can_login*/,
                                                  bool /*is_enabled*/) {}
void AnalyticsWrapper::AccountProviderLogout(const std::string& /*provider_name*/,
                                             const std::string& /*provider_user_id*/) {}
void AnalyticsWrapper::AccountProviderGetPlayerSuccess(const std::string& /*provider_name*/,
                                                       const std::string& /*provider_user_id*/,
                                                       const metagame::PlayerRecoveryInfo& /*account_info*/) {}
void AnalyticsWrapper::AccountProviderGetPlayerConflict(const std::string& /*provider_name*/,
                                                        const std::string& /*provider_user_id*/,
                                                        const metagame::PlayerRecoveryInfo& /*account_info*/) {}
void AnalyticsWrapper::AccountProviderGetPlayerMultipleAccounts(
    const std::string& /*provider_name*/, const std::string& /*provider_user_id*/,
    const metagame::PlayerRecoveryInfo& /*account_one_info*/,
    const metagame::PlayerRecoveryInfo& /*account_two_info*/) {}
void AnalyticsWrapper::AccountProviderGetPlayerFailed(const std::string& /*provider_name*/,
                                                      const std::string& /*provider_user_id*/,
                                                      const std::string& /*error_code*/) {}
void AnalyticsWrapper::AccountProviderNewLink(const std::string& /*provider_name*/,
                                              const std::string& /*provider_user_id*/) {}
void AnalyticsWrapper::LoginSucceeded(bool /*new_account*/) {}
void AnalyticsWrapper::LoginFailed(bool /*new_account*/) {}
void AnalyticsWrapper::LoginRequestDataSucceeded() {}
void AnalyticsWrapper::LoginRequestDataFailed(
    const std::vector<std::pair<std::string, std::string>>& /*failed_tasks*/) {}
void AnalyticsWrapper::LogDeviceBattery(const std::string& /*context*/) {}
void AnalyticsWrapper::LogDeviceSettings() {}
void AnalyticsWrapper::LogGameplayStartDeviceMemory() {}
void AnalyticsWrapper::LogDeviceMemory(const std::string& /*context*/, const std::string& /*subcontext*/) {}
void AnalyticsWrapper::DownloadLanguageTimeoutError(int32_t /*timeout_number*/, int64_t /*time_spent*/) {}
void AnalyticsWrapper::DownloadLanguageUnexpectedError(int64_t /*time_spent*/) {}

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

void AnalyticsWrapper::LogDeviceMemoryLow() {}

}  // namespace telemetry
