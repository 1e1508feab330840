/*
 * Every finished step goes through SendStep, which moves the local progress on and then queues the
 * request. The plain and the reward variants differ in what they send and which callbacks they
 * attach. The upgrade-card and open-bag steps first compare the cached tutorial and step with the
 * ones they belong to. Opening a bag does the rest of its work, on gems, slot and prize, when the
 * answer arrives.
 */
#include "metagame/clients/tutorial_client.h"

#include <optional>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {

void TutorialClient::SendStep(Tutorials tutorial, int32_t step, std::optional<bool> use_gems,
                              core::QueueSuccess on_answer, core::QueueFailure on_failure) {
  const std::string id = TutorialUtils::GetTutorialId(tutorial);
  // Step 1 is stored and sent as 2. Storing it before the answer makes the step checks below turn
  // away a repeated call while the request still waits.
  _tutorialCache.SetTutorialStep(id, step + 1);
  core::Json body{{"id", id}, {"step", step + 1}};
  // An absent value leaves the field out, while false is sent as false.
  if (use_gems) body["useGem"] = *use_gems;
  _queue.Request(kFinishTutorialStepRoute, BodyOf(std::move(body)), std::move(on_answer), std::move(on_failure));
}

void TutorialClient::FinishTutorialStep(Tutorials tutorial, int32_t step, std::function<void()> success) {
  SendStep(tutorial, step, std::nullopt, [success = std::move(success)](const core::Json&) {
    if (success) success();
  });
}

void TutorialClient::FinishTutorialStepWithReward(Tutorials tutorial, int32_t step,
                                                  std::function<void(const core::Json&)> success, bool use_gems,
                                                  std::function<void()> failure) {
  // Stays empty when the caller gave no failure, so the queue does not get a wrapper around an
  // empty function.
  core::QueueFailure on_failure;
  if (failure) on_failure = [failure = std::move(failure)](const std::string&, const core::Json&) { failure(); };
  SendStep(
      tutorial, step, use_gems,
      [success = std::move(success)](const core::Json& payload) {
        if (success) success(payload);
      },
      std::move(on_failure));
}

void TutorialClient::FinishTutorialUpgradeCardStep(std::function<void()> success) {
  constexpr Tutorials kUpgrade = Tutorials::MetagameUpgradeTutorial;
  // Sending stores step 2, so a second call stops here.
  if (GetCurrentTutorial() != kUpgrade || GetTutorialStep(kUpgrade) != 1) return;
  FinishTutorialStep(kUpgrade, 1, std::move(success));
}

void TutorialClient::FinishTutorialOpenBagStep(Tutorials tutorial, bool force_open, int32_t index,
                                               OpenBagSuccess success, const core::IClock& clock) {
  if (GetCurrentTutorial() != tutorial || GetTutorialStep(tutorial) != GetOpenBagStep(tutorial)) return;
  // The answer lambda captures the caches themselves and not `this`, so it does not go through the
  // client when it runs.
  PlayerCache& player_cache = _playerCache;
  BagCache& bag_cache = _bagCache;
  const IBagsConfig& bags_config = _bagsConfig;
  const core::IClock* answer_clock = &clock;
  FinishTutorialStepWithReward(
      tutorial, GetOpenBagStep(tutorial),
      [&player_cache, &bag_cache, &bags_config, answer_clock, index,
       success = std::move(success)](const core::Json& payload) {
        // Read before anything changes: without a prize, no gems are taken and the slot stays
        // filled.
        const std::optional<BagPrize> prize = TryRead(kFinishTutorialStepRoute, [&] { return BagPrize(payload); });
        if (!prize) return;
        const std::vector<MatchBag>& bags = bag_cache.MatchBags();
        // Checked now because the bags may have changed while the request waited. With two bags, 0
        // and 1 pass while -1 and 2 stop here.
        if (index < 0 || static_cast<size_t>(index) >= bags.size()) {
          core::Logger::LogError("Tutorial bag opening: no bag slot {index}", index);
          return;
        }
        const MatchBag& bag = bags[static_cast<size_t>(index)];
        const MatchBagConfigPtr bag_config = bags_config.GetMatchBagConfigWithType(bag.Type());
        int32_t gems = 0;
        if (bag_config) {
          // Priced before CollectedPrize below, since `bag` refers to an entry of the cache's own
          // list.
          gems = MetagameUtils::GetHardCurrencyAmountToForceOpen(bags_config, bag.GetBagState(*answer_clock),
                                                                 bag.UnlockAt(), *bag_config, *answer_clock);
        } else {
          // The opening still goes on: the slot is emptied and the prize handed over, at a cost of
          // 0 gems.
          core::Logger::LogError("Tutorial bag opening: no config for bag type {bagType}; no gems taken", bag.Type());
        }
        if (gems != 0) player_cache.RemoveHardCurrency(gems);
        bag_cache.CollectedPrize(index);
        // Points at a local value, so the receiver must copy the prize to keep it after the
        // callback.
        if (success) success(&*prize);
      },
      force_open, nullptr);
}

void TutorialClient::CompleteTutorial() {
  constexpr Tutorials kFinished = Tutorials::FinishedOnboarding;
  // The last index is 0 here and SendStep adds one, which gives step 1. There is no check of the
  // current tutorial, so each call sends a request.
  FinishTutorialStep(kFinished, TutorialUtils::GetLastStepIndex(TutorialUtils::GetTutorialId(kFinished)), nullptr);
}

}  // namespace metagame
