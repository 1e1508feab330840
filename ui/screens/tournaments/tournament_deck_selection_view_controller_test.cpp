// The tournament deck selection over the fake backend: a hero deck above the cap and one below it, so that the cards
// show the capped levels (and the real ones below cap 1); the active deck marked; a tap that moves the mark, jumps
// to the card (the last one to the end) unless a jump runs, and equips the deck through the real player client.

#include "ui/screens/tournaments/tournament_deck_selection_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_factory.h"
#include "assets/items/item_attribute_test_support.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/clients/player_client.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

constexpr const char* kNone = "00000000-0000-0000-0000-000000000000";

// Character and coach are the slots filled with items the fixture's inventory holds. `equipped`
// decides which deck the cache reports as active.
core::Json DeckJson(int position, const std::string& character, bool equipped) {
  return {{"position", position}, {"equipped", equipped}, {"character", character},
          {"coach", "coach"},     {"sunglasses", kNone},  {"knee_pad", kNone},
          {"wristband", kNone},   {"diet", kNone},        {"workout", kNone},
          {"string", kNone},      {"skin", ""},           {"name", "Deck"},
          {"locked", false}};
}

// Runs the real screen, inventory cache and player client against a fake backend, so a tap can be
// followed from the card to the recorded request. Members are initialised in the order they are
// declared and later ones take earlier ones: `attributes` needs the catalogue, the config and the
// texts, and `client` needs the backend and the inventory. Keep that order when adding a member.
class TournamentDeckSelectionTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;
  static constexpr int kDecks = 7;

  TournamentDeckSelectionTest() {
    // The builders are registered before Open, which creates its screen from a named template.
    economy::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    backend.Login().LoadAll();
    // Updated in place, not replaced: the inventory, the attribute factory and the client were
    // already built around this same object.
    catalogue->UpdateConfig(assets::testing::HeroCatalogue());
    // Seven unlocked decks of the hero at level 2 (above a cap of 2), more than the list shows; the second is active.
    core::Json decks = core::Json::array();
    for (int i = 0; i < kDecks; ++i) decks.push_back(DeckJson(i, "hero", i == 1));
    inventory->UpdateCache(
        {{"items",
          {{"hero", {{"id", "hero"}, {"quantity", 1}, {"level", 2}, {"equipped", true}, {"new", false}}},
           {"coach", {{"id", "coach"}, {"quantity", 1}, {"level", 0}, {"equipped", true}, {"new", false}}}}},
         {"decks", decks},
         {"skins", core::Json::array()},
         {"lastSkins", core::Json::object()}});
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  }

  // Sets the screen up before presenting it, then runs slightly past the enter time so that tests
  // start with the animation finished. The two callbacks count their calls, which lets a test tell
  // when each one ran.
  std::shared_ptr<TournamentDeckSelectionViewController> Open(int32_t cap) {
    auto screen = std::make_shared<TournamentDeckSelectionViewController>(
        bench.World(), kTournamentDeckSelectionViewBuilder, *backend.Caches().PlayerCache, *inventory, itemAssets,
        [](const std::string& id) -> assets::SpriteAsset { return engine::Sprite::Named("card_" + id); }, attributes,
        *client, texts);
    screen->Setup([this] { ++closes; }, [this] { ++openedDecks; }, cap);
    host->PresentViewController(screen);
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    return screen;
  }
  // Returns the cards on screen, not one per deck. After a scroll the position in this vector is
  // no longer the data index, which is why MarkedIndices asks each card for its own.
  std::vector<TournamentCharacterDeckCard*> Cards(TournamentDeckSelectionViewController& screen) {
    std::vector<TournamentCharacterDeckCard*> cards;
    for (ui::RecyclingListCell* cell : screen.TView()->_deckScroller->VisibleCells()) {
      cards.push_back(dynamic_cast<TournamentCharacterDeckCard*>(cell));
    }
    return cards;
  }
  // A null from the list or a failed cast comes through as null, so callers assert on the result
  // before they use it.
  static TournamentCharacterDeckCard* Card(TournamentDeckSelectionViewController& screen, int index) {
    return dynamic_cast<TournamentCharacterDeckCard*>(screen.TView()->_deckScroller->CellAtIndex(index));
  }
  // Reads the texts on the bars and not the numbers in TournamentDeckInfo, so the card's own
  // display is covered too.
  static std::vector<std::string> BarValues(TournamentCharacterDeckCard& card) {
    std::vector<std::string> values;
    for (engine::GameObject* bar : card._attributesHolder->Children()) {
      values.push_back(bar->GetComponent<economy::UpgradeableAttributeView>()->_attributeValueText->GetText());
    }
    return values;
  }
  static std::vector<bool> Marks(const std::vector<TournamentCharacterDeckCard*>& cards) {
    std::vector<bool> marks;
    for (TournamentCharacterDeckCard* card : cards) marks.push_back(card->_selectedTag->ActiveSelf());
    return marks;
  }
  // The marks of the visible cards by data index.
  static std::vector<int> MarkedIndices(const std::vector<TournamentCharacterDeckCard*>& cards) {
    std::vector<int> marks;
    for (TournamentCharacterDeckCard* card : cards) {
      if (card->_selectedTag->ActiveSelf()) marks.push_back(card->DataIndex());
    }
    return marks;
  }
  size_t EquipDecks() {
    size_t n = 0;
    // Each comparison adds 0 or 1. The sum covers every request since the fixture was built, so
    // counts grow over a test and do not restart after a tap.
    for (const auto& asked : backend.AskedRequests()) n += asked.route == metagame::PlayerClient::kEquipDeckRoute;
    return n;
  }

  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue =
      std::make_shared<gameplay_data::ItemConfigCollection>();
  std::shared_ptr<metagame::InventoryCache> inventory =
      std::make_shared<metagame::InventoryCache>(catalogue, *backend.Configs().SkinsConfig(), nullptr, nullptr);
  assets::testing::FakeLocalization attributeTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*catalogue, attributesConfig, nullptr, attributeTexts};
  std::shared_ptr<metagame::PlayerClient> client = std::make_shared<metagame::PlayerClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), backend.Caches().PlayerCache,
      backend.Caches().TutorialCache, inventory, catalogue, backend.Configs().PacksConfig().get(),
      backend.Caches().ShopCache, backend.Analytics());
  std::shared_ptr<Host> host;
  int closes = 0;
  int openedDecks = 0;
};

TEST_F(TournamentDeckSelectionTest, CardsShowTheDecksAtTheCapAndTheActiveOneMarked) {
  // The cap counts levels from 1 and the stored level from 0: a cap of 2 allows stored level 1, so
  // the hero comes down from 2.
  auto screen = Open(2);
  std::vector<TournamentCharacterDeckCard*> cards = Cards(*screen);
  // Stops the test on a mismatch, since the lines below index into the vector. Four cards are
  // visible while the list counts seven cells.
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(screen->TView()->_deckScroller->NumberOfCells(), kDecks);
  EXPECT_TRUE(screen->TView()->_tournamentCap->ActiveSelf());
  EXPECT_EQ(Marks(cards), (std::vector<bool>{false, true, false, false}));
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cards[i]->_deckNumber->GetText(), "tournament_deck_number(" + std::to_string(i + 1) + ")");
    // Open's sprite function names the sprite after the item id, so this shows that the hero's id
    // got from the deck through DeckInfo to the card.
    EXPECT_EQ(cards[i]->_characterImage->GetSprite(), engine::Sprite::Named("card_hero"));
    // The card's real height must equal what CellSize reports, or neighbours would overlap or
    // leave gaps.
    EXPECT_EQ(ui::RectTransform::Of(cards[i]->GetGameObject())->Size().y, TournamentCharacterDeckCard::Height);
  }
  // The hero at level 2 capped to level 1: its stamina of level 1 (120), not of level 2 (150).
  const std::vector<std::string> capped = BarValues(*cards[0]);
  // Searches all the bars, so the check does not depend on the order of the attributes.
  EXPECT_NE(std::find(capped.begin(), capped.end(), "120"), capped.end());
  EXPECT_EQ(std::find(capped.begin(), capped.end(), "150"), capped.end());
  // Kept as a string because this screen and its cards are destroyed before the comparison.
  const std::string cappedPower = cards[0]->_deckPower->GetText();

  // Below cap 1 the levels stay: level 2's values and a higher power.
  host->DismissViewController(screen);
  screen->Destroy();
  auto uncapped = Open(0);
  // Refilled from the new screen; the old pointers belong to cards of the destroyed one.
  cards = Cards(*uncapped);
  ASSERT_FALSE(cards.empty());
  const std::vector<std::string> owned = BarValues(*cards[0]);
  EXPECT_NE(std::find(owned.begin(), owned.end(), "150"), owned.end());
  // Compared as numbers, since as text "99" would rank above "120".
  EXPECT_GT(std::stoi(cards[0]->_deckPower->GetText()), std::stoi(cappedPower));
}

TEST_F(TournamentDeckSelectionTest, ATapMovesTheMarkJumpsToTheCardAndEquipsItsDeck) {
  auto screen = Open(2);
  ui::RecyclingList& list = *screen->TView()->_deckScroller;
  ASSERT_NE(Card(*screen, 0), nullptr);
  Card(*screen, 0)->OnSelectDeck();
  // Deck 1 was active at the start, so a lone 0 shows that the old mark was removed as well as the
  // new one set.
  EXPECT_EQ(MarkedIndices(Cards(*screen)), (std::vector<int>{0}));
  // No frame has run since the tap: the cache and the request both follow within the call itself.
  EXPECT_EQ(inventory->ActiveDeckId(), 0);
  EXPECT_EQ(EquipDecks(), 1u);
  // Lets any jump of the first tap end, because CardClicked starts none while another runs.
  bench.RunSeconds(TournamentDeckSelectionView::kJumpSeconds + 0.05f);

  // Card 3 is centred; a tap on card 1 while that jump runs equips deck 1 and leaves the jump alone.
  ASSERT_NE(Card(*screen, 3), nullptr);
  Card(*screen, 3)->OnSelectDeck();
  EXPECT_TRUE(list.IsTweening());
  // Two frames leave the list well inside the half-second jump.
  bench.RunFrames(2);
  ASSERT_NE(Card(*screen, 1), nullptr);
  Card(*screen, 1)->OnSelectDeck();
  EXPECT_EQ(MarkedIndices(Cards(*screen)), (std::vector<int>{1}));
  EXPECT_EQ(inventory->ActiveDeckId(), 1);
  // Three taps so far, on cards 0, 3 and 1; the one made during the jump counts too.
  EXPECT_EQ(EquipDecks(), 3u);
  bench.RunSeconds(TournamentDeckSelectionView::kJumpSeconds + 0.05f);
  const float card = TournamentCharacterDeckCard::Height;
  // Card 3 spans 3 to 4 card heights, so its middle is at 3.5; less half the viewport, that is the
  // position that centres it. A jump restarted by the tap on card 1 would have ended elsewhere.
  EXPECT_NEAR(list.ScrollPosition(), 3.5f * card - list.ViewportSize() / 2.0f, 0.5f);

  // The last card aligns to the end of the list.
  list.SetScrollPosition(list.MaxScrollPosition() - card / 2.0f);
  // Gives the list a frame to place its cells for the new position before one is looked up.
  bench.RunFrames(1);
  ASSERT_NE(Card(*screen, kDecks - 1), nullptr);
  Card(*screen, kDecks - 1)->OnSelectDeck();
  bench.RunSeconds(TournamentDeckSelectionView::kJumpSeconds + 0.05f);
  EXPECT_FLOAT_EQ(list.ScrollPosition(), list.MaxScrollPosition());
  EXPECT_EQ(inventory->ActiveDeckId(), kDecks - 1);

  // Cards coming back into view keep the marks the screen set.
  list.SetScrollPosition(0.0f);
  bench.RunFrames(1);
  // The selected deck 6 is out of view, so no visible card may be marked. Had the flags not
  // followed the taps, deck 1 would show its initial mark again.
  EXPECT_EQ(MarkedIndices(Cards(*screen)), std::vector<int>{});
  for (const TournamentDeckInfo& deck : screen->TView()->Decks()) {
    EXPECT_EQ(deck.IsSelected, deck.DeckIndex == kDecks - 1);
  }
}

TEST_F(TournamentDeckSelectionTest, CloseRunsTheOpenersActionAfterTheExitAndOpenDeckItsOwn) {
  auto screen = Open(2);
  // Tapping the buttons themselves covers the bindings made in Awake.
  EXPECT_TRUE(bench.Tap("TournamentDeckOpenDeck"));
  EXPECT_EQ(openedDecks, 1);
  EXPECT_TRUE(bench.Tap("TournamentDeckClose"));
  // Still 0, because the close action waits for the exit effect to end.
  EXPECT_EQ(closes, 0);
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_EQ(closes, 1);
  // The back key closes the same way.
  screen->Back();
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  // The close action here just counts and leaves the screen alive, which is what makes a second
  // close possible.
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(openedDecks, 1);
}

// The shipped card shows the loader while the string's picture downloads and drops it once the picture is there.
TEST_F(TournamentDeckSelectionTest, TheCardsStringShowsTheLoaderWhileItsPictureDownloads) {
  // Built without a list or a screen, so the test can drive the picture's promise by hand.
  auto* card = bench.World().Instantiate<TournamentCharacterDeckCard>(kTournamentCharacterDeckCardBuilder);
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->_loaderview.Get(), nullptr);
  auto picture = std::make_shared<assets::AssetPromise<assets::SpriteAsset>>();
  // The promise is still pending at this point, which is the state that brings up the loader.
  card->SetupConsumable(picture);
  EXPECT_TRUE(card->_loaderview->GetGameObject().ActiveSelf());
  // 5 of 10 gives a fill of 0.5.
  picture->OnDownloadProgressChanged(assets::DownloadProgress(5, 10));
  EXPECT_FLOAT_EQ(card->_loaderview->_loadingFill->FillAmount(), 0.5f);
  // No frame runs before the checks, so the card must react within this call.
  picture->Complete(engine::Sprite::Named("band"));
  EXPECT_FALSE(card->_loaderview->GetGameObject().ActiveSelf());
  EXPECT_EQ(card->_consumableImage->GetSprite(), engine::Sprite::Named("band"));
}

}  // namespace
}  // namespace tournaments
