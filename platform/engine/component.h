#pragma once

// Component is the base of everything that acts on a GameObject: game code
// derives from it and overrides the hooks below, which the World calls on
// the frame loop in one fixed order. A component belongs to exactly one
// GameObject of one World for its whole life; it is created by
// GameObject::AddComponent<T>() and destroyed through the World.
//
// Lifecycle of an engine object, in order (component_lifecycle_test records it):
//  1. Constructed by AddComponent; it has no GameObject yet inside its
//     constructor.
//  2. Awake, once, when its GameObject is first active in the hierarchy:
//     inside AddComponent, or, for objects built by a template or scene
//     builder, after the builder has added every component, or when the
//     object is activated later.
//  3. OnEnable, right after Awake and on every later enabling, whenever the
//     component is enabled and its object active in the hierarchy.
//  4. Start, once, before its first FixedUpdate or Update: at the start of
//     the next fixed step or update phase after its first OnEnable.
//  5. FixedUpdate on every fixed step, then Update and LateUpdate on every
//     frame, while enabled and active (order within a frame: World::RunFrame).
//  6. OnDisable, when disabled, when its object is deactivated, and before
//     destruction; only after an OnEnable.
//  7. OnDestroy, once, when destroyed and only if Awake ran; then its
//     routines and delayed calls end and it is freed (Weak handles answer null).
// OnApplicationFocus, OnApplicationPause and OnApplicationQuit reach the
// enabled components of active objects when the World raises them.
//
// An error thrown by a hook is written to the world's console and the frame
// goes on with the next call. Frame-loop only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/engine/weak.h"

namespace engine {

class ComponentTypeCache;
class GameObject;
class Transform;
class World;

// The per-frame passes a component takes part in only when its type
// overrides the hook (GameObject::AddComponent tells from the type).
enum ComponentPass : uint8_t { kFixedUpdatePass = 0, kUpdatePass = 1, kLateUpdatePass = 2 };
inline constexpr int kComponentPassCount = 3;
inline constexpr uint8_t kAllComponentPasses = (1u << kComponentPassCount) - 1;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& GetGameObject() const { return *game_object_; }
  Transform& GetTransform() const;
  World& GetWorld() const { return *world_; }
  // The GameObject's name.
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  // Runs OnEnable / OnDisable at once when the object is active.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Starts `routine` hosted by this component; its first step runs inside the
  // call. Returns its handle, or an empty handle (and runs nothing) when the
  // routine is empty or this component's object is inactive (the refusal is
  // logged as an error, as a routine cannot live on an inactive object).
  RoutineHandle StartRoutine(Routine routine);
  // Ends the routine when it is still running on this component; otherwise
  // does nothing. A routine stopping itself ends at its next wait.
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Named delayed calls: runs `call` after `seconds` of game time, in the
  // routine-and-timer phase of the first frame whose time has reached it and
  // never inside this call (0 or less: the next frame). They keep running
  // while the component is disabled and end with it.
  void Invoke(std::string name, float seconds, std::function<void()> call);
  // As Invoke, then again every `rate_seconds` (a rate of 0 or less: every frame).
  void InvokeRepeating(std::string name, float seconds, float rate_seconds, std::function<void()> call);
  // Cancels every pending call of that name on this component.
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // Registers the receiver of GameObject::SendMessage(name); a later
  // registration of the same name replaces it.
  void SetMessageHandler(std::string name, std::function<void(const std::any&)> handler);
  // Runs the handler of `name` when one is set; answers whether one ran.
  bool ReceiveMessage(const std::string& name, const std::any& argument);

  // For Weak<T>.
  std::shared_ptr<const detail::Life> LifeToken() const { return life_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class GameObject;
  friend class ComponentTypeCache;

  // rate < 0: once.
  void Schedule(std::string name, float seconds, double rate, std::function<void()> call);

  // Fixed after construction.
  GameObject* game_object_ = nullptr;
  World* world_ = nullptr;
  std::shared_ptr<detail::Life> life_ = std::make_shared<detail::Life>();
  // The type it was made as (component_type.h); 0 when unknown.
  uint32_t type_id_ = 0;
  // Bit (1 << ComponentPass) per pass its type overrides; all when unknown.
  uint8_t passes_ = kAllComponentPasses;
  // Frame-loop state.
  size_t slot_ = 0;
  // Its place in the world's list of each pass it takes part in.
  size_t pass_slots_[kComponentPassCount] = {};
  uint32_t routine_count_ = 0;
  uint32_t invoke_count_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_called_ = false;
  bool started_ = false;
  bool start_pending_ = false;
  bool destroying_ = false;
  bool deferred_ = false;
  std::vector<std::pair<std::string, std::function<void(const std::any&)>>> message_handlers_;
};

}  // namespace engine
