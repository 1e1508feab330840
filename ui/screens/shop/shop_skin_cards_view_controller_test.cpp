// The shop's skins section on the screen bench over the fixture login, with
// a catalogue, a skins config and skin packs of its own and the recording
// skins view: the records in their order (skins that cannot be placed left
// out), the cards built from them and their taps, no packs at all locking
// the old cards, the tier colours, the pictures (at once, downloading,
// cancelled with the card), and the inventory followed while presented.

#include "ui/screens/shop/shop_skin_cards_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/shop/recording_shop_skin_cards_view.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// char_a and char_b are the fixture player's; char_c and char_d are not.
core::Json Catalogue() {
  // Starts from the fixture's characters and fixes the tours the sorting tests count on. The
  // copies of char_b are made after its tour is set, so char_d stays in Tour1 and only char_c is
  // moved to Tour2.
  core::Json items = testing_support::FixtureFile("characters");
  items["content"]["char_a"]["metagame"]["tour"] = "Tour1";
  items["content"]["char_b"]["metagame"]["tour"] = "Tour1";
  for (const char* id : {"char_c", "char_d"}) items["content"][id] = items["content"]["char_b"];
  items["content"]["char_c"]["metagame"]["tour"] = "Tour2";
  return items;
}

// Each skin serves one sorting or filtering case. b_low and b_twin share character and tier, so
// only the order of their packs can separate them, and c_top has the highest tier but a character
// the player lacks, so it must still come last.
core::Json Skins() {
  const auto skin = [](const char* character, int tier) {
    return core::Json{{"name", "skin_key"}, {"tier", tier}, {"equippableItem", character}};
  };
  core::Json content = core::Json::object();
  content["skin_red"] = skin("char_a", 3);  // the fixture player owns it
  content["a_mid"] = skin("char_a", 2);
  content["b_low"] = skin("char_b", 1);
  content["b_twin"] = skin("char_b", 1);
  content["b_high"] = skin("char_b", 3);
  content["c_top"] = skin("char_c", 3);
  content["d_one"] = skin("char_d", 1);
  content["z_lost"] = skin("char_zz", 1);  // a character the catalogue lacks
  return {{"hash", "h"}, {"content", content}};
}

// One skin pack in the store payload's form, with a single skin as its reward and its price in
// hard currency.
core::Json Pack(const std::string& id, const std::string& skin, int32_t gems) {
  return {{"packInfo",
           {{"packId", id}, {"name", "skin"}, {"buyInfo", {{"hardCurrency", gems}}}, {"reward", {{"skins", {skin}}}}}}};
}

// Holds the caches, configs and fakes a section reads. The constructor loads them and offers ten
// packs before any section exists; a test then calls Make and drives the section itself.
class ShopSkinCardsTest : public ::testing::Test {
 protected:
  ShopSkinCardsTest() {
    login.LoadAll();
    catalogue.UpdateConfig(Catalogue());
    skins.UpdateConfig(Skins());
    // The orders disagree with the tours on purpose: char_c has the lowest order, 0, but the later
    // tour, so a sort that looked at the order first would put it before char_d.
    art.orders = {{"char_a", 1}, {"char_b", 2}, {"char_c", 0}, {"char_d", 5}};
    // In the cache's order; "p_again" offers a_mid a second time, "p_ghost" a skin no config has.
    Offer({{"p_low", "b_low"},
           {"p_c", "c_top"},
           {"p_mid", "a_mid"},
           {"p_again", "a_mid"},
           {"p_high", "b_high"},
           {"p_ghost", "ghost"},
           {"p_red", "skin_red"},
           {"p_twin", "b_twin"},
           {"p_d", "d_one"},
           {"p_lost", "z_lost"}});
    host->Present();
  }
  // Sections are destroyed while the bench and its world still exist. The pointer is null when a
  // test made no section or has reset it.
  ~ShopSkinCardsTest() override {
    if (section) section->Destroy();
  }

  // Replaces the whole offer in the shop cache. Each pack is written twice, as a full record in
  // skinPacks and as an id in shopSkinsPacks, and a section already built sees the change only at
  // its next SetupCells.
  void Offer(const std::vector<std::pair<std::string, std::string>>& packs) {
    core::Json store = testing_support::FixtureLogin::Payload("store");
    store["skinPacks"] = core::Json::array();
    store["shopSkinsPacks"] = core::Json::array();
    for (const auto& [pack, skin] : packs) {
      // The price is taken from the array's size before the push, so packs cost 100, 101, 102 and
      // so on in the order given.
      store["skinPacks"].push_back(Pack(pack, skin, 100 + static_cast<int32_t>(store["skinPacks"].size())));
      store["shopSkinsPacks"].push_back(pack);
    }
    login.Caches().ShopCache->UpdateCache(store);
  }
  // Builds the section over the recording view but does not set up any cards, so a test can look
  // at the records alone or choose when the first build happens.
  std::shared_ptr<ShopSkinCardsViewController> Make() {
    section = std::make_shared<ShopSkinCardsViewController>(
        bench.World(), testing_shop::kRecordingShopSkinCardsViewBuilder,
        ShopSkinCardsServices{art, catalogue, skins, *login.Configs().ToursConfig(), *login.Caches().InventoryCache,
                              *login.Caches().ShopCache, texts});
    section->TView()->AddAsSubview(host->View());
    return section;
  }
  testing_shop::RecordingShopSkinCardsView& View() {
    // The cast holds because Make always builds the section from the recording view's template.
    return static_cast<testing_shop::RecordingShopSkinCardsView&>(*section->TView());
  }
  ShopSkinCardsViewCell& Card(const std::string& skin) {
    for (ShopSkinCardsViewCell* card : View().GetCellList()) {
      if (card->CellInfo().cellId == skin) return *card;
    }
    // A reference cannot say that there is no card, so a missing one throws and fails the test at
    // that point.
    throw std::out_of_range("no card " + skin);
  }
  // The cards in the view's order as skin ids, with " locked" added to those that are locked, so
  // one expectation covers presence, order and lock state.
  std::vector<std::string> Cards() {
    std::vector<std::string> ids;
    for (ShopSkinCardsViewCell* card : View().GetCellList()) {
      ids.push_back(card->CellInfo().cellId + (card->Locked() ? " locked" : ""));
    }
    return ids;
  }

  // The order of these members matters: bench and host are made from rig, and art from the bench's
  // world. section is declared last and so is released first, before the caches and configs it
  // holds references to.
  testing::ShopRig rig;
  testing_screens::ScreenBench& bench = rig.bench;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  testing_support::FixtureLogin login;
  gameplay_data::ItemConfigCollection catalogue;
  metagame::SkinConfigCollection skins;
  testing_screens::FakeItemAssetsFactory art{bench.World()};
  testing_support::ArgumentLocalization texts;
  std::shared_ptr<ShopSkinCardsViewController> section;
};

// Seven of the ten packs give a record: p_again repeats a_mid, the skin of p_ghost is in no
// config, and the character of p_lost is not in the catalogue.
TEST_F(ShopSkinCardsTest, RecordsComeOwnedCharactersFirstThenByTourOrderAndTierAndUnplaceableSkinsAreLeftOut) {
  const std::vector<ShopSkinCardsInfo> infos = Make()->GetCellsInfo();
  std::vector<std::string> ids;
  for (const ShopSkinCardsInfo& info : infos) ids.push_back(info.cellId);
  // char_a (order 1): tier 3 before 2; char_b (order 2): 3, then the two tier-1 skins in the cache's order;
  // then the characters the player lacks: char_d (Tour1) before char_c (Tour2) despite its order.
  EXPECT_THAT(ids, ElementsAre("skin_red", "a_mid", "b_high", "b_low", "b_twin", "d_one", "c_top"));

  const ShopSkinCardsInfo& top = infos[6];
  EXPECT_EQ(top.packId, "p_c");
  EXPECT_EQ(top.cellTitle, "skinname_c_top(name_char_c)");
  // p_c is the second pack offered, so its price is 100 + 1.
  EXPECT_EQ(top.cellPrice, 101);
  EXPECT_FALSE(top.owned);
  EXPECT_FALSE(top.hasCharacter);
  EXPECT_EQ(top.characterOrder, 0);
  EXPECT_EQ(top.characterTour, login.Configs().ToursConfig()->GetTourById("Tour2").TourNumber());
  EXPECT_EQ(top.skinTier, 3);
  ASSERT_TRUE(top.cellSpriteContainer);
  EXPECT_EQ(top.cellSpriteContainer->SkinId(), "c_top");
  EXPECT_TRUE(infos[0].owned);
  EXPECT_TRUE(infos[0].hasCharacter);
  EXPECT_EQ(infos[1].packId, "p_mid") << "the first pack of a skin offered twice";
}

// Owned skins are filtered by the view and not by the controller: Setup receives all seven
// records, skin_red included, and six cards come of them.
TEST_F(ShopSkinCardsTest, CardsSkipOwnedSkinsLockMissingCharactersAndATapHandsTheRecordOn) {
  Make()->SetupCells();
  EXPECT_THAT(View().calls, ElementsAre("Setup(skin_red,a_mid,b_high,b_low,b_twin,d_one,c_top)", "SetParent"));
  EXPECT_THAT(Cards(), ElementsAre("a_mid", "b_high", "b_low", "b_twin", "d_one locked", "c_top locked"));
  EXPECT_EQ(section->CardsDisplayed(), 6);

  // Index 4 is d_one, a locked card. Both of its labels carry the name, and its tap is still
  // expected to hand the record on.
  ShopSkinCardsViewCell& card = *View().GetCellList()[4];
  EXPECT_EQ(card._labelLockedSkinName->GetText(), "skinname_d_one(name_char_d)");
  EXPECT_EQ(card._labelUnlockedSkinName->GetText(), "skinname_d_one(name_char_d)");
  std::vector<std::string> tapped;
  // Set after the cards were built, which works because CellUsed looks the callback up at the tap.
  section->SetSkinCardsCallback([&](const ShopSkinCardsInfo& info) { tapped.push_back(info.packId); });
  card.Clicked();
  EXPECT_THAT(tapped, ElementsAre("p_d"));

  // Enabling the section unlocks every card, also the two whose characters the player lacks.
  section->SetupDisabled(false);
  EXPECT_THAT(Cards(), ElementsAre("a_mid", "b_high", "b_low", "b_twin", "d_one", "c_top"));
}

// Two kinds of empty section are told apart. No records at all makes SetupCells return before
// Setup, so the six old cards remain; a record for an owned skin does reach Setup, which then
// clears them and builds none.
TEST_F(ShopSkinCardsTest, WithoutAnySkinOnOfferTheOldCardsStayLockedAndAllOwnedLeavesNoCard) {
  Make()->SetupCells();
  Offer({});
  section->SetupCells();
  EXPECT_EQ(View().calls.back(), "SetDisabled(true)");
  EXPECT_THAT(Cards(), ElementsAre("a_mid locked", "b_high locked", "b_low locked", "b_twin locked", "d_one locked",
                                   "c_top locked"));

  Offer({{"p_red", "skin_red"}});
  section->SetupCells();
  EXPECT_THAT(Cards(), IsEmpty());
  EXPECT_EQ(section->CardsDisplayed(), 0);
}

TEST_F(ShopSkinCardsTest, TheBackgroundTakesTheTiersColoursAndATierWithoutColoursKeepsTheTemplates) {
  struct Case {
    int tier;
    int colour;  // -1: the template's own
  };
  // Tier n takes the colours at index n - 1, so tier 1 gives 0 and tier 3 gives 2. Tiers 0 and 9
  // fall outside the colours on either side.
  for (const Case& c : std::vector<Case>{{1, 0}, {3, 2}, {0, -1}, {9, -1}}) {
    SCOPED_TRACE(c.tier);
    core::Json config = Skins();
    config["content"]["b_low"]["tier"] = c.tier;
    skins.UpdateConfig(config);
    Make()->SetupCells();
    ShopSkinCardsViewCell& card = Card("b_low");
    // An untouched card from the same template supplies the colours expected when the tier has
    // none.
    ShopSkinCardsViewCell& plain = *bench.World().Instantiate<ShopSkinCardsViewCell>(kShopSkinCardsViewCellBuilder);
    const engine::Color background = c.colour < 0 ? plain._cardBackground->Color() : card._bgColors[c.colour];
    const engine::Color glow = c.colour < 0 ? plain._cardBackgroundGlow->Color() : card._bgGlowColors[c.colour];
    EXPECT_EQ(card._cardBackground->Color(), background);
    EXPECT_EQ(card._cardBackgroundGlow->Color(), glow);
    // Each round needs a new section, and Make only replaces the pointer, so the old one is
    // destroyed here. The reset keeps the fixture's destructor from destroying the last one again.
    section->Destroy();
    section.reset();
  }
}

// Follows two cards through their pictures: a_mid has its sprite ready, while b_high has none and
// gets the loader. The character order, char_a before char_b, puts them at indexes 0 and 1.
TEST_F(ShopSkinCardsTest, APictureAtHandShowsAtOnceAndOneToDownloadShowsItsLoaderUntilItArrivesOrTheCardGoes) {
  art.skinSprites["a_mid"] = engine::Sprite::Named("a_mid_art");
  engine::GameObject* loaderObject = bench.World().CreateGameObject("SkinLoader");
  shared::UiRect(*loaderObject, {100.0f, 100.0f});
  auto* loader = loaderObject->AddComponent<assets::SkinSpriteLoaderView>();
  // The raw loader pointer is of no use once the card is destroyed, so the last expectation asks
  // this weak one.
  const engine::Weak<assets::ILoaderView> loaderAlive(loader);
  auto cancels = std::make_shared<std::vector<bool>>();
  // The callback holds its own share of the vector, so a cancel can be recorded however late the
  // loader makes it.
  loader->SetCancelCallback([cancels](bool canCancel) { cancels->push_back(canCancel); });
  art.skinSpriteLoader = loader;
  Offer({{"p_mid", "a_mid"}, {"p_high", "b_high"}});
  Make()->SetupCells();
  ShopSkinCardsViewCell& ready = *View().GetCellList()[0];
  ShopSkinCardsViewCell& later = *View().GetCellList()[1];
  EXPECT_FALSE(ready._imgUnlockedSkin->GetGameObject().ActiveSelf()) << "hidden before the first frame";
  bench.RunFrames(1);

  EXPECT_EQ(ready._imgUnlockedSkin->GetSprite(), engine::Sprite::Named("a_mid_art"));
  EXPECT_EQ(ready._imgLockedSkin->GetSprite(), engine::Sprite::Named("a_mid_art"));
  EXPECT_TRUE(ready._imgUnlockedSkin->GetGameObject().ActiveSelf());
  EXPECT_EQ(ready.LoaderView(), nullptr);
  EXPECT_EQ(later.LoaderView(), loader);
  // The loader is moved under the waiting card and stretched over its parent, whatever size it was
  // created with.
  EXPECT_EQ(loaderObject->GetTransform().Parent(), &later.GetTransform());
  const ui::RectTransform* rect = ui::RectTransform::Of(*loaderObject);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1.0f, 1.0f));
  EXPECT_EQ(rect->OffsetMin(), engine::Vector2(0.0f, 0.0f));
  EXPECT_FALSE(later._imgUnlockedSkin->GetGameObject().ActiveSelf());

  // Calling the pending callback stands for the end of the download; the picture is expected at
  // once, with no frame run in between.
  art.pendingSkinSprites.at("b_high")(engine::Sprite::Named("b_high_art"));
  EXPECT_TRUE(later._imgUnlockedSkin->GetGameObject().ActiveSelf());
  EXPECT_EQ(later._imgLockedSkin->GetSprite(), engine::Sprite::Named("b_high_art"));

  EXPECT_THAT(*cancels, IsEmpty());
  // Keeps the loader, which goes with the old card, from being handed out again during the
  // rebuild.
  art.skinSpriteLoader = nullptr;
  section->SetupCells();  // destroys the cards, the downloading one with them
  bench.RunFrames(1);
  EXPECT_THAT(*cancels, ElementsAre(true));
  EXPECT_FALSE(loaderAlive.Get());
}

// Present leads to two builds with the entry between them: its own SetupCells, then the observer's
// first notice.
TEST_F(ShopSkinCardsTest, PresentedTheSectionBuildsTwiceEntersAndFollowsTheInventoryUntilDismissed) {
  Make()->SetTransitionDelay(0.5);
  section->Present();
  EXPECT_THAT(View().calls,
              ElementsAre("Setup(skin_red,a_mid,b_high,b_low,b_twin,d_one,c_top)", "SetParent", "TransitionEnter(0.5)",
                          "Setup(skin_red,a_mid,b_high,b_low,b_twin,d_one,c_top)", "SetParent"));
  View().calls.clear();

  ASSERT_TRUE(login.Caches().InventoryCache->EarnSkin("a_mid"));  // bought quietly: not the worn character's
  // This notice is the one that rebuilds the section. It also brings in the skin earned just
  // before, so a_mid is still among the records but no longer has a card.
  login.Caches().InventoryCache->EarnItem("char_a", 1);
  EXPECT_THAT(View().calls, ElementsAre("Setup(skin_red,a_mid,b_high,b_low,b_twin,d_one,c_top)", "SetParent"));
  EXPECT_THAT(Cards(), ElementsAre("b_high", "b_low", "b_twin", "d_one locked", "c_top locked"));

  section->Dismiss();
  View().calls.clear();
  // The same change that caused a rebuild above must now cause none.
  login.Caches().InventoryCache->EarnItem("char_a", 1);
  EXPECT_THAT(View().calls, IsEmpty());
}

}  // namespace
}  // namespace shop
