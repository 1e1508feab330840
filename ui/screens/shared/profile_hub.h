#pragma once

// IProfileHub is the profile popup hub as the screens that open it see it
// (the rankings, the home screen): a screen they present over themselves
// with a close action, which the hub runs once when it closes. The social
// screens implement it; the screen factory builds it. Frame-loop only.

#include <functional>

#include "ui/framework/view_controller.h"

namespace social {

class IProfileHub : public virtual framework::IViewController {
 public:
  virtual void SetCloseCallback(std::function<void()> callback) = 0;
};

}  // namespace social
