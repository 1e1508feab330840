#pragma once

// AnalyticsWrapper is the game analytics service: the one object through
// which the client reports game events (IAnalytics). Each event operation
// builds a new parameter map in its event's order from its arguments, the
// player-state caches and configs read at the call, and the service's
// memory, and sends it through the analytics module; no operation reports a
// failure, and none throws for what the caches hold. The event operations
// live one catalogue group per file.
//
// Lifecycle:
//   1. Construction, in order: PlayerProfile.PlayerId := the player's id;
//      the dependencies are kept (none is owned); three empty memories
//      (int, float, string); the low-memory handler subscribes to the
//      world's low-memory notice.
//   2. Memory: written and cleared only by the match, onboarding and
//      practice setters and resets (and the two matchmaking presses);
//      "region" and the timestamps outside a match are never cleared.
//   3. Stored: the player's three opened-bag counters in the world's
//      preferences ("{playerId}:MatchBagsOpened" and the free and victory
//      ones), each saved as soon as it rises; nothing resets them.
//   4. Destruction removes this service's low-memory handler only.
// Frame-loop only; the caches, configs and loading state must outlive it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/region_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/player.h"
#include "metagame/models/player_total_bags_open.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/event.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/analytics_module/kept_buffer.h"
#include "telemetry/game_analytics/analytics_base.h"
#include "telemetry/game_analytics/analytics_loading_state.h"
#include "telemetry/game_analytics/analytics_memory.h"
#include "telemetry/game_analytics/i_device_analytics_info.h"

namespace telemetry {

class AnalyticsWrapper final : public AnalyticsBase, public IAnalytics {
 public:
  static constexpr const char* kBetMatch = "BetMatch";
  static constexpr const char* kTournamentMatch = "TournamentMatch";
  static constexpr const char* kFriendMatch = "FriendMatch";
  static constexpr const char* kTutorialMatch = "TutorialMatch";
  // Memory keys.
  static constexpr const char* kMatchIdKey = "matchId";
  static constexpr const char* kRegionKey = "region";
  static constexpr const char* kOpponentIdKey = "opponentId";
  static constexpr const char* kMatchTypeKey = "matchType";
  static constexpr const char* kTourKey = "tour";
  static constexpr const char* kStartTimestampKey = "startTimestamp";
  static constexpr const char* kMatchmakingTimestampKey = "matchmakingTimestamp";
  static constexpr const char* kTournamentMatchmakingTimestampKey = "tournamentMatchmakingTimestamp";
  static constexpr const char* kOnboardingStartKey = "onboardingStart";
  static constexpr const char* kDefaultTourUnlockedAdjustToken = "tour_unlocked";
  // The match-bag slots a player has.
  static constexpr int32_t kMatchBagSlots = 4;

  // What the service reads, in the order the service is built with; none is owned and any may be null.
  struct Dependencies {
    const IDeviceAnalyticsInfo* deviceAnalyticsInfo = nullptr;
    const metagame::IPlayerCacheReadonly* playerCache = nullptr;
    const metagame::IInventoryCacheReadonly* inventoryCache = nullptr;
    const metagame::ILeagueCacheReadonly* leagueCache = nullptr;
    const metagame::IShopCacheReadonly* shopCache = nullptr;
    const metagame::IBagCacheReadonly* bagCache = nullptr;
    const metagame::ITournamentCacheReadonly* tournamentCache = nullptr;
    const metagame::IRegionCacheReadonly* regionCache = nullptr;
    const metagame::IPiggyBankCacheReadonly* piggyBankCache = nullptr;
    const metagame::IQuestsCacheReadonly* questsCache = nullptr;
    const metagame::ISeasonCacheReadonly* seasonCache = nullptr;
    const metagame::IToursConfig* toursConfig = nullptr;
    const metagame::IBagsConfig* bagsConfig = nullptr;
    std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig;
    AnalyticsLoadingState* loadingState = nullptr;
    AdjustLogEvent adjustLogEvent;
    // The attribution token that stands for reaching a new tour (tours 2 to 5).
    std::string tourUnlockedAdjustToken = kDefaultTourUnlockedAdjustToken;
  };

  AnalyticsWrapper(engine::World& world, const metagame::Player& player, Dependencies dependencies);
  ~AnalyticsWrapper() override;
  AnalyticsWrapper(const AnalyticsWrapper&) = delete;
  AnalyticsWrapper& operator=(const AnalyticsWrapper&) = delete;

  // IAnalytics
  void UpdateLoadingState(bool is_loading) override;
  void SetMatchMemory(int32_t tour_number, const std::optional<std::string>& match_id,
                      const std::optional<std::string>& match_region, const std::optional<std::string>& player_id,
                      const std::optional<std::string>& opponent_id) override;
  void SetTournamentMatchMemory(const metagame::PlayerTournament& tournament,
                                const std::optional<std::string>& match_id,
                                const std::optional<std::string>& match_region,
                                const std::optional<std::string>& player_game_id,
                                const std::optional<std::string>& opponent_id) override;
  void StartMatchEvent(int32_t tour_number, const std::string& match_id,
                       const gameplay_data::IPlayerGameplayProfile& player_profile,
                       const gameplay_data::IPlayerGameplayProfile& opponent_profile) override;
  void CurrencyReSyncEvent(const std::string& tour_id, int32_t trophies_delta, int32_t soft_currency_delta,
                           int32_t hard_currency_delta, int32_t trophies_absolute, int64_t soft_currency_absolute,
                           int32_t hard_currency_absolute, bool won_match) override;
  void StartTournamentMatchEvent(const metagame::PlayerTournament& tournament, const std::string& match_id,
                                 const gameplay_data::IPlayerGameplayProfile& player_profile,
                                 const gameplay_data::IPlayerGameplayProfile& opponent_profile) override;
  void WonMatch(const gameplay_data::IPlayerGameplayProfile& player_profile,
                const gameplay_data::IPlayerGameplayProfile& opponent_profile, float opponent_score, bool forfeited,
                int32_t soft_currency_delta, int32_t hard_currency_delta, int32_t opponent_mu_after,
                int32_t opponent_sigma_after) override;
  void LostMatch(const gameplay_data::IPlayerGameplayProfile& player_profile,
                 const gameplay_data::IPlayerGameplayProfile& opponent_profile, float player_score, bool forfeited,
                 int32_t soft_currency_delta, int32_t hard_currency_delta, int32_t opponent_mu_after,
                 int32_t opponent_sigma_after) override;
  void WonTournamentMatch(const metagame::PlayerTournament& tournament,
                          const gameplay_data::IPlayerGameplayProfile& player_profile,
                          const gameplay_data::IPlayerGameplayProfile& opponent_profile, float opponent_score,
                          bool forfeited, int32_t soft_currency_delta, int32_t hard_currency_delta) override;
  void LostTournamentMatch(const metagame::PlayerTournament& tournament,
                           const gameplay_data::IPlayerGameplayProfile& player_profile,
                           const gameplay_data::IPlayerGameplayProfile& opponent_profile, float player_score,
                           bool forfeited, int32_t soft_currency_delta, int32_t hard_currency_delta) override;
  void RefreshedTournament(int32_t total_matches, const std::string& round_type, bool qualifying,
                           int64_t remaining_time) override;
  void PressedPlayOnMainMenu() override;
  void PressedEnterTour(int32_t entry_fee, int32_t tour_number, int32_t total_trophies,
                        int32_t trophies_gain_if_win) override;
  void PressedEnterTournamentMatch(const metagame::PlayerTournament& tournament) override;
  void EnteredMatchmaking(int32_t tour_number) override;
  void EnteredTournamentMatchmaking(const metagame::PlayerTournament& tournament) override;
  void PressedCancelMatchmaking(int32_t tour_number) override;
  void PressedCancelTournamentMatchmaking(const metagame::PlayerTournament& tournament) override;
  void MinimizedMatchmaking(int32_t tour_number) override;
  void MinimizedTournamentMatchmaking(const metagame::PlayerTournament& tournament) override;
  void FoundMatch(int32_t tour_number, const std::string& match_id, int32_t opponent_trophies, float max_ttl,
                  bool against_bot, int32_t match_quality) override;
  void FoundMatchOnTournamentMatchmaking(const metagame::PlayerTournament& tournament, const std::string& match_id,
                                         int32_t opponent_trophies, float max_ttl, bool opponent_is_bot) override;
  void EnteredMatchFromMatchmaking(int32_t tour_number, const std::string& match_id, int32_t opponent_trophies,
                                   bool opponent_is_bot, int32_t match_quality, int32_t opponent_elo,
                                   int32_t opponent_sigma) override;
  void EnteredMatchFromTournamentMatchmaking(const metagame::PlayerTournament& tournament, const std::string& match_id,
                                             int32_t opponent_trophies, bool opponent_is_bot) override;
  void MatchmakingError(const std::string& error, int32_t tour_number) override;
  void TournamentMatchmakingError(const metagame::PlayerTournament& tournament, const std::string& error) override;
  void UserMinimizedMatch() override;
  void UserReconnectedToMatch() override;
  void UserDisconnectedFromMatch() override;
  void MatchCancelled() override;
  void ResetMatchMemory() override;
  void ShowRatingPopUp(const std::string& location, int32_t victories) override;
  void ClickedRatingPopUp(bool pressed_yes) override;
  void AskedToUpdate() override;
  void RemoteConfigDownloaded() override;
  void TourUnlocked(int32_t tour_number, int32_t trophies_required, int32_t total_trophies) override;
  void TourLocked(int32_t tour_number, int32_t trophies_required, int32_t total_trophies) override;
  void TrophiesVariation(int32_t balance_after, int32_t delta) override;
  void CoinsVariation(int64_t delta, const std::string& kind) override;
  void GemsVariation(int32_t delta, const std::string& kind) override;
  void OpenVictoryBag(int32_t soft_currency, int32_t hard_currency,
                      const std::vector<metagame::BagItemPrize>& cards) override;
  void OpenFreeBag(int32_t soft_currency, int32_t hard_currency,
                   const std::vector<metagame::BagItemPrize>& cards) override;
  void IncrementVictoryBag(int32_t tour, int32_t remaining_victories) override;
  void BuyOpenBagNow(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining,
                     int64_t initial_seconds, int32_t hard_currency_cost, bool has_any_other_bag_being_opened) override;
  void CancelBuyOpenBagNow(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining,
                           int64_t initial_seconds, int32_t hard_currency_cost, bool has_any_other_bag_being_opened,
                           const std::string& reason) override;
  void NewBag(const std::string& bag_type, const std::string& tour) override;
  void StartOpeningBag(const std::string& bag_type, const std::string& tour) override;
  void IncrementOpenedMatchBagCount() override;
  void OpenBag(const std::string& bag_type, const std::string& tour, int32_t acquired_hard, int32_t acquired_soft,
               const std::vector<metagame::BagItemPrize>& acquired_cards,
               const std::vector<metagame::BagItemPrize>& unlocked_cards, int64_t seconds_remaining,
               int64_t initial_seconds) override;
  void BagSpeedUp(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining,
                  int32_t speed_up_in_minutes, int32_t chest_videos_remaining, int32_t daily_videos_remaining) override;
  void BagSpeedUpNoVideo(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining) override;
  void ShowSpeedUpButton(const std::string& placement) override;
  void BagSlotsAreFull() override;
  void UpgradeCard(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost) override;
  void CancelUpgradeCard(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost,
                         const std::string& reason) override;
  void StartSession() override;
  void AllPlayerCards() override;
  void ClickedDeck(const std::string& source_location,
                   const assets::ItemAttributeFactory& item_attribute_factory) override;
  void ClickedInbox(const std::string& source_location) override;
  void ClickedSocial(const std::string& source_location) override;
  void ClickedNews(const std::string& path) override;
  void ClickedClaim(const std::string& path) override;
  void ClickedEvents(const std::string& source_location) override;
  void ClickedHome(const std::string& source_location) override;
  void ClickedTournamentRules(const metagame::Tournament& tournament) override;
  void ClickedTournamentDeck(const metagame::PlayerTournament& tournament) override;
  void ClickedTournamentReward(const metagame::Tournament& tournament, const metagame::TournamentReward& reward,
                               const std::string& location) override;
  void ClickedTournamentLeague(const metagame::Tournament& tournament, const metagame::TournamentLeague& league,
                               bool can_enroll) override;
  void ClickedTournamentPrizes(const metagame::PlayerTournament& tournament) override;
  void ClickedTournamentRanking(const metagame::PlayerTournament& tournament) override;
  void ClickedTournamentPlayer(const metagame::PlayerTournament& tournament,
                               const metagame::TournamentPlayerEntry& entry) override;
  void ClickedTryAgain(const metagame::PlayerTournament& tournament) override;
  void ShowCompareCardInfo(const std::string& item_id, const std::string& current_item_id) override;
  void ShowCardInfo(const std::string& item_id, AnalyticsObjectParameters& parameters) override;
  void ShowCardInfo(const std::string& item_id) override;
  void EquippedNewCard(const std::string& item_id, const std::string& old_item_id, const std::string& location,
                       bool is_auto) override;
  void EquippedNewSkin(const std::string& skin_id, const std::string& location) override;
  void ClickedSkinExtraButton(const std::string& skin_id) override;
  void TrainingCampEnter() override;
  void TrainingCampInterruptedOnApplicationPause() override;
  void TrainingCampInterruptedOnExit(int64_t elapsed_time, int32_t total_points, int32_t balls_with_points,
                                     int32_t balls_without_points) override;
  void TrainingCampEnd(int64_t elapsed_time, int32_t total_points, int32_t balls_with_points,
                       int32_t balls_without_points) override;
  void TrainingCampHitBall(float ball_speed, float ball_speed_out, float distance, float ball_height,
                           float ball_relative_height, const engine::Vector3& player_pos,
                           const engine::Vector3& ball_landing_pos, bool ball_landed_inbounds,
                           int32_t ball_points) override;
  void SetPracticeMemory(int32_t elapsed_time, int32_t total_points, int32_t balls_with_points,
                         int32_t balls_without_points) override;
  void ResetPracticeMemory() override;
  void DoubleDefeatOfferBannerShow(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                   const std::string& tour, int32_t entry_fee, int32_t soft_currency_offered,
                                   int32_t price) override;
  void DoubleDefeatOfferBannerClick(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                    const std::string& tour, int32_t entry_fee, int32_t soft_currency_offered,
                                    int32_t price) override;
  void DoubleDefeatOfferPopUpShow(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                  const std::string& tour, int32_t entry_fee, int32_t soft_currency_offered,
                                  int32_t price) override;
  void DoubleDefeatOfferPopUpClickSuccess(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                          const std::string& tour, int32_t entry_fee, int32_t soft_currency_offered,
                                          int32_t price) override;
  void DoubleDefeatOfferPopUpClickFail(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                       const std::string& tour, int32_t entry_fee, int32_t soft_currency_offered,
                                       int32_t price, const std::string& reason) override;
  void ClickedEnterBattleLog() override;
  void ClickedCloseBattleLog() override;
  void ClickedGetFreeCoins() override;
  void ClickedGetFreeStrings() override;
  void SendCardVar(const std::vector<gameplay_data::PlayerItemInfo>& player_items_after, const std::string& item_id,
                   int32_t amount, const std::string& kind) override;
  void ClickedRematch(const std::string& tour_id, bool won_match, int32_t my_points, int32_t their_points) override;
  void SetOnboardMemory(int32_t stage) override;
  void TutorialWinScreen() override;
  void TutorialOpenBag(const metagame::MatchBag& bag_info, const metagame::BagPrize& prize, int32_t acquired_hard,
                       int32_t acquired_soft, const std::vector<metagame::BagItemPrize>& unlocked_cards,
                       const std::vector<metagame::BagItemPrize>& acquired_cards, int64_t seconds_remaining,
                       int64_t initial_seconds) override;
  void TutorialUpgradeCard(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost) override;
  void TutorialStartMatch(int32_t tour_number, const std::string& match_id,
                          const gameplay_data::IPlayerGameplayProfile& player_profile,
                          const gameplay_data::IPlayerGameplayProfile& opponent_profile) override;
  void TutorialNewBag(const std::string& bag_type, const std::string& tour) override;
  void TutorialChangeName(const std::string& new_nick) override;
  void TutorialWonMatch(int32_t opponent_score, int32_t soft_currency_delta) override;
  void TutorialLostMatch(int32_t player_score, int32_t soft_currency_delta) override;
  void TutorialBuyOpenBagNow(const metagame::MatchBag& bag_info, int64_t seconds_remaining, int64_t initial_seconds,
                             int32_t price, bool has_any_other_bag_being_opened) override;
  void TutorialEquippedCard(const std::string& item_id) override;
  void TutorialCompleted() override;
  void SetOnboardingStartMemory() override;
  void OnboardingStartTutorial() override;
  void OnboardingDismissCoachIntroduction() override;
  void OnboardingGameplayDismissCoachPopup() override;
  void OnboardingGameplayStrongShotStart() override;
  void OnboardingGameplayCoachDifficultShotsPopup() override;
  void OnboardingGameplayDifficultShotsStart() override;
  void OnboardingGameplayCoachMovementPopup() override;
  void OnboardingGameplayMovementTutorialStart() override;
  void OnboardingGameplayCoachTwoPointsPopup() override;
  void OnboardingGameplayTwoPointsStart() override;
  void OnboardingGameplayTwoPointsEnd() override;
  void OnboardingMetagameBagCoachPopup() override;
  void OnboardingMetagameBagStartOpen() override;
  void OnboardingMetagameBagForceOpen() override;
  void OnboardingMetagameItemTabClick() override;
  void OnboardingMetagameItemMenuClick() override;
  void OnboardingMetagameItemClick() override;
  void OnboardingMatchCoachPopup() override;
  void OnboardingMatchStart() override;
  void OnboardingMetagameDismissFinalCoachPopup() override;
  void OnboardingMetagameNameRegistration() override;
  void SyncWithFacebook(const std::string& location, bool successful, bool new_link) override;
  void ReplaySaw(const std::string& replay_id) override;
  void ReplayShared(const std::string& replay_id, const std::string& channel) override;
  void ShowLeagueStandingWithPrize(int32_t players_in_league, const std::string& old_league_type,
                                   const std::string& old_league_id, bool advanced,
                                   const metagame::MatchBag& chest_reward) override;
  void ShowLeagueStandingWithoutPrize(int32_t players_in_league, const std::string& old_league_type,
                                      const std::string& old_league_id, bool advanced) override;
  void RankingChangeAfterMatch(int32_t old_pos, int32_t new_pos) override;
  void SendEmoji(const std::string& location, const std::string& emoji_name, int32_t player_score,
                 int32_t opponent_score) override;
  void SendDeckCopy(const gameplay_data::DeckSlots& player_items, const gameplay_data::DeckSlots& items_to_copy,
                    const std::string& player_skin, const std::string& opponent_skin, int32_t to_index,
                    const std::string& opponent_id, bool success) override;
  void ShownOffer(const metagame::IOffer& offer, const std::string& location) override;
  void ShownOfferButton(const metagame::IOffer& offer, const std::string& location) override;
  void ClickedOffer(const metagame::IOffer& offer, const std::string& location) override;
  void ClickedOfferButton(const metagame::IOffer& offer, const std::string& location) override;
  void ClosedOffer(const metagame::IOffer& offer, const std::string& location) override;
  void PurchasedOfferWithCurrency(const metagame::IOffer& offer, int32_t hard_cost, int32_t soft_cost, bool forced_gems,
                                  const std::string& location) override;
  void ContextualOfferCreated(const metagame::IOffer& offer, int32_t action_id, const std::string& location) override;
  void OpenOfferBagRewards(const metagame::IOffer& offer, const metagame::BagPrize& prize,
                           const std::string& location) override;
  void OpenPendingBag(const metagame::BagPrize& prize, const std::string& analytics_prefix) override;
  void RouteError(const std::optional<std::string>& route, const std::optional<std::string>& error,
                  const std::optional<std::string>& code) override;
  void RouteUnrecoverableError(const std::optional<std::string>& route, const std::optional<std::string>& error,
                               const std::optional<std::string>& code) override;
  void ClickedEnterTournament(const metagame::Tournament& tournament,
                              const metagame::TournamentLeague& tournament_league) override;
  void CancelEnterTournament(const metagame::Tournament& tournament,
                             const metagame::TournamentLeague& tournament_league, const std::string& reason) override;
  void CollectedTournamentRewards(const metagame::PlayerTournament& tournament,
                                  const metagame::BagPrize& prize) override;
  void SeenTournamentRoundResult(const metagame::PlayerTournament& tournament,
                                 const metagame::TournamentBracket& bracket, bool disqualified) override;
  void ConsumedItem(const gameplay_data::PlayerItemInfo& item, const std::string& source_location) override;
  void GameplayLatency(const std::vector<int16_t>& latency_samples, int32_t period) override;
  void ReceivePositionWaitTime(const std::vector<int32_t>& wait_time_samples) override;
  void GameplayFramerate(const std::vector<float>& framerate_samples) override;
  void FramerateHistogram(const std::string& source, float min, float max, float bucket_size,
                          const std::string& histogram) override;
  void OpenViewDuration(const std::string& source, float duration) override;
  void MissedStroke(float fps_average, bool valid_trajectory, bool is_volley) override;
  void DisconnectedFromMetagame(const veskel::NetworkError* error) override;
  void FailedToConnectToMetagame(const veskel::NetworkError* error) override;
  void KickedFromMetagame() override;
  void FailedToLoadAssetBundle() override;
  void MaintenanceBreak() override;
  void Banned() override;
  void Unauthorized() override;
  void ConnectedToMetagame() override;
  void AttemptToConnectToMetagame() override;
  void PingsByRegion(const metagame::RegionPings& pings) override;
  void FailedToPingRooms() override;
  void EnteredTournament(const metagame::Tournament& tournament, const metagame::TournamentLeague& tournament_league,
                         int32_t soft_cost, int32_t hard_cost) override;
  void SelectedInitialCharacter(const std::string& character_id) override;
  void SendNoStringsPopUpShow(const std::string& location,
                              const std::vector<gameplay_data::PlayerItemInfo>& player_items,
                              const std::optional<std::string>& ran_out_id,
                              const std::optional<std::string>& recommended_id) override;
  void SendNoStringsPopUpClick(const std::string& location,
                               const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
                               int32_t hard_currency_cost, const std::string& purchased_id,
                               int32_t purchased_pack_quantity, const std::optional<std::string>& ran_out_id,
                               const std::optional<std::string>& recommended_id) override;
  void SendNoStringsPopUpClose(const std::string& location,
                               const std::vector<gameplay_data::PlayerItemInfo>& player_items,
                               const std::optional<std::string>& ran_out_id,
                               const std::optional<std::string>& recommended_id) override;
  void SendFreeStringsBannerShow(const std::string& location,
                                 const std::vector<gameplay_data::PlayerItemInfo>& player_items,
                                 const std::string& item_id, int32_t item_quantity) override;
  void SendFreeStringsBannerClick(const std::string& location,
                                  const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
                                  const std::string& item_id, int32_t item_quantity) override;
  void SendNylonStringsThreshold(const std::vector<gameplay_data::PlayerItemInfo>& player_items) override;
  void SendTotalStringsThreshold(const std::vector<gameplay_data::PlayerItemInfo>& player_items) override;
  void SendPlayerHasNoStrings(const std::vector<gameplay_data::PlayerItemInfo>& player_items) override;
  void ServerError(const std::string& error_code) override;
  void SendBackButtonQuit() override;
  void TournamentEventPopupSeen(const metagame::Tournament& tournament,
                                const metagame::TournamentLeague& tournament_league) override;
  void TournamentEventPopupLetsGo(const metagame::Tournament& tournament,
                                  const metagame::TournamentLeague& tournament_league) override;
  void TournamentEventPopupClosed(const metagame::Tournament& tournament,
                                  const metagame::TournamentLeague& tournament_league) override;
  void ConvertedGemsToCoins(int32_t converted_soft_currency, int32_t missing_soft_currency, int32_t hard_currency_cost,
                            const std::string& location) override;
  void AssetBundleDownloaded(const std::string& name, const std::string& url, int64_t status_code,
                             uint64_t downloaded_bytes, float progress, std::chrono::milliseconds duration,
                             bool is_background) override;
  void AssetBundleDownloadError(const std::string& name, const std::string& url, int64_t status_code,
                                uint64_t downloaded_bytes, float progress, std::chrono::milliseconds duration,
                                bool is_background, const std::exception* exception) override;
  void PiggyBankShow(const std::string& type, const std::string& location) override;
  void PiggyBankClickSuccess(const std::string& type, const std::string& location) override;
  void PiggyBankClickSuccess(const std::string& type, const std::string& location, int32_t percentage_full,
                             int32_t cost_to_open) override;
  void PiggyBankClick(const std::string& type, const std::string& location, bool successful,
                      const std::string& reason) override;
  void PiggyBankBuy(const std::string& type, const std::string& location) override;
  void PiggyBankBuy(const std::string& type, const std::string& location, int32_t percentage_full,
                    int32_t cost_to_open) override;
  void IncrementPiggyBank() override;
  void OpenPiggyBank(const std::string& location, const std::vector<metagame::BagItemPrize>& rewards,
                     int64_t player_soft_before, int32_t player_hard_before, int32_t cost_to_open,
                     int32_t percentage_full, int64_t remaining_time_to_expire) override;
  void QuestsShow(metagame::QuestType type) override;
  void QuestsProgress(metagame::QuestType type, const std::string& quest_id, const std::string& template_id,
                      const std::string& difficulty, int32_t previous_score, int32_t delta_score, int32_t current_score,
                      int32_t target_score, bool completed) override;
  void QuestCompletion(metagame::QuestType type, const std::string& quest_id, const std::string& template_id,
                       const std::string& difficulty, int32_t target_score, const std::string& reward_type,
                       int32_t reward_amount) override;
  void QuestsClaimReward(metagame::QuestType type, const std::string& quest_id, const std::string& template_id,
                         const std::string& difficulty, const std::string& reward_type, int32_t reward_amount) override;
  void ShowQuests() override;
  void BattlePassProgress(SeasonPointsSource points_source, const metagame::RewardsTrack::Progress& progress) override;
  void EnteredBattlePassScreen() override;
  void ClickedBattlePassTab(const std::string& tab_name) override;
  void BattlePassClaimPrize(const metagame::PackReward& claimed_reward) override;
  void ClickedDialogs(const std::string& location, const std::string& prize_kind, int32_t prize_position) override;
  void SubscriptionUseFreeEntryPerk(const std::string& location, const std::string& tour_id) override;
  void SubscriptionUseBagRerollPerk(const std::string& location, const std::string& old_card_id,
                                    const std::string& new_card_id) override;
  void SubscriptionUseQuestRerollPerk(const std::string& location, const metagame::Quest& old_quest,
                                      const metagame::Quest& new_quest) override;
  void SubscriptionUsePremiumQuestPerk(const std::string& location, const metagame::Quest& premium_quest) override;
  void ChampionBadgeReceived(int32_t badge_level, const std::string& ab_test_group, const std::string& tour_id,
                             const std::string& location) override;
  void ChampionBadgeGemsReceived(int32_t badge_level, const std::string& ab_test_group, const std::string& tour_id,
                                 int32_t gems_before, int32_t gems_after, int32_t delta_gems_intended,
                                 int32_t delta_gems_fulfilled, const std::string& location) override;
  void ChampionBadgeHalfMilestoneReached(int32_t badge_level, const std::string& ab_test_group,
                                         const std::string& tour_id, const std::string& location) override;
  void ChampionBadgeFilled(int32_t badge_level, const std::string& ab_test_group, const std::string& tour_id,
                           const std::string& location) override;
  void ChampionBadgePopupOpened(int32_t badge_level, const std::string& ab_test_group, const std::string& tour_id,
                                const std::string& location) override;
  void ChampionBadgeClaimedFree(int32_t badge_level, const std::string& ab_test_group, const std::string& tour_id,
                                bool was_last_chance) override;
  void ChampionBadgeLastChanceSeen(int32_t badge_level, const std::string& ab_test_group,
                                   const std::string& tour_id) override;
  void ChampionBadgeLastChanceLost(int32_t badge_level, const std::string& ab_test_group,
                                   const std::string& tour_id) override;
  void EnteredInboxPopup(int32_t unread_count) override;
  void AccountProviderLoginSuccess(const std::string& provider_name, const std::string& provider_user_id) override;
  void AccountProviderLoginFailed(const std::string& provider_name, const std::string& provider_user_id, bool can_login,
                                  bool is_enabled) override;
  void AccountProviderLogout(const std::string& provider_name, const std::string& provider_user_id) override;
  void AccountProviderGetPlayerSuccess(const std::string& provider_name, const std::string& provider_user_id,
                                       const metagame::PlayerRecoveryInfo& account_info) override;
  void AccountProviderGetPlayerConflict(const std::string& provider_name, const std::string& provider_user_id,
                                        const metagame::PlayerRecoveryInfo& account_info) override;
  void AccountProviderGetPlayerMultipleAccounts(const std::string& provider_name, const std::string& provider_user_id,
                                                const metagame::PlayerRecoveryInfo& account_one_info,
                                                const metagame::PlayerRecoveryInfo& account_two_info) override;
  void AccountProviderGetPlayerFailed(const std::string& provider_name, const std::string& provider_user_id,
                                      const std::string& error_code) override;
  void AccountProviderNewLink(const std::string& provider_name, const std::string& provider_user_id) override;
  void LoginSucceeded(bool new_account) override;
  void LoginFailed(bool new_account) override;
  void LoginRequestDataSucceeded() override;
  void LoginRequestDataFailed(const std::vector<std::pair<std::string, std::string>>& failed_tasks) override;
  void HitBall(bool is_service, bool is_block, int32_t character_id, float ball_speed_in, float ball_speed_out,
               float ball_distance, float ball_height, float swipe_speed, float swipe_length,
               const engine::Vector3& swipe_direction, const engine::Vector3& character_position,
               const engine::Vector3& opponent_position_a, const engine::Vector3& opponent_position_b,
               const engine::Vector3& landing_position, bool landed_in_bounds) override;
  void SwipeToMoveBlock(int32_t stance, int32_t delayed_stance) override;
  void TapToMove(const engine::Vector3& player_position, const engine::Vector3& opponent_position_a,
                 const engine::Vector3& opponent_position_b, const engine::Vector3& input_position) override;
  void WonPoint(bool hit_opponent_court) override;
  void LostPoint(bool hit_self_court) override;
  void GameplayTutorialStepFinished(const std::string& step) override;
  void TutorialStart() override;
  void MatchResynced(int32_t resync_count, int32_t resync_score_count) override;
  void GameStopped(int32_t zero_ticks_count) override;
  void SubscriptionPopupShow(const std::string& location, const std::string& event_source,
                             BattlePassSubscriptionPopupType popup_type, bool is_automatic) override;
  void SubscriptionPopupClick(const std::string& location, const std::string& click_type,
                              BattlePassSubscriptionPopupType popup_type, bool is_automatic) override;
  void SubscriptionPopupClose(const std::string& location, BattlePassSubscriptionPopupType popup_type,
                              bool is_automatic) override;
  void CurrencyOfferPopUpShow(const std::string& highest_unlocked_tour_id, int32_t total_trophies,
                              const std::string& currency_offered, int32_t currency_amount,
                              const std::string& price_text, const std::string& location) override;
  // IShopAnalytics
  void BuyUpgrade(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost,
                  const std::string& source_location) override;
  void BuyCard(const std::string& item_id, int32_t hard_currency_cost, const std::string& source_location,
               bool is_new_card) override;
  void BuyConsumable(const std::string& item_id, int32_t amount, int32_t hard_currency_cost,
                     const std::string& source_location, bool is_new_card) override;
  void BuyBag(const std::string& item_id, int32_t hard_currency_cost, const std::string& source_location) override;
  void BuyBagForcedOpen(const std::string& item_id, int32_t hard_currency_cost,
                        const std::string& source_location) override;
  void BuyCoins(const std::string& item_id, int32_t hard_currency_cost, const std::string& source_location) override;
  void ClaimFreeGift(int32_t soft_currency, int32_t hard_currency, const std::string& item_id,
                     const std::string& chest_key) override;
  void GiftCardVar(const std::vector<gameplay_data::PlayerItemInfo>& player_items_after, const std::string& item_id,
                   int32_t amount) override;
  void CancelBuyUpgrade(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost,
                        const std::string& reason, const std::string& source_location) override;
  void CancelBuyCard(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                     const std::string& source_location) override;
  void CancelBuyConsumable(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                           const std::string& source_location) override;
  void CancelBuyBag(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                    const std::string& source_location) override;
  void CancelBuyBagForcedOpen(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                              const std::string& source_location) override;
  void CancelBuyCoins(const std::string& item_id, int32_t hard_currency_cost, const std::string& reason,
                      const std::string& source_location) override;
  void StoreContents() override;
  void EnteredStore(const std::string& source_location) override;
  // IDeviceAnalytics
  void LogDeviceBattery(const std::string& context) override;
  void LogDeviceSettings() override;
  void LogGameplayStartDeviceMemory() override;
  void LogDeviceMemory(const std::string& context, const std::string& subcontext) override;
  // IFriendsAnalytics
  void SetFriendMatchMemory(const std::optional<std::string>& tour_id, int32_t tour_number,
                            const std::optional<std::string>& match_id, const std::optional<std::string>& region,
                            const std::optional<std::string>& player_game_id,
                            const std::optional<std::string>& opponent_id) override;
  void StartFriendMatchEvent(const std::string& tour_id, const std::string& match_id,
                             const gameplay_data::IPlayerGameplayProfile& player_profile,
                             const gameplay_data::IPlayerGameplayProfile& opponent_profile) override;
  void EnteredFriendMatchCreatePopup(const metagame::BattleTeamMemberInfo& opponent_info) override;
  void FriendMatchInvitationSent(const metagame::BattleTeamMemberInfo& opponent_info, int32_t level_cap,
                                 bool all_strings, const std::string& tour_id) override;
  void FriendMatchInvitationReceived(const metagame::BattleRequestInfo& request_info) override;
  void FriendMatchInvitationAccepted(const metagame::BattleTeamMemberInfo& opponent_info,
                                     const metagame::BattleRequestInfo& request_info) override;
  void FriendMatchInvitationRejected(const metagame::BattleTeamMemberInfo& opponent_info,
                                     const metagame::BattleRequestInfo& request_info) override;
  void FriendMatchInvitationCancelled(const metagame::BattleTeamMemberInfo& opponent_info,
                                      const metagame::BattleRequestInfo& request_info) override;
  void FriendMatchInvitationMute(const metagame::BattleTeamMemberInfo& opponent_info,
                                 const metagame::BattleRequestInfo& request_info) override;
  void EnteredMatchFromFriendlyMatchRequest(int32_t tour_number, const std::string& match_id) override;
  void FriendMatchmakingError(const std::string& error) override;
  void EnteredFriendsTab(int32_t total_friend_count, bool facebook_connected, const std::string& facebook_id) override;
  void GeneratedFriendInviteLink(const std::string& link) override;
  void EnteredFriendRequestsPopup(int32_t request_count) override;
  void AcceptFriendRequest(const std::string& friend_id) override;
  void AcceptAllFriendRequests() override;
  void RejectFriendRequest(const std::string& friend_id) override;
  void RejectAllFriendRequests() override;
  void FriendRequestSentThroughMatchLog(const std::string& opponent_id, const std::string& opponent_name,
                                        int32_t opponent_trophies, int32_t player_points, int32_t opponent_points,
                                        const std::string& tour_id) override;
  // IMaxedCardsTradeAnalytics
  void MaxedCardTradeAvailablePopupSeen() override;
  void MaxedCardTradeAvailablePopupClosed() override;
  void MaxedCardTradeAvailablePopupGoToStoreClicked() override;
  void MaxedCardTradeOpenConfirmationPopupSeen() override;
  void MaxedCardTradeOpenConfirmationPopupClosed() override;
  void MaxedCardTradeOpenConfirmationPopupTrade(bool success, const std::string& reason) override;
  void MaxedCardTradeOpenConfirmationPopupTradeClicked() override;
  void MaxedCardTradeInfoPopupSeen() override;
  void RefreshMaxedCardTradePopupSeen() override;
  void RefreshMaxedCardTradeClicked(bool success, int32_t hard_currency_cost, const std::string& reason) override;
  void MaxedCardTradeConfirmation(bool success, const std::string& reason) override;
  // IToolsAnalytics
  void DownloadLanguageTimeoutError(int32_t timeout_number, int64_t time_spent) override;
  void DownloadLanguageUnexpectedError(int64_t time_spent) override;

  // The inventory before a change: a copy of every item in order, where each copy of `item_id` (ordinal
  // comparison) holds `amount` fewer copies (a negative amount adds them back), held to the int32 range.
  // The input is not changed.
  static std::vector<gameplay_data::PlayerItemInfo> InventoryBeforeItemId(
      const std::vector<gameplay_data::PlayerItemInfo>& player_items_after, const std::string& item_id, int32_t amount);
  // The same with the quantity of every prize whose key is the copy's item id taken away, in list order.
  static std::vector<gameplay_data::PlayerItemInfo> InventoryBeforeItemId(
      const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
      const std::vector<metagame::BagItemPrize>& items);

  // Test hooks.
  const AnalyticsMemory<int32_t>& IntMemory() const { return int_memory_; }
  const AnalyticsMemory<float>& FloatMemory() const { return float_memory_; }
  const AnalyticsMemory<std::string>& StringMemory() const { return string_memory_; }
  // How often the low-memory handler has run.
  int32_t LowMemoryNotices() const { return low_memory_notices_; }

 private:
  // The common match setter: "matchId", "region", "opponentId", "matchType", "tour", then "startTimestamp".
  void SetMatchMemoryFor(int32_t tour_number, const std::string& match_type, const std::optional<std::string>& match_id,
                         const std::optional<std::string>& region, const std::optional<std::string>& opponent_id);
  // The device memory-low event.
  void LogDeviceMemoryLow();
  float Now() const;

  // The catalogue's sources, read at the call. A cache the service was built without reads as 0 or "";
  // no current league or no highest unlocked tour gives null, so the event leaves that parameter out.
  std::string CurrentPlayerId() const;
  int64_t Coins() const;
  int32_t Gems() const;
  int32_t Trophies() const;
  int32_t TotalMatches() const;
  float RatingMean() const;
  float RatingDeviation() const;
  std::optional<metagame::TourConfig> HighestUnlockedTour() const;
  AnalyticsValue HighestUnlockedTourNumber() const;
  AnalyticsValue HighestUnlockedTourId() const;
  AnalyticsValue CurrentLeagueType() const;
  AnalyticsValue CurrentLeagueId() const;
  // The device region's id; "" when the device cannot tell.
  std::string RegionId() const;
  // Memory "region", else the region cache's matchmaking region.
  std::string MatchRegion() const;
  // Null when absent (the memory logs it).
  AnalyticsValue MemoryString(const std::string& key) const;
  // Now minus memory "matchmakingTimestamp" / "tournamentMatchmakingTimestamp" (0 when never pressed).
  float TourElapsed() const;
  float TournamentElapsed() const;
  std::string PingsText() const;
  // The engine's fixed step in seconds with three decimals in the culture.
  std::string FixedStepText() const;
  // The name of the current quality tier.
  std::string QualityName() const;
  // The tours config's highest affordable unlocked tour for the player; "" without the config or the player.
  std::string HighestAffordableUnlockedTourId() const;
  // The four route-error keys: nulls as "", the player id last.
  void SendRouteError(const char* event_name, const std::optional<std::string>& route,
                      const std::optional<std::string>& error, const std::optional<std::string>& code);
  // "Locale", then the error's two texts, "NULL" without an error record.
  void SendConnectionError(const char* event_name, const veskel::NetworkError* error);
  // The provider's memory information; empty without a provider.
  AnalyticsObjectParameters DeviceMemoryInfo() const;
  // True when the app does not have the input focus.
  bool InBackground() const;
  // "RecoveryPlayerId", "RecoveryName" and "RecoveryTrophies", each followed by `suffix`; never the access token.
  static AnalyticsObjectParameters GetPlayerRecoveryInfoParameterized(const metagame::PlayerRecoveryInfo& recovery_info,
                                                                      const std::string& suffix);
  // The recovery set of the account, then "Provider" and "ProviderUserId".
  void SendAccountLookup(const char* event_name, const std::string& provider_name, const std::string& provider_user_id,
                         const metagame::PlayerRecoveryInfo& account_info);
  // "Name" to "IsBackground"; the address without its query.
  static void AddDownloadStatsParams(AnalyticsObjectParameters& parameters, const std::string& name,
                                     const std::string& url, int64_t status_code, uint64_t downloaded_bytes,
                                     float progress, std::chrono::milliseconds duration, bool is_background);
  // The values of the inventory cache's Inventory, copied, in order.
  std::vector<gameplay_data::PlayerItemInfo> InventoryItems() const;
  const engine::CultureInfo& Culture() const;
  // The owned record of the item; a new record (0 copies, level 0) for an item not owned.
  gameplay_data::PlayerItemInfo OwnedItem(const std::string& item_id) const;
  // The inventory cache's active deck; null without one.
  const gameplay_data::Deck* ActiveDeckOrNull() const;
  // The current season's track; null without a current season.
  const metagame::RewardsTrack* CurrentRewardsTrack() const;
  // The item catalogue; an empty one when the service was built without.
  const gameplay_data::IItemConfigCollection& Catalogue() const;

  static AnalyticsValue OrNull(const std::optional<std::string>& text);
  // The engine's text form of a vector, the same on every device whatever its culture.
  static std::string VectorText(const engine::Vector3& v);
  // The balances before a spend that the caches no longer show, held to their type's range.
  int64_t CoinsBefore(int32_t soft_currency_cost) const;
  int32_t GemsBefore(int32_t hard_currency_cost) const;

  // Sets `key` in place when the map holds it, else appends it.
  static void SetParameter(AnalyticsObjectParameters& parameters, std::string key, AnalyticsValue value);

  // Parameter blocks shared by several events.
  // "PlayerDeck" and "PlayerSkin" of the active deck (null without one), then "PlayerOtherDecks".
  void AddDecksParameters(AnalyticsObjectParameters& parameters) const;
  AnalyticsObjectParameters GetMatchParameters(const std::string& match_id,
                                               const gameplay_data::IPlayerGameplayProfile& player_profile,
                                               const gameplay_data::IPlayerGameplayProfile& opponent_profile) const;
  // Sixteen floats under `prefix`, each replacing a value of the same key; the six times divided by the
  // character speed are left out when it is 0. A profile without attributes writes zeros.
  static void AddAttributes(const std::string& prefix, AnalyticsObjectParameters& parameters,
                            const gameplay_data::IPlayerGameplayProfile& profile);
  // Of a match end: "ElapsedTime" (since the match setter) to "PlayerLeagueId".
  void AddMatchStanding(AnalyticsObjectParameters& parameters, float now) const;
  // Of a tour match end: "Region", both trophies, the player's rating now.
  void AddTourMatchRatings(AnalyticsObjectParameters& parameters,
                           const gameplay_data::IPlayerGameplayProfile& player_profile,
                           const gameplay_data::IPlayerGameplayProfile& opponent_profile) const;
  // Of a tournament match end: both trophies, "Region", "Locale", both attribute blocks.
  void AddTournamentMatchTail(AnalyticsObjectParameters& parameters,
                              const gameplay_data::IPlayerGameplayProfile& player_profile,
                              const gameplay_data::IPlayerGameplayProfile& opponent_profile) const;
  // "MatchId", "MatchType" "TournamentMatch", "ElapsedTime", the tournament block, "IsBot", "Locale",
  // "TotalTrophies", "OpponentTotalTrophies", "Region".
  AnalyticsObjectParameters TournamentMatchFoundParameters(const metagame::PlayerTournament& tournament,
                                                           const std::string& match_id, int32_t opponent_trophies,
                                                           bool opponent_is_bot) const;
  // "TournamentId", "TournamentLeague" (null without a league), "IsTryAgain" (null without a bracket).
  static void AddTournamentBlock(AnalyticsObjectParameters& parameters, const metagame::PlayerTournament& tournament);
  void AddInMatchBlock(AnalyticsObjectParameters& parameters) const;
  using AnalyticsParameter = AnalyticsObjectParameters::value_type;
  // `lead`, then "MatchType" "BetMatch", "Locale", "Tour", "TotalTrophies", "Region".
  AnalyticsObjectParameters TourMatchmakingParameters(AnalyticsParameter lead, int32_t tour_number) const;
  // `lead`, then "MatchType" "TournamentMatch", the tournament block, "Locale", "TotalTrophies", "Region".
  AnalyticsObjectParameters TournamentMatchmakingParameters(AnalyticsParameter lead,
                                                            const metagame::PlayerTournament& tournament) const;
  AnalyticsObjectParameters GetOpenBagParameters(const std::string& bag_type, const std::string& tour,
                                                 int64_t seconds_remaining, int64_t initial_seconds,
                                                 int32_t hard_currency_cost, bool has_any_other_bag_being_opened) const;
  AnalyticsObjectParameters GetBagTourParameters(const std::string& bag_type, const std::string& tour) const;
  AnalyticsObjectParameters GetTourParameters(int32_t tour_number, int32_t trophies_required,
                                              int32_t total_trophies) const;
  AnalyticsObjectParameters GetUpgradeCardParameters(const std::string& item_id, int32_t soft_currency_cost,
                                                     int32_t hard_currency_cost) const;

  // "CardVar" of a change outside bag openings: "Location" only when given; the inventory before is rebuilt
  // with `change` taken away, and "Delta" carries `change` with the sign the player sees.
  void SendCardChange(const std::string& kind, const std::optional<std::string>& location,
                      const std::vector<gameplay_data::PlayerItemInfo>& player_items_after, const std::string& item_id,
                      int32_t change);
  void SendConsumptionCardVar(const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
                              const std::string& item_id, int32_t amount, const std::string& location);
  // Gems, coins, the highest unlocked tour id and "Location" when neither null nor empty.
  AnalyticsObjectParameters CreateStringsBaseEventParameters(const std::optional<std::string>& location) const;
  void SendNoStringsPopUp(const char* event_name, const std::string& location,
                          const std::vector<gameplay_data::PlayerItemInfo>& player_items,
                          const std::optional<std::string>& ran_out_id,
                          const std::optional<std::string>& recommended_id);
  void SendStringsMarker(const char* event_name, const std::vector<gameplay_data::PlayerItemInfo>& player_items);

  // The piggy bank's readings; 0 without a piggy-bank cache.
  int32_t PiggyBankPercentageFull() const;
  int32_t PiggyBankCostToOpen() const;
  int32_t PiggyBankLevel() const;
  // "HighestUnlockedTour" (number), "Trophies", "PlayerHardCurrency", "PlayerSoftCurrency".
  AnalyticsObjectParameters PiggyBankHeadParameters() const;
  // The head, then "PercentageComplete", "Location", "PriceHard", "PriceSoft" 0 and "Type".
  AnalyticsObjectParameters PiggyBankPurchaseParameters(const std::string& type, const std::string& location,
                                                        int32_t percentage_full, int32_t cost_to_open) const;
  void SendPiggyBankClick(const std::string& type, const std::string& location, int32_t percentage_full,
                          int32_t cost_to_open, bool successful, const std::string& reason);

  // The balances after the price under "…New" and before it under "…Old" (coins in 64 bits); both held to
  // their type's range.
  void AddCurrencyChangeParameters(int32_t soft_currency_cost, int32_t hard_currency_cost,
                                   AnalyticsObjectParameters& parameters) const;
  // Adds the purchase tail and sends "BuyItem".
  void BuyItem(const std::string& item_id, int32_t soft_currency_cost, int32_t hard_currency_cost,
               const std::string& source_location, AnalyticsObjectParameters parameters);
  // "Kind", "Successful" true, the currency change set, then the tail; with a new-card flag: the flag,
  // "Kind", the currency change set, "Successful" true, then the tail.
  void BuySucceeded(const char* kind, const std::string& item_id, int32_t soft_currency_cost,
                    int32_t hard_currency_cost, const std::string& source_location, std::optional<bool> is_new_card);
  // "Kind", "Successful" false, "Reason", then the tail.
  void BuyCancelled(const char* kind, const std::string& item_id, int32_t soft_currency_cost,
                    int32_t hard_currency_cost, const std::string& reason, const std::string& source_location,
                    bool with_new_card_flag);
  AnalyticsObjectParameters GetStoreParameters() const;
  // "ABTestAttribution" for an offer whose pack has a group; nothing otherwise.
  void AttributeOffer(const metagame::RemoteOffer& offer);

  // The type's prefix and `suffix`; the empty name for a type outside daily, onboarding and premium.
  static std::string GetQuestsEventName(metagame::QuestType type, const char* suffix);
  // Exactly "PlayerHardCurrency", "PlayerSoftCurrency" and "HighestUnlockedTour" (number).
  AnalyticsObjectParameters GetBaseBattlePassParameters() const;
  void SubscriptionUsePerk(const std::string& location, const std::string& perk_type, const std::string& perk_bonus);

  // Sends "AbandonedMatch" (when abandoned), `result_event` and "MatchFinished" with one map, then the coin
  // change (always) and the gem change (when not 0).
  void SendMatchEnd(const char* result_event, bool abandoned, const AnalyticsObjectParameters& parameters,
                    const char* coins_kind, int32_t soft_currency_delta, int32_t hard_currency_delta);
  // "MatchId" to "ElapsedTime" of the tutorial match ends; now is read before the memory.
  AnalyticsObjectParameters TutorialMatchEndTail() const;
  // A second-onboarding marker: "PlayerId" only.
  void SendOnboardingMarker(const char* event_name);

  // The seventeen offer parameters, each written with replace semantics.
  AnalyticsObjectParameters CreateOfferParameters(const metagame::IOffer& offer, const std::string& location) const;
  // The coin, gem and card events of an offer's reward, each only when the reward holds it.
  void ReceivedRewards(const metagame::PackReward& reward);

  // "TournamentId" to "PlayerSoftCurrency" of a sign-up.
  AnalyticsObjectParameters SignUpParameters(const metagame::Tournament& tournament,
                                             const metagame::TournamentLeague& league) const;
  // "SecondsRemaining" while registration is open (null without a current qualification round).
  static void AddRegistrationCountdown(AnalyticsObjectParameters& parameters, const metagame::Tournament& tournament);
  // The bracket parameters; a null bracket leaves its own values out.
  AnalyticsObjectParameters BracketParameters(const metagame::PlayerTournament& tournament,
                                              const metagame::TournamentBracket* bracket) const;
  void SendTournamentPopup(const char* event_name, const metagame::Tournament& tournament,
                           const metagame::TournamentLeague& tournament_league);
  AnalyticsObjectParameters LeagueStandingParameters(int32_t players_in_league, const std::string& old_league_type,
                                                     const std::string& old_league_id, bool advanced) const;
  static AnalyticsObjectParameters BuildChampionBadgeCommonParameters(int32_t badge_level,
                                                                      const std::string& ab_test_group,
                                                                      const std::string& tour_id);
  // The badge parameters, then "Location".
  void SendChampionBadgeAt(const char* event_name, int32_t badge_level, const std::string& ab_test_group,
                           const std::string& tour_id, const std::string& location);

  // "HighestUnlockedTour" (number) and "PlayerTrophies", first in the training-camp events.
  AnalyticsObjectParameters TrainingCampHeader() const;
  // The header, then the elapsed time (64 bits), the points and both ball counts as given.
  AnalyticsObjectParameters TrainingCampResult(int64_t elapsed_time, int32_t total_points, int32_t balls_with_points,
                                               int32_t balls_without_points) const;
  void SendDoubleDefeat(const char* event_name, const std::string& highest_unlocked_tour, int32_t total_trophies,
                        const std::string& tour, int32_t entry_fee, int32_t soft_currency_offered, int32_t price,
                        AnalyticsObjectParameters tail);
  // "HighestUnlockedTour" (id), "TotalTrophies", "PlayerHardCurrency", "PlayerSoftCurrency".
  AnalyticsObjectParameters FreeVideoParameters() const;

  // The free and victory bag openings, `total_opened` being the bag counter just raised.
  void SendRewardBagOpening(const char* event_name, const char* total_key, int32_t total_opened, const char* kind,
                            int32_t soft_currency, int32_t hard_currency,
                            const std::vector<metagame::BagItemPrize>& cards);
  // "CardVar" of an opening: the inventory before is the inventory after minus the prize.
  void SendBagOpeningCardVar(const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
                             const std::vector<metagame::BagItemPrize>& items, const std::string& location);

  // The league cache's name key; null without a league cache.
  AnalyticsValue CurrentLeagueNameKey() const;
  // "Sender…" of the player who challenges, "SenderId" last.
  void AddFriendlyMatchSenderInformation(AnalyticsObjectParameters& parameters) const;
  // "Receiver…" of the player who is challenged, then "SenderId" = `sender_id`.
  void AddFriendlyMatchReceiverInformation(AnalyticsObjectParameters& parameters, const std::string& sender_id) const;
  static void AddBattleRequestInformation(AnalyticsObjectParameters& parameters,
                                          const metagame::BattleRequestInfo& request_info);
  // The receiver set with the opponent as sender, then the request set.
  void SendChallengeAnswer(const char* event_name, const metagame::BattleTeamMemberInfo& opponent_info,
                           const metagame::BattleRequestInfo& request_info);

  // "PlayerTrophies", "PlayerHardCurrency", "PlayerSoftCurrency", then "PlayerLeague" when asked for.
  void AddPlayerSummary(AnalyticsObjectParameters& parameters, bool with_league) const;
  // `parameters`, then the player summary with the league.
  void SendWithPlayerSummary(const char* event_name, AnalyticsObjectParameters parameters);

  // "TournamentRound" by member name.
  static AnalyticsEnum RoundTypeValue(metagame::TournamentRoundType type);
  // "PlayerTrophies", "PlayerHardCurrency", "PlayerSoftCurrency".
  AnalyticsObjectParameters PlayerFigures() const;
  // The player figures, the tournament and, with a bracket, the last bracket's values ("SecondsRemaining" its
  // round's, never below 0) and the player's entry in it; the click events pick them in their own orders.
  AnalyticsObjectParameters PlayerTournamentClickValues(const metagame::PlayerTournament& tournament) const;

  // Fixed after construction.
  const Dependencies dependencies_;

  // Frame-loop state.
  AnalyticsMemory<int32_t> int_memory_;
  AnalyticsMemory<float> float_memory_;
  AnalyticsMemory<std::string> string_memory_;
  // The room ping events' parameters: a client that cannot ping sends one every back-off.
  KeptBuffer<AnalyticsObjectParameters> ping_parameters_;
  int32_t low_memory_notices_ = 0;
  engine::Subscription low_memory_subscription_;
  // The device-stored bag counters, in the world's preferences.
  metagame::PlayerTotalBagsOpen bags_opened_;
};

// The dependencies that are the caches and configs of one login; the rest stay unset.
AnalyticsWrapper::Dependencies AnalyticsDependenciesOf(const metagame::CacheCollection& caches,
                                                       const metagame::ConfigCollection& configs);

}  // namespace telemetry
