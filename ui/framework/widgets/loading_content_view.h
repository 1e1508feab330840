#pragma once

// LoadingContentView is a loading placeholder: its own object, shown and
// hidden by the screens while content loads. Frame-loop only.

#include "platform/engine/component.h"

namespace framework::widgets {

class LoadingContentView : public engine::Component {
 public:
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetActive(bool active);
};

}  // namespace framework::widgets
