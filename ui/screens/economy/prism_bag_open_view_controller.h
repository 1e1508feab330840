#pragma once

// IPrismBagOpenViewController is the reward scene of the maxed-card trade as
// its section drives it: set up with the traded card and the options, it
// reports the option the player confirms; the caller confirms it with the
// server and answers with OnConfirmationSuccess or OnConfirmationFail (the
// server's code), after which the scene shows the summary or lets the
// player choose again. It dismisses and destroys itself when the player
// leaves the summary. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "metagame/models/player_maxed_card_trade.h"
#include "ui/framework/view_controller.h"

namespace economy {

class IPrismBagOpenViewController : public virtual framework::IViewController {
 public:
  using OptionSelected = std::function<void(const std::string& tradeOptionId)>;

  virtual void Setup(const std::string& tradedItemId, int32_t tradedQuantity,
                     const std::vector<metagame::PlayerMaxedCardTradeOption>& options,
                     OptionSelected onOptionSelected) = 0;
  virtual void OnConfirmationSuccess() = 0;
  virtual void OnConfirmationFail(const std::string& errorCode) = 0;
};

}  // namespace economy
