// The effect players' per-frame cost: one frame of 10 players of 200 looping
// actions each (alpha, move and scale in turn, each on its own object), the
// frame's other work being one canvas.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/animation_curve.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/effects/fx_effects.h"

namespace {

using framework::effects::FxAction;
using framework::effects::FxActionPlayer;

// Times whole engine frames while many looping effects run. Set-up builds one canvas with ten
// panels, gives each panel a player and 200 actions, and starts the players; the loop then only
// advances the world by a fixed step. All actions share three effect objects, while each has its
// own target, delay and place in the loop.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPlayers = 10;
constexpr int kActionsPerPlayer = 200;

void BM_AdvanceOf10PlayersWith200Actions(benchmark::State& state) {
  engine::World world;
  engine::GameObject* root = ui::CreateUiObject(world, "View");
  root->AddComponent<ui::Canvas>();
  const engine::AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
  auto alpha = std::make_shared<framework::effects::FxAlphaEffect>();
  alpha->FinalAlpha = 1;
  alpha->EaseCurve = ease;
  auto move = std::make_shared<framework::effects::FxMoveEffect>();
  move->DeltaPosition = {100, 0, 0};
  move->EaseCurve = ease;
  auto scale = std::make_shared<framework::effects::FxScaleEffect>();
  scale->FinalScale = engine::Vector3::One();
  scale->EaseCurve = ease;
  const std::shared_ptr<const framework::effects::FxEffect> kinds[] = {alpha, move, scale};
  for (int p = 0; p < kPlayers; ++p) {
    engine::GameObject* panel = ui::CreateUiObject(world, "Panel", root);
    auto* player = panel->AddComponent<FxActionPlayer>();
    for (int a = 0; a < kActionsPerPlayer; ++a) {
      FxAction action;
      action.SingleEffect = kinds[a % 3];
      // Cycles through the three kinds, so each player gets 67 alpha, 67 move and 66 scale
      // actions.
      action.BoundTransform = ui::CreateUiObject(world, "Item", panel);
      // Delays run from 0 to 0.199, so the actions are at different points of their course in a
      // given frame.
      action.delay = 0.001 * a;
      action.duration = 0.5;
      // Without looping, the last action would end at about 0.7 seconds, some 42 frames in, and
      // later iterations would time idle players.
      action.loop = true;
      player->AddAction(std::move(action));
    }
    player->Play();
  }
  // One untimed frame keeps first-frame work out of the measurement.
  world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * kPlayers * kActionsPerPlayer);
}
BENCHMARK(BM_AdvanceOf10PlayersWith200Actions);

}  // namespace
