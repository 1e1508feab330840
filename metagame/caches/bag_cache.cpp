/*
 * Holds the player's chests in one state_: match slots, victory and free bags, the quest chest,
 * the pending chests and the opening queue. UpdateCache fills that state from json, and the later
 * calls edit it in place as bags are won, sped up, unlocked and collected. Queries work from
 * state_ and, where time matters, from the clock at the moment of the call, so an answer can
 * change without an edit. Edits to slots and collections mostly end in NotifyObservers, while
 * changes to the pending chests and the opening queue are silent, as are UnlockedBag,
 * MarkBagNotNew and the two unlock-all calls.
 */
#include "metagame/caches/bag_cache.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "core/logging/logger.h"
#include "metagame/caches/cache_load.h"
#include "metagame/models/int_range.h"
#include "metagame/models/json_reading.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {
namespace {

// Smallest UnlockAt, the first of equals; as const as the bags.
template <typename Bags>
auto Closest(Bags& bags) -> decltype(bags.data()) {
  // Stays null for an empty list. The result points into the list itself, so it must not be kept
  // across a reload.
  decltype(bags.data()) closest = nullptr;
  for (auto& bag : bags) {
    if (closest == nullptr || bag.UnlockAt() < closest->UnlockAt()) closest = &bag;
  }
  return closest;
}

// Largest UnlockAt, the last of equals.
template <typename Bags>
auto Farthest(Bags& bags) -> decltype(bags.data()) {
  // Ties break the opposite way to Closest, so two bags with the same UnlockAt still give two
  // different bags: for times 20, 20 Closest returns the first and Farthest the second.
  // IncrementPoints relies on this to pass a surplus on.
  decltype(bags.data()) farthest = nullptr;
  for (auto& bag : bags) {
    if (farthest == nullptr || bag.UnlockAt() >= farthest->UnlockAt()) farthest = &bag;
  }
  return farthest;
}

// Zero seconds left already counts as reached.
bool IsTimeReached(int64_t unlock_at, const core::IClock& clock) {
  return MetagameUtils::SecondsToCollect(unlock_at, clock) <= 0;
}

// Elements of an optional array: a missing or null member reads as none.
const core::Json& OptionalArray(const core::Json& object, std::string_view key) {
  // Static because a reference is returned; an array local to the call would dangle.
  static const core::Json kEmpty = core::Json::array();
  return FindOptional(object, key) != nullptr ? RequireArray(object, key) : kEmpty;
}

// Null reads as an empty queue, while any other value that is not an array throws.
std::vector<OpeningBag> ReadOpeningBags(const core::Json& array) {
  std::vector<OpeningBag> bags;
  if (array.is_null()) return bags;
  if (!array.is_array()) throw core::JsonInvalidCastError("The opening-chest queue is not a json array");
  bags.reserve(array.size());
  for (const core::Json& element : array) bags.emplace_back(RequireObjectElement(element, "openingChestQueue"));
  return bags;
}

}  // namespace

BagCache::BagCache(const IPlayerCacheReadonly& player_cache, const IPremiumCacheReadonly& premium_cache,
                   SeasonCache& season_cache, const IBagsConfig& bags_config,
                   const core::IRuntimeConfiguration& configuration, const IQuestsConfig& quests_config,
                   const IToursConfig& tours_config, const core::IClock& clock)
    : player_cache_(player_cache),
      premium_cache_(premium_cache),
      season_cache_(season_cache),
      bags_config_(bags_config),
      configuration_(configuration),
      quests_config_(quests_config),
      tours_config_(tours_config),
      clock_(clock) {}

std::vector<MatchBag> BagCache::ReadMatchBags(const core::Json& array, std::string_view what) const {
  std::vector<MatchBag> bags;
  bags.reserve(array.size());
  for (const core::Json& element : array) {
    // The size before insertion becomes the bag's id, so ids run 0, 1, 2 and match positions in
    // the array.
    bags.emplace_back(static_cast<int32_t>(bags.size()), RequireObjectElement(element, what));
  }
  return bags;
}

void BagCache::UpdateCache(const core::Json& chests) {
  // The loader writes to next rather than to state_, so each part is parsed in full before it is
  // assigned.
  LoadAside(state_, [this, &chests](State& next) {
    core::detail::RequireObject(chests);
    const core::Json& match_chests = RequireArray(chests, "matchChests");
    // An empty list must be refused here, since the refresh time is read from match_chests.front()
    // at the end.
    if (match_chests.empty()) throw core::JsonInvalidCastError("Member matchChests holds no slot");
    next.match_bags = ReadMatchBags(match_chests, "matchChests");

    // The points a victory bag needs come from the configuration, not from the json.
    const int32_t points_to_unlock = bags_config_.GetVictoryBagConfig().PointsToUnlock;
    std::vector<VictoryBag> victory_bags;
    for (const core::Json& element : RequireArray(chests, "victoryChests")) {
      victory_bags.emplace_back(points_to_unlock, RequireObjectElement(element, "victoryChests"));
    }
    next.victory_bags = std::move(victory_bags);

    std::vector<FreeBag> free_bags;
    for (const core::Json& element : RequireArray(chests, "freeChests")) {
      free_bags.emplace_back(RequireObjectElement(element, "freeChests"));
    }
    next.free_bags = std::move(free_bags);

    const std::vector<MatchBag> pending = ReadMatchBags(OptionalArray(chests, "pendingChests"), "pendingChests");
    next.pending_chests.assign(pending.begin(), pending.end());

    const core::Json& quest_chests = RequireArray(chests, "questChests");
    if (quest_chests.empty()) throw core::JsonInvalidCastError("Member questChests holds no quest chest");
    // Just the first quest chest is read; further elements are ignored.
    next.quest_chest.emplace(RequireObjectElement(quest_chests.front(), "questChests"),
                             *bags_config_.GetQuestBagConfig());

    const core::Json* opening = FindOptional(chests, "openingChestQueue");
    // An absent queue is passed on as a null json, which ReadOpeningBags turns into an empty list.
    next.opening_bag_queue = ReadOpeningBags(opening != nullptr ? *opening : core::Json());

    // One refresh time serves the whole cache, taken from the first slot.
    next.speed_up_refresh_time =
        MetagameUtils::SecondsSinceStringDate(core::Get<std::string>(match_chests.front(), "speedUpRefreshTime"));
  });
  // Reached only if the load did not throw, so observers are not told of a failed one.
  NotifyObservers();
}

const OpeningBag* BagCache::NextOpeningBagInQueue() const {
  return state_.opening_bag_queue.empty() ? nullptr : &state_.opening_bag_queue.front();
}

bool BagCache::IsAnotherAlreadyUnlocking(int32_t index) const {
  const MatchBag* unlocking = GetUnlockingMatchBag();
  // The pointer difference is the position of the unlocking bag. With slot 2 opening, index 2
  // gives false and index 0 gives true.
  return unlocking != nullptr && unlocking - state_.match_bags.data() != index;
}

const MatchBag* BagCache::NextPendingBag() const {
  return state_.pending_chests.empty() ? nullptr : &state_.pending_chests.front();
}

const MatchBag* BagCache::GetUnlockingMatchBag() const {
  for (const MatchBag& bag : state_.match_bags) {
    if (bag.GetBagState(clock_) == MatchBagState::Opening) return &bag;
  }
  return nullptr;
}

const VictoryBag* BagCache::ClosestToOpenVictoryBag() const { return Closest(state_.victory_bags); }
const VictoryBag* BagCache::FarthestToOpenVictoryBag() const { return Farthest(state_.victory_bags); }
const FreeBag* BagCache::ClosestToOpenFreeBag() const { return Closest(state_.free_bags); }
const FreeBag* BagCache::FarthestToOpenFreeBag() const { return Farthest(state_.free_bags); }

int32_t BagCache::AvailableFreeChests() const {
  return static_cast<int32_t>(
      std::count_if(state_.free_bags.begin(), state_.free_bags.end(),
                    [this](const FreeBag& bag) { return IsTimeReached(bag.UnlockAt(), clock_); }));
}

// Asks IsReadyToOpen rather than the time alone, because a victory bag needs points as well.
int32_t BagCache::AvailableVictoryChests() const {
  return static_cast<int32_t>(std::count_if(state_.victory_bags.begin(), state_.victory_bags.end(),
                                            [this](const VictoryBag& bag) { return bag.IsReadyToOpen(clock_); }));
}

int32_t BagCache::EmptyMatchBagSlots() const {
  return static_cast<int32_t>(std::count_if(state_.match_bags.begin(), state_.match_bags.end(),
                                            [](const MatchBag& bag) { return bag.IsEmpty(); }));
}

// True when at least one slot is ReadyToOpen and the rest are Empty. ReadyToOpen, Empty, Empty
// gives true; ReadyToOpen beside an Opening slot gives false, and so do slots that are all Empty.
bool BagCache::AvailableMatchBags() const {
  bool ready = false;
  for (const MatchBag& bag : state_.match_bags) {
    const MatchBagState state = bag.GetBagState(clock_);
    if (state == MatchBagState::ReadyToOpen) {
      ready = true;
    } else if (state != MatchBagState::Empty) {
      return false;
    }
  }
  return ready;
}

// Opens nothing: it reports whether some slot is in the Collect state.
bool BagCache::OpenMatchBags() const {
  return std::any_of(state_.match_bags.begin(), state_.match_bags.end(),
                     [this](const MatchBag& bag) { return bag.GetBagState(clock_) == MatchBagState::Collect; });
}

int64_t BagCache::SecondsToNextMatchBagUnlock() const {
  // Both the starting value of the minimum and the answer when no slot is Opening, so it must stay
  // larger than any real wait.
  int64_t seconds = kNoUnlockingBag;
  for (const MatchBag& bag : state_.match_bags) {
    if (bag.GetBagState(clock_) == MatchBagState::Opening) {
      seconds = std::min(seconds, MetagameUtils::SecondsToCollect(bag.UnlockAt(), clock_));
    }
  }
  return seconds;
}

bool BagCache::ShouldShowFullSlotsPopup() const {
  if (!configuration_.RemoteConfig()->EnableFullBagsPopup() || displayed_full_slots_popup_) return false;
  if (EmptyMatchBagSlots() > 0) return false;
  // Set just before returning true, so the popup is offered once; calls made while a slot is free
  // do not use it up. Asking is therefore not repeatable, although the method is const.
  displayed_full_slots_popup_ = true;
  return true;
}

bool BagCache::SpeedUpDailyLimitReached() const {
  // The daily limit is shared, so today's counts of all slots are summed, in 64 bits to keep the
  // sum from overflowing.
  int64_t total = 0;
  for (const MatchBag& bag : state_.match_bags) total += bag.TodaySpeedUpCount();
  return total >= configuration_.RemoteConfig()->BagsSpeedUp().DailyAdsLimit();
}

bool BagCache::SpeedUpPerBagLimitReached(const MatchBag& bag) const {
  return bag.SpeedUpCount() >= configuration_.RemoteConfig()->BagsSpeedUp().ChestAdsLimit();
}

// False without victory bags, and false once the closest bag has its points, even if its time is
// still to come.
bool BagCache::IsVictoryChestInCooldown() const {
  const VictoryBag* closest = ClosestToOpenVictoryBag();
  return closest != nullptr && closest->Points() < closest->PointsToUnlock() &&
         !IsTimeReached(closest->UnlockAt(), clock_);
}

MatchBag& BagCache::Slot(int32_t index) {
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (index < 0 || static_cast<size_t>(index) >= state_.match_bags.size()) {
    throw std::out_of_range("No match-bag slot " + std::to_string(index));
  }
  return state_.match_bags[static_cast<size_t>(index)];
}

VictoryBag* BagCache::MutableClosestVictoryBag() { return Closest(state_.victory_bags); }

QuestBag& BagCache::RequireQuestChest() {
  // The quest chest is optional until a load fills it, so edits go through this check instead of
  // dereferencing an empty optional.
  if (!state_.quest_chest) throw std::logic_error("No quest chest before the first load");
  return *state_.quest_chest;
}

void BagCache::StartUnlockingBag(int32_t index) {
  MatchBag& bag = Slot(index);
  // Looked up before the bag is touched, so an unknown type throws and leaves the slot as it was.
  const MatchBagConfigPtr config = bags_config_.GetMatchBagConfigWithType(bag.Type());
  if (config == nullptr) throw std::out_of_range("No match-bag config for bag type " + bag.Type());
  // At time 1000 with 600 seconds to open, the bag opens at 1600. Other slots are not looked at;
  // IsAnotherAlreadyUnlocking answers that for the caller.
  bag.SetOpenDateWithTimestamp(clock_.Now() + config->SecondsToOpen());
  NotifyObservers();
}

// Takes the timestamp as given, without the configured duration, and does not notify.
void BagCache::UnlockedBag(int32_t index, int64_t timestamp) { Slot(index).SetOpenDateWithTimestamp(timestamp); }

void BagCache::MarkBagNotNew(int32_t index) { Slot(index).SetIsNew(false); }

void BagCache::SpedUpBag(int32_t index, int32_t minutes) {
  MatchBag& bag = Slot(index);
  bag.IncrementSpeedUpCount();
  // Widened before multiplying so the product cannot overflow. 30 minutes move the time 1800
  // seconds earlier, possibly into the past.
  bag.SetUnlockAt(bag.UnlockAt() - int64_t{minutes} * 60);
  NotifyObservers();
}

void BagCache::CollectedPrize(int32_t index) {
  // The slot is marked empty rather than erased, so the other bags keep their indices.
  Slot(index).SetEmpty(true);
  NotifyObservers();
}

void BagCache::AddBagAtIndex(int32_t index, const std::string& bag_type, const std::string& tour_id,
                             const std::optional<std::string>& tutorial_id, int32_t max_number_of_rerolls) {
  MatchBag& slot = Slot(index);
  // A held bag is never overwritten: the new one is logged and dropped, and observers hear
  // nothing.
  if (!slot.IsEmpty()) {
    core::Logger::LogWarning("Won bag {bagType} of tour {tourId} dropped: slot {index} holds bag {heldType}", bag_type,
                             tour_id, index, slot.Type());
    return;
  }
  // The slot's count of today's speed-ups is carried over to the new bag; starting it afresh would
  // lower the sum that SpeedUpDailyLimitReached compares with the daily limit.
  slot = MatchBag(index, bag_type, false, true, tour_id, tutorial_id, MetagameUtils::kZeroDateUnixSeconds, 0,
                  slot.TodaySpeedUpCount(), max_number_of_rerolls);
  NotifyObservers();
}

int32_t BagCache::GetFirstEmptyMatchBagSlot() const {
  for (const MatchBag& bag : state_.match_bags) {
    if (bag.IsEmpty()) return bag.BagId();
  }
  // Not a valid index: Slot throws on it, so callers must test for it.
  return -1;
}

// Returns the bag still filling or cooling down, or null when there is no victory bag or the
// closest one has become ready to open.
const VictoryBag* BagCache::IncrementPoints(int32_t points) {
  VictoryBag* closest = MutableClosestVictoryBag();
  if (closest == nullptr) return nullptr;
  // Points won while the closest bag is still waiting for its time are not added anywhere.
  if (!IsTimeReached(closest->UnlockAt(), clock_)) return closest;
  const int32_t points_to_unlock = bags_config_.GetVictoryBagConfig().PointsToUnlock;
  const int64_t missing = int64_t{points_to_unlock} - closest->Points();
  // With 10 points to unlock and 8 held, missing is 2: winning 2 or fewer goes wholly to this bag,
  // winning 5 takes the branch below.
  if (points <= missing) {
    closest->SetPoints(ClampToInt32(int64_t{closest->Points()} + points));
    victory_bag_points_changed_.Raise(*closest, points);
  } else {
    closest->SetPoints(points_to_unlock);
    // The event carries the points this bag took, 2 of the 5 in that example, not the whole win.
    victory_bag_points_changed_.Raise(*closest, ClampToInt32(missing));
    VictoryBag* farthest = Farthest(state_.victory_bags);
    // The remaining 3 go to the farthest bag without an event of their own; if that bag's time has
    // not come, they are lost.
    if (IsTimeReached(farthest->UnlockAt(), clock_)) {
      farthest->SetPoints(ClampToInt32(int64_t{farthest->Points()} + points - missing));
    }
  }
  return closest->IsReadyToOpen(clock_) ? nullptr : closest;
}

void BagCache::CollectedVictoryBag(const std::string& next_date, const SeasonScoreIncremented& on_incremented) {
  VictoryBag* bag = MutableClosestVictoryBag();
  if (bag == nullptr) throw std::logic_error("No victory bag to collect");
  MetagameUtils::SecondsSinceStringDate(next_date);  // refuses a bad date before anything changes
  const VictoryBagConfig config = bags_config_.GetVictoryBagConfig();
  const bool premium = premium_cache_.IsEnabled();
  const int32_t quest_chest_points = premium ? 0 : config.GetQuestChestPoints(quests_config_);
  // Called for its exception alone. A missing quest chest is thus found before the victory bag is
  // reset, not halfway through the collection.
  if (!premium) RequireQuestChest();

  bag->SetPoints(0);
  bag->SetOpenDate(next_date);
  if (premium) {
    season_cache_.IncrementScore(config.RewardTrackClaimScore, on_incremented);
  } else {
    // Notifies by itself, so observers are called twice on this path.
    IncreaseQuestChestPoints(quest_chest_points);
  }
  NotifyObservers();
}

void BagCache::CollectedFreeBag(const std::string& next_date) {
  // The caller does not name the bag: the one with the smallest UnlockAt is taken as the collected
  // one.
  FreeBag* bag = Closest(state_.free_bags);
  if (bag == nullptr) throw std::logic_error("No free bag to collect");
  bag->SetOpenDate(next_date);
  NotifyObservers();
}

void BagCache::IncreaseQuestChestPoints(int32_t points) {
  RequireQuestChest().IncreasePoints(points);
  NotifyObservers();
}

void BagCache::ClaimQuestChest() {
  QuestBag& chest = RequireQuestChest();
  chest.Claim(GetFreeChestSuitableTour(), *bags_config_.GetQuestBagConfig());
  NotifyObservers();
}

void BagCache::MakeQuestChestFull() {
  RequireQuestChest().MakeFull();
  NotifyObservers();
}

std::string BagCache::GetFreeChestSuitableTour() const {
  const float threshold = bags_config_.GetFreeBagConfig().TourTrophiesThreshold();
  const TourInfoMap& info_per_tour = player_cache_.InfoPerTour();
  const std::vector<TourConfig>& tours = tours_config_.GetTours();
  // Walks the tours from last to first, so the last listed one that qualifies wins.
  for (auto tour = tours.rbegin(); tour != tours.rend(); ++tour) {
    const auto info = info_per_tour.find(tour->TourId());
    if (info == info_per_tour.end()) continue;
    // With a threshold of 0.5 and a limit of 200, 100 trophies are enough. Tours the player has no
    // info for were skipped above.
    if (threshold * static_cast<float>(tour->WinTrophiesLimit()) <= static_cast<float>(info->second.Trophies())) {
      return tour->TourId();
    }
  }
  return tours_config_.GetFirstNonPracticeTourID();
}

std::optional<MatchBag> BagCache::DequePendingBag() {
  if (state_.pending_chests.empty()) return std::nullopt;
  // Moved out before pop_front destroys the element. The bags behind it keep their ids.
  MatchBag head = std::move(state_.pending_chests.front());
  state_.pending_chests.pop_front();
  return head;
}

void BagCache::UpdatePendingChests(std::vector<MatchBag> bags) {
  state_.pending_chests.assign(std::make_move_iterator(bags.begin()), std::make_move_iterator(bags.end()));
}

void BagCache::UpdatePendingChestsList(const core::Json& array) {
  if (array.is_null()) {
    UpdatePendingChests({});
    return;
  }
  if (!array.is_array()) throw core::JsonInvalidCastError("The pending chests are not a json array");
  // The array is read completely before the list is replaced, so a bad element throws and leaves
  // the old pending chests in place.
  UpdatePendingChests(ReadMatchBags(array, "pendingChests"));
}

void BagCache::AddReward(const PackReward& reward) {
  const std::string tour_id = reward.ChestsTourId();
  // The pending chests are taken from the front, so they are appended in the reward's own order:
  // types A, B with counts 2 and 1 add A, A, B. A type without a count is skipped.
  for (const std::string& type : reward.OrderedChests()) {
    const auto count = reward.Chests().find(type);
    if (count == reward.Chests().end()) continue;
    for (int32_t i = 0; i < count->second; ++i) {
      state_.pending_chests.emplace_back(static_cast<int32_t>(state_.pending_chests.size()), type, tour_id);
    }
  }
}

void BagCache::TakeBackReward(const PackReward& reward) {
  const std::string tour_id = reward.ChestsTourId();
  for (const auto& [type, count] : reward.Chests()) {
    for (int32_t i = 0; i < count; ++i) {
      // Searches from the back, so the latest matching bags go first and equal ones queued earlier
      // stay. The search restarts each round because erase invalidates the iterators.
      const auto last =
          std::find_if(state_.pending_chests.rbegin(), state_.pending_chests.rend(),
                       [&](const MatchBag& bag) { return bag.Type() == type && bag.TourId() == tour_id; });
      // Bags already dequeued cannot be taken back, so running out of matches ends this type
      // quietly.
      if (last == state_.pending_chests.rend()) break;
      // A reverse iterator's base lies one past its element: for the bag at position 4,
      // last.base() is 5 and std::next(last).base() is 4, the one to erase.
      state_.pending_chests.erase(std::next(last).base());
    }
  }
}

void BagCache::RemoveOpeningBag(const std::string& id) {
  // Removes every entry with this id; an unknown id changes nothing.
  std::erase_if(state_.opening_bag_queue, [&id](const OpeningBag& bag) { return bag.Id() == id; });
}

void BagCache::UpdateOpeningChestQueue(const core::Json& array) { state_.opening_bag_queue = ReadOpeningBags(array); }

void BagCache::UnlockFreeChests() {
  for (FreeBag& bag : state_.free_bags) bag.SetOpenDate(kUnlockedDate);
}

void BagCache::UnlockVictoryChests() {
  const int32_t points_to_unlock = bags_config_.GetVictoryBagConfig().PointsToUnlock;
  for (VictoryBag& bag : state_.victory_bags) {
    bag.SetOpenDate(kUnlockedDate);
    // The date alone would leave a bag short of points, so both are set.
    bag.SetPoints(points_to_unlock);
  }
}

}  // namespace metagame
