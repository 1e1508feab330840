#include "services/panic_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/native/monitoring_library.h"
#include "platform/native/native_popup_manager.h"
#include "platform/native/url_opener.h"
#include "services/remote_config_test_support.h"

namespace services {
namespace {

class PanicSystemTest : public ::testing::Test {
 protected:
  PanicSystemTest() {
    native::InstallMonitoringLibrary(world, std::make_shared<native::DesktopMonitoringLibrary>());
    native::InstallNativePopupManager(world, popups);
    native::InstallUrlOpener(world, opener);
  }
  void Start(const std::string& stored_document) {
    world.GetPreferences().SetString(RemoteConfig::kCacheDataKey, stored_document);
    service = std::make_unique<testing::ScriptedRemoteConfigService>(world);
    PanicSystem::Initialize(world);
    world.RunFrame(0.016f);
  }

  engine::World world;
  std::shared_ptr<native::DesktopNativePopupManager> popups = std::make_shared<native::DesktopNativePopupManager>(true);
  std::shared_ptr<native::DesktopUrlOpener> opener = std::make_shared<native::DesktopUrlOpener>();
  std::unique_ptr<testing::ScriptedRemoteConfigService> service;
};

constexpr const char* kMessage =
    R"({"OrvoPanicMessage": {"Enabled": true, "Title": "Down", "Message": "Back soon", "PositiveButton": "OK"}})";
constexpr const char* kRedirect =
    R"({"OrvoPanicMessage": {"Enabled": true, "Title": "Update", "Message": "New build", "PositiveButton": "Store",
        "NegativeButton": "Later", "RedirectToUrl": "https://store.example/app"}})";

TEST_F(PanicSystemTest, MessageAtStartFromTheStoredDocumentAndAfterEachChange) {
  Start(kMessage);
  ASSERT_EQ(popups->ShownPopups().size(), 1u);
  EXPECT_EQ(popups->ShownPopups()[0].title, "Down");
  EXPECT_EQ(popups->ShownPopups()[0].buttons, (std::vector<std::string>{"OK"}));

  service->Answer(true, std::string(kMessage) + " ");
  EXPECT_EQ(popups->ShownPopups().size(), 2u);
  RemoteConfig::Instance(world)->Download();
  service->Answer(true, std::string(kMessage) + " ");
  EXPECT_EQ(popups->ShownPopups().size(), 2u);
}

TEST_F(PanicSystemTest, DialogOpensTheAddressOnlyOnYes) {
  Start(kRedirect);
  ASSERT_EQ(popups->ShownPopups().size(), 1u);
  EXPECT_EQ(popups->ShownPopups()[0].buttons, (std::vector<std::string>{"Store", "Later"}));
  popups->Press(1);
  world.RunFrame(0.016f);
  EXPECT_TRUE(opener->opened.empty());

  service->Answer(true, std::string(kRedirect) + "\n");
  ASSERT_EQ(popups->ShownPopups().size(), 2u);
  popups->Press(0);
  world.RunFrame(0.016f);
  EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://store.example/app"}));
}

TEST_F(PanicSystemTest, NothingIsShownWithoutAnEnabledRecord) {
  Start(R"({"Other": {}})");
  service->Answer(true, R"({"OrvoPanicMessage": {"Enabled": false, "Title": "x"}})");
  EXPECT_TRUE(popups->ShownPopups().empty());
  EXPECT_FALSE(PanicSystem::Config(world).Enabled);
}

TEST_F(PanicSystemTest, DestroyedModuleNoLongerReacts) {
  Start("");
  world.DestroyImmediate(&PanicSystem::Instance(world)->GetGameObject());
  service->Answer(true, kMessage);
  EXPECT_TRUE(popups->ShownPopups().empty());
}

}  // namespace
}  // namespace services
