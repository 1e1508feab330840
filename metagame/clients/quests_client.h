#pragma once

// QuestsClient is the long-lived client of the daily quests: it reloads the
// quest list, claims a finished quest (its reward and its season or
// quest-bag points applied at once, before the request is queued, and taken
// back when the backend refuses the claim), rerolls
// a quest, and turns the server's quest-progress push into a quests-cache
// update, analytics events and one call of the registered observer.
//
// WaitingForRefresh is set by TryRefreshQuests and cleared when its reload
// ends, whether it applied or failed for good (so the hub may ask again).
// LoadingQuests is raised before the flag is set, LoadedQuests after the
// cache was reloaded and the flag cleared. An answer or push that does not
// read changes no cache and calls nothing back. Answers still apply after
// the client is gone (the caches outlive it). Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "core/event.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/models/quest.h"
#include "metagame/models/quests_config.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace metagame {

class IQuestProgressObserver {
 public:
  virtual ~IQuestProgressObserver() = default;
  virtual void OnQuestsProgressed(const std::vector<QuestProgressInfo>& progress) = 0;
};

class IQuestsClient {
 public:
  virtual ~IQuestsClient() = default;
  virtual bool WaitingForRefresh() const = 0;
  virtual void SetWaitingForRefresh(bool value) = 0;
  virtual core::Event<>& LoadingQuests() = 0;
  virtual core::Event<>& LoadedQuests() = 0;
  virtual void GetQuests(std::function<void()> success) = 0;
  virtual void RerollQuest(const std::string& id, const std::string& location, std::function<void()> success) = 0;
  // The season points gained (0 with the season feature off). A quest
  // claimed already, or whose claim is on its way, is not claimed again (0).
  // A refusal takes back its own reward, quest-bag points and season points,
  // and makes the quest claimable again unless another claim of it stands
  // (one refused, kept and accepted on its resend).
  virtual int32_t ClaimQuest(const std::string& id, const std::string& location, std::function<void()> success) = 0;
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  virtual void TryRefreshQuests() = 0;
  // Replaces the one observer; null removes it. REQUIRES: it outlives its registration.
  virtual void RegisterUniqueObserver(IQuestProgressObserver* observer) = 0;
  virtual void Dispose() = 0;
};

class QuestsClient final : public IQuestsClient {
 public:
  static constexpr const char* kGetQuestsRoute = "metagame.questsHandler.getQuests";
  static constexpr const char* kClaimQuestRoute = "metagame.questsHandler.claimQuest";
  static constexpr const char* kRerollQuestRoute = "metagame.questsHandler.rerollQuest";
  static constexpr const char* kQuestsProgressPushRoute = "metagame.questsHandler.questsProgress";
  static constexpr const char* kPendingChestsJsonKey = "pendingChests";
  static constexpr int32_t kRefreshRetries = 3;

  // REQUIRES: every reference outlives the client.
  QuestsClient(std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
               QuestsCache& quests_cache, PlayerCache& player_cache, InventoryCache& inventory_cache,
               const IPremiumCacheReadonly& premium_cache, BagCache& bag_cache, SeasonCache& season_cache,
               const IQuestsConfig& quests_config, telemetry::IAnalytics& analytics);
  ~QuestsClient() override { Dispose(); }
  QuestsClient(const QuestsClient&) = delete;
  QuestsClient& operator=(const QuestsClient&) = delete;

  bool WaitingForRefresh() const override;
  void SetWaitingForRefresh(bool value) override;
  core::Event<>& LoadingQuests() override;
  core::Event<>& LoadedQuests() override;
  void GetQuests(std::function<void()> success) override;
  // Counts the reroll and marks the quest rerolled at once; the answer
  // reloads the cache and reports the quest that came in.
  void RerollQuest(const std::string& id, const std::string& location, std::function<void()> success) override;
  // An id without a claimable quest, or of a quest claimed already (its
  // claim may still be on its way), is logged, answers 0 and sends nothing.
  int32_t ClaimQuest(const std::string& id, const std::string& location, std::function<void()> success) override;
  void Subscribe() override;
  void Unsubscribe() override;
  void TryRefreshQuests() override;
  void RegisterUniqueObserver(IQuestProgressObserver* observer) override;
  void Dispose() override;

  // What the push does: the cache, analytics per progressed quest, the observer (an empty list too).
  void OnQuestsProgressed(const core::Json& push);

 private:
  // What the answers need; shared with the handlers in flight.
  struct Shared;

  std::shared_ptr<Shared> shared_;
};

}  // namespace metagame
