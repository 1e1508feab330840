// The home screen's offer button on the screen bench over remote offers and
// a small items config of its own: the icon each reward gets, the title, the
// countdown, and the end of the offer reported once the button is presented.

#include "ui/screens/shop/offer_button_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/shop/offer_assets_view_factory.h"
#include "ui/screens/shop/offers_test_support.h"
#include "ui/screens/shop/offers_view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::OfferFields;

// Builds one item's config entry. Type 7, used here for the string, goes with category 4 and other
// types with 3; a null tour leaves the key out, which gives an item with no unlock tour.
core::Json Item(int rarity, int type, const char* tour) {
  core::Json metagame = {
      {"rarity", rarity}, {"type", type}, {"category", type == 7 ? 4 : 3}, {"upgrades", core::Json::array()}};
  if (tour) metagame["tour"] = tour;
  return {{"metagame", metagame}, {"physics", {core::Json::object()}}};
}

// Supplies the items config and the art that the expected icons depend on, on top of the shared
// offer bench. A test makes a button with Button, presents it through the host where that matters,
// and reads the result with Icon or from the event log.
class OfferButtonTest : public ::testing::Test, public testing::OfferBench {
 protected:
  OfferButtonTest() {
    // The entries are chosen to separate the two ranking rules. rare_t4 has the latest tour but a
    // lower rarity than epic_t1, so it wins only if tour is wrongly compared first; epic_t1 and
    // epic_t3 differ in nothing but the tour.
    itemsConfig.UpdateConfig({{"hash", "h"},
                              {"content",
                               {{"rare_t4", Item(1, 1, "Tour4")},
                                {"epic_t1", Item(2, 1, "Tour1")},
                                {"epic_t3", Item(2, 1, "Tour3")},
                                {"string_x", Item(0, 7, nullptr)}}}});
    for (const char* id : {"gems_s", "gems_l"}) {
      auto cell = std::make_shared<assets::ShopGemsAssets>();
      cell->cellId = id;
      cell->cellImage = engine::Sprite::Named(std::string("pic_") + id);
      gemsArt.cells.push_back(cell);
    }
    // The pack id is asked of the shop cache instead of being written out, so the cell added below
    // matches the pack the controller will look up for a reward of 1000 coins.
    coinPack = backend.Caches().ShopCache->GetCoinsPackIdClosestTo(1000).value_or("");
    auto coins = std::make_shared<assets::ShopCoinsAssets>();
    coins->cellId = coinPack;
    coins->cellImage = engine::Sprite::Named("pic_coins");
    coinsArt.cells.push_back(coins);
    items.skinSprites["skin_red"] = engine::Sprite::Named("pic_skin_red");
  }

  // Returns a button that is built but not yet presented, which lets a test subscribe before any
  // end-of-offer report. It has to be owned by a shared_ptr, because HandleUpdate calls
  // shared_from_this when it reports. The offer is copied into the button's own object.
  std::shared_ptr<OfferButtonViewController> Button(const OfferFields& fields) {
    const metagame::RemoteOffer& offer = Offer(fields);
    return std::make_shared<OfferButtonViewController>(
        bench.World(), bench.Builder(kOfferButtonViewTemplate), std::make_shared<const metagame::RemoteOffer>(offer),
        OfferButtonServices{*backend.Caches().ShopCache, *backend.Configs().BagsConfig(), itemsConfig,
                            *backend.Configs().ToursConfig(), gemsArt, coinsArt, bags, items, texts},
        customization);
  }
  // The look shown and its picture: "icon:<sprite>", "skin:<sprite>", "racket:<model>".
  std::string Icon(OfferButtonViewController& button) {
    // Looks at each of the three views and joins the active ones with commas, so two looks shown
    // together give a string such as "icon:a,skin:b" and fail the comparison instead of passing
    // unnoticed.
    OfferButtonView* view = button.TView();
    std::vector<std::string> shown;
    if (view->_iconView->ActiveSelf()) {
      const auto& sprite = view->_image->GetSprite();
      shown.push_back("icon:" + (sprite ? sprite->name : std::string("none")));
    }
    if (view->_skinView->ActiveSelf()) {
      const auto& sprite = view->_skinImage->GetSprite();
      shown.push_back("skin:" + (sprite ? sprite->name : std::string("none")));
    }
    if (view->_racketView->ActiveSelf()) {
      // The string's racket model, placed in the alternate container.
      const engine::GameObject* alternate = view->_racket->racketContainer2.Get();
      // Exactly one child is required: none means the racket was never placed, and two would mean
      // an earlier racket was left behind. Both read as "racket:unplaced".
      shown.push_back(alternate && alternate->GetTransform().ChildCount() == 1
                          ? "racket:" + alternate->GetTransform().GetChild(0).GetGameObject().Name()
                          : std::string("racket:unplaced"));
    }
    std::string joined;
    for (const std::string& look : shown) joined += (joined.empty() ? "" : ",") + look;
    return joined;
  }
  void Listen(OfferButtonViewController& button) {
    button.SetupCallbacks([this] { log->push_back("Expired"); }, [this] { log->push_back("SoldOut"); },
                          [this] { log->push_back("Clicked"); });
  }

  gameplay_data::ItemConfigCollection itemsConfig;
  std::string coinPack;
};

TEST_F(OfferButtonTest, TheIconIsChosenByTheFirstRuleThatApplies) {
  struct Case {
    std::string name;
    core::Json reward;
    std::string icon;
  };
  // Apart from the last two, each case pairs the expected winner with a reward that a later rule
  // or a lower rank would have picked, so a change in the order of the rules shows up as a
  // different icon.
  const std::vector<Case> cases = {
      {"an outfit before a string", {{"skins", {"skin_red"}}, {"items", {{"string_x", 1}}}}, "skin:pic_skin_red"},
      {"a string before a card", {{"items", {{"epic_t1", 1}, {"string_x", 2}}}}, "racket:Racket_string_x"},
      {"the higher rarity", {{"items", {{"rare_t4", 1}, {"epic_t1", 1}}}}, "icon:epic_t1_card"},
      {"then the later tour", {{"items", {{"epic_t1", 1}, {"epic_t3", 1}}}}, "icon:epic_t3_card"},
      {"an item before gems", {{"items", {{"rare_t4", 1}}}, {"hardCurrency", 400}}, "icon:rare_t4_card"},
      {"gems before coins, the closest pack", {{"hardCurrency", 400}, {"softCurrency", 1000}}, "icon:pic_gems_l"},
      {"coins", {{"softCurrency", 1000}}, "icon:pic_coins"},
      {"nothing known", core::Json::object(), "icon:offer_button_fallback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto button = Button({.reward = c.reward});
    host->AttachViewController(button);
    EXPECT_EQ(Icon(*button), c.icon);
  }
}

TEST_F(OfferButtonTest, TheIconsPictureFitsItsFrameInProportionWhenTheFrameResizes) {
  const auto button = Button({.reward = {{"softCurrency", 1000}}});
  host->AttachViewController(button);
  OfferButtonView* view = button->TView();
  // The frame changes after the button is presented, and one frame is run for the picture to
  // follow. Equal x and y scales are what keep its proportions in a frame twice as wide as it is
  // high.
  ui::RectTransform::Of(*view->_iconView.Get())->SetSizeDelta({100.0f, 50.0f});
  bench.RunFrames(1);
  const engine::Vector3 scale = view->_image.Get()->GetTransform().LocalScale();
  EXPECT_FLOAT_EQ(scale.x, 0.25f);
  EXPECT_FLOAT_EQ(scale.y, 0.25f);
}

TEST_F(OfferButtonTest, ABagRewardShowsTheBagThatTakesLongestToOpen) {
  const metagame::IBagsConfig& bagsConfig = *backend.Configs().BagsConfig();
  // The expected bag is worked out from the configured opening times, so the test holds when those
  // times change. The reward has two gold bags and one rare, but the counts play no part in the
  // choice.
  const std::string longer =
      bagsConfig.GetTotalSecondsToOpen("gold") > bagsConfig.GetTotalSecondsToOpen("rare") ? "gold" : "rare";
  for (const char* type : {"gold", "rare"}) {
    auto bag = std::make_shared<assets::BagAssets>();
    bag->bagType = type;
    bag->bagSprite = engine::Sprite::Named(std::string("bag_") + type);
    bags.bagAssets.push_back(bag);
  }
  const auto button = Button({.reward = {{"chests", {{"rare", 1}, {"gold", 2}}}}});
  // Read without attaching the button to the host, because the icon is already chosen in the
  // constructor.
  EXPECT_EQ(Icon(*button), "icon:bag_" + longer);
}

TEST_F(OfferButtonTest, TheTitleIsUpperCasedAndTheCountdownRuns) {
  const auto button = Button({.validFor = 7200});
  host->AttachViewController(button);
  EXPECT_EQ(bench.TextOf("OfferButtonTitle"),
            metagame::LocalizationExtensions::ToUpperLocalized(texts, offers.back().HomeTitle()));
  // 7200 seconds of validity less the 100 that pass leave 7100, the value expected below.
  Advance(100);
  EXPECT_EQ(bench.TextOf("OfferButtonTime"), metagame::MetagameUtils::PrettyStringFromSeconds(texts, 7100));
}

TEST_F(OfferButtonTest, AnOfferOverAlreadyWhenBuiltIsReportedOnceAfterPresent) {
  // One offer ended 5 seconds before the button is built, and the other has been bought 5 times,
  // which uses it up. Both are over from the start.
  for (const auto& [fields, event] :
       std::vector<std::pair<OfferFields, std::string>>{{{.validFor = -5}, "Expired"}, {{.purchases = 5}, "SoldOut"}}) {
    SCOPED_TRACE(event);
    const auto button = Button(fields);
    Listen(*button);
    EXPECT_THAT(TakeLog(), IsEmpty()) << "nobody listened during the construction";
    host->AttachViewController(button);
    // Several frames run so that a report repeated on every update would appear more than once in
    // the log.
    bench.RunFrames(3);
    EXPECT_THAT(TakeLog(), ElementsAre(event));
    EXPECT_FALSE(button->TView()->Updating());
    host->DettachViewController(button);
  }
}

TEST_F(OfferButtonTest, AnOfferThatEndsWhileShownIsReportedOnce) {
  const auto button = Button({.validFor = 30});
  Listen(*button);
  host->AttachViewController(button);
  bench.RunFrames(1);
  ASSERT_TRUE(bench.Tap("OfferButton"));
  EXPECT_THAT(TakeLog(), ElementsAre("Clicked"));
  // 31 seconds is one more than the offer's 30, and the second frame below would expose a repeated
  // report. The click was taken from the log above, so Expired has to stand alone.
  Advance(31);
  bench.RunFrames(2);
  EXPECT_THAT(TakeLog(), ElementsAre("Expired"));
}

TEST_F(OfferButtonTest, TheAssetViewFactoryBuildsTheOfferViewsItsBundleNames) {
  OfferAssetsViewFactory factory(bench.World(), bench.Views());
  EXPECT_NE(factory.CreateOfferInfoView(), nullptr);
  EXPECT_NE(factory.CreateOfferButtonView(), nullptr);
  EXPECT_NE(factory.CreateOfferStoreLayoutView(), nullptr);
  EXPECT_NE(factory.CreateOfferStoreLayoutDoubleView(), nullptr);
  EXPECT_NE(factory.CreateOfferInfoLayoutView(), nullptr);
}

}  // namespace
}  // namespace shop
