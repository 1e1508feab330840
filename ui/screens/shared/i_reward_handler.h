#pragma once

// IRewardHandler presents a reward that the server has already granted, as
// the main hub and the season reward track use it: the fixed prize screen
// with the items and currencies, then the opening of every pending bag the
// reward brought (opening each on the server meanwhile and raising BagOpened
// with its prize), then every new skin, and at the end either the coins and
// gems flying into the wallet (ShowPrizes) or a completion with the totals
// granted, for the caller to animate (ShowPrizesWithoutCurrenciesAnimation).
// The screen factory's RewardHandler implements it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/event.h"
#include "metagame/caches/reward_claimer.h"
#include "metagame/models/bag_prize.h"
#include "platform/engine/vector.h"
#include "ui/framework/view_controller.h"

namespace main_hub {
class ICurrencyAnimator;
}

namespace shared {

class IRewardHandler {
 public:
  // The gems and the coins granted by the reward and by the bags opened while it was shown.
  using PrizesShown = std::function<void(int32_t totalGems, int32_t totalCoins)>;

  virtual ~IRewardHandler() = default;

  // Raised once for each bag opened during a presentation, with its prize.
  virtual core::Event<const metagame::BagPrize&>& BagOpened() = 0;
  // The whole presentation, then the wallet's fly-in of the gems and coins
  // granted, from `position` or, for none, from the position given to Bind.
  // REQUIRES: Bind was called.
  virtual void ShowPrizes(metagame::ClaimedReward claimedReward, std::optional<engine::Vector3> position) = 0;
  // The whole presentation, then `completion` (may be empty) with the totals.
  // REQUIRES: Bind was called.
  virtual void ShowPrizesWithoutCurrenciesAnimation(metagame::ClaimedReward claimedReward, PrizesShown completion) = 0;
  // The controller the reward screens are presented on, the wallet's
  // animator and the default origin of its fly-in. REQUIRES: both outlive
  // every presentation.
  virtual void Bind(framework::IViewController& rootController, main_hub::ICurrencyAnimator& animator,
                    engine::Vector3 position) = 0;
};

}  // namespace shared
