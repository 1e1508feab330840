// The offer layout on the screen bench over the fixture login's configs and
// shop cache (its "rare" bag pack is priced, "gold" has none): remote offers
// read from JSON on the fixture clock, fake item art, texts that show their
// keys and arguments, and a customization promise the test completes.

#include "ui/screens/shop/offer_view_controller.h"

#include <gtest/gtest.h>

#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "metagame/models/remote_offer.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/shop/custom_offer_contents_view.h"
#include "ui/screens/shop/fallback_offer_contents_view.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using core::Json;

// Each test names just the fields it changes through designated initializers, which have to follow
// the order declared here. The defaults describe a live offer bought 2 times out of 5, so 3
// purchases are left, costing 40 hard currency for 500 soft currency.
struct OfferFields {
  Json buyInfo = {{"hardCurrency", 40}};
  Json reward = {{"softCurrency", 500}};
  int limit = 5;
  int purchases = 2;
  int value = 3;
  // Seconds from the fixture's now.
  int64_t validFor = 3600;
};

// Members are built in declaration order and destroyed in reverse, so bench and backend come
// first: items and contentsFactory are initialised from them. The events of the layouts and of the
// host popup land in one shared log, which lets a test check their order as well as their content.
class OfferLayoutTest : public ::testing::Test {
 protected:
  OfferLayoutTest() {
    backend.Login().LoadAll();
    // Templates have to be registered before the first layout is built, because a layout is
    // instantiated by its builder name.
    RegisterViewBuilders(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    // Gold is added before rare on purpose for the bag test: rare is expected first there, so the
    // order of this list can't be what decides it.
    for (const char* type : {"gold", "rare"}) {
      auto bag = std::make_shared<assets::BagAssets>();
      bag->bagType = type;
      bag->nameKey = std::string("bag_") + type;
      bag->bagSprite = engine::Sprite::Named(std::string("sprite_") + type);
      bags.bagAssets.push_back(bag);
    }
    // The host writes into the same log as the layouts. It is presented here and its own entries
    // are cleared, so a test starts with an empty log.
    host = std::make_shared<testing_main_hub::RecordingPopup>(bench.World(), "Host", log);
    bench.Wireframe().ShowOnWindow(*host);
    host->PresentImplementation();
    log->clear();
    // The default art stands in until the promise completes. Its timer colour differs from the
    // ones tests complete with, so the colour on the timer tells which art is applied.
    customization->SetDefault([] { return Art(engine::Color(0.1f, 0.2f, 0.3f, 1.0f)); });
  }

  // Builds art that differs from other test art in the timer colour alone.
  static OfferCustomization Art(engine::Color timer) {
    auto art = std::make_shared<assets::OfferAssets>();
    art->layoutCustomization.timerTextColor = timer;
    return art;
  }
  // Builds an offer from JSON, the way a remote one is read, and keeps it in the fixture. The end
  // time is the fixture's now plus validFor, so a negative validFor gives an offer that is already
  // over.
  const metagame::RemoteOffer& Offer(const OfferFields& fields) {
    const std::string until = [&] {
      const std::time_t t = static_cast<std::time_t>(testing_support::FixtureLogin::kNow + fields.validFor);
      // The text ends in Z, so the time has to be broken down as UTC; local time would shift the
      // end by the machine's zone. The result is 20 characters plus the terminator, which fits the
      // 32 byte buffer.
      std::tm tm{};
      gmtime_r(&t, &tm);
      char text[32];
      std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
      return std::string(text);
    }();
    // The id comes from the number of offers made so far: offer0, then offer1, so two offers in
    // one test never share an id.
    const Json data = {{"id", "offer" + std::to_string(offers.size())},
                       {"validUntil", until},
                       {"purchaseCount", fields.purchases},
                       {"packInfo",
                        {{"packId", "pack"},
                         {"purchaseCountLimit", fields.limit},
                         {"buyInfo", fields.buyInfo},
                         {"reward", fields.reward},
                         {"metadata", {{"offerValue", fields.value}}}}}};
    // A deque leaves references to its elements valid when more are added at the end, so an
    // earlier layout's offer survives later calls.
    return offers.emplace_back(data, backend.Login().Clock(), texts);
  }
  // The values are matched by position, so their order has to follow the declaration of
  // OfferViewServices.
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
  // The small flag picks the half-width template and is also passed to the controller, so the
  // frame and the contents chosen for it agree.
  std::shared_ptr<OfferViewController> Layout(const OfferFields& fields, bool small = false) {
    auto layout = std::make_shared<OfferViewController>(
        bench.World(), small ? kOfferStoreLayoutDoubleViewBuilder : kOfferStoreLayoutViewBuilder, Offer(fields),
        Services(), customization, small);
    // Listening starts only after the constructor has returned, so an event raised during
    // construction would not reach the log.
    Listen(*layout);
    return layout;
  }
  void Listen(OfferViewController& layout) {
    // The four events without arguments share one type, so a loop over pointers can subscribe to
    // them. The name is copied into the callback as a string, since the loop variable is gone when
    // the event fires.
    for (auto [event, name] : {std::pair{&layout.Expired, "Expired"}, std::pair{&layout.SoldOut, "SoldOut"},
                               std::pair{&layout.Clicked, "Clicked"}, std::pair{&layout.Presented, "Presented"}}) {
      subscriptions.push_back(event->Subscribe([this, name = std::string(name)] { log->push_back(name); }));
    }
    // The two detail events carry an id, which goes into the log entry so that a test can tell
    // which item was opened.
    subscriptions.push_back(layout.OpenedSkinDetails.Subscribe(
        [this](const std::string& id) { log->push_back("OpenedSkinDetails(" + id + ")"); }));
    subscriptions.push_back(layout.OpenedStringDetails.Subscribe(
        [this](const std::string& id) { log->push_back("OpenedStringDetails(" + id + ")"); }));
  }
  // Attaching raises Presented, and the log is cleared to drop it. A test that wants to see that
  // entry attaches the layout to the host itself.
  void Present(const std::shared_ptr<OfferViewController>& layout) {
    host->AttachViewController(layout);
    log->clear();
  }
  // Hands over the entries and leaves the same vector empty, so a check sees only what happened
  // since the previous take while the host and the callbacks keep writing to the shared log.
  std::vector<std::string> TakeLog() { return std::exchange(*log, {}); }
  // Gives a marker for an invisible label, so one comparison covers both the text and whether it
  // is shown.
  std::string Text(const char* name) { return bench.IsVisible(name) ? bench.TextOf(name) : "<hidden>"; }

  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory items{bench.World()};
  assets::BagAssetsFactory bags;
  assets::ShopGemsAssetsFactory gemsArt;
  assets::ShopCoinsAssetsFactory coinsArt;
  OfferContentsViewFactory contentsFactory{bench.World(), bench.Views(), *backend.Configs().ItemsConfig()};
  // Layouts made by Layout() share this promise. A test that needs art to arrive at another moment
  // makes its own.
  shared::CustomizationPromisePtr<assets::OfferAssets> customization =
      std::make_shared<assets::AssetPromise<OfferCustomization>>();
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<testing_main_hub::RecordingPopup> host;
  std::deque<metagame::RemoteOffer> offers;
  std::vector<core::Subscription> subscriptions;
};

TEST_F(OfferLayoutTest, TheTextsPriceAndPurchasesLeftFollowTheOffer) {
  struct Case {
    OfferFields offer;
    std::vector<std::string> shown;  // description, purchases left, footnote, value, gems, coins
    bool free;
  };
  // The first offer has 5 - 2 = 3 purchases left. The second has a limit of 1, so the footnote
  // switches to the limited-offer message, its value of 1 hides the badge, and 1200 is shown with
  // a thousands separator. The third has an empty buyInfo, which means no price and the free label
  // instead.
  const std::vector<Case> cases = {
      {{},
       {"prize_coins", "3/5", "segmented_offers_purchases_left_alternative(3)", "arena_pack_value_number(3)", "40",
        "<hidden>"},
       false},
      {{.buyInfo = {{"softCurrency", 1200}}, .limit = 1, .purchases = 0, .value = 1},
       {"prize_coins", "1/1", "arena_pack_limited_offer_message", "<hidden>", "<hidden>", "1,200"},
       false},
      {{.buyInfo = Json::object(), .value = 2},
       {"prize_coins", "3/5", "segmented_offers_purchases_left_alternative(3)", "arena_pack_value_number(2)",
        "<hidden>", "<hidden>"},
       true},
  };
  for (const Case& c : cases) {
    auto layout = Layout(c.offer);
    Present(layout);
    EXPECT_EQ(std::vector<std::string>({Text("OfferDescription"), Text("OfferPurchasesLeft"), Text("OfferFootnote"),
                                        Text("OfferValue"), Text("OfferHardPrice"), Text("OfferSoftPrice")}),
              c.shown);
    EXPECT_EQ(bench.IsVisible("OfferFree"), c.free);
    // The JSON carries no title, so the default name is shown.
    EXPECT_EQ(Text("OfferTitle"), "segmented_offer_default_name");
    // The layouts reuse the same object names, so one is detached before the next is looked up by
    // name.
    host->DettachViewController(layout);
  }
}

TEST_F(OfferLayoutTest, BagsComeByPriceWithTheirAmountShownWhenAnyCountIsAboveOne) {
  // Two kinds of bag and one coin prize call for two bag cells and one prize cell, which is what
  // BagsOneItemBigOfferContents holds.
  auto layout =
      Layout({.reward = {{"softCurrency", 500}, {"chests", {{"gold", 1}, {"rare", 1}}}, {"chestsTourId", "Tour2"}}});
  auto* contents = dynamic_cast<BagOfferContentsView*>(layout->TView()->Contents());
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->GetGameObject().Name(), "shop.BagsOneItemBigOfferContents");
  EXPECT_TRUE(contents->_prizeViews[0]->_softView->ActiveSelf());
  // Only rare has a price in the shop cache, and it comes ahead of the unpriced gold although gold
  // is listed first in the reward.
  EXPECT_EQ(contents->_bagPrizeViews[0]->_bagImage->GetSprite(), engine::Sprite::Named("sprite_rare"));
  EXPECT_EQ(contents->_bagPrizeViews[1]->_bagImage->GetSprite(), engine::Sprite::Named("sprite_gold"));
  // Both counts are 1, so the amount frame stays hidden.
  EXPECT_FALSE(contents->_bagPrizeViews[0]->_amount->ActiveSelf());

  // Gold has a count of 2 and rare a count of 1. One count above 1 is enough to show the amount on
  // both cells, including the one that reads 1.
  auto twice = Layout({.reward = {{"chests", {{"gold", 2}, {"rare", 1}}}}});
  auto* both = dynamic_cast<BagOfferContentsView*>(twice->TView()->Contents());
  ASSERT_NE(both, nullptr);
  EXPECT_TRUE(both->_bagPrizeViews[0]->_amount->ActiveSelf());
  EXPECT_TRUE(both->_bagPrizeViews[1]->_amount->ActiveSelf());
}

TEST_F(OfferLayoutTest, AStringIsARacketInAFullRowAndACardInAHalfRow) {
  const OfferFields fields{.reward = {{"items", {{"string_gold", 2}, {"coach_1", 1}}}}};
  auto full = Layout(fields);
  auto* racket = dynamic_cast<StringOfferContentsView*>(full->TView()->Contents());
  ASSERT_NE(racket, nullptr);
  // The racket model hangs in the second container, and the string takes the dedicated cell, so
  // the coach is the first entry among the ordinary prize cells.
  EXPECT_EQ(racket->_stringView->_consumable3DImage->racketContainer2->ChildCount(), 1);
  EXPECT_EQ(racket->_prizeViews[0]->ItemId(), "coach_1");

  // Built directly because Layout() makes the plain controller, while the half row needs a side.
  auto half =
      std::make_shared<DoubleOfferViewController>(bench.World(), kOfferStoreLayoutDoubleViewBuilder, Offer(fields),
                                                  Services(), customization, DoubleOfferViewController::Side::Right);
  // No small layout with a string cell is registered, so the half row falls back to a row of
  // cells, one for each of the two items.
  auto* cards = dynamic_cast<FallbackOfferContentsView*>(half->TView()->Contents());
  ASSERT_NE(cards, nullptr);
  ASSERT_EQ(cards->_cellHolder->ChildCount(), 2);
  auto* string = cards->_cellHolder->GetChild(0).GetComponent<OfferCellView>();
  EXPECT_EQ(string->ItemId(), "string_gold");
  EXPECT_FALSE(string->_itemInfoButton->ActiveSelf()) << "a card, not a consumable";
  // The half row's background hangs on the row's right edge.
  auto* view = dynamic_cast<DoubleOfferView*>(half->TView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->anchoredBg->AnchorMin(), engine::Vector2(1.0f, 0.5f));
  EXPECT_EQ(view->anchoredBg->Pivot().x, 1.0f);
}

TEST_F(OfferLayoutTest, InfoPressesOpenTheOutfitBeforeTheString) {
  // The offer holds an outfit and a string, but the layout has one info button, and the outfit
  // wins both its label and its press.
  auto both = Layout({.reward = {{"items", {{"coach_1", 1}, {"string_gold", 1}}}, {"skins", {"skin_blue"}}}});
  Present(both);
  EXPECT_EQ(Text("OfferInfoText"), "label_skin_details");
  EXPECT_TRUE(bench.IsVisible("OfferSkinInfo"));
  EXPECT_FALSE(bench.IsVisible("OfferStringInfo"));
  ASSERT_TRUE(bench.Tap("OfferInfo"));
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"OpenedSkinDetails(skin_blue)"}));
  // A cell's info button names its own item.
  both->TView()->Contents()->InfoClicked.Raise("string_gold");
  both->TView()->Contents()->InfoClicked.Raise("coach_1");
  // Two raises leave one entry: coach_1 is not a string, so its press opens nothing.
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"OpenedStringDetails(string_gold)"}));
  host->DettachViewController(both);

  // Without an outfit the button turns to the strings. Of the two in the reward, string_new is the
  // one it opens.
  auto strings = Layout({.reward = {{"items", {{"coach_1", 1}, {"string_new", 1}, {"string_gold", 1}}}}});
  Present(strings);
  EXPECT_EQ(Text("OfferInfoText"), "label_string_details");
  ASSERT_TRUE(bench.Tap("OfferInfo"));
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"OpenedStringDetails(string_new)"}));
  host->DettachViewController(strings);

  // The default reward is coins only, so there are no details to open and the button is hidden.
  auto none = Layout({});
  Present(none);
  EXPECT_FALSE(bench.IsVisible("OfferInfo"));
}

TEST_F(OfferLayoutTest, AnOfferOverWhenBuiltRaisesItsEndOnceOnTheFirstFrameAfterPresentExpiredFirst) {
  struct Case {
    OfferFields offer;
    std::string event;
  };
  // The first case is both expired and sold out, and only Expired is raised. The others have one
  // reason each: time 10 seconds past, or 5 purchases out of 5.
  const std::vector<Case> cases = {
      {{.purchases = 5, .validFor = -10}, "Expired"},
      {{.validFor = -10}, "Expired"},
      {{.purchases = 5}, "SoldOut"},
  };
  for (const Case& c : cases) {
    auto layout = Layout(c.offer);
    EXPECT_TRUE(TakeLog().empty()) << "nobody listens during construction";
    // The sold-out cover is already set by the constructor and depends on the purchases alone, so
    // the second case, expired with 2 of 5 bought, does not show it.
    EXPECT_EQ(layout->TView()->_soldOut->ActiveSelf(), c.offer.purchases == c.offer.limit);
    // Attached directly rather than through Present, so that the Presented entry stays in the log
    // and the end event is seen to come later.
    host->AttachViewController(layout);
    EXPECT_EQ(TakeLog(), std::vector<std::string>({"Presented"}));
    // Three frames are run to show that the end is raised once and not again on later frames. The
    // view has stopped updating by then.
    bench.RunFrames(3);
    EXPECT_EQ(TakeLog(), std::vector<std::string>({c.event})) << c.event;
    EXPECT_FALSE(layout->TView()->Updating());
    host->DettachViewController(layout);
  }
}

TEST_F(OfferLayoutTest, ALiveOfferCountsDownAndEndsWhenItsTimeRunsOut) {
  auto layout = Layout({.validFor = 120});
  Present(layout);
  // A frame has to run before the timer text is read, since the countdown is refreshed by the
  // frame update.
  bench.RunFrames(1);
  const std::string before = Text("OfferTimer");
  backend.Login().Clock().Advance(60);
  bench.RunFrames(1);
  EXPECT_NE(Text("OfferTimer"), before);
  EXPECT_TRUE(TakeLog().empty());
  // The two steps of 60 seconds add up to the full 120, so the offer is expected to end with
  // exactly zero time left.
  backend.Login().Clock().Advance(60);
  bench.RunFrames(2);
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"Expired"}));
}

TEST_F(OfferLayoutTest, TheDefaultArtShowsAtOnceTheDownloadedOneOnArrivalAndNoneAfterDismiss) {
  auto layout = Layout({});
  OfferView& view = *layout->TView();
  // The colour is checked before the layout is presented: the default art is applied during
  // construction.
  EXPECT_EQ(view._remainingTime->Color(), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
  Present(layout);
  customization->Complete(Art(engine::Color(0.9f, 0.0f, 0.0f, 1.0f)));
  EXPECT_EQ(view._remainingTime->Color(), engine::Color(0.9f, 0.0f, 0.0f, 1.0f));

  // The fixture's promise is already complete, so a fresh one is needed to have art arrive after
  // the layout is dismissed.
  auto pending = std::make_shared<assets::AssetPromise<OfferCustomization>>();
  pending->SetDefault([] { return Art(engine::Color(0.1f, 0.2f, 0.3f, 1.0f)); });
  auto dismissed = std::make_shared<OfferViewController>(bench.World(), kOfferStoreLayoutViewBuilder, Offer({}),
                                                         Services(), pending, false);
  dismissed->Dismiss();
  pending->Complete(Art(engine::Color(0.9f, 0.0f, 0.0f, 1.0f)));
  // The late red art is ignored and the default colour stays.
  EXPECT_EQ(dismissed->TView()->_remainingTime->Color(), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST_F(OfferLayoutTest, TheArtsLogoReplacesTheTitleAndItsAlignmentPicksOneTitle) {
  struct Case {
    bool logo;
    assets::TitleAlignment alignment;
    bool crop;
    std::vector<bool> shown;  // centred title, left-aligned title, logo, theme picture; the fitter on
  };
  // Without a logo, the alignment picks which of the two titles is shown. With a logo, neither
  // title is. The theme picture stays hidden throughout because the art sets none, and the fitter
  // follows cropBackground.
  const std::vector<Case> cases = {
      {false, assets::TitleAlignment::Centered, false, {true, false, false, false, false}},
      {false, assets::TitleAlignment::LeftAligned, true, {false, true, false, false, true}},
      {true, assets::TitleAlignment::Centered, false, {false, false, true, false, false}},
  };
  for (const Case& c : cases) {
    auto art = std::make_shared<assets::OfferAssets>();
    art->layoutCustomization.titleAlignment = c.alignment;
    art->layoutCustomization.cropBackground = c.crop;
    if (c.logo) art->layoutCustomization.logoImage = engine::Sprite::Named("logo");
    auto promise = std::make_shared<assets::AssetPromise<OfferCustomization>>();
    // The promise is completed before the layout exists, so this also covers art that is ready at
    // construction.
    promise->Complete(art);
    auto layout = std::make_shared<OfferViewController>(bench.World(), kOfferStoreLayoutViewBuilder, Offer({}),
                                                        Services(), promise, false);
    Present(layout);
    OfferView& view = *layout->TView();
    EXPECT_EQ(std::vector<bool>({bench.IsVisible("OfferTitle"), bench.IsVisible("OfferLeftTitle"),
                                 bench.IsVisible("OfferLogo"), bench.IsVisible("OfferTheme"),
                                 view._backgroundFitter->Enabled()}),
              c.shown)
        << c.logo << static_cast<int>(c.alignment);
    host->DettachViewController(layout);
  }
}

}  // namespace
}  // namespace shop
