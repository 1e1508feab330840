#pragma once

// Screens whose constructors take their clients and helpers by reference get
// them from the factory as objects of their own: MakeHolding builds such a
// screen so that it keeps them alive until the screen itself is deleted.
// Frame-loop only.

#include <memory>
#include <tuple>
#include <utility>

namespace screens {

// A new Screen(args...) that holds `held` until it is deleted (after it).
template <typename Screen, typename... Held, typename... Args>
std::shared_ptr<Screen> MakeHolding(std::tuple<std::shared_ptr<Held>...> held, Args&&... args) {
  return std::shared_ptr<Screen>(new Screen(std::forward<Args>(args)...),
                                 [held = std::move(held)](Screen* screen) { delete screen; });
}

}  // namespace screens
