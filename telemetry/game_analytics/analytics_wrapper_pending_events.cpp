#include "telemetry/game_analytics/analytics_wrapper.h"

// The event operations whose events are not built yet, by catalogue group: each group moves to a file of its
// own when its events are built. Until then they send nothing.

namespace telemetry {

// Match-side, social and replay events
void AnalyticsWrapper::MatchCancelled() {}
void AnalyticsWrapper::ClickedRematch(const std::string& /*tour_id*/, bool /*won_match*/, int32_t /*my_points*/,
                                      int32_t /*their_points*/) {}
void AnalyticsWrapper::SyncWithFacebook(const std::string& /*location*/, bool /*successful*/, bool /*new_link*/) {}
void AnalyticsWrapper::ReplaySaw(const std::string& /*replay_id*/) {}
void AnalyticsWrapper::ReplayShared(const std::string& /*replay_id*/, const std::string& /*channel*/) {}
void AnalyticsWrapper::SendEmoji(const std::string& /*location*/, const std::string& /*emoji_name*/,
                                 int32_t /*player_score*/, int32_t /*opponent_score*/) {}
void AnalyticsWrapper::SendDeckCopy(const gameplay_data::DeckSlots& /*player_items*/,
                                    const gameplay_data::DeckSlots& /*items_to_copy*/,
                                    const std::string& /*player_skin*/, const std::string& /*opponent_skin*/,
                                    int32_t /*to_index*/, const std::string& /*opponent_id*/, bool /*success*/) {}

// Training camp, rating and home-screen offer events
void AnalyticsWrapper::ShowRatingPopUp(const std::string& /*location*/, int32_t /*victories*/) {}
void AnalyticsWrapper::ClickedRatingPopUp(bool /*pressed_yes*/) {}
void AnalyticsWrapper::TrainingCampEnter() {}
void AnalyticsWrapper::TrainingCampInterruptedOnApplicationPause() {}
void AnalyticsWrapper::TrainingCampInterruptedOnExit(int64_t /*elapsed_time*/, int32_t /*total_points*/,
                                                     int32_t /*balls_with_points*/, int32_t /*balls_without_points*/) {}
void AnalyticsWrapper::TrainingCampEnd(int64_t /*elapsed_time*/, int32_t /*total_points*/,
                                       int32_t /*balls_with_points*/, int32_t /*balls_without_points*/) {}
void AnalyticsWrapper::TrainingCampHitBall(float /*ball_speed*/, float /*ball_speed_out*/, float /*distance*/,
                                           float /*ball_height*/, float /*ball_relative_height*/,
                                           const engine::Vector3& /*player_pos*/,
                                           const engine::Vector3& /*ball_landing_pos*/, bool /*ball_landed_inbounds*/,
                                           int32_t /*ball_points*/) {}
void AnalyticsWrapper::DoubleDefeatOfferBannerShow(const std::string& /*highest_unlocked_tour*/,
                                                   int32_t /*total_trophies*/, const std::string& /*tour*/,
                                                   int32_t /*entry_fee*/, int32_t /*soft_currency_offered*/,
                                                   int32_t /*price*/) {}
void AnalyticsWrapper::DoubleDefeatOfferBannerClick(const std::string& /*highest_unlocked_tour*/,
                                                    int32_t /*total_trophies*/, const std::string& /*tour*/,
                                                    int32_t /*entry_fee*/, int32_t /*soft_currency_offered*/,
                                                    int32_t /*price*/) {}
void AnalyticsWrapper::DoubleDefeatOfferPopUpShow(const std::string& /*highest_unlocked_tour*/,
                                                  int32_t /*total_trophies*/, const std::string& /*tour*/,
                                                  int32_t /*entry_fee*/, int32_t /*soft_currency_offered*/,
                                                  int32_t /*price*/) {}
void AnalyticsWrapper::DoubleDefeatOfferPopUpClickSuccess(const std::string& /*highest_unlocked_tour*/,
                                                          int32_t /*total_trophies*/, const std::string& /*tour*/,
                                                          int32_t /*entry_fee*/, int32_t /*soft_currency_offered*/,
                                                          int32_t /*price*/) {}
void AnalyticsWrapper::DoubleDefeatOfferPopUpClickFail(const std::string& /*highest_unlocked_tour*/,
                                                       int32_t /*total_trophies*/, const std::string& /*tour*/,
                                                       int32_t /*entry_fee*/, int32_t /*soft_currency_offered*/,
                                                       int32_t /*price*/, const std::string& /*reason*/) {}
void AnalyticsWrapper::ClickedEnterBattleLog() {}
void AnalyticsWrapper::ClickedCloseBattleLog() {}
void AnalyticsWrapper::ClickedGetFreeCoins() {}
void AnalyticsWrapper::ClickedGetFreeStrings() {}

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

// Tutorial and onboarding events
void AnalyticsWrapper::TutorialWinScreen() {}
void AnalyticsWrapper::TutorialOpenBag(const metagame::MatchBag& /*bag_info*/, const metagame::BagPrize& /*prize*/,
                                       int32_t /*acquired_hard*/, int32_t /*acquired_soft*/,
                                       const std::vector<metagame::BagItemPrize>& /*unlocked_cards*/,
                                       const std::vector<metagame::BagItemPrize>& /*acquired_cards*/,
                                       int64_t /*seconds_remaining*/, int64_t /*initial_seconds*/) {}
void AnalyticsWrapper::TutorialUpgradeCard(const std::string& /*item_id*/, int32_t /*soft_currency_cost*/,
                                           int32_t /*hard_currency_cost*/) {}
void AnalyticsWrapper::TutorialStartMatch(int32_t /*tour_number*/, const std::string& /*match_id*/,
                                          const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                                          const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/) {}
void AnalyticsWrapper::TutorialNewBag(const std::string& /*bag_type*/, const std::string& /*tour*/) {}
void AnalyticsWrapper::TutorialChangeName(const std::string& /*new_nick*/) {}
void AnalyticsWrapper::TutorialWonMatch(int32_t /*opponent_score*/, int32_t /*soft_currency_delta*/) {}
void AnalyticsWrapper::TutorialLostMatch(int32_t /*player_score*/, int32_t /*soft_currency_delta*/) {}
void AnalyticsWrapper::TutorialBuyOpenBagNow(const metagame::MatchBag& /*bag_info*/, int64_t /*seconds_remaining*/,
                                             int64_t /*initial_seconds*/, int32_t /*price*/,
                                             bool /*has_any_other_bag_being_opened*/) {}
void AnalyticsWrapper::TutorialEquippedCard(const std::string& /*item_id*/) {}
void AnalyticsWrapper::TutorialCompleted() {}
void AnalyticsWrapper::OnboardingStartTutorial() {}
void AnalyticsWrapper::OnboardingDismissCoachIntroduction() {}
void AnalyticsWrapper::OnboardingGameplayDismissCoachPopup() {}
void AnalyticsWrapper::OnboardingGameplayStrongShotStart() {}
void AnalyticsWrapper::OnboardingGameplayCoachDifficultShotsPopup() {}
void AnalyticsWrapper::OnboardingGameplayDifficultShotsStart() {}
void AnalyticsWrapper::OnboardingGameplayCoachMovementPopup() {}
void AnalyticsWrapper::OnboardingGameplayMovementTutorialStart() {}
void AnalyticsWrapper::OnboardingGameplayCoachTwoPointsPopup() {}
void AnalyticsWrapper::OnboardingGameplayTwoPointsStart() {}
void AnalyticsWrapper::OnboardingGameplayTwoPointsEnd() {}
void AnalyticsWrapper::OnboardingMetagameBagCoachPopup() {}
void AnalyticsWrapper::OnboardingMetagameBagStartOpen() {}
void AnalyticsWrapper::OnboardingMetagameBagForceOpen() {}
void AnalyticsWrapper::OnboardingMetagameItemTabClick() {}
void AnalyticsWrapper::OnboardingMetagameItemMenuClick() {}
void AnalyticsWrapper::OnboardingMetagameItemClick() {}
void AnalyticsWrapper::OnboardingMatchCoachPopup() {}
void AnalyticsWrapper::OnboardingMatchStart() {}
void AnalyticsWrapper::OnboardingMetagameDismissFinalCoachPopup() {}
void AnalyticsWrapper::OnboardingMetagameNameRegistration() {}
void AnalyticsWrapper::SelectedInitialCharacter(const std::string& /*character_id*/) {}
void AnalyticsWrapper::GameplayTutorialStepFinished(const std::string& /*step*/) {}
void AnalyticsWrapper::TutorialStart() {}

// Tournament, league and champion badge events
void AnalyticsWrapper::ShowLeagueStandingWithPrize(int32_t /*players_in_league*/,
                                                   const std::string& /*old_league_type*/,
                                                   const std::string& /*old_league_id*/, bool /*advanced*/,
                                                   const metagame::MatchBag& /*chest_reward*/) {}
void AnalyticsWrapper::ShowLeagueStandingWithoutPrize(int32_t /*players_in_league*/,
                                                      const std::string& /*old_league_type*/,
                                                      const std::string& /*old_league_id*/, bool /*advanced*/) {}
void AnalyticsWrapper::RankingChangeAfterMatch(int32_t /*old_pos*/, int32_t /*new_pos*/) {}
void AnalyticsWrapper::CancelEnterTournament(const metagame::Tournament& /*tournament*/,
                                             const metagame::TournamentLeague& /*tournament_league*/,
                                             const std::string& /*reason*/) {}
void AnalyticsWrapper::SeenTournamentRoundResult(const metagame::PlayerTournament& /*tournament*/,
                                                 const metagame::TournamentBracket& /*bracket*/,
                                                 bool /*disqualified*/) {}
void AnalyticsWrapper::EnteredTournament(const metagame::Tournament& /*tournament*/,
                                         const metagame::TournamentLeague& /*tournament_league*/, int32_t /*soft_cost*/,
                                         int32_t /*hard_cost*/) {}
void AnalyticsWrapper::TournamentEventPopupSeen(const metagame::Tournament& /*tournament*/,
                                                const metagame::TournamentLeague& /*tournament_league*/) {}
void AnalyticsWrapper::TournamentEventPopupLetsGo(const metagame::Tournament& /*tournament*/,
                                                  const metagame::TournamentLeague& /*tournament_league*/) {}
void AnalyticsWrapper::TournamentEventPopupClosed(const metagame::Tournament& /*tournament*/,
                                                  const metagame::TournamentLeague& /*tournament_league*/) {}
void AnalyticsWrapper::ChampionBadgeReceived(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                             const std::string& /*tour_id*/, const std::string& /*location*/) {}
void AnalyticsWrapper::ChampionBadgeGemsReceived(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                                 const std::string& /*tour_id*/, int32_t /*gems_before*/,
                                                 int32_t /*gems_after*/, int32_t /*delta_gems_intended*/,
                                                 int32_t /*delta_gems_fulfilled*/, const std::string& /*location*/) {}
void AnalyticsWrapper::ChampionBadgeHalfMilestoneReached(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                                         const std::string& /*tour_id*/,
                                                         const std::string& /*location*/) {}
void AnalyticsWrapper::ChampionBadgeFilled(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                           const std::string& /*tour_id*/, const std::string& /*location*/) {}
void AnalyticsWrapper::ChampionBadgePopupOpened(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                                const std::string& /*tour_id*/, const std::string& /*location*/) {}
void AnalyticsWrapper::ChampionBadgeClaimedFree(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                                const std::string& /*tour_id*/, bool /*was_last_chance*/) {}
void AnalyticsWrapper::ChampionBadgeLastChanceSeen(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                                   const std::string& /*tour_id*/) {}
void AnalyticsWrapper::ChampionBadgeLastChanceLost(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                                   const std::string& /*tour_id*/) {}

// Offer and bag reward events
void AnalyticsWrapper::ShownOffer(const metagame::IOffer& /*offer*/, const std::string& /*location*/) {}
void AnalyticsWrapper::ShownOfferButton(const metagame::IOffer& /*offer*/, const std::string& /*location*/) {}
void AnalyticsWrapper::ClickedOffer(const metagame::IOffer& /*offer*/, const std::string& /*location*/) {}
void AnalyticsWrapper::ClickedOfferButton(const metagame::IOffer& /*offer*/, const std::string& /*location*/) {}
void AnalyticsWrapper::ClosedOffer(const metagame::IOffer& /*offer*/, const std::string& /*location*/) {}
void AnalyticsWrapper::PurchasedOfferWithCurrency(const metagame::IOffer& /*offer*/, int32_t /*hard_cost*/,
                                                  int32_t /*soft_cost*/, bool /*forced_gems*/,
                                                  const std::string& /*location*/) {}
void AnalyticsWrapper::ContextualOfferCreated(const metagame::IOffer& /*offer*/, int32_t /*action_id*/,
                                              const std::string& /*location*/) {}
void AnalyticsWrapper::OpenOfferBagRewards(const metagame::IOffer& /*offer*/, const metagame::BagPrize& /*prize*/,
                                           const std::string& /*location*/) {}
void AnalyticsWrapper::OpenPendingBag(const metagame::BagPrize& /*prize*/, const std::string& /*analytics_prefix*/) {}
void AnalyticsWrapper::CollectedTournamentRewards(const metagame::PlayerTournament& /*tournament*/,
                                                  const metagame::BagPrize& /*prize*/) {}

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
