#pragma once

// Scene components of the match scenes. DiroriRoderuAppInitializer restores
// the production tuning values when it is created, so a scene that carries
// it starts from them; HierarchyDebugger marks a scene object and does
// nothing. Frame-loop only.

#include "platform/engine/component.h"

namespace front_end {

class DiroriRoderuAppInitializer final : public engine::Component {
 public:
  void InitializeLegacySettings();

 protected:
  void Awake() override { InitializeLegacySettings(); }
};

class HierarchyDebugger final : public engine::Component {};

}  // namespace front_end
