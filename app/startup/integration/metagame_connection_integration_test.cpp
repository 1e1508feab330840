// The app's metagame connection against the session library's test server
// on loopback over TLS: the server is verified against the CA file named in
// the connection settings (a relative name read from the app's read-only
// data folder); a server whose certificate that CA did not sign is refused.
// Real time passes only for socket I/O: frames run until the answer, within
// a bound.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/startup/client_initializer_services.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/metagame_client_test_support.h"
#include "core/coroutine_wrapper.h"
#include "platform/engine/world.h"
#include "platform/veskel/testing/test_certificates.h"
#include "platform/veskel/testing/veskel_test_server.h"

namespace startup {
namespace {

namespace fs = std::filesystem;
constexpr const char* kCaFileName = "metagame_ca.pem";

class MetagameConnectionIntegration : public ::testing::Test {
 protected:
  MetagameConnectionIntegration()
      : folder_(fs::temp_directory_path() / ("dp_metagame_connection_" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
    engine::WorldOptions options;
    options.streaming_assets = folder_;
    world_ = std::make_unique<engine::World>(options);
    routines_ = std::make_unique<core::CoroutineWrapper>(*world_, "ClientCoroutineWrapper");
  }
  ~MetagameConnectionIntegration() override {
    routines_.reset();
    world_.reset();
    fs::remove_all(folder_);
  }

  void TrustInTheAppData(const std::string& ca_pem) { std::ofstream(folder_ / kCaFileName) << ca_pem; }

  // Connects to a TLS server with `served` and answers the handler's first report.
  std::string ConnectTo(const veskel_testing::TestCertificates& served) {
    veskel_testing::VeskelTestServerOptions server_options;
    server_options.use_tls = true;
    server_options.certificate_chain_pem = served.server_chain_pem;
    server_options.private_key_pem = served.server_key_pem;
    veskel_testing::VeskelTestServer server(server_options);
    server.Start();
    MetagameConnectionSettings settings;
    settings.host = "127.0.0.1";
    settings.port = server.Port();
    settings.timeoutSeconds = 5;
    settings.useSsl = true;
    settings.reconnect = false;
    settings.certificatePath = kCaFileName;
    auto connection = MakeMetagameConnection(*world_, settings, configuration_, *routines_);
    auto handler = std::make_shared<core_testing::RecordingMetagameClientHandler>();
    connection->SetHandler(handler);
    connection->Connect();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (handler->lines.empty() && std::chrono::steady_clock::now() < deadline) world_->RunFrame(0.001f);
    connection->Dispose();
    return handler->lines.empty() ? "no answer" : handler->lines.front();
  }

  fs::path folder_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<core::CoroutineWrapper> routines_;
  core::ReleaseRuntimeConfiguration configuration_;
};

TEST_F(MetagameConnectionIntegration, TheServerIsVerifiedAgainstTheCaFileOfTheAppData) {
  const auto certificates = veskel_testing::MakeTestCertificates();
  TrustInTheAppData(certificates.ca_pem);
  EXPECT_EQ(ConnectTo(certificates), "connected");
}

TEST_F(MetagameConnectionIntegration, AServerThatTheCaDidNotSignIsRefused) {
  TrustInTheAppData(veskel_testing::MakeTestCertificates().ca_pem);
  const std::string answer = ConnectTo(veskel_testing::MakeTestCertificates());
  EXPECT_EQ(answer.rfind("failed:", 0), 0u) << answer;
}

}  // namespace
}  // namespace startup
