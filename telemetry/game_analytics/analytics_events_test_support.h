/*
 * Lets a test set the player's state, call the service and compare exactly what was sent. The
 * fakes answer from public fields, and AnalyticsEventsTest owns them all and passes their
 * addresses to the service that Build() makes, so the fixture must outlive that service. Events
 * travel through the world's analytics to the sink, where Take() and the helpers on top of it read
 * and clear them. Attribution tokens are kept beside them with the event count at that moment, so
 * tests can check the order between the two channels.
 */
#pragma once

// Fixtures for the event tests of the game analytics service: fake
// player-state caches whose answers the tests set, a gameplay profile, a
// signed tournament, and a service built over them in a world whose
// analytics module delivers to a recording sink. The device region is "FR".

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "metagame/caches/bag_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/region_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/models/tournament_test_support.h"
#include "metagame/models/tours_configs.h"
#include "platform/native/device_info_retriever.h"
#include "telemetry/game_analytics/analytics_wrapper.h"
#include "telemetry/game_analytics/game_analytics_test_support.h"

namespace telemetry::testing {

// Observers are neither kept nor called: the service never observes.
template <typename T>
class FakeCache : public T {
 public:
  void AddCacheObserverCallback(core::CacheObserver<T>) override {}
  void AddCacheObserverCallback(core::CacheObserver<T>, bool) override {}
  void RemoveObserverCallback(const core::CacheObserver<T>&) override {}

 protected:
  // Being noreturn, it can be the whole body of a member that returns a reference or a type with
  // no obvious default. A read that the tests do not expect then ends in an exception instead of a
  // made-up value.
  [[noreturn]] static void Unused() { throw std::logic_error("not read by the analytics service"); }
};

// What the event tests vary comes from the public fields; the other answers are constants. Nothing
// is linked, so a test that changes the trophies must also change the highest tour if the two
// should agree.
class FakePlayerCache final : public FakeCache<metagame::IPlayerCacheReadonly> {
 public:
  std::string PlayerId() const override { return player_id; }
  std::string PlayerAccessToken() const override { return ""; }
  // The interface returns a reference, so the empty text must be a member; a literal here would
  // leave a reference to a dead temporary.
  const std::string& Name() const override { return empty_; }
  bool HasSetName() const override { return false; }
  std::string TutorialName() const override { return ""; }
  const std::string& ProviderUserPicUrl() const override { return empty_; }
  int64_t SoftCurrency() const override { return coins; }
  int32_t HardCurrency() const override { return gems; }
  int32_t Trophies() const override { return trophies; }
  // Follows the current trophies, so a test cannot give the player a higher past maximum.
  int32_t MaxTrophies() const override { return trophies; }
  int32_t TotalMatches() const override { return total_matches; }
  int32_t Wins() const override { return 0; }
  int32_t Losses() const override { return 0; }
  int32_t WinStreak() const override { return 0; }
  int32_t MaxWinStreak() const override { return 0; }
  uint64_t TotalEarned() const override { return 0; }
  bool IsPayer() const override { return false; }
  int32_t NameChangeCount() const override { return 0; }
  metagame::IPlayerLifetimeEvents& LifetimeEvents() const override { Unused(); }
  float EloMu() const override { return mu; }
  float EloSigma() const override { return sigma; }
  // Refers to a private map that nothing fills, so the player has no record for any tour.
  const metagame::TourInfoMap& InfoPerTour() const override { return info_per_tour_; }
  const std::string& GameCenterId() const override { return empty_; }
  const std::string& FacebookId() const override { return empty_; }
  const std::string& GooglePlayId() const override { return empty_; }
  const std::string& AppleId() const override { return empty_; }
  bool SeenCapLevel() const override { return false; }
  void SetSeenCapLevel(bool) override {}
  bool CanEnterMatchMaking() const override { return true; }
  float SlowdownFactor() const override { return 1.0f; }
  const metagame::Player* GetPlayer() const override { return nullptr; }
  int32_t TrophiesInTour(const std::string&) const override { return 0; }
  std::optional<metagame::TourConfig> HighestUnlockedTour() const override { return highest_tour; }
  // The given config is ignored: all three tour questions return the same field.
  std::optional<metagame::TourConfig> HighestUnlockedTour(const metagame::IToursConfig&) const override {
    return highest_tour;
  }
  std::optional<metagame::TourConfig> HighestAvailableTour(const metagame::IToursConfig&) const override {
    return highest_tour;
  }
  float GetWinPercentage() const override { return 0.0f; }
  bool IsShopUnlocked() const override { return true; }
  bool HasUnlockedTour(const std::string&) const override { return false; }

  // The same id as in FakeProfile and in the bracket that SignTournament writes. Build() also
  // gives it to the account.
  std::string player_id = "me";
  int64_t coins = 1000;
  int32_t gems = 100;
  // Above the 400 trophies that Tour2 asks for, in line with the highest tour that the fixture
  // sets.
  int32_t trophies = 420;
  int32_t total_matches = 0;
  float mu = 25.5f;
  float sigma = 8.25f;
  // Empty in a fake made on its own; the fixture's constructor fills it with Tour2.
  std::optional<metagame::TourConfig> highest_tour;

 private:
  std::string empty_;
  metagame::TourInfoMap info_per_tour_;
};

// Type and name key share one field, so an event that mixes the two up would not be noticed here.
class FakeLeagueCache final : public FakeCache<metagame::ILeagueCacheReadonly> {
 public:
  const std::string& Type() const override { return type; }
  const std::string& NameKey() const override { return type; }
  // Built anew at each call, so a changed id or type shows at the next read.
  metagame::PlayerLeagueInfo GetCurrentLeague() const override { return {league_id, type, "", 0}; }
  bool LeagueExpired() const override { return false; }
  int32_t LeagueSecondsLeft() const override { return 0; }
  int32_t PlayerPreviousPosition() const override { return 0; }
  int32_t PlayerCurrentPosition() const override { return 0; }
  void UpdatePreviousPosition() override {}

  std::string league_id = "league-7";
  std::string type = "silver";
};

// The custom and the matchmaking region share one field and cannot differ. HasRegions follows the
// pings, while Regions() stays empty whatever the pings hold.
class FakeRegionCache final : public FakeCache<metagame::IRegionCacheReadonly> {
 public:
  const std::string& CustomRegion() const override { return matchmaking_region; }
  bool HasRegions() const override { return !pings.empty(); }
  std::string MatchmakingRegion() const override { return matchmaking_region; }
  const metagame::RegionPings& Pings() const override { return pings; }
  std::vector<std::string> Regions() const override { return {}; }

  std::string matchmaking_region = "us";
  // One fractional and one whole ping, which cover both ways a double can be written: "45.5" and
  // "120".
  metagame::RegionPings pings = {{"eu", 45.5}, {"us", 120}};
};

class FakeBagCache final : public FakeCache<metagame::IBagCacheReadonly> {
 public:
  // Throws because a test that needs real match bags has no field here to set them.
  const std::vector<metagame::MatchBag>& MatchBags() const override { Unused(); }
  const metagame::OpeningBag* NextOpeningBagInQueue() const override { return nullptr; }
  bool Expired() const override { return false; }
  bool IsAlreadyUnlocking() const override { return unlocking; }
  // The slot number is ignored: one flag answers for all slots, including the one asked about.
  bool IsAnotherAlreadyUnlocking(int32_t) const override { return unlocking; }
  bool HasInterruptedBagToOpen() const override { return false; }
  const metagame::MatchBag* NextPendingBag() const override { return nullptr; }
  const metagame::MatchBag* GetUnlockingMatchBag() const override { return nullptr; }
  // A borrowed pointer: the test must keep the bag alive as long as the service may read it.
  const metagame::VictoryBag* ClosestToOpenVictoryBag() const override { return closest_victory_bag; }
  const metagame::VictoryBag* FarthestToOpenVictoryBag() const override { return nullptr; }
  const metagame::FreeBag* ClosestToOpenFreeBag() const override { return nullptr; }
  const metagame::FreeBag* FarthestToOpenFreeBag() const override { return nullptr; }
  int32_t AvailableFreeChests() const override { return free_chests; }
  int32_t AvailableVictoryChests() const override { return 0; }
  int32_t EmptyMatchBagSlots() const override { return empty_slots; }
  bool AvailableMatchBags() const override { return false; }
  bool OpenMatchBags() const override { return false; }
  int64_t SecondsToNextMatchBagUnlock() const override { return 0; }
  bool HasPendingChest() const override { return false; }
  const metagame::QuestBag* GetQuestChest() const override { return nullptr; }
  bool ShouldShowFullSlotsPopup() const override { return false; }
  bool SpeedUpDailyLimitReached() const override { return false; }
  bool SpeedUpPerBagLimitReached(const metagame::MatchBag&) const override { return false; }
  // The handler is dropped and the subscription is empty, so points changes cannot be announced
  // through this fake.
  core::Subscription AddVictoryBagPointsChangedObserver(VictoryBagPointsChangedHandler) const override { return {}; }
  bool IsVictoryChestInCooldown() const override { return false; }

  // Independent of the unlocking flag, so a test that sets a bag to unlock lowers this number
  // itself if it matters.
  int32_t empty_slots = 4;
  bool unlocking = false;
  int32_t free_chests = 0;
  const metagame::VictoryBag* closest_victory_bag = nullptr;
};

// Both "has" answers come from the pointers, so they cannot contradict what the getters return.
class FakeTournamentCache final : public FakeCache<metagame::ITournamentCacheReadonly> {
 public:
  std::shared_ptr<const metagame::PlayerTournament> SignedTournament() const override { return signed_tournament; }
  std::shared_ptr<const metagame::Tournament> NextTournament() const override { return next_tournament; }
  bool HasSignedTournament() const override { return signed_tournament != nullptr; }
  bool HasAvailableTournament() const override { return next_tournament != nullptr; }
  bool HasPendingTransition() const override { return false; }
  bool HasAvailableTournamentRegistration() const override { return false; }

  // Null until SignTournament() or the test sets it.
  std::shared_ptr<const metagame::PlayerTournament> signed_tournament;
  std::shared_ptr<const metagame::Tournament> next_tournament;
};

// One list serves as the active quests and as all quests, and the lists by type are filtered from
// it at each call. The yes or no answers about progress and claiming are constants and do not
// follow the list.
class FakeQuestsCache final : public FakeCache<metagame::IQuestsCacheReadonly> {
 public:
  const metagame::QuestList& ActiveQuests() const override { return quests; }
  // Empty even when a test adds expired quests, since the list is not checked for expiry.
  metagame::QuestList UnclaimedExpiredQuests() const override { return {}; }
  metagame::QuestList ActiveLifetimeQuests() const override {
    return GetActiveQuestsByType(metagame::QuestType::Lifetime);
  }
  metagame::QuestList ActiveDailyQuests() const override { return GetActiveQuestsByType(metagame::QuestType::Daily); }
  metagame::QuestList ActivePremiumQuests() const override {
    return GetActiveQuestsByType(metagame::QuestType::Premium);
  }
  const metagame::QuestList& AllQuests() const override { return quests; }
  bool HasActiveQuests() const override { return !quests.empty(); }
  bool HasUnclaimedExpiredQuests() const override { return false; }
  int32_t RerollCount() const override { return 0; }
  void SetRerollCount(int32_t) override {}
  int32_t MaxNumberOfRerolls() const override { return 0; }
  bool Expired() const override { return false; }
  bool RerollEnabled() const override { return false; }
  int64_t TimeToExpire() const override { return 0; }
  metagame::QuestPtr GetRandomIncompleteQuest() const override { return nullptr; }
  metagame::QuestList GetIncompleteQuests() const override {
    metagame::QuestList incomplete;
    for (const metagame::QuestPtr& quest : quests) {
      // Dereferences without a null check, so `quests` must hold no null entries. Quests keep the
      // order of the list.
      if (!quest->Completed()) incomplete.push_back(quest);
    }
    return incomplete;
  }
  metagame::QuestList GetClaimableQuests() const override { return {}; }
  metagame::QuestList GetActiveQuestsByType(metagame::QuestType type) const override {
    metagame::QuestList of_type;
    for (const metagame::QuestPtr& quest : quests) {
      // Shares the quest objects with `quests`, so a later change to a quest shows in both.
      if (quest->Type == type) of_type.push_back(quest);
    }
    return of_type;
  }
  // Fixed at false even while GetIncompleteQuests() returns quests.
  bool HasAnyIncompleteQuest() const override { return false; }
  bool HasUnseenQuest() const override { return unseen; }
  // Does nothing, so `unseen` keeps the value that the test gave it.
  void SetQuestSeen() override {}
  metagame::QuestPtr GetClaimableQuestById(const std::string&) const override { Unused(); }
  bool HasAnyAlmostCompletedQuest() const override { return false; }
  bool HasQuestsToClaim() const override { return false; }
  bool HasQuestsRewardsToClaim() const override { return false; }
  int32_t CountQuestsToClaim() const override { return 0; }
  bool HasNoQuestsLeft() const override { return false; }
  bool HasScheduledAlmostCompletedQuestNotification() const override { return false; }
  metagame::QuestProgressInfo WrapVictoryBagInQuestProgressInfo(const metagame::VictoryBag&, int32_t) const override {
    Unused();
  }
  bool IsNotificationEnabled() const override { return false; }
  void SetScheduledAlmostCompletedQuestNotification(bool) override {}

  metagame::QuestList quests;
  bool unseen = false;
};

// The fields are independent except that IsFull follows the percentage: 80 is not full, 100 is.
class FakePiggyBankCache final : public FakeCache<metagame::IPiggyBankCacheReadonly> {
 public:
  int32_t Level() const override { return level; }
  bool IsFull() const override { return percentage_full >= 100; }
  bool ShouldDisplayPiggyBank() const override { return true; }
  int32_t GetPercentageFull() const override { return percentage_full; }
  int32_t GetPercentageFullBeforeAdd() const override { return percentage_before_add; }
  // Rewards, states and the bag type have no fields here, so reading them throws.
  std::vector<metagame::PiggyBankReward> GetMaxRewards() const override { Unused(); }
  std::vector<metagame::PiggyBankReward> GetCurrentRewards() const override { Unused(); }
  int32_t GetCostToOpen() const override { return cost_to_open; }
  metagame::PiggyBankState GetState() const override { Unused(); }
  metagame::PiggyBankState GetStateBeforeAdd() const override { Unused(); }
  int64_t GetRemainingTimeToExpire() const override { return remaining_time; }
  std::string GetBagType() const override { Unused(); }
  bool ShouldTriggerAutomaticPopup() const override { return false; }
  bool HasSeenOfferPopup() const override { return false; }
  void SeenOfferPopup() override {}

  int32_t level = 2;
  int32_t percentage_full = 80;
  // Lower than percentage_full, as after an add that took the bank from 60 to 80 percent.
  int32_t percentage_before_add = 60;
  int32_t cost_to_open = 90;
  int64_t remaining_time = 7200;
};

// The deals and remote offers that the test sets; every other member is not read.
class FakeShopCache final : public FakeCache<metagame::IShopCacheReadonly> {
 public:
  // Returns a copy of the first gift in list order, or a default deal when there is none.
  metagame::PlayerStoreDeal FreeGift() const override {
    for (const metagame::PlayerStoreDeal& deal : deals) {
      if (deal.IsGift()) return deal;
    }
    return {};
  }
  const std::vector<metagame::PlayerStoreDeal>& ShopItems() const override { return deals; }
  // No lock is modelled: all deals count as unlocked.
  std::vector<metagame::PlayerStoreDeal> UnlockedShopItems() const override { return deals; }
  const metagame::PackMap& ShopCoins() const override { Unused(); }
  const metagame::PackMap& ShopBags() const override { Unused(); }
  const metagame::PackMap& ShopGems() const override { Unused(); }
  const metagame::PackMap& ShopSkins() const override { Unused(); }
  const metagame::PackMap& ShopConsumables() const override { Unused(); }
  const metagame::PackMap& GemsPromotions() const override { Unused(); }
  const metagame::PackMap& SelectedSkinPacks() const override { Unused(); }
  metagame::OfferSequence<metagame::RemoteOffer> RemoteOffers() const override {
    // The sequence reads remote_offers through `this` when it is walked, not when it is made. The
    // fake must therefore outlive it, and adding offers meanwhile may invalidate pointers already
    // handed out.
    return metagame::OfferSequence<metagame::RemoteOffer>([this](metagame::OfferCursor& cursor) {
      // Returns null past the last offer and leaves the cursor where it is; with two offers,
      // indexes 0 and 1 give an address and 2 gives null.
      return cursor.index < remote_offers.size() ? &remote_offers[cursor.index] : nullptr;
    });
  }
  // Throws at the call itself, not when a sequence is walked.
  metagame::OfferSequence<metagame::SpecialOfferPackData> SpecialOffers() const override { Unused(); }
  metagame::OfferSequence<metagame::ArenaOfferPackData> ArenaOffers() const override { Unused(); }
  double CoinsPerGem() const override { return 0.0; }
  core::DateTime ExpirationDate() const override { Unused(); }
  int64_t TimeLeft() const override { return 0; }
  bool Expired() const override { return false; }
  void SeenShopOffers() override {}
  bool HasSeenAllShopOffers() const override { return false; }
  bool HasSeenAllAutomaticOfferPopups() const override { return false; }
  bool HasSeenAllIntrusiveOfferPopups() const override { return false; }
  void SeenOffer(const std::string&) override {}
  bool HasSeenOffer(const std::string&) const override { return false; }
  void SeenOfferPopup(const std::string&) override {}
  bool HasSeenOfferPopup(const std::string&) const override { return false; }
  // Returns the optional itself, so "no offer" is an empty optional and not an exception.
  const std::optional<metagame::PiggyBankContextualOffer>& PiggyBankContextualOffer() const override {
    return piggyBankOffer;
  }
  void SeenPiggyBankContextualOfferPopup() override {}
  bool HasSeenPiggyBankContextualOfferPopup() const override { return false; }
  void SeenShop() override {}
  bool HasSeenShop() const override { return false; }
  bool HasPendingGift() const override { return false; }
  // The cost equals the value, so a test can read the expected number straight from its input.
  int32_t GetSoftCurrencyCost(int32_t value) const override { return value; }
  std::optional<std::string> GetCoinsPackIdClosestTo(int64_t) const override { return std::nullopt; }
  std::optional<std::string> GetGemsPackIdClosestTo(int64_t) const override { return std::nullopt; }
  const metagame::PlayerStoreDeal& GetStoreItem(const std::string&) const override { Unused(); }
  const metagame::PurchasePackData* GetBagPack(const std::string&) const override { return nullptr; }
  const metagame::PurchasePackData* GetConsumablePack(const std::string&) const override { return nullptr; }
  const metagame::PurchasePackData* GetSkinPack(const std::string&) const override { return nullptr; }
  std::vector<const metagame::PurchasePackData*> GetConsumablePacks(const std::string&) const override { return {}; }
  bool HasConsumablePack(const std::string&) const override { return false; }
  std::vector<const metagame::PurchasePackData*> GetSkinPacks(const std::string&) const override { return {}; }
  std::vector<const metagame::PurchasePackData*> GetBagPacks(const std::string&) const override { return {}; }
  metagame::OfferSequence<metagame::IOffer> AvailableOffersWithHooks(std::vector<metagame::HookType>) const override {
    Unused();
  }
  std::vector<std::string> AvailableOfferUniqueIdentifiersWithHooks(std::vector<metagame::HookType>) const override {
    return {};
  }

  std::vector<metagame::PlayerStoreDeal> deals;
  std::optional<metagame::PiggyBankContextualOffer> piggyBankOffer;
  std::vector<metagame::RemoteOffer> remote_offers;
};

// A current season whose points the test adds; the season cache raises its handlers at once, as the real
// one does.
class FakeSeasonCache final : public FakeCache<metagame::ISeasonCacheReadonly> {
 public:
  const metagame::PlayerSeason* PreviousSeason() const override { return nullptr; }
  // Points into the optional. It is null without a season, and a pointer taken earlier is no
  // longer valid once the test resets the season.
  const metagame::PlayerSeason* CurrentSeason() const override { return season ? &*season : nullptr; }
  bool ShouldShowSeasonStart() const override { return false; }
  bool ShouldShowSeasonEnd() const override { return false; }
  core::Subscription AddIncrementedScoreHandler(IncrementedScoreHandler handler) const override {
    // Registers with the fake's own event, so the handler runs inside AddPoints().
    return incremented_.Subscribe(std::move(handler));
  }

  // Needs a season: the optional is dereferenced without a check.
  void AddPoints(int32_t amount) {
    const metagame::RewardsTrack::Progress progress = season->IncrementScore(amount, false);
    // Raised after the score has changed, so handlers see the new state of the season. An
    // increment that yields no progress raises nothing.
    if (progress) incremented_.Raise(*season, progress);
  }

  std::optional<metagame::PlayerSeason> season;

 private:
  // Mutable because the interface makes subscribing a const operation.
  mutable engine::Event<const metagame::PlayerSeason&, const metagame::RewardsTrack::Progress&> incremented_;
};

// Stands for the player and, in a second instance, for the opponent. Several answers share a
// field: the name is the player id, and the picture URL and bot skill are the skin.
class FakeProfile final : public gameplay_data::IPlayerGameplayProfile {
 public:
  int16_t Id() const override { return 0; }
  const std::string& PlayerId() const override { return player_id; }
  // The same for both instances, so the fixture's player and opponent are on one team as far as
  // this answer goes.
  gameplay_data::Team Team() const override { return gameplay_data::Team::A; }
  const std::string& Name() const override { return player_id; }
  void SetName(std::string) override {}
  const std::string& ProviderUserPicUrl() const override { return skin; }
  int32_t Trophies() const override { return trophies; }
  const std::vector<gameplay_data::ServerItem>& EquippedItems() const override { return equipped; }
  const std::string& EquippedSkin() const override { return skin; }
  // Null until SetAttributes() is called, which the fixture does for both profiles.
  const std::shared_ptr<gameplay_data::AttributesWrapper>& AttributesWrapper() const override { return attributes; }
  engine::Vector3 P0_w() const override { return {}; }
  void SetP0_w(engine::Vector3) override {}
  int32_t HardCurrency() const override { return 0; }
  const std::string& BotSkill() const override { return skin; }
  int32_t NumberOfMatches() const override { return 0; }
  bool IsBot() const override { return false; }
  int32_t MaxTrophies() const override { return trophies; }
  int32_t Mu() const override { return mu; }
  int32_t Sigma() const override { return sigma; }

  // Stamina 10, speed `speed`, stroke powers and accuracies 1 to 8 in table order, the six deck-dependent
  // times 2, 4, ..., 12 (response time first).
  void SetAttributes(float speed) {
    // Makes new objects at each call, so whoever still holds the earlier attributes does not see
    // them change.
    auto physics = std::make_shared<gameplay_data::PhysicsAttributes>();
    physics->Stamina = 10.0f;
    physics->CharacterSpeed = speed;
    // Each pair is power, then accuracy. The eight values differ from one another, so a stroke or
    // field read from the wrong place shows in the event.
    physics->DefenseAttributes = {1.0f, 2.0f};
    physics->AttackAttributes = {3.0f, 4.0f};
    physics->ServeAttributes = {5.0f, 6.0f};
    physics->SettingAttributes = {7.0f, 8.0f};
    auto deck = std::make_shared<gameplay_data::DeckDependentAttributes>();
    deck->ResponseTime = 2.0f;
    deck->UnableToSwing = 4.0f;
    deck->MinRecoverTime = 6.0f;
    deck->MaxRecoverTime = 8.0f;
    deck->ReceiveTimeSurplusThreshold = 10.0f;
    deck->MaxPenalizedHandicapTime = 12.0f;
    // The third part is left null, so code under test must not need it.
    attributes = std::make_shared<gameplay_data::AttributesWrapper>(physics, deck, nullptr);
  }

  std::string player_id = "me";
  int32_t trophies = 420;
  // The levels match those of the fixture's inventory: itemB at 1 and itemA at 2.
  std::vector<gameplay_data::ServerItem> equipped = {{"itemB", 1}, {"itemA", 2}};
  std::string skin;
  std::shared_ptr<gameplay_data::AttributesWrapper> attributes;
  int32_t mu = 25;
  int32_t sigma = 8;
};

// Tour1 (number 1, free) and Tour2 (number 2, entry fee 100, unlocked at 400 trophies).
inline core::Json TwoToursFile() {
  // The tours meet at 400 trophies, so the player's 420 fall in Tour2 and the opponent's 380 in
  // Tour1. Fees, rewards and cap levels also differ between the two, which shows which tour an
  // event was filled from.
  return core::Json::parse(R"({"code": "200", "hash": "tours-analytics", "content": {"practice": false, "tours": [
    {"id": "Tour1", "name": "tour_1_name", "trophiesToUnlock": 0, "maxTrophies": 400, "registrationFee": {"value": 0},
     "winner": {"softCurrency": 20, "trophy": 30}, "loser": {"trophy": -10}, "lossesToRelock": 0, "capLevel": 3},
    {"id": "Tour2", "name": "tour_2_name", "trophiesToUnlock": 400, "maxTrophies": 800,
     "registrationFee": {"value": 100}, "winner": {"softCurrency": 100, "trophy": 30}, "loser": {"trophy": -15},
     "lossesToRelock": 3, "capLevel": 5}]}})");
}

// One event as the sink received it.
struct SeenEvent {
  std::string name;
  // A sequence of pairs, not a map: the order of sending is kept, and a key sent twice would be
  // here twice.
  AnalyticsParameters parameters;

  // The keys in the order they were sent, which lets a test check the layout of an event apart
  // from its values.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) keys.push_back(key);
    return keys;
  }
  // The value's text; ADD_FAILURE when the key is absent.
  std::string operator[](const std::string& key) const {
    for (const auto& [name_of, value] : parameters) {
      // The first match wins if a key is repeated.
      if (name_of == key) return value;
    }
    // A non-fatal failure: the test goes on with an empty text and can report further mismatches.
    ADD_FAILURE() << name << " has no " << key;
    return "";
  }
  // For checks that a parameter is absent, where operator[] would record a failure.
  bool Has(const std::string& key) const {
    for (const auto& [name_of, value] : parameters) {
      if (name_of == key) return true;
    }
    return false;
  }
};

// The parameters of `head`, then those of `tail`.
inline AnalyticsParameters Joined(AnalyticsParameters head, const AnalyticsParameters& tail) {
  // `head` is a copy, so a shared list of common parameters stays unchanged. Keys are not merged:
  // one that is in both lists appears twice.
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Events by name and parameters, in the order they must arrive.
using ExpectedEvents = std::vector<std::pair<std::string, AnalyticsParameters>>;

// Wires one world, the fakes and the configs together. The constructor sets the common state, a
// test adjusts the public parts of the fakes, and Build() comes last.
class AnalyticsEventsTest : public ::testing::Test {
 protected:
  AnalyticsEventsTest() {
    native::InstallDeviceInfoRetriever(env.world, device);
    // Can follow the installation because the fixture keeps the retriever as a shared pointer and
    // changes that same object.
    device->region_code = "FR";
    Analytics::AddLogger(env.world, sink);
    tours.UpdateConfig(TwoToursFile());
    events_config.UpdateConfig(metagame::testing::EventsFile());
    // Must come after UpdateConfig, which is what puts Tour2 into the config.
    player.highest_tour = tours.GetTourById("Tour2");
    player_profile.SetAttributes(2.0f);
    opponent_profile.SetAttributes(4.0f);
    // From here on the opponent gets other values than the player's, so an event that swaps the
    // two sides fails its test. The equipped items stay the same for both.
    opponent_profile.player_id = "rival";
    opponent_profile.trophies = 380;
    opponent_profile.skin = "skin-9";
    opponent_profile.mu = 30;
    opponent_profile.sigma = 6;
  }

  // `adjust` may take dependencies away before the service is built.
  std::unique_ptr<AnalyticsWrapper> Build(const std::function<void(AnalyticsWrapper::Dependencies&)>& adjust = {}) {
    // Reads the player id now, so a test that wants another id must set it before calling Build().
    metagame::Player account({env.world.GetPreferences(), store}, "test", "token", player.player_id);
    AnalyticsWrapper::Dependencies dependencies;
    // The raw pointers from here to the tours config refer to fixture members, not copies. State
    // changed after Build() is thus there for the service's next read.
    dependencies.deviceAnalyticsInfo = device_info;
    dependencies.playerCache = &player;
    dependencies.inventoryCache = &inventory.cache;
    dependencies.leagueCache = &league;
    dependencies.bagCache = &bags;
    dependencies.tournamentCache = &tournaments;
    dependencies.regionCache = &regions;
    dependencies.questsCache = &quests;
    dependencies.piggyBankCache = &piggy_bank;
    dependencies.shopCache = &shop;
    dependencies.seasonCache = &season;
    dependencies.toursConfig = &tours;
    // The catalogue that the inventory fixture uses itself, so the ids of owned cards resolve.
    dependencies.itemsConfig = inventory.catalogue;
    // Stores how many events the sink holds at this moment: a token sent after two events gets 2,
    // one sent before the first gets 0.
    dependencies.adjustLogEvent = [this](const std::string& token) { tokens.push_back({token, sink->events.size()}); };
    // Runs after all defaults are set, so it can replace or null any of them.
    if (adjust) adjust(dependencies);
    return std::make_unique<AnalyticsWrapper>(env.world, account, std::move(dependencies));
  }

  // A tournament signed in `league_type` ("rookie" without entry cost, "pro" for 200) with one bracket where "me"
  // played `played` of 5 matches.
  std::shared_ptr<metagame::PlayerTournament> SignTournament(int32_t played,
                                                             const std::string& league_type = "rookie") {
    // The player entry must carry the id of tournament_player, "me", for the bracket to be that
    // player's own.
    const core::Json bracket = {
        {"bracketId", "b1"},
        {"qualificationSize", 2},
        {"players", core::Json::array({{{"id", "me"}, {"rank", 2}, {"totalMatches", played}}})}};
    const core::Json data = {{"tournament", metagame::testing::TournamentJson()},
                             {"league", league_type},
                             {"brackets", core::Json::array({bracket})}};
    // Built from tournament_player, clock and events_config, all members that live as long as the
    // fixture.
    auto tournament = std::make_shared<metagame::PlayerTournament>(&tournament_player, data, clock, events_config);
    // The cache sees a const object while the test gets the same one as non-const, so it can still
    // change the tournament afterwards.
    tournaments.signed_tournament = tournament;
    return tournament;
  }

  // The inventory cache's records, copied, in order: what callers pass as the inventory.
  std::vector<gameplay_data::PlayerItemInfo> Owned() const {
    std::vector<gameplay_data::PlayerItemInfo> items;
    for (const auto& [id, item] : inventory.cache.Inventory()) items.push_back(*item);
    return items;
  }

  // Every event delivered since the last call.
  std::vector<SeenEvent> Take() {
    std::vector<SeenEvent> seen;
    // Copies the events out before the sink is cleared, so the result stays valid while new events
    // arrive.
    for (const RecordedEvent& event : sink->events) seen.push_back({event.event_id, event.parameters});
    sink->events.clear();
    // Tokens go with the events, because their counts refer to the list just cleared. A test that
    // checks tokens must do so before any call that takes events.
    tokens.clear();
    return seen;
  }
  static std::vector<std::string> Names(const std::vector<SeenEvent>& events) {
    std::vector<std::string> names;
    for (const SeenEvent& event : events) names.push_back(event.name);
    return names;
  }
  // Every event delivered since the last call is the one expected at its place.
  void ExpectEvents(const ExpectedEvents& expected) {
    const std::vector<SeenEvent> seen = Take();
    // Stops here on a wrong count, since the loop indexes both lists. The message lists the names
    // that did arrive. A fatal check leaves this helper only, not the calling test.
    ASSERT_EQ(seen.size(), expected.size()) << ::testing::PrintToString(Names(seen));
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(seen[i].name, expected[i].first);
      // Compares keys, values and their order, so a parameter that moved fails as well.
      EXPECT_EQ(seen[i].parameters, expected[i].second) << expected[i].first;
    }
  }
  // The only event delivered since the last call.
  SeenEvent TakeOne() {
    std::vector<SeenEvent> seen = Take();
    // Not a fatal check, because those need a function that returns void. With several events the
    // first is returned, with none an empty one.
    EXPECT_EQ(seen.size(), 1u) << ::testing::PrintToString(Names(seen));
    return seen.empty() ? SeenEvent{} : seen.front();
  }
  // Moves the real time on.
  void Wait(float seconds) { env.world.RunFrame(seconds); }

  // Declared first and so destroyed last, after the members below.
  AnalyticsWorld env;
  // Must stay above tournament_player, which is initialized from it; Build() uses it for the
  // account as well.
  MemoryProtectedStore store;
  std::shared_ptr<native::ScriptedDeviceInfoRetriever> device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  std::shared_ptr<RecordingLogger> sink = std::make_shared<RecordingLogger>();
  // Attribution tokens with the number of analytics events delivered before each.
  std::vector<std::pair<std::string, size_t>> tokens;

  // Null unless a test sets it before Build().
  const IDeviceAnalyticsInfo* device_info = nullptr;
  FakePlayerCache player;
  FakeLeagueCache league;
  FakeBagCache bags;
  FakeTournamentCache tournaments;
  FakeRegionCache regions;
  FakeQuestsCache quests;
  FakePiggyBankCache piggy_bank;
  FakeShopCache shop;
  FakeSeasonCache season;
  // Empty until the constructor loads the two tours.
  metagame::ToursConfigs tours;
  // Owns itemA (3 copies, level 2) and itemB (1 copy, level 1), with a single deck that holds
  // itemB and is the active one. The text of the other decks is therefore empty by default.
  InventoryFixture inventory{
      InventoryPayload({{"itemA", 3, 2}, {"itemB", 1, 1}}, {{{{"character", "itemB"}}, "", true}})};
  FakeProfile player_profile;
  FakeProfile opponent_profile;

  metagame::EventsConfig events_config;
  // Passed to each signed tournament, so a test controls the tournament's time apart from the
  // world's.
  metagame::testing::SetClock clock;
  // Separate from the world's preferences, which the account in Build() uses, and declared before
  // tournament_player because that is built from it.
  engine::Preferences tournament_preferences;
  metagame::Player tournament_player{{tournament_preferences, store}, "test", "token", "me"};
};

}  // namespace telemetry::testing
