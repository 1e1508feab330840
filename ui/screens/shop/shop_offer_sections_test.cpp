// The shop's offer sections on a real shop page with the real title bars and
// offer layouts, over remote offers on the fixture clock: which offers get a
// section, the rows, the footnote, the title once the art arrives, and how a
// section shrinks or leaves.

#include "ui/screens/shop/shop_offer_sections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/shop/offer_info_view_controller.h"
#include "ui/screens/shop/offers_test_support.h"
#include "ui/screens/shop/offers_view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::OfferFields;

// One log, one art promise and one purchase handler serve every section a test builds, so log
// entries from different sections land in a single sequence. Tests that check the order clear the
// log just before the step they examine.
class ShopOfferSectionsTest : public ::testing::Test, public testing::OfferBench {
 protected:
  ShopOfferSectionsTest() {
    // On the host's canvas, so that its offers take taps.
    page = bench.World().Instantiate<ShopView>(kShopViewBuilder, &host->View()->GetGameObject());
    // The default look is an empty OfferAssets, which differs from what ArtArrives delivers, so a
    // test can tell the title set up from real art apart from anything shown earlier.
    art->SetDefault([] { return std::make_shared<const assets::OfferAssets>(); });
  }

  // The callbacks capture the fixture, so whatever is built from these services must go away
  // before it does. Each call returns a new set over the same wallet, art and handler, which lets
  // a test build its own `fresh` sections beside `sections`.
  ShopOfferSectionsServices Services() {
    return {
        screens,
        texts,
        backend.Analytics(),
        *host,
        &wallet,
        [this](const metagame::Asset&) {
          // Counts requests, not arrivals: every request gets the same promise, and completing it
          // once serves all who asked.
          ++artLoads;
          return art;
        },
        [this](ShopOfferKind, const metagame::IOffer&) -> std::shared_ptr<IOfferPurchaseHandler> { return handler; },
        [this](const metagame::IOffer& offer) -> std::shared_ptr<OfferInfoViewController> {
          // Logged before the popup is built, so this entry comes ahead of anything that building
          // or presenting the popup logs.
          log->push_back("Popup(" + offer.Id() + ")");
          return std::make_shared<OfferInfoViewController>(
              bench.World(), kOfferInfoViewBuilder, offer,
              OfferInfoServices{screens, *host, &wallet, engine::Weak<main_hub::MainHubCamera>()});
        },
        [this](const std::string& skinId) { log->push_back("ShopSkinPreview(" + skinId + ")"); }};
  }
  // The section keeps the pointers collected here, so the bench's offers must stay alive and in
  // place for as long as the section shows them.
  void Add(const std::vector<OfferFields>& fields) {
    std::vector<const metagame::IOffer*> list;
    for (const OfferFields& f : fields) list.push_back(&Offer(f));
    sections.AddOffersSection(*page, ShopOfferKind::Remote, list);
  }
  // The store art arrives with these colours.
  void ArtArrives() {
    // A new object on each call, so a second arrival hands over different art with equal content.
    auto offerArt = std::make_shared<assets::OfferAssets>();
    offerArt->storeCustomization.titleColor = engine::Color::Red();
    offerArt->storeCustomization.subtitleColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    offerArt->storeCustomization.titleImage = engine::Sprite::Named("title_picture");
    art->Complete(offerArt);
  }
  // Null for no section as well as for several, so callers assert on it before they dereference
  // it.
  std::shared_ptr<ShopOfferSections::Section> Only() {
    const auto all = sections.Sections();
    return all.size() == 1 ? all.front() : nullptr;
  }
  // The number of offers in each row of the section.
  static std::vector<int> Rows(ShopOffersViewController<metagame::IOffer>& section) {
    // A full-width offer gives its row one child and a pair gives it two, so {1, 2, 1} reads as
    // full, pair, full.
    std::vector<int> rows;
    for (engine::GameObject* row : section.TView()->_rows->Children()) rows.push_back(row->ChildCount());
    return rows;
  }
  // Only direct children of the page's layout that carry a clock title are counted; other children
  // are passed over.
  std::vector<ShopSectionClockTitle*> Bars() {
    std::vector<ShopSectionClockTitle*> bars;
    for (engine::GameObject* bar : page->_layoutComponent->Children()) {
      if (auto* title = bar->GetComponent<ShopSectionClockTitle>()) bars.push_back(title);
    }
    return bars;
  }

  ShopView* page = nullptr;
  shared::CustomizationPromisePtr<assets::OfferAssets> art =
      std::make_shared<assets::AssetPromise<std::shared_ptr<const assets::OfferAssets>>>();
  int artLoads = 0;
  testing_main_hub::RecordingWallet wallet{bench.World(), log};
  std::shared_ptr<testing::RecordingPurchaseHandler> handler = std::make_shared<testing::RecordingPurchaseHandler>(log);
  // Declared after the art, wallet and handler that its services reach, so it is destroyed before
  // them.
  ShopOfferSections sections{Services()};
};

// With four offers the first is pinned and the pairing loop takes offers 1 and 2 at i = 1. At i =
// 3 it stops, because i + 1 = 4 is not below 4, and the even count then gives offer3 its own row.
// With five, i = 3 still finds a partner, so there is no closing full row.
TEST_F(ShopOfferSectionsTest, TheFirstOfferTakesAFullRowThenPairsAndAnEvenCountsLastAFullOne) {
  struct Case {
    int offers;
    std::vector<int> rows;
    std::vector<std::string> cells;
  };
  const std::vector<Case> cases = {
      {1, {1}, {"Full(offer0)"}},
      {2, {1, 1}, {"Full(offer0)", "Full(offer1)"}},
      {3, {1, 2}, {"Full(offer0)", "Left(offer1)", "Right(offer2)"}},
      {4, {1, 2, 1}, {"Full(offer0)", "Left(offer1)", "Right(offer2)", "Full(offer3)"}},
      {5, {1, 2, 2}, {"Full(offer0)", "Left(offer1)", "Right(offer2)", "Left(offer3)", "Right(offer4)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offers);
    // Starts the numbering again at offer0 for each case. The previous case's sections went out of
    // scope at the end of its iteration, so none of them still points at the cleared offers.
    offers.clear();
    ShopOfferSections fresh{Services()};
    std::vector<const metagame::IOffer*> list;
    for (int i = 0; i < c.offers; ++i) list.push_back(&Offer({}));
    // Leaves only the entries made while the section is added, one for each cell in creation
    // order.
    log->clear();
    fresh.AddOffersSection(*page, ShopOfferKind::Special, list);
    ASSERT_EQ(fresh.Sections().size(), 1u);
    EXPECT_EQ(Rows(*fresh.Sections().front()), c.rows);
    EXPECT_THAT(TakeLog(), ElementsAreArray(c.cells));
  }
}

// The rows are laid out as the section is added, before any frame: a scroll to the section in that frame reads them.
TEST_F(ShopOfferSectionsTest, ANewSectionsRowsHaveTheirLayoutAtOnce) {
  // Four offers make three rows: full, pair, full.
  Add({{}, {}, {}, {}});
  ASSERT_NE(Only(), nullptr);
  auto layout = [this] {
    std::vector<std::pair<float, float>> rows;
    for (engine::GameObject* row : Only()->TView()->_rows->Children()) {
      const ui::RectTransform* rect = ui::RectTransform::Of(*row);
      rows.emplace_back(rect->AnchoredPosition().y, rect->GetRect().height);
    }
    // The section's own height goes in as a last entry, which is why three rows give a list of
    // four.
    rows.emplace_back(0.0f, ui::RectTransform::Of(Only()->TView()->GetGameObject())->GetRect().height);
    return rows;
  };
  const auto before = layout();
  ASSERT_EQ(before.size(), 4u);
  bench.RunFrames(1);
  EXPECT_EQ(before, layout()) << "nothing left for the frame's layout pass";
  // Without this, rows all left at one unset position would also compare equal before and after
  // the frame.
  EXPECT_NE(before[0].first, before[1].first);
}

TEST_F(ShopOfferSectionsTest, OnlyBuyableOffersGetASectionAndNoneLoadsNoArt) {
  // Five purchases use up an offer's default limit, and a validity of -10 ended ten seconds ago,
  // so neither can be bought.
  Add({{.purchases = 5}, {.validFor = -10}});
  EXPECT_THAT(sections.Sections(), IsEmpty());
  EXPECT_EQ(artLoads, 0);
  Add({{.purchases = 5}, {}, {.validFor = -10}, {}});
  ASSERT_NE(Only(), nullptr);
  EXPECT_EQ(Only()->Offers().size(), 2u);
  // Two offers survive the filter, yet the art is requested once, for the section and not for each
  // offer.
  EXPECT_EQ(artLoads, 1);
}

// The cases follow the order in which UpdateView decides. In "several" the limits are 3 and 1, so
// not all are one-time and two offers leave the note empty. In "one, purchases left" a limit of 3
// less 1 purchase gives the 2 in the expected text.
TEST_F(ShopOfferSectionsTest, TheFootnoteFollowsTheOffers) {
  struct Case {
    std::string name;
    std::vector<OfferFields> offers;
    std::string footnote;
  };
  const std::vector<Case> cases = {
      {"the first offer's own", {{.footnoteKey = "my_note"}, {}}, "my_note"},
      {"all one-time",
       {{.limit = 1, .purchases = 0}, {.limit = 1, .purchases = 0}},
       "arena_pack_limited_offer_message"},
      {"several", {{.limit = 3}, {.limit = 1, .purchases = 0}}, ""},
      {"one, purchases left", {{.limit = 3, .purchases = 1}}, "segmented_offers_purchases_left_alternative(2)"},
      {"one, one-time", {{.limit = 1, .purchases = 0}}, "arena_pack_limited_offer_message"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopOfferSections fresh{Services()};
    std::vector<const metagame::IOffer*> list;
    for (const OfferFields& f : c.offers) list.push_back(&Offer(f));
    fresh.AddOffersSection(*page, ShopOfferKind::Arena, list);
    ASSERT_EQ(fresh.Sections().size(), 1u);
    // No frame has run yet: the section writes its footnote once while it is being constructed,
    // before the first tick.
    EXPECT_EQ(fresh.Sections().front()->TView()->_limitedOfferText->GetText(), c.footnote);
  }
}

TEST_F(ShopOfferSectionsTest, TheTitleComesWithTheArtAndItsCountdownFollowsTheRootOffer) {
  // The lifetimes differ widely so that the countdown shows which offer it follows.
  Add({{.validFor = 7200}, {.validFor = 60}});
  EXPECT_THAT(Bars(), IsEmpty()) << "the title waits for the art";
  ArtArrives();
  ASSERT_EQ(Bars().size(), 1u);
  ShopSectionClockTitle* bar = Bars().front();
  EXPECT_EQ(bar->_labelSectionTitle->GetText(), "ARENA_OFFER_SECTION_TITLE");
  EXPECT_EQ(bar->_labelSectionDescription->GetText(), "shop_arena_offer_timer");
  EXPECT_EQ(bar->_labelSectionTitle->Color(), engine::Color::Red());
  // The subtitle colour reaches the countdown because the clock bar's Setup applies the
  // description colour to it too.
  EXPECT_EQ(bar->_labelSectionClockTitle->Color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_TRUE(bar->_titleImage->GetGameObject().ActiveSelf());
  Advance(30);
  // 7200 - 30 = 7170 seconds for the first offer; following the second would show 60 - 30 = 30.
  EXPECT_EQ(bar->_labelSectionClockTitle->GetText(), metagame::MetagameUtils::PrettyStringFromSeconds(texts, 7170));
  ArtArrives();
  EXPECT_EQ(Bars().size(), 1u) << "art arriving again updates the same title";
}

TEST_F(ShopOfferSectionsTest, AnOfferThatExpiresTakesTheWholeSectionAway) {
  Add({{.validFor = 7200}, {.validFor = 60}, {.validFor = 7200}});
  ArtArrives();
  bench.RunFrames(2);
  ASSERT_EQ(Bars().size(), 1u);
  // One second past the middle offer's 60. The other two still have 7139 seconds left, but they
  // leave with the section, unlike the sold-out case in the next test.
  Advance(61);
  bench.RunFrames(2);
  EXPECT_THAT(Bars(), IsEmpty());
  EXPECT_THAT(sections.Sections(), IsEmpty());
}

TEST_F(ShopOfferSectionsTest, AnOfferThatSellsOutRebuildsTheSectionFromTheRestUnderTheSameTitle) {
  Add({{}, {}, {}});
  ArtArrives();
  bench.RunFrames(2);
  ShopSectionClockTitle* bar = Bars().front();
  log->clear();
  offers[1].SetPurchaseCount(5);
  bench.RunFrames(2);
  ASSERT_NE(Only(), nullptr);
  // Offers 0 and 2 remain, and a count of two lays out as two full rows, so offer2 changes from
  // the right half of a pair to a full cell. Both cells are made anew, as the log shows.
  EXPECT_EQ(Rows(*Only()), (std::vector<int>{1, 1}));
  EXPECT_THAT(TakeLog(), ElementsAre("Full(offer0)", "Full(offer2)"));
  ASSERT_EQ(Bars().size(), 1u);
  // Comparing the pointer shows that the bar itself was kept, not replaced by one that looks the
  // same.
  EXPECT_EQ(Bars().front(), bar);
  for (metagame::RemoteOffer& offer : offers) offer.SetPurchaseCount(5);
  bench.RunFrames(2);
  EXPECT_THAT(Bars(), IsEmpty()) << "nothing left to buy";
}

TEST_F(ShopOfferSectionsTest, ATappedOfferOpensItsPopupWithItsHandlerOverTheTabBarRoot) {
  Add({{}});
  ArtArrives();
  bench.RunFrames(1);
  log->clear();
  ASSERT_TRUE(bench.Tap("OfferBuy"));
  EXPECT_THAT(TakeLog(), ElementsAre("Popup(offer0)", "Handler.Bind", "Wallet.AddOnView", "Info(offer0)"));
  ASSERT_TRUE(bench.Tap("OfferInfoBack"));
  // Gives the closing popup some frames before the analytics events are read.
  bench.RunSeconds(0.5f);
  std::vector<std::string> reported;
  for (const auto& event : backend.AnalyticsEvents()) reported.push_back(event.event_id);
  // Checks presence only: other events may be reported as well, and their order is not tested.
  EXPECT_THAT(reported, ::testing::IsSupersetOf({"OfferShow", "OfferClick", "OfferClose"}));
}

}  // namespace
}  // namespace shop
