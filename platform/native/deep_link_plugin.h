#pragma once

// The platform's deep-link plug-in as the desktop has it. The app tells it
// once that its receiver is alive; the plug-in then delivers each link URL
// as the message "onDeepLinkReceived" (argument: the URL as std::string) to
// the scene object named "DeepLinkListener". On the desktop links come from
// InjectLink (tests, a command line); a link injected before the receiver is
// alive, or while no listener object exists, waits and is delivered in order
// at the next delivery chance. Frame-loop only.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace native {

class DeepLinkPlugin {
 public:
  static constexpr const char* kListenerObjectName = "DeepLinkListener";
  static constexpr const char* kReceiveMessage = "onDeepLinkReceived";

  // The world's plug-in.
  static DeepLinkPlugin& Of(engine::World& world);

  // The receiver is ready; delivers the links that waited.
  void DeepLinkReceiverIsAlive();
  // A link opened the app (or reached it while running).
  void InjectLink(const std::string& url);

  int ReceiverIsAliveCalls() const { return alive_calls_; }
  size_t PendingLinks() const { return pending_.size(); }

  explicit DeepLinkPlugin(engine::World& world) : world_(world) {}

 private:
  void Deliver();

  engine::World& world_;
  int alive_calls_ = 0;
  std::vector<std::string> pending_;
};

}  // namespace native
