// A login's services of the app, offline over the built-in content: the
// stored account, the provisional caches the first analytics and the load's
// clients share, the strings download that gives up on no network, and the
// connection that follows the debug throttling switch.

#include "app/startup/client_initializer_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/startup/client_services_test_support.h"
#include "app/startup/startup_test_support.h"
#include "core/config/defines.h"
#include "core/connection/metagame_client_throttle.h"
#include "platform/native/protected_store.h"

namespace startup {
namespace {

using testing::ContentWorld;
using Status = services::RemoteAssetsClient::LocalizationStatus;

struct Login {
  Login() {
    services.runtimeConfiguration = std::make_shared<core::ReleaseRuntimeConfiguration>();
    services.routineHost = std::make_shared<core::CoroutineWrapper>(content.World(), "ClientCoroutineWrapper");
    services.loadingState = std::make_shared<telemetry::AnalyticsLoadingState>();
    content.Startup().InitializeLocalization("en-US");
  }
  ClientInitializerServices& Make(ClientInitializerEnvironment environment = {}) {
    environment.startup = &content.Startup();
    environment.popups = std::make_shared<testing::RecordingPopups>(journal);
    made = std::make_unique<ClientInitializerServices>(content.World(), services, std::move(environment));
    return *made;
  }
  std::optional<Status> Download(ClientInitializerServices& outside) {
    std::optional<Status> status;
    services.routineHost->StartRoutine(outside.DownloadStrings(3, [&status](Status s) { status = s; }));
    EXPECT_TRUE(content.RunUntil([&] { return status.has_value(); }));
    return status;
  }

  ContentWorld content;
  testing::Journal journal;
  ClientServices services;
  std::unique_ptr<ClientInitializerServices> made;
};

TEST(ClientInitializerServices, TheAccountIsTheOneStoredForTheEnvironment) {
  Login login;
  metagame::Player::SaveAccount(
      {login.content.World().GetPreferences(), native::ProtectedStoreOf(login.content.World())},
      core::Defines::Environment().Id(), "stored-token", "stored-id");
  const auto account = login.Make().LoadAccount();
  EXPECT_EQ(account->Id(), "stored-id");
  EXPECT_EQ(account->AccessToken(), "stored-token");
}

TEST(ClientInitializerServices, TheFirstAnalyticsAndTheLoadShareEmptyProvisionalCaches) {
  Login login;
  ClientInitializerServices& outside = login.Make();
  const auto account = outside.LoadAccount();
  const auto analytics = outside.CreateProvisionalAnalytics(*account);
  ASSERT_NE(analytics, nullptr);
  const metagame::CacheCollection* caches = outside.ProvisionalCaches();
  ASSERT_NE(caches, nullptr);
  ASSERT_NE(caches->PlayerCache, nullptr);
  EXPECT_EQ(caches->PlayerCache->Trophies(), 0);
  // The device logs of the start go through it before anything is loaded.
  outside.LogDevice("settings", "");
  outside.LogDevice("memory", "GameInit");
  outside.LogDevice("battery", "Init");
}

TEST(ClientInitializerServices, TheStringsDownloadEndsAsANetworkErrorOfflineAndAsLatestWithoutAClient) {
  Login login;
  ClientInitializerServices& outside = login.Make();
  EXPECT_EQ(login.Download(outside), Status::Latest);
  login.services.remoteAssetsClient = login.content.Startup().CreateRemoteAssetsClient(1234);
  EXPECT_EQ(login.Download(outside), Status::NetworkError);
}

TEST(ClientInitializerServices, TheConnectionIsThrottledOnlyWhenTheDebugSwitchIsOn) {
  Login login;
  MetagameConnectionSettings settings;
  settings.host = "127.0.0.1";
  settings.port = 1;
  const auto plain = login.Make().CreateMetagameClient(settings);
  EXPECT_EQ(dynamic_cast<core::MetagameClientThrottle*>(plain.get()), nullptr);
  auto debug = std::make_shared<core::DebugRuntimeConfiguration>(login.content.World().GetPreferences());
  debug->SetMetagameThrottling(true);
  login.services.runtimeConfiguration = debug;
  const auto throttled = login.Make().CreateMetagameClient(settings);
  EXPECT_NE(dynamic_cast<core::MetagameClientThrottle*>(throttled.get()), nullptr);
}

}  // namespace
}  // namespace startup
