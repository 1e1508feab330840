/*
 * Keeps a scene object's place in its hierarchy and its list of components, and searches or
 * messages both. Parent links, child lists and scene roots describe one tree and have to change
 * together: an object is listed in its parent's children_, or in its scene's roots_ when it has no
 * parent. Changes of activity, hierarchy and components are passed on to the World.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, Scene* scene)
    : world_(world), types_(world.PerWorld<ComponentTypeCache>()), name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  assert(layer >= 0 && layer < 32);
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active || destroying_) return;
  active_self_ = active;
  world_.Reactivate(*this);
}

GameObject& GameObject::GetChild(int index) const {
  assert(index >= 0 && index < ChildCount());
  return *children_[static_cast<size_t>(index)];
}

void GameObject::SetParent(GameObject* parent, bool world_position_stays) {
  assert(parent != this && !(parent && parent->IsChildOf(*this)) && "a parent cannot be its own descendant");
  if (parent == parent_ || destroying_) return;
  // Read the world placement while the old parent still applies; the setters below need these
  // values after parent_ has changed.
  const Vector3 position = transform_.Position();
  const Quaternion rotation = transform_.Rotation();
  const Vector3 scale = transform_.LossyScale();
  world_.DetachRoot(*this);
  parent_ = parent;
  world_.NoteHierarchyChange();
  Scene* scene = scene_;
  if (parent) {
    parent->children_.push_back(this);
    scene = parent->scene_;
  } else {
    scene_->roots_.push_back(this);
  }
  if (scene != scene_) {
    // Each object below carries its own scene_, so a move to another scene has to rewrite the
    // whole subtree.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      o->scene_ = scene;
      stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
  }
  transform_.Moved();
  if (world_position_stays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    if (parent) {
      const Vector3 p = parent->transform_.LossyScale();
      // World scale 6 under a parent scale of 2 becomes local 3; a zero parent axis gives 0
      // instead of a division by zero.
      auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
      transform_.SetLocalScale({div(scale.x, p.x), div(scale.y, p.y), div(scale.z, p.z)});
    } else {
      transform_.SetLocalScale(scale);
    }
  }
  world_.Reactivate(*this);
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the erase, when the list no longer counts this object: among three siblings,
  // index 5 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "/a//b" means "a/b".
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (GameObject* child : at->children_) {
      if (child->name_ == part) {
        // The first child of that name is final: if the rest of the path is not below it, a later
        // namesake is not tried.
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  // Pushed in reverse so that the first child is popped first, which keeps sibling order.
  std::vector<GameObject*> stack(children_.rbegin(), children_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->name_ == name) return o;
    stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Links and ownership are in place before registration, so code run by it can reach this object
  // and find the component.
  c.game_object_ = this;
  c.world_ = &world_;
  components_.push_back(std::move(component));
  world_.RegisterComponent(c);
}

int GameObject::SendMessage(const std::string& name, const std::any& argument) {
  // Handlers may add or destroy components, so delivery walks a weak snapshot: a component
  // destroyed meanwhile is skipped, one added meanwhile is not called.
  std::vector<Weak<Component>> receivers;
  for (auto& c : components_) {
    if (!c->message_handlers_.empty()) receivers.emplace_back(c.get());
  }
  int ran = 0;
  for (auto& weak : receivers) {
    if (Component* c = weak.Get(); c && c->ReceiveMessage(name, argument)) ++ran;
  }
  return ran;
}

int GameObject::BroadcastMessage(const std::string& name, const std::any& argument) {
  // The order is fixed before the first delivery, so handlers that reparent or destroy objects
  // cannot disturb the walk.
  std::vector<Weak<GameObject>> objects;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    objects.emplace_back(o);
    stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
  }
  int ran = 0;
  for (auto& weak : objects) {
    if (GameObject* o = weak.Get()) ran += o->SendMessage(name, argument);
  }
  return ran;
}

}  // namespace engine
