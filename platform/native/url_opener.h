#pragma once

// IUrlOpener is the platform's opener of web addresses (the browser or the
// store app). DesktopUrlOpener opens nothing: it keeps the addresses it was
// asked to open, for tests. Frame-loop only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/bridge_slot.h"

namespace native {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual void OpenURL(const std::string& url) = 0;
};

class DesktopUrlOpener final : public IUrlOpener {
 public:
  void OpenURL(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// The world's opener: a desktop one unless another was installed.
inline IUrlOpener& UrlOpenerOf(engine::World& world) {
  return *BridgeOf<IUrlOpener>(world, [] { return std::make_shared<DesktopUrlOpener>(); });
}
// REQUIRES: opener is not null.
inline void InstallUrlOpener(engine::World& world, std::shared_ptr<IUrlOpener> opener) {
  InstallBridge(world, std::move(opener));
}

}  // namespace native
