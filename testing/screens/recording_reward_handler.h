#pragma once

// RecordingRewardHandler is the reward presentation of tests: it keeps what
// it was bound to and every reward it was asked to show, raises BagOpened
// when the test opens a bag, and runs the completion of the last
// presentation without the wallet's fly-in when the test finishes it.
// Frame-loop only; nothing runs inside a call.

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/screens/shared/i_reward_handler.h"

namespace testing_screens {

class RecordingRewardHandler final : public shared::IRewardHandler {
 public:
  struct Shown {
    metagame::ClaimedReward reward;
    // ShowPrizes: its position; ShowPrizesWithoutCurrenciesAnimation: none.
    std::optional<engine::Vector3> position;
    bool withCurrenciesAnimation = true;
  };

  core::Event<const metagame::BagPrize&>& BagOpened() override { return bag_opened_; }
  void ShowPrizes(metagame::ClaimedReward claimedReward, std::optional<engine::Vector3> position) override;
  void ShowPrizesWithoutCurrenciesAnimation(metagame::ClaimedReward claimedReward, PrizesShown completion) override;
  void Bind(framework::IViewController& rootController, main_hub::ICurrencyAnimator& animator,
            engine::Vector3 position) override;

  // ---- Test verbs ----
  void OpenBag(const metagame::BagPrize& prize) { bag_opened_.Raise(prize); }
  // Runs the pending completion once; false when there is none.
  bool FinishWithoutCurrenciesAnimation(int32_t totalGems, int32_t totalCoins);

  std::vector<Shown> shown;
  // What Bind gave, none before.
  framework::IViewController* boundRoot = nullptr;
  main_hub::ICurrencyAnimator* boundAnimator = nullptr;
  std::optional<engine::Vector3> boundPosition;

 private:
  core::Event<const metagame::BagPrize&> bag_opened_;
  PrizesShown completion_;
};

}  // namespace testing_screens
