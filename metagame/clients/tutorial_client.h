#pragma once

// TutorialClient records the player's progress through the onboarding
// tutorials: finishing step n stores n + 1 in the tutorial cache before the
// request is queued and sends n + 1; a stored step is never undone. The
// upgrade-card step counts only at the upgrade tutorial's step 1, the
// open-bag step only for the current tutorial at its step 0; in every other
// case nothing is sent and nothing is called back. The open-bag answer takes
// the gems to force the bag open as priced from the bag's state when the
// answer comes, empties its slot and hands on the prize; an answer that does
// not read, or a slot no longer held, changes no cache and calls nothing.
//
// NullTutorialClient sends nothing and calls every callback at once (an
// empty object, no prize). Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/clock.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/tutorial_utils.h"

namespace metagame {

class ITutorialClient {
 public:
  // The prize drawn; null from the null client.
  using OpenBagSuccess = std::function<void(const BagPrize*)>;

  virtual ~ITutorialClient() = default;
  // `step` is the step just finished, counted from 0.
  virtual void FinishTutorialStep(Tutorials tutorial, int32_t step, std::function<void()> success) = 0;
  // `failure` (may be empty) runs when the queue gives the request up; a later success may still follow.
  virtual void FinishTutorialStepWithReward(Tutorials tutorial, int32_t step,
                                            std::function<void(const core::Json&)> success, bool use_gems,
                                            std::function<void()> failure) = 0;
  virtual void FinishTutorialUpgradeCardStep(std::function<void()> success) = 0;
  // `index` is the bag's slot in MatchBags. REQUIRES: `clock` outlives the answer.
  virtual void FinishTutorialOpenBagStep(Tutorials tutorial, bool force_open, int32_t index, OpenBagSuccess success,
                                         const core::IClock& clock) = 0;
  virtual void CompleteTutorial() = 0;
};

class TutorialClient final : public ITutorialClient {
 public:
  static constexpr const char* kFinishTutorialStepRoute = "metagame.playerHandler.finishTutorialStep";

  // REQUIRES: every reference outlives the client and its answers.
  TutorialClient(TutorialCache& tutorial_cache, PlayerCache& player_cache, BagCache& bag_cache,
                 const IBagsConfig& bags_config, core::IMetagameClientQueue& queue)
      : _tutorialCache(tutorial_cache),
        _playerCache(player_cache),
        _bagCache(bag_cache),
        _bagsConfig(bags_config),
        _queue(queue) {}

  void FinishTutorialStep(Tutorials tutorial, int32_t step, std::function<void()> success) override;
  void FinishTutorialStepWithReward(Tutorials tutorial, int32_t step, std::function<void(const core::Json&)> success,
                                    bool use_gems, std::function<void()> failure) override;
  void FinishTutorialUpgradeCardStep(std::function<void()> success) override;
  void FinishTutorialOpenBagStep(Tutorials tutorial, bool force_open, int32_t index, OpenBagSuccess success,
                                 const core::IClock& clock) override;
  // Stores and sends step 1 of "finished_tutorial".
  void CompleteTutorial() override;

  Tutorials GetCurrentTutorial() { return _tutorialCache.GetCurrentTutorial(); }
  int32_t GetTutorialStep(Tutorials tutorial) { return _tutorialCache.GetTutorialStep(tutorial); }
  static int32_t GetOpenBagStep(Tutorials) { return 0; }

 private:
  // Stores step + 1, then queues "id", that step and "useGem" when given.
  void SendStep(Tutorials tutorial, int32_t step, std::optional<bool> use_gems, core::QueueSuccess on_answer,
                core::QueueFailure on_failure = nullptr);

  TutorialCache& _tutorialCache;
  PlayerCache& _playerCache;
  BagCache& _bagCache;
  const IBagsConfig& _bagsConfig;
  core::IMetagameClientQueue& _queue;
};

class NullTutorialClient final : public ITutorialClient {
 public:
  void FinishTutorialStep(Tutorials, int32_t, std::function<void()> success) override {
    if (success) success();
  }
  void FinishTutorialStepWithReward(Tutorials, int32_t, std::function<void(const core::Json&)> success, bool,
                                    std::function<void()>) override {
    if (success) success(core::Json::object());
  }
  void FinishTutorialUpgradeCardStep(std::function<void()> success) override {
    if (success) success();
  }
  void FinishTutorialOpenBagStep(Tutorials, bool, int32_t, OpenBagSuccess success, const core::IClock&) override {
    if (success) success(nullptr);
  }
  void CompleteTutorial() override {}
};

}  // namespace metagame
