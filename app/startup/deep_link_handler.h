#pragma once

// DeepLinkHandler tells the platform's deep-link plug-in, once at start-up,
// that the app's receiver of links is alive; the links themselves reach the
// entry object's DeepLinkListener. AndroidDeepLinkHandler is the one
// implementation; DeepLinkHandlerFactory makes it. Frame-loop only.

#include <memory>

#include "platform/engine/world.h"

namespace startup {

class DeepLinkHandler {
 public:
  virtual ~DeepLinkHandler() = default;
  virtual void DeepLinkInit() = 0;
};

class AndroidDeepLinkHandler final : public DeepLinkHandler {
 public:
  explicit AndroidDeepLinkHandler(engine::World& world) : world_(world) {}
  // The plug-in's DeepLinkReceiverIsAlive.
  void DeepLinkInit() override;

 private:
  engine::World& world_;
};

class DeepLinkHandlerFactory {
 public:
  static std::unique_ptr<DeepLinkHandler> CreateDeepLinkHandler(engine::World& world) {
    return std::make_unique<AndroidDeepLinkHandler>(world);
  }
};

}  // namespace startup
