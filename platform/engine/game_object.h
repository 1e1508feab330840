#pragma once

// GameObject is one scene object: a name, a tag, a layer, an active flag, a
// place in a hierarchy (parent, children in sibling order), a Transform and
// an ordered list of components. It is created and owned by its World
// (World::CreateGameObject, templates, scenes) and destroyed only through it;
// hold a Weak<GameObject> to notice that. A root object belongs to one scene
// and its children to the same one. Frame-loop only.

#include <any>
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/component_type.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"

namespace engine {

class Scene;
class World;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& GetWorld() const { return world_; }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  // The scene of its root; never null while the object exists.
  Scene* GetScene() const { return scene_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // REQUIRES: 0 <= layer < 32.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return active_self_; }
  // Active itself and every ancestor active.
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  // Runs Awake / OnEnable / OnDisable of the affected components at once;
  // deactivating ends the routines of the components below.
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // REQUIRES: 0 <= index < ChildCount().
  GameObject& GetChild(int index) const;
  // Moves this object under `parent` (null: to the root of its scene) as the
  // last child. With `world_position_stays` the world placement is kept,
  // otherwise the local one. REQUIRES: `parent` is not this object or below it.
  void SetParent(GameObject* parent, bool world_position_stays = true);
  int SiblingIndex() const;
  // Clamped to the sibling range.
  void SetSiblingIndex(int index);
  bool IsChildOf(const GameObject& ancestor) const;

  // Direct child by name, or a '/'-separated path of child names.
  GameObject* FindChild(std::string_view path) const;
  // First descendant (not this object) with that name, depth-first with a
  // node before its children and children in order; inactive ones included.
  GameObject* FindDescendant(std::string_view name) const;

  // Constructs T(args...) on this object; see component.h for when its
  // Awake and OnEnable run.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    owned->type_id_ = ComponentTypeIdOf<T>();
    owned->passes_ = PassesOf<T>();
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // First component of type T (or derived) on this object, or null.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroying_) continue;
      if (T* t = types_.Cast<T>(*c)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroying_) continue;
      if (T* t = types_.Cast<T>(*c)) out.push_back(t);
    }
    return out;
  }
  // One of this object's components as a T (or derived), or null: the answer
  // of dynamic_cast, at the cost of a table read (component_type.h).
  template <typename T>
  T* As(Component& component) const {
    return types_.Cast<T>(component);
  }
  // On this object, then its descendants depth-first; inactive objects are
  // skipped unless `include_inactive`.
  template <typename T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_) {
      if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(include_inactive, out);
    return out;
  }
  // On this object, then up its parents.
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Delivers a named message to every component of this object that has a
  // handler for it (component.h); no receiver is required. Answers how many
  // handlers ran.
  int SendMessage(const std::string& name, const std::any& argument = {});
  // The same on this object and every descendant, depth-first.
  int BroadcastMessage(const std::string& name, const std::any& argument = {});

  // For Weak<T>.
  std::shared_ptr<const detail::Life> LifeToken() const { return life_; }
  // True from the moment destruction began until the object is freed.
  bool IsBeingDestroyed() const { return destroying_; }

 private:
  friend class World;
  GameObject(World& world, std::string name, Scene* scene);

  void Attach(std::unique_ptr<Component> component);
  // The passes T overrides. A hook that T or a base between it and
  // Component declares (at any access) is an override; only when the name
  // still means Component's own does the pass skip T.
  template <typename T>
  static constexpr uint8_t PassesOf() {
    using Hook = void (Component::*)();
    uint8_t passes = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; })
      passes |= 1u << kFixedUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) passes |= 1u << kUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; })
      passes |= 1u << kLateUpdatePass;
    return passes;
  }
  void UpdateActiveInHierarchy();
  template <typename T>
  void CollectInChildren(bool include_inactive, std::vector<T*>& out) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (const auto& c : components_) {
      if (c->destroying_) continue;
      if (T* t = types_.Cast<T>(*c)) out.push_back(t);
    }
    for (GameObject* child : children_) child->CollectInChildren<T>(include_inactive, out);
  }

  // Fixed after construction.
  World& world_;
  ComponentTypeCache& types_;
  std::shared_ptr<detail::Life> life_ = std::make_shared<detail::Life>();
  Transform transform_{*this};
  // Frame-loop state.
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroying_ = false;
  bool keep_across_loads_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  size_t slot_ = 0;
};

template <typename T>
T* Component::GetComponent() const {
  return game_object_->GetComponent<T>();
}

}  // namespace engine
