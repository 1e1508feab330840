#pragma once

// World is one running app on the headless engine: its scenes and objects,
// time, input, screen, console, preferences, folders and per-world statics.
// Worlds share nothing, so several live side by side in one process (two
// clients and a relay in one test). Nothing happens by itself: the frame
// loop advances only inside RunFrame(dt). Frame-loop only: a world and all
// its objects belong to the thread that runs its frames.
//
// RunFrame(dt), in order:
//   1. Time advances: unscaled by dt, game time by dt x time scale (capped by
//      the maximum delta when one is set); input injected since the last
//      frame takes effect.
//   2. The fixed steps that fit into the game time not yet stepped, each:
//      pending Starts; every FixedUpdate; the fixed-step hooks (physics and
//      its contact callbacks); routines waiting for fixed steps.
//   3. Pending Starts, then every Update.
//   4. Routines (next frame, seconds, real seconds, until, while), then
//      delayed calls (Component::Invoke), then asynchronous scene loads and
//      unloads with their completions.
//   5. Every LateUpdate, then the post-late-update hooks (in the order
//      added): what must act after all other per-frame updates.
//   6. The render hooks: the cameras render (rendering.h).
//   7. Routines waiting for the end of the frame.
//   8. End-of-frame destroys: objects and components asked to be destroyed
//      this frame, or whose destroy delay has run out.
// Within a phase, components run in the order they were added to the world.
// A component added during a phase first runs in the next one.

#include <cassert>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/component.h"
#include "platform/engine/console.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/preferences.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"

namespace engine {

struct WorldOptions {
  // Name of the empty scene the world starts with (loaded and active).
  std::string first_scene = "Main";
  RuntimePlatform platform = RuntimePlatform::kDesktop;
  // Folders; empty means the world has none.
  std::filesystem::path streaming_assets;
  std::filesystem::path persistent_data;
  std::filesystem::path cache;
  // The preferences file; when unset and persistent_data is set, it is
  // persistent_data / "preferences.json"; with neither, preferences are
  // in memory only.
  std::optional<std::filesystem::path> preferences_file;
};

class World {
 public:
  // Fills a template's root object (add components, children...).
  using TemplateBuilder = std::function<void(GameObject& root)>;
  // Fills a scene being loaded; objects created meanwhile go into `scene`.
  using SceneBuilder = std::function<void(World& world, Scene& scene)>;

  explicit World(WorldOptions options = {});
  // Destroys every object (OnDisable, OnDestroy), then the per-world statics
  // in reverse order of creation.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- Frame loop ----
  // Runs one frame of `dt` unscaled seconds (order above).
  // REQUIRES: dt >= 0 and finite; not called from inside a frame.
  void RunFrame(float dt);
  bool InFrame() const { return in_frame_; }
  // Called with the fixed delta after every FixedUpdate of each fixed step,
  // before the fixed-step routines: the physics stepper registers here.
  // Hooks run in the order added.
  [[nodiscard]] Subscription AddFixedStepHook(std::function<void(float fixed_delta)> hook);
  // Called once per frame after every LateUpdate, before the end-of-frame
  // routines. A hook added during the phase first runs in the next frame.
  [[nodiscard]] Subscription AddPostLateUpdateHook(std::function<void()> hook);
  // Called once per frame after the post-late-update hooks, before the
  // end-of-frame routines: where the cameras render.
  [[nodiscard]] Subscription AddRenderHook(std::function<void()> hook);

  // ---- Objects ----
  // A new active root object in the active scene (or under `parent`, keeping
  // local placement). During a scene build it goes into the scene built.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  // Destroys the object and its descendants at the end of the frame (now
  // outside a frame: the end of the next frame), or once `delay_seconds` of
  // game time have passed. Null and already destroyed objects are ignored.
  void Destroy(GameObject* object, float delay_seconds = 0.0f);
  void Destroy(Component* component);
  // Destroys at once. REQUIRES: not the object whose hook is running.
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  // Keeps a root object (or the root above it) across single scene loads.
  void DontDestroyOnLoad(GameObject* object);

  // Active object with that name in the loaded scenes, hierarchy order; a
  // '/' in `name` makes it a path from a root object. Null when none.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // Components of type T in the loaded scenes (and kept objects), hierarchy
  // order; disabled components and inactive objects only when asked.
  template <typename T>
  T* FindObjectOfType(bool include_inactive = false) const {
    T* found = nullptr;
    VisitObjects([&](GameObject& o) {
      if (!include_inactive && !o.ActiveInHierarchy()) return true;
      for (T* t : o.GetComponents<T>()) {
        if (include_inactive || t->Enabled()) {
          found = t;
          return false;
        }
      }
      return true;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> out;
    VisitObjects([&](GameObject& o) {
      if (!include_inactive && !o.ActiveInHierarchy()) return true;
      for (T* t : o.GetComponents<T>()) {
        if (include_inactive || t->Enabled()) out.push_back(t);
      }
      return true;
    });
    return out;
  }
  // Live objects and components, for tests and benchmarks.
  size_t ObjectCount() const { return object_count_; }
  size_t ComponentCount() const { return component_count_; }

  // ---- Templates ----
  // A later registration of the same name replaces the earlier one.
  void RegisterTemplate(std::string name, TemplateBuilder builder);
  bool HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
  // Builds a new object named `name` from its template under `parent`
  // (keeping local placement) or in the active scene. The Awake and OnEnable
  // of the built components run after the builder returns, in the order the
  // components were added. Returns the root, or null (and builds nothing) for an unknown name.
  GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
  // The same with an unregistered builder.
  GameObject* Instantiate(const TemplateBuilder& builder, std::string name, GameObject* parent = nullptr);
  // The first T met in the built hierarchy (node before children), or null;
  // the object stays built either way.
  template <typename T>
  T* Instantiate(const std::string& name, GameObject* parent = nullptr) {
    GameObject* root = Instantiate(name, parent);
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }

  // ---- Scenes ----
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return scene_builders_.count(name) != 0; }
  // Loads at once. Single: every loaded scene is unloaded first (kept objects
  // survive) and the new one becomes active; additive: the active scene stays.
  // Returns the scene, or null (nothing changes) for an unknown name.
  Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::kSingle);
  // Starts an asynchronous load; it completes in the frame phase 4 after
  // SceneLoadFrames() frames (progress climbs meanwhile). Returns null for an
  // unknown name (nothing starts).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::kAdditive);
  // Unloads asynchronously (its objects are destroyed when it completes).
  // Returns null when the scene is not loaded or is the only loaded scene.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  // A new empty scene, loaded additively.
  Scene* CreateScene(std::string name);
  Scene* ActiveScene() const { return active_scene_; }
  // Answers false (nothing changes) for a scene that is not loaded.
  bool SetActiveScene(Scene* scene);
  // Loaded scenes in load order (kept objects' own scene not counted).
  int SceneCount() const { return static_cast<int>(loaded_scenes_.size()); }
  // REQUIRES: 0 <= index < SceneCount().
  Scene* GetSceneAt(int index) const;
  // First loaded scene of that name, or null.
  Scene* GetSceneByName(std::string_view name) const;
  // REQUIRES: `object` is a root object and `scene` is loaded.
  void MoveGameObjectToScene(GameObject* object, Scene* scene);
  // Frames an asynchronous load or unload takes (at least 1; default 1).
  void SetSceneLoadFrames(int frames) { scene_load_frames_ = frames < 1 ? 1 : frames; }
  int SceneLoadFrames() const { return scene_load_frames_; }

  Event<Scene&, LoadSceneMode> SceneLoaded;
  Event<Scene&> SceneUnloaded;
  // Old scene (may be null) and new scene.
  Event<Scene*, Scene*> ActiveSceneChanged;

  // ---- Services of the app ----
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Input& GetInput() { return input_; }
  Screen& GetScreen() { return screen_; }
  Console& GetConsole() { return console_; }
  Preferences& GetPreferences() { return *preferences_; }
  Application& GetApplication() { return application_; }
  const Application& GetApplication() const { return application_; }

  // Raise OnApplicationFocus / OnApplicationPause on every enabled component
  // of active objects, when the state changes.
  void SetApplicationFocus(bool focused);
  void SetApplicationPause(bool paused);
  // Raises OnApplicationQuit once, then sets IsQuitting. Objects stay until
  // the world is destroyed.
  void Quit();
  // Raises Application::LowMemory, as the system does when it runs low on memory.
  void NotifyLowMemory() { application_.LowMemory.Raise(); }

  // The per-world instance of T, made (default-constructed) on first use and
  // destroyed with the world after its objects: where the statics of a
  // design live here.
  template <typename T>
  T& PerWorld() {
    const size_t slot = PerWorldSlotOf<T>();
    if (slot < statics_by_slot_.size() && statics_by_slot_[slot]) return *static_cast<T*>(statics_by_slot_[slot]);
    auto holder = std::make_unique<StaticHolder<T>>();
    T* raw = &holder->value;
    statics_.push_back(std::move(holder));
    if (slot >= statics_by_slot_.size()) statics_by_slot_.resize(slot + 1, nullptr);
    statics_by_slot_[slot] = raw;
    return *raw;
  }

  // Grows whenever an object is re-parented or a component is added or
  // removed: what caches of hierarchy-derived values compare against.
  uint64_t HierarchyVersion() const { return hierarchy_version_; }

  // ---- Routines (Component::StartRoutine and friends) ----
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(Component& owner, RoutineHandle handle);
  void StopAllRoutines(Component& owner);
  bool IsRoutineRunning(RoutineHandle handle) const;
  size_t RoutineCount() const;

 private:
  friend class Component;
  friend class GameObject;
  friend class AsyncOperation;

  // A small number per type used with PerWorld, handed out on first use
  // (the same in every world of a run), so a look-up is an indexed read.
  static size_t NewPerWorldSlot();
  template <typename T>
  static size_t PerWorldSlotOf() {
    static const size_t slot = NewPerWorldSlot();
    return slot;
  }

  // Only owns and destroys its value: look-ups go through statics_by_slot_.
  struct StaticHolderBase {
    virtual ~StaticHolderBase() = default;
  };
  template <typename T>
  struct StaticHolder : StaticHolderBase {
    T value{};
  };
  struct Invocation {
    uint64_t id;
    Component* owner;
    std::string name;
    double due;
    double rate;  // < 0: once
    int64_t armed_frame;
    std::function<void()> call;
    bool dead;
  };
  struct DelayedDestroy {
    Weak<GameObject> object;
    Weak<Component> component;
    double due;
  };
  struct PendingLoad {
    std::shared_ptr<AsyncOperation> op;
    std::string scene_name;
    LoadSceneMode mode;
    Scene* unload;  // set for an unload
    int frames_left;
  };

  // Lifecycle plumbing.
  template <typename Fn>
  void Guard(Fn&& fn);
  void GuardCall(const std::function<void()>& fn);
  void Awaken(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void RegisterComponent(Component& c);
  void Reactivate(GameObject& root);
  void SetComponentEnabled(Component& c, bool enabled);
  void FlushStarts();
  void RunFixedStep();
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void EndComponentWork(Component& c);
  void UnlistComponent(Component& c);
  void NoteHierarchyChange() { ++hierarchy_version_; }
  void Compact();
  bool Deferring() const { return build_depth_ > 0; }
  void FinishDeferred();
  void FreeObject(GameObject& object);
  GameObject* NewObject(std::string name, GameObject* parent, Scene* scene);

  // Routine plumbing.
  void ResumeRoutine(detail::RoutineState& s);
  void Arm(detail::RoutineState& s);
  void FinishRoutine(detail::RoutineState& s);
  void RunRoutinePhase(detail::WaitKind phase);
  void KillRoutine(detail::RoutineState& s);
  void RunInvocations();
  void RunDelayedDestroys();
  void RunSceneOperations();

  // Scene plumbing.
  Scene* NewScene(std::string name);
  Scene* BuildScene(const std::string& name, LoadSceneMode mode);
  void UnloadScene(Scene& scene);
  void DetachRoot(GameObject& object);
  void VisitObjects(const std::function<bool(GameObject&)>& visit) const;
  void Broadcast(const std::function<void(Component&)>& call);

  // Fixed after construction.
  Time time_;
  Input input_;
  Screen screen_;
  Console console_;
  Application application_;
  std::unique_ptr<Preferences> preferences_;

  // Frame-loop state.
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  // The components whose type overrides FixedUpdate, Update or LateUpdate
  // (indexed by ComponentPass), in the order of components_: the only ones
  // each pass calls.
  std::vector<Component*> pass_components_[kComponentPassCount];
  size_t object_count_ = 0;
  size_t component_count_ = 0;
  std::vector<Weak<Component>> pending_starts_;
  std::vector<Weak<GameObject>> pending_object_destroys_;
  std::vector<Weak<Component>> pending_component_destroys_;
  std::vector<DelayedDestroy> delayed_destroys_;
  std::vector<std::unique_ptr<detail::RoutineState>> routines_;
  std::vector<Invocation> invocations_;
  std::vector<PendingLoad> scene_ops_;
  std::vector<std::pair<std::shared_ptr<AsyncOperation>, std::function<void(AsyncOperation&)>>> deferred_completions_;
  Event<float> fixed_step_hooks_;
  Event<> post_late_update_hooks_;
  Event<> render_hooks_;
  std::unordered_map<std::string, TemplateBuilder> templates_;
  std::unordered_map<std::string, SceneBuilder> scene_builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Scene*> loaded_scenes_;
  std::unique_ptr<Scene> kept_scene_;
  Scene* active_scene_ = nullptr;
  Scene* building_scene_ = nullptr;
  std::vector<Weak<Component>> deferred_awakes_;
  // In order of creation (destroyed in reverse), and by PerWorld slot.
  std::vector<std::unique_ptr<StaticHolderBase>> statics_;
  std::vector<void*> statics_by_slot_;
  uint64_t hierarchy_version_ = 0;
  uint64_t next_routine_id_ = 1;
  uint64_t next_invocation_id_ = 1;
  uint64_t next_scene_handle_ = 1;
  int build_depth_ = 0;
  int scene_load_frames_ = 1;
  bool in_frame_ = false;
  int64_t end_of_frame_pass_ = 0;
  bool components_dirty_ = false;
  bool objects_dirty_ = false;
  bool tearing_down_ = false;
};

}  // namespace engine
