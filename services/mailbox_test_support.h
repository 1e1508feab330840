#pragma once

// Test helpers for the mailbox and its adapter: a world with the mailbox
// settings asset, a main-thread dispatcher, scripted device facts and a
// recording HTTP client behind the modules' HTTP getter that answers with
// what the test last set.

#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "platform/net/http_client_test_support.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/framework/module_resources.h"
#include "services/framework/player_profile.h"
#include "services/mailbox.h"
#include "services/secure_networking.h"

namespace services::testing_support {

inline constexpr const char* kMailboxAsset = R"({"Config": {"productionUrl": "https://mail.example",
                                                            "stagingUrl": "https://staging.mail.example"}})";

struct MailboxWorld {
  MailboxWorld() {
    ModuleResources::Of(world).SetText(MailboxData::kTypeName, kMailboxAsset);
    SecureNetworkingSettings::Of(world).client = http;
    native::InstallDeviceInfoRetriever(world, device);
    MainThreadDispatcher::Create(world);
    PlayerProfile::SetPlayerId(world, "p-1");
  }
  // One frame of `dt` seconds, then the answers of the requests sent so far.
  void Pump(float dt = 0.0f) {
    world.RunFrame(dt);
    http->Poll();
  }
  // What the next answers carry.
  void Respond(int32_t status, std::string body = "") {
    http->response = net::HttpResponse{};
    http->response.status = status;
    http->response.body = std::move(body);
  }
  // The next answers end without a response.
  void FailTransfers() {
    http->response = net::HttpResponse{};
    http->response.error = net::HttpError::kNetwork;
  }

  engine::World world;
  std::shared_ptr<net_testing::RecordingHttpClient> http = std::make_shared<net_testing::RecordingHttpClient>();
  std::shared_ptr<native::ScriptedDeviceInfoRetriever> device = [] {
    auto retriever = std::make_shared<native::ScriptedDeviceInfoRetriever>();
    retriever->region_code = "BR";
    retriever->language_code = "pt";
    return retriever;
  }();
};

}  // namespace services::testing_support
