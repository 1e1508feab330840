#pragma once

// The bare views that the screen factory copies itself: the component of a
// new copy of a template, in the active scene. Frame-loop only.

#include <stdexcept>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace screens {

// The View of a new copy of `builder`, the builder the view bundle names for
// `literal`. Throws std::logic_error "View template without its view:
// <literal>" when the copy holds none (the copy is destroyed).
template <typename View>
View* CopyOf(engine::World& world, const std::string& builder, const char* literal) {
  engine::GameObject* root = world.Instantiate(builder);
  View* view = root ? root->GetComponentInChildren<View>(true) : nullptr;
  if (view == nullptr) {
    if (root != nullptr) world.Destroy(root);
    throw std::logic_error(std::string("View template without its view: ") + literal);
  }
  return view;
}

}  // namespace screens
