// The shop's title bars and the skins section's view from their own
// builders: colours kept or replaced, the per-frame texts, the title
// picture, and the skin cards the view makes, locks and enters.

#include "ui/screens/shop/shop_section_title.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/screens/screen_bench.h"
#include "ui/screens/shop/offers_view_templates.h"
#include "ui/screens/shop/shop_skin_cards_view.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;

// Every test builds real views from their registered templates in the bench's world and reads the
// template fields directly, so a renamed field or builder breaks these checks.
class ShopSectionTitleTest : public ::testing::Test {
 protected:
  // The bench member is constructed before this body runs, so its world exists here. Registration
  // has to precede the first Make, which looks templates up by builder name.
  ShopSectionTitleTest() { RegisterViewBuilders(bench.World()); }

  template <typename T>
  T* Make(const char* builder) {
    return bench.World().Instantiate<T>(builder);
  }
  // No picture source is set, so these cards load nothing. Tier 1 selects entry 0 of the card's
  // colour arrays.
  static ShopSkinCardsInfo Skin(const std::string& id, bool owned, bool hasCharacter) {
    ShopSkinCardsInfo info;
    info.cellId = id;
    info.owned = owned;
    info.hasCharacter = hasCharacter;
    info.skinTier = 1;
    return info;
  }
  // The flags follow GetCellList's order, so one comparison checks the number of cards, their
  // order and their locked state.
  static std::vector<bool> Locks(const ShopSkinCardsView& view) {
    std::vector<bool> locks;
    for (ShopSkinCardsViewCell* cell : view.GetCellList()) locks.push_back(cell->Locked());
    return locks;
  }

  testing_screens::ScreenBench bench;
};

TEST_F(ShopSectionTitleTest, ANewBarTakesTheCommonLookAndColoursOnlyWhenGiven) {
  auto* title = Make<ShopSectionTitle>(kShopSectionTitleBuilder);
  bench.RunFrames(1);
  EXPECT_EQ(title->_titleBackground->Color(), title->_commonTitleBackgroundColor);
  // Taken before the first Setup, so the later comparison shows that a Setup without colours
  // leaves the label as the template made it.
  const engine::Color templateColour = title->_labelSectionTitle->Color();
  title->Setup("deals of the day", "today only");
  EXPECT_EQ(title->_labelSectionTitle->GetText(), "DEALS OF THE DAY");
  EXPECT_EQ(title->_labelSectionDescription->GetText(), "today only");
  EXPECT_EQ(title->_labelSectionTitle->Color(), templateColour);
  // The first colour goes to the title and the second to the description; two different colours
  // would expose a swap.
  title->Setup("x", "y", engine::Color::Red(), engine::Color::White());
  EXPECT_EQ(title->_labelSectionTitle->Color(), engine::Color::Red());
  EXPECT_EQ(title->_labelSectionDescription->Color(), engine::Color::White());
}

TEST_F(ShopSectionTitleTest, AClockBarTintsItsClockWithTheSubtitleColourAndRefreshesOnlyTheCountdown) {
  auto* clock = Make<ShopSectionClockTitle>(kShopSectionClockTitleBuilder);
  const engine::Color before = clock->_labelSectionClockTitle->Color();
  clock->Setup("offers", "ends in");
  EXPECT_EQ(clock->_labelSectionClockTitle->Color(), before);
  const engine::Color green(0.0f, 1.0f, 0.0f, 1.0f);
  // Only the subtitle colour is given, and both the countdown text and the clock picture are
  // expected to take it.
  clock->Setup("offers", "ends in", std::nullopt, green);
  EXPECT_EQ(clock->_labelSectionClockTitle->Color(), green);
  EXPECT_EQ(clock->_animatedClock->_clockImage->Color(), green);
  int asked = 0;
  // The counter goes into the text, so "0:02" after two frames shows that the callback is asked
  // once per frame and that its latest answer is displayed.
  clock->SetRefreshClockCallback([&] { return "0:0" + std::to_string(++asked); });
  // The description callback is accepted here but must have no effect: the text given to Setup,
  // "ends in", has to survive both frames.
  clock->SetRefreshDescriptionCallback([] { return std::string("not for a clock bar"); });
  bench.RunFrames(2);
  EXPECT_EQ(clock->_labelSectionClockTitle->GetText(), "0:02");
  EXPECT_EQ(clock->_labelSectionDescription->GetText(), "ends in");

  // The counterpart on a plain bar, where the same callback does replace the description after one
  // frame.
  auto* plain = Make<ShopSectionTitle>(kShopSectionTitleBuilder);
  plain->SetRefreshDescriptionCallback([] { return std::string("3 left"); });
  bench.RunFrames(1);
  EXPECT_EQ(plain->_labelSectionDescription->GetText(), "3 left");
}

TEST_F(ShopSectionTitleTest, ThePictureShowsOnlyWhenGiven) {
  auto* title = Make<ShopSectionTitle>(kShopSectionTitleBuilder);
  title->SetupTitle(engine::Color::Red(), std::nullopt);
  EXPECT_EQ(title->_titleBackground->Color(), engine::Color::Red());
  EXPECT_FALSE(title->_titleImage->GetGameObject().ActiveSelf());
  title->SetupTitle(engine::Color::White(), engine::Sprite::Named("badge"));
  EXPECT_TRUE(title->_titleImage->GetGameObject().ActiveSelf());
  // Passing no picture a second time neither hides the image nor clears its sprite, so "badge"
  // from the call before is still there. A bar that never had one stays hidden, as checked above.
  title->SetupTitle(engine::Color::White(), std::nullopt);
  EXPECT_TRUE(title->_titleImage->GetGameObject().ActiveSelf()) << "without a picture it keeps its state";
  EXPECT_EQ(title->_titleImage->GetSprite()->name, "badge");
}

TEST_F(ShopSectionTitleTest, SkinCardsSkipOwnedSkinsAndLockThoseWithoutTheirCharacter) {
  auto* view = Make<ShopSkinCardsView>(kShopSkinCardsViewBuilder);
  // Three records give two cards: the owned one is skipped, "mine" is unlocked because its
  // character is present, and "locked" is locked because it is not.
  view->Setup({Skin("owned", true, true), Skin("mine", false, true), Skin("locked", false, false)});
  EXPECT_EQ(view->CardsDisplayed(), 2);
  EXPECT_THAT(Locks(*view), ElementsAre(false, true));
  view->SetDisabled(true);
  EXPECT_THAT(Locks(*view), ElementsAre(true, true));
  // SetDisabled writes its value over every card's lock, so false also unlocks the card whose
  // character is missing; the state set by Setup is not restored.
  view->SetDisabled(false);
  EXPECT_THAT(Locks(*view), ElementsAre(false, false));
  view->SetParent();
  EXPECT_EQ(view->_gridLayout->ChildCount(), 2);
  // The only record is owned, so the update destroys both earlier cards and builds none.
  view->UpdateCells({Skin("owned", true, true)});
  bench.RunFrames(1);
  EXPECT_EQ(view->CardsDisplayed(), 0);
}

TEST_F(ShopSectionTitleTest, OnlyALoneSkinCardCarriesTheEntryCompletion) {
  for (const int cards : {1, 2}) {
    SCOPED_TRACE(cards);
    auto* view = Make<ShopSkinCardsView>(kShopSkinCardsViewBuilder);
    std::vector<ShopSkinCardsInfo> infos;
    for (int i = 0; i < cards; ++i) infos.push_back(Skin("skin" + std::to_string(i), false, true));
    view->Setup(infos);
    int completed = 0;
    // With one card the completion runs once within the second. With two, each card gets an empty
    // action and the count stays 0, unlike the shared cells view, where the last cell carries it.
    view->TransitionEnter(0.0, [&] { ++completed; });
    bench.RunSeconds(1.0f);
    EXPECT_EQ(completed, cards == 1 ? 1 : 0);
  }
}

}  // namespace
}  // namespace shop
