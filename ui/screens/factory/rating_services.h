#pragma once

// One rating service as its two callers see it: the match flow asks the
// whole service, the hub's popups only its prompts. Both point at the same
// object, made by the game initializer above the screens.

#include <memory>

#include "ui/screens/main_hub/main_hub_popup_screens.h"

namespace services {
class IRating;
}  // namespace services

namespace screens {

struct RatingServices {
  std::shared_ptr<services::IRating> rating;
  std::shared_ptr<main_hub::IRatingPrompts> prompts;
};

}  // namespace screens
