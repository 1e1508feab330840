/*
 * Lets an offer test drive the real layout controllers and check, through one shared list of
 * strings, what was built and in which order. OfferBench owns the world, the backend, the assets
 * and the list, and its OfferScreens asks it for services each time a layout is created. A test
 * makes an offer with Offer, hands it to the code under test, moves time with Advance and reads
 * the list with TakeLog, which also empties it.
 */
#pragma once

// For the offer screens' tests: the screen bench over the fixture login's
// configs and shop cache, remote offers read from JSON on the fixture clock
// (which the test moves), texts that show their keys and arguments, and
// OfferScreens, which builds the real offer layouts over them and records
// into the log what it builds ("Full(offer0)", "Left(offer1)",
// "Right(offer2)", "Info(offer0)"), with recording popups for the string
// information ("StringInfo(<id>)") and the outfit preview
// ("SkinPreview(<id>)", its exit kept in `skinPreviewExit`). Frame-loop only.

#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/models/remote_offer.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/shop/offer_purchase_handler.h"
#include "ui/screens/shop/offer_screens.h"
#include "ui/screens/shop/view_templates.h"

namespace shop::testing {

// The parts of an offer that a test may vary; OfferBench::Offer turns them into JSON. The defaults
// ask 40 hardCurrency for 500 softCurrency, with 2 of 5 purchases used and an hour left.
struct OfferFields {
  core::Json buyInfo = {{"hardCurrency", 40}};
  core::Json reward = {{"softCurrency", 500}};
  int limit = 5;
  int purchases = 2;
  // Seconds from the fixture's now.
  int64_t validFor = 3600;
  std::string footnoteKey = "";
};

class OfferScreens final : public IOfferScreens {
 public:
  using ServicesSource = std::function<OfferViewServices()>;

  // Takes a function rather than a ready bundle, so the services are not gathered until a layout
  // is created. `world` is kept by reference and must outlive this object.
  OfferScreens(engine::World& world, ServicesSource services,
               shared::CustomizationPromisePtr<assets::OfferAssets> customization, testing_main_hub::TabLog log)
      : world_(world), services_(std::move(services)), customization_(std::move(customization)), log_(std::move(log)) {}

  std::shared_ptr<OfferViewController> CreateOfferStoreLayoutViewController(const metagame::IOffer& offer) override {
    return Layout("Full", kOfferStoreLayoutViewBuilder, offer, false);
  }
  std::shared_ptr<OfferViewController> CreateOfferStoreDoubleLayoutLeftViewController(
      const metagame::IOffer& offer) override {
    return Half("Left", offer, DoubleOfferViewController::Side::Left);
  }
  std::shared_ptr<OfferViewController> CreateOfferStoreDoubleLayoutRightViewController(
      const metagame::IOffer& offer) override {
    return Half("Right", offer, DoubleOfferViewController::Side::Right);
  }
  std::shared_ptr<OfferViewController> CreateOfferInfoLayoutViewController(const metagame::IOffer& offer) override {
    return Layout("Info", kOfferInfoLayoutViewBuilder, offer, false);
  }
  framework::ViewControllerPtr CreateConsumableSimpleInfoViewController(const std::string& stringId) override {
    return std::make_shared<testing_main_hub::RecordingPopup>(world_, "StringInfo(" + stringId + ")", log_);
  }
  framework::ViewControllerPtr CreateSkinPreviewViewController(const std::string& skinId, bool canBuy,
                                                               std::function<void()> exit) override {
    // Each new preview replaces the exit of the one before. With canBuy true, skin "a" gives a
    // popup named "SkinPreview(a,can buy)".
    skinPreviewExit = std::move(exit);
    return std::make_shared<testing_main_hub::RecordingPopup>(
        world_, "SkinPreview(" + skinId + (canBuy ? ",can buy" : "") + ")", log_);
  }

  // Empty until a preview has been created; calling it before that throws std::bad_function_call.
  std::function<void()> skinPreviewExit;

 private:
  // Logs first, so the entry comes ahead of anything written while the controller is constructed.
  // services_() runs anew for each layout, while the customization promise is shared between them.
  std::shared_ptr<OfferViewController> Layout(const std::string& kind, const char* builder,
                                              const metagame::IOffer& offer, bool small) {
    log_->push_back(kind + "(" + offer.Id() + ")");
    return std::make_shared<OfferViewController>(world_, builder, offer, services_(), customization_, small);
  }
  // Both sides use the same double builder and differ only in `side`; the logged kind tells them
  // apart.
  std::shared_ptr<OfferViewController> Half(const std::string& kind, const metagame::IOffer& offer,
                                            DoubleOfferViewController::Side side) {
    log_->push_back(kind + "(" + offer.Id() + ")");
    return std::make_shared<DoubleOfferViewController>(world_, kOfferStoreLayoutDoubleViewBuilder, offer, services_(),
                                                       customization_, side);
  }

  engine::World& world_;
  const ServicesSource services_;
  const shared::CustomizationPromisePtr<assets::OfferAssets> customization_;
  const testing_main_hub::TabLog log_;
};

// A purchase handler that records "Bind" and "RequestPurchase"; Succeed raises Succeeded.
class RecordingPurchaseHandler final : public IOfferPurchaseHandler {
 public:
  explicit RecordingPurchaseHandler(testing_main_hub::TabLog log) : log_(std::move(log)) {}
  core::Event<>& Succeeded() override { return succeeded_; }
  // Records the request and nothing more: no success follows until the test calls Succeed. The
  // "Handler." prefix sets these entries apart in a shared log.
  void RequestPurchase() override { log_->push_back("Handler.RequestPurchase"); }
  void Bind(framework::IViewController&, framework::IViewController&, main_hub::ICurrencyAnimator&,
            engine::Vector3) override {
    log_->push_back("Handler.Bind");
  }
  void Succeed() { succeeded_.Raise(); }

 private:
  const testing_main_hub::TabLog log_;
  core::Event<> succeeded_;
};

class OfferBench {
 public:
  OfferBench() {
    backend.Login().LoadAll();
    RegisterViewBuilders(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    host = std::make_shared<testing_main_hub::RecordingPopup>(bench.World(), "Host", log);
    bench.Wireframe().ShowOnWindow(*host);
    host->PresentImplementation();
    // Drops whatever presenting the host recorded, so a test's first TakeLog holds just its own
    // actions.
    log->clear();
    customization->SetDefault([] { return std::make_shared<const assets::OfferAssets>(); });
  }

  // Ids count the offers made so far: "offer0", then "offer1". The end is reckoned from the
  // constant kNow, so an earlier Advance does not push it later; a negative validFor puts it
  // before kNow.
  metagame::RemoteOffer& Offer(const OfferFields& fields) {
    const std::time_t t = static_cast<std::time_t>(testing_support::FixtureLogin::kNow + fields.validFor);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char until[32];
    std::strftime(until, sizeof until, "%Y-%m-%dT%H:%M:%SZ", &tm);
    core::Json metadata = {{"offerValue", 3}};
    if (!fields.footnoteKey.empty()) metadata["footnoteKey"] = fields.footnoteKey;
    const core::Json data = {{"id", "offer" + std::to_string(offers.size())},
                             {"validUntil", until},
                             {"purchaseCount", fields.purchases},
                             {"packInfo",
                              {{"packId", "pack"},
                               {"purchaseCountLimit", fields.limit},
                               {"buyInfo", fields.buyInfo},
                               {"reward", fields.reward},
                               {"metadata", metadata}}}};
    // Appending to a deque leaves references to its elements valid, so a test can hold this offer
    // while it makes others. The clock passed in is the one Advance moves.
    return offers.emplace_back(data, backend.Login().Clock(), texts);
  }
  // Filled by position, so the order here must match OfferViewServices.
  OfferViewServices Services() {
    return {*backend.Caches().ShopCache,
            *backend.Configs().ItemsConfig(),
            *backend.Configs().SkinsConfig(),
            *backend.Configs().ToursConfig(),
            gemsArt,
            coinsArt,
            bags,
            items,
            contentsFactory,
            texts};
  }
  // Empties the vector but keeps the shared pointer, so everything that holds the log goes on
  // writing to the same one.
  std::vector<std::string> TakeLog() { return std::exchange(*log, {}); }
  // Moves the fixture clock on and runs a frame.
  void Advance(int64_t seconds) {
    // The clock goes first, so that the single frame already sees the new time.
    backend.Login().Clock().Advance(seconds);
    bench.RunFrames(1);
  }

  // Members are built in this order: bench has to precede items, contentsFactory and screens,
  // which take its world, and backend has to precede contentsFactory, which takes its items
  // config.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory items{bench.World()};
  assets::BagAssetsFactory bags;
  assets::ShopGemsAssetsFactory gemsArt;
  assets::ShopCoinsAssetsFactory coinsArt;
  OfferContentsViewFactory contentsFactory{bench.World(), bench.Views(), *backend.Configs().ItemsConfig()};
  shared::CustomizationPromisePtr<assets::OfferAssets> customization =
      std::make_shared<assets::AssetPromise<std::shared_ptr<const assets::OfferAssets>>>();
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<testing_main_hub::RecordingPopup> host;
  std::deque<metagame::RemoteOffer> offers;
  // Copies customization and log, so both must be declared above it. The lambda holds `this`, so
  // the bench must stay at one address while its screens are in use.
  OfferScreens screens{bench.World(), [this] { return Services(); }, customization, log};
};

}  // namespace shop::testing
