// The offers section's view (rows, footnote, per-frame tick) and the
// contents view's hand-out of its free prize views.

#include "ui/screens/shop/shop_offers_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/screens/shop/custom_offer_contents_view.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;

// An empty component that gives GetNext a concrete type to pick from and return.
class Prize final : public engine::Component {};

class OffersViewTest : public ::testing::Test {
 protected:
  // The object is not placed under the section here; AddRow moves it into its row.
  framework::RegularView* Offer(const char* name) {
    engine::GameObject* object = ui::CreateUiObject(rig.bench.World(), name);
    return object->AddComponent<framework::RegularView>();
  }

  testing::ShopRig rig;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  // Comes after `rig` and `host` because it is instantiated in the rig's world under the host's
  // view, and members initialise in declaration order.
  ShopOffersView* view =
      rig.bench.World().Instantiate<ShopOffersView>(kShopOffersViewBuilder, &host->View()->GetGameObject());
};

TEST_F(OffersViewTest, RowsStackInOrderWithTheirOffersSideBySide) {
  framework::RegularView* a = Offer("a");
  framework::RegularView* b = Offer("b");
  framework::RegularView* c = Offer("c");
  engine::GameObject* first = view->AddRow({a});
  engine::GameObject* second = view->AddRow({b, c});
  EXPECT_THAT(view->_rows->Children(), ElementsAre(first, second));
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_THAT(first->Children(), ElementsAre(&a->GetGameObject()));
  EXPECT_THAT(second->Children(), ElementsAre(&b->GetGameObject(), &c->GetGameObject()));
}

TEST_F(OffersViewTest, TheFootnoteShowsEvenWhenEmptyAndTheTickRunsEveryFrame) {
  // Hidden first, so that the next check proves SetFootnote switches the label on even for an
  // empty text.
  view->_limitedOfferText->GetGameObject().SetActive(false);
  view->SetFootnote("");
  EXPECT_TRUE(rig.bench.IsVisible("ShopOffersFootnote"));
  view->SetFootnote("2 left");
  EXPECT_EQ(rig.bench.TextOf("ShopOffersFootnote"), "2 left");
  int ticks = 0;
  core::Subscription tick = view->Updated.Subscribe([&] { ++ticks; });
  rig.bench.RunFrames(3);
  EXPECT_EQ(ticks, 3);
}

TEST(GetNextTest, HandsOutTheFreeViewsInOrderThenNone) {
  engine::World world;
  engine::GameObject* contents = world.CreateGameObject("Contents");
  std::vector<Prize*> prizes;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* prize = world.CreateGameObject("Prize" + std::to_string(i), contents);
    // Inactive marks a prize as free; GetNext activates the one it hands out, so repeated calls
    // move along the list.
    prize->SetActive(false);
    prizes.push_back(prize->AddComponent<Prize>());
  }
  std::vector<Prize*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(CustomOfferContentsView::GetNext(prizes));
  EXPECT_THAT(taken, ElementsAre(prizes[0], prizes[1], prizes[2]));
  // Three calls for four prizes leave the last one untouched: GetNext activates only the view it
  // returns.
  EXPECT_FALSE(prizes[3]->GetGameObject().ActiveSelf());
  EXPECT_EQ(CustomOfferContentsView::GetNext(prizes), prizes[3]);
  EXPECT_EQ(CustomOfferContentsView::GetNext(prizes), nullptr) << "all in use";

  // A hidden contents view still tells the prizes in use from the free ones.
  contents->SetActive(false);
  EXPECT_EQ(CustomOfferContentsView::GetNext(prizes), nullptr);
  // Released from the middle of the list: the search passes the two prizes still in use before it
  // and returns this one.
  prizes[2]->GetGameObject().SetActive(false);
  EXPECT_EQ(CustomOfferContentsView::GetNext(prizes), prizes[2]);
}

}  // namespace
}  // namespace shop
