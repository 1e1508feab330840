/*
 * Gives every analytics call an empty inline body, so code that reports events through the
 * interface can run with reporting turned off and needs no branch or null check around each call.
 * A call passes through virtual dispatch and ends in the body; the arguments are still evaluated
 * at the call site, so work done to build them is not saved. No data passes from one method to
 * another, which means the Set, Start and Reset groups have no required order here. Only <string>
 * and the interface header are included, so the other types in the signatures arrive through
 * i_analytics.h.
 */
#pragma once

// NullAnalytics is the analytics service that does nothing: every operation
// returns at once, sends nothing, logs nothing and throws nothing. Stateless.

#include <string>

#include "telemetry/analytics_interface/i_analytics.h"

namespace telemetry {

// IAnalytics is the sole base, so the sections below marked with other interface names can use
// override only because those functions are virtual in IAnalytics or in something it inherits. The
// override keyword ties each signature to the base: if a parameter type changes there, the
// matching line here stops compiling. A pure virtual function added to the interface makes this
// class abstract until an empty body is added for it. Parameter names sit in comments, which
// avoids unused-parameter warnings and keeps the meaning of each position readable.
class NullAnalytics : public IAnalytics {
 public:
  // IAnalytics
  void UpdateLoadingState(bool /*is_loading*/) override {}
  // The ids are optional, so std::nullopt is as acceptable as a value and the two cases behave
  // alike. Nothing is copied into the object, so a later event cannot pick up a match set here. A
  // caller that passes a plain std::string still pays for a temporary optional holding a copy of
  // it, built before the call and destroyed after it.
  void SetMatchMemory(int32_t /*tour_number*/, const std::optional<std::string>& /*match_id*/,
                      const std::optional<std::string>& /*match_region*/,
                      const std::optional<std::string>& /*player_id*/,
                      const std::optional<std::string>& /*opponent_id*/) override {}
  // Takes the tournament object where SetMatchMemory takes a tour number. The fourth position is
  // labelled player_game_id here and player_id there; the labels are comments and play no part in
  // matching the base function, which depends on the types alone.
  void SetTournamentMatchMemory(const metagame::PlayerTournament& /*tournament*/,
                                const std::optional<std::string>& /*match_id*/,
                                const std::optional<std::string>& /*match_region*/,
                                const std::optional<std::string>& /*player_game_id*/,
                                const std::optional<std::string>& /*opponent_id*/) override {}
  // Unlike SetMatchMemory, match_id is a plain string, so std::nullopt does not compile here and a
  // caller holding an optional must unwrap it first. The profiles are references to an interface,
  // and since the body calls nothing on them, no profile code runs. Both have the same type, so
  // the order, player first and opponent second, is held by convention and not by the compiler.
  void StartMatchEvent(int32_t /*tour_number*/, const std::string& /*match_id*/,
                       const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                       const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/) override {}
  // Three deltas come first and three absolute values after them, each in the order trophies,
  // soft, hard. Only the absolute soft currency is 64 bits wide: a balance of 3,000,000,000 fits
  // there but exceeds the 2,147,483,647 limit of the int32_t beside it. Nothing checks that a
  // delta agrees with its absolute value.
  void CurrencyReSyncEvent(const std::string& /*tour_id*/, int32_t /*trophies_delta*/, int32_t /*soft_currency_delta*/,
                           int32_t /*hard_currency_delta*/, int32_t /*trophies_absolute*/,
                           int64_t /*soft_currency_absolute*/, int32_t /*hard_currency_absolute*/,
                           bool /*won_match*/) override {}
  // Has the same shape as StartMatchEvent, with the tournament object in place of the tour number
  // at the front. The reference must still bind to a real object, even though it is not read.
  void StartTournamentMatchEvent(const metagame::PlayerTournament& /*tournament*/, const std::string& /*match_id*/,
                                 const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                                 const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/) override {}
  // The float is the score of the opponent, who lost; LostMatch has the same list of types but
  // carries the player's score in that position. The compiler therefore cannot tell a mix-up of
  // the two methods from a correct call. The two rating values are integers, so a floating-point
  // argument is truncated at the call, for example 25.7 to 25.
  void WonMatch(const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/, float /*opponent_score*/,
                bool /*forfeited*/, int32_t /*soft_currency_delta*/, int32_t /*hard_currency_delta*/,
                int32_t /*opponent_mu_after*/, int32_t /*opponent_sigma_after*/) override {}
  void LostMatch(const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                 const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/, float /*player_score*/,
                 bool /*forfeited*/, int32_t /*soft_currency_delta*/, int32_t /*hard_currency_delta*/,
                 int32_t /*opponent_mu_after*/, int32_t /*opponent_sigma_after*/) override {}
  // The tournament forms of the win and loss events put the tournament first and drop the two
  // trailing opponent rating values. The score keeps the same rule as in WonMatch and LostMatch:
  // it belongs to the side that lost.
  void WonTournamentMatch(const metagame::PlayerTournament& /*tournament*/,
                          const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                          const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/, float /*opponent_score*/,
                          bool /*forfeited*/, int32_t /*soft_currency_delta*/,
                          int32_t /*hard_currency_delta*/) override {}
  void LostTournamentMatch(const metagame::PlayerTournament& /*tournament*/,
                           const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                           const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/, float /*player_score*/,
                           bool /*forfeited*/, int32_t /*soft_currency_delta*/,
                           int32_t /*hard_currency_delta*/) override {}
  // The first argument is a count, the second a text label and the third a flag, so a round type
  // is passed as a free string and is not checked against any list of known rounds.
  void RefreshedTournament(int32_t /*total_matches*/, const std::string& /*round_type*/, bool /*qualifying*/,
                           int64_t /*remaining_time*/) override {}
  void PressedPlayOnMainMenu() override {}
  // The entry fee comes before the tour number, while StartMatchEvent, FoundMatch and
  // EnteredMatchFromMatchmaking begin with the tour number. All four arguments are int32_t, so
  // swapping the first two would compile and go unnoticed with this implementation.
  void PressedEnterTour(int32_t /*entry_fee*/, int32_t /*tour_number*/, int32_t /*total_trophies*/,
                        int32_t /*trophies_gain_if_win*/) override {}
  void PressedEnterTournamentMatch(const metagame::PlayerTournament& /*tournament*/) override {}
  void EnteredMatchmaking(int32_t /*tour_number*/) override {}
  void EnteredTournamentMatchmaking(const metagame::PlayerTournament& /*tournament*/) override {}
  void PressedCancelMatchmaking(int32_t /*tour_number*/) override {}
  void PressedCancelTournamentMatchmaking(const metagame::PlayerTournament& /*tournament*/) override {}
  void MinimizedMatchmaking(int32_t /*tour_number*/) override {}
  void MinimizedTournamentMatchmaking(const metagame::PlayerTournament& /*tournament*/) override {}
  // The match quality appears in this form and not in the tournament form below, which ends with
  // the bot flag. A ttl of zero or a negative one is accepted, as the value is not used for any
  // timing here.
  void FoundMatch(int32_t /*tour_number*/, const std::string& /*match_id*/, int32_t /*opponent_trophies*/,
                  float /*max_ttl*/, bool /*against_bot*/, int32_t /*match_quality*/) override {}
  void FoundMatchOnTournamentMatchmaking(const metagame::PlayerTournament& /*tournament*/,
                                         const std::string& /*match_id*/, int32_t /*opponent_trophies*/,
                                         float /*max_ttl*/, bool /*opponent_is_bot*/) override {}
  // After the bot flag come three int32_t values in a row: match quality, then the opponent's elo,
  // then the opponent's sigma. The tournament form that follows has none of the three, so code
  // that handles both kinds of match cannot share one argument list.
  void EnteredMatchFromMatchmaking(int32_t /*tour_number*/, const std::string& /*match_id*/,
                                   int32_t /*opponent_trophies*/, bool /*opponent_is_bot*/, int32_t /*match_quality*/,
                                   int32_t /*opponent_elo*/, int32_t /*opponent_sigma*/) override {}
  void EnteredMatchFromTournamentMatchmaking(const metagame::PlayerTournament& /*tournament*/,
                                             const std::string& /*match_id*/, int32_t /*opponent_trophies*/,
                                             bool /*opponent_is_bot*/) override {}
  // The error text comes first and the tour number second, whereas TournamentMatchmakingError puts
  // the tournament first and the error last. A null char pointer is not excused by the empty body:
  // the std::string temporary is built from it at the call site, before this function is entered,
  // and that is undefined behaviour.
  void MatchmakingError(const std::string& /*error*/, int32_t /*tour_number*/) override {}
  void TournamentMatchmakingError(const metagame::PlayerTournament& /*tournament*/,
                                  const std::string& /*error*/) override {}
  void UserMinimizedMatch() override {}
  void UserReconnectedToMatch() override {}
  void UserDisconnectedFromMatch() override {}
  void MatchCancelled() override {}
  // Counterpart of SetMatchMemory and its tournament form. As those keep nothing, there is nothing
  // to clear, and this may be called first, twice in a row or with no earlier Set call.
  void ResetMatchMemory() override {}
  void ShowRatingPopUp(const std::string& /*location*/, int32_t /*victories*/) override {}
  void ClickedRatingPopUp(bool /*pressed_yes*/) override {}
  void AskedToUpdate() override {}
  void RemoteConfigDownloaded() override {}
  // The required and the current trophies are not compared, so the choice between TourUnlocked and
  // TourLocked belongs entirely to the caller. A call to TourUnlocked with 500 required and a
  // total of 300 is taken just like one with a total of 600.
  void TourUnlocked(int32_t /*tour_number*/, int32_t /*trophies_required*/, int32_t /*total_trophies*/) override {}
  void TourLocked(int32_t /*tour_number*/, int32_t /*trophies_required*/, int32_t /*total_trophies*/) override {}
  // Puts the resulting balance before the change, while the coin and gem forms below carry the
  // change alone, followed by a kind string. All the amounts are signed, so a decrease can be
  // passed as a negative delta.
  void TrophiesVariation(int32_t /*balance_after*/, int32_t /*delta*/) override {}
  // The coin change is 64 bits wide and the gem change below is 32, so a value that is valid here
  // may be narrowed if it is passed to GemsVariation.
  void CoinsVariation(int64_t /*delta*/, const std::string& /*kind*/) override {}
  void GemsVariation(int32_t /*delta*/, const std::string& /*kind*/) override {}
  // Soft currency comes before hard currency in this form and in OpenFreeBag; OpenBag further down
  // takes them the other way round. The prize list is bound by reference, so passing an existing
  // vector copies nothing, and an empty one is fine because nothing indexes it.
  void OpenVictoryBag(int32_t /*soft_currency*/, int32_t /*hard_currency*/,
                      const std::vector<metagame::BagItemPrize>& /*cards*/) override {}
  void OpenFreeBag(int32_t /*soft_currency*/, int32_t /*hard_currency*/,
                   const std::vector<metagame::BagItemPrize>& /*cards*/) override {}
  void IncrementVictoryBag(int32_t /*tour*/, int32_t /*remaining_victories*/) override {}
  // The tour is a string here, unlike the integer tour_number of the match events, so a tour
  // number held in an int does not convert. The time left comes before the initial duration and
  // both are int64_t, so their order is up to the caller.
  void BuyOpenBagNow(const std::string& /*bag_type*/, const std::string& /*tour*/, int64_t /*seconds_remaining*/,
                     int64_t /*initial_seconds*/, int32_t /*hard_currency_cost*/,
                     bool /*has_any_other_bag_being_opened*/) override {}
  // Repeats the argument list of BuyOpenBagNow and adds the reason at the end, so a purchase flow
  // can hand the same values to either method depending on its outcome.
  void CancelBuyOpenBagNow(const std::string& /*bag_type*/, const std::string& /*tour*/, int64_t /*seconds_remaining*/,
                           int64_t /*initial_seconds*/, int32_t /*hard_currency_cost*/,
                           bool /*has_any_other_bag_being_opened*/, const std::string& /*reason*/) override {}
  void NewBag(const std::string& /*bag_type*/, const std::string& /*tour*/) override {}
  void StartOpeningBag(const std::string& /*bag_type*/, const std::string& /*tour*/) override {}
  void IncrementOpenedMatchBagCount() override {}
  // Hard currency precedes soft, and the acquired cards precede the unlocked ones. TutorialOpenBag
  // keeps the currency order but lists the unlocked cards first. Both lists have the same vector
  // type, so copying a call from one method to the other swaps them without a compile error.
  void OpenBag(const std::string& /*bag_type*/, const std::string& /*tour*/, int32_t /*acquired_hard*/,
               int32_t /*acquired_soft*/, const std::vector<metagame::BagItemPrize>& /*acquired_cards*/,
               const std::vector<metagame::BagItemPrize>& /*unlocked_cards*/, int64_t /*seconds_remaining*/,
               int64_t /*initial_seconds*/) override {}
  // Two time units meet in one call: the remaining time is in seconds and the speed-up in minutes.
  // With 3600 seconds left and a speed-up of 30 minutes, the reduction is 1800 seconds, but no
  // conversion or subtraction is done here.
  void BagSpeedUp(const std::string& /*bag_type*/, const std::string& /*tour*/, int64_t /*seconds_remaining*/,
                  int32_t /*speed_up_in_minutes*/, int32_t /*chest_videos_remaining*/,
                  int32_t /*daily_videos_remaining*/) override {}
  // Drops the speed-up length and both video counts of BagSpeedUp, leaving the bag, the tour and
  // the remaining seconds.
  void BagSpeedUpNoVideo(const std::string& /*bag_type*/, const std::string& /*tour*/,
                         int64_t /*seconds_remaining*/) override {}
  void ShowSpeedUpButton(const std::string& /*placement*/) override {}
  void BagSlotsAreFull() override {}
  void UpgradeCard(const std::string& /*item_id*/, int32_t /*soft_currency_cost*/,
                   int32_t /*hard_currency_cost*/) override {}
  // Matches UpgradeCard with a reason added last. The shop's CancelBuyUpgrade also takes a source
  // location, and it comes after the reason.
  void CancelUpgradeCard(const std::string& /*item_id*/, int32_t /*soft_currency_cost*/, int32_t /*hard_currency_cost*/,
                         const std::string& /*reason*/) override {}
  void StartSession() override {}
  void AllPlayerCards() override {}
  // The attribute factory is passed by const reference and no method of it is called, so a click
  // on the deck triggers no attribute lookups from here.
  void ClickedDeck(const std::string& /*source_location*/,
                   const assets::ItemAttributeFactory& /*item_attribute_factory*/) override {}
  void ClickedInbox(const std::string& /*source_location*/) override {}
  void ClickedSocial(const std::string& /*source_location*/) override {}
  void ClickedNews(const std::string& /*path*/) override {}
  void ClickedClaim(const std::string& /*path*/) override {}
  void ClickedEvents(const std::string& /*source_location*/) override {}
  void ClickedHome(const std::string& /*source_location*/) override {}
  // The tournament clicks use two unrelated parameter types. Rules, reward and league take
  // metagame::Tournament, while deck, prizes, ranking, player and try again take
  // metagame::PlayerTournament, so a caller needs the right object for each.
  void ClickedTournamentRules(const metagame::Tournament& /*tournament*/) override {}
  void ClickedTournamentDeck(const metagame::PlayerTournament& /*tournament*/) override {}
  void ClickedTournamentReward(const metagame::Tournament& /*tournament*/, const metagame::TournamentReward& /*reward*/,
                               const std::string& /*location*/) override {}
  void ClickedTournamentLeague(const metagame::Tournament& /*tournament*/, const metagame::TournamentLeague& /*league*/,
                               bool /*can_enroll*/) override {}
  void ClickedTournamentPrizes(const metagame::PlayerTournament& /*tournament*/) override {}
  void ClickedTournamentRanking(const metagame::PlayerTournament& /*tournament*/) override {}
  void ClickedTournamentPlayer(const metagame::PlayerTournament& /*tournament*/,
                               const metagame::TournamentPlayerEntry& /*entry*/) override {}
  void ClickedTryAgain(const metagame::PlayerTournament& /*tournament*/) override {}
  void ShowCompareCardInfo(const std::string& /*item_id*/, const std::string& /*current_item_id*/) override {}
  // The parameters object is the one argument in this class taken by non-const reference, so it
  // must be a named, modifiable object and a temporary will not bind. An implementation could
  // write to it; this one leaves it exactly as it was passed.
  void ShowCardInfo(const std::string& /*item_id*/, AnalyticsObjectParameters& /*parameters*/) override {}
  // Chosen when just the item id is given. Both overloads are declared here because a single
  // declaration of the name in this class would hide the other one from callers that hold a
  // NullAnalytics directly instead of the interface.
  void ShowCardInfo(const std::string& /*item_id*/) override {}
  // The new item comes first and the replaced one second. Both are strings, as is the location
  // after them, so the order is not enforced by type.
  void EquippedNewCard(const std::string& /*item_id*/, const std::string& /*old_item_id*/,
                       const std::string& /*location*/, bool /*is_auto*/) override {}
  void EquippedNewSkin(const std::string& /*skin_id*/, const std::string& /*location*/) override {}
  void ClickedSkinExtraButton(const std::string& /*skin_id*/) override {}
  void TrainingCampEnter() override {}
  void TrainingCampInterruptedOnApplicationPause() override {}
  // Shares its argument list with TrainingCampEnd, which means that the method name alone tells an
  // abandoned session from a finished one.
  void TrainingCampInterruptedOnExit(int64_t /*elapsed_time*/, int32_t /*total_points*/, int32_t /*balls_with_points*/,
                                     int32_t /*balls_without_points*/) override {}
  void TrainingCampEnd(int64_t /*elapsed_time*/, int32_t /*total_points*/, int32_t /*balls_with_points*/,
                       int32_t /*balls_without_points*/) override {}
  // Five floats stand in a row: speed in, speed out, distance, height and relative height. The two
  // vectors then give the player's position before the landing position. The landing flag is
  // supplied by the caller and is not worked out from the landing position.
  void TrainingCampHitBall(float /*ball_speed*/, float /*ball_speed_out*/, float /*distance*/, float /*ball_height*/,
                           float /*ball_relative_height*/, const engine::Vector3& /*player_pos*/,
                           const engine::Vector3& /*ball_landing_pos*/, bool /*ball_landed_inbounds*/,
                           int32_t /*ball_points*/) override {}
  // Elapsed time is 32 bits wide here but 64 in the two TrainingCamp end events. Passing their
  // int64_t value narrows it at the call, even though the body does not use it; anything above
  // 2,147,483,647 would not survive.
  void SetPracticeMemory(int32_t /*elapsed_time*/, int32_t /*total_points*/, int32_t /*balls_with_points*/,
                         int32_t /*balls_without_points*/) override {}
  // Pairs with SetPracticeMemory and is separate from ResetMatchMemory, so practice and match data
  // have a reset call each. With nothing stored, neither has any effect.
  void ResetPracticeMemory() override {}
  // The banner show, banner click, pop-up show and successful pop-up click share one list of six
  // arguments. Two of them are tours passed as strings, the highest unlocked one first and the one
  // concerned third, with the trophy total in between.
  void DoubleDefeatOfferBannerShow(const std::string& /*highest_unlocked_tour*/, int32_t /*total_trophies*/,
                                   const std::string& /*tour*/, int32_t /*entry_fee*/,
                                   int32_t /*soft_currency_offered*/, int32_t /*price*/) override {}
  void DoubleDefeatOfferBannerClick(const std::string& /*highest_unlocked_tour*/, int32_t /*total_trophies*/,
                                    const std::string& /*tour*/, int32_t /*entry_fee*/,
                                    int32_t /*soft_currency_offered*/, int32_t /*price*/) override {}
  void DoubleDefeatOfferPopUpShow(const std::string& /*highest_unlocked_tour*/, int32_t /*total_trophies*/,
                                  const std::string& /*tour*/, int32_t /*entry_fee*/, int32_t /*soft_currency_offered*/,
                                  int32_t /*price*/) override {}
  void DoubleDefeatOfferPopUpClickSuccess(const std::string& /*highest_unlocked_tour*/, int32_t /*total_trophies*/,
                                          const std::string& /*tour*/, int32_t /*entry_fee*/,
                                          int32_t /*soft_currency_offered*/, int32_t /*price*/) override {}
  // The one method of this offer group that takes a reason; it is appended after the six shared
  // arguments.
  void DoubleDefeatOfferPopUpClickFail(const std::string& /*highest_unlocked_tour*/, int32_t /*total_trophies*/,
                                       const std::string& /*tour*/, int32_t /*entry_fee*/,
                                       int32_t /*soft_currency_offered*/, int32_t /*price*/,
                                       const std::string& /*reason*/) override {}
  void ClickedEnterBattleLog() override {}
  void ClickedCloseBattleLog() override {}
  void ClickedGetFreeCoins() override {}
  void ClickedGetFreeStrings() override {}
  // The item list is labelled as the state after the change, and the amount is passed separately.
  // There is no list from before the change, and nothing checks that the amount agrees with the
  // list.
  void SendCardVar(const std::vector<gameplay_data::PlayerItemInfo>& /*player_items_after*/,
                   const std::string& /*item_id*/, int32_t /*amount*/, const std::string& /*kind*/) override {}
  void ClickedRematch(const std::string& /*tour_id*/, bool /*won_match*/, int32_t /*my_points*/,
                      int32_t /*their_points*/) override {}
  void SetOnboardMemory(int32_t /*stage*/) override {}
  void TutorialWinScreen() override {}
  // Takes whole bag and prize objects where OpenBag takes a bag type and a tour as strings. The
  // unlocked cards come before the acquired ones, the reverse of OpenBag.
  void TutorialOpenBag(const metagame::MatchBag& /*bag_info*/, const metagame::BagPrize& /*prize*/,
                       int32_t /*acquired_hard*/, int32_t /*acquired_soft*/,
                       const std::vector<metagame::BagItemPrize>& /*unlocked_cards*/,
                       const std::vector<metagame::BagItemPrize>& /*acquired_cards*/, int64_t /*seconds_remaining*/,
                       int64_t /*initial_seconds*/) override {}
  void TutorialUpgradeCard(const std::string& /*item_id*/, int32_t /*soft_currency_cost*/,
                           int32_t /*hard_currency_cost*/) override {}
  void TutorialStartMatch(int32_t /*tour_number*/, const std::string& /*match_id*/,
                          const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                          const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/) override {}
  void TutorialNewBag(const std::string& /*bag_type*/, const std::string& /*tour*/) override {}
  void TutorialChangeName(const std::string& /*new_nick*/) override {}
  // The scores in the two tutorial results are int32_t, while WonMatch and LostMatch use float. A
  // fractional score such as 2.5 would become 2 on the way in. As in those methods, the score
  // passed is that of the losing side.
  void TutorialWonMatch(int32_t /*opponent_score*/, int32_t /*soft_currency_delta*/) override {}
  void TutorialLostMatch(int32_t /*player_score*/, int32_t /*soft_currency_delta*/) override {}
  // The bag object replaces the two strings of BuyOpenBagNow; the remaining seconds, initial
  // seconds, price and flag follow in the same order.
  void TutorialBuyOpenBagNow(const metagame::MatchBag& /*bag_info*/, int64_t /*seconds_remaining*/,
                             int64_t /*initial_seconds*/, int32_t /*price*/,
                             bool /*has_any_other_bag_being_opened*/) override {}
  void TutorialEquippedCard(const std::string& /*item_id*/) override {}
  void TutorialCompleted() override {}
  // This call and the onboarding steps after it take no arguments, so each step is identified by
  // its method and not by a step id. Adding a step therefore means a new function in the interface
  // and a new empty body here. Steps may be skipped, repeated or sent out of order, as no progress
  // is tracked.
  void SetOnboardingStartMemory() override {}
  void OnboardingStartTutorial() override {}
  void OnboardingDismissCoachIntroduction() override {}
  void OnboardingGameplayDismissCoachPopup() override {}
  void OnboardingGameplayStrongShotStart() override {}
  void OnboardingGameplayCoachDifficultShotsPopup() override {}
  void OnboardingGameplayDifficultShotsStart() override {}
  void OnboardingGameplayCoachMovementPopup() override {}
  void OnboardingGameplayMovementTutorialStart() override {}
  void OnboardingGameplayCoachTwoPointsPopup() override {}
  void OnboardingGameplayTwoPointsStart() override {}
  void OnboardingGameplayTwoPointsEnd() override {}
  void OnboardingMetagameBagCoachPopup() override {}
  void OnboardingMetagameBagStartOpen() override {}
  void OnboardingMetagameBagForceOpen() override {}
  void OnboardingMetagameItemTabClick() override {}
  void OnboardingMetagameItemMenuClick() override {}
  void OnboardingMetagameItemClick() override {}
  void OnboardingMatchCoachPopup() override {}
  void OnboardingMatchStart() override {}
  void OnboardingMetagameDismissFinalCoachPopup() override {}
  void OnboardingMetagameNameRegistration() override {}
  void SyncWithFacebook(const std::string& /*location*/, bool /*successful*/, bool /*new_link*/) override {}
  void ReplaySaw(const std::string& /*replay_id*/) override {}
  void ReplayShared(const std::string& /*replay_id*/, const std::string& /*channel*/) override {}
  // The reward is a reference and cannot be absent, which is why the case with no prize has its
  // own method below instead of a null argument.
  void ShowLeagueStandingWithPrize(int32_t /*players_in_league*/, const std::string& /*old_league_type*/,
                                   const std::string& /*old_league_id*/, bool /*advanced*/,
                                   const metagame::MatchBag& /*chest_reward*/) override {}
  void ShowLeagueStandingWithoutPrize(int32_t /*players_in_league*/, const std::string& /*old_league_type*/,
                                      const std::string& /*old_league_id*/, bool /*advanced*/) override {}
  // The old position comes first. No difference is computed, so equal positions are accepted and
  // no direction of movement is derived.
  void RankingChangeAfterMatch(int32_t /*old_pos*/, int32_t /*new_pos*/) override {}
  void SendEmoji(const std::string& /*location*/, const std::string& /*emoji_name*/, int32_t /*player_score*/,
                 int32_t /*opponent_score*/) override {}
  // The two deck arguments have the same type: the player's own deck first, then the one to copy.
  // The target index is not used to access anything, so an out-of-range value such as -1 has no
  // effect here.
  void SendDeckCopy(const gameplay_data::DeckSlots& /*player_items*/, const gameplay_data::DeckSlots& /*items_to_copy*/,
                    const std::string& /*player_skin*/, const std::string& /*opponent_skin*/, int32_t /*to_index*/,
                    const std::string& /*opponent_id*/, bool /*success*/) override {}
  // The offer events accept any IOffer, and as no function is called on it, showing or closing an
  // offer runs no offer code from here. The show, click and close methods have identical arguments
  // and differ only by name.
  void ShownOffer(const metagame::IOffer& /*offer*/, const std::string& /*location*/) override {}
  void ShownOfferButton(const metagame::IOffer& /*offer*/, const std::string& /*location*/) override {}
  void ClickedOffer(const metagame::IOffer& /*offer*/, const std::string& /*location*/) override {}
  void ClickedOfferButton(const metagame::IOffer& /*offer*/, const std::string& /*location*/) override {}
  void ClosedOffer(const metagame::IOffer& /*offer*/, const std::string& /*location*/) override {}
  // Hard cost comes before soft cost, whereas EnteredTournament takes soft before hard. All four
  // are int32_t, so the two orders cannot be told apart by the compiler.
  void PurchasedOfferWithCurrency(const metagame::IOffer& /*offer*/, int32_t /*hard_cost*/, int32_t /*soft_cost*/,
                                  bool /*forced_gems*/, const std::string& /*location*/) override {}
  void ContextualOfferCreated(const metagame::IOffer& /*offer*/, int32_t /*action_id*/,
                              const std::string& /*location*/) override {}
  void OpenOfferBagRewards(const metagame::IOffer& /*offer*/, const metagame::BagPrize& /*prize*/,
                           const std::string& /*location*/) override {}
  void OpenPendingBag(const metagame::BagPrize& /*prize*/, const std::string& /*analytics_prefix*/) override {}
  // Each of the three arguments may be std::nullopt, including all of them at once, so a failure
  // with no known route or code can still be reported. RouteUnrecoverableError takes the same
  // three.
  void RouteError(const std::optional<std::string>& /*route*/, const std::optional<std::string>& /*error*/,
                  const std::optional<std::string>& /*code*/) override {}
  void RouteUnrecoverableError(const std::optional<std::string>& /*route*/, const std::optional<std::string>& /*error*/,
                               const std::optional<std::string>& /*code*/) override {}
  void ClickedEnterTournament(const metagame::Tournament& /*tournament*/,
                              const metagame::TournamentLeague& /*tournament_league*/) override {}
  // Adds a reason to the tournament and league of ClickedEnterTournament. No record of that
  // earlier click is kept, so a cancel with no click before it is accepted.
  void CancelEnterTournament(const metagame::Tournament& /*tournament*/,
                             const metagame::TournamentLeague& /*tournament_league*/,
                             const std::string& /*reason*/) override {}
  void CollectedTournamentRewards(const metagame::PlayerTournament& /*tournament*/,
                                  const metagame::BagPrize& /*prize*/) override {}
  void SeenTournamentRoundResult(const metagame::PlayerTournament& /*tournament*/,
                                 const metagame::TournamentBracket& /*bracket*/, bool /*disqualified*/) override {}
  void ConsumedItem(const gameplay_data::PlayerItemInfo& /*item*/, const std::string& /*source_location*/) override {}
  // The sample lists use different element types: int16_t for latency, int32_t for wait times and
  // float for frame rates. Vectors of different element types do not convert into each other, so
  // samples must be collected in the right type. An int16_t sample holds at most 32,767. No
  // average is taken, so an empty list causes no division by zero.
  void GameplayLatency(const std::vector<int16_t>& /*latency_samples*/, int32_t /*period*/) override {}
  void ReceivePositionWaitTime(const std::vector<int32_t>& /*wait_time_samples*/) override {}
  void GameplayFramerate(const std::vector<float>& /*framerate_samples*/) override {}
  // The histogram arrives already encoded as a string, with its bounds and bucket size beside it.
  // Nothing divides by the bucket size or compares the bounds, so a size of zero or a minimum
  // above the maximum passes through here without effect.
  void FramerateHistogram(const std::string& /*source*/, float /*min*/, float /*max*/, float /*bucket_size*/,
                          const std::string& /*histogram*/) override {}
  void OpenViewDuration(const std::string& /*source*/, float /*duration*/) override {}
  void MissedStroke(float /*fps_average*/, bool /*valid_trajectory*/, bool /*is_volley*/) override {}
  // The error is a pointer, so null can be passed, and this body does not dereference it. Nothing
  // is deleted or kept either, so ownership stays with the caller and the object need not outlive
  // the call. The same holds for FailedToConnectToMetagame.
  void DisconnectedFromMetagame(const veskel::NetworkError* /*error*/) override {}
  void FailedToConnectToMetagame(const veskel::NetworkError* /*error*/) override {}
  void KickedFromMetagame() override {}
  void FailedToLoadAssetBundle() override {}
  void MaintenanceBreak() override {}
  void Banned() override {}
  void Unauthorized() override {}
  void ConnectedToMetagame() override {}
  void AttemptToConnectToMetagame() override {}
  void PingsByRegion(const metagame::RegionPings& /*pings*/) override {}
  void FailedToPingRooms() override {}
  void EnteredTournament(const metagame::Tournament& /*tournament*/,
                         const metagame::TournamentLeague& /*tournament_league*/, int32_t /*soft_cost*/,
                         int32_t /*hard_cost*/) override {}
  void SelectedInitialCharacter(const std::string& /*character_id*/) override {}
  void SendNoStringsPopUpShow(const std::string& /*location*/,
                              const std::vector<gameplay_data::PlayerItemInfo>& /*player_items*/,
                              const std::optional<std::string>& /*ran_out_id*/,
                              const std::optional<std::string>& /*recommended_id*/) override {}
  // The item list is labelled as the state after the purchase, while the show and close events
  // take the plain current list. The purchased id is a plain string because a purchase has one,
  // but the ids that ran out or were recommended may be absent.
  void SendNoStringsPopUpClick(const std::string& /*location*/,
                               const std::vector<gameplay_data::PlayerItemInfo>& /*player_items_after*/,
                               int32_t /*hard_currency_cost*/, const std::string& /*purchased_id*/,
                               int32_t /*purchased_pack_quantity*/, const std::optional<std::string>& /*ran_out_id*/,
                               const std::optional<std::string>& /*recommended_id*/) override {}
  void SendNoStringsPopUpClose(const std::string& /*location*/,
                               const std::vector<gameplay_data::PlayerItemInfo>& /*player_items*/,
                               const std::optional<std::string>& /*ran_out_id*/,
                               const std::optional<std::string>& /*recommended_id*/) override {}
  void SendFreeStringsBannerShow(const std::string& /*location*/,
                                 const std::vector<gameplay_data::PlayerItemInfo>& /*player_items*/,
                                 const std::string& /*item_id*/, int32_t /*item_quantity*/) override {}
  // Differs from the banner show event in one label: the items here are those after the click. The
  // types are identical, so passing the earlier list would still compile.
  void SendFreeStringsBannerClick(const std::string& /*location*/,
                                  const std::vector<gameplay_data::PlayerItemInfo>& /*player_items_after*/,
                                  const std::string& /*item_id*/, int32_t /*item_quantity*/) override {}
  // No threshold is tested here or in the next two methods. The caller decides when the condition
  // is met and passes the whole item list as it stands.
  void SendNylonStringsThreshold(const std::vector<gameplay_data::PlayerItemInfo>& /*player_items*/) override {}
  void SendTotalStringsThreshold(const std::vector<gameplay_data::PlayerItemInfo>& /*player_items*/) override {}
  void SendPlayerHasNoStrings(const std::vector<gameplay_data::PlayerItemInfo>& /*player_items*/) override {}
  void ServerError(const std::string& /*error_code*/) override {}
  void SendBackButtonQuit() override {}
  // The seen, accepted and closed events of this pop-up take the same tournament and league pair,
  // so one set of arguments can serve the whole life of the pop-up.
  void TournamentEventPopupSeen(const metagame::Tournament& /*tournament*/,
                                const metagame::TournamentLeague& /*tournament_league*/) override {}
  void TournamentEventPopupLetsGo(const metagame::Tournament& /*tournament*/,
                                  const metagame::TournamentLeague& /*tournament_league*/) override {}
  void TournamentEventPopupClosed(const metagame::Tournament& /*tournament*/,
                                  const metagame::TournamentLeague& /*tournament_league*/) override {}
  // The converted amount and the missing amount are separate arguments and need not match: 150
  // converted for 120 missing is accepted, and the surplus is not worked out.
  void ConvertedGemsToCoins(int32_t /*converted_soft_currency*/, int32_t /*missing_soft_currency*/,
                            int32_t /*hard_currency_cost*/, const std::string& /*location*/) override {}
  // The duration is typed in milliseconds, so a value in std::chrono::seconds converts by itself,
  // 2 seconds becoming 2000, while a bare integer does not compile. The byte count is unsigned, so
  // a negative number used as a marker would turn into a huge value.
  void AssetBundleDownloaded(const std::string& /*name*/, const std::string& /*url*/, int64_t /*status_code*/,
                             uint64_t /*downloaded_bytes*/, float /*progress*/, std::chrono::milliseconds /*duration*/,
                             bool /*is_background*/) override {}
  // Extends AssetBundleDownloaded with an exception pointer. Null is harmless here because the
  // pointer is not read, and as it is not stored, passing the address of an exception from within
  // its catch block is enough.
  void AssetBundleDownloadError(const std::string& /*name*/, const std::string& /*url*/, int64_t /*status_code*/,
                                uint64_t /*downloaded_bytes*/, float /*progress*/,
                                std::chrono::milliseconds /*duration*/, bool /*is_background*/,
                                const std::exception* /*exception*/) override {}
  void PiggyBankShow(const std::string& /*type*/, const std::string& /*location*/) override {}
  void PiggyBankClickSuccess(const std::string& /*type*/, const std::string& /*location*/) override {}
  // Two overloads exist, with two and with four arguments, and neither has defaults, so a call
  // with three matches none of them. The fill percentage comes before the cost to open, as it does
  // in the longer PiggyBankBuy.
  void PiggyBankClickSuccess(const std::string& /*type*/, const std::string& /*location*/, int32_t /*percentage_full*/,
                             int32_t /*cost_to_open*/) override {}
  // Success and reason are independent: a reason passed together with a true flag is accepted, and
  // so is a failure with an empty reason.
  void PiggyBankClick(const std::string& /*type*/, const std::string& /*location*/, bool /*successful*/,
                      const std::string& /*reason*/) override {}
  void PiggyBankBuy(const std::string& /*type*/, const std::string& /*location*/) override {}
  void PiggyBankBuy(const std::string& /*type*/, const std::string& /*location*/, int32_t /*percentage_full*/,
                    int32_t /*cost_to_open*/) override {}
  void IncrementPiggyBank() override {}
  // The cost to open precedes the fill percentage, the reverse of PiggyBankClickSuccess and
  // PiggyBankBuy, and both are int32_t. The soft balance is 64 bits wide and the hard balance 32.
  void OpenPiggyBank(const std::string& /*location*/, const std::vector<metagame::BagItemPrize>& /*rewards*/,
                     int64_t /*player_soft_before*/, int32_t /*player_hard_before*/, int32_t /*cost_to_open*/,
                     int32_t /*percentage_full*/, int64_t /*remaining_time_to_expire*/) override {}
  void QuestsShow(metagame::QuestType /*type*/) override {}
  // The four scores are previous, change, current and target. A consistent call would be 3, 2, 5
  // and 5 with the completed flag true, since 3 + 2 reaches the target of 5. None of this is
  // derived or verified here, so the caller must keep the numbers and the flag in step.
  void QuestsProgress(metagame::QuestType /*type*/, const std::string& /*quest_id*/, const std::string& /*template_id*/,
                      const std::string& /*difficulty*/, int32_t /*previous_score*/, int32_t /*delta_score*/,
                      int32_t /*current_score*/, int32_t /*target_score*/, bool /*completed*/) override {}
  void QuestCompletion(metagame::QuestType /*type*/, const std::string& /*quest_id*/,
                       const std::string& /*template_id*/, const std::string& /*difficulty*/, int32_t /*target_score*/,
                       const std::string& /*reward_type*/, int32_t /*reward_amount*/) override {}
  // Has the arguments of QuestCompletion without the target score. Completing and claiming are
  // separate events, and no link between them is enforced here.
  void QuestsClaimReward(metagame::QuestType /*type*/, const std::string& /*quest_id*/,
                         const std::string& /*template_id*/, const std::string& /*difficulty*/,
                         const std::string& /*reward_type*/, int32_t /*reward_amount*/) override {}
  void ShowQuests() override {}
  void BattlePassProgress(SeasonPointsSource /*points_source*/,
                          const metagame::RewardsTrack::Progress& /*progress*/) override {}
  void EnteredBattlePassScreen() override {}
  void ClickedBattlePassTab(const std::string& /*tab_name*/) override {}
  void BattlePassClaimPrize(const metagame::PackReward& /*claimed_reward*/) override {}
  void ClickedDialogs(const std::string& /*location*/, const std::string& /*prize_kind*/,
                      int32_t /*prize_position*/) override {}
  void SubscriptionUseFreeEntryPerk(const std::string& /*location*/, const std::string& /*tour_id*/) override {}
  // The replaced card comes before its replacement, and the quest version below keeps that order
  // with whole quest objects.
  void SubscriptionUseBagRerollPerk(const std::string& /*location*/, const std::string& /*old_card_id*/,
                                    const std::string& /*new_card_id*/) override {}
  void SubscriptionUseQuestRerollPerk(const std::string& /*location*/, const metagame::Quest& /*old_quest*/,
                                      const metagame::Quest& /*new_quest*/) override {}
  void SubscriptionUsePremiumQuestPerk(const std::string& /*location*/,
                                       const metagame::Quest& /*premium_quest*/) override {}
  // This and the other ChampionBadge events start with the same three arguments: badge level, test
  // group and tour id. What follows depends on the event: a location, the gem figures, a flag or
  // nothing more.
  void ChampionBadgeReceived(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                             const std::string& /*tour_id*/, const std::string& /*location*/) override {}
  // Keeps the intended gem change apart from the one that was fulfilled, so a partial grant can be
  // expressed: 95 before, 100 after, 10 intended and 5 fulfilled. The sum 95 + 5 = 100 is not
  // checked.
  void ChampionBadgeGemsReceived(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                 const std::string& /*tour_id*/, int32_t /*gems_before*/, int32_t /*gems_after*/,
                                 int32_t /*delta_gems_intended*/, int32_t /*delta_gems_fulfilled*/,
                                 const std::string& /*location*/) override {}
  void ChampionBadgeHalfMilestoneReached(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                         const std::string& /*tour_id*/, const std::string& /*location*/) override {}
  void ChampionBadgeFilled(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                           const std::string& /*tour_id*/, const std::string& /*location*/) override {}
  void ChampionBadgePopupOpened(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                const std::string& /*tour_id*/, const std::string& /*location*/) override {}
  void ChampionBadgeClaimedFree(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                const std::string& /*tour_id*/, bool /*was_last_chance*/) override {}
  void ChampionBadgeLastChanceSeen(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                   const std::string& /*tour_id*/) override {}
  void ChampionBadgeLastChanceLost(int32_t /*badge_level*/, const std::string& /*ab_test_group*/,
                                   const std::string& /*tour_id*/) override {}
  void EnteredInboxPopup(int32_t /*unread_count*/) override {}
  void AccountProviderLoginSuccess(const std::string& /*provider_name*/,
                                   const std::string& /*provider_user_id*/) override {}
  // The two flags report whether login is possible and whether the provider is enabled. Both are
  // bool and adjacent, so their order matters to the caller alone.
  void AccountProviderLoginFailed(const std::string& /*provider_name*/, const std::string& /*provider_user_id*/,
                                  bool /*can_login*/, bool /*is_enabled*/) override {}
  void AccountProviderLogout(const std::string& /*provider_name*/, const std::string& /*provider_user_id*/) override {}
  void AccountProviderGetPlayerSuccess(const std::string& /*provider_name*/, const std::string& /*provider_user_id*/,
                                       const metagame::PlayerRecoveryInfo& /*account_info*/) override {}
  void AccountProviderGetPlayerConflict(const std::string& /*provider_name*/, const std::string& /*provider_user_id*/,
                                        const metagame::PlayerRecoveryInfo& /*account_info*/) override {}
  // Takes both candidate accounts as the same type, in the order one and two, with nothing to mark
  // which is preferred. The conflict event above carries a single account.
  void AccountProviderGetPlayerMultipleAccounts(const std::string& /*provider_name*/,
                                                const std::string& /*provider_user_id*/,
                                                const metagame::PlayerRecoveryInfo& /*account_one_info*/,
                                                const metagame::PlayerRecoveryInfo& /*account_two_info*/) override {}
  void AccountProviderGetPlayerFailed(const std::string& /*provider_name*/, const std::string& /*provider_user_id*/,
                                      const std::string& /*error_code*/) override {}
  void AccountProviderNewLink(const std::string& /*provider_name*/, const std::string& /*provider_user_id*/) override {}
  void LoginSucceeded(bool /*new_account*/) override {}
  void LoginFailed(bool /*new_account*/) override {}
  void LoginRequestDataSucceeded() override {}
  // Each failed task is a pair of strings, so several failures can go out in one call. An empty
  // list is accepted and is not treated as success.
  void LoginRequestDataFailed(const std::vector<std::pair<std::string, std::string>>& /*failed_tasks*/) override {}
  // The character is an integer id here, while SelectedInitialCharacter takes a string. Six floats
  // come in a row, and then five vectors: swipe direction, character, opponent a, opponent b and
  // landing position. Neither group is protected by types against a swap, so calls are best
  // checked against the labels.
  void HitBall(bool /*is_service*/, bool /*is_block*/, int32_t /*character_id*/, float /*ball_speed_in*/,
               float /*ball_speed_out*/, float /*ball_distance*/, float /*ball_height*/, float /*swipe_speed*/,
               float /*swipe_length*/, const engine::Vector3& /*swipe_direction*/,
               const engine::Vector3& /*character_position*/, const engine::Vector3& /*opponent_position_a*/,
               const engine::Vector3& /*opponent_position_b*/, const engine::Vector3& /*landing_position*/,
               bool /*landed_in_bounds*/) override {}
  void SwipeToMoveBlock(int32_t /*stance*/, int32_t /*delayed_stance*/) override {}
  // Takes the positions of the player and of opponents a and b in the same relative order as
  // HitBall, with the tapped position last.
  void TapToMove(const engine::Vector3& /*player_position*/, const engine::Vector3& /*opponent_position_a*/,
                 const engine::Vector3& /*opponent_position_b*/, const engine::Vector3& /*input_position*/) override {}
  void WonPoint(bool /*hit_opponent_court*/) override {}
  void LostPoint(bool /*hit_self_court*/) override {}
  void GameplayTutorialStepFinished(const std::string& /*step*/) override {}
  void TutorialStart() override {}
  void MatchResynced(int32_t /*resync_count*/, int32_t /*resync_score_count*/) override {}
  void GameStopped(int32_t /*zero_ticks_count*/) override {}
  // The second string is the event source here and the click type in SubscriptionPopupClick, with
  // otherwise equal types. SubscriptionPopupClose has no such string, so the pop-up type directly
  // follows the location.
  void SubscriptionPopupShow(const std::string& /*location*/, const std::string& /*event_source*/,
                             BattlePassSubscriptionPopupType /*popup_type*/, bool /*is_automatic*/) override {}
  void SubscriptionPopupClick(const std::string& /*location*/, const std::string& /*click_type*/,
                              BattlePassSubscriptionPopupType /*popup_type*/, bool /*is_automatic*/) override {}
  void SubscriptionPopupClose(const std::string& /*location*/, BattlePassSubscriptionPopupType /*popup_type*/,
                              bool /*is_automatic*/) override {}
  // The price is ready-made text and not a number, unlike the int32_t price of the DoubleDefeat
  // events, so no amount can be summed from it without parsing.
  void CurrencyOfferPopUpShow(const std::string& /*highest_unlocked_tour_id*/, int32_t /*total_trophies*/,
                              const std::string& /*currency_offered*/, int32_t /*currency_amount*/,
                              const std::string& /*price_text*/, const std::string& /*location*/) override {}
  // IShopAnalytics
  void BuyUpgrade(const std::string& /*item_id*/, int32_t /*soft_currency_cost*/, int32_t /*hard_currency_cost*/,
                  const std::string& /*source_location*/) override {}
  // The cost is the second argument here, but BuyConsumable puts the amount there and moves the
  // cost to third. Both are int32_t, so a call adapted from one to the other needs its numbers put
  // in order.
  void BuyCard(const std::string& /*item_id*/, int32_t /*hard_currency_cost*/, const std::string& /*source_location*/,
               bool /*is_new_card*/) override {}
  void BuyConsumable(const std::string& /*item_id*/, int32_t /*amount*/, int32_t /*hard_currency_cost*/,
                     const std::string& /*source_location*/, bool /*is_new_card*/) override {}
  // Bags, forced-open bags and coins share one signature, so the kind of purchase is carried by
  // the method name and is not present in the data.
  void BuyBag(const std::string& /*item_id*/, int32_t /*hard_currency_cost*/,
              const std::string& /*source_location*/) override {}
  void BuyBagForcedOpen(const std::string& /*item_id*/, int32_t /*hard_currency_cost*/,
                        const std::string& /*source_location*/) override {}
  void BuyCoins(const std::string& /*item_id*/, int32_t /*hard_currency_cost*/,
                const std::string& /*source_location*/) override {}
  void ClaimFreeGift(int32_t /*soft_currency*/, int32_t /*hard_currency*/, const std::string& /*item_id*/,
                     const std::string& /*chest_key*/) override {}
  void GiftCardVar(const std::vector<gameplay_data::PlayerItemInfo>& /*player_items_after*/,
                   const std::string& /*item_id*/, int32_t /*amount*/) override {}
  // The cancel forms in this shop group place the reason before the source location, while the
  // matching buy forms end with the location or a flag. Both are strings, so adding a reason at
  // the end of a copied buy call would swap the two silently.
  void CancelBuyUpgrade(const std::string& /*item_id*/, int32_t /*soft_currency_cost*/, int32_t /*hard_currency_cost*/,
                        const std::string& /*reason*/, const std::string& /*source_location*/) override {}
  void CancelBuyCard(const std::string& /*item_id*/, int32_t /*hard_currency_cost*/, const std::string& /*reason*/,
                     const std::string& /*source_location*/) override {}
  // Leaves out the amount and the new-card flag that BuyConsumable takes, so an abandoned purchase
  // does not say how many units were meant.
  void CancelBuyConsumable(const std::string& /*item_id*/, int32_t /*hard_currency_cost*/,
                           const std::string& /*reason*/, const std::string& /*source_location*/) override {}
  void CancelBuyBag(const std::string& /*item_id*/, int32_t /*hard_currency_cost*/, const std::string& /*reason*/,
                    const std::string& /*source_location*/) override {}
  void CancelBuyBagForcedOpen(const std::string& /*item_id*/, int32_t /*hard_currency_cost*/,
                              const std::string& /*reason*/, const std::string& /*source_location*/) override {}
  void CancelBuyCoins(const std::string& /*item_id*/, int32_t /*hard_currency_cost*/, const std::string& /*reason*/,
                      const std::string& /*source_location*/) override {}
  void StoreContents() override {}
  void EnteredStore(const std::string& /*source_location*/) override {}
  // IDeviceAnalytics
  void LogDeviceBattery(const std::string& /*context*/) override {}
  // No battery, memory or settings are queried by the device methods, so calling them costs no
  // platform access. Their arguments at most name a context; the measurements themselves would
  // have to be gathered by an implementation.
  void LogDeviceSettings() override {}
  void LogGameplayStartDeviceMemory() override {}
  void LogDeviceMemory(const std::string& /*context*/, const std::string& /*subcontext*/) override {}
  // IFriendsAnalytics
  void SetFriendMatchMemory(const std::optional<std::string>& /*tour_id*/, int32_t /*tour_number*/,
                            const std::optional<std::string>& /*match_id*/,
                            const std::optional<std::string>& /*region*/,
                            const std::optional<std::string>& /*player_game_id*/,
                            const std::optional<std::string>& /*opponent_id*/) override {}
  // The tour is a string id in this event, whereas StartMatchEvent takes an integer.
  // SetFriendMatchMemory takes both forms, with the id optional.
  void StartFriendMatchEvent(const std::string& /*tour_id*/, const std::string& /*match_id*/,
                             const gameplay_data::IPlayerGameplayProfile& /*player_profile*/,
                             const gameplay_data::IPlayerGameplayProfile& /*opponent_profile*/) override {}
  void EnteredFriendMatchCreatePopup(const metagame::BattleTeamMemberInfo& /*opponent_info*/) override {}
  // The sender describes the match through a level cap, a flag and a tour id, as there is no
  // request object in this call. The received event has the opposite shape: a request and no
  // separate opponent.
  void FriendMatchInvitationSent(const metagame::BattleTeamMemberInfo& /*opponent_info*/, int32_t /*level_cap*/,
                                 bool /*all_strings*/, const std::string& /*tour_id*/) override {}
  void FriendMatchInvitationReceived(const metagame::BattleRequestInfo& /*request_info*/) override {}
  // Accepting, rejecting, cancelling and muting take the same opponent and request pair. No state
  // of the invitation is held, so nothing stops two of these from being sent for one request.
  void FriendMatchInvitationAccepted(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                     const metagame::BattleRequestInfo& /*request_info*/) override {}
  void FriendMatchInvitationRejected(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                     const metagame::BattleRequestInfo& /*request_info*/) override {}
  void FriendMatchInvitationCancelled(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                      const metagame::BattleRequestInfo& /*request_info*/) override {}
  void FriendMatchInvitationMute(const metagame::BattleTeamMemberInfo& /*opponent_info*/,
                                 const metagame::BattleRequestInfo& /*request_info*/) override {}
  void EnteredMatchFromFriendlyMatchRequest(int32_t /*tour_number*/, const std::string& /*match_id*/) override {}
  void FriendMatchmakingError(const std::string& /*error*/) override {}
  // The id is a plain string and not optional, so a caller that is not connected still has to pass
  // something, such as an empty string. It is not checked against the flag.
  void EnteredFriendsTab(int32_t /*total_friend_count*/, bool /*facebook_connected*/,
                         const std::string& /*facebook_id*/) override {}
  void GeneratedFriendInviteLink(const std::string& /*link*/) override {}
  void EnteredFriendRequestsPopup(int32_t /*request_count*/) override {}
  void AcceptFriendRequest(const std::string& /*friend_id*/) override {}
  // The two bulk forms carry neither ids nor a count, unlike the single forms, which name the
  // friend concerned.
  void AcceptAllFriendRequests() override {}
  void RejectFriendRequest(const std::string& /*friend_id*/) override {}
  void RejectAllFriendRequests() override {}
  // The opponent's id precedes the name, and the player's points precede the opponent's. Each pair
  // shares a type, so the order is a convention for the caller to keep.
  void FriendRequestSentThroughMatchLog(const std::string& /*opponent_id*/, const std::string& /*opponent_name*/,
                                        int32_t /*opponent_trophies*/, int32_t /*player_points*/,
                                        int32_t /*opponent_points*/, const std::string& /*tour_id*/) override {}
  // IMaxedCardsTradeAnalytics
  void MaxedCardTradeAvailablePopupSeen() override {}
  void MaxedCardTradeAvailablePopupClosed() override {}
  void MaxedCardTradeAvailablePopupGoToStoreClicked() override {}
  void MaxedCardTradeOpenConfirmationPopupSeen() override {}
  void MaxedCardTradeOpenConfirmationPopupClosed() override {}
  // Reports the outcome of a trade, while the click that starts it has its own event just below
  // with no arguments. A caller can therefore send the click at once and the result once it is
  // known.
  void MaxedCardTradeOpenConfirmationPopupTrade(bool /*success*/, const std::string& /*reason*/) override {}
  void MaxedCardTradeOpenConfirmationPopupTradeClicked() override {}
  void MaxedCardTradeInfoPopupSeen() override {}
  void RefreshMaxedCardTradePopupSeen() override {}
  // Combines click and outcome in one event, with the cost between the flag and the reason, unlike
  // the trade events, which take just the flag and the reason.
  void RefreshMaxedCardTradeClicked(bool /*success*/, int32_t /*hard_currency_cost*/,
                                    const std::string& /*reason*/) override {}
  void MaxedCardTradeConfirmation(bool /*success*/, const std::string& /*reason*/) override {}
  // IToolsAnalytics
  void DownloadLanguageTimeoutError(int32_t /*timeout_number*/, int64_t /*time_spent*/) override {}
  // Carries the time spent but no attempt number, which the timeout event before it passes first.
  void DownloadLanguageUnexpectedError(int64_t /*time_spent*/) override {}

  // Declared without override, so the compiler does not compare this signature with a base class.
  // A call through the interface arrives here only if a base declares a virtual function with the
  // same name and parameter types; otherwise it can be reached just through NullAnalytics itself.
  void SendProfilingEvent(const std::string& /*name*/, float /*duration*/) {}
};

}  // namespace telemetry
