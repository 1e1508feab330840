#pragma once

// TourInfoViewController is the popup that tells what a tour offers: its
// number, its card-level cap, and one row for each bag it can win (the free
// bag, then the silver, gold, platinum and king match bags) with the bag's
// art and card counts for this tour. The contents are built once, at
// construction. Present plays the enter transition; closing (its control or
// the back key) plays it in reverse and then raises Closed, on which the
// presenting screen dismisses and destroys it. A bag the configuration
// lacks, or one without this tour's prizes, shows an empty row and is
// logged. Frame-loop only.

#include <string>

#include "assets/items/bag_assets_factory.h"
#include "core/event.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/tour_info_view.h"

namespace main_hub {

class TourInfoViewController : public framework::ViewControllerImplementation<TourInfoView> {
 public:
  // The rows' art names, in order; the first is the free bag, the others
  // the match bags of that type.
  static constexpr const char* kBagArt[] = {"sponsor", "silver", "gold", "platinum", "king"};

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does) and fills it. REQUIRES: every reference outlives the popup.
  TourInfoViewController(engine::World& world, const std::string& viewTemplate,
                         const assets::BagAssetsFactory& bagAssetsFactory, const metagame::IBagsConfig& bagsConfig,
                         metagame::IMetagameLocalization& texts, metagame::TourConfig tour);

  void Present() override;
  void Dismiss() override {}
  void Back() override { OnClose(); }
  void OnClose();

  const metagame::TourConfig& Tour() const { return _tourConfig; }

  core::Event<> Closed;

 private:
  void Fill();

  // Fixed after construction.
  const assets::BagAssetsFactory& _bagAssetsFactory;
  const metagame::IBagsConfig& _bagsConfig;
  const metagame::TourConfig _tourConfig;
  core::Subscription closed_;
};

}  // namespace main_hub
