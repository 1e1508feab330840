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

class NullGameLoop final : public IGameLoop {
 public:
  static constexpr const char* kObjectName = "NullLoop";

  explicit NullGameLoop(engine::World& world) : object_(world.CreateGameObject(kObjectName)) {}

  const Action& OnStart() const override { return on_start_; }
  void SetOnStart(Action action) override { on_start_ = std::move(action); }
  const Action& OnStop() const override { return on_stop_; }
  void SetOnStop(Action action) override { on_stop_ = std::move(action); }
  const core::LogEnrichers& LogEnrichers() const override { return log_enrichers_; }
  void SetLogEnrichers(core::LogEnrichers enrichers) override { log_enrichers_ = std::move(enrichers); }
  // REQUIRES: the object has not been destroyed yet.
  engine::GameObject& GetGameObject() const override { return *object_.Get(); }
  void Start() override {}
  void Stop() override {}

 private:
  engine::Weak<engine::GameObject> object_;
  Action on_start_;
  Action on_stop_;
  core::LogEnrichers log_enrichers_;
};

}  // namespace match_loop
