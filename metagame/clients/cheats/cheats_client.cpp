/*
 * Sends cheat requests to the server and keeps the local caches in step with them. Requests pass
 * through Send, mostly by way of SendThen, which adapts a plain success callback. Currency, stat,
 * trophy and card level cheats change the cache right after queuing, without waiting for the
 * answer, and nothing here undoes that if the request fails. Quest chest, reward track and badge
 * cheats change the cache from the answer instead, and some cheats leave the caches alone. When a
 * needed record is absent, a method returns without sending and its callbacks do not run.
 */
#include "metagame/clients/cheats/cheats_client.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/models/tutorial_utils.h"

namespace metagame {

namespace {

using core::Json;
using gameplay_data::ItemType;
using gameplay_data::PlayerItemInfo;

constexpr const char* kCurrenciesRoute = "metagame.playerCheatsHandler.currencies";
constexpr const char* kStatsRoute = "metagame.playerCheatsHandler.stats";
constexpr const char* kTourTrophiesRoute = "metagame.playerCheatsHandler.tourTrophies";
constexpr const char* kReallocateToursRoute = "metagame.playerCheatsHandler.reallocateTours";
constexpr const char* kChangeLeagueRoute = "metagame.playerCheatsHandler.changeLeague";
constexpr const char* kLevelCardRoute = "metagame.playerCheatsHandler.levelCard";
constexpr const char* kConsumeItemRoute = "metagame.playerCheatsHandler.consumeItem";
constexpr const char* kAddMatchChestRoute = "metagame.playerCheatsHandler.addMatchChest";
constexpr const char* kWinTournamentMatchesRoute = "metagame.playerCheatsHandler.winTournamentMatches";
constexpr const char* kBadgeHardCurrencyRoute = "metagame.championBadgeCheatsHandler.setChampionBadgeHardCurrency";

// These three are target balances, not amounts to add: UnlockPremadeDecks passes them to the Set
// methods, which send only the difference from what the player holds.
constexpr int32_t kPremadeDecksGems = 2000000;
constexpr int64_t kPremadeDecksCoins = 1000000;
constexpr int32_t kPremadeDecksTrophies = 3800;
// Serves both as the fixed score of AddWinOnTournament and as the upper argument of the random
// score in AddRandomWinOnTournament.
constexpr int32_t kWinScore = 7;

// clang-format off
const char* const kItemSets[3][7] = {
    {"b750eb14-77ed-425d-a8a8-e70c31be1653", "934dc386-477d-4662-ac07-e9ec32e025c9",
     "aa8e944d-031e-4599-a40f-5bd01428a7bc", "c36e999b-4c85-40d8-97c3-1e736877e102",
     "ad37e9e6-8b05-4c04-9cc0-a21204e45577", "f36eff92-d024-42cf-a6ba-6f2f6b9a6b2f",
     "042a02cd-92be-4e5c-b03e-1ade642be9a7"},
    {"bb14ed64-c049-45e4-8e0e-bd483d0b6855", "7b967ba7-8de0-4503-b542-7a4f1d4df4f6",
     "d20855e4-86ae-45d9-a09b-b5e6630c5fa9", "c36e999b-4c85-40d8-97c3-1e736877e102",
     "2261391b-321c-41a0-beb6-5dec2b2baa01", "6d5ee222-dbfa-41b9-9f7f-75560eb27930",
     "0241c20a-3ecf-46ef-bb8c-f118ef09253b"},
    {"6f80b7eb-e9b5-4d46-9303-7621c14886f3", "7b967ba7-8de0-4503-b542-7a4f1d4df4f6",
     "aa8e944d-031e-4599-a40f-5bd01428a7bc", "1428774a-553d-4420-943f-253e99e429c4",
     "a73eeca5-0341-43f7-8e25-0df40ab13bf9", "0838fe3c-f125-46d7-a3a6-2c6e5b038109",
     "7d887323-b147-4506-b480-c212e65ca22d"},
};
// clang-format on

core::QueueSuccess Then(ICheatsClient::Success success) {
  // Adapts a callback without arguments to the queue's answer signature by dropping the payload.
  // An empty callback is accepted, so callers may pass {}.
  return [success = std::move(success)](const Json&) {
    if (success) success();
  };
}

}  // namespace

// Only references are stored, so every argument must outlive the client. Some answer handlers also
// hold references to the caches, so those caches must still exist when a queued answer arrives.
CheatsClient::CheatsClient(core::IMetagameClientQueue& queue, const core::MetagameClientQueue& queue_state,
                           const gameplay_data::IItemConfigCollection& itemConfigCollection, PlayerCache& playerCache,
                           InventoryCache& inventoryCache, BagCache& bagsCache, const LeagueCache& leagueCache,
                           const TournamentCache& tournamentCache, const ILeaguesConfig& leaguesConfig,
                           const IToursConfig& toursConfig, const IBagsConfig& bagsConfig, TutorialCache& tutorialCache,
                           const QuestsCache& questsCache, SeasonCache& seasonCache,
                           ChampionBadgeCache& championBadgeCache, engine::Random& random)
    : _queue(queue),
      _queueState(queue_state),
      _itemConfigCollection(itemConfigCollection),
      _playerCache(playerCache),
      _inventoryCache(inventoryCache),
      _bagsCache(bagsCache),
      _leagueCache(leagueCache),
      _tournamentCache(tournamentCache),
      _leaguesConfig(leaguesConfig),
      _toursConfig(toursConfig),
      _bagsConfig(bagsConfig),
      _tutorialCache(tutorialCache),
      _questsCache(questsCache),
      _seasonCache(seasonCache),
      _championBadgeCache(championBadgeCache),
      _random(random) {}

// The single point where this class hands a request to the queue. Callers that read the payload or
// handle errors use it directly; the others go through SendThen.
void CheatsClient::Send(const char* route, Json body, core::QueueSuccess on_answer, core::QueueFailure on_failure) {
  _queue.Request(route, BodyOf(std::move(body)), std::move(on_answer), std::move(on_failure));
}

// For requests whose answer carries nothing the client needs. It sets no failure handler of its
// own, so a caller's success callback is the only thing tied to the answer.
void CheatsClient::SendThen(const char* route, Json body, Success success) {
  Send(route, std::move(body), Then(std::move(success)));
}

// ---- Player record ----

void CheatsClient::SkipTutorial(Success success) {
  SendThen("metagame.playerCheatsHandler.skipTutorial", Json::object(), std::move(success));
}

void CheatsClient::SkipTutorialStep(Success success) {
  const std::string id = TutorialUtils::GetTutorialId(_tutorialCache.GetCurrentTutorial());
  // The step being completed is one past the cached one: with 2 stored, 3 is sent and then stored.
  // Both uses must share this value, so it is computed once, before the cache changes.
  const int32_t step = _tutorialCache.GetTutorialStep(id) + 1;
  SendThen("metagame.playerHandler.finishTutorialStep", Json{{"id", id}, {"step", step}}, std::move(success));
  _tutorialCache.SetTutorialStep(id, step);
  // The setter is followed by an explicit notify, so the new step is in the cache before observers
  // are told.
  _tutorialCache.TriggerNotify();
}

// The currencies route is used with changes rather than totals, so the target is turned into a
// difference from the cached balance. With 500 coins held, a target of 800 sends 300 and a target
// of 200 sends -300.
void CheatsClient::SetCoins(int64_t quantity, Success success) {
  GiveCoins(quantity - _playerCache.SoftCurrency(), std::move(success));
}

void CheatsClient::GiveCoins(int64_t quantity, Success success) {
  SendThen(kCurrenciesRoute, Json{{"softCurrency", quantity}, {"hardCurrency", 0}}, std::move(success));
  // Applied at once so that a following Set call computes its difference from the new balance,
  // even while this request is still unanswered.
  _playerCache.AddSoftCurrency(quantity);
}

void CheatsClient::SetWins(int32_t quantity, Success success) {
  // The same difference as for coins: with 12 wins cached, a target of 10 sends -2.
  GiveWins(quantity - _playerCache.Wins(), std::move(success));
}

void CheatsClient::GiveWins(int32_t quantity, Success success) {
  // The stats route takes both counters together, so the one that is not being changed is sent as
  // 0.
  SendThen(kStatsRoute, Json{{"wins", quantity}, {"losses", 0}}, std::move(success));
  _playerCache.IncreaseWins(quantity);
}

void CheatsClient::SetLosses(int32_t quantity, Success success) {
  GiveLosses(quantity - _playerCache.Losses(), std::move(success));
}

void CheatsClient::GiveLosses(int32_t quantity, Success success) {
  SendThen(kStatsRoute, Json{{"wins", 0}, {"losses", quantity}}, std::move(success));
  _playerCache.IncreaseLosses(quantity);
}

void CheatsClient::SetGems(int32_t quantity, Success success) {
  GiveGems(quantity - _playerCache.HardCurrency(), std::move(success));
}

void CheatsClient::GiveGems(int32_t quantity, Success success) {
  SendThen(kCurrenciesRoute, Json{{"softCurrency", 0}, {"hardCurrency", quantity}}, std::move(success));
  _playerCache.AddHardCurrency(quantity);
}

// ---- Trophies and tours ----

void CheatsClient::SetTrophies(int32_t quantity, Success success) {
  // Works on the total across tours, while trophies are stored per tour. GiveTrophiesFrom decides
  // which tours take the difference.
  GiveTrophies(quantity - _playerCache.Trophies(), std::move(success));
}

void CheatsClient::GiveTrophies(int32_t quantity, Success success) { GiveTrophiesFrom(quantity, std::move(success)); }

// Returns the first tour in config order that can still take trophies, or nothing when all
// non-practice tours are full. With limits of 100 and 300 and holdings of 100 and 250, it returns
// the second. The result is a copy, so it does not depend on the config list.
std::optional<TourConfig> CheatsClient::GetLowestTourWithTrophies() const {
  const TourInfoMap& held = _playerCache.InfoPerTour();
  for (const TourConfig& tour : _toursConfig.GetTours()) {
    if (tour.IsPractice()) continue;
    // A tour the player does not hold yet counts as having room, which lets trophies spill into
    // tours that are still locked.
    if (held.find(tour.TourId()) == held.end() ||
        _playerCache.TrophiesInTour(tour.TourId()) < tour.WinTrophiesLimit()) {
      return tour;
    }
  }
  return std::nullopt;
}

// Fills tours from the lowest upward, sending one request per tour. With 20 trophies of room in
// the first tour and 300 in the second, giving 50 sends 20 to the first and then recurses with 30
// for the second. The caller's success belongs to the first request only; the recursive ones get
// an empty callback.
void CheatsClient::GiveTrophiesFrom(int32_t quantity, Success success) {
  const std::optional<TourConfig> target = GetLowestTourWithTrophies();
  if (!target) {
    // Also reached from the recursion once the tours are full. The remainder is then dropped,
    // while the outer calls still finish their unlock loop.
    core::Logger::LogError(kNoTourWithRoomMessage);
    return;
  }
  const int32_t room = target->WinTrophiesLimit() - _playerCache.TrophiesInTour(target->TourId());
  // A negative quantity is below any positive room, so it goes whole to the target tour and leaves
  // no remainder to recurse on.
  const int32_t amount = std::min(quantity, room);
  SendThen(kTourTrophiesRoute, Json{{"tourId", target->TourId()}, {"trophies", amount}}, std::move(success));
  // Must come before the recursion: the next lookup reads the cache, and without this credit it
  // would pick the same tour with the same room again.
  CreditTour(amount, target->TourId());
  // amount <= quantity, so the remainder never overflows.
  if (quantity - amount >= 1) GiveTrophiesFrom(quantity - amount, {});
  // Runs after the recursion, so the total already includes the whole amount given. Crediting 0
  // changes no count and serves only to unlock the tours whose minimum has been reached.
  for (const TourConfig& tour : _toursConfig.GetTours()) {
    if (tour.MinTrophies() <= _playerCache.Trophies()) CreditTour(0, tour.TourId());
  }
}

void CheatsClient::CreditTour(int32_t amount, const std::string& tour_id) {
  // The cache credits only tours it holds; a tour not yet unlocked joins empty.
  _playerCache.AddTourUnlocked(tour_id);
  _playerCache.AddTrophies(amount, tour_id);
}

// Unlocks the tour after the highest unlocked one, in config order. With three tours and the
// second as highest, index 2 is sent. The local cache is not changed here.
void CheatsClient::UnlockNextTour(Success success) {
  const std::vector<TourConfig>& tours = _toursConfig.GetTours();
  if (tours.empty()) return;
  // Stays 0 when no tour is unlocked yet, so the first configured tour is the one requested.
  size_t next = 0;
  if (const std::optional<TourConfig> highest = _playerCache.HighestUnlockedTour(_toursConfig)) {
    const auto it = std::find_if(tours.begin(), tours.end(),
                                 [&](const TourConfig& tour) { return tour.TourId() == highest->TourId(); });
    // Covers a highest tour that is not in the list and one that is already last. Testing end()
    // first matters, because it + 1 is not valid on the end iterator.
    if (it == tours.end() || it + 1 == tours.end()) return;
    next = static_cast<size_t>(it - tours.begin()) + 1;
  }
  SendThen("metagame.playerCheatsHandler.unlockTour", Json{{"tourId", tours[next].TourId()}}, std::move(success));
}

// Sends the map exactly as given, as one object keyed by tour id. Tours left out are not mentioned
// to the server, so callers wanting a full picture must build it first, as ReallocateTours does.
void CheatsClient::ReallocateAllTours(const TourTrophies& trophies, Success success) {
  Json tours = Json::object();
  for (const auto& [tour_id, value] : trophies) tours[tour_id] = value;
  SendThen(kReallocateToursRoute, Json{{"tours", std::move(tours)}}, std::move(success));
}

// Gives each configured tour its own upper limit, practice tours included, since this loop does
// not filter them.
void CheatsClient::UnlockAllTours(Success success) {
  TourTrophies trophies;
  for (const TourConfig& tour : _toursConfig.GetTours()) trophies[tour.TourId()] = tour.WinTrophiesLimit();
  ReallocateAllTours(trophies, std::move(success));
}

// Completes a partial map before sending. If the first tour holds 100 and only the second is
// given, as 50, the request carries 100 and 50. Ids that are not in the config are left out,
// because the loop walks the configured tours.
void CheatsClient::ReallocateTours(const TourTrophies& trophies, Success success) {
  TourTrophies all;
  for (const TourConfig& tour : _toursConfig.GetTours()) {
    const auto given = trophies.find(tour.TourId());
    all[tour.TourId()] = given != trophies.end() ? given->second : _playerCache.TrophiesInTour(tour.TourId());
  }
  ReallocateAllTours(all, std::move(success));
}

void CheatsClient::ResetInAppMigrations(Success success) {
  SendThen("metagame.playerCheatsHandler.resetInAppMigrations", Json::object(), std::move(success));
}

// ---- Leagues ----

void CheatsClient::ChangeLeague(const std::string& league_id, Success success, Error error) {
  // Only the error code reaches the caller; the error payload is dropped. The league cache is not
  // touched here.
  Send(kChangeLeagueRoute, Json{{"leagueType", league_id}}, Then(std::move(success)),
       [error = std::move(error)](const std::string& code, const Json&) {
         if (error) error(code);
       });
}

void CheatsClient::ChangeToNextLeague(Success success, Error error) {
  const auto& leagues = _leaguesConfig.LeaguesInfo();
  if (!leagues) return;
  const auto current = std::find_if(leagues->begin(), leagues->end(), [&](const LeagueInfoHolder& league) {
    return league.Type() == _leagueCache.Type();
  });
  if (current == leagues->end()) return;
  // Takes the first league in list order with a strictly higher difficulty, so it is the nearest
  // step up only if the list is sorted by rising difficulty. Leagues equal to the current one are
  // skipped.
  const auto next = std::find_if(leagues->begin(), leagues->end(), [&](const LeagueInfoHolder& league) {
    return league.Difficulty() > current->Difficulty();
  });
  if (next == leagues->end()) return;
  ChangeLeague(next->Type(), std::move(success), std::move(error));
}

// ---- Bags ----

void CheatsClient::GiveOrOpenChest(const std::string& bag_type, Success success) {
  // The slot is looked up before sending because the same index is needed for the local bag. A
  // negative result means that no slot is free.
  const int32_t slot = _bagsCache.GetFirstEmptyMatchBagSlot();
  const std::optional<TourConfig> tour = _playerCache.HighestUnlockedTour(_toursConfig);
  // A bag is stored with the tour it belongs to, so without an unlocked tour there is nothing
  // valid to record and no request is sent.
  if (slot < 0 || !tour) return;
  SendThen(kAddMatchChestRoute, Json{{"bagType", bag_type}}, std::move(success));
  _bagsCache.AddBagAtIndex(slot, bag_type, tour->TourId(),
                           TutorialUtils::GetTutorialId(Tutorials::GameplayStartupTutorial), 0);
}

void CheatsClient::GiveChest(const std::string& bag_type, Success success) {
  GiveOrOpenChest(bag_type, std::move(success));
}

// The second string is ignored, and the result is the same as GiveChest: the bag is placed in a
// slot and is not opened here.
void CheatsClient::OpenChest(const std::string& bag_type, const std::string&, Success success) {
  GiveOrOpenChest(bag_type, std::move(success));
}

void CheatsClient::GivePendingChest(const std::string& bag_type, int32_t rerolls, Success success) {
  SendThen("metagame.playerCheatsHandler.addPendingChest", Json{{"bagType", bag_type}, {"rerolls", rerolls}},
           std::move(success));
}

// Shared by the three chest routes that answer with a prize. The prize goes straight to the caller
// and no cache is updated. The route pointer is kept for the answer, so it must point to text that
// lives that long, such as the literals passed below.
void CheatsClient::OpenImmediate(const char* route, const std::string& tour_id, PrizeSuccess success, Error error) {
  // Two separate handlers need the error callback: the answer handler for an unreadable payload
  // and the failure handler for a refused request. Sharing it avoids moving it into one and
  // leaving the other empty.
  auto shared_error = std::make_shared<Error>(std::move(error));
  Send(
      route, Json{{"tourId", tour_id}},
      [route, success = std::move(success), shared_error](const Json& payload) {
        const std::optional<BagPrize> prize = TryRead(route, [&] { return BagPrize(payload); });
        if (!prize) {
          // To the caller a malformed prize is an error like any other, told apart by its code, so
          // an answer ends in either success or error and not both.
          if (*shared_error) (*shared_error)(kMalformedAnswerCode);
          return;
        }
        if (success) success(*prize);
      },
      [shared_error](const std::string& code, const Json&) {
        if (*shared_error) (*shared_error)(code);
      });
}

void CheatsClient::OpenImmediateFreeChest(const std::string& tour_id, PrizeSuccess success, Error error) {
  OpenImmediate("metagame.playerCheatsHandler.openFreeChest", tour_id, std::move(success), std::move(error));
}

void CheatsClient::OpenImmediateVictoryChest(const std::string& tour_id, PrizeSuccess success, Error error) {
  OpenImmediate("metagame.playerCheatsHandler.openVictoryChest", tour_id, std::move(success), std::move(error));
}

void CheatsClient::OpenImmediateMatchChest(const std::string& tour_id, PrizeSuccess success, Error error) {
  OpenImmediate("metagame.playerCheatsHandler.openOrderedMatchChest", tour_id, std::move(success), std::move(error));
}

void CheatsClient::GiveVictoryChest(Success success) {
  const VictoryBag* closest = _bagsCache.ClosestToOpenVictoryBag();
  if (closest == nullptr) return;
  const int32_t points = closest->Points();
  // A bag that has already reached its unlock count takes no further points, so nothing is sent
  // and success does not run.
  if (points >= _bagsConfig.GetVictoryBagConfig().PointsToUnlock) return;
  SendThen("metagame.playerCheatsHandler.addVictoryChest", Json{{"victories", points + 1}}, std::move(success));
  _bagsCache.IncrementPoints(points + 1);
}

void CheatsClient::UnlockFreeAndVictoryChest(Success success) {
  SendThen("metagame.playerCheatsHandler.unlockChests", Json::object(), std::move(success));
  _bagsCache.UnlockVictoryChests();
  _bagsCache.UnlockFreeChests();
}

void CheatsClient::FillQuestChest(Success success) {
  // The cache is filled only once the server accepts. The handler captures the bag cache rather
  // than this client, so it relies on the cache alone being alive.
  Send("metagame.chestCheatsHandler.fillCurrentQuestChest", Json::object(),
       [&bags = _bagsCache, success = std::move(success)](const Json&) {
         bags.MakeQuestChestFull();
         if (success) success();
       });
}

// ---- Cards, consumables and decks ----

gameplay_data::PlayerItemInfoPtr CheatsClient::EquippedItem(ItemType item_type) const {
  // An inventory without decks has nothing equipped.
  if (_inventoryCache.ActiveDeckId() < 0 ||
      static_cast<size_t>(_inventoryCache.ActiveDeckId()) >= _inventoryCache.Decks().size()) {
    return nullptr;
  }
  return _inventoryCache.GetEquippedItem(item_type);
}

// Moves the equipped card of one type by delta levels, both on the server and in the cache. The
// request carries the resulting level, not the delta.
void CheatsClient::ChangeCardLevel(ItemType item_type, int32_t delta, Success success) {
  const gameplay_data::PlayerItemInfoPtr item = EquippedItem(item_type);
  if (!item || !item->ItemId()) return;
  const gameplay_data::ItemConfigPtr config = _itemConfigCollection.GetItemConfig(*item->ItemId());
  const int32_t level = item->Level() + delta;
  // Both ends of the range are allowed. For a card with maximum 10, going from 10 to 11 is
  // dropped, as is going from 0 to -1, and success does not run in either case.
  if (!config || level < 0 || level > config->GetMaxLevel()) return;
  const std::string id = *item->ItemId();
  SendThen(kLevelCardRoute, Json{{"itemId", id}, {"level", level}}, std::move(success));
  _inventoryCache.ForceItemLevel(id, level, item_type);
}

void CheatsClient::IncreaseCardLevel(ItemType item_type, Success success) {
  ChangeCardLevel(item_type, 1, std::move(success));
}

void CheatsClient::DecreaseCardLevel(ItemType item_type, Success success) {
  ChangeCardLevel(item_type, -1, std::move(success));
}

// Copies the owned items, optionally limited to one type. The type lives in the config and not in
// the inventory record, so with a filter an item without a config is left out; without a filter it
// stays in the list.
std::vector<PlayerItemInfo> CheatsClient::OwnedItems(std::optional<ItemType> item_type) const {
  std::vector<PlayerItemInfo> items;
  for (const auto& [id, item] : _inventoryCache.Inventory()) {
    if (!item) continue;
    if (item_type) {
      const gameplay_data::ItemConfigPtr config = _itemConfigCollection.GetItemConfig(id);
      if (!config || config->MetagameInfo().Type() != *item_type) continue;
    }
    items.push_back(*item);
  }
  return items;
}

void CheatsClient::ChangeAllCardsLevel(int32_t delta, const std::vector<PlayerItemInfo>& items, Success success) {
  // A copy: forcing levels re-points the cache's records, never this list.
  const std::vector<PlayerItemInfo> snapshot = items;
  // Built once and copied into each request, so success runs for each answered card, not once for
  // the batch. If three cards qualify and all are accepted, it runs three times; if none qualify,
  // it does not run.
  const core::QueueSuccess answered = Then(std::move(success));
  for (const PlayerItemInfo& item : snapshot) {
    if (!item.ItemId()) continue;
    const gameplay_data::ItemConfigPtr config = _itemConfigCollection.GetItemConfig(*item.ItemId());
    const int32_t level = item.Level() + delta;
    // Cards that cannot move are skipped one by one, so a card already at its maximum does not
    // stop the rest from levelling up.
    if (!config || level < 0 || level > config->GetMaxLevel()) continue;
    Send(kLevelCardRoute, Json{{"itemId", *item.ItemId()}, {"level", level}}, answered);
    _inventoryCache.ForceItemLevel(*item.ItemId(), level, config->MetagameInfo().Type());
  }
}

void CheatsClient::IncreaseAllCardsLevel(ItemType item_type, Success success) {
  ChangeAllCardsLevel(1, OwnedItems(item_type), std::move(success));
}

void CheatsClient::DecreaseAllCardsLevel(ItemType item_type, Success success) {
  ChangeAllCardsLevel(-1, OwnedItems(item_type), std::move(success));
}

void CheatsClient::IncreaseAllCardsLevel(Success success) {
  // Without a type filter the list may hold items that have no config; ChangeAllCardsLevel skips
  // those.
  ChangeAllCardsLevel(1, OwnedItems(std::nullopt), std::move(success));
}

void CheatsClient::DecreaseAllCardsLevel(Success success) {
  ChangeAllCardsLevel(-1, OwnedItems(std::nullopt), std::move(success));
}

void CheatsClient::UnlockAllCards(Success success) {
  SendThen("metagame.playerCheatsHandler.unlockCards", Json::object(), std::move(success));
}

void CheatsClient::UnlockAllCardsOnMaxLevel(Success success) {
  SendThen("metagame.playerCheatsHandler.unlockCardsOnMaxLevel", Json::object(), std::move(success));
}

void CheatsClient::MaximizeCard(const std::string& id, Success success) {
  SendThen("metagame.playerCheatsHandler.cheatMaximizeCard", Json{{"itemId", id}}, std::move(success));
}

void CheatsClient::LockCurrentCharacter(Success success) {
  const gameplay_data::PlayerItemInfoPtr character = EquippedItem(ItemType::Character);
  if (!character || !character->ItemId()) return;
  SendThen("metagame.playerCheatsHandler.lockCharacter", Json{{"itemId", *character->ItemId()}}, std::move(success));
}

void CheatsClient::ConsumeItem(const std::string& item_id, int32_t amount, Success success) {
  // The amount is not checked against the copies owned, and the same number goes to the server and
  // to the cache.
  SendThen(kConsumeItemRoute, Json{{"itemId", item_id}, {"amount", amount}}, std::move(success));
  _inventoryCache.Consume(item_id, amount);
}

void CheatsClient::ConsumeActiveString(Success success) {
  const gameplay_data::PlayerItemInfoPtr string = EquippedItem(ItemType::String);
  if (!string || !string->ItemId()) return;
  ConsumeItem(*string->ItemId(), 1, std::move(success));
}

void CheatsClient::ConsumeAllActiveString(Success success) {
  const gameplay_data::PlayerItemInfoPtr string = EquippedItem(ItemType::String);
  if (!string || !string->ItemId()) return;
  // Uses the number of copies owned as the amount, so the whole stack goes in one request rather
  // than one request per copy.
  ConsumeItem(*string->ItemId(), string->CopiesOwned(), std::move(success));
}

// Raises or lowers the balances to the preset targets, then asks for the three item sets. The
// balance requests are queued first with empty callbacks, so success reports only the answer to
// the unlock request.
void CheatsClient::UnlockPremadeDecks(Success success) {
  SetGems(kPremadeDecksGems, {});
  SetCoins(kPremadeDecksCoins, {});
  // May queue several requests, because the missing trophies are spread over the tours that have
  // room.
  SetTrophies(kPremadeDecksTrophies, {});
  Json body = Json::object();
  for (size_t set = 0; set < 3; ++set) {
    Json ids = Json::array();
    for (const char* id : kItemSets[set]) ids.push_back(id);
    // Keys count from 1 while the table counts from 0, giving itemSet1 to itemSet3.
    body["itemSet" + std::to_string(set + 1)] = std::move(ids);
  }
  SendThen("metagame.playerCheatsHandler.unlockSets", std::move(body), std::move(success));
}

// ---- Tournament ----

const TournamentBracket* CheatsClient::SignedLastBracket() const {
  // Yields null when no tournament is signed or it has no brackets, so callers need a single
  // check. The returned pointer does not own the bracket, so use it at once rather than keeping it
  // for an answer.
  const std::shared_ptr<const PlayerTournament> tournament = _tournamentCache.SignedTournament();
  if (!tournament || tournament->Brackets().empty()) return nullptr;
  return tournament->Brackets().back().get();
}

void CheatsClient::AddPlayersToTournament(int32_t players_quantity, Success success) {
  const std::shared_ptr<const PlayerTournament> tournament = _tournamentCache.SignedTournament();
  // The request names the league and not the tournament, so a tournament without one cannot be
  // addressed.
  if (!tournament || tournament->League() == nullptr) return;
  SendThen("metagame.eventsCheatsHandler.addPlayersToTournamentLeague",
           Json{{"league", tournament->League()->Type()}, {"playersQuantity", players_quantity}}, std::move(success));
}

void CheatsClient::AddWinOnTournament(Success success) {
  // The win is credited by the player's own id, so the tournament is needed only as proof that the
  // player is signed up.
  if (!_tournamentCache.SignedTournament()) return;
  SendThen(
      kWinTournamentMatchesRoute,
      Json{{"playerId", _playerCache.PlayerId()}, {"score", kWinScore}, {"matchesQuantity", 1}, {"burnMatches", true}},
      std::move(success));
}

// Credits one win to a random player of the last bracket, who may be anyone listed there. One
// random value is drawn per player and then one for the score, so changing these draws shifts the
// sequence for other users of the same generator.
void CheatsClient::AddRandomWinOnTournament(Success success) {
  const TournamentBracket* bracket = SignedLastBracket();
  if (bracket == nullptr || bracket->Players().empty()) return;
  // The id of the lowest random key: the first after ordering by the keys.
  const std::string* picked = nullptr;
  float lowest = 0.0f;
  for (const TournamentPlayerEntry& player : bracket->Players()) {
    const float key = _random.Value();
    // Keeps the smallest key seen so far. Keys 0.6, 0.2 and 0.9 pick the second player, and on a
    // tie the earlier player stays. The null test makes the first player win by default, so the
    // initial value of lowest is not compared.
    if (picked == nullptr || key < lowest) {
      picked = &player.Id;
      lowest = key;
    }
  }
  const int32_t score = _random.Range(1, kWinScore);
  SendThen(kWinTournamentMatchesRoute,
           Json{{"playerId", *picked}, {"score", score}, {"matchesQuantity", 1}, {"burnMatches", true}},
           std::move(success));
}

void CheatsClient::AddAllWinsForAllPlayersOnTournament(Success success) {
  const TournamentBracket* bracket = SignedLastBracket();
  if (bracket == nullptr) return;
  Json ids = Json::array();
  // A bracket without players still sends a request, with an empty list.
  for (const TournamentPlayerEntry& player : bracket->Players()) ids.push_back(player.Id);
  SendThen("metagame.playerCheatsHandler.winAllTournamentMatches", Json{{"playerIds", std::move(ids)}},
           std::move(success));
}

// ---- Reward track, quests and champion badge ----

void CheatsClient::SetRewardTrack(const char* route, Json body, Success success) {
  // Reward track requests must name the season they apply to, so without a current season nothing
  // is sent.
  const PlayerSeason* season = _seasonCache.CurrentSeason();
  if (season == nullptr) return;
  // The id is copied because the answer arrives later, when the season pointer may no longer be
  // valid.
  const std::string season_id = season->Id();
  body["instanceId"] = season_id;
  Send(route, std::move(body),
       [&seasons = _seasonCache, route, season_id, success = std::move(success)](const Json& payload) {
         // The season of the call, looked up again: the cache may have replaced it.
         const bool read = TryRead(route, [&] {
                             seasons.UpdateRewardsTrackOf(season_id, payload);
                             return true;
                           }).value_or(false);
         // A payload that cannot be read gives an empty result, which value_or turns into false.
         // Success therefore means that the cache holds the new track, not just that the server
         // answered.
         if (read && success) success();
       });
}

void CheatsClient::SetLastUnlockedMilestone(const std::string& track, int32_t milestone, Success success) {
  SetRewardTrack("metagame.rewardTrackCheatsHandler.setLastUnlockedMilestone",
                 Json{{"track", track}, {"milestone", milestone}}, std::move(success));
}

void CheatsClient::SetLastClaimedMilestone(const std::string& track, int32_t milestone, Success success) {
  SetRewardTrack("metagame.rewardTrackCheatsHandler.setLastClaimedMilestone",
                 Json{{"track", track}, {"milestone", milestone}}, std::move(success));
}

void CheatsClient::SetRewardTrackScore(int32_t score, Success success) {
  SetRewardTrack("metagame.rewardTrackCheatsHandler.setRewardTrackScore", Json{{"score", score}}, std::move(success));
}

void CheatsClient::DeleteActiveQuests(Success success) {
  SendThen("metagame.questsCheatsHandler.deleteActiveQuests", Json::object(), std::move(success));
}

void CheatsClient::SetQuestScoreByListIndex(int32_t quest_index, int32_t score, Success success) {
  const QuestList& quests = _questsCache.ActiveQuests();
  // The negative test comes first, since a negative index cast to size_t would become a huge
  // number. The slot itself may also be empty, so it is tested before its id is read.
  if (quest_index < 0 || static_cast<size_t>(quest_index) >= quests.size() || !quests[quest_index]) return;
  SendThen("metagame.playerCheatsHandler.setQuestScore", Json{{"questId", quests[quest_index]->Id}, {"score", score}},
           std::move(success));
}

// Shared by the badge cheats. The answer carries the badge state and the cache is updated from it,
// so the client does not predict the result. As with reward tracks, success runs only if the
// payload could be read.
void CheatsClient::SendBadge(const char* route, Json body, Success success) {
  Send(route, std::move(body),
       [&badges = _championBadgeCache, route, success = std::move(success)](const Json& payload) {
         const bool read = TryRead(route, [&] {
                             badges.UpdateCache(payload);
                             return true;
                           }).value_or(false);
         if (read && success) success();
       });
}

void CheatsClient::SetChampionBadgeGems(int32_t gems, Success success) {
  SendBadge(kBadgeHardCurrencyRoute, Json{{"hardCurrency", gems}}, std::move(success));
}

// Needs no current badge, unlike the minimum and maximum variants, which read their limit from it.
void CheatsClient::SetChampionBadgeEmpty(Success success) { SetChampionBadgeGems(0, std::move(success)); }

void CheatsClient::SetChampionBadgeMin(Success success) {
  const ChampionBadge* badge = _championBadgeCache.CurrentBadge();
  if (badge == nullptr) return;
  // The limit comes from the badge cached at the time of the call; a badge that changes before the
  // answer does not alter the amount sent.
  SetChampionBadgeGems(badge->MinHardCurrency(), std::move(success));
}

void CheatsClient::SetChampionBadgeMax(Success success) {
  const ChampionBadge* badge = _championBadgeCache.CurrentBadge();
  if (badge == nullptr) return;
  SetChampionBadgeGems(badge->MaxHardCurrency(), std::move(success));
}

void CheatsClient::ExpireChampionBadge(Success success) {
  SendBadge("metagame.championBadgeCheatsHandler.expireChampionBadge", Json::object(), std::move(success));
}

void CheatsClient::ResetChampionBadge(Success success) {
  SendBadge("metagame.championBadgeCheatsHandler.resetChampionBadge", Json::object(), std::move(success));
}

}  // namespace metagame
