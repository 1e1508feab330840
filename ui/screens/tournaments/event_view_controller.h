#pragma once

// IEventViewController marks every screen the hub's events tab may host:
// the tournament, sign-up and loading screens and the teasers. Declared
// here, below the tournament screens that implement it; it adds nothing to
// IViewController.

#include "ui/framework/view_controller.h"

namespace tournaments {

class IEventViewController : public virtual framework::IViewController {};

}  // namespace tournaments
