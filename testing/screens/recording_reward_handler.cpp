/*
 * Logs both kinds of prize presentation into one list in call order, and holds back the completion
 * of the kind without the currency animation until the test supplies the totals.
 */
#include "testing/screens/recording_reward_handler.h"

#include <utility>

namespace testing_screens {

void RecordingRewardHandler::ShowPrizes(metagame::ClaimedReward claimedReward,
                                        std::optional<engine::Vector3> position) {
  shown.push_back({std::move(claimedReward), position, true});
}

void RecordingRewardHandler::ShowPrizesWithoutCurrenciesAnimation(metagame::ClaimedReward claimedReward,
                                                                  PrizesShown completion) {
  shown.push_back({std::move(claimedReward), std::nullopt, false});
  // A second presentation before the finish replaces this completion, and the earlier one is then
  // never run.
  completion_ = std::move(completion);
}

void RecordingRewardHandler::Bind(framework::IViewController& rootController, main_hub::ICurrencyAnimator& animator,
                                  engine::Vector3 position) {
  // Just the addresses are kept, so both objects must outlive a test's use of them.
  boundRoot = &rootController;
  boundAnimator = &animator;
  boundPosition = position;
}

bool RecordingRewardHandler::FinishWithoutCurrenciesAnimation(int32_t totalGems, int32_t totalCoins) {
  PrizesShown completion = std::exchange(completion_, nullptr);
  if (!completion) return false;
  completion(totalGems, totalCoins);
  return true;
}

}  // namespace testing_screens
