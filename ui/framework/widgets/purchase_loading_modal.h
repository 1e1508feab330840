#pragma once

// PurchaseLoadingModal is the overlay a shop cell shows while its purchase is
// under way: a loading panel whose ball turns endlessly, one full turn every
// kTurnSeconds of game time, while the modal is active. Inactive, the panel is
// hidden and the ball stands still where it stopped. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"

namespace framework::widgets {

class PurchaseLoadingModal final : public engine::Component {
 public:
  // Why 1.5 s: the loading ball's turn as the art was drawn for.
  static constexpr float kTurnSeconds = 1.5f;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _loadingPanel;
  engine::Weak<engine::GameObject> _ball;

  // True shows the panel and starts the turning; false hides it and stops.
  void SetActive(bool active);
  bool IsActive() const { return active_; }

 protected:
  void Update() override;

 private:
  bool active_ = false;
};

}  // namespace framework::widgets
