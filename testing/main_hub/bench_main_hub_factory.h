#pragma once

// BenchMainHubViewControllerFactory builds the hub's screens as the screen
// factory does, from the templates the view bundle names, with the given
// texts; it counts what it built. Frame-loop only.

#include <memory>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/world.h"
#include "ui/screens/main_hub/main_hub_view_controller_factory.h"

namespace testing_main_hub {

class BenchMainHubViewControllerFactory final : public main_hub::IMainHubViewControllerFactory {
 public:
  // Every reference outlives this object.
  BenchMainHubViewControllerFactory(engine::World& world, const assets::IAssetBundleWrapper& views,
                                    metagame::IMetagameLocalization& texts)
      : world_(world), views_(views), texts_(texts) {}

  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> CreateRemoteDownloadPopupViewController() override;

  int created = 0;

 private:
  engine::World& world_;
  const assets::IAssetBundleWrapper& views_;
  metagame::IMetagameLocalization& texts_;
};

}  // namespace testing_main_hub
