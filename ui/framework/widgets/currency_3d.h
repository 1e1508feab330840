#pragma once

// Currency3D is the component on each icon of a currency fly-in (coins, gems,
// quest points, season-track points): an object that can only be shown and
// hidden. Its look comes from its template. Frame-loop only.

#include "platform/engine/component.h"

namespace framework::widgets {

class Currency3D : public engine::Component {
 public:
  // Activates the icon's object.
  void Show();
  // Deactivates it.
  void Hide();
};

}  // namespace framework::widgets
