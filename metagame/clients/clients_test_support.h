/*
 * Turns effects that clients leave in caches and analytics into plain values a test can compare.
 * Both types collect while the client runs and hand over their results through Take, which also
 * resets them, so successive calls cover separate stretches of a test.
 */
#pragma once

// Shared by the business-client tests: an observer that counts a cache's
// notifications, and the analytics service's quest operations recorded with
// the arguments the clients pass (every other operation does nothing).

#include <string>
#include <utility>
#include <vector>

#include "core/metagame_cache.h"
#include "telemetry/analytics_interface/null_analytics.h"

namespace metagame::testing {

template <typename T>
class NotificationCounter {
 public:
  // The callback holds this object's address, so the counter must stay where it was built. A copy
  // would share the observer, which would go on counting into the first object.
  explicit NotificationCounter(core::MetagameCache<T>& cache)
      : observer_(core::MakeCacheObserver<T>([this](const T&) { ++count_; })) {
    cache.AddCacheObserverCallback(observer_, true);
  }
  // The notifications since the last call.
  int Take() { return std::exchange(count_, 0); }

 private:
  // Declared before the observer, so it is zero before the callback that raises it exists.
  int count_ = 0;
  core::CacheObserver<T> observer_;
};

// "Name:quest id" (or "Name:source amount") per quest operation, in order.
class QuestAnalyticsRecord final : public telemetry::NullAnalytics {
 public:
  // The three scores are written as passed, not computed: 3, 2 and 5 for a finished quest "q1"
  // give "QuestsProgress:q1 3+2=5 done", and a wrong total would show in the text.
  void QuestsProgress(metagame::QuestType, const std::string& quest_id, const std::string&, const std::string&,
                      int32_t previous_score, int32_t delta_score, int32_t current_score, int32_t,
                      bool completed) override {
    calls.push_back("QuestsProgress:" + quest_id + " " + std::to_string(previous_score) + "+" +
                    std::to_string(delta_score) + "=" + std::to_string(current_score) + (completed ? " done" : ""));
  }
  void QuestCompletion(metagame::QuestType, const std::string& quest_id, const std::string&, const std::string&,
                       int32_t, const std::string&, int32_t) override {
    calls.push_back("QuestCompletion:" + quest_id);
  }
  void QuestsClaimReward(metagame::QuestType, const std::string& quest_id, const std::string&,
                         const std::string& difficulty, const std::string& reward_type,
                         int32_t reward_amount) override {
    calls.push_back("QuestsClaimReward:" + quest_id + " " + difficulty + " " + reward_type + " " +
                    std::to_string(reward_amount));
  }
  // The source is written as its enumerator's number, so reordering that enum changes the expected
  // text.
  void BattlePassProgress(telemetry::SeasonPointsSource source,
                          const metagame::RewardsTrack::Progress& progress) override {
    calls.push_back("BattlePassProgress:" + std::to_string(static_cast<int>(source)) + " " +
                    std::to_string(progress.Amount));
  }
  // The old quest stands first, as in "q1>q2", so swapped arguments show.
  void SubscriptionUseQuestRerollPerk(const std::string& location, const metagame::Quest& old_quest,
                                      const metagame::Quest& new_quest) override {
    calls.push_back("SubscriptionUseQuestRerollPerk:" + location + " " + old_quest.Id + ">" + new_quest.Id);
  }
  void SubscriptionUsePremiumQuestPerk(const std::string& location, const metagame::Quest& quest) override {
    calls.push_back("SubscriptionUsePremiumQuestPerk:" + location + " " + quest.Id);
  }

  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  // All operations share this one list, which keeps the order between different kinds of call.
  std::vector<std::string> calls;
};

}  // namespace metagame::testing
