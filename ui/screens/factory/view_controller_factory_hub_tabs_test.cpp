// The game hub's optional tabs as the screen factory builds them over the hub bench: the Social tab with its two
// pages over the hub, the Events tab whose screens come from the factory, both behind their remote switches.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"

namespace screens {
namespace {

using MusicState = assets::MetagameAudioCollection::MusicState;

class FactoryHubTabsTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  ~FactoryHubTabsTest() override {
    // The tabs measure with the factory's monitors: the hub goes before the factory.
    Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "End", log),
                                              nullptr);
  }
  void SwitchTabs(bool social, bool events) {
    auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
    record->SetEnableSocial(social);
    record->SetEnableEvents(events);
    fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
  }
  // The hub made the root, with no friend waiting and no automatic popup: nothing hides the wallet over the tabs.
  void Present(const std::shared_ptr<main_hub::MainHubViewController>& gameHub) {
    Caches().BattleRequestsCache->UpdateCache(core::Json::object());
    gameHub->SetSuppressPresentRequestPool(true);
    Bench().Wireframe().PresentViewController(gameHub, nullptr);
    Bench().RunFrames(2);
    ASSERT_EQ(gameHub->PresentedViewController(), nullptr);
  }
  bool WalletShown(main_hub::MainHubViewController& gameHub) {
    return gameHub.Wallet().View() && gameHub.Wallet().View()->GetGameObject().ActiveSelf();
  }
  MusicState Music() { return Bench().AudioPlayer()->GetMusicState(); }
};

TEST_F(FactoryHubTabsTest, WithBothSwitchesOnSocialComesFirstAndEventsLast) {
  SwitchTabs(true, true);
  const auto gameHub = factory->CreateGameMainHubViewController();
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::socialTabName), 0);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::shopTabName), 1);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::mainMenuTabName), 2);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::lineUpTabName), 3);
  EXPECT_EQ(gameHub->TabIndex(ViewControllerFactory::eventsTabName), 4);
  auto* social = dynamic_cast<social::SocialViewController*>(gameHub->ViewControllerAtIndex(0).get());
  ASSERT_NE(social, nullptr);
  EXPECT_NE(dynamic_cast<social::ClubsTeaserViewController*>(social->ViewControllerAtIndex(0).get()), nullptr);
  EXPECT_NE(dynamic_cast<social::FriendsTabViewController*>(social->ViewControllerAtIndex(1).get()), nullptr);
  auto* events = dynamic_cast<progression::EventsViewController*>(gameHub->ViewControllerAtIndex(4).get());
  ASSERT_NE(events, nullptr);
  Present(gameHub);
  ASSERT_TRUE(WalletShown(*gameHub));

  // The Social tab hides the hub's wallet while it is shown, through the factory's view of the hub.
  gameHub->Show(0);
  Bench().RunSeconds(1.0f);
  EXPECT_EQ(Music(), MusicState::kNews);
  EXPECT_FALSE(WalletShown(*gameHub));
  // The Events tab: tournaments are off, so it hosts the factory's coming-soon teaser, the hub's camera off.
  gameHub->Show(4);
  Bench().RunSeconds(1.0f);
  EXPECT_EQ(Music(), MusicState::kEvents);
  EXPECT_TRUE(WalletShown(*gameHub));
  EXPECT_NE(dynamic_cast<progression::EventTeaserViewController*>(events->HostedViewController().get()), nullptr);
  EXPECT_FALSE(gameHub->GetMainHubCamera()->GetCameraActive());
  gameHub->Show(2);
  Bench().RunSeconds(1.0f);
  EXPECT_TRUE(gameHub->GetMainHubCamera()->GetCameraActive());
}

TEST_F(FactoryHubTabsTest, TheOptionalTabsNeedAHub) {
  const struct {
    const char* operation;
    std::function<void()> create;
  } cases[] = {
      {"CreateSocialViewController", [&] { factory->CreateSocialViewController(nullptr); }},
      {"CreateEventsViewController", [&] { factory->CreateEventsViewController(nullptr); }},
  };
  for (const auto& [operation, create] : cases) {
    SCOPED_TRACE(operation);
    try {
      create();
      ADD_FAILURE() << "built without a hub";
    } catch (const std::logic_error& error) {
      EXPECT_EQ(std::string(error.what()), std::string(operation) + " needs the main hub: none given");
    }
  }
}

}  // namespace
}  // namespace screens
