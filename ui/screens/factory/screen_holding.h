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
// The deleter lets go of `held` as soon as the screen is deleted: it lives as
// long as any weak pointer to the screen, and a held object that keeps one
// (a presenter that shows popups over the screen) would otherwise keep itself
// and the screen's storage alive for good.
template <typename Screen, typename... Held, typename... Args>
std::shared_ptr<Screen> MakeHolding(std::tuple<std::shared_ptr<Held>...> held, Args&&... args) {
  return std::shared_ptr<Screen>(new Screen(std::forward<Args>(args)...),
                                 [held = std::move(held)](Screen* screen) mutable {
                                   delete screen;
                                   held = {};
                                 });
}

}  // namespace screens
