// The match server's outside inputs, the first byte picking the reader: its
// settings from the environment (each line of the input is the value of the
// next variable asked for, an empty line an unset one), the backend's
// match-end reply, and a discovered backend server's metadata. Each ends in
// the settings, a settings error or nothing; a backend server listed when it
// joins is no longer listed once it leaves.

#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/world.h"
#include "server/cluster_configs.h"
#include "server/protocol/match_ended_reply.h"
#include "server/settings/server_defines.h"
#include "server/veskel_cluster_server.h"
#include "server/veskel_cluster_server_test_support.h"
#include "services/dispatcher/main_thread_dispatcher.h"

namespace {

void Settings(std::string_view text) {
  server::EnvironmentLookup lookup = [&text](const std::string&) -> std::optional<std::string> {
    if (text.empty()) return std::nullopt;
    const size_t end = std::min(text.find('\n'), text.size());
    std::string value(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (value.empty()) return std::nullopt;
    return value;
  };
  auto read = server::ReadServerDefines(lookup, "fuzz-host");
  if (auto* defines = std::get_if<server::ServerDefines>(&read)) (void)server::DescribeServerDefines(*defines);
}

void BackendMetadata(std::string_view metadata) {
  static engine::World* world = new engine::World();  // never destroyed: the process ends with the fuzzer
  static const auto queue = services::MainThreadDispatcher::Create(*world).Queue();
  server::ServerDefines defines;
  defines.stack = "blue";
  auto fake = std::make_unique<server::testing::FakeCluster>();
  server::testing::FakeCluster* cluster = fake.get();
  server::VeskelClusterServer member(
      *server::BuildClusterConfigs(defines), defines, "pod-1", std::nullopt, [] {}, queue, std::move(fake), 7);
  if (member.Initialize()) __builtin_trap();
  const veskel::cluster::Server backend{"m-1", "metagame", std::string(metadata), "h", false};
  cluster->discoveryListener(veskel::cluster::DiscoveryAction::ServerAdded, backend);
  if (member.ValidServers().size() > 1) __builtin_trap();
  cluster->discoveryListener(veskel::cluster::DiscoveryAction::ServerRemoved, backend);
  if (!member.ValidServers().empty()) __builtin_trap();
  member.Destroy();
  world->RunFrame(0.01f);  // the ready action queued on the main loop
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The protobuf library logs every refused text field; the refusal is what is tested.
  static const bool quiet = [] {
    google::protobuf::SetLogHandler(nullptr);
    return true;
  }();
  (void)quiet;
  if (size < 1) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      Settings(text);
      break;
    case 1:
      (void)protocol::ParseMatchEndedReply(text);
      break;
    case 2:
      BackendMetadata(text);
      break;
  }
  return 0;
}
