#pragma once

// RecordingEconomyFactory builds recording popups for the economy popups'
// tests: each gems promotion is a RecordingGemsPromotionPopup named
// "GemsPromotion" on the given log, kept as the last one built.

#include <memory>

#include "testing/main_hub/recording_tabs.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "ui/screens/economy/economy_view_controller_factory.h"

namespace testing_main_hub {

class RecordingEconomyFactory final : public economy::IEconomyViewControllerFactory {
 public:
  // Registers the recording popups' template with `world`.
  RecordingEconomyFactory(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {
    RegisterRecordingTabTemplates(world);
  }

  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController*) override {
    gemsPromotion = std::make_shared<RecordingGemsPromotionPopup>(world_, "GemsPromotion", log_);
    return gemsPromotion;
  }

  std::shared_ptr<RecordingGemsPromotionPopup> gemsPromotion;

 private:
  engine::World& world_;
  const TabLog log_;
};

}  // namespace testing_main_hub
