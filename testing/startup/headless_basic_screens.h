#pragma once

// HeadlessBasicScreens is the basic screen factory of a world without a
// display: the window (a canvas with a camera, from a template it registers
// in the world) and the shared screens' loading view (without hints; the
// builders registered too), generic popups from an optional maker (none
// without one), and no short messages. Frame-loop only.

#include <functional>
#include <memory>

#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "platform/engine/world.h"
#include "ui/framework/shared_screens.h"

namespace testing_startup {

class HeadlessBasicScreens final : public framework::IBasicViewControllerFactory {
 public:
  using PopupMaker = std::function<std::shared_ptr<framework::IGenericPopupViewController>()>;

  static constexpr const char* kWindowTemplate = "HeadlessWindow";

  // The loading bar fills in `force_completion_seconds` once its phase ends.
  // REQUIRES: the world outlives this object.
  HeadlessBasicScreens(engine::World& world, float force_completion_seconds, PopupMaker popups = {});

  framework::CanvasView* CreateWindow() override;
  std::shared_ptr<framework::ILoadingViewController> CreateLoadingViewController() override;
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return popups_ ? popups_() : nullptr;
  }
  std::shared_ptr<framework::IShortLivedMessageViewController> CreateShortLivedMessage() override { return nullptr; }

 private:
  // Fixed after construction.
  engine::World& world_;
  // LoadingForceCompletionTime is the seconds given; hints are off.
  core::ReleaseRuntimeConfiguration configuration_;
  core::CoroutineWrapper routine_host_;
  const PopupMaker popups_;
};

}  // namespace testing_startup
