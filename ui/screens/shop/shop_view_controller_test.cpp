// The shop tab over the fake backend with the real catalogue sections and
// recording skins, offer and piggy-bank sections: the page by switches, the
// piggy bank at the top, the tab message, the refreshes, and the purchase
// flows' popups, requests, cache changes, fly-ins and analytics in order.

#include "ui/screens/shop/shop_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/scripted_bundle_library.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/shop/recording_shop_tab.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using core::Json;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using testing_support::FakeBackend;

// Runs the real shop tab, shop client and caches against a fake backend, with recording screens,
// sections and wallet in place of the visual parts. The recorders write to one shared log, which
// Take empties, so a test sees the order of calls across them. Requests are answered when a test
// calls Deliver, which lets it check the caches and fly-ins before the answer and the analytics
// after it. Store data, switches and the optional season or trade services have to be set before
// NewTab, which builds the page from them.
class ShopTabTest : public ::testing::Test {
 protected:
  ShopTabTest() {
    UErrorCode status = U_ZERO_ERROR;
    // Sets ICU's default locale so that text which depends on it comes out the same on every
    // machine.
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    backend.Login().LoadAll();
    testing_shop::RegisterRecordingShopTemplates(rig.bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(rig.bench.World());
    skins = std::make_shared<testing_shop::RecordingSkinsSection>(rig.bench.World(), log);
    // The members are already constructed when this body runs, so the recording screens can be
    // given pointers to the fixture's client and configuration.
    screens.shopClient = &shopClient;
    screens.configuration = &rig.bench.Configuration();
    engine::GameObject* cameraRig = rig.bench.World().CreateGameObject("HubCamera");
    camera = cameraRig->AddComponent<main_hub::MainHubCamera>();
    camera->_camera = cameraRig->AddComponent<engine::Camera>();
    engine::GameObject* button = rig.bench.World().CreateGameObject("ShopTabButton");
    tabButton = button->AddComponent<main_hub::MainHubTabBarItemView>();
    tabButton->textMsg = rig.bench.World().CreateGameObject("ShopTabMessage", button)->AddComponent<ui::Text>();
    // Set before the points arrive, so that the bank is available to the player when the cache is
    // filled. With 60 points it is shown in its unfilled form.
    piggyConfig.SetMinTourID("Tour1");
    Piggy(60);
    wallet = std::make_shared<testing_shop::RecordingShopWallet>(rig.bench.World(), log);
  }

  // Builds a tab from the fixture's current state. The services hold references and raw pointers
  // to the fixture's members, so a tab must not outlive the test.
  std::shared_ptr<ShopViewController> NewTab() {
    engine::World& world = rig.bench.World();
    ShopSections sections;
    sections.deals = std::make_shared<ShopItemCardsViewController>(
        world, rig.bench.Builder(kShopCardsViewTemplate),
        ShopItemCardsDependencies{rarity, bagArt, art, attributes, *backend.Configs().ItemsConfig(),
                                  *backend.Configs().ToursConfig(), *caches.InventoryCache, *caches.ShopCache,
                                  *caches.PlayerCache, texts});
    // The same recording skins section is given to each tab of a test, unlike the other sections,
    // which are built anew.
    sections.skins = skins;
    sections.gems = std::make_shared<ShopGemsViewController>(world, rig.bench.Builder(kShopGemsViewTemplate),
                                                             *caches.ShopCache, gemsArt);
    sections.coins = std::make_shared<ShopCoinsViewController>(world, rig.bench.Builder(kShopCoinsViewTemplate),
                                                               ShopCoinsServices{coinsArt, *caches.ShopCache, texts});
    sections.bags = std::make_shared<ShopBagsViewController>(
        world, rig.bench.Builder(kShopBagsViewTemplate),
        ShopBagsServices{bagsArt, *caches.ShopCache, *backend.Configs().ToursConfig(), *caches.PlayerCache, bagsConfig,
                         texts});
    sections.maxedCardTrade = std::make_shared<ShopMaxedCardTradeViewController>(
        world, rig.bench.Builder(kShopMaxedCardTradeViewTemplate),
        ShopMaxedCardTradeDependencies{*host, backend.Analytics(), tradeClient, *caches.MaxedCardTradeCache,
                                       *caches.PlayerCache, *caches.ShopCache, screens});
    auto tab = std::make_shared<ShopViewController>(world, rig.bench.Builder(kShopViewTemplate),
                                                    ShopTabServices{screens,
                                                                    offers,
                                                                    piggyBanks,
                                                                    reveal,
                                                                    *caches.PlayerCache,
                                                                    *caches.ShopCache,
                                                                    *caches.InventoryCache,
                                                                    piggyBank,
                                                                    *tradeCache,
                                                                    shopClient,
                                                                    bagsClient,
                                                                    *backend.Configs().ItemsConfig(),
                                                                    *backend.Configs().ToursConfig(),
                                                                    attributes,
                                                                    art,
                                                                    backend.Analytics(),
                                                                    *host,
                                                                    rig.bench.Wireframe(),
                                                                    fps,
                                                                    opening,
                                                                    wallet.get(),
                                                                    rig.bench.Configuration(),
                                                                    texts,
                                                                    engine::Weak<main_hub::MainHubCamera>(camera),
                                                                    seasonServices},
                                                    std::move(sections));
    // The tab's view is put under the host's but the tab is not presented, so a test can look at
    // the page before Present adds the piggy bank.
    tab->View()->AddAsSubview(host->View());
    return tab;
  }

  // Each bar's first set-up, top to bottom.
  std::vector<std::string> Page(ShopViewController& tab) {
    std::vector<std::string> bars;
    for (engine::GameObject* bar : tab.TView()->_layoutComponent->Children()) {
      // The first call recorded on a bar is its set-up, with title and description; later calls
      // are colouring. Children that are neither kind of bar are left out of the list.
      if (auto* plain = bar->GetComponent<testing_shop::RecordingSectionTitle>()) bars.push_back(plain->calls[0]);
      if (auto* clock = bar->GetComponent<testing_shop::RecordingSectionClockTitle>()) {
        bars.push_back(clock->calls[0]);
      }
    }
    return bars;
  }
  // Gives the events with the listed ids in the order they were sent, each as its id followed by
  // key=value pairs, for example an entry ending in Delta=100 Kind=ShopFreeGift. Other events are
  // dropped, so a test is not tied to them.
  std::vector<std::string> Events(std::initializer_list<const char*> ids) {
    std::vector<std::string> out;
    for (const auto& event : backend.AnalyticsEvents()) {
      if (std::find_if(ids.begin(), ids.end(), [&](const char* id) { return event.event_id == id; }) == ids.end()) {
        continue;
      }
      std::string text = event.event_id;
      for (const auto& [key, value] : event.parameters) text += " " + key + "=" + value;
      out.push_back(text);
    }
    return out;
  }
  // Hands over the log and leaves an empty one behind, so the next expectation sees just what has
  // happened since.
  std::vector<std::string> Take() { return std::exchange(*log, {}); }
  // The records of the shop's first coin and bag packs, as their sections make them.
  ShopCoinsInfo Coins() {
    const auto& [id, pack] = *caches.ShopCache->ShopCoins().begin();
    return ShopCoinsInfo{id, "coins", pack.Reward().SoftCurrency(), std::nullopt, pack.BuyInfo().HardCurrency()};
  }
  shared::ShopBagsInfo Bag() {
    const auto& [id, pack] = *caches.ShopCache->ShopBags().begin();
    shared::ShopBagsInfo info;
    // The id and the price are the two fields the bag flow reads; the rest keep their defaults.
    info.cellId = id;
    info.cellPrice = pack.BuyInfo().HardCurrency();
    return info;
  }
  // The first deal sells the band, which the player does not own.
  void BandDeal() {
    // Changes the first deal, deal_coach, and resets its purchase count so that it can be bought.
    // Call it before NewTab, so the deals section is built from the changed store.
    Store([](Json& store) {
      store["itemPacks"][0]["packInfo"]["reward"]["items"] = {{"band", 1}};
      store["itemPacks"][0]["purchaseCount"] = 0;
    });
  }
  static ShopCardsInfo Deal(ShopViewController& tab, const std::string& packId) {
    for (const ShopCardsInfo& info : tab.Sections().deals->GetCellsInfo()) {
      if (info.packId == packId) return info;
    }
    // Marks the test as failed but lets it go on with an empty record, since a helper that returns
    // a value cannot use a fatal assertion.
    ADD_FAILURE() << "no deal " << packId;
    return {};
  }
  // The tab button's message, empty without one.
  std::string Message() {
    if (tabButton->GetNotificationType() != main_hub::NotificationType::Message) return "";
    return tabButton->textMsg->GetText();
  }
  // The piggy bank with that many points (full from 100), on display.
  void Piggy(int32_t points, int32_t resets = 0) {
    // Feeds the cache the way a server update would. A tab that is already built follows the
    // change on the next frame.
    piggyBank.UpdateCache({{"piggyBank",
                            {{"points", points},
                             {"level", 1},
                             {"resets", resets},
                             {"tourID", "Tour3"},
                             {"startedAt", "2025-12-01T00:00:00Z"},
                             {"expiresAt", "2099-12-31T00:00:00Z"}}}});
  }
  void Store(const std::function<void(Json&)>& change) {
    // Starts from the fixture file each time, so two calls do not add up: the second replaces what
    // the first changed.
    Json store = testing_support::FixtureFile("store");
    change(store);
    caches.ShopCache->UpdateCache(store);
  }
  std::vector<std::string> Routes() {
    std::vector<std::string> routes;
    // Joins route and body, so a test can compare the whole request and not just where it went.
    for (const auto& sent : backend.SentRequests()) routes.push_back(sent.route + " " + sent.body.dump());
    return routes;
  }
  int32_t Gems() { return caches.PlayerCache->HardCurrency(); }

  // Members are constructed in the order they are declared. The backend comes first because the
  // caches, clients and factories below take references to it, and the rig and the log come before
  // the recorders that use them.
  FakeBackend backend;
  const metagame::CacheCollection& caches = backend.Caches();
  // None: the page has no season section.
  const ShopSeasonServices* seasonServices = nullptr;
  testing::ShopRig rig;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  testing_support::ArgumentLocalization texts;
  assets::CardRarityAssetsCollection rarity;
  assets::BagAssetsFactory bagArt;
  testing_screens::FakeItemAssetsFactory art{rig.bench.World()};
  assets::testing::FakeLocalization attributeTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, attributeTexts};
  assets::ShopGemsAssetsFactory gemsArt;
  assets::ShopCoinsAssetsFactory coinsArt;
  assets::ShopBagsAssetsFactory bagsArt;
  const metagame::IBagsConfig& bagsConfig = *backend.Configs().BagsConfig();
  metagame::ShopClient shopClient{backend.Login().Player(), backend.Client(),  backend.Queue(),
                                  *caches.PlayerCache,      *caches.ShopCache, *caches.OneTimeOfferCache,
                                  *caches.InventoryCache,   *caches.BagCache,  backend.Analytics(),
                                  backend.Login().Runtime()};
  metagame::BagsClient bagsClient{
      backend.Queue(),    caches.BagCache, caches.PlayerCache, caches.InventoryCache, backend.Configs().BagsConfig(),
      backend.Analytics()};
  std::shared_ptr<metagame::MaxedCardTradeClient> tradeClient = std::make_shared<metagame::MaxedCardTradeClient>(
      backend.Client(), backend.Queue(), caches.MaxedCardTradeCache.get(), caches.InventoryCache.get(),
      caches.PlayerCache.get());
  testing_shop::RecordingShopTabScreens screens{rig.bench.World(), log};
  testing_shop::RecordingOfferSections offers{rig.bench.World(), log};
  testing_shop::RecordingPiggyBankSections piggyBanks{rig.bench.World(), log};
  testing_shop::RecordingCardReveal reveal{log};
  std::shared_ptr<testing_shop::RecordingSkinsSection> skins;
  std::shared_ptr<testing_shop::RecordingShopWallet> wallet;
  // A copy of the backend's configuration, so that changing the minimum tour in the constructor
  // leaves the backend's own untouched. The cast to a reference throws if the backend supplies
  // another type.
  metagame::PiggyBankConfig piggyConfig =
      dynamic_cast<const metagame::PiggyBankConfig&>(*backend.Configs().PiggyBankConfig());
  // The last argument receives a delay and a callback and drops both, so the cache's timed work
  // never runs by itself during a test.
  metagame::PiggyBankCache piggyBank{backend.Login().Clock(),
                                     piggyConfig,
                                     *backend.Configs().ToursConfig(),
                                     *caches.PlayerCache,
                                     *caches.BagCache,
                                     backend.Login().Runtime(),
                                     [](float, std::function<void()>) {}};
  // A pointer and not a reference, so that a test can switch to a cache without a record before it
  // builds a tab.
  const metagame::IMaxedCardTradeCacheReadOnly* tradeCache = caches.MaxedCardTradeCache.get();
  main_hub::MainHubCamera* camera = nullptr;
  main_hub::MainHubTabBarItemView* tabButton = nullptr;
  telemetry::NullGameMonitor fps;
  telemetry::NullGameMonitor opening;
};

// Checks the full order of the page without changing any switch. Skins and the maxed-card trade
// have no bar because tests that want them switch them on, and the season has none because
// seasonServices is null.
TEST_F(ShopTabTest, TheDefaultPageHasOffersDealsBagsGemsAndCoinsUnderThePiggyBank) {
  auto tab = NewTab();
  tab->Present();
  // The intrusive-only remote offer is in no section; the others end apart, one section each.
  EXPECT_THAT(Page(*tab), ElementsAre("Setup(PIGGY_BANK|piggy_bank_short_description)",
                                      "ClockSetup(Offers(Special: starter)|)", "ClockSetup(Offers(Remote: r_gone)|)",
                                      "ClockSetup(Offers(Remote: r_top)|)", "ClockSetup(Offers(Remote: r_soon)|)",
                                      "ClockSetup(Offers(Remote: r_late)|)", "ClockSetup(Offers(Arena: tour_offer_2)|)",
                                      "ClockSetup(shop_section_cards_title|shop_section_deals_description)",
                                      "Setup(SHOP_SECTION_BAGS_TITLE|shop_section_bags_description)",
                                      "Setup(SHOP_SECTION_GEMS_TITLE|)", "Setup(SHOP_SECTION_COINS_TITLE|)"));
}

// The season section waits for the season's art: no card while its bundle downloads; once it has arrived, loaded
// or failed (the default look), the card right after the offer sections; with the premium feature off, none.
TEST_F(ShopTabTest, TheSeasonCardComesOnceTheSeasonsArtHasArrivedRightAfterTheOffers) {
  Json seasons = testing_support::FixtureFile("season");
  seasons["currentSeason"]["season"]["metadata"]["customization"] = {{"bundle", "season_art"}, {"name", "S2"}};
  caches.UpdateSeasonCache(seasons);
  // One row per way the art can turn out. A failed download still gives the card, so what counts
  // is that the wait is over; with premium off even loaded art gives none.
  const struct {
    const char* what;
    bool premium;
    bool loads;
    bool card;
  } cases[] = {
      {"art loaded", true, true, true}, {"art failed", true, false, true}, {"premium off", false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Changes a copy of the running configuration and then installs it, so the record already in
    // use is not altered underneath its readers.
    auto record = std::make_shared<core::RemoteConfig>(*backend.Login().Runtime().RemoteConfig());
    core::PremiumRemoteConfiguration premium = record->Premium();
    premium.SetEnabled(c.premium);
    record->SetPremium(std::move(premium));
    backend.Login().Runtime().UpdateRemoteConfiguration(std::move(record));
    // Library, loader and services are new in each pass, so one case's finished download cannot
    // satisfy the next one.
    testing_main_hub::ScriptedBundleLibrary library;
    library.AddRemote("season_art", 1000);
    shared::AssetLoader loader(rig.bench.World(), library);
    const ShopSeasonServices season{*caches.PremiumCache, *caches.SeasonCache, loader};
    seasonServices = &season;
    screens.seasonCard = [&] {
      return std::make_shared<ShopSeasonCardViewController>(
          rig.bench.World(), rig.bench.Builder(kShopSeasonCardViewTemplate),
          ShopSeasonCardServices{*caches.PremiumCache, *caches.SeasonCache, loader, texts});
    };
    auto tab = NewTab();
    EXPECT_EQ(tab->SeasonSection(), nullptr) << "before the art";
    // With premium off the tab does not even ask for the bundle.
    EXPECT_EQ(library.IsDownloading("season_art"), c.premium);
    if (c.loads) {
      library.Finish("season_art");
    } else {
      library.Fail("season_art");
    }
    EXPECT_EQ(tab->SeasonSection() != nullptr, c.card);
    tab->Present();
    const std::vector<std::string> page = Page(*tab);
    const auto deals =
        std::find(page.begin(), page.end(), "ClockSetup(shop_section_cards_title|shop_section_deals_description)");
    // The next check steps back one bar from the deals, which would be invalid if the deals came
    // first.
    ASSERT_NE(deals, page.begin());
    // The bar just above the deals must be the season's when there is a card. Without one it is
    // the last offer section, so the comparison is false, as c.card is.
    EXPECT_EQ(*(deals - 1) == "ClockSetup(season_2|)", c.card) << *(deals - 1);
    EXPECT_EQ(std::count(page.begin(), page.end(), "ClockSetup(season_2|)"), c.card ? 1 : 0);
    // The tab refers to this pass's loader and services, which die at the end of the loop body, so
    // it has to be taken down first.
    tab->Destroy();
  }
}

TEST_F(ShopTabTest, RemoteOffersShareASectionByLookExpiryAndStoreTitle) {
  Store([](Json& store) {
    // Makes offers with one and the same look, so that the expiry and the title passed in are all
    // that can tell them apart.
    const auto offer = [](const std::string& id, const std::string& until, const std::string& title) {
      return Json{{"id", id},
                  {"validUntil", until},
                  {"packInfo",
                   {{"packId", "p_" + id},
                    {"purchaseCountLimit", 1},
                    {"metadata",
                     {{"hooks", {{{"type", "Store"}}}},
                      {"storeTitleKey", title},
                      {"customization", {{"name", "look"}, {"bundle", "offers"}}}}}}}};
    };
    // A, B and D agree in look, expiry and title and share a section. C has another title and
    // stands alone. D comes after C in the list, so this also shows that offers need not be
    // neighbours to be grouped.
    store["segmentedPacks"] = {offer("A", "2026-03-01T00:00:00Z", "t1"), offer("B", "2026-03-01T00:00:00Z", "t1"),
                               offer("C", "2026-03-01T00:00:00Z", "t2"), offer("D", "2026-03-01T00:00:00Z", "t1")};
  });
  auto tab = NewTab();
  // The log holds the fixture's other offer sections too, so the test asks for these two among
  // them and not for an exact list.
  EXPECT_THAT(Take(), ::testing::IsSupersetOf({"Offers(Remote: A,B,D)", "Offers(Remote: C)"}));
}

TEST_F(ShopTabTest, SwitchesAreReadOnceAndTheMaxedTradeNeedsARecord) {
  // This cache is never given any data, so it has no trade on record even though the switch is on.
  metagame::MaxedCardTradeCache noTrade{backend.Login().Clock(), *backend.Configs().MaxedCardTradeConfig()};
  struct Case {
    const char* name;
    std::function<void(core::RemoteConfig&)> change;
    bool withTrade;
    std::vector<std::string> page;
  };
  // The third case expects the coins section and no skins, although the second switched coins off
  // and skins on. Each change therefore has to start from the default configuration and not from
  // the previous case.
  const Case cases[] = {
      {"only coins",
       [](core::RemoteConfig& c) {
         c.SetEnableOffers(false);
         c.SetEnableDeals(false);
         c.SetEnableShopBags(false);
         c.SetEnableShopGems(false);
       },
       true,
       {"Setup(SHOP_SECTION_COINS_TITLE|)"}},
      {"skins and the trade",
       [](core::RemoteConfig& c) {
         c.SetEnableOffers(false);
         c.SetEnableDeals(false);
         c.SetEnableShopBags(false);
         c.SetEnableShopGems(false);
         c.SetEnableShopCoins(false);
         c.SetEnableSkins(true);
         c.SetEnableMaxedOutCards(true);
       },
       true,
       {"ClockSetup(shop_section_skin_title|skins_refreshes_in)",
        "ClockSetup(shop_section_maxed_cards_title|shop_section_maxed_cards_reset_description)+title "
        "colour+subtitle colour"}},
      {"the trade without a record",
       [](core::RemoteConfig& c) {
         c.SetEnableOffers(false);
         c.SetEnableDeals(false);
         c.SetEnableShopBags(false);
         c.SetEnableShopGems(false);
         c.SetEnableMaxedOutCards(true);
       },
       false,
       {"Setup(SHOP_SECTION_COINS_TITLE|)"}},
  };
  for (const Case& c : cases) {
    rig.bench.ChangeRemoteConfig(c.change);
    tradeCache = c.withTrade ? caches.MaxedCardTradeCache.get() : &noTrade;
    auto tab = NewTab();
    // Later changes of the configuration leave the page as built.
    rig.bench.ChangeRemoteConfig([](core::RemoteConfig&) {});
    // Asked for in every case, including those without a trade section, where it must do nothing
    // and not fail.
    tab->ScrollToMaxedCard(false);
    tab->Present();
    std::vector<std::string> page = Page(*tab);
    // Presenting puts the piggy bank at the top in every case, so it is taken off before the
    // comparison.
    page.erase(page.begin());  // the piggy bank
    EXPECT_EQ(page, c.page) << c.name;
    tab->Destroy();
  }
}

TEST_F(ShopTabTest, TheMaxedTradeBarIsColouredAndItsShortfallOpensThePromotionOverThePopup) {
  rig.bench.ChangeRemoteConfig([](core::RemoteConfig& c) { c.SetEnableMaxedOutCards(true); });
  auto tab = NewTab();
  // The trade's bar is the last child of the page. The tab has not been presented, so the piggy
  // bank is not there, but the order at the bottom is the same.
  auto* bar =
      tab->TView()->_layoutComponent->Children().back()->GetComponent<testing_shop::RecordingSectionClockTitle>();
  ASSERT_NE(bar, nullptr);
  EXPECT_THAT(bar->calls, ElementsAre(::testing::StartsWith("ClockSetup(shop_section_maxed_cards_title"),
                                      "SetupBackground", "SetupTitle"));
  EXPECT_FALSE(bar->countdown().empty());
  Take();
  // The host stands in the place of the trade popup that ran short: the promotion is presented
  // over whatever controller is passed.
  tab->DisplayGemsPromotionPopup(*host, 20, ShopViewController::Location);
  EXPECT_THAT(Take(), ElementsAre("GemsPromotion.SetupView(20, Shop)", "GemsPromotion.Present"));
  screens.gemsPromotion->close();
  EXPECT_THAT(Take(), ElementsAre("GemsPromotion.Dismiss"));
}

TEST_F(ShopTabTest, ThePiggyBankStaysOnTopAndFollowsItsCache) {
  rig.bench.ChangeRemoteConfig([](core::RemoteConfig& c) { c.SetEnableOffers(false); });
  auto tab = NewTab();
  // Building the tab creates no piggy bank section, although the cache already has one to show.
  EXPECT_EQ(piggyBanks.last, nullptr) << "only a presentation adds it";
  // With colours supplied, the bar is expected to have its title and background coloured after its
  // set-up.
  piggyBanks.assets = PiggyBankAssets{engine::Color::Red(), engine::Gradient()};
  tab->Present();
  EXPECT_EQ(Page(*tab).front(), "Setup(PIGGY_BANK|piggy_bank_short_description)");
  auto* small = piggyBanks.last->sectionTitle.Get();
  ASSERT_NE(small, nullptr);
  EXPECT_THAT(dynamic_cast<testing_shop::RecordingSectionTitle*>(small)->calls,
              ElementsAre(::testing::_, "SetupTitle", "SetupBackground"));
  Take();
  // 100 points fill the bank, which calls for the large section with a clock in place of the small
  // one. The tab acts on it when the next frame runs.
  Piggy(100);
  rig.bench.RunFrames(1);
  EXPECT_EQ(Page(*tab).front(), "ClockSetup(piggy_bank|shop_arena_offer_timer)");
  // The five bars are the piggy bank, deals, bags, gems and coins. A section added beside the old
  // one would make six.
  EXPECT_EQ(Page(*tab).size(), 5u) << "replaced, not added";
  EXPECT_THAT(Take(), ElementsAre("PiggySmall.Dismiss"))
      << "a section added by a change is presented with the next presentation";
  // With this many resets the bank is no longer on display, so the deals move to the top and the
  // tab holds no piggy bank section.
  Piggy(100, 1000);
  rig.bench.RunFrames(1);
  EXPECT_EQ(Page(*tab).front(), "ClockSetup(shop_section_cards_title|shop_section_deals_description)");
  EXPECT_EQ(tab->PiggyBankSection(), nullptr);
}

TEST_F(ShopTabTest, TheTabMessageTellsOfUnseenOffersThenOfAWaitingGift) {
  auto tab = NewTab();
  // Makes sure the fixture has a gift waiting. Without it the first message would prove nothing
  // about which of the two goes first.
  ASSERT_TRUE(caches.ShopCache->HasPendingGift());
  tab->SetupTabItemView(tabButton);
  EXPECT_EQ(Message(), "tab_bar_special_offer_available");
  tab->Present();
  EXPECT_EQ(Message(), "new_gift_label") << "presenting marks the offers seen";
  // Claiming the gift finishes a transaction: no gift is left.
  tab->GiftCardsClickedCallback(Deal(*tab, "deal_gift"), nullptr);
  // The backend has delivered nothing yet: the gift counts as claimed, and the message disappears,
  // as soon as the client changes the cache.
  EXPECT_FALSE(caches.ShopCache->HasPendingGift());
  EXPECT_EQ(Message(), "");
}

TEST_F(ShopTabTest, PresentingShowsThePageDarkensTheWalletAndDropsAnEmptySkinsSectionForGood) {
  rig.bench.ChangeRemoteConfig([](core::RemoteConfig& c) {
    c.SetEnableOffers(false);
    c.SetEnableSkins(true);
  });
  auto tab = NewTab();
  // Building the tab fills the skins section once, and presenting fills it again, which is why
  // SetupCells shows up in both lists.
  EXPECT_THAT(Take(), ElementsAre("Skins.SetupCells"));
  tab->Present();
  // The order matters: cells are set up before the sections are presented, and the wallet is
  // darkened last.
  EXPECT_THAT(Take(), ElementsAre("Skins.SetupDisabled(false)", "Skins.SetupCells", "Skins.Present",
                                  "PiggySmall.Present", "Wallet.SetDarkBackground"));
  // The hub's camera is off while the shop covers it and comes back on with the dismissal.
  EXPECT_FALSE(camera->GetCameraActive());
  tab->Dismiss();
  EXPECT_THAT(Take(), ElementsAre("Skins.Dismiss", "PiggySmall.Dismiss", "Wallet.SetLightBackground",
                                  "Offers.UnregisterAssets"));
  EXPECT_TRUE(camera->GetCameraActive());
  skins->cardsDisplayed = false;
  tab->UpdateCells();
  // Refreshing the cells alone leaves the empty section in place; the following Present goes
  // through UpdateView and destroys it.
  EXPECT_NE(tab->SkinsSection(), nullptr) << "only UpdateView drops it";
  Take();
  tab->Present();
  EXPECT_EQ(tab->SkinsSection(), nullptr);
  EXPECT_THAT(Take(), ::testing::Contains("Skins.Destroy"));
  // Cards becoming available again do not bring the section back to this tab, since it was
  // destroyed and not hidden.
  skins->cardsDisplayed = true;
  tab->Present();
  EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("Skins.Present")));
}

// ---- Purchase flows ----

TEST_F(ShopTabTest, ACoinPackBoughtWithExactlyItsPriceFliesTheCoinsInAndReportsOnTheAnswer) {
  auto tab = NewTab();
  const ShopCoinsInfo pack = Coins();
  // Sets the gems to exactly the price, the edge at which a purchase must still go through and
  // leave zero.
  caches.PlayerCache->SetHardCurrency(pack.cellPrice);
  Take();
  tab->CoinsPackClickedCallback(pack, nullptr);
  ASSERT_NE(screens.buyCoins, nullptr);
  screens.buyCoins->BuyFunction();
  EXPECT_EQ(Gems(), 0);
  // The balance already includes the reward when the animation starts, so a start of 12500 shows
  // that the reward was subtracted again.
  EXPECT_THAT(Take(), ElementsAre("Create BuyCoins(" + pack.cellId + ")",
                                  "Wallet.Coins(12500, " + std::to_string(pack.cellReward) + ")"));
  EXPECT_FALSE(screens.buyCoins->Presented());
  // Gems are taken and coins flown in at the tap, while the reports wait: a refused purchase must
  // not be reported as made.
  EXPECT_THAT(Events({"BuyItem", "SoftCurrencyVar", "HardCurrencyVar"}), IsEmpty()) << "before the answer";
  backend.Deliver();
  // A single request, which carries nothing but the pack's id; the price is not sent.
  EXPECT_THAT(Routes(), ElementsAre("metagame.gemStoreHandler.buyPack {\"itemID\":\"" + pack.cellId + "\"}"));
  EXPECT_THAT(Events({"BuyItem", "SoftCurrencyVar", "HardCurrencyVar"}),
              ElementsAre(AllOf(StartsWith("BuyItem"), HasSubstr("Kind=Gold")),
                          AllOf(StartsWith("SoftCurrencyVar"), HasSubstr("Kind=CoinsPackReward")),
                          AllOf(StartsWith("HardCurrencyVar"), HasSubstr("Kind=CoinsPackOnShop"))));
}

TEST_F(ShopTabTest, ShortOfGemsABagSendsTheCancelAndPromotesTheMissingGemsOverItsOpenPopup) {
  auto tab = NewTab();
  const shared::ShopBagsInfo bag = Bag();
  // Leaves the player 20 gems short, the number the promotion must receive.
  caches.PlayerCache->SetHardCurrency(bag.cellPrice - 20);
  tab->BagClickedCallback(bag, nullptr);
  Take();
  screens.buyBag->BuyFunction();
  EXPECT_THAT(Take(), ElementsAre("GemsPromotion.SetupView(20, Shop)", "GemsPromotion.Present"));
  EXPECT_TRUE(screens.buyBag->Presented()) << "the popup stays for a retry";
  // The promotion's parent is the bag popup and not the hub, so closing it leads back to the
  // purchase.
  EXPECT_EQ(screens.gemsPromotion->ParentViewController().get(), screens.buyBag.get());
  EXPECT_THAT(Events({"BuyItem"}), ElementsAre(AllOf(HasSubstr("Kind=Bag"), HasSubstr("NotEnoughGems"))));
  EXPECT_TRUE(backend.SentRequests().empty());
}

TEST_F(ShopTabTest, ABagIsBoughtWhenItsScreenOpensAndItsPrizeCreditedOnClose) {
  auto tab = NewTab();
  const shared::ShopBagsInfo bag = Bag();
  tab->BagClickedCallback(bag, nullptr);
  screens.buyBag->BuyFunction();
  EXPECT_FALSE(screens.buyBag->Presented());
  ASSERT_NE(screens.bagOpen, nullptr);
  // The player starts with 340 gems. Confirming the popup has checked them but not spent any.
  EXPECT_EQ(Gems(), 340) << "nothing bought before the screen opens";
  // Plays the part of the bag screen, which calls this when the player opens the bag. The purchase
  // happens inside the call, so the gems are down when it returns.
  const main_hub::BagData data = screens.bagOpen->open();
  EXPECT_EQ(data.AssetBagType(), data.MetagameBagType().value_or(""));
  EXPECT_EQ(data.MaxNumberOfRerolls(), 0);
  EXPECT_EQ(Gems(), 340 - bag.cellPrice);
  // Sets the reply for opening the bag: 70 coins, no gems and no items. The purchase itself has no
  // scripted reply here.
  backend.Answer(
      metagame::ShopClient::kOpenPendingChestRoute,
      FakeBackend::Reply::Success({{"reward", {{"softCurrency", 70}, {"hardCurrency", 0}, {"items", Json::array()}}}}));
  Take();
  backend.Deliver();
  EXPECT_THAT(Take(), ElementsAre("BagOpen.ShowDrawnPrizes"));
  const std::vector<std::string> events = Events({"HardCurrencyVar", "BuyItem"});
  // The first three events are indexed below, so the test stops here if there are fewer.
  ASSERT_GE(events.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 3),
              ElementsAre(HasSubstr("Kind=BagOpenOnShop"), AllOf(StartsWith("BuyItem"), HasSubstr("Kind=Bag")),
                          HasSubstr("Kind=ShopBagRewardOnChest")))
      << "the purchase, then the opened bag";
  screens.bagOpen->LeavePrizes();
  // The fly-in starts at 12500 although 70 coins were won, so the prize was credited before the
  // animation was asked for. The gems show a gain of zero, and the screen closes last.
  EXPECT_THAT(Take(), ElementsAre("Wallet.Coins(12500, 70)", "Wallet.Gems(" + std::to_string(Gems()) + ", 0)",
                                  "BagOpen.Dismiss"));
  backend.Deliver();
  // The last request tells the server to apply the prizes; it goes out after the player leaves
  // them.
  EXPECT_EQ(backend.SentRequests().back().route, metagame::BagsClient::kApplyOpeningChestRewardsRoute);
}

TEST_F(ShopTabTest, ARefusedBagShowsTheErrorTakesTheBagScreenAwayAndGivesTheGemsBack) {
  auto tab = NewTab();
  const shared::ShopBagsInfo bag = Bag();
  tab->BagClickedCallback(bag, nullptr);
  screens.buyBag->BuyFunction();
  screens.bagOpen->open();
  // The refusal is for the purchase request, so no bag is opened and no prize can arrive for the
  // waiting screen.
  backend.Answer(metagame::ShopClient::kBuyPackRoute, FakeBackend::Reply::Error("ZET-503"));
  Take();
  backend.Deliver();
  EXPECT_EQ(rig.bench.TextOf("ShortLivedMessage"), "generic_error(ZET-503)");
  EXPECT_THAT(Take(), ElementsAre("BagOpen.Dismiss"));
  EXPECT_FALSE(screens.bagOpen->Shown());
  // The price was taken when the screen opened, so a balance of 340 shows that the client put it
  // back.
  EXPECT_EQ(Gems(), 340) << "the gems taken when the screen opened are given back";
}

TEST_F(ShopTabTest, AGiftIsClaimedOncePerTapWhateverItHoldsAndThenSaysClaimed) {
  // Turns the fixture's gift into a mixed one, 100 coins and a rare chest, that can be claimed
  // once. Handled as two separate claims it would credit the coins twice.
  Store([](Json& store) {
    store["itemPacks"][1]["packInfo"]["reward"] = {{"softCurrency", 100}, {"chests", {{"rare", 1}}}};
    store["itemPacks"][1]["packInfo"]["purchaseCountLimit"] = 1;
  });
  auto tab = NewTab();
  ShopCardsInfo gift = Deal(*tab, "deal_gift");
  Take();
  tab->GiftCardsClickedCallback(gift, nullptr);
  ASSERT_NE(screens.bagOpen, nullptr);
  screens.bagOpen->open();
  // 12500 coins plus 100 give 12600; a second claim would have made it 12700.
  EXPECT_EQ(caches.PlayerCache->SoftCurrency(), 12600) << "credited once";
  // The gift's own coins fly in when the bag opens, before the server has said what the bag holds.
  EXPECT_THAT(Take(), ElementsAre("BagOpen.Present", "Wallet.Coins(12500, 100)", "Wallet.Gems(340, 0)"));
  backend.Answer(
      metagame::ShopClient::kOpenPendingChestRoute,
      FakeBackend::Reply::Success({{"reward", {{"softCurrency", 0}, {"hardCurrency", 0}, {"items", Json::array()}}}}));
  backend.Deliver();
  backend.Deliver();
  EXPECT_THAT(Take(), ElementsAre("BagOpen.ShowDrawnPrizes"));
  // Counts the purchase requests among everything sent, as opening the bag sends requests of its
  // own.
  size_t buys = 0;
  for (const auto& sent : backend.SentRequests()) buys += sent.route == metagame::ShopClient::kBuyPackRoute;
  EXPECT_EQ(buys, 1u);
  // One claim names the chest and the other the coins. There are no gems in the gift, so no third
  // event is sent.
  EXPECT_THAT(Events({"ClaimFreeGift"}),
              ElementsAre(HasSubstr("Chest=rare"), AllOf(HasSubstr("SoftCurrency=100"), HasSubstr("Chest= "))))
      << "the bag and the coins";
  EXPECT_THAT(Events({"SoftCurrencyVar"}), ::testing::Contains(::testing::EndsWith("Delta=100 Kind=ShopFreeGift")));
  // Uses the record taken before the claim. The answer is still that the gift is claimed, because
  // the handler reads the count from the cache and finds 1 of 1.
  tab->GiftCardsClickedCallback(gift, nullptr);
  EXPECT_EQ(rig.bench.TextOf("ShortLivedMessage"), "shop_item_claimed_message");
}

TEST_F(ShopTabTest, CoinsOfAGiftFlyInAtOnceAndAreReportedOnTheAnswer) {
  auto tab = NewTab();
  ShopCardsInfo gift = Deal(*tab, "deal_gift");
  Take();
  tab->GiftCardsClickedCallback(gift, nullptr);
  // The unchanged gift holds 250 coins: they are credited, then subtracted for the start value of
  // 12500, all before any answer.
  EXPECT_THAT(Take(), ElementsAre("Wallet.Coins(12500, 250)", "Wallet.Gems(340, 0)"));
  EXPECT_THAT(Events({"SoftCurrencyVar"}), IsEmpty());
  backend.Deliver();
  EXPECT_THAT(Events({"SoftCurrencyVar"}), ElementsAre(AllOf(HasSubstr("Delta=250"), HasSubstr("Kind=ShopFreeGift"))));
}

TEST_F(ShopTabTest, ALockedDealSaysWhichTourOpensIt) {
  auto tab = NewTab();
  // The deal's minimum tour is above the player's highest one, so the tap ends in a message with
  // the tour's number, 3, and opens no popup.
  tab->ItemCardsClickedCallback(Deal(*tab, "deal_diet"), nullptr);
  EXPECT_EQ(rig.bench.TextOf("ShortLivedMessage"), "shop_item_locked_message(3)");
}

TEST_F(ShopTabTest, ADealCardChargesThePriceAtTheTapRevealsAFirstCopyOnceAndRefillsWithTheNewPrice) {
  BandDeal();
  // The test depends on a first copy being bought, so it stops if the fixture already gives the
  // player this card.
  ASSERT_FALSE(caches.InventoryCache->HasItem("band"));
  auto tab = NewTab();
  const ShopCardsInfo card = Deal(*tab, "deal_coach");
  Take();
  tab->ItemCardsClickedCallback(card, nullptr);
  ASSERT_NE(screens.buyCard, nullptr);
  const metagame::PlayerStoreDeal& deal = caches.ShopCache->GetStoreItem("deal_coach");
  // Read before the purchase, which changes the deal and may change its price.
  const int32_t lockedPrice = deal.ItemCost(false);
  screens.buyCard->OnBuyClicked();
  EXPECT_EQ(Gems(), 340 - lockedPrice) << "not owned at the tap: the locked price";
  EXPECT_THAT(Take(), ::testing::Contains("Reveal(band)"));
  const int32_t ownedPrice = caches.ShopCache->GetStoreItem("deal_coach").ItemCost(true);
  // The same popup is tapped again without being reopened. This works because the purchase has
  // refilled it and replaced its buy callback with one that knows the card is owned.
  screens.buyCard->OnBuyClicked();
  EXPECT_EQ(Gems(), 340 - lockedPrice - ownedPrice) << "the refilled popup charges the owned price";
  EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("Reveal(band)")));
  backend.Deliver();
  // Both purchases are reported once the answers arrive, the first as a new card and the second
  // not.
  EXPECT_THAT(Events({"BuyItem"}), ElementsAre(AllOf(HasSubstr("IsNewCard=True"), HasSubstr("Kind=Card")),
                                               AllOf(HasSubstr("IsNewCard=False"), HasSubstr("Kind=Card"))));
}

TEST_F(ShopTabTest, ShortOfGemsForADealCardSendsTheCancelAndKeepsThePopup) {
  BandDeal();
  // Five gems are too few for the deal, so the promotion should ask for the price minus 5.
  caches.PlayerCache->SetHardCurrency(5);
  auto tab = NewTab();
  tab->ItemCardsClickedCallback(Deal(*tab, "deal_coach"), nullptr);
  ASSERT_NE(screens.buyCard, nullptr);
  Take();
  screens.buyCard->OnBuyClicked();
  // Nothing was bought, so the deal still has the price the tap used and reading it afterwards is
  // sound.
  const int32_t cost = caches.ShopCache->GetStoreItem("deal_coach").ItemCost(false);
  EXPECT_THAT(Take(),
              ElementsAre("GemsPromotion.SetupView(" + std::to_string(cost - 5) + ", Shop)", "GemsPromotion.Present"));
  EXPECT_THAT(Events({"BuyItem"}), ElementsAre(HasSubstr("NotEnoughGems")));
  EXPECT_EQ(Gems(), 5);
}

TEST_F(ShopTabTest, TheRookieStringBuysItsPackWithTheStringsOwnPrice) {
  const std::string rookie = gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;
  Store([&](Json& store) {
    store["consumablePacks"] = {
        {{"packInfo",
          {{"packId", "rookie_5"}, {"buyInfo", {{"hardCurrency", 30}}}, {"reward", {{"items", {{rookie, 5}}}}}}}}};
  });
  auto tab = NewTab();
  economy::ShopConsumableInfo record;
  record.cellId = rookie;
  record.packId = "rookie_5";
  // The displayed quantity of 1 and the rewarded quantity of 5 differ on purpose, to show which of
  // them the purchase adds.
  record.cellQuantity = 1;
  record.cellRewardedQuantity = 5;
  record.cellPrice = 30;
  const int32_t owned = caches.InventoryCache->GetCopiesOwned(rookie);
  tab->ConsumableClickedCallback(record);
  ASSERT_NE(screens.buyRookie, nullptr);
  screens.buyRookie->TView()->OnBuyClicked();
  // 340 gems minus the pack's 30 leave 310, and the inventory gains the pack's five strings, not
  // one.
  EXPECT_EQ(Gems(), 310);
  EXPECT_EQ(caches.InventoryCache->GetCopiesOwned(rookie), owned + 5);
  backend.Deliver();
  EXPECT_THAT(Events({"BuyItem"}), ElementsAre(AllOf(HasSubstr("Kind=Consumable"), HasSubstr("ItemId=" + rookie),
                                                     HasSubstr("PriceHard=30"))));
}

TEST_F(ShopTabTest, ABuyMorePackTakesItsOwnGemsAndReportsTheStringsShopPrice) {
  // Two packs sell the same string, so the popup opened from the first has a second, dearer one to
  // offer.
  Store([](Json& store) {
    store["consumablePacks"] = {
        {{"packInfo",
          {{"packId", "gold_3"}, {"buyInfo", {{"hardCurrency", 15}}}, {"reward", {{"items", {{"string_gold", 3}}}}}}}},
        {{"packInfo",
          {{"packId", "gold_10"},
           {"buyInfo", {{"hardCurrency", 40}}},
           {"reward", {{"items", {{"string_gold", 10}}}}}}}}};
  });
  auto tab = NewTab();
  economy::ShopConsumableInfo record;
  record.cellId = "string_gold";
  record.packId = "gold_3";
  record.cellQuantity = 3;
  record.cellPrice = 15;
  tab->ConsumableClickedCallback(record);
  ASSERT_NE(screens.stringInfo, nullptr);
  const auto cells = screens.stringInfo->TView()->PackCells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1]->Info().packId, "gold_10");
  const int32_t owned = caches.InventoryCache->GetCopiesOwned("string_gold");
  cells[1]->Clicked();
  // 340 minus 40 leaves 300. Charging the record the popup was opened from would have left 325.
  EXPECT_EQ(Gems(), 300) << "the tapped pack's price";
  EXPECT_EQ(caches.InventoryCache->GetCopiesOwned("string_gold"), owned + 10);
  backend.Deliver();
  // The purchase event gives 15, the price of the shop's own cell, while the gem variation below
  // gives the 40 actually taken.
  EXPECT_THAT(Events({"BuyItem"}), ElementsAre(AllOf(HasSubstr("ItemId=string_gold"), HasSubstr("PriceHard=15"))));
  EXPECT_THAT(Events({"HardCurrencyVar"}),
              ElementsAre(AllOf(HasSubstr("Delta=-40"), HasSubstr("ConsumablePackOnShop"))));
}

TEST_F(ShopTabTest, LeavingASkinPreviewRefreshesTheCellsAndTheView) {
  rig.bench.ChangeRemoteConfig([](core::RemoteConfig& c) {
    c.SetEnableOffers(false);
    c.SetEnableSkins(true);
  });
  auto tab = NewTab();
  skins->Tap("skin_red");
  EXPECT_THAT(Take(), ElementsAre("Skins.SetupCells", "Create SkinPreview(can buy)", "SkinPreview(skin_red).Present"));
  // The last skin has gone while the preview was open, so leaving it has to refresh the cells and
  // then drop the empty section, in that order.
  skins->cardsDisplayed = false;
  screens.skinPreview->exit();
  EXPECT_THAT(Take(), ElementsAre("Skins.SetupDisabled(false)", "Skins.SetupCells", "Skins.Dismiss", "Skins.Destroy"));
  // Leaving the preview turns the camera to the shop but must end with it off, since the shop page
  // is showing again.
  EXPECT_FALSE(camera->GetCameraActive());
}

TEST_F(ShopTabTest, ARecordWhosePackTheShopNoLongerHoldsLogsAndBuysNothing) {
  assets::testing::LogCapture logs;
  auto tab = NewTab();
  // A record whose id is not in the store, as a cell would hold after the shop has been updated
  // underneath it.
  ShopCoinsInfo gone;
  gone.cellId = "gold_gone";
  gone.cellPrice = 10;
  tab->CoinsPackClickedCallback(gone, nullptr);
  // The check comes before the popup is built, so the player is never offered a pack that cannot
  // be bought.
  EXPECT_EQ(screens.buyCoins, nullptr);
  EXPECT_FALSE(logs.Events().empty());
  EXPECT_EQ(Gems(), 340);
}

}  // namespace
}  // namespace shop
