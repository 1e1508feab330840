/*
 * Checks that links wait for both the receiver's announcement and a listener object, then arrive
 * in the order injected. LinkRecorder plays the listener and stores each URL it is sent.
 */
#include "platform/native/deep_link_plugin.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace native {
namespace {

class LinkRecorder final : public engine::Component {
 public:
  std::vector<std::string> links;

 protected:
  void Awake() override {
    // The cast needs the exact type: a URL sent as anything but std::string would throw.
    SetMessageHandler(DeepLinkPlugin::kReceiveMessage,
                      [this](const std::any& url) { links.push_back(std::any_cast<std::string>(url)); });
  }
};

TEST(DeepLinkPlugin, LinksWaitForTheLiveReceiverAndItsListenerThenArriveInOrder) {
  engine::World world;
  auto& plugin = DeepLinkPlugin::Of(world);
  plugin.InjectLink("app://replay?matchId=1");
  plugin.DeepLinkReceiverIsAlive();
  EXPECT_EQ(plugin.PendingLinks(), 1u);  // no listener object yet

  auto* recorder = world.CreateGameObject(DeepLinkPlugin::kListenerObjectName)->AddComponent<LinkRecorder>();
  // Creating the listener delivers nothing by itself; this injection triggers delivery of both
  // links.
  plugin.InjectLink("app://invite?id=2");
  EXPECT_EQ(recorder->links, (std::vector<std::string>{"app://replay?matchId=1", "app://invite?id=2"}));
  EXPECT_EQ(plugin.ReceiverIsAliveCalls(), 1);
  EXPECT_EQ(plugin.PendingLinks(), 0u);
}

}  // namespace
}  // namespace native
