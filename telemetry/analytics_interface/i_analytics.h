/*
 * Declares pure virtual operations through which game code reports what happened, so callers
 * depend on signatures and not on how an event is built or delivered. No type here holds data, so
 * anything an event needs beyond its arguments has to be kept or looked up by the implementing
 * object. That matters most around a match: the memory setters carry the match id, region and
 * player ids, while result operations such as WonMatch have no match id parameter. Many operations
 * come in near-identical families (buy and cancel, tour and tournament, show and click), where the
 * method chosen tells the cases apart. Parameter order differs between some relatives, and
 * neighbouring arguments often share a type, so a swapped pair still compiles.
 */
#pragma once

// IAnalytics is the game analytics service as the clients, screens and
// handlers see it: one operation per game event, grouped into IAnalytics and
// the five interfaces it extends (shop, device, friends, maxed-card trade,
// tools). Every operation returns nothing and reports no failure to its
// caller; an event operation builds its event from its arguments and the
// player's state at the moment of the call and sends it at once. The frame
// operations among them (the memory setters and resets, UpdateLoadingState)
// send nothing. Frame-loop only.

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay_data/deck.h"
#include "gameplay_data/player_item_info.h"
#include "gameplay_data/player_profiles.h"
#include "metagame/caches/region_cache.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/battle_request_info.h"
#include "metagame/models/match_bag.h"
#include "metagame/models/offer.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/player_recovery_info.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/quest.h"
#include "metagame/models/quest_utils.h"
#include "metagame/models/rewards_track.h"
#include "metagame/models/tournament.h"
#include "metagame/models/tournament_bracket.h"
#include "metagame/models/tournament_league.h"
#include "metagame/models/tournament_reward.h"
#include "platform/engine/vector.h"
#include "platform/veskel/veskel_types.h"
#include "telemetry/analytics_module/analytics_value.h"

namespace assets {
// Declared, not included, because ClickedDeck takes it by reference only and an incomplete type is
// enough for that. Code that calls a member of it needs the full definition.
class ItemAttributeFactory;
}  // namespace assets

namespace telemetry {

// Where season points came from. Do not change the numbers.
enum class SeasonPointsSource : int32_t { MatchPoints = 0, TournamentMatchPoints = 1, QuestPoints = 2, VictoryBag = 3 };

// The season popup a subscription event is about. Do not change the numbers.
enum class BattlePassSubscriptionPopupType : int32_t {
  // Scoped enumerators do not convert to an integer by themselves: static_cast<int32_t> gives 0
  // for the season start popup and 1 for the season end popup. The reverse cast accepts any
  // int32_t, so a switch over this type can still meet a value that has no name.
  BattlePassSubscriberPopupWithSeasonStart = 0,
  BattlePassSubscriberPopupWithSeasonEnd = 1
};

// The six Buy operations each have a CancelBuy twin that adds a reason. The twins drop what only a
// completed purchase has: CancelBuyCard takes no is_new_card, and CancelBuyConsumable takes
// neither amount nor is_new_card.
class IShopAnalytics {
 public:
  // Virtual so that an object held through this narrow interface can be deleted through it;
  // without it, such a delete would be undefined behaviour. The other interfaces declare theirs
  // for the same reason.
  virtual ~IShopAnalytics() = default;
  // Soft cost comes before hard cost. Some later operations, such as OpenBag and
  // PurchasedOfferWithCurrency, take hard first, and since both are int32_t the compiler cannot
  // catch a mix-up.
  virtual void BuyUpgrade(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost,
                          const std::string& source_location) = 0;
  // Only a hard currency price can be reported for a card; unlike BuyUpgrade there is no soft cost
  // parameter.
  virtual void BuyCard(const std::string& item_id, int32_t hard_currency_cost, const std::string& source_location,
                       bool is_new_card) = 0;
  // The amount precedes the cost: five units with a cost of 30 are passed as 5, 30. Reversed, the
  // same call would report thirty units with a cost of 5.
  virtual void BuyConsumable(const std::string& item_id, int32_t amount, int32_t hard_currency_cost,
                             const std::string& source_location, bool is_new_card) = 0;
  virtual void BuyBag(const std::string& item_id, int32_t hard_currency_cost, const std::string& source_location) = 0;
  // Takes the same arguments as BuyBag, so nothing in the data marks the bag as forced open; the
  // caller has to pick the right method.
  virtual void BuyBagForcedOpen(const std::string& item_id, int32_t hard_currency_cost,
                                const std::string& source_location) = 0;
  virtual void BuyCoins(const std::string& item_id, int32_t hard_currency_cost, const std::string& source_location) = 0;
  // Soft amount first, then hard. Both strings are mandatory here, where other operations use
  // std::optional to mark a value as absent.
  virtual void ClaimFreeGift(int32_t soft_currency, int32_t hard_currency, const std::string& item_id,
                             const std::string& chest_key) = 0;
  // The item list is named as the state after the gift, so the gift has to be applied before the
  // list is read. A list taken earlier has the same type and would go through unnoticed.
  // SendCardVar takes the same three arguments plus a kind.
  virtual void GiftCardVar(const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
                           const std::string& item_id, int32_t amount) = 0;
  // The reason stands before source_location in all the CancelBuy operations. Both are strings, so
  // check the order when turning a Buy call into its cancel twin.
  virtual void CancelBuyUpgrade(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost,
                                const std::string& reason, const std::string& source_location) = 0;
  virtual void CancelBuyCard(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                             const std::string& source_location) = 0;
  // No amount is passed, so cancelled purchases of different sizes can differ only in their cost
  // and item id.
  virtual void CancelBuyConsumable(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                                   const std::string& source_location) = 0;
  virtual void CancelBuyBag(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                            const std::string& source_location) = 0;
  virtual void CancelBuyBagForcedOpen(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                                      const std::string& source_location) = 0;
  virtual void CancelBuyCoins(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                              const std::string& source_location) = 0;
  // Takes no arguments, so the contents reported must come from what the implementing object can
  // reach itself.
  virtual void StoreContents() = 0;
  virtual void EnteredStore(const std::string& source_location) = 0;
};

// The callers pass labels at most, never a reading. Battery level, settings and memory figures
// have to be obtained by the implementation, so the moment of the call decides which values are
// reported.
class IDeviceAnalytics {
 public:
  virtual ~IDeviceAnalytics() = default;
  virtual void LogDeviceBattery(const std::string& context) = 0;
  virtual void LogDeviceSettings() = 0;
  virtual void LogGameplayStartDeviceMemory() = 0;
  // The general form of LogGameplayStartDeviceMemory, which takes no labels. The broader context
  // comes first and the subcontext second.
  virtual void LogDeviceMemory(const std::string& context, const std::string& subcontext) = 0;
};

// Covers two separate flows: invitations to a friend match and requests to become friends. No
// operation here reports the result of a friend match.
class IFriendsAnalytics {
 public:
  virtual ~IFriendsAnalytics() = default;
  // An empty optional means "not known" and differs from an optional that holds an empty string.
  // Passing a plain std::string builds a temporary optional that dies at the end of the calling
  // statement, so an implementation has to copy these values and not keep references to them.
  // Unlike SetMatchMemory, this one takes a tour id as well as the tour number.
  virtual void SetFriendMatchMemory(const std::optional<std::string>& tour_id, int32_t tour_number,
                                    const std::optional<std::string>& match_id,
                                    const std::optional<std::string>& region,
                                    const std::optional<std::string>& player_game_id,
                                    const std::optional<std::string>& opponent_id) = 0;
  // The tour is given by its string id here, while StartMatchEvent takes a tour number. The
  // player's own profile comes before the opponent's, and the shared type hides a swap.
  virtual void StartFriendMatchEvent(const std::string& tour_id, const std::string& match_id,
                                     const gameplay_data::IPlayerGameplayProfile& player_profile,
                                     const gameplay_data::IPlayerGameplayProfile& opponent_profile) = 0;
  virtual void EnteredFriendMatchCreatePopup(const metagame::BattleTeamMemberInfo& opponent_info) = 0;
  // level_cap and all_strings convert into each other silently. A call meant as 9, true but
  // written as true, 9 compiles and arrives as level_cap 1 and all_strings true.
  virtual void FriendMatchInvitationSent(const metagame::BattleTeamMemberInfo& opponent_info, int32_t level_cap,
                                         bool all_strings, const std::string& tour_id) = 0;
  // The only invitation operation that takes the request without a separate opponent, so details
  // of the sender have to come from request_info.
  virtual void FriendMatchInvitationReceived(const metagame::BattleRequestInfo& request_info) = 0;
  // Opponent and request are passed side by side and nothing in the signature ties them together;
  // the caller must take both from the same invitation. The same holds for the rejected, cancelled
  // and mute operations.
  virtual void FriendMatchInvitationAccepted(const metagame::BattleTeamMemberInfo& opponent_info,
                                             const metagame::BattleRequestInfo& request_info) = 0;
  virtual void FriendMatchInvitationRejected(const metagame::BattleTeamMemberInfo& opponent_info,
                                             const metagame::BattleRequestInfo& request_info) = 0;
  virtual void FriendMatchInvitationCancelled(const metagame::BattleTeamMemberInfo& opponent_info,
                                              const metagame::BattleRequestInfo& request_info) = 0;
  virtual void FriendMatchInvitationMute(const metagame::BattleTeamMemberInfo& opponent_info,
                                         const metagame::BattleRequestInfo& request_info) = 0;
  virtual void EnteredMatchFromFriendlyMatchRequest(int32_t tour_number, const std::string& match_id) = 0;
  virtual void FriendMatchmakingError(const std::string& error) = 0;
  // A facebook_id has to be passed even when facebook_connected is false, so the flag and not the
  // string tells the two cases apart.
  virtual void EnteredFriendsTab(int32_t total_friend_count, bool facebook_connected,
                                 const std::string& facebook_id) = 0;
  virtual void GeneratedFriendInviteLink(const std::string& link) = 0;
  virtual void EnteredFriendRequestsPopup(int32_t request_count) = 0;
  virtual void AcceptFriendRequest(const std::string& friend_id) = 0;
  // Carries neither ids nor a count, unlike AcceptFriendRequest, so the event cannot learn from
  // its arguments how many requests were accepted.
  virtual void AcceptAllFriendRequests() = 0;
  virtual void RejectFriendRequest(const std::string& friend_id) = 0;
  virtual void RejectAllFriendRequests() = 0;
  // The three numbers run opponent, player, opponent. Against an opponent with 1200 trophies, a 7
  // to 5 win for the player is passed as 1200, 7, 5.
  virtual void FriendRequestSentThroughMatchLog(const std::string& opponent_id, const std::string& opponent_name,
                                                int32_t opponent_trophies, int32_t player_points,
                                                int32_t opponent_points, const std::string& tour_id) = 0;
};

// Follows the trade popups from being seen to being closed or acted on. Where an action can fail,
// a success flag comes with a reason string, and the reason has to be supplied on success too.
class IMaxedCardsTradeAnalytics {
 public:
  virtual ~IMaxedCardsTradeAnalytics() = default;
  virtual void MaxedCardTradeAvailablePopupSeen() = 0;
  virtual void MaxedCardTradeAvailablePopupClosed() = 0;
  virtual void MaxedCardTradeAvailablePopupGoToStoreClicked() = 0;
  virtual void MaxedCardTradeOpenConfirmationPopupSeen() = 0;
  virtual void MaxedCardTradeOpenConfirmationPopupClosed() = 0;
  // Reports the outcome of the trade, while MaxedCardTradeOpenConfirmationPopupTradeClicked
  // reports only the press. It has the same parameters as MaxedCardTradeConfirmation, so the two
  // are told apart by name alone.
  virtual void MaxedCardTradeOpenConfirmationPopupTrade(bool success, const std::string& reason) = 0;
  virtual void MaxedCardTradeOpenConfirmationPopupTradeClicked() = 0;
  virtual void MaxedCardTradeInfoPopupSeen() = 0;
  virtual void RefreshMaxedCardTradePopupSeen() = 0;
  // The cost sits between the flag and the reason. Since bool and int32_t convert silently,
  // passing 50, true would arrive as success true with a cost of 1.
  virtual void RefreshMaxedCardTradeClicked(bool success, int32_t hard_currency_cost, const std::string& reason) = 0;
  virtual void MaxedCardTradeConfirmation(bool success, const std::string& reason) = 0;
};

class IToolsAnalytics {
 public:
  virtual ~IToolsAnalytics() = default;
  // timeout_number is which or how many, time_spent is how long. The time is a bare integer, so
  // its unit is an agreement between caller and implementation that the type does not enforce.
  virtual void DownloadLanguageTimeoutError(int32_t timeout_number, int64_t time_spent) = 0;
  virtual void DownloadLanguageUnexpectedError(int64_t time_spent) = 0;
};

// The bases are unrelated classes inherited without virtual, so one object contains a separate
// subobject for each. Converting to a base pointer can change the address, so let the compiler
// convert and never reinterpret the pointer. Keep method names distinct across the bases and this
// class: the same name in two bases makes a plain call ambiguous, and a name repeated here hides
// the base version.
class IAnalytics : public IShopAnalytics,
                   public IDeviceAnalytics,
                   public IFriendsAnalytics,
                   public IMaxedCardsTradeAnalytics,
                   public IToolsAnalytics {
 public:
  // Because the base destructors are virtual too, deleting through IAnalytics or through any of
  // the bases destroys the whole object.
  virtual ~IAnalytics() = default;
  virtual void UpdateLoadingState(bool is_loading) = 0;
  // The tour number is a plain integer and cannot be marked as missing, while the ids and the
  // region can. Four optionals of one type follow each other, in the order match, region, player,
  // opponent.
  virtual void SetMatchMemory(int32_t tour_number, const std::optional<std::string>& match_id,
                              const std::optional<std::string>& match_region,
                              const std::optional<std::string>& player_id,
                              const std::optional<std::string>& opponent_id) = 0;
  // The tournament form of SetMatchMemory: the PlayerTournament takes the place of the tour number
  // and the remaining order is unchanged.
  virtual void SetTournamentMatchMemory(const metagame::PlayerTournament& tournament,
                                        const std::optional<std::string>& match_id,
                                        const std::optional<std::string>& match_region,
                                        const std::optional<std::string>& player_game_id,
                                        const std::optional<std::string>& opponent_id) = 0;
  // The match id is an argument here but not in WonMatch or LostMatch, so an implementation that
  // wants it on the result has to remember it. The profiles are borrowed for the call; nothing in
  // a reference keeps them alive afterwards.
  virtual void StartMatchEvent(int32_t tour_number, const std::string& match_id,
                               const gameplay_data::IPlayerGameplayProfile& player_profile,
                               const gameplay_data::IPlayerGameplayProfile& opponent_profile) = 0;
  // Two triples in the same order, trophies, soft, hard: first the changes, then the totals. A
  // gain of 30 trophies and 500 coins ending at 1230 trophies, 10500 coins and 40 gems is passed
  // as 30, 500, 0, 1230, 10500, 40. Only the soft total is 64-bit, so a 64-bit coin difference
  // would be narrowed when passed as the delta.
  virtual void CurrencyReSyncEvent(const std::string& tour_id, int32_t trophies_delta, int32_t soft_currency_delta,
                                   int32_t hard_currency_delta, int32_t trophies_absolute,
                                   int64_t soft_currency_absolute, int32_t hard_currency_absolute, bool won_match) = 0;
  virtual void StartTournamentMatchEvent(const metagame::PlayerTournament& tournament, const std::string& match_id,
                                         const gameplay_data::IPlayerGameplayProfile& player_profile,
                                         const gameplay_data::IPlayerGameplayProfile& opponent_profile) = 0;
  // Only the losing side's score is passed: a match won 7 to 5 sends 5 as opponent_score. The
  // player's own score is not an argument.
  virtual void WonMatch(const gameplay_data::IPlayerGameplayProfile& player_profile,
                        const gameplay_data::IPlayerGameplayProfile& opponent_profile, float opponent_score,
                        bool forfeited, int32_t soft_currency_delta, int32_t hard_currency_delta,
                        int32_t opponent_mu_after, int32_t opponent_sigma_after) = 0;
  // Mirrors WonMatch with the same types in the same order, but the float is now the player's own
  // score: a match lost 3 to 7 sends 3. The compiler cannot tell the two calls apart, so check
  // this value when copying one into the other.
  virtual void LostMatch(const gameplay_data::IPlayerGameplayProfile& player_profile,
                         const gameplay_data::IPlayerGameplayProfile& opponent_profile, float player_score,
                         bool forfeited, int32_t soft_currency_delta, int32_t hard_currency_delta,
                         int32_t opponent_mu_after, int32_t opponent_sigma_after) = 0;
  // The score rule of WonMatch applies here too. The two trailing opponent values of the tour
  // version are missing, so this is not just WonMatch with a tournament in front.
  virtual void WonTournamentMatch(const metagame::PlayerTournament& tournament,
                                  const gameplay_data::IPlayerGameplayProfile& player_profile,
                                  const gameplay_data::IPlayerGameplayProfile& opponent_profile, float opponent_score,
                                  bool forfeited, int32_t soft_currency_delta, int32_t hard_currency_delta) = 0;
  virtual void LostTournamentMatch(const metagame::PlayerTournament& tournament,
                                   const gameplay_data::IPlayerGameplayProfile& player_profile,
                                   const gameplay_data::IPlayerGameplayProfile& opponent_profile, float player_score,
                                   bool forfeited, int32_t soft_currency_delta, int32_t hard_currency_delta) = 0;
  // remaining_time has no unit in its type or its name; the caller and the implementation have to
  // agree on it.
  virtual void RefreshedTournament(int32_t total_matches, const std::string& round_type, bool qualifying,
                                   int64_t remaining_time) = 0;
  virtual void PressedPlayOnMainMenu() = 0;
  // The fee comes first here, ahead of the tour number, unlike other operations that lead with the
  // tour. For a fee of 100 in tour 3 with 1200 trophies and 30 to gain, the call is 100, 3, 1200,
  // 30.
  virtual void PressedEnterTour(int32_t entry_fee, int32_t tour_number, int32_t total_trophies,
                                int32_t trophies_gain_if_win) = 0;
  virtual void PressedEnterTournamentMatch(const metagame::PlayerTournament& tournament) = 0;
  // From here to MinimizedTournamentMatchmaking each step exists twice, once with a tour number
  // and once with a PlayerTournament. A change to one form usually needs the same change in the
  // other, since neither calls the other.
  virtual void EnteredMatchmaking(int32_t tour_number) = 0;
  virtual void EnteredTournamentMatchmaking(const metagame::PlayerTournament& tournament) = 0;
  virtual void PressedCancelMatchmaking(int32_t tour_number) = 0;
  virtual void PressedCancelTournamentMatchmaking(const metagame::PlayerTournament& tournament) = 0;
  virtual void MinimizedMatchmaking(int32_t tour_number) = 0;
  virtual void MinimizedTournamentMatchmaking(const metagame::PlayerTournament& tournament) = 0;
  // The tournament twin has the same middle arguments but no match_quality.
  virtual void FoundMatch(int32_t tour_number, const std::string& match_id, int32_t opponent_trophies, float max_ttl,
                          bool against_bot, int32_t match_quality) = 0;
  virtual void FoundMatchOnTournamentMatchmaking(const metagame::PlayerTournament& tournament,
                                                 const std::string& match_id, int32_t opponent_trophies, float max_ttl,
                                                 bool opponent_is_bot) = 0;
  // Close to FoundMatch but not the same list: max_ttl is gone, and the opponent's elo and sigma
  // are added at the end. Copying the arguments of one call into the other would shift the
  // numbers, and implicit conversions can hide that.
  virtual void EnteredMatchFromMatchmaking(int32_t tour_number, const std::string& match_id, int32_t opponent_trophies,
                                           bool opponent_is_bot, int32_t match_quality, int32_t opponent_elo,
                                           int32_t opponent_sigma) = 0;
  virtual void EnteredMatchFromTournamentMatchmaking(const metagame::PlayerTournament& tournament,
                                                     const std::string& match_id, int32_t opponent_trophies,
                                                     bool opponent_is_bot) = 0;
  // The error comes before the tour number, while TournamentMatchmakingError puts the tournament
  // first. The types differ, so a wrong order fails to compile.
  virtual void MatchmakingError(const std::string& error, int32_t tour_number) = 0;
  virtual void TournamentMatchmakingError(const metagame::PlayerTournament& tournament, const std::string& error) = 0;
  virtual void UserMinimizedMatch() = 0;
  virtual void UserReconnectedToMatch() = 0;
  virtual void UserDisconnectedFromMatch() = 0;
  virtual void MatchCancelled() = 0;
  // The only reset declared for match memory. It takes no argument, so it cannot say which of the
  // tour, tournament or friend match setters it answers. Practice memory has a reset of its own.
  virtual void ResetMatchMemory() = 0;
  virtual void ShowRatingPopUp(const std::string& location, int32_t victories) = 0;
  // One operation covers both answers, with the flag telling them apart. The location given to
  // ShowRatingPopUp is not repeated here.
  virtual void ClickedRatingPopUp(bool pressed_yes) = 0;
  virtual void AskedToUpdate() = 0;
  virtual void RemoteConfigDownloaded() = 0;
  // The required trophies come before the player's total. The signature compares nothing: the
  // caller decides between this and TourLocked, which takes the same list.
  virtual void TourUnlocked(int32_t tour_number, int32_t trophies_required, int32_t total_trophies) = 0;
  virtual void TourLocked(int32_t tour_number, int32_t trophies_required, int32_t total_trophies) = 0;
  // The balance after the change comes first, then the change: going from 1200 trophies up by 30
  // is passed as 1230, 30. CoinsVariation and GemsVariation start with the delta and take no
  // balance.
  virtual void TrophiesVariation(int32_t balance_after, int32_t delta) = 0;
  // The coin delta is 64-bit and the gem delta 32-bit, so code shared between the two must not
  // push a 64-bit amount into GemsVariation, where it would be narrowed.
  virtual void CoinsVariation(int64_t delta, const std::string& kind) = 0;
  virtual void GemsVariation(int32_t delta, const std::string& kind) = 0;
  // Soft before hard, as in OpenFreeBag, which has the same list. OpenBag takes hard first.
  virtual void OpenVictoryBag(int32_t soft_currency, int32_t hard_currency,
                              const std::vector<metagame::BagItemPrize>& cards) = 0;
  virtual void OpenFreeBag(int32_t soft_currency, int32_t hard_currency,
                           const std::vector<metagame::BagItemPrize>& cards) = 0;
  // The tour is a number here, while the bag operations that follow take it as a string.
  virtual void IncrementVictoryBag(int32_t tour, int32_t remaining_victories) = 0;
  // Time left comes before the full opening time: a three hour bag with one hour to go is passed
  // as 3600, 10800. Both are 64-bit, so reversing them would report more time left than the bag
  // ever had.
  virtual void BuyOpenBagNow(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining,
                             int64_t initial_seconds, int32_t hard_currency_cost,
                             bool has_any_other_bag_being_opened) = 0;
  // The list of BuyOpenBagNow with a reason appended at the end, unlike the shop cancels, where
  // the reason goes before the location.
  virtual void CancelBuyOpenBagNow(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining,
                                   int64_t initial_seconds, int32_t hard_currency_cost,
                                   bool has_any_other_bag_being_opened, const std::string& reason) = 0;
  virtual void NewBag(const std::string& bag_type, const std::string& tour) = 0;
  virtual void StartOpeningBag(const std::string& bag_type, const std::string& tour) = 0;
  virtual void IncrementOpenedMatchBagCount() = 0;
  // Hard comes before soft, and the acquired cards before the unlocked ones. TutorialOpenBag keeps
  // the currency order but reverses the two card lists.
  virtual void OpenBag(const std::string& bag_type, const std::string& tour, int32_t acquired_hard,
                       int32_t acquired_soft, const std::vector<metagame::BagItemPrize>& acquired_cards,
                       const std::vector<metagame::BagItemPrize>& unlocked_cards, int64_t seconds_remaining,
                       int64_t initial_seconds) = 0;
  // Two time units meet in one call: the remaining time is in seconds and the speed-up in minutes.
  // With 5400 seconds left and a speed-up of 30 minutes, the cut is 30 * 60 = 1800 seconds,
  // leaving 3600.
  virtual void BagSpeedUp(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining,
                          int32_t speed_up_in_minutes, int32_t chest_videos_remaining,
                          int32_t daily_videos_remaining) = 0;
  virtual void BagSpeedUpNoVideo(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining) = 0;
  virtual void ShowSpeedUpButton(const std::string& placement) = 0;
  virtual void BagSlotsAreFull() = 0;
  // Unlike BuyUpgrade there is no source location, so where the upgrade was made cannot be told
  // from the arguments.
  virtual void UpgradeCard(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost) = 0;
  virtual void CancelUpgradeCard(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost,
                                 const std::string& reason) = 0;
  virtual void StartSession() = 0;
  virtual void AllPlayerCards() = 0;
  // The factory is borrowed for the call and const, so an implementation can use only its const
  // members.
  virtual void ClickedDeck(const std::string& source_location,
                           const assets::ItemAttributeFactory& item_attribute_factory) = 0;
  virtual void ClickedInbox(const std::string& source_location) = 0;
  virtual void ClickedSocial(const std::string& source_location) = 0;
  virtual void ClickedNews(const std::string& path) = 0;
  virtual void ClickedClaim(const std::string& path) = 0;
  virtual void ClickedEvents(const std::string& source_location) = 0;
  virtual void ClickedHome(const std::string& source_location) = 0;
  // The tournament clicks are not uniform: rules, reward and league take a Tournament, while deck,
  // prizes, ranking, player and try again take a PlayerTournament.
  virtual void ClickedTournamentRules(const metagame::Tournament& tournament) = 0;
  virtual void ClickedTournamentDeck(const metagame::PlayerTournament& tournament) = 0;
  virtual void ClickedTournamentReward(const metagame::Tournament& tournament, const metagame::TournamentReward& reward,
                                       const std::string& location) = 0;
  virtual void ClickedTournamentLeague(const metagame::Tournament& tournament, const metagame::TournamentLeague& league,
                                       bool can_enroll) = 0;
  virtual void ClickedTournamentPrizes(const metagame::PlayerTournament& tournament) = 0;
  virtual void ClickedTournamentRanking(const metagame::PlayerTournament& tournament) = 0;
  virtual void ClickedTournamentPlayer(const metagame::PlayerTournament& tournament,
                                       const metagame::TournamentPlayerEntry& entry) = 0;
  virtual void ClickedTryAgain(const metagame::PlayerTournament& tournament) = 0;
  // The card being looked at comes first, the current one second; both are plain id strings.
  virtual void ShowCompareCardInfo(const std::string& item_id, const std::string& current_item_id) = 0;
  // The one non-const reference in these interfaces: the callee may change the caller's
  // parameters, and a temporary cannot be passed. Do not assume the object is unchanged after the
  // call.
  virtual void ShowCardInfo(const std::string& item_id, AnalyticsObjectParameters& parameters) = 0;
  // Both overloads are pure, so an implementation has to define each; defining one does not give
  // it the other.
  virtual void ShowCardInfo(const std::string& item_id) = 0;
  // New item first, replaced item second. EquippedNewSkin has no slot for the replaced skin.
  virtual void EquippedNewCard(const std::string& item_id, const std::string& old_item_id, const std::string& location,
                               bool is_auto) = 0;
  virtual void EquippedNewSkin(const std::string& skin_id, const std::string& location) = 0;
  virtual void ClickedSkinExtraButton(const std::string& skin_id) = 0;
  virtual void TrainingCampEnter() = 0;
  // Takes none of the totals that TrainingCampInterruptedOnExit does, so they can reach this event
  // only through state the implementing object holds, such as what SetPracticeMemory was last
  // given.
  virtual void TrainingCampInterruptedOnApplicationPause() = 0;
  virtual void TrainingCampInterruptedOnExit(int64_t elapsed_time, int32_t total_points, int32_t balls_with_points,
                                             int32_t balls_without_points) = 0;
  // Same list as the interrupted-on-exit operation, so a finished and an abandoned session differ
  // by the method called, not by the data.
  virtual void TrainingCampEnd(int64_t elapsed_time, int32_t total_points, int32_t balls_with_points,
                               int32_t balls_without_points) = 0;
  // Five floats stand in a row: speed in, speed out, distance, height, relative height. The
  // player's position precedes the landing position.
  virtual void TrainingCampHitBall(float ball_speed, float ball_speed_out, float distance, float ball_height,
                                   float ball_relative_height, const engine::Vector3& player_pos,
                                   const engine::Vector3& ball_landing_pos, bool ball_landed_inbounds,
                                   int32_t ball_points) = 0;
  // The same four figures as TrainingCampEnd, but elapsed_time is 32-bit here and 64-bit there.
  // Passing the wider value narrows it silently: 3000000000 exceeds the 2147483647 limit and would
  // typically arrive as -1294967296.
  virtual void SetPracticeMemory(int32_t elapsed_time, int32_t total_points, int32_t balls_with_points,
                                 int32_t balls_without_points) = 0;
  virtual void ResetPracticeMemory() = 0;
  // First of a family that shares one list through showing, clicking and the popup result. The
  // highest unlocked tour and the tour of the offer are both strings, and the fee, the coins
  // offered and the price follow each other in that order.
  virtual void DoubleDefeatOfferBannerShow(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                           const std::string& tour, int32_t entry_fee, int32_t soft_currency_offered,
                                           int32_t price) = 0;
  virtual void DoubleDefeatOfferBannerClick(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                            const std::string& tour, int32_t entry_fee, int32_t soft_currency_offered,
                                            int32_t price) = 0;
  virtual void DoubleDefeatOfferPopUpShow(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                          const std::string& tour, int32_t entry_fee, int32_t soft_currency_offered,
                                          int32_t price) = 0;
  virtual void DoubleDefeatOfferPopUpClickSuccess(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                                  const std::string& tour, int32_t entry_fee,
                                                  int32_t soft_currency_offered, int32_t price) = 0;
  // Success and failure are separate methods here, and only the failure carries a reason.
  // PiggyBankClick uses one method with a flag instead.
  virtual void DoubleDefeatOfferPopUpClickFail(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                               const std::string& tour, int32_t entry_fee,
                                               int32_t soft_currency_offered, int32_t price,
                                               const std::string& reason) = 0;
  virtual void ClickedEnterBattleLog() = 0;
  virtual void ClickedCloseBattleLog() = 0;
  virtual void ClickedGetFreeCoins() = 0;
  virtual void ClickedGetFreeStrings() = 0;
  // Like GiftCardVar, this expects the item list after the change. The extra kind is free text, so
  // its spelling has to stay consistent between callers.
  virtual void SendCardVar(const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
                           const std::string& item_id, int32_t amount, const std::string& kind) = 0;
  virtual void ClickedRematch(const std::string& tour_id, bool won_match, int32_t my_points, int32_t their_points) = 0;
  // The stage is an unrestricted integer; nothing in the signature limits its range. No matching
  // reset is declared for this memory.
  virtual void SetOnboardMemory(int32_t stage) = 0;
  virtual void TutorialWinScreen() = 0;
  // The unlocked cards come before the acquired ones, the reverse of OpenBag. The lists share a
  // type, so copying arguments across would exchange them without an error.
  virtual void TutorialOpenBag(const metagame::MatchBag& bag_info, const metagame::BagPrize& prize,
                               int32_t acquired_hard, int32_t acquired_soft,
                               const std::vector<metagame::BagItemPrize>& unlocked_cards,
                               const std::vector<metagame::BagItemPrize>& acquired_cards, int64_t seconds_remaining,
                               int64_t initial_seconds) = 0;
  virtual void TutorialUpgradeCard(const std::string& item_id, int32_t soft_currency_cost,
                                   int32_t hard_currency_cost) = 0;
  // The same list as StartMatchEvent, so the caller chooses by method whether a match counts as
  // part of the tutorial.
  virtual void TutorialStartMatch(int32_t tour_number, const std::string& match_id,
                                  const gameplay_data::IPlayerGameplayProfile& player_profile,
                                  const gameplay_data::IPlayerGameplayProfile& opponent_profile) = 0;
  virtual void TutorialNewBag(const std::string& bag_type, const std::string& tour) = 0;
  virtual void TutorialChangeName(const std::string& new_nick) = 0;
  // The losing side's score again, as in WonMatch, but as an integer: a float score passed here
  // would lose its fraction. Only a soft currency change can be reported.
  virtual void TutorialWonMatch(int32_t opponent_score, int32_t soft_currency_delta) = 0;
  virtual void TutorialLostMatch(int32_t player_score, int32_t soft_currency_delta) = 0;
  // Takes the whole bag where BuyOpenBagNow takes its type and tour as strings.
  virtual void TutorialBuyOpenBagNow(const metagame::MatchBag& bag_info, int64_t seconds_remaining,
                                     int64_t initial_seconds, int32_t price, bool has_any_other_bag_being_opened) = 0;
  virtual void TutorialEquippedCard(const std::string& item_id) = 0;
  virtual void TutorialCompleted() = 0;
  // Takes no stage, unlike SetOnboardMemory; the two are separate operations despite the similar
  // names.
  virtual void SetOnboardingStartMemory() = 0;
  // From here to OnboardingMetagameNameRegistration each step is a method without arguments, so
  // the method is the only thing that identifies the step. Adding a step means adding a pure
  // virtual, and an implementation that does not define it becomes abstract and can no longer be
  // created.
  virtual void OnboardingStartTutorial() = 0;
  virtual void OnboardingDismissCoachIntroduction() = 0;
  virtual void OnboardingGameplayDismissCoachPopup() = 0;
  virtual void OnboardingGameplayStrongShotStart() = 0;
  virtual void OnboardingGameplayCoachDifficultShotsPopup() = 0;
  virtual void OnboardingGameplayDifficultShotsStart() = 0;
  virtual void OnboardingGameplayCoachMovementPopup() = 0;
  virtual void OnboardingGameplayMovementTutorialStart() = 0;
  virtual void OnboardingGameplayCoachTwoPointsPopup() = 0;
  virtual void OnboardingGameplayTwoPointsStart() = 0;
  virtual void OnboardingGameplayTwoPointsEnd() = 0;
  virtual void OnboardingMetagameBagCoachPopup() = 0;
  virtual void OnboardingMetagameBagStartOpen() = 0;
  virtual void OnboardingMetagameBagForceOpen() = 0;
  virtual void OnboardingMetagameItemTabClick() = 0;
  virtual void OnboardingMetagameItemMenuClick() = 0;
  virtual void OnboardingMetagameItemClick() = 0;
  virtual void OnboardingMatchCoachPopup() = 0;
  virtual void OnboardingMatchStart() = 0;
  virtual void OnboardingMetagameDismissFinalCoachPopup() = 0;
  virtual void OnboardingMetagameNameRegistration() = 0;
  // Two flags of the same type end the list: whether the sync worked, then whether the link is
  // new.
  virtual void SyncWithFacebook(const std::string& location, bool successful, bool new_link) = 0;
  virtual void ReplaySaw(const std::string& replay_id) = 0;
  virtual void ReplayShared(const std::string& replay_id, const std::string& channel) = 0;
  // The reward is a reference and so cannot stand for "none"; a result without a prize has to go
  // through ShowLeagueStandingWithoutPrize.
  virtual void ShowLeagueStandingWithPrize(int32_t players_in_league, const std::string& old_league_type,
                                           const std::string& old_league_id, bool advanced,
                                           const metagame::MatchBag& chest_reward) = 0;
  virtual void ShowLeagueStandingWithoutPrize(int32_t players_in_league, const std::string& old_league_type,
                                              const std::string& old_league_id, bool advanced) = 0;
  // Old position first: moving from 12th to 9th is passed as 12, 9.
  virtual void RankingChangeAfterMatch(int32_t old_pos, int32_t new_pos) = 0;
  virtual void SendEmoji(const std::string& location, const std::string& emoji_name, int32_t player_score,
                         int32_t opponent_score) = 0;
  // The player's own deck comes before the deck being copied, and the skins follow the same
  // player-then-opponent order.
  virtual void SendDeckCopy(const gameplay_data::DeckSlots& player_items, const gameplay_data::DeckSlots& items_to_copy,
                            const std::string& player_skin, const std::string& opponent_skin, int32_t to_index,
                            const std::string& opponent_id, bool success) = 0;
  // The offer operations take the abstract IOffer by reference, so different kinds of offer fit.
  // The reference gives no ownership, so an implementation that needs offer data later has to copy
  // out the fields it wants. An offer and its button are reported by separate methods.
  virtual void ShownOffer(const metagame::IOffer& offer, const std::string& location) = 0;
  virtual void ShownOfferButton(const metagame::IOffer& offer, const std::string& location) = 0;
  virtual void ClickedOffer(const metagame::IOffer& offer, const std::string& location) = 0;
  virtual void ClickedOfferButton(const metagame::IOffer& offer, const std::string& location) = 0;
  virtual void ClosedOffer(const metagame::IOffer& offer, const std::string& location) = 0;
  // Hard cost before soft cost, the reverse of the shop operations and of EnteredTournament.
  virtual void PurchasedOfferWithCurrency(const metagame::IOffer& offer, int32_t hard_cost, int32_t soft_cost,
                                          bool forced_gems, const std::string& location) = 0;
  virtual void ContextualOfferCreated(const metagame::IOffer& offer, int32_t action_id,
                                      const std::string& location) = 0;
  virtual void OpenOfferBagRewards(const metagame::IOffer& offer, const metagame::BagPrize& prize,
                                   const std::string& location) = 0;
  virtual void OpenPendingBag(const metagame::BagPrize& prize, const std::string& analytics_prefix) = 0;
  // Route, error and code can each be missing on their own, so an implementation must test each
  // one before reading it. They share a type; keep the order when forwarding them to
  // RouteUnrecoverableError, which takes the same list.
  virtual void RouteError(const std::optional<std::string>& route, const std::optional<std::string>& error,
                          const std::optional<std::string>& code) = 0;
  virtual void RouteUnrecoverableError(const std::optional<std::string>& route, const std::optional<std::string>& error,
                                       const std::optional<std::string>& code) = 0;
  virtual void ClickedEnterTournament(const metagame::Tournament& tournament,
                                      const metagame::TournamentLeague& tournament_league) = 0;
  // Ends an attempt begun with ClickedEnterTournament and adds the reason. The successful outcome
  // is EnteredTournament, which adds the costs instead.
  virtual void CancelEnterTournament(const metagame::Tournament& tournament,
                                     const metagame::TournamentLeague& tournament_league,
                                     const std::string& reason) = 0;
  virtual void CollectedTournamentRewards(const metagame::PlayerTournament& tournament,
                                          const metagame::BagPrize& prize) = 0;
  virtual void SeenTournamentRoundResult(const metagame::PlayerTournament& tournament,
                                         const metagame::TournamentBracket& bracket, bool disqualified) = 0;
  virtual void ConsumedItem(const gameplay_data::PlayerItemInfo& item, const std::string& source_location) = 0;
  // Samples are 16-bit, so a single one cannot exceed 32767 and a larger reading has to be limited
  // before it is stored. An empty vector is a legal argument here and in the two calls that
  // follow, so an average must not divide by its size unchecked.
  virtual void GameplayLatency(const std::vector<int16_t>& latency_samples, int32_t period) = 0;
  virtual void ReceivePositionWaitTime(const std::vector<int32_t>& wait_time_samples) = 0;
  virtual void GameplayFramerate(const std::vector<float>& framerate_samples) = 0;
  // The histogram arrives as finished text, with the range and bucket width that explain it. With
  // equal buckets, a min of 0, a max of 60 and a bucket_size of 5 describe (60 - 0) / 5 = 12
  // buckets.
  virtual void FramerateHistogram(const std::string& source, float min, float max, float bucket_size,
                                  const std::string& histogram) = 0;
  // The duration is a bare float without a unit, unlike the asset bundle operations, whose type
  // states milliseconds.
  virtual void OpenViewDuration(const std::string& source, float duration) = 0;
  virtual void MissedStroke(float fps_average, bool valid_trajectory, bool is_volley) = 0;
  // A pointer, so a disconnect without error details can be expressed as null; an implementation
  // has to test it before reading. The error is only borrowed for the call.
  virtual void DisconnectedFromMetagame(const veskel::NetworkError* error) = 0;
  virtual void FailedToConnectToMetagame(const veskel::NetworkError* error) = 0;
  virtual void KickedFromMetagame() = 0;
  virtual void FailedToLoadAssetBundle() = 0;
  virtual void MaintenanceBreak() = 0;
  virtual void Banned() = 0;
  virtual void Unauthorized() = 0;
  virtual void ConnectedToMetagame() = 0;
  // No attempt number is passed here or to ConnectedToMetagame and FailedToConnectToMetagame, so
  // only the order of the calls links an attempt to its outcome.
  virtual void AttemptToConnectToMetagame() = 0;
  virtual void PingsByRegion(const metagame::RegionPings& pings) = 0;
  virtual void FailedToPingRooms() = 0;
  // Soft cost first, then hard cost.
  virtual void EnteredTournament(const metagame::Tournament& tournament,
                                 const metagame::TournamentLeague& tournament_league, int32_t soft_cost,
                                 int32_t hard_cost) = 0;
  virtual void SelectedInitialCharacter(const std::string& character_id) = 0;
  // The id that ran out and the recommended id can each be absent, and sit next to each other in
  // that order throughout the popup's show, click and close operations.
  virtual void SendNoStringsPopUpShow(const std::string& location,
                                      const std::vector<gameplay_data::PlayerItemInfo>& player_items,
                                      const std::optional<std::string>& ran_out_id,
                                      const std::optional<std::string>& recommended_id) = 0;
  // The item list is named as the state after the purchase, while the show and close operations
  // take the current list. The purchased pack therefore has to be added before this call is made.
  virtual void SendNoStringsPopUpClick(const std::string& location,
                                       const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
                                       int32_t hard_currency_cost, const std::string& purchased_id,
                                       int32_t purchased_pack_quantity, const std::optional<std::string>& ran_out_id,
                                       const std::optional<std::string>& recommended_id) = 0;
  virtual void SendNoStringsPopUpClose(const std::string& location,
                                       const std::vector<gameplay_data::PlayerItemInfo>& player_items,
                                       const std::optional<std::string>& ran_out_id,
                                       const std::optional<std::string>& recommended_id) = 0;
  virtual void SendFreeStringsBannerShow(const std::string& location,
                                         const std::vector<gameplay_data::PlayerItemInfo>& player_items,
                                         const std::string& item_id, int32_t item_quantity) = 0;
  // Takes the list after the free strings are granted, while SendFreeStringsBannerShow takes the
  // list as it stands. The types match, so only the timing of the call keeps this right.
  virtual void SendFreeStringsBannerClick(const std::string& location,
                                          const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
                                          const std::string& item_id, int32_t item_quantity) = 0;
  // Neither this nor SendTotalStringsThreshold receives the threshold itself, so the event cannot
  // learn from its arguments which limit was crossed.
  virtual void SendNylonStringsThreshold(const std::vector<gameplay_data::PlayerItemInfo>& player_items) = 0;
  virtual void SendTotalStringsThreshold(const std::vector<gameplay_data::PlayerItemInfo>& player_items) = 0;
  virtual void SendPlayerHasNoStrings(const std::vector<gameplay_data::PlayerItemInfo>& player_items) = 0;
  virtual void ServerError(const std::string& error_code) = 0;
  virtual void SendBackButtonQuit() = 0;
  virtual void TournamentEventPopupSeen(const metagame::Tournament& tournament,
                                        const metagame::TournamentLeague& tournament_league) = 0;
  virtual void TournamentEventPopupLetsGo(const metagame::Tournament& tournament,
                                          const metagame::TournamentLeague& tournament_league) = 0;
  virtual void TournamentEventPopupClosed(const metagame::Tournament& tournament,
                                          const metagame::TournamentLeague& tournament_league) = 0;
  // Order is the coins obtained, the coins that were missing, then the gems paid, all of one
  // integer type.
  virtual void ConvertedGemsToCoins(int32_t converted_soft_currency, int32_t missing_soft_currency,
                                    int32_t hard_currency_cost, const std::string& location) = 0;
  // The duration type guards the unit: std::chrono::seconds(2) converts to 2000 milliseconds, a
  // bare integer does not compile, and microseconds need an explicit duration_cast because
  // precision would be lost.
  virtual void AssetBundleDownloaded(const std::string& name, const std::string& url, int64_t status_code,
                                     uint64_t downloaded_bytes, float progress, std::chrono::milliseconds duration,
                                     bool is_background) = 0;
  // The list of AssetBundleDownloaded plus an exception pointer, which can be null when a download
  // fails without one. It is borrowed, so text from what() has to be copied if it is kept past the
  // call.
  virtual void AssetBundleDownloadError(const std::string& name, const std::string& url, int64_t status_code,
                                        uint64_t downloaded_bytes, float progress, std::chrono::milliseconds duration,
                                        bool is_background, const std::exception* exception) = 0;
  virtual void PiggyBankShow(const std::string& type, const std::string& location) = 0;
  virtual void PiggyBankClickSuccess(const std::string& type, const std::string& location) = 0;
  // An overload with the fill level and the price, in that order. OpenPiggyBank takes them the
  // other way round.
  virtual void PiggyBankClickSuccess(const std::string& type, const std::string& location, int32_t percentage_full,
                                     int32_t cost_to_open) = 0;
  // Covers both outcomes with a flag and a reason, while PiggyBankClickSuccess can report only a
  // success.
  virtual void PiggyBankClick(const std::string& type, const std::string& location, bool successful,
                              const std::string& reason) = 0;
  virtual void PiggyBankBuy(const std::string& type, const std::string& location) = 0;
  virtual void PiggyBankBuy(const std::string& type, const std::string& location, int32_t percentage_full,
                            int32_t cost_to_open) = 0;
  virtual void IncrementPiggyBank() = 0;
  // The balances are those before the rewards, so they have to be read before the contents are
  // credited. The price precedes the percentage here: a bank 80 percent full that costs 50 is
  // passed as 50, 80, where PiggyBankBuy takes 80, 50.
  virtual void OpenPiggyBank(const std::string& location, const std::vector<metagame::BagItemPrize>& rewards,
                             int64_t player_soft_before, int32_t player_hard_before, int32_t cost_to_open,
                             int32_t percentage_full, int64_t remaining_time_to_expire) = 0;
  virtual void QuestsShow(metagame::QuestType type) = 0;
  // Four scores in a row: previous, change, current, target. Moving from 3 to 5 on a quest that
  // needs 10 is passed as 3, 2, 5, 10 with completed false. Nothing in the signature checks that
  // previous plus change equals current.
  virtual void QuestsProgress(metagame::QuestType type, const std::string& quest_id, const std::string& template_id,
                              const std::string& difficulty, int32_t previous_score, int32_t delta_score,
                              int32_t current_score, int32_t target_score, bool completed) = 0;
  virtual void QuestCompletion(metagame::QuestType type, const std::string& quest_id, const std::string& template_id,
                               const std::string& difficulty, int32_t target_score, const std::string& reward_type,
                               int32_t reward_amount) = 0;
  // The list of QuestCompletion without the target score. Completing a quest and claiming its
  // reward are separate reports.
  virtual void QuestsClaimReward(metagame::QuestType type, const std::string& quest_id, const std::string& template_id,
                                 const std::string& difficulty, const std::string& reward_type,
                                 int32_t reward_amount) = 0;
  virtual void ShowQuests() = 0;
  // Progress is nested inside RewardsTrack, and a nested type cannot be forward declared from
  // outside its class, so this signature needs the full rewards track header.
  virtual void BattlePassProgress(SeasonPointsSource points_source,
                                  const metagame::RewardsTrack::Progress& progress) = 0;
  virtual void EnteredBattlePassScreen() = 0;
  virtual void ClickedBattlePassTab(const std::string& tab_name) = 0;
  virtual void BattlePassClaimPrize(const metagame::PackReward& claimed_reward) = 0;
  virtual void ClickedDialogs(const std::string& location, const std::string& prize_kind, int32_t prize_position) = 0;
  virtual void SubscriptionUseFreeEntryPerk(const std::string& location, const std::string& tour_id) = 0;
  // The replaced card comes before its replacement; the quest reroll uses the same old-then-new
  // order.
  virtual void SubscriptionUseBagRerollPerk(const std::string& location, const std::string& old_card_id,
                                            const std::string& new_card_id) = 0;
  virtual void SubscriptionUseQuestRerollPerk(const std::string& location, const metagame::Quest& old_quest,
                                              const metagame::Quest& new_quest) = 0;
  virtual void SubscriptionUsePremiumQuestPerk(const std::string& location, const metagame::Quest& premium_quest) = 0;
  // The badge level, test group and tour id lead the champion badge operations in this order. The
  // last two are both strings, so a swap would file the event under the wrong tour without an
  // error.
  virtual void ChampionBadgeReceived(int32_t badge_level, const std::string& ab_test_group, const std::string& tour_id,
                                     const std::string& location) = 0;
  // Separates what was meant to be granted from what was. With 40 gems before, 50 after and 20
  // intended, the fulfilled amount is 50 - 40 = 10; nothing here checks that the figures agree.
  virtual void ChampionBadgeGemsReceived(int32_t badge_level, const std::string& ab_test_group,
                                         const std::string& tour_id, int32_t gems_before, int32_t gems_after,
                                         int32_t delta_gems_intended, int32_t delta_gems_fulfilled,
                                         const std::string& location) = 0;
  virtual void ChampionBadgeHalfMilestoneReached(int32_t badge_level, const std::string& ab_test_group,
                                                 const std::string& tour_id, const std::string& location) = 0;
  virtual void ChampionBadgeFilled(int32_t badge_level, const std::string& ab_test_group, const std::string& tour_id,
                                   const std::string& location) = 0;
  virtual void ChampionBadgePopupOpened(int32_t badge_level, const std::string& ab_test_group,
                                        const std::string& tour_id, const std::string& location) = 0;
  // Has no location, unlike the popup and filled operations; was_last_chance takes that place.
  virtual void ChampionBadgeClaimedFree(int32_t badge_level, const std::string& ab_test_group,
                                        const std::string& tour_id, bool was_last_chance) = 0;
  virtual void ChampionBadgeLastChanceSeen(int32_t badge_level, const std::string& ab_test_group,
                                           const std::string& tour_id) = 0;
  virtual void ChampionBadgeLastChanceLost(int32_t badge_level, const std::string& ab_test_group,
                                           const std::string& tour_id) = 0;
  virtual void EnteredInboxPopup(int32_t unread_count) = 0;
  virtual void AccountProviderLoginSuccess(const std::string& provider_name, const std::string& provider_user_id) = 0;
  // Two flags end the list: whether login is possible, then whether the provider is enabled. The
  // user id is still required although the login failed.
  virtual void AccountProviderLoginFailed(const std::string& provider_name, const std::string& provider_user_id,
                                          bool can_login, bool is_enabled) = 0;
  virtual void AccountProviderLogout(const std::string& provider_name, const std::string& provider_user_id) = 0;
  virtual void AccountProviderGetPlayerSuccess(const std::string& provider_name, const std::string& provider_user_id,
                                               const metagame::PlayerRecoveryInfo& account_info) = 0;
  // Same list as the success operation, so only the method separates a conflict from a normal
  // lookup. One account is described here; two go through
  // AccountProviderGetPlayerMultipleAccounts.
  virtual void AccountProviderGetPlayerConflict(const std::string& provider_name, const std::string& provider_user_id,
                                                const metagame::PlayerRecoveryInfo& account_info) = 0;
  virtual void AccountProviderGetPlayerMultipleAccounts(const std::string& provider_name,
                                                        const std::string& provider_user_id,
                                                        const metagame::PlayerRecoveryInfo& account_one_info,
                                                        const metagame::PlayerRecoveryInfo& account_two_info) = 0;
  // Carries an error code in place of account details, as a failed lookup has none to give.
  virtual void AccountProviderGetPlayerFailed(const std::string& provider_name, const std::string& provider_user_id,
                                              const std::string& error_code) = 0;
  virtual void AccountProviderNewLink(const std::string& provider_name, const std::string& provider_user_id) = 0;
  virtual void LoginSucceeded(bool new_account) = 0;
  virtual void LoginFailed(bool new_account) = 0;
  virtual void LoginRequestDataSucceeded() = 0;
  // Several failures can be reported in one call, and the vector keeps their order and any
  // repeats. The pair does not name its two strings, so caller and implementation must agree which
  // is which.
  virtual void LoginRequestDataFailed(const std::vector<std::pair<std::string, std::string>>& failed_tasks) = 0;
  // Six floats run in a row (ball speed in and out, distance, height, swipe speed, swipe length),
  // then five vectors (swipe direction, character, opponent a, opponent b, landing). Insert new
  // values with care, because a shift inside either run still compiles. The character is an
  // integer id here, while SelectedInitialCharacter takes a string.
  virtual void HitBall(bool is_service, bool is_block, int32_t character_id, float ball_speed_in, float ball_speed_out,
                       float ball_distance, float ball_height, float swipe_speed, float swipe_length,
                       const engine::Vector3& swipe_direction, const engine::Vector3& character_position,
                       const engine::Vector3& opponent_position_a, const engine::Vector3& opponent_position_b,
                       const engine::Vector3& landing_position, bool landed_in_bounds) = 0;
  virtual void SwipeToMoveBlock(int32_t stance, int32_t delayed_stance) = 0;
  // All four arguments share one type: the player first, then both opponent positions, then the
  // input position.
  virtual void TapToMove(const engine::Vector3& player_position, const engine::Vector3& opponent_position_a,
                         const engine::Vector3& opponent_position_b, const engine::Vector3& input_position) = 0;
  // The method says who won the point; the flag adds only whether the opponent's court was hit.
  // LostPoint asks about the player's own court, so the flag must not be carried over unchanged.
  virtual void WonPoint(bool hit_opponent_court) = 0;
  virtual void LostPoint(bool hit_self_court) = 0;
  // The step is a string, so a new one needs no change to this interface, unlike the onboarding
  // steps with a method each. The price is that a misspelt step compiles.
  virtual void GameplayTutorialStepFinished(const std::string& step) = 0;
  virtual void TutorialStart() = 0;
  // The total count of resyncs comes first, the score resyncs second.
  virtual void MatchResynced(int32_t resync_count, int32_t resync_score_count) = 0;
  virtual void GameStopped(int32_t zero_ticks_count) = 0;
  // Named by the screens only: each sends an event of its own name keyed by its arguments.
  virtual void SubscriptionPopupShow(const std::string& location, const std::string& event_source,
                                     BattlePassSubscriptionPopupType popup_type, bool is_automatic) = 0;
  // The second string is the click type, where SubscriptionPopupShow has the event source.
  // SubscriptionPopupClose takes neither, so the popup type moves forward one place.
  virtual void SubscriptionPopupClick(const std::string& location, const std::string& click_type,
                                      BattlePassSubscriptionPopupType popup_type, bool is_automatic) = 0;
  virtual void SubscriptionPopupClose(const std::string& location, BattlePassSubscriptionPopupType popup_type,
                                      bool is_automatic) = 0;
  // The price is text here, not a number as in the double defeat offers, so it can be reported as
  // written but not summed or compared as an amount.
  virtual void CurrencyOfferPopUpShow(const std::string& highest_unlocked_tour_id, int32_t total_trophies,
                                      const std::string& currency_offered, int32_t currency_amount,
                                      const std::string& price_text, const std::string& location) = 0;
};

}  // namespace telemetry
