/*
 * Keeps the player's active quests and the expired ones still waiting to be claimed, and answers
 * what can be claimed, what is nearly done and whether the current batch has been seen. A load
 * replaces the lists, progress pushes raise scores in place, and Claim and Unclaim flip a flag.
 * The lists share the same Quest objects, so a change made through one shows in the others. The
 * active list is sorted again after such changes, because its order depends on flags and scores.
 * Seen and scheduled marks live outside the cache, in the lifetime events and the preferences.
 */
#include "metagame/caches/quests_cache.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "metagame/models/int_range.h"
#include "metagame/models/json_reading.h"

namespace metagame {

QuestsCache::QuestsCache(const IPlayerCacheReadonly& player_cache, const IPremiumCacheReadonly& premium_cache,
                         const IBagCacheReadonly& bag_cache, IPlayerLifetimeEvents& lifetime_events,
                         const IQuestsConfig& quests_config, const IRewardTrackConfig& reward_track_config,
                         const core::IClock& clock, engine::Preferences& preferences, engine::Random& random)
    : bag_cache_(bag_cache),
      clock_(clock),
      lifetime_events_(lifetime_events),
      player_cache_(player_cache),
      premium_cache_(premium_cache),
      quests_config_(quests_config),
      reward_track_config_(reward_track_config),
      preferences_(preferences),
      random_(random) {}

// A load that throws leaves before the flag is reset and before observers hear of it. A null
// payload keeps the quests but still notifies. When the batch on hand is unseen, the scheduled
// flag goes back to 0, so an almost-completed notification can be scheduled for it.
void QuestsCache::UpdateCache(const core::Json& data) {
  LoadQuestsCache(data);
  if (HasUnseenQuest()) preferences_.SetInt(kScheduledAlmostCompletedNotificationsKey, 0);
  NotifyObservers();
}

// Builds a new object on every call. After a load, a QuestPtr kept from before no longer belongs
// to the cache, even if its id is the same.
QuestPtr QuestsCache::ReadQuest(const core::Json& data) const {
  return std::make_shared<Quest>(RequireObjectElement(data, "quest"), clock_, quests_config_, reward_track_config_);
}

// A key that is not found gives an empty list, while a value of another type fails the load.
// Premium quests are dropped when the switch is off, but they are parsed first, so a malformed one
// still throws.
QuestList QuestsCache::ReadQuests(const core::Json& data, const char* key) const {
  QuestList quests;
  const core::Json* array = FindOptional(data, key);
  if (array == nullptr) return quests;
  if (!array->is_array()) throw core::JsonInvalidCastError(std::string(key) + ": not an array");
  const bool premium = premium_cache_.IsEnabled();
  for (const core::Json& element : *array) {
    QuestPtr quest = ReadQuest(element);
    if (premium || !quest->IsPremium()) quests.push_back(std::move(quest));
  }
  return quests;
}

// Null means no news and keeps the held quests. Otherwise everything is read into locals first,
// since a throw halfway must not leave new active quests beside old expired ones.
void QuestsCache::LoadQuestsCache(const core::Json& data) {
  if (data.is_null()) return;
  if (!data.is_object()) throw core::JsonInvalidCastError("quests: not an object");
  const int32_t reroll_count = core::Get<int32_t>(data, kRerollCountJsonKey);
  QuestList active = ReadQuests(data, kActiveQuestsJsonKey);
  QuestList expired = ReadQuests(data, kUnclaimedExpiredQuestsJsonKey);
  // Everything has read: commit.
  reroll_count_ = reroll_count;
  active_quests_ = std::move(active);
  unclaimed_expired_quests_ = std::move(expired);
  SortActiveQuests();
  // Copied after the sort, so it starts in display order; later sorts do not touch it. It keeps
  // expired quests that Claim removes from their own list, which Unclaim and HasNoQuestsLeft
  // depend on.
  all_quests_ = active_quests_;
  all_quests_.insert(all_quests_.end(), unclaimed_expired_quests_.begin(), unclaimed_expired_quests_.end());
}

void QuestsCache::SortActiveQuests() {
  auto key = [](const QuestPtr& q) {
    // Hard first: the difficulty descends, so it is negated.
    return std::make_tuple(q->Claimed, !q->Claimable(), static_cast<int>(q->Type), -static_cast<int>(q->Difficulty),
                           std::cref(q->Id));
  };
  std::stable_sort(active_quests_.begin(), active_quests_.end(),
                   [&key](const QuestPtr& a, const QuestPtr& b) { return key(a) < key(b); });
}

QuestList QuestsCache::UnclaimedExpiredQuests() const {
  QuestList quests;
  for (const QuestPtr& quest : unclaimed_expired_quests_) {
    if (!quest->Claimed) quests.push_back(quest);
  }
  return quests;
}

int32_t QuestsCache::MaxNumberOfRerolls() const {
  return premium_cache_.IsEnabled() ? quests_config_.PremiumMaxNumberOfRerolls()
                                    : quests_config_.FreeMaxNumberOfRerolls();
}

int64_t QuestsCache::TimeToExpire() const {
  return active_quests_.empty() ? 0 : active_quests_.front()->RemainingTimeInSeconds();
}

// Returns null when nothing is incomplete, which also keeps Range from being asked for an empty
// span. The index relies on Range leaving out its upper bound.
QuestPtr QuestsCache::GetRandomIncompleteQuest() const {
  const QuestList incomplete = GetIncompleteQuests();
  if (incomplete.empty()) return nullptr;
  return incomplete[random_.Range(0, static_cast<int32_t>(incomplete.size()))];
}

QuestList QuestsCache::GetIncompleteQuests() const {
  QuestList quests;
  for (const QuestPtr& quest : active_quests_) {
    if (!quest->Completed()) quests.push_back(quest);
  }
  return quests;
}

QuestList QuestsCache::GetClaimableQuests() const {
  QuestList quests;
  for (const QuestPtr& quest : active_quests_) {
    if (quest->Claimable()) quests.push_back(quest);
  }
  return quests;
}

QuestList QuestsCache::GetActiveQuestsByType(QuestType type) const {
  QuestList quests;
  for (const QuestPtr& quest : active_quests_) {
    if (quest->Type == type) quests.push_back(quest);
  }
  return quests;
}

// The front quest speaks for the whole batch, which holds as long as the active quests share one
// expiry. With no active quest the answer is 0.
int64_t QuestsCache::GetQuestsExpiresAt() const {
  return active_quests_.empty() ? 0 : active_quests_.front()->ExpiresAtUnixTimestamp;
}

// A batch is recognised by its expiry time. If 1000 is stored and the quests now expire at 2000,
// they are unseen until SetQuestSeen stores 2000.
bool QuestsCache::HasUnseenQuest() const {
  return lifetime_events_.GetLongData(kDailyQuestsExpirationPrefsKey) != GetQuestsExpiresAt();
}

void QuestsCache::SetQuestSeen() {
  // Without this check, repeated calls would write the same value and notify observers for
  // nothing.
  if (!HasUnseenQuest()) return;
  lifetime_events_.SetLongData(kDailyQuestsExpirationPrefsKey, GetQuestsExpiresAt());
  NotifyObservers();
}

// Looks through the active quests first, then the expired ones, and throws for an unknown id where
// GetQuestById returns null. It does not test whether the quest is completed.
QuestPtr QuestsCache::GetClaimableQuestById(const std::string& id) const {
  if (QuestPtr active = GetQuestById(id)) return active;
  for (const QuestPtr& quest : unclaimed_expired_quests_) {
    if (quest->Id == id) return quest;
  }
  throw std::out_of_range("No quest " + id + " to claim");
}

bool QuestsCache::HasAnyAlmostCompletedQuest() const {
  return std::any_of(active_quests_.begin(), active_quests_.end(),
                     [this](const QuestPtr& quest) { return IsQuestAlmostCompleted(*quest); });
}

bool QuestsCache::HasQuestsRewardsToClaim() const {
  if (HasQuestsToClaim()) return true;
  const QuestBag* chest = bag_cache_.GetQuestChest();
  return chest != nullptr && chest->IsFilled();
}

// The victory bag adds at most one: two claimable quests, one expired quest and a ready bag make
// 4. The quest chest is not part of the count.
int32_t QuestsCache::CountQuestsToClaim() const {
  int64_t count = static_cast<int64_t>(GetClaimableQuests().size()) + unclaimed_expired_quests_.size();
  const VictoryBag* victory = bag_cache_.ClosestToOpenVictoryBag();
  if (victory != nullptr && victory->IsReadyToOpen(clock_)) ++count;
  return ClampToInt32(count);
}

// Goes through the full list because claimed expired quests have left theirs. With no quests at
// all the first condition holds, and the cooldown alone decides.
bool QuestsCache::HasNoQuestsLeft() const {
  const bool all_done = std::all_of(all_quests_.begin(), all_quests_.end(),
                                    [](const QuestPtr& quest) { return quest->Completed() && quest->Claimed; });
  return all_done && bag_cache_.IsVictoryChestInCooldown();
}

bool QuestsCache::HasScheduledAlmostCompletedQuestNotification() const {
  // The default of 1 means that a flag not yet written reads as scheduled.
  return preferences_.GetInt(kScheduledAlmostCompletedNotificationsKey, 1) > 0;
}

void QuestsCache::SetScheduledAlmostCompletedQuestNotification(bool scheduled) {
  preferences_.SetInt(kScheduledAlmostCompletedNotificationsKey, scheduled ? 1 : 0);
}

// Dresses the bag up as a quest so that its progress can travel in the same type; the quest enters
// none of the lists. The bag's points must already include the added ones: 7 points with 3 added
// give an old score of 4.
QuestProgressInfo QuestsCache::WrapVictoryBagInQuestProgressInfo(const VictoryBag& victory_bag,
                                                                 int32_t points_added) const {
  auto quest = std::make_shared<Quest>();
  quest->Id = kVictoryBagFakeQuestId;
  quest->TemplateId = kVictoryBagFakeTemplateId;
  quest->Score = victory_bag.Points();
  quest->TargetScore = victory_bag.PointsToUnlock();
  const int32_t old_score = ClampToInt32(static_cast<int64_t>(victory_bag.Points()) - points_added);
  return QuestProgressInfo(std::move(quest), old_score);
}

QuestPtr QuestsCache::GetQuestById(const std::string& id) const {
  auto it = std::find_if(active_quests_.begin(), active_quests_.end(),
                         [&id](const QuestPtr& quest) { return quest->Id == id; });
  return it == active_quests_.end() ? nullptr : *it;
}

// The pointer leads into a quest owned by the cache, so it must not be kept across a load that
// replaces the quests.
const QuestRewards* QuestsCache::GetQuestRewards(const std::string& id) const {
  const QuestPtr quest = GetQuestById(id);
  return quest == nullptr ? nullptr : &quest->Rewards;
}

void QuestsCache::Claim(const QuestPtr& quest_ref) {
  if (quest_ref == nullptr) return;
  // `quest_ref` may stand in the list that the erase moves.
  const QuestPtr quest = quest_ref;
  quest->Claimed = true;
  // Matches by id, so another object for the same quest is removed too. An active quest stays in
  // its list, and the sort moves it behind the unclaimed ones.
  std::erase_if(unclaimed_expired_quests_, [&quest](const QuestPtr& held) { return held->Id == quest->Id; });
  SortActiveQuests();
  NotifyObservers();
}

// Undoes Claim. It compares pointers, not ids, so a quest from before the latest load is ignored.
void QuestsCache::Unclaim(const QuestPtr& quest) {
  const auto held = [&quest](const QuestList& list) {
    return std::find(list.begin(), list.end(), quest) != list.end();
  };
  if (quest == nullptr || !held(all_quests_)) return;
  quest->Claimed = false;
  // Claim took an expired quest out of its list, so it is put back here. The two checks prevent a
  // second entry for a quest that is still listed.
  if (!held(active_quests_) && !held(unclaimed_expired_quests_)) unclaimed_expired_quests_.push_back(quest);
  SortActiveQuests();
  NotifyObservers();
}

std::vector<QuestProgressInfo> QuestsCache::UpdateProgress(const core::Json& data) {
  const core::Json& updated = RequireArray(data, kUpdatedPlayerQuestsJsonKey);
  QuestList pushed;
  pushed.reserve(updated.size());
  // Parses the whole push before touching a held quest, so a malformed element throws with no
  // score changed.
  for (const core::Json& element : updated) pushed.push_back(ReadQuest(element));

  std::vector<QuestProgressInfo> progressed;
  for (const QuestPtr& state : pushed) {
    const QuestPtr held = GetQuestById(state->Id);
    // Scores just move up: with 5 held, a pushed 3 or 5 is skipped, and a pushed 8 is recorded
    // with old score 5. Ids that are not active are skipped as well.
    if (held == nullptr || state->Score <= held->Score) continue;
    // The old score has to be recorded before the next line overwrites it.
    progressed.emplace_back(held, held->Score);
    held->Score = state->Score;
  }
  SortActiveQuests();
  if (!progressed.empty()) NotifyObservers();
  return progressed;
}

// Adds the quest to both lists without notifying, so observers learn of it at the next call that
// does.
void QuestsCache::AddQuest(const core::Json& quest_data) {
  QuestPtr quest = ReadQuest(quest_data);
  active_quests_.push_back(quest);
  all_quests_.push_back(std::move(quest));
  SortActiveQuests();
}

bool QuestsCache::IsQuestAlmostCompleted(const Quest& quest) const {
  if (quest.Completed()) return false;
  // A target of 0 or below cannot give a percentage; the points left still count.
  if (quest.TargetScore > 0) {
    const float share = static_cast<float>(quest.Score) * 100.0f / static_cast<float>(quest.TargetScore);
    if (TruncateToInt64(share) >= quests_config_.PercentageToConsiderQuestAlmostCompleted()) return true;
  }
  // Widened to 64 bits so that a negative score cannot overflow the subtraction.
  return static_cast<int64_t>(quest.TargetScore) - quest.Score <=
         quests_config_.PointsLeftToConsiderQuestAlmostCompleted();
}

}  // namespace metagame
