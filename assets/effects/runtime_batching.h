#pragma once
// RuntimeBatching merges still geometry for drawing when it starts: what each
// object of `groupParents` holds below it becomes one static batch rooted at
// that object (engine::StaticBatching), and a missing entry is skipped.
// Frame-loop only.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"

namespace effects {

class RuntimeBatching : public engine::Component {
 public:
  std::vector<engine::Weak<engine::GameObject>> groupParents;

 protected:
  void Start() override;
};

}  // namespace effects
