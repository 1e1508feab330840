/*
 * Runs a tree of game objects and their components frame by frame, on one clock with scaled,
 * unscaled and fixed time. RunFrame drives it all: fixed steps, first Starts, Update, routines,
 * delayed calls, scene operations, LateUpdate, hooks, and last the destruction of what was asked
 * to go. Hooks may create, disable or destroy nearly anything at any moment, so lists are walked
 * by index up to a size taken beforehand, freed entries become null until Compact, and work held
 * for later uses Weak handles or ids. User code runs through Guard, which logs an exception and
 * lets the frame go on.
 */
#include "platform/engine/world.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/engine/stack_trace.h"

namespace engine {

namespace {

// Float seconds carry about 1e-7 relative error, so waits built from float
// pieces can land a hair short of their target; 1 us is far below a frame.
constexpr double kTimeEpsilonSeconds = 1e-6;

// Name of the scene that holds objects kept across single loads.
constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

// Breadth-first, with `out` as both result and queue, so each parent stands before its children.
// `out` must come in empty, because the walk starts at index 0. The outer loop uses an index
// because push_back may move the storage.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (size_t i = 0; i < out.size(); ++i) {
    for (GameObject* child : out[i]->Children()) out.push_back(child);
  }
}

}  // namespace

// An exception ends only the call that threw it: it is logged with a stack trace and the caller
// carries on, so state that must hold afterwards is set before Guard or checked after it.
template <typename Fn>
void World::Guard(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    console_.LogException(e.what(), CurrentStackTrace());
  } catch (...) {
    console_.LogException("unknown exception", CurrentStackTrace());
  }
}

void World::GuardCall(const std::function<void()>& fn) { Guard(fn); }

size_t World::NewPerWorldSlot() {
  // Process-wide like the types; atomic because worlds may run on different threads.
  static std::atomic<size_t> next{0};
  // Relaxed order is enough: callers need a number nobody else gets, and no other data is
  // published through it.
  return next.fetch_add(1, std::memory_order_relaxed);
}

// An explicit preferences file wins over the one in the persistent data folder; with neither,
// Preferences is built without a path. The kept scene takes the first handle and stays out of
// loaded_scenes_, so GetSceneAt and GetSceneByName don't find it. The first scene becomes active
// without raising any event.
World::World(WorldOptions options) {
  application_.platform_ = options.platform;
  application_.streaming_assets_ = options.streaming_assets;
  application_.persistent_data_ = options.persistent_data;
  application_.cache_ = options.cache;
  if (options.preferences_file) {
    preferences_ = std::make_unique<Preferences>(*options.preferences_file);
  } else if (!options.persistent_data.empty()) {
    preferences_ = std::make_unique<Preferences>(options.persistent_data / "preferences.json");
  } else {
    preferences_ = std::make_unique<Preferences>();
  }
  if (!preferences_->LoadError().empty()) console_.LogWarning(preferences_->LoadError());
  kept_scene_.reset(new Scene(kKeptSceneName, next_scene_handle_++));
  kept_scene_->loaded_ = true;
  Scene* first = NewScene(options.first_scene);
  first->loaded_ = true;
  loaded_scenes_.push_back(first);
  active_scene_ = first;
}

// Destroys one root at a time and looks again after each, since hooks may add or remove roots.
// Routines go next, then statics_ from the back, so a later entry dies before the earlier ones.
World::~World() {
  tearing_down_ = true;
  // Objects made by OnDestroy hooks are torn down too.
  while (true) {
    GameObject* root = nullptr;
    // There is no break, so the last loaded scene that still has a root is emptied first, and the
    // kept scene only when all the others are empty.
    for (Scene* s : loaded_scenes_) {
      if (!s->roots_.empty()) root = s->roots_.front();
    }
    if (!root && !kept_scene_->roots_.empty()) root = kept_scene_->roots_.front();
    if (!root) break;
    DestroyObjectNow(*root);
  }
  for (auto& s : routines_) {
    if (s && !s->stopped) KillRoutine(*s);
  }
  routines_.clear();
  invocations_.clear();
  while (!statics_.empty()) statics_.pop_back();
}

// ---- Frame loop ----

void World::RunFrame(float dt) {
  assert(!in_frame_ && "RunFrame called from inside a frame");
  assert(dt >= 0.0f && std::isfinite(dt));
  in_frame_ = true;

  double scaled = static_cast<double>(dt) * time_.time_scale_;
  // The limit applies to scaled time alone, after scaling; zero or less turns it off. With dt 0.5,
  // scale 1 and a limit of 0.1, delta_ is 0.1 while unscaled_delta_ stays 0.5.
  if (time_.maximum_delta_ > 0.0) scaled = std::min(scaled, time_.maximum_delta_);
  time_.frame_count_++;
  time_.unscaled_delta_ = dt;
  time_.unscaled_time_ += dt;
  time_.delta_ = scaled;
  time_.time_ += scaled;
  input_.BeginFrame(dt);

  time_.fixed_accumulator_ += scaled;
  // Spends the saved-up time in whole steps and keeps the rest for the next frame: 0.05 s at a
  // step of 0.02 runs two steps and leaves 0.01. The loop relies on a positive fixed_delta_. The
  // epsilon may let a step run slightly early, which leaves a tiny negative rest that is set to
  // zero below.
  while (time_.fixed_accumulator_ + kTimeEpsilonSeconds >= time_.fixed_delta_) {
    time_.fixed_accumulator_ -= time_.fixed_delta_;
    RunFixedStep();
  }
  if (time_.fixed_accumulator_ < 0.0) time_.fixed_accumulator_ = 0.0;

  FlushStarts();
  std::vector<Component*>& updates = pass_components_[kUpdatePass];
  // `n` is taken first, so components added by an Update wait for a later frame. A destroyed one
  // leaves a null in its slot, so the indices stay right.
  for (size_t i = 0, n = updates.size(); i < n; ++i) {
    Component* c = updates[i];
    if (c && c->started_ && c->enable_called_) Guard([c] { c->Update(); });
  }

  // Waits for seconds, real seconds and predicates are served in this phase too. Scene operations
  // follow the delayed calls, so LateUpdate already sees a scene loaded in this frame.
  RunRoutinePhase(detail::WaitKind::kNextFrame);
  RunInvocations();
  RunSceneOperations();

  std::vector<Component*>& late_updates = pass_components_[kLateUpdatePass];
  // Components created since FlushStarts are within `n` but not started yet, so their first
  // LateUpdate comes in a later frame.
  for (size_t i = 0, n = late_updates.size(); i < n; ++i) {
    Component* c = late_updates[i];
    if (c && c->started_ && c->enable_called_) Guard([c] { c->LateUpdate(); });
  }
  post_late_update_hooks_.Raise();
  render_hooks_.Raise();

  // Counted up before the phase so that waits armed earlier in the frame are ready and those armed
  // during the phase are not. Going from 6 to 7, a wait armed in Update holds 6 and resumes now;
  // one armed by a resumed routine holds 7 and waits for the next frame.
  ++end_of_frame_pass_;
  RunRoutinePhase(detail::WaitKind::kEndOfFrame);

  RunDelayedDestroys();
  // OnDestroy hooks may ask for more destruction, so this repeats until both lists stay empty.
  // Each list is swapped out first, because the hooks append to it, and a Weak handle skips what
  // an earlier entry has already freed.
  while (!pending_object_destroys_.empty() || !pending_component_destroys_.empty()) {
    auto objects = std::exchange(pending_object_destroys_, {});
    for (auto& o : objects) {
      if (GameObject* go = o.Get()) DestroyObjectNow(*go);
    }
    auto components = std::exchange(pending_component_destroys_, {});
    for (auto& c : components) {
      if (Component* comp = c.Get()) DestroyComponentNow(*comp);
    }
  }

  Compact();
  in_frame_ = false;
}

// The step count and fixed time move on first, so everything in the step sees the new values.
// Starts are flushed in each step, so a component made in one step gets its Start before the
// FixedUpdate of the next.
void World::RunFixedStep() {
  time_.fixed_step_count_++;
  time_.fixed_time_ += time_.fixed_delta_;
  time_.in_fixed_step_ = true;
  FlushStarts();
  std::vector<Component*>& fixed_updates = pass_components_[kFixedUpdatePass];
  for (size_t i = 0, n = fixed_updates.size(); i < n; ++i) {
    Component* c = fixed_updates[i];
    if (c && c->started_ && c->enable_called_) Guard([c] { c->FixedUpdate(); });
  }
  fixed_step_hooks_.Raise(static_cast<float>(time_.fixed_delta_));
  RunRoutinePhase(detail::WaitKind::kFixedSteps);
  time_.in_fixed_step_ = false;
}

// The hook is wrapped in Guard, so one that throws is logged and the other hooks and the routines
// of the step still run. The two functions below wrap theirs in the same way.
Subscription World::AddFixedStepHook(std::function<void(float)> hook) {
  return fixed_step_hooks_.Subscribe([this, hook = std::move(hook)](float dt) { Guard([&] { hook(dt); }); });
}

Subscription World::AddPostLateUpdateHook(std::function<void()> hook) {
  return post_late_update_hooks_.Subscribe([this, hook = std::move(hook)] { Guard([&] { hook(); }); });
}

Subscription World::AddRenderHook(std::function<void()> hook) {
  return render_hooks_.Subscribe([this, hook = std::move(hook)] { Guard([&] { hook(); }); });
}

// Start may create or enable further components; the outer loop gives those their Start in the
// same flush. The batch is swapped out because EnableComponent appends to pending_starts_
// meanwhile.
void World::FlushStarts() {
  while (!pending_starts_.empty()) {
    auto batch = std::exchange(pending_starts_, {});
    for (auto& weak : batch) {
      Component* c = weak.Get();
      if (!c || c->started_) continue;
      // Cleared before the check below, so a component disabled while it waited can be queued
      // again by its next EnableComponent.
      c->start_pending_ = false;
      if (!c->enable_called_ || c->destroying_) continue;
      // Set before the hook: a Start that throws is not tried again.
      c->started_ = true;
      Guard([c] { c->Start(); });
    }
  }
}

// Removes the nulls left during the frame and renumbers the slots, which UnlistComponent and
// FreeObject use as indices. The order of the remaining entries, and so the order of the updates,
// is kept.
void World::Compact() {
  if (components_dirty_) {
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    for (int pass = 0; pass < kComponentPassCount; ++pass) {
      std::vector<Component*>& list = pass_components_[pass];
      std::erase(list, nullptr);
      for (size_t i = 0; i < list.size(); ++i) list[i]->pass_slots_[pass] = i;
    }
    components_dirty_ = false;
  }
  if (objects_dirty_) {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    objects_dirty_ = false;
  }
  // A stopped routine that is still running stays, because ResumeRoutine reads its state once the
  // coroutine gives control back.
  std::erase_if(routines_, [](const auto& s) { return s->stopped && !s->running; });
  std::erase_if(invocations_, [](const Invocation& i) { return i.dead; });
}

// ---- Components and their lifecycle ----

void World::RegisterComponent(Component& c) {
  c.slot_ = components_.size();
  components_.push_back(&c);
  for (int pass = 0; pass < kComponentPassCount; ++pass) {
    // A component is listed only in the passes whose bit is set in passes_; for the others its
    // pass slot means nothing and is not read.
    if (!(c.passes_ & (1u << pass))) continue;
    c.pass_slots_[pass] = pass_components_[pass].size();
    pass_components_[pass].push_back(&c);
  }
  NoteHierarchyChange();
  ++component_count_;
  // While a template or scene is being built, Awake is put off until FinishDeferred, so it sees
  // the finished tree and not a half-built one.
  if (Deferring()) {
    c.deferred_ = true;
    deferred_awakes_.emplace_back(&c);
    return;
  }
  // Under an inactive object nothing is called yet; Reactivate wakes the component when the object
  // becomes active.
  if (!c.game_object_->ActiveInHierarchy()) return;
  Awaken(c);
  // Asked again because Awake may have disabled the component or deactivated its object.
  if (c.enabled_ && c.game_object_->ActiveInHierarchy()) EnableComponent(c);
}

// Runs Awake at most once. The flag is set before the hook, so neither an exception nor a nested
// call brings a second Awake.
void World::Awaken(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  Guard([&c] { c.Awake(); });
}

// Calls OnEnable once for each change to enabled and queues the first Start. enable_called_ is set
// before the hook so that a hook that disables its own component gets the matching OnDisable, and
// it is checked afterwards so that such a component is not queued. start_pending_ keeps a quick
// off and on from queueing it twice.
void World::EnableComponent(Component& c) {
  if (c.enable_called_ || c.destroying_ || !c.awoken_) return;
  c.enable_called_ = true;
  Guard([&c] { c.OnEnable(); });
  if (!c.started_ && !c.start_pending_ && c.enable_called_) {
    c.start_pending_ = true;
    pending_starts_.emplace_back(&c);
  }
}

// OnDisable runs only after an OnEnable. A waiting Start stays queued, and FlushStarts drops it if
// the component is still disabled by then.
void World::DisableComponent(Component& c) {
  if (!c.enable_called_) return;
  c.enable_called_ = false;
  Guard([&c] { c.OnDisable(); });
}

void World::SetComponentEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  // The wish is stored in any case; for a deferred component or an inactive object, FinishDeferred
  // or Reactivate acts on it later.
  if (c.destroying_ || c.deferred_ || !c.game_object_->ActiveInHierarchy()) return;
  if (enabled) {
    Awaken(c);
    if (c.enabled_ && c.game_object_->ActiveInHierarchy()) EnableComponent(c);
  } else {
    // Routines go on here: disabling a component does not stop them, deactivating its object in
    // Reactivate does.
    DisableComponent(c);
  }
}

// Gives the put-off components Awake and OnEnable, one after the other in the order they were
// added. An Awake that instantiates a template fills and finishes a batch of its own, since this
// one has been swapped out.
void World::FinishDeferred() {
  auto batch = std::exchange(deferred_awakes_, {});
  for (auto& weak : batch) {
    Component* c = weak.Get();
    if (!c || !c->deferred_) continue;
    c->deferred_ = false;
    if (c->destroying_ || !c->game_object_->ActiveInHierarchy()) continue;
    Awaken(*c);
    if (c->enabled_ && c->game_object_->ActiveInHierarchy()) EnableComponent(*c);
  }
}

// Recomputes the active state from `root` down, first all the flags and only then the hooks, so a
// hook never sees a tree that is half switched.
void World::Reactivate(GameObject& root) {
  std::vector<GameObject*> flipped;
  const bool parent_active = root.parent_ ? root.parent_->active_in_hierarchy_ : true;
  const bool now = root.active_self_ && parent_active;
  if (now == root.active_in_hierarchy_) return;
  root.active_in_hierarchy_ = now;
  flipped.push_back(&root);
  for (size_t i = 0; i < flipped.size(); ++i) {
    for (GameObject* child : flipped[i]->children_) {
      // Each object in `flipped` has the new state `now`, so it stands in for the parent's state.
      // When the root goes on, a child with active_self_ set flips and its children are looked at;
      // a child switched off itself doesn't change, and its subtree is left alone.
      const bool child_now = child->active_self_ && now;
      if (child_now != child->active_in_hierarchy_) {
        child->active_in_hierarchy_ = child_now;
        flipped.push_back(child);
      }
    }
  }
  // Weak handles, because the hooks below may destroy objects and components still to come.
  std::vector<Weak<GameObject>> objects(flipped.begin(), flipped.end());
  for (auto& weak : objects) {
    GameObject* o = weak.Get();
    if (!o || o->destroying_) continue;
    std::vector<Weak<Component>> comps;
    comps.reserve(o->components_.size());
    for (auto& c : o->components_) comps.emplace_back(c.get());
    for (auto& wc : comps) {
      Component* c = wc.Get();
      if (!c || c->destroying_ || c->deferred_) continue;
      if (now) {
        // A hook of an earlier component may have switched the object off again; the rest must not
        // be enabled then.
        if (!o->active_in_hierarchy_) break;
        Awaken(*c);
        if (c->enabled_ && o->active_in_hierarchy_) EnableComponent(*c);
      } else {
        DisableComponent(*c);
        // Stopped for good: switching the object on again doesn't bring its routines back.
        StopAllRoutines(*c);
      }
    }
  }
}

// May run more than once for a component: the counters are zero the second time, so the searches
// are skipped. Delayed calls are only marked dead, since RunInvocations may be in the middle of
// its list; Compact erases them.
void World::EndComponentWork(Component& c) {
  NoteHierarchyChange();  // it stops answering look-ups
  StopAllRoutines(c);
  if (c.invoke_count_ > 0) {
    for (auto& inv : invocations_) {
      if (inv.owner == &c) inv.dead = true;
    }
    c.invoke_count_ = 0;
  }
  c.message_handlers_.clear();
}

// Puts null in the slots and doesn't erase them, because a pass further up the call stack may be
// walking these lists by index. The slots are valid since only Compact moves entries, and it
// renumbers them.
void World::UnlistComponent(Component& c) {
  components_[c.slot_] = nullptr;
  for (int pass = 0; pass < kComponentPassCount; ++pass) {
    if (c.passes_ & (1u << pass)) pass_components_[pass][c.pass_slots_[pass]] = nullptr;
  }
  components_dirty_ = true;
  NoteHierarchyChange();
}

// Reaches components that are enabled at their turn; one disabled or destroyed by an earlier call
// is passed over, and one added meanwhile lies beyond `n`.
void World::Broadcast(const std::function<void(Component&)>& call) {
  for (size_t i = 0, n = components_.size(); i < n; ++i) {
    Component* c = components_[i];
    if (c && c->enable_called_ && !c->destroying_) Guard([&] { call(*c); });
  }
}

void World::SetApplicationFocus(bool focused) {
  if (application_.focused_ == focused) return;
  application_.focused_ = focused;
  Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SetApplicationPause(bool paused) {
  if (application_.paused_ == paused) return;
  application_.paused_ = paused;
  Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::Quit() {
  if (application_.quitting_) return;
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
  application_.quitting_ = true;
}

// ---- Objects ----

GameObject* World::NewObject(std::string name, GameObject* parent, Scene* scene) {
  auto* raw = new GameObject(*this, std::move(name), nullptr);
  raw->slot_ = objects_.size();
  objects_.emplace_back(raw);
  ++object_count_;
  if (parent) {
    assert(!parent->destroying_ && "creating a child of an object being destroyed");
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    raw->active_in_hierarchy_ = parent->active_in_hierarchy_;
    parent->children_.push_back(raw);
  } else {
    // A parent decides the scene by itself. A root goes to the given scene, else to the one being
    // built, else to the active one, and to the kept scene when none is active.
    Scene* target = scene ? scene : (building_scene_ ? building_scene_ : active_scene_);
    if (!target) target = kept_scene_.get();
    raw->scene_ = target;
    target->roots_.push_back(raw);
  }
  return raw;
}

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
  return NewObject(std::move(name), parent, nullptr);
}

// The object lives on until the end of a frame. A delay counts in scaled time, so it stands still
// while the time scale is zero. Asking twice does no harm, as the second entry finds its handle
// empty.
void World::Destroy(GameObject* object, float delay_seconds) {
  if (!object || object->destroying_) return;
  if (delay_seconds > 0.0f) {
    delayed_destroys_.push_back({Weak<GameObject>(object), {}, time_.time_ + delay_seconds});
    return;
  }
  pending_object_destroys_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  pending_component_destroys_.emplace_back(component);
}

// Doesn't wait for the end of the frame: raw pointers to the object and its subtree dangle on
// return, unless the object was already being destroyed.
void World::DestroyImmediate(GameObject* object) {
  if (object) DestroyObjectNow(*object);
}

void World::DestroyImmediate(Component* component) {
  if (component) DestroyComponentNow(*component);
}

// Moves what is due to the pending lists, which RunFrame empties right afterwards. Entries whose
// target has died in the meantime are dropped.
void World::RunDelayedDestroys() {
  if (delayed_destroys_.empty()) return;
  std::vector<DelayedDestroy> due;
  std::erase_if(delayed_destroys_, [&](DelayedDestroy& d) {
    if (!d.object && !d.component) return true;
    if (d.due > time_.time_ + kTimeEpsilonSeconds) return false;
    due.push_back(d);
    return true;
  });
  for (auto& d : due) {
    if (d.object) pending_object_destroys_.push_back(d.object);
    if (d.component) pending_component_destroys_.push_back(d.component);
  }
}

// Works in rounds over the whole subtree: mark the objects, disable all components, call
// OnDestroy, then free. So each OnDisable comes before the first OnDestroy, and during the hooks
// the objects are still in memory.
void World::DestroyObjectNow(GameObject& object) {
  if (object.destroying_) return;
  NoteHierarchyChange();  // its components stop answering look-ups now
  std::vector<GameObject*> list;
  CollectSubtree(object, list);
  // Marked before any hook runs, so a nested request to destroy one of them returns at once and
  // VisitObjects no longer shows them.
  for (GameObject* o : list) o->destroying_ = true;
  std::vector<Weak<Component>> comps;
  for (GameObject* o : list) {
    for (auto& c : o->components_) comps.emplace_back(c.get());
  }
  for (auto& wc : comps) {
    if (Component* c = wc.Get(); c && !c->destroying_) DisableComponent(*c);
  }
  for (auto& wc : comps) {
    Component* c = wc.Get();
    if (!c || c->destroying_) continue;
    // A component that never had its Awake gets no OnDestroy either.
    if (c->awoken_) Guard([c] { c->OnDestroy(); });
    c->destroying_ = true;
    EndComponentWork(*c);
  }
  // Children added by the hooks above go too.
  for (GameObject* o : list) {
    // A copy, because destroying a child removes it from o->children_.
    auto children = o->children_;
    for (GameObject* child : children) {
      if (!child->destroying_) DestroyObjectNow(*child);
    }
  }
  // Backwards through the breadth-first list, so children go before their parents and DetachRoot
  // still finds a living parent.
  for (auto it = list.rbegin(); it != list.rend(); ++it) FreeObject(**it);
}

// Life tokens are cleared before the memory goes, so Weak handles answer null from then on. The
// reset comes last, since `object` is gone after it, and leaves a null for Compact.
void World::FreeObject(GameObject& object) {
  DetachRoot(object);
  for (auto& c : object.components_) {
    EndComponentWork(*c);
    c->life_->alive = false;
    UnlistComponent(*c);
    --component_count_;
  }
  object.life_->alive = false;
  NoteHierarchyChange();
  --object_count_;
  objects_dirty_ = true;
  objects_[object.slot_].reset();
}

// The same steps for one component, whose object lives on. Erasing it from the object's list gives
// up ownership, so that comes last and `component` must not be used afterwards.
void World::DestroyComponentNow(Component& component) {
  if (component.destroying_) return;
  NoteHierarchyChange();
  DisableComponent(component);
  if (component.awoken_) Guard([&component] { component.OnDestroy(); });
  component.destroying_ = true;
  EndComponentWork(component);
  component.life_->alive = false;
  UnlistComponent(component);
  --component_count_;
  auto& list = component.game_object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it != list.end()) list.erase(it);
}

// Takes any object, not just a root, out of the list that holds it: the parent's children or the
// scene's roots. scene_ keeps its value, so a caller that moves the object sets it anew.
void World::DetachRoot(GameObject& object) {
  if (object.parent_) {
    std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
  } else if (object.scene_) {
    std::erase(object.scene_->roots_, &object);
  }
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only roots move between scenes, so the whole tree around the object is kept with it.
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == kept_scene_.get()) return;
  MoveGameObjectToScene(root, kept_scene_.get());
}

void World::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  assert(object && !object->parent_ && "only a root object moves between scenes");
  assert(scene && scene->loaded_);
  if (object->scene_ == scene) return;
  DetachRoot(*object);
  scene->roots_.push_back(object);
  std::vector<GameObject*> list;
  CollectSubtree(*object, list);
  for (GameObject* o : list) o->scene_ = scene;
}

// Visits each parent before its children, in sibling order: the stack is filled backwards so that
// the first one comes off first. Objects being destroyed are skipped with their subtrees. `visit`
// answers false to stop everything, and must not destroy objects or change the tree, as the stack
// holds raw pointers.
void World::VisitObjects(const std::function<bool(GameObject&)>& visit) const {
  std::vector<GameObject*> stack;
  auto walk = [&](const Scene& scene) {
    for (auto it = scene.roots_.rbegin(); it != scene.roots_.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (o->destroying_) continue;
      if (!visit(*o)) return false;
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    return true;
  };
  for (Scene* s : loaded_scenes_) {
    if (!walk(*s)) return;
  }
  walk(*kept_scene_);
}

GameObject* World::Find(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
    std::string_view first = name.substr(0, slash);
    std::string_view rest = name.substr(slash + 1);
    if (first.empty()) return Find(rest);  // a leading '/' names a root
    GameObject* found = nullptr;
    VisitObjects([&](GameObject& o) {
      if (o.parent_ || o.name_ != first || !o.active_in_hierarchy_) return true;
      // For "A/B/C" the root must be called "A", and "B/C" is looked up below it. If that finds no
      // active object, the search goes on to the next root of the same name.
      GameObject* child = o.FindChild(rest);
      if (child && child->active_in_hierarchy_) {
        found = child;
        return false;
      }
      return true;
    });
    return found;
  }
  GameObject* found = nullptr;
  VisitObjects([&](GameObject& o) {
    if (o.active_in_hierarchy_ && o.name_ == name) {
      found = &o;
      return false;
    }
    return true;
  });
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  VisitObjects([&](GameObject& o) {
    if (o.active_in_hierarchy_ && o.tag_ == tag) {
      found = &o;
      return false;
    }
    return true;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  VisitObjects([&](GameObject& o) {
    if (o.active_in_hierarchy_ && o.tag_ == tag) out.push_back(&o);
    return true;
  });
  return out;
}

// ---- Templates ----

void World::RegisterTemplate(std::string name, TemplateBuilder builder) {
  templates_[std::move(name)] = std::move(builder);
}

GameObject* World::Instantiate(const std::string& name, GameObject* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) return nullptr;
  const TemplateBuilder builder = it->second;  // the builder may register templates
  return Instantiate(builder, name, parent);
}

// Only the outermost build finishes the deferred components: a builder that instantiates another
// template raises the depth to 2, and the inner call leaves its components to the outer one. Awake
// may destroy the new object, hence the handle and a possible null answer.
GameObject* World::Instantiate(const TemplateBuilder& builder, std::string name, GameObject* parent) {
  ++build_depth_;
  GameObject* root = NewObject(std::move(name), parent, nullptr);
  Weak<GameObject> weak(root);
  Guard([&] { builder(*root); });
  if (--build_depth_ == 0) FinishDeferred();
  return weak.Get();
}

// ---- Scenes ----

Scene* World::NewScene(std::string name) {
  // Unloading leaves the Scene in scenes_, so a pointer to it stays valid and shows loaded_ as
  // false.
  scenes_.emplace_back(new Scene(std::move(name), next_scene_handle_++));
  return scenes_.back().get();
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scene_builders_[std::move(name)] = std::move(builder);
}

Scene* World::CreateScene(std::string name) {
  Scene* scene = NewScene(std::move(name));
  scene->loaded_ = true;
  loaded_scenes_.push_back(scene);
  if (!active_scene_) SetActiveScene(scene);
  SceneLoaded.Raise(*scene, LoadSceneMode::kAdditive);
  return scene;
}

// For a single load the new scene is listed and active before the old ones go, so objects made by
// their OnDestroy hooks without a parent land in the new scene. SceneLoaded comes after the
// builder and, in an outermost build, after the Awakes.
Scene* World::BuildScene(const std::string& name, LoadSceneMode mode) {
  auto it = scene_builders_.find(name);
  if (it == scene_builders_.end()) return nullptr;
  const SceneBuilder builder = it->second;
  Scene* scene = NewScene(name);
  scene->loaded_ = true;
  // A copy, because UnloadScene erases from loaded_scenes_.
  std::vector<Scene*> old = loaded_scenes_;
  loaded_scenes_.push_back(scene);
  if (mode == LoadSceneMode::kSingle || !active_scene_) SetActiveScene(scene);
  if (mode == LoadSceneMode::kSingle) {
    for (Scene* s : old) UnloadScene(*s);
  }
  // Restored afterwards, so a builder that loads another scene goes on filling its own.
  Scene* previous_building = building_scene_;
  building_scene_ = scene;
  ++build_depth_;
  Guard([&] { builder(*this, *scene); });
  building_scene_ = previous_building;
  if (--build_depth_ == 0) FinishDeferred();
  SceneLoaded.Raise(*scene, mode);
  return scene;
}

Scene* World::LoadScene(const std::string& name, LoadSceneMode mode) { return BuildScene(name, mode); }

// loaded_ is cleared first, so a nested call for the same scene does nothing. The loop takes the
// front root until none is left, which includes roots the hooks add. If the scene was active, the
// first one still loaded takes over, or none.
void World::UnloadScene(Scene& scene) {
  if (!scene.loaded_) return;
  scene.loaded_ = false;
  std::erase(loaded_scenes_, &scene);
  while (!scene.roots_.empty()) DestroyObjectNow(*scene.roots_.front());
  if (active_scene_ == &scene) {
    Scene* next = loaded_scenes_.empty() ? nullptr : loaded_scenes_.front();
    active_scene_ = next;
    ActiveSceneChanged.Raise(&scene, next);
  }
  SceneUnloaded.Raise(scene);
}

// The kept scene can't become active. Choosing the scene that is already active answers true
// without raising an event.
bool World::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene == kept_scene_.get()) return false;
  if (scene == active_scene_) return true;
  Scene* old = active_scene_;
  active_scene_ = scene;
  ActiveSceneChanged.Raise(old, scene);
  return true;
}

Scene* World::GetSceneAt(int index) const {
  assert(index >= 0 && index < SceneCount());
  return loaded_scenes_[static_cast<size_t>(index)];
}

Scene* World::GetSceneByName(std::string_view name) const {
  for (Scene* s : loaded_scenes_) {
    if (s->name_ == name) return s;
  }
  return nullptr;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!HasScene(name)) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  op->world_ = this;
  op->self_ = op;
  op->started_frame_ = time_.frame_count_;
  scene_ops_.push_back({op, name, mode, nullptr, scene_load_frames_});
  return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(Scene* scene) {
  // The last loaded scene can't be unloaded this way.
  if (!scene || !scene->loaded_ || scene == kept_scene_.get() || loaded_scenes_.size() < 2) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  op->world_ = this;
  op->self_ = op;
  op->scene_ = scene;
  op->started_frame_ = time_.frame_count_;
  scene_ops_.push_back({op, scene->name_, LoadSceneMode::kAdditive, scene, scene_load_frames_});
  return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(const std::string& name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

void World::RunSceneOperations() {
  // Completions added to operations that were already done. The list is swapped out, so one added
  // by a completion here waits for the next frame.
  if (!deferred_completions_.empty()) {
    auto batch = std::exchange(deferred_completions_, {});
    for (auto& [op, completion] : batch) Guard([&] { completion(*op); });
  }
  if (scene_ops_.empty()) return;
  const size_t n = scene_ops_.size();
  std::vector<PendingLoad> done;
  for (size_t i = 0; i < n; ++i) {
    PendingLoad& p = scene_ops_[i];
    // The frame of the request doesn't count. With scene_load_frames_ at 3 and a request in frame
    // 10, progress is 0.3 in frame 11 and 0.6 in frame 12, and the work is done in frame 13.
    if (p.op->started_frame_ >= time_.frame_count_) continue;
    if (--p.frames_left > 0) {
      p.op->progress_ = 0.9f * static_cast<float>(scene_load_frames_ - p.frames_left) / scene_load_frames_;
      continue;
    }
    // Copied out and carried out after the loop: building a scene runs user code that may append
    // to scene_ops_ and so invalidate `p`.
    done.push_back(p);
    p.op = nullptr;
  }
  std::erase_if(scene_ops_, [](const PendingLoad& p) { return p.op == nullptr; });
  for (PendingLoad& p : done) {
    if (p.unload) {
      UnloadScene(*p.unload);
    } else {
      p.op->scene_ = BuildScene(p.scene_name, p.mode);
    }
    p.op->progress_ = 1.0f;
    // Set before the completions run, so one added by a completion goes to the deferred list.
    p.op->done_ = true;
    auto completions = std::exchange(p.op->completions_, {});
    for (auto& completion : completions) Guard([&] { completion(*p.op); });
  }
}

void AsyncOperation::AddCompletion(std::function<void(AsyncOperation&)> completion) {
  if (!completion) return;
  if (!done_) {
    completions_.push_back(std::move(completion));
    return;
  }
  // The operation is already done, so the call isn't made from here but in the next
  // RunSceneOperations; the strong pointer keeps the operation alive until then.
  if (auto self = self_.lock(); self && world_) world_->deferred_completions_.emplace_back(self, std::move(completion));
}

// ---- Routines ----

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid() || owner.destroying_) return {};
  if (!owner.game_object_->ActiveInHierarchy()) {
    console_.LogError("Routine couldn't be started because the game object '" + owner.Name() + "' is inactive");
    return {};
  }
  auto state = std::make_unique<detail::RoutineState>();
  detail::RoutineState& s = *state;
  s.id = next_routine_id_++;
  s.owner = &owner;
  detail::RoutineCoroutine h = routine.Release();
  h.promise().state = &s;
  s.stack.push_back(h);
  ++owner.routine_count_;
  routines_.push_back(std::move(state));
  const RoutineHandle handle{s.id};
  // Runs the routine up to its first wait before returning, so the handle may already name a
  // finished one. `s` stays valid if that starts more routines, since routines_ holds pointers.
  ResumeRoutine(s);
  return handle;
}

// Resumes the innermost coroutine, the back of the stack; the routine as a whole is finished when
// the front one is. `wait` is reset first, so a coroutine that suspends without setting one
// continues in the next frame.
void World::ResumeRoutine(detail::RoutineState& s) {
  s.running = true;
  s.wait = detail::WaitKind::kNone;
  s.predicate = nullptr;
  s.stack.back().resume();
  s.running = false;
  // Stopped by its own code while it ran: KillRoutine only set the flag, as a running coroutine
  // can't be destroyed, and the clean-up happens here.
  if (s.stopped) {
    FinishRoutine(s);
    return;
  }
  if (s.stack.front().done()) {
    if (std::exception_ptr error = s.stack.front().promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        console_.LogException(e.what(), CurrentStackTrace());
      } catch (...) {
        console_.LogException("unknown exception", CurrentStackTrace());
      }
    }
    s.stopped = true;
    FinishRoutine(s);
    return;
  }
  Arm(s);
}

// Turns the wait just set into an absolute target. One fixed step asked for at step count 40 is
// due at 41. End-of-frame waits store the pass counter, not the frame count, and so return early.
void World::Arm(detail::RoutineState& s) {
  using detail::WaitKind;
  switch (s.wait) {
    case WaitKind::kSeconds:
      s.until = time_.time_ + s.wait_seconds;
      break;
    case WaitKind::kRealSeconds:
      s.until = time_.unscaled_time_ + s.wait_seconds;
      break;
    case WaitKind::kFixedSteps:
      s.until_step = time_.fixed_step_count_ + s.wait_steps;
      break;
    case WaitKind::kEndOfFrame:
      s.armed_frame = end_of_frame_pass_;
      return;
    default:
      break;
  }
  s.armed_frame = time_.frame_count_;
}

// Destroys the coroutine frames from the innermost outwards. The stack is emptied first, because
// destructors of their locals may run code that comes back to this routine.
void World::FinishRoutine(detail::RoutineState& s) {
  auto stack = std::exchange(s.stack, {});
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
  if (s.owner) {
    --s.owner->routine_count_;
    s.owner = nullptr;
  }
}

void World::KillRoutine(detail::RoutineState& s) {
  if (s.stopped) return;
  s.stopped = true;
  if (!s.running) FinishRoutine(s);
}

void World::RunRoutinePhase(detail::WaitKind phase) {
  using detail::WaitKind;
  const int64_t frame = time_.frame_count_;
  // Routines started during the phase lie beyond `n`; they have already run up to their first
  // wait.
  for (size_t i = 0, n = routines_.size(); i < n; ++i) {
    detail::RoutineState& s = *routines_[i];
    if (s.stopped || s.running) continue;
    bool ready = false;
    switch (s.wait) {
      case WaitKind::kFixedSteps:
        ready = phase == WaitKind::kFixedSteps && time_.fixed_step_count_ >= s.until_step;
        break;
      case WaitKind::kEndOfFrame:
        ready = phase == WaitKind::kEndOfFrame && s.armed_frame < end_of_frame_pass_;
        break;
      case WaitKind::kNone:
      case WaitKind::kNextFrame:
        // The frame must be later than the one it was armed in, so a routine advances at most once
        // a frame in this phase, even after a wait of zero seconds.
        ready = phase == WaitKind::kNextFrame && frame > s.armed_frame;
        break;
      case WaitKind::kSeconds:
        ready = phase == WaitKind::kNextFrame && frame > s.armed_frame && time_.time_ + kTimeEpsilonSeconds >= s.until;
        break;
      case WaitKind::kRealSeconds:
        ready = phase == WaitKind::kNextFrame && frame > s.armed_frame &&
                time_.unscaled_time_ + kTimeEpsilonSeconds >= s.until;
        break;
      case WaitKind::kUntil:
      case WaitKind::kWhile:
        if (phase == WaitKind::kNextFrame && frame > s.armed_frame) {
          bool answer = false;
          // Stays true only if the predicate throws; Guard has logged that, and the routine ends
          // instead of throwing again each frame.
          bool failed = true;
          Guard([&] {
            answer = s.predicate ? s.predicate() : true;
            failed = false;
          });
          if (failed) {
            KillRoutine(s);
            continue;
          }
          ready = s.wait == WaitKind::kUntil ? answer : !answer;
        }
        break;
    }
    if (ready) ResumeRoutine(s);
  }
}

// A handle that belongs to another component is ignored, so a component can stop only its own
// routines.
void World::StopRoutine(Component& owner, RoutineHandle handle) {
  if (!handle || owner.routine_count_ == 0) return;
  for (auto& s : routines_) {
    if (s->id == handle.id) {
      if (s->owner == &owner) KillRoutine(*s);
      return;
    }
  }
}

void World::StopAllRoutines(Component& owner) {
  if (owner.routine_count_ == 0) return;
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->owner == &owner) KillRoutine(*routines_[i]);
  }
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
  for (const auto& s : routines_) {
    if (s->id == handle.id) return !s->stopped;
  }
  return false;
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->stopped; }));
}

// ---- Delayed calls ----

void World::RunInvocations() {
  if (invocations_.empty()) return;
  const int64_t frame = time_.frame_count_;
  std::vector<std::pair<double, uint64_t>> due;
  for (const Invocation& inv : invocations_) {
    if (!inv.dead && frame > inv.armed_frame && time_.time_ + kTimeEpsilonSeconds >= inv.due)
      due.emplace_back(inv.due, inv.id);
  }
  if (due.empty()) return;
  // By due time, and by id when the times are equal.
  std::sort(due.begin(), due.end());
  for (const auto& [when, id] : due) {
    // Looked up by id each time, because an earlier call may have added delayed calls, which can
    // move the list, or cancelled this one.
    auto it =
        std::find_if(invocations_.begin(), invocations_.end(), [id = id](const Invocation& i) { return i.id == id; });
    if (it == invocations_.end() || it->dead) continue;
    std::function<void()> call;
    // A negative rate means a single call: it is marked dead and taken off the owner's count
    // before it runs.
    if (it->rate < 0.0) {
      it->dead = true;
      --it->owner->invoke_count_;
      call = std::move(it->call);
    } else {
      // Counted from the due time, not from now, so lateness doesn't add up: due at 1.0 with rate
      // 0.5 and run at 1.2, the next is due at 1.5. It runs once a frame at most, so after a long
      // frame it catches up over the following ones. A rate of zero runs every frame.
      it->due = it->rate > 0.0 ? it->due + it->rate : time_.time_;
      it->armed_frame = frame;
      call = it->call;
    }
    Guard([&] { call(); });
  }
}

}  // namespace engine
