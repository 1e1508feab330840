#pragma once

// The builders of the small 3D scenes that render a model into a texture
// shown by the interface: UIRacketBuilder places a consumable item's model,
// UITournamentBagBuilder a tournament reward bag's; Animate replays the
// scene's sequence from its start. Models are never removed by the
// builders. Frame-loop only.

#include "assets/items/tournament_assets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/sequence_director.h"

namespace framework::widgets {

class UIRacketBuilder : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> racketContainer;
  engine::Weak<engine::GameObject> racketContainer2;
  engine::Weak<ui::SequenceDirector> director;

  // Moves `model` under racketContainer (keeping its world orientation and
  // scale), at local position zero, turned 180 degrees about z. The alpha and
  // shadow arguments have no effect.
  void Setup(engine::GameObject& model, float alpha, bool shadowEnabled);
  // The same under racketContainer2, with no local rotation.
  void SetupAlternate(engine::GameObject& model, float alpha, bool shadowEnabled);
  void Animate();
};

class UITournamentBagBuilder : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> bagContainer;
  engine::Weak<ui::SequenceDirector> director;

  // A new instance of the bag's model under bagContainer at local position
  // zero and scale one; null (with a log) when the assets name no model or
  // there is no container.
  engine::GameObject* Setup(const assets::TournamentBagAssets& assets);
  void Animate();
};

}  // namespace framework::widgets
