#pragma once

// RecordingGemsPromotion records each promotion asked for as "<missing gems> at <location>" and keeps the last
// close action, which a test runs as the player closing the promotion.

#include <functional>
#include <string>
#include <vector>

#include "ui/screens/match_flow/gems_promotion_presenter.h"

namespace testing_screens {

class RecordingGemsPromotion final : public match_flow::IGemsPromotionPresenter {
 public:
  std::vector<std::string> shown;
  std::function<void()> closed;

  void ShowGemsPromotion(shared::IWalletViewController*, int32_t missingGems, const std::string& location,
                         std::function<void()> onClosed) override {
    shown.push_back(std::to_string(missingGems) + " at " + location);
    closed = std::move(onClosed);
  }
};

}  // namespace testing_screens
