/*
 * Scripts the player state that code under test sees, one gMock method per interface operation.
 * The mocks hold no state and share none: a setter records a call but alters no getter, and two
 * related getters agree only if the test gives them matching answers. FakeLifetimeEvents is
 * separate from the caches and reaches a reader through FakePlayerCache::LifetimeEvents.
 * SequenceOf builds the values that the offer getters of FakeShopCache return. Objects handed out
 * by pointer or reference stay owned by the test and must outlive the calls.
 */
#pragma once

// Fakes of the player-state caches that the notifications wrapper reads:
// every read-only operation is a mock method, so a test sets only the
// answers its case needs (NiceMock: the others answer neutral values, and a
// reference-returning one that is asked without an answer fails the test).

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/metagame_cache.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/models/player_lifetime_events.h"

namespace metagame::testing {

// clang-format off
class FakeBagCache : public core::MetagameCache<IBagCacheReadonly> {
 public:
  // Drops the payload, so feeding JSON to this fake changes no answer; a test moves the state on
  // by setting a new ON_CALL or EXPECT_CALL.
  void UpdateCache(const core::Json&) override {}
  // Answer with ReturnRef on a vector that the test keeps alive, even when the case is "no bags";
  // an empty list is not assumed here.
  MOCK_METHOD((const std::vector<MatchBag>&), MatchBags, (), (const, override));
  // Unset, a pointer getter answers null, which reads as "no such bag". A set answer is a bare
  // pointer, so the bag must be declared where it outlives the fake's use.
  MOCK_METHOD((const OpeningBag*), NextOpeningBagInQueue, (), (const, override));
  MOCK_METHOD((bool), Expired, (), (const, override));
  MOCK_METHOD((bool), IsAlreadyUnlocking, (), (const, override));
  // The argument can select the answer: ON_CALL with index 2 returning true makes index 2 true,
  // while index 0 still gets the default false.
  MOCK_METHOD((bool), IsAnotherAlreadyUnlocking, (int32_t index), (const, override));
  MOCK_METHOD((bool), HasInterruptedBagToOpen, (), (const, override));
  MOCK_METHOD((const MatchBag*), NextPendingBag, (), (const, override));
  // Not tied to IsAlreadyUnlocking or SecondsToNextMatchBagUnlock. With only this one set to a
  // bag, those two still answer false and 0, so a test of a running unlock sets each one its code
  // path reads.
  MOCK_METHOD((const MatchBag*), GetUnlockingMatchBag, (), (const, override));
  MOCK_METHOD((const VictoryBag*), ClosestToOpenVictoryBag, (), (const, override));
  MOCK_METHOD((const VictoryBag*), FarthestToOpenVictoryBag, (), (const, override));
  MOCK_METHOD((const FreeBag*), ClosestToOpenFreeBag, (), (const, override));
  MOCK_METHOD((const FreeBag*), FarthestToOpenFreeBag, (), (const, override));
  // The counts default to 0 and are not computed from the bags of any other getter; returning a
  // FreeBag from ClosestToOpenFreeBag leaves this at 0.
  MOCK_METHOD((int32_t), AvailableFreeChests, (), (const, override));
  MOCK_METHOD((int32_t), AvailableVictoryChests, (), (const, override));
  MOCK_METHOD((int32_t), EmptyMatchBagSlots, (), (const, override));
  MOCK_METHOD((bool), AvailableMatchBags, (), (const, override));
  MOCK_METHOD((bool), OpenMatchBags, (), (const, override));
  MOCK_METHOD((int64_t), SecondsToNextMatchBagUnlock, (), (const, override));
  MOCK_METHOD((bool), HasPendingChest, (), (const, override));
  MOCK_METHOD((const QuestBag*), GetQuestChest, (), (const, override));
  MOCK_METHOD((bool), ShouldShowFullSlotsPopup, (), (const, override));
  MOCK_METHOD((bool), SpeedUpDailyLimitReached, (), (const, override));
  // The bag arrives by reference, so testing::Ref(bag) matches that very object, and the wildcard
  // matches whichever bag is passed.
  MOCK_METHOD((bool), SpeedUpPerBagLimitReached, (const MatchBag& bag), (const, override));
  // The handler is not stored or called by the fake. A test that needs the event to fire has to
  // capture the handler in an action on this method and invoke it itself.
  MOCK_METHOD((core::Subscription), AddVictoryBagPointsChangedObserver, ( VictoryBagPointsChangedHandler handler), (const, override));
  MOCK_METHOD((bool), IsVictoryChestInCooldown, (), (const, override));
};

// The figures are independent: Wins set to 10 leaves TotalMatches, Losses and GetWinPercentage at
// 0, so set every figure that the tested code combines.
class FakePlayerCache : public core::MetagameCache<IPlayerCacheReadonly> {
 public:
  void UpdateCache(const core::Json&) override {}
  MOCK_METHOD((std::string), PlayerId, (), (const, override));
  MOCK_METHOD((std::string), PlayerAccessToken, (), (const, override));
  // Returned by reference, unlike PlayerId and TutorialName: those give an empty string when
  // unset, while this needs ReturnRef on a string that stays alive.
  MOCK_METHOD((const std::string&), Name, (), (const, override));
  MOCK_METHOD((bool), HasSetName, (), (const, override));
  MOCK_METHOD((std::string), TutorialName, (), (const, override));
  MOCK_METHOD((const std::string&), ProviderUserPicUrl, (), (const, override));
  MOCK_METHOD((int64_t), SoftCurrency, (), (const, override));
  MOCK_METHOD((int32_t), HardCurrency, (), (const, override));
  MOCK_METHOD((int32_t), Trophies, (), (const, override));
  MOCK_METHOD((int32_t), MaxTrophies, (), (const, override));
  MOCK_METHOD((int32_t), TotalMatches, (), (const, override));
  MOCK_METHOD((int32_t), Wins, (), (const, override));
  MOCK_METHOD((int32_t), Losses, (), (const, override));
  MOCK_METHOD((int32_t), WinStreak, (), (const, override));
  MOCK_METHOD((int32_t), MaxWinStreak, (), (const, override));
  MOCK_METHOD((uint64_t), TotalEarned, (), (const, override));
  MOCK_METHOD((bool), IsPayer, (), (const, override));
  MOCK_METHOD((int32_t), NameChangeCount, (), (const, override));
  // A const method that hands out a mutable object, so a reader holding only the read-only cache
  // can still mark events. Tests usually return a FakeLifetimeEvents here by ReturnRef and set
  // expectations on that object; it must outlive this fake's use.
  MOCK_METHOD((IPlayerLifetimeEvents&), LifetimeEvents, (), (const, override));
  MOCK_METHOD((float), EloMu, (), (const, override));
  MOCK_METHOD((float), EloSigma, (), (const, override));
  MOCK_METHOD((const TourInfoMap&), InfoPerTour, (), (const, override));
  MOCK_METHOD((const std::string&), GameCenterId, (), (const, override));
  MOCK_METHOD((const std::string&), FacebookId, (), (const, override));
  MOCK_METHOD((const std::string&), GooglePlayId, (), (const, override));
  MOCK_METHOD((const std::string&), AppleId, (), (const, override));
  MOCK_METHOD((bool), SeenCapLevel, (), (const, override));
  // Only records the call; SeenCapLevel keeps its scripted answer afterwards.
  MOCK_METHOD((void), SetSeenCapLevel, (bool value), (override));
  MOCK_METHOD((bool), CanEnterMatchMaking, (), (const, override));
  MOCK_METHOD((float), SlowdownFactor, (), (const, override));
  MOCK_METHOD((const Player*), GetPlayer, (), (const, override));
  MOCK_METHOD((int32_t), TrophiesInTour, (const std::string& tour_id), (const, override));
  // The two overloads are told apart by their argument count, so setting the one without arguments
  // leaves the one taking a tours config at its own default, an empty optional.
  MOCK_METHOD((std::optional<TourConfig>), HighestUnlockedTour, (), (const, override));
  MOCK_METHOD((std::optional<TourConfig>), HighestUnlockedTour, (const IToursConfig& tours_configs), (const, override));
  MOCK_METHOD((std::optional<TourConfig>), HighestAvailableTour, (const IToursConfig& tours_configs), (const, override));
  MOCK_METHOD((float), GetWinPercentage, (), (const, override));
  MOCK_METHOD((bool), IsShopUnlocked, (), (const, override));
  MOCK_METHOD((bool), HasUnlockedTour, (const std::string& tour_id), (const, override));
};

// Getters here differ in what an unset call gives: lists and optionals returned by value come back
// empty, pointers come back null, and the reference returns have to be set first.
class FakeShopCache : public core::MetagameCache<IShopCacheReadonly> {
 public:
  void UpdateCache(const core::Json&) override {}
  MOCK_METHOD((PlayerStoreDeal), FreeGift, (), (const, override));
  MOCK_METHOD((const std::vector<PlayerStoreDeal>&), ShopItems, (), (const, override));
  MOCK_METHOD((std::vector<PlayerStoreDeal>), UnlockedShopItems, (), (const, override));
  // This and the six PackMap getters below return references. One PackMap that the test owns can
  // serve several of them through ReturnRef when their content doesn't matter.
  MOCK_METHOD((const PackMap&), ShopCoins, (), (const, override));
  MOCK_METHOD((const PackMap&), ShopBags, (), (const, override));
  MOCK_METHOD((const PackMap&), ShopGems, (), (const, override));
  MOCK_METHOD((const PackMap&), ShopSkins, (), (const, override));
  MOCK_METHOD((const PackMap&), ShopConsumables, (), (const, override));
  MOCK_METHOD((const PackMap&), GemsPromotions, (), (const, override));
  MOCK_METHOD((const PackMap&), SelectedSkinPacks, (), (const, override));
  // SequenceOf makes a suitable answer from a plain list of shared offers, and the sequence then
  // keeps those offers alive by itself.
  MOCK_METHOD((OfferSequence<RemoteOffer>), RemoteOffers, (), (const, override));
  MOCK_METHOD((OfferSequence<SpecialOfferPackData>), SpecialOffers, (), (const, override));
  MOCK_METHOD((OfferSequence<ArenaOfferPackData>), ArenaOffers, (), (const, override));
  // Unset, the rate is 0.0, so code that divides by it needs a nonzero answer from the test.
  MOCK_METHOD((double), CoinsPerGem, (), (const, override));
  MOCK_METHOD((core::DateTime), ExpirationDate, (), (const, override));
  MOCK_METHOD((int64_t), TimeLeft, (), (const, override));
  MOCK_METHOD((bool), Expired, (), (const, override));
  // Does not flip HasSeenAllShopOffers; the same holds for SeenOffer, SeenOfferPopup and SeenShop
  // with their HasSeen counterparts. A test of "seen once, then not again" must change the
  // getter's answer between the two steps.
  MOCK_METHOD((void), SeenShopOffers, (), (override));
  MOCK_METHOD((bool), HasSeenAllShopOffers, (), (const, override));
  MOCK_METHOD((bool), HasSeenAllAutomaticOfferPopups, (), (const, override));
  MOCK_METHOD((bool), HasSeenAllIntrusiveOfferPopups, (), (const, override));
  MOCK_METHOD((void), SeenOffer, (const std::string& id), (override));
  MOCK_METHOD((bool), HasSeenOffer, (const std::string& id), (const, override));
  MOCK_METHOD((void), SeenOfferPopup, (const std::string& id), (override));
  MOCK_METHOD((bool), HasSeenOfferPopup, (const std::string& id), (const, override));
  // The type is qualified because the method has the same name, and inside the class the bare name
  // would refer to the method. Being a reference to an optional, even "no offer" needs an answer:
  // ReturnRef on an empty optional owned by the test.
  MOCK_METHOD((const std::optional<metagame::PiggyBankContextualOffer>&), PiggyBankContextualOffer, (), (const, override));
  MOCK_METHOD((void), SeenPiggyBankContextualOfferPopup, (), (override));
  MOCK_METHOD((bool), HasSeenPiggyBankContextualOfferPopup, (), (const, override));
  MOCK_METHOD((void), SeenShop, (), (override));
  MOCK_METHOD((bool), HasSeenShop, (), (const, override));
  MOCK_METHOD((bool), HasPendingGift, (), (const, override));
  MOCK_METHOD((int32_t), GetSoftCurrencyCost, (int32_t value), (const, override));
  MOCK_METHOD((std::optional<std::string>), GetCoinsPackIdClosestTo, (int64_t value), (const, override));
  MOCK_METHOD((std::optional<std::string>), GetGemsPackIdClosestTo, (int64_t value), (const, override));
  // Returns a reference, so it cannot say "not found"; the pack lookups below can, by answering
  // null.
  MOCK_METHOD((const PlayerStoreDeal&), GetStoreItem, (const std::string& pack_info_pack_id), (const, override));
  MOCK_METHOD((const PurchasePackData*), GetBagPack, (const std::string& bag_type), (const, override));
  MOCK_METHOD((const PurchasePackData*), GetConsumablePack, (const std::string& item_id), (const, override));
  MOCK_METHOD((const PurchasePackData*), GetSkinPack, (const std::string& item_id), (const, override));
  // The vector is returned by value but its elements are bare pointers, so the packs themselves
  // must outlive the caller's use of the list.
  MOCK_METHOD((std::vector<const PurchasePackData*>), GetConsumablePacks, (const std::string& item_id), (const, override));
  MOCK_METHOD((bool), HasConsumablePack, (const std::string& item_id), (const, override));
  MOCK_METHOD((std::vector<const PurchasePackData*>), GetSkinPacks, (const std::string& item_id), (const, override));
  MOCK_METHOD((std::vector<const PurchasePackData*>), GetBagPacks, (const std::string& bag_type), (const, override));
  // The hooks come as a whole vector, so a plain expected value must match in order too; use a
  // container matcher such as Contains when only one hook matters.
  MOCK_METHOD((OfferSequence<IOffer>), AvailableOffersWithHooks, (std::vector<HookType> hooks), (const, override));
  MOCK_METHOD((std::vector<std::string>), AvailableOfferUniqueIdentifiersWithHooks, (std::vector<HookType> hooks), (const, override));
};

// Expiry and time left are separate answers: unset, LeagueExpired is false while LeagueSecondsLeft
// is 0, so a test about timing should set both.
class FakeLeagueCache : public core::MetagameCache<ILeagueCacheReadonly> {
 public:
  void UpdateCache(const core::Json&) override {}
  MOCK_METHOD((const std::string&), Type, (), (const, override));
  MOCK_METHOD((const std::string&), NameKey, (), (const, override));
  MOCK_METHOD((PlayerLeagueInfo), GetCurrentLeague, (), (const, override));
  MOCK_METHOD((bool), LeagueExpired, (), (const, override));
  MOCK_METHOD((int32_t), LeagueSecondsLeft, (), (const, override));
  MOCK_METHOD((int32_t), PlayerPreviousPosition, (), (const, override));
  MOCK_METHOD((int32_t), PlayerCurrentPosition, (), (const, override));
  // Does not copy the current position into the previous one. To play a move from 5 to 3, set
  // PlayerPreviousPosition and PlayerCurrentPosition directly.
  MOCK_METHOD((void), UpdatePreviousPosition, (), (override));
};

class FakeTutorialCache : public core::MetagameCache<ITutorialCacheReadonly> {
 public:
  void UpdateCache(const core::Json&) override {}
  MOCK_METHOD((bool), LostTutorialMatch, (), (const, override));
  // Not const in the interface, like the two step getters and IsChampionBadgeTutorialActive;
  // adding const here would make the signature differ and the override fail to compile. Callers
  // therefore need a non-const cache.
  MOCK_METHOD((Tutorials), GetCurrentTutorial, (), (override));
  MOCK_METHOD((int32_t), GetTutorialStep, (Tutorials tutorial), (override));
  MOCK_METHOD((int32_t), GetCurrentTutorialStep, (), (override));
  MOCK_METHOD((bool), IsOnboardingTutorial, (), (const, override));
  MOCK_METHOD((void), SetLostTutorialMatch, (bool value), (override));
  MOCK_METHOD((bool), GetLostTutorialMatch, (), (const, override));
  MOCK_METHOD((void), SetTutorialActiveState, (const std::string& id, bool is_active), (override));
  // Defaults to false for every tutorial, so code gated on a finished tutorial stays closed until
  // the test sets the answer for that tutorial, or for all with a wildcard.
  MOCK_METHOD((bool), IsTutorialCompleted, (Tutorials tutorial), (const, override));
  MOCK_METHOD((bool), HasFinishedTutorial, (), (const, override));
  MOCK_METHOD((bool), IsChampionBadgeTutorialActive, (), (override));
  MOCK_METHOD((void), TriggerNotify, (), (override));
  // The id is a view of the caller's characters; an action that keeps it past the call must copy
  // it into a string.
  MOCK_METHOD((int32_t), GetLastStepIndex, (std::string_view id), (const, override));
};

class FakeTournamentCache : public core::MetagameCache<ITournamentCacheReadonly> {
 public:
  void UpdateCache(const core::Json&) override {}
  // A shared pointer given to Return is held by the action, so the tournament needs no separate
  // owner. HasSignedTournament stays false until it is set as well.
  MOCK_METHOD((std::shared_ptr<const PlayerTournament>), SignedTournament, (), (const, override));
  MOCK_METHOD((std::shared_ptr<const Tournament>), NextTournament, (), (const, override));
  MOCK_METHOD((bool), HasSignedTournament, (), (const, override));
  MOCK_METHOD((bool), HasAvailableTournament, (), (const, override));
  MOCK_METHOD((bool), HasPendingTransition, (), (const, override));
  MOCK_METHOD((bool), HasAvailableTournamentRegistration, (), (const, override));
};

class FakeSeasonCache : public core::MetagameCache<ISeasonCacheReadonly> {
 public:
  void UpdateCache(const core::Json&) override {}
  // Null by default, as is CurrentSeason, so an untouched fake describes a player with no season
  // at all.
  MOCK_METHOD((const PlayerSeason*), PreviousSeason, (), (const, override));
  MOCK_METHOD((const PlayerSeason*), CurrentSeason, (), (const, override));
  MOCK_METHOD((bool), ShouldShowSeasonStart, (), (const, override));
  MOCK_METHOD((bool), ShouldShowSeasonEnd, (), (const, override));
  MOCK_METHOD((core::Subscription), AddIncrementedScoreHandler, (IncrementedScoreHandler handler), (const, override));
};

// Lists are not filtered from one another: a quest put in AllQuests does not appear in
// ActiveDailyQuests, GetClaimableQuests or CountQuestsToClaim unless those are set too.
class FakeQuestsCache : public core::MetagameCache<IQuestsCacheReadonly> {
 public:
  void UpdateCache(const core::Json&) override {}
  // This and AllQuests return references and need a QuestList kept by the test; the other list
  // getters return by value.
  MOCK_METHOD((const QuestList&), ActiveQuests, (), (const, override));
  MOCK_METHOD((QuestList), UnclaimedExpiredQuests, (), (const, override));
  MOCK_METHOD((QuestList), ActiveLifetimeQuests, (), (const, override));
  MOCK_METHOD((QuestList), ActiveDailyQuests, (), (const, override));
  MOCK_METHOD((QuestList), ActivePremiumQuests, (), (const, override));
  MOCK_METHOD((const QuestList&), AllQuests, (), (const, override));
  MOCK_METHOD((bool), HasActiveQuests, (), (const, override));
  MOCK_METHOD((bool), HasUnclaimedExpiredQuests, (), (const, override));
  MOCK_METHOD((int32_t), RerollCount, (), (const, override));
  MOCK_METHOD((void), SetRerollCount, (int32_t value), (override));
  MOCK_METHOD((int32_t), MaxNumberOfRerolls, (), (const, override));
  MOCK_METHOD((bool), Expired, (), (const, override));
  MOCK_METHOD((bool), RerollEnabled, (), (const, override));
  MOCK_METHOD((int64_t), TimeToExpire, (), (const, override));
  MOCK_METHOD((QuestPtr), GetRandomIncompleteQuest, (), (const, override));
  MOCK_METHOD((QuestList), GetIncompleteQuests, (), (const, override));
  MOCK_METHOD((QuestList), GetClaimableQuests, (), (const, override));
  MOCK_METHOD((QuestList), GetActiveQuestsByType, (QuestType type), (const, override));
  MOCK_METHOD((bool), HasAnyIncompleteQuest, (), (const, override));
  MOCK_METHOD((bool), HasUnseenQuest, (), (const, override));
  MOCK_METHOD((void), SetQuestSeen, (), (override));
  MOCK_METHOD((QuestPtr), GetClaimableQuestById, (const std::string& id), (const, override));
  MOCK_METHOD((bool), HasAnyAlmostCompletedQuest, (), (const, override));
  MOCK_METHOD((bool), HasQuestsToClaim, (), (const, override));
  MOCK_METHOD((bool), HasQuestsRewardsToClaim, (), (const, override));
  MOCK_METHOD((int32_t), CountQuestsToClaim, (), (const, override));
  MOCK_METHOD((bool), HasNoQuestsLeft, (), (const, override));
  MOCK_METHOD((bool), HasScheduledAlmostCompletedQuestNotification, (), (const, override));
  MOCK_METHOD((QuestProgressInfo), WrapVictoryBagInQuestProgressInfo, (const VictoryBag& victory_bag, int32_t points_added), (const, override));
  MOCK_METHOD((bool), IsNotificationEnabled, (), (const, override));
  // Leaves HasScheduledAlmostCompletedQuestNotification as scripted. Expect this call with true or
  // false to check what the tested code scheduled or cleared.
  MOCK_METHOD((void), SetScheduledAlmostCompletedQuestNotification, (bool scheduled), (override));
};

// Derives from the interface directly, not from a cache, so it has no UpdateCache.
class FakeLifetimeEvents : public IPlayerLifetimeEvents {
 public:
  // Both HasSeen overloads take one argument, so a bare wildcard is ambiguous; name the type, as
  // in An<const std::string&>(). MarkSeen needs the same care.
  MOCK_METHOD((bool), HasSeen, (const std::string& event_name), (const, override));
  MOCK_METHOD((bool), HasSeen, (const std::vector<std::string>& event_names), (const, override));
  MOCK_METHOD((bool), HasSeenAny, (const std::vector<std::string>& event_names), (const, override));
  // Nothing is remembered: after MarkSeen("x", true), HasSeen("x") still gives its scripted
  // answer, false if unset.
  MOCK_METHOD((void), MarkSeen, (const std::string& event_name, bool seen), (override));
  MOCK_METHOD((void), MarkSeen, (const std::vector<std::string>& event_names, bool seen), (override));
  MOCK_METHOD((void), SetStringData, (const std::string& event_name, const std::string& data), (override));
  MOCK_METHOD((std::string), GetStringData, (const std::string& event_name), (const, override));
  MOCK_METHOD((void), SetLongData, (const std::string& event_name, int64_t data), (override));
  MOCK_METHOD((int64_t), GetLongData, (const std::string& event_name), (const, override));
};

// clang-format on

// An offer sequence over a fixed list.
template <typename T>
OfferSequence<T> SequenceOf(std::vector<std::shared_ptr<const T>> offers) {
  // The list moves into the closure, which shares ownership of the offers, so the bare pointers it
  // returns stay valid at least as long as the closure does. It reads cursor.index but never
  // advances it.
  return OfferSequence<T>([offers = std::move(offers)](OfferCursor& cursor) -> const T* {
    // With two offers, index 0 and 1 give them in list order and index 2 gives null; an empty list
    // gives null at once. The bound check must come before the access.
    return cursor.index < offers.size() ? offers[cursor.index].get() : nullptr;
  });
}

}  // namespace metagame::testing
