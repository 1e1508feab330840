#pragma once

// Displays are one world's connected displays. Display 0 is the main one,
// whose rendering size is always the screen's; further displays are
// connected by tests and programs with their own rendering sizes in pixels.
// Frame-loop only.

#include <cstddef>
#include <vector>

#include "platform/engine/world.h"

namespace engine {

struct DisplaySize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const DisplaySize&) const = default;
};

class Displays {
 public:
  static Displays& Of(World& world);

  // Connected displays, the main one included (at least 1).
  int Count() const { return 1 + static_cast<int>(extra_.size()); }
  // REQUIRES: 0 <= index < Count().
  DisplaySize RenderingSize(int index) const;
  // Connects another display; returns its index.
  // REQUIRES: width > 0 and height > 0.
  int Connect(int width, int height);

 private:
  const Screen* screen_ = nullptr;
  std::vector<DisplaySize> extra_;
};

}  // namespace engine
