#pragma once

// FactoryFixture builds the client's real screen factory the way the game
// initializer does, for the tests of the screens built through it: over the
// fixture login (loaded) and the fake backend's client factory, the built-in
// content of the screen bench (bundle library, view bundle, basic screen
// factory, wireframe, metagame audio, view sprites, the art tables the view
// bundle holds), an empty automatic-popup pool, and recording fakes in
// the slots that the login does not fill: the restart action (counted), the
// connection-error popup and the banner handler (each request recorded,
// nothing built). The rating service is the app's own; the other services
// are the null ones, or empty. The factory's world is the bench's; the clients run on
// the backend's. Frame-loop only.

#include <memory>
#include <vector>

#include "match/descriptors/descriptor_test_support.h"
#include "metagame/clients/client_factory.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_banner_handler.h"
#include "testing/screens/screen_bench.h"
#include "testing/startup/recording_connection_ui_handler.h"
#include "ui/screens/factory/view_controller_factory.h"

namespace testing_factory {

class FactoryFixture {
 public:
  FactoryFixture();
  // The bench's screens go first: on their way out they still read the backend's caches.
  ~FactoryFixture() { bench_.Wireframe().Destroy(); }
  FactoryFixture(const FactoryFixture&) = delete;
  FactoryFixture& operator=(const FactoryFixture&) = delete;

  // The dependencies a new factory is built over; a test may change them first.
  screens::ViewControllerFactoryDependencies Dependencies();
  // A new factory over Dependencies().
  std::shared_ptr<screens::ViewControllerFactory> MakeFactory();
  // Switches the login's premium feature (the remote configuration's).
  void SetPremium(bool enabled);

  testing_screens::ScreenBench& Bench() { return bench_; }
  testing_support::FakeBackend& Backend() { return backend_; }
  metagame::ClientFactory& Clients() { return *clients_; }
  testing_startup::RecordingConnectionUIHandler& ConnectionUI() { return *connection_ui_; }
  testing_main_hub::RecordingNotificationBannerHandler& Banners() { return *banners_; }
  int Restarts() const { return restarts_; }

 private:
  testing_screens::ScreenBench bench_;
  testing_support::FakeBackend backend_;
  testing_support::KeyLocalization localization_;
  match_descriptors::testing::DescriptorConfigs descriptor_configs_;
  std::shared_ptr<match_descriptors::MatchmakingDataFactory> match_data_;
  std::shared_ptr<metagame::ClientFactory> clients_;
  std::shared_ptr<testing_startup::RecordingConnectionUIHandler> connection_ui_ =
      std::make_shared<testing_startup::RecordingConnectionUIHandler>();
  std::shared_ptr<testing_main_hub::RecordingNotificationBannerHandler> banners_ =
      std::make_shared<testing_main_hub::RecordingNotificationBannerHandler>();
  std::shared_ptr<shared::ViewAssetsFactory> view_assets_;
  std::shared_ptr<assets::AudioCollectionFactory> audio_factory_;
  // The art tables of the view bundle, as the entry object reads them.
  std::shared_ptr<const assets::CardRarityAssetsCollection> card_rarity_;
  std::shared_ptr<const assets::BagAssetsFactory> bags_;
  std::shared_ptr<const assets::ShopCoinsAssetsFactory> shop_coins_;
  std::shared_ptr<const assets::ShopGemsAssetsFactory> shop_gems_;
  std::shared_ptr<const assets::ShopBagsAssetsFactory> shop_bags_;
  std::shared_ptr<const assets::GemsPromotionFactory> gems_promotion_;
  std::shared_ptr<const assets::SeasonAssetsFactory> seasons_;
  int restarts_ = 0;
};

}  // namespace testing_factory
