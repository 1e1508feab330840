#pragma once

// NullGameLoop stands in where the engine's frame loop already drives the
// match: a plain object whose Start and Stop do nothing and whose
// properties read back what was set. It makes its own empty scene object,
// "NullLoop", at construction; that object stays until the match that
// holds the loop destroys it. Frame-loop only.

#include "match/loop/game_loop.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"

namespace match_loop {

class NullGameLoop final : public StoredLoopProperties<IGameLoop> {
 public:
  static constexpr const char* kObjectName = "NullLoop";

  explicit NullGameLoop(engine::World& world) : object_(world.CreateGameObject(kObjectName)) {}

  // REQUIRES: the object has not been destroyed yet.
  engine::GameObject& GetGameObject() const override { return *object_.Get(); }
  void Start() override {}
  void Stop() override {}

 private:
  engine::Weak<engine::GameObject> object_;
};

}  // namespace match_loop
