#pragma once

// SKAdNetworkWrapper is the game's start-up step of ad-network attribution:
// Initialize starts, once per wrapper, a routine on the routine host that
// waits (testing once per frame) for the consent module, then the maker's
// analytics module, then the remote-config module to be initialised, and
// then initialises LumoSKAdNetwork. Dispose stops a waiting routine; a later
// wrapper starts again and finds the module made. Frame-loop only.

#include "core/coroutine_wrapper.h"
#include "platform/engine/routine.h"

namespace engine {
class World;
}

namespace services {

class ISKAdNetwork {
 public:
  virtual ~ISKAdNetwork() = default;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

class SKAdNetworkWrapper final : public ISKAdNetwork {
 public:
  // REQUIRES: `world` and `routines` outlive the wrapper.
  SKAdNetworkWrapper(engine::World& world, core::CoroutineWrapper& routines) : world_(world), routines_(routines) {}
  ~SKAdNetworkWrapper() override { Dispose(); }
  SKAdNetworkWrapper(const SKAdNetworkWrapper&) = delete;
  SKAdNetworkWrapper& operator=(const SKAdNetworkWrapper&) = delete;

  // Nothing when the routine was started already (running or ended).
  void Initialize() override;
  void Dispose() override;

 private:
  static engine::Routine Start(engine::World& world);

  engine::World& world_;
  core::CoroutineWrapper& routines_;
  engine::RoutineHandle handle_;
};

}  // namespace services
