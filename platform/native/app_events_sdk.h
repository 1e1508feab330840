#pragma once

// IAppEventsSdk is the social network's app-events SDK as the app reaches
// it: an asynchronous initialisation, whether it has completed, the
// app-activation event and the data-processing options (an empty list: no
// limit on data use). The initialisation's callback runs once, later, on
// the frame loop.
//
// HttpAppEventsSdk (http_services.h) is the real one. Outside a device build
// DesktopAppEventsSdk keeps the last calls (recent_calls.h) and completes the
// initialisation only when a test says so. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/bridge_slot.h"
#include "platform/native/recent_calls.h"

namespace native {

class IAppEventsSdk {
 public:
  virtual ~IAppEventsSdk() = default;
  virtual void Init(std::function<void()> on_initialized) = 0;
  virtual bool IsInitialized() = 0;
  virtual void ActivateApp() = 0;
  virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
};

class DesktopAppEventsSdk final : public IAppEventsSdk {
 public:
  void Init(std::function<void()> on_initialized) override {
    ++init_calls;
    pending_ = std::move(on_initialized);
  }
  bool IsInitialized() override { return initialized_; }
  void ActivateApp() override { ++activations; }
  void SetDataProcessingOptions(const std::vector<std::string>& options) override {
    data_processing_options.push_back(options);
  }

  // Test hook: ends a pending initialisation and runs its callback.
  void CompleteInit() {
    initialized_ = true;
    if (auto done = std::exchange(pending_, nullptr)) done();
  }

  int init_calls = 0;
  int activations = 0;
  RecentCalls<std::vector<std::string>> data_processing_options;

 private:
  bool initialized_ = false;
  std::function<void()> pending_;
};

inline IAppEventsSdk& AppEventsSdkOf(engine::World& world) {
  return *BridgeOf<IAppEventsSdk>(world, [] { return std::make_shared<DesktopAppEventsSdk>(); });
}
// REQUIRES: sdk is not null.
inline void InstallAppEventsSdk(engine::World& world, std::shared_ptr<IAppEventsSdk> sdk) {
  InstallBridge(world, std::move(sdk));
}

}  // namespace native
