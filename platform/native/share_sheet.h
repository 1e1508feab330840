#pragma once

// IShareSheet is the platform's native share sheet: the player picks where a
// title and a text go (a message, a post). DesktopShareSheet shows nothing:
// it keeps what it was asked to share, for tests. Frame-loop only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/bridge_slot.h"

namespace native {

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual void Share(const std::string& title, const std::string& text) = 0;
};

class DesktopShareSheet final : public IShareSheet {
 public:
  struct Shared {
    std::string title;
    std::string text;
  };
  void Share(const std::string& title, const std::string& text) override { shared.push_back({title, text}); }
  std::vector<Shared> shared;
};

// The world's share sheet: a desktop one unless another was installed.
inline IShareSheet& ShareSheetOf(engine::World& world) {
  return *BridgeOf<IShareSheet>(world, [] { return std::make_shared<DesktopShareSheet>(); });
}
// REQUIRES: sheet is not null.
inline void InstallShareSheet(engine::World& world, std::shared_ptr<IShareSheet> sheet) {
  InstallBridge(world, std::move(sheet));
}

}  // namespace native
