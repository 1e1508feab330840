#pragma once

// ICharacterMenuVisual marks the component of the hub's 3D menu character:
// the camera rig finds it on the character's object and shows, hides,
// moves, parents and destroys that object. The team screens' menu character
// derives from it. Frame-loop only.

#include "platform/engine/component.h"

namespace main_hub {

class ICharacterMenuVisual : public engine::Component {
 protected:
  ICharacterMenuVisual() = default;
};

}  // namespace main_hub
