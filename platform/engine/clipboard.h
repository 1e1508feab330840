#pragma once

// Clipboard is the system clipboard as the game sees it: one text that a
// copy replaces and a paste reads. On the desktop and in tests it is this
// world's own buffer (empty at first); a device build installs its bridge
// behind the same calls. Frame-loop only, like the world.

#include <string>
#include <utility>

#include "platform/engine/world.h"

namespace engine {

class Clipboard {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

inline Clipboard& ClipboardOf(World& world) { return world.PerWorld<Clipboard>(); }

}  // namespace engine
