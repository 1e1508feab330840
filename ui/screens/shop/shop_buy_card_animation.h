#pragma once

// ShopBuyCardAnimation is one card flight of the shop's buy popups: Play
// puts the flying card at its source with x moved by up to kSpreadX either
// way (drawn from the world's random source), then plays its effect after
// the delay. The deal-card popup pools its flights; the rookie pack popup
// makes one per card. Frame-loop only.

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/framework/effects/fx_action_player.h"

namespace shop {

class ShopBuyCardAnimation : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Why 80: the flights of quick purchases spread over the card's width.
  static constexpr float kSpreadX = 80.0f;

  // ---- Template fields ----
  engine::Weak<framework::effects::FxActionPlayer> _animPlayer;
  engine::Weak<engine::GameObject> _transformOriginSource;
  engine::Weak<engine::GameObject> _transformOrigin;

  // The start at the source, x moved by (2r - 1) * kSpreadX, r uniform in
  // [0, 1]; then the effect after `delay`, `completion` when it ends (at
  // once without an effect).
  void Play(double delay, Action completion);
};

}  // namespace shop
