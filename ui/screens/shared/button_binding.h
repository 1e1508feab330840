#pragma once

// BindPress makes a button's press run a method of a component, which the
// button holds weakly (the button may outlive it). A null button binds
// nothing. Frame-loop only.

#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"

namespace shared {

template <typename T>
void BindPress(ui::Button* button, T* owner, void (T::*method)()) {
  if (!button) return;
  button->AddListener([self = engine::Weak<T>(owner), method] {
    if (T* live = self.Get()) (live->*method)();
  });
}

}  // namespace shared
