/*
 * Queues link URLs per world and sends them to the listener object, oldest first. Both an
 * announcement and a new link attempt delivery.
 */
#include "platform/native/deep_link_plugin.h"

#include <memory>
#include <utility>

#include "platform/engine/game_object.h"

namespace native {

namespace {
struct DeepLinkPluginSlot {
  std::unique_ptr<DeepLinkPlugin> plugin;
};
}  // namespace

DeepLinkPlugin& DeepLinkPlugin::Of(engine::World& world) {
  auto& slot = world.PerWorld<DeepLinkPluginSlot>();
  if (!slot.plugin) slot.plugin = std::make_unique<DeepLinkPlugin>(world);
  return *slot.plugin;
}

void DeepLinkPlugin::DeepLinkReceiverIsAlive() {
  ++alive_calls_;
  Deliver();
}

void DeepLinkPlugin::InjectLink(const std::string& url) {
  pending_.push_back(url);
  Deliver();
}

void DeepLinkPlugin::Deliver() {
  if (alive_calls_ == 0) return;
  while (!pending_.empty()) {
    engine::GameObject* listener = world_.Find(kListenerObjectName);
    if (listener == nullptr) return;
    // The link leaves the queue before its message goes out, so a handler that injects another
    // link does not get this one twice.
    std::string url = std::move(pending_.front());
    pending_.erase(pending_.begin());
    listener->SendMessage(kReceiveMessage, url);
  }
}

}  // namespace native
