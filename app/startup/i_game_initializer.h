#pragma once

// IGameInitializer is the composition root of one login as the entry object
// drives it: started once with the progress record of its start, destroyed
// on restart, and told of focus, pause, quit and the entry object's end.
// Frame-loop only.

#include <memory>

#include "app/startup/initialization_progress.h"

namespace startup {

class IGameInitializer {
 public:
  virtual ~IGameInitializer() = default;
  virtual void Initialize(std::shared_ptr<InitializationProgress> progress) = 0;
  // Tears the login down; the instance is not used again.
  virtual void Destroy() = 0;
  virtual void OnApplicationFocus(bool focus) = 0;
  virtual void OnApplicationPause(bool pause) = 0;
  virtual void OnApplicationQuit() = 0;
  virtual void OnDestroy() = 0;
};

}  // namespace startup
