#pragma once

// A match's game loop: the object that lives in the scene while a match
// runs, is started and stopped as a whole, and whose scene object goes with
// the match. Client and match server share these types. IGameLoop is the
// contract; GameLoopBase is the scene-component base of the concrete loops
// (the loop's scene object is the component's own); GameLoop is a plain
// component loop that computes nothing but tags the log lines of its steps.
// A component loop is inactive from creation until Start: its object is
// deactivated, so the world runs none of its steps. Destroying it clears its
// start and stop actions. Frame-loop only.

#include <functional>

#include "core/logging/log_enrichers.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace match_loop {

using Action = std::function<void()>;

class IGameLoop {
 public:
  virtual ~IGameLoop() = default;
  // Run by Start after activating; empty: none.
  virtual const Action& OnStart() const = 0;
  virtual void SetOnStart(Action action) = 0;
  // Run by Stop after deactivating; empty: none.
  virtual const Action& OnStop() const = 0;
  virtual void SetOnStop(Action action) = 0;
  // Tag every log line written inside the loop's steps.
  virtual const core::LogEnrichers& LogEnrichers() const = 0;
  virtual void SetLogEnrichers(core::LogEnrichers enrichers) = 0;
  // The scene object that carries the loop.
  virtual engine::GameObject& GetGameObject() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

class GameLoopBase : public engine::Component, public IGameLoop {
 public:
  engine::GameObject& GetGameObject() const override { return engine::Component::GetGameObject(); }
};

// The loop properties as plain stored values, for the loops built on `Base`.
template <typename Base>
class StoredLoopProperties : public Base {
 public:
  const Action& OnStart() const override { return on_start_; }
  void SetOnStart(Action action) override { on_start_ = std::move(action); }
  const Action& OnStop() const override { return on_stop_; }
  void SetOnStop(Action action) override { on_stop_ = std::move(action); }
  const core::LogEnrichers& LogEnrichers() const override { return log_enrichers_; }
  void SetLogEnrichers(core::LogEnrichers enrichers) override { log_enrichers_ = std::move(enrichers); }

 protected:
  void ClearActions() {
    on_start_ = nullptr;
    on_stop_ = nullptr;
  }

  // Frame-loop state.
  Action on_start_;
  Action on_stop_;
  core::LogEnrichers log_enrichers_;
};

class GameLoop : public StoredLoopProperties<GameLoopBase> {
 public:
  void Start() override;
  void Stop() override;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { ClearActions(); }
};

// Activates `loop`'s object, then runs `onStart` when set; Stop the same
// with deactivation. Shared by every component loop.
void StartLoopObject(engine::GameObject& object, const Action& onStart);
void StopLoopObject(engine::GameObject& object, const Action& onStop);

}  // namespace match_loop
