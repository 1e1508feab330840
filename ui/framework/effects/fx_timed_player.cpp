#include "ui/framework/effects/fx_timed_player.h"

#include <memory>
#include <utility>

#include "platform/engine/animation_curve.h"
#include "ui/framework/effects/fx_effects.h"

namespace framework::effects {

FxActionPlayer* AddTimedPlayer(engine::GameObject& host, engine::GameObject& target, const std::string& name,
                               double seconds) {
  auto scale = std::make_shared<FxScaleEffect>();
  scale->StartScale = engine::Vector3::One();
  scale->FinalScale = engine::Vector3::One();
  scale->EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  FxAction action;
  action.SingleEffect = std::move(scale);
  action.BoundTransform = &target;
  action.actionName = name;
  action.duration = seconds;
  auto* player = host.AddComponent<FxActionPlayer>();
  player->AddAction(std::move(action));
  return player;
}

}  // namespace framework::effects
