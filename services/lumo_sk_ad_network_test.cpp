/*
 * Exercises the module both directly and through SKAdNetworkWrapper, which waits over several
 * frames for consent, analytics and remote config. The tests start those modules one at a time,
 * run frames and look at the instance, the receiver object and the console. Every test has its own
 * world, so no instance or log line carries over.
 */
#include "services/lumo_sk_ad_network.h"

#include <gtest/gtest.h>

#include <string>

#include "core/coroutine_wrapper.h"
#include "platform/engine/world.h"
#include "services/framework/gdpr_helper.h"
#include "services/framework/module_resources.h"
#include "services/remote_config.h"
#include "services/sk_ad_network_wrapper.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"

namespace services {
namespace {

class SKAdNetworkTest : public ::testing::Test {
 protected:
  SKAdNetworkTest() { telemetry::InstallRecordingSedrin(world); }

  // The callable handed over does nothing and never invokes the completion function it receives;
  // these tests need only the initialised state.
  void InitializeRemoteConfig() {
    RemoteConfig::Initialize(world, [](const std::string&, const std::string&, const std::string&, const std::string&,
                                       std::function<void(bool, const std::string&)>, const NameValueCollection&) {});
  }
  bool Logged(const std::string& text, engine::LogType type = engine::LogType::kLog) {
    return world.GetConsole().Contains(type, text);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(1.0f / 60);
  }

  engine::World world;
  // Declared after the world because it is built from it; members are destroyed in reverse order,
  // so the routines go first.
  core::CoroutineWrapper routines{world, "routines"};
};

TEST_F(SKAdNetworkTest, TheWrapperWaitsForConsentAnalyticsAndRemoteConfigInTurnThenStartsTheModuleOnce) {
  SKAdNetworkWrapper wrapper(world, routines);
  wrapper.Initialize();
  // The second call comes while the first is still waiting and must not start another routine. Two
  // routines would both reach the module, and the later one would log the warning checked at the
  // end.
  wrapper.Initialize();
  Frames(3);
  EXPECT_EQ(LumoSKAdNetwork::Instance(world), nullptr);
  EXPECT_EQ(world.GetConsole().ErrorCount(), 0u) << "waiting logs nothing";

  // Each module starts the ones before it, so each step of the wait is seen in turn.
  GDPRHelper::Initialize(world);
  Frames(3);
  EXPECT_EQ(LumoSKAdNetwork::Instance(world), nullptr);
  telemetry::Analytics::Initialize(world);
  Frames(3);
  EXPECT_EQ(LumoSKAdNetwork::Instance(world), nullptr);
  InitializeRemoteConfig();
  Frames(4);
  ASSERT_NE(LumoSKAdNetwork::Instance(world), nullptr);
  EXPECT_TRUE(Logged("Initializing SKAdNetwork SDK"));
  EXPECT_TRUE(Logged("[LumoSKAdNetworkEditorBinding] Initialize"));
  engine::GameObject* receiver = world.Find(LumoSKAdNetworkCallbackReceiver::kLabel);
  ASSERT_NE(receiver, nullptr);
  EXPECT_NE(receiver->GetComponent<LumoSKAdNetworkCallbackReceiver>(), nullptr);
  // The cast relies on Initialize creating the editor binding, the concrete type that exposes the
  // receiver it found.
  auto& binding = static_cast<LumoSKAdNetworkEditorBinding&>(LumoSKAdNetwork::Instance(world)->Binding());
  // Equality shows the order inside Initialize: the receiver object already existed when the
  // binding searched for it.
  EXPECT_EQ(binding.ReceiverObject(), receiver);
  EXPECT_FALSE(Logged("SKAdNetwork already initialized", engine::LogType::kWarning)) << "one routine ran";
}

TEST_F(SKAdNetworkTest, DisposingWhileWaitingCancelsAndALaterWrapperFindsTheModuleMade) {
  {
    SKAdNetworkWrapper wrapper(world, routines);
    wrapper.Initialize();
    Frames(2);
    wrapper.Dispose();
    // All dependencies become ready only after Dispose, so a routine that was still alive would
    // now create the module. Four frames are as many as the waiting test allows for that.
    GDPRHelper::Initialize(world);
    telemetry::Analytics::Initialize(world);
    InitializeRemoteConfig();
    Frames(4);
    EXPECT_EQ(LumoSKAdNetwork::Instance(world), nullptr);
  }
  LumoSKAdNetwork::Initialize(world);
  ASSERT_NE(LumoSKAdNetwork::Instance(world), nullptr);

  SKAdNetworkWrapper next(world, routines);
  next.Initialize();
  Frames(4);
  // The wrapper does not check for an existing instance itself; it still calls the module, whose
  // warning proves that its wait ended.
  EXPECT_TRUE(Logged("SKAdNetwork already initialized", engine::LogType::kWarning));
}

// Each call gets one check further than the one before, because one more dependency is ready each
// time.
TEST_F(SKAdNetworkTest, TheModuleRefusesToStartBeforeEachDependency) {
  LumoSKAdNetwork::Initialize(world);
  EXPECT_TRUE(Logged("Please, initialize GDPR prior to initializing LumoSKAdNetwork.", engine::LogType::kError));
  GDPRHelper::Initialize(world);
  LumoSKAdNetwork::Initialize(world);
  EXPECT_TRUE(Logged("Please, initialize Analytics prior to initializing LumoSKAdNetwork.", engine::LogType::kError));
  telemetry::Analytics::Initialize(world);
  LumoSKAdNetwork::Initialize(world);
  EXPECT_TRUE(
      Logged("Please, initialize RemoteConfig prior to initializing LumoSKAdNetwork.", engine::LogType::kError));
  EXPECT_EQ(LumoSKAdNetwork::Instance(world), nullptr);
  EXPECT_EQ(world.Find(LumoSKAdNetworkCallbackReceiver::kLabel), nullptr) << "nothing made";
}

TEST_F(SKAdNetworkTest, TheSettingsAssetGivesTheTrackingText) {
  // This lookup finds no asset, yet the one after SetText must succeed, so a miss may not be
  // remembered.
  EXPECT_EQ(SKAdNetworkData::Data(world), nullptr);
  ModuleResources::Of(world).SetText(SKAdNetworkData::kTypeName, R"({"noTrackingUsageMessage": "We ask because"})");
  ASSERT_NE(SKAdNetworkData::Data(world), nullptr);
  EXPECT_EQ(SKAdNetworkData::Data(world)->noTrackingUsageMessage, "We ask because");
}

}  // namespace
}  // namespace services
