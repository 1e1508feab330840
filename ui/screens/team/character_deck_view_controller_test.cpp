// The character deck screen on the screen bench over the fixture login and
// the fake backend: the records' order and the carousel opening on the
// equipped character, drags that snap and stop at the ends, jumps from the
// strip, the seen mark of an owned new character (never an unowned one),
// the short messages of the cards that cannot upgrade, the upgrade with
// coins and the gems short of a purchase, the equip and the compare screen,
// and the tutorial's hooks.

#include "ui/screens/team/character_deck_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "platform/engine/camera.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/recording_tutorial_main_hub.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/recording_team_screens.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/team_test_support.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using test_support::MessageWireframe;
using test_support::RecordingAnalytics;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Width of one card, used here as the scroll step: the card at index i rests at i * kCard, so the
// tests write positions as multiples of it.
constexpr float kCard = CharacterDeckViewScroll::kCardWidth;

// The fixture's two characters and two nobody owns, both of the second
// tour; catalogue order differs from the shown one.
core::Json Catalogue() {
  core::Json items = testing_support::FixtureFile("characters");
  // Builds a one-upgrade character of the given tour. Its height and hand are not arbitrary: the
  // first test reads them back from the record of char_c as "1.75m" and true.
  const auto character = [](const char* tour) {
    return core::Json{{"metagame",
                       {{"rarity", 0},
                        {"type", 0},
                        {"category", 3},
                        {"tour", tour},
                        {"upgrades", core::Json::array({{{"quantity", 2}, {"softCost", 5}}})}}},
                      {"physics", core::Json::array({core::Json::object(), core::Json::object()})},
                      {"non_upgradable_physics", {{"height", 1.75}, {"leftHanded", true}}}};
  };
  items["content"]["char_c"] = character("Tour2");
  items["content"]["char_d"] = character("Tour2");
  return items;
}

// Members are built in declaration order and destroyed in reverse, and the fixture leans on this:
// `screens` and `attributes` take references to members above them, and `host` and `screen` stand
// below everything the screen's services refer to, so they go first. Keep that order when adding a
// member.
class CharacterDeckTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  CharacterDeckTest() {
    economy::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    backend.Login().LoadAll();
    // Only the screen's own catalogue gets the four characters. The player client and the
    // attribute factory read the backend's items config, which this call leaves alone.
    catalogue->UpdateConfig(Catalogue());
    // Tour comes before order: char_b (1) and char_a (5) are shown first, then the second tour's
    // char_d (0) and char_c (3), although char_d has the lowest order of all. The indices 0 to 3
    // used throughout the tests follow from this line.
    art.orders = {{"char_a", 5}, {"char_b", 1}, {"char_c", 3}, {"char_d", 0}};
    engine::GameObject* rig = bench.World().CreateGameObject("HubCamera");
    camera = rig->AddComponent<main_hub::MainHubCamera>();
    camera->_camera = rig->AddComponent<engine::Camera>();
    host->Present();
  }

  CharacterDeckServices Services() {
    const metagame::CacheCollection& caches = backend.Caches();
    // The client writes to the same cache objects the screen reads, so a change is visible to the
    // screen before Deliver answers the request. It reports to the backend's analytics, not to the
    // fixture's `analytics`, which therefore holds the events of the screen under test.
    auto client = std::make_shared<metagame::PlayerClient>(
        backend.Login().Player(), backend.Client(), backend.Queue(), caches.PlayerCache, caches.TutorialCache,
        caches.InventoryCache, backend.Configs().ItemsConfig(), backend.Configs().PacksConfig().get(), caches.ShopCache,
        backend.Analytics());
    // Positional initialisation: the values must keep the order in which CharacterDeckServices
    // declares its fields.
    return CharacterDeckServices{wireframe,
                                 screens,
                                 art,
                                 [](const std::string& id) -> assets::SpriteAsset {
                                   // char_d, shown at index 2, is the one character without card
                                   // art, so the locked card's test can check that its image
                                   // object is switched off.
                                   if (id == "char_d") return std::nullopt;
                                   return engine::Sprite::Named(id + "_card");
                                 },
                                 viewAssets,
                                 attributes,
                                 catalogue,
                                 *backend.Configs().ToursConfig(),
                                 *caches.InventoryCache,
                                 *caches.PlayerCache,
                                 *caches.ShopCache,
                                 client,
                                 camera,
                                 analytics,
                                 bench.AudioPlayer(),
                                 *wallet,
                                 texts};
  }
  // The screen, set up, presented, past its first frame.
  void Open() {
    // Builds a new controller on each call, so a test may open the screen again after changing the
    // catalogue, once the former one is dismissed.
    screen = std::make_shared<CharacterDeckViewController>(bench.World(), bench.Builder(kCharacterDeckViewTemplate),
                                                           Services());
    SetupAndPresent();
  }
  // Shared by Open and the tutorial's test, which makes its own controller first. Setup has to
  // precede the presentation because it stores the callbacks and builds the cards; each callback
  // leaves a word in `log`, so tests can check both that it ran and in which order.
  void SetupAndPresent() {
    screen->Setup([this] { log.push_back("Closed"); }, [this] { log.push_back("PopupOpened"); },
                  [this] { log.push_back("PopupClosed"); });
    host->PresentViewController(screen);
    bench.RunFrames(2);
  }
  CharacterDeckView& View() { return *screen->TView(); }
  CharacterDeckViewScroll& Carousel() { return *View()._scroll.Get(); }
  ui::RecyclingList& List() { return *Carousel()._list.Get(); }
  // A reference into the vector the controller itself keeps, not a copy: read it again after an
  // action to see the refilled values. The index is the shown one, not the catalogue's.
  CharacterDeckInfo& Record(int index) { return (*screen->Records())[static_cast<size_t>(index)]; }
  // The card on screen for the record, which must be visible.
  CharacterDeckCardView& Card(int index) {
    // Neighbours of the centred card count as on screen too: after JumpTo(2), Card(1) is still
    // found. A card further off has to be brought in with a jump first.
    auto* card = dynamic_cast<CharacterDeckCardView*>(List().CellAtIndex(index));
    EXPECT_NE(card, nullptr) << "no card on screen for " << index;
    return *card;
  }
  // A request counts as soon as it is sent, answered or not, and nothing here resets the list, so
  // the number covers the whole test, including screens opened earlier in it.
  size_t Sent(const char* route) {
    size_t n = 0;
    for (const auto& sent : backend.SentRequests()) n += sent.route == route;
    return n;
  }
  // Centres the card at once; the seen mark it may send is answered.
  void JumpTo(int index) {
    Carousel().CardSelectedSet(index, false);
    bench.RunFrames(2);
    backend.Deliver();
  }
  void Settle() { bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f); }
  // A drag by `dx` screen pixels across the carousel in `steps` frames.
  void DragCarousel(float dx, int steps = 10) {
    // For the same distance, more steps mean a slower finger: -500 over 200 frames is 2.5 pixels a
    // frame, 400 over 4 is 100. A negative `dx` moves towards higher indices.
    bench.Driver().Drag(View()._cardHolder.Get()->GetGameObject(), {dx, 0.0f}, steps);
  }
  // The writable side of the cache the screen reads. Tests set the balances before Open, so that
  // the records are filled from them.
  metagame::PlayerCache& Player() { return *backend.Caches().PlayerCache; }

  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  MessageWireframe wireframe;
  testing_support::ArgumentLocalization texts;
  testing_team::RecordingTeamScreens screens{bench, backend, wireframe, texts};
  testing_screens::FakeItemAssetsFactory art{bench.World()};
  shared::ViewAssetsFactory viewAssets{bench.Views()};
  // Shared with the screen as its item configs; a test that calls UpdateConfig must do so before
  // Open, as the cards are built during Setup.
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue =
      std::make_shared<gameplay_data::ItemConfigCollection>();
  assets::testing::FakeLocalization attributeTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, attributeTexts};
  RecordingAnalytics analytics;
  // A wallet without content, so that the card holder's expected height in the first test depends
  // on the strip alone.
  std::shared_ptr<main_hub::NullWalletViewController> wallet = std::make_shared<main_hub::NullWalletViewController>();
  main_hub::MainHubCamera* camera = nullptr;
  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<CharacterDeckViewController> screen;
  std::vector<std::string> log;
};

TEST_F(CharacterDeckTest, RecordsStandByTourThenOrderAndTheCarouselOpensOnTheEquippedOne) {
  Open();
  std::vector<std::string> order;
  for (const CharacterDeckInfo& record : *screen->Records()) order.push_back(record.itemId);
  EXPECT_THAT(order, ElementsAre("char_b", "char_a", "char_d", "char_c"));
  EXPECT_EQ(Record(1).itemIndex, 1);
  EXPECT_TRUE(Record(1).IsEquipped);
  // Not owned: a fresh record, new and locked.
  EXPECT_TRUE(Record(3).IsNew);
  EXPECT_FALSE(Record(3).CanEquip);
  EXPECT_EQ(Record(3).UnlockTour, 2);
  EXPECT_EQ(Record(3).Height, "1.75m");
  EXPECT_TRUE(Record(3).LeftHanded);

  // The viewport is 1125 wide: margins of |459.5 - 562.5| truncated.
  EXPECT_FLOAT_EQ(List().PaddingBefore(), 103.0f);
  EXPECT_EQ(Carousel().CardSelected(), 1);
  // One card's width from the start, because the equipped char_a stands at index 1.
  EXPECT_FLOAT_EQ(List().ScrollPosition(), kCard);
  EXPECT_EQ(View().CursorIndex(), 1);
  EXPECT_TRUE(View().Buttons()[1].Get()->IsSelected());
  EXPECT_FALSE(View().Buttons()[0].Get()->IsSelected());
  EXPECT_FLOAT_EQ(Carousel().CardScaleCalculate(1), 1.0f);
  EXPECT_LT(Carousel().CardScaleCalculate(0), 1.0f);
  // Centred between the (empty) wallet with no unsafe top and the strip.
  const ui::RectTransform& holder = *View()._cardHolder.Get();
  // Half of kCharacterStripY is the middle of the free space, and half the holder's height leads
  // from there to its top edge. With a strip at -1600 and a holder 1000 high, for instance, this
  // gives -(800 - 500) = -300.
  EXPECT_FLOAT_EQ(holder.AnchoredPosition().y, -(-kCharacterStripY * 0.5f - holder.Size().y * 0.5f));

  // The equipped card: level, copies, price, no compare; the art of the character.
  CharacterDeckCardView& card = Card(1);
  // Three copies held against the two the next upgrade takes, which is why the upgrade button
  // below is the enabled one.
  EXPECT_EQ(card._progressText.Get()->GetText(), "3/2");
  EXPECT_EQ(card._upgradePriceText.Get()->GetText(), "10");
  EXPECT_TRUE(economy::IsVisible(card._upgradeButton));
  // The comparison is made with the equipped character, so the equipped card itself does not offer
  // it.
  EXPECT_FALSE(economy::IsVisible(card._compareButton));
  EXPECT_TRUE(economy::IsVisible(card._selectedImage));
  EXPECT_EQ(card._characterImage.Get()->GetSprite()->name, "char_a_card");
}

TEST_F(CharacterDeckTest, ALockedCardIsGreyedNamesItsTourAndALockedTapOnTheCentredOneTellsIt) {
  Open();
  JumpTo(2);
  CharacterDeckCardView& card = Card(2);
  EXPECT_EQ(card._lockTourText.Get()->GetText(), economy::Localized(bench.World(), "card_unlocks_at", 2));
  EXPECT_TRUE(economy::IsVisible(card._equipButtonDisabled));
  EXPECT_FALSE(economy::IsVisible(card._equipButton));
  // Missing card art: none shown.
  EXPECT_FALSE(card._characterImage.Get()->GetGameObject().ActiveSelf());
  ui::Text& name = *card._nameText.Get();
  // Locked looks are made in two ways: the name keeps its default material and is faded through
  // its alpha, while the progress bar gets the greyscale material.
  EXPECT_EQ(name.GetMaterial(), nullptr);
  EXPECT_FLOAT_EQ(name.Color().a, 1.0f - CharacterDeckCardView::kLockedAlphaDrop);
  EXPECT_EQ(card._progressBar.Get()->GetMaterial(), card._grayscaleMaterial);
  // The unlock text is left out of the fading, as it is what the player has to read on a locked
  // card.
  EXPECT_FLOAT_EQ(card._lockTourText.Get()->Color().a, 1.0f);

  card.OnCardButtonClick();
  EXPECT_THAT(wireframe.messages, ElementsAre("overlay_card_locked(2)"));
  // A side card's tap jumps there instead.
  Card(1).OnCardButtonClick();
  // The tap starts an animated jump, so the test waits it out, with 0.1 s to spare, before reading
  // the cursor.
  bench.RunSeconds(CharacterDeckViewScroll::kJumpSeconds + 0.1f);
  EXPECT_EQ(Carousel().CardSelected(), 1);
  // Still the one message from the centred card: the tap on the side card moved the carousel and
  // showed nothing.
  EXPECT_THAT(wireframe.messages, ElementsAre("overlay_card_locked(2)"));
}

TEST_F(CharacterDeckTest, ARecycledCardDropsTheNewTagOfItsFormerCharacter) {
  Open();
  JumpTo(3);
  CharacterDeckCardView& card = Card(3);
  // Not owned: new, and never marked seen.
  EXPECT_TRUE(card._newTag.Get()->ActiveSelf());
  EXPECT_TRUE(card._lockElement.Get()->ActiveSelf());
  // Does by hand what the recycling list does when it reuses a cell: the card of the unowned
  // record 3 is set up again for the owned record 1. Setup must therefore undo every locked or new
  // mark as well as set them; a state set only for locked records would stay on the next
  // character.
  card.Setup(Carousel(), 1, screen->Records(), nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(card._newTag.Get()->ActiveSelf());
  EXPECT_FALSE(card._lockElement.Get()->ActiveSelf());
  EXPECT_EQ(card._nameText.Get()->Color().a, 1.0f);
}

TEST_F(CharacterDeckTest, ASlowDragSnapsAtOnceAFastOneOnceSlowAndTheEndsStopDead) {
  Open();
  // Past the cursor's area, slower than the snap threshold at release.
  DragCarousel(-500.0f, 200);
  bench.RunSeconds(0.3f);
  // Snapped exactly onto the next card although the finger covered no whole number of cards.
  EXPECT_FLOAT_EQ(List().ScrollPosition(), 2 * kCard);
  EXPECT_EQ(Carousel().CardSelected(), 2);
  EXPECT_EQ(View().CursorIndex(), 2);
  EXPECT_TRUE(View().Buttons()[2].Get()->IsSelected());
  EXPECT_FALSE(View().Buttons()[1].Get()->IsSelected());

  // A fling back: still moving at release, snapped once slow.
  DragCarousel(400.0f, 4);
  // Above the threshold the list must still be coasting; without this check the wait below could
  // pass on a drag that had snapped at release.
  EXPECT_GT(std::fabs(List().Velocity()), List().SnapVelocityThreshold());
  bench.RunSeconds(3.0f);
  const float position = List().ScrollPosition();
  // Where the fling ends is left open; it only has to be exactly on a card. With the next check
  // this leaves index 0 or 1, and the cursor must agree with the position.
  EXPECT_FLOAT_EQ(std::fmod(position, kCard), 0.0f);
  EXPECT_LT(position, 2 * kCard);
  EXPECT_EQ(Carousel().CardSelected(), static_cast<int>(position / kCard));

  // Past the first card: held at 0 with no speed left.
  JumpTo(0);
  bench.Driver().DragFrom({100.0f, 1200.0f}, {900.0f, 0.0f}, 10);
  bench.RunFrames(1);
  // One frame after the release the position is already exactly 0, so there is no overshoot that
  // springs back and no leftover speed to carry the list away again.
  EXPECT_FLOAT_EQ(List().ScrollPosition(), 0.0f);
  EXPECT_FLOAT_EQ(List().Velocity(), 0.0f);
  // Past the last: held there.
  JumpTo(3);
  bench.Driver().DragFrom({1000.0f, 1200.0f}, {-900.0f, 0.0f}, 10);
  bench.RunFrames(1);
  EXPECT_FLOAT_EQ(List().ScrollPosition(), 3 * kCard);
  EXPECT_FLOAT_EQ(List().Velocity(), 0.0f);
  bench.RunSeconds(0.5f);
  EXPECT_EQ(Carousel().CardSelected(), 3);
}

TEST_F(CharacterDeckTest, AStripButtonJumpsThereAndTheCursorStepsOneCardAFrame) {
  Open();
  std::vector<int> steps;
  View()._scroll.Get();
  // Record every cursor move the view hears.
  View().Buttons()[3].Get()->_button.Get()->Press();
  // Runs single frames so that a cursor skipping a card would be seen; the limit of 30 keeps a
  // jump that never arrives from hanging the test.
  for (int frame = 0; frame < 30 && Carousel().CardSelected() != 3; ++frame) {
    const int before = Carousel().CardSelected();
    bench.RunFrames(1);
    const int after = Carousel().CardSelected();
    EXPECT_LE(std::abs(after - before), 1);
    if (after != before) steps.push_back(after);
  }
  // From 1 to 3 the cursor has to pass 2, so the view hears of each card on the way.
  EXPECT_THAT(steps, ElementsAre(2, 3));
  bench.RunSeconds(CharacterDeckViewScroll::kJumpSeconds);
  EXPECT_FLOAT_EQ(List().ScrollPosition(), 3 * kCard);
  EXPECT_EQ(View().CursorIndex(), 3);
  // The strip centres the button the carousel stopped on.
  View().Buttons()[2].Get()->_button.Get()->Press();
  for (int frame = 0; frame < 30 && Carousel().IsJumping(); ++frame) bench.RunFrames(1);
  ui::ScrollRect& strip = *View()._iconStrip.Get();
  const float x = ui::RectTransform::Of(View().Buttons()[2].Get()->GetGameObject())->AnchoredPosition().x;
  // The content shifts so that the button's x falls on half the viewport's width. In a viewport
  // 1000 wide, a button at x = 700 needs the content at 500 - 700 = -200.
  EXPECT_NEAR(strip.ContentPosition().x, strip.Viewport()->Size().x * 0.5f - x, 1.0f);
  EXPECT_EQ(View().CursorIndex(), 2);
}

TEST_F(CharacterDeckTest, AnOwnedNewCharacterIsMarkedSeenOnceItsTagLeavesAndAnUnownedOneNever) {
  Open();
  // Guards the premise: if char_b were not new in the fixture, there would be no seen mark to
  // test.
  ASSERT_TRUE(Record(0).IsNew);
  Carousel().CardSelectedSet(0, true);
  bench.RunSeconds(0.5f);
  EXPECT_EQ(Sent(metagame::PlayerClient::kItemSeenRoute), 1u);
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"itemId", "char_b"}}));
  // The record and the strip's portrait drop the mark at once, without waiting for an answer,
  // while the card's tag is still on its way out.
  EXPECT_FALSE(Record(0).IsNew);
  EXPECT_TRUE(Card(0).IsDismissingNewTag());
  EXPECT_FALSE(View().Buttons()[0].Get()->IsNew());
  // The tag waits for its delay before the leaving animation starts, so both times have to pass.
  bench.RunSeconds(CharacterDeckViewScroll::kNewTagDismissDelay + kCharacterCardTagSeconds + 0.1f);
  EXPECT_FALSE(Card(0)._newTag.Get()->ActiveSelf());

  Carousel().CardSelectedSet(3, true);
  bench.RunSeconds(0.5f);
  EXPECT_EQ(Carousel().CardSelected(), 3);
  // The count stays at 1 although the cursor crossed the other cards and stopped on char_c, whose
  // record is new but not owned.
  EXPECT_EQ(Sent(metagame::PlayerClient::kItemSeenRoute), 1u);
}

TEST_F(CharacterDeckTest, ACardThatCannotUpgradeSaysWhyAndSendsNothing) {
  struct Case {
    int copiesNeeded;
    const char* message;
  };
  // char_a holds 3 copies.
  const std::vector<Case> cases = {{4, "overlay_not_enough_card_single"}, {5, "overlay_not_enough_cards(2)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    core::Json items = Catalogue();
    items["content"]["char_a"]["metagame"]["upgrades"][0]["quantity"] = c.copiesNeeded;
    catalogue->UpdateConfig(items);
    wireframe.messages.clear();
    Open();
    // The disabled button still takes presses; that is how the player gets to the explanation.
    Card(1)._upgradeButtonDisabled.Get()->Press();
    EXPECT_THAT(wireframe.messages, ElementsAre(c.message));
    EXPECT_EQ(Sent(metagame::PlayerClient::kUpgradeItemRoute), 0u);
    // Frees the host for the next case's screen.
    screen->SelfDismiss();
  }
}

TEST_F(CharacterDeckTest, CoinsUpgradeAtOnceTheLastLevelSaysSoAndTheAnswerSendsTheAnalytics) {
  // Exactly the price of char_b's upgrade, so the purchase takes coins alone, skips the buy-coins
  // popup and leaves 0.
  Player().SetSoftCurrency(5);
  Open();
  JumpTo(0);
  Card(0)._upgradeButton.Get()->Press();
  EXPECT_THAT(screens.built, ElementsAre("UpgradeItem"));
  EXPECT_EQ(screen->PresentedViewController(), screens.upgradeResult);
  EXPECT_EQ(backend.SentRequests().back().route, metagame::PlayerClient::kUpgradeItemRoute);
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"itemId", "char_b"}, {"useGem", false}}));
  // Already spent, though the answer is not delivered until further down.
  EXPECT_EQ(Player().SoftCurrency(), 0);
  // Refilled before the answer: char_b has one level only.
  EXPECT_TRUE(Record(0).IsMaxLevel);
  EXPECT_FALSE(Record(0).CanUpgrade);
  EXPECT_FALSE(View().Buttons()[0].Get()->CanUpgrade());
  CharacterDeckCardView& card = Card(0);
  EXPECT_TRUE(economy::IsVisible(card._upgradeButtonLastLevel));
  EXPECT_FALSE(economy::IsVisible(card._seeMaxButton));
  EXPECT_FALSE(card._upgradeTag.Get()->GetGameObject().ActiveSelf());
  // With no next level there is no quantity to count towards, so the copies held are shown as a
  // surplus in front of the maximum label.
  EXPECT_EQ(card._progressText.Get()->GetText(),
            "+ " + std::to_string(Record(0).CopiesOwned) + " / " + economy::Localized(bench.World(), "max_stat_label"));
  EXPECT_EQ(card._progressText.Get()->Color(), CharacterDeckCardView::kLastLevelProgressColor.ToColor());
  EXPECT_FLOAT_EQ(card._progressBar.Get()->FillAmount(), 1.0f);
  // The upgrade shows at once, but its analytics wait for the answer; the three events appear only
  // after Deliver.
  EXPECT_THAT(analytics.events, IsEmpty());
  backend.Deliver();
  EXPECT_THAT(analytics.events, ElementsAre("BuyUpgrade char_b 5 0 Inventory", "UpgradeCard char_b 5 0",
                                            "CoinsVariation -5 UpgradeCard"));

  // Closes the upgrade result lying over the deck before its card is pressed again.
  screens.upgradeResult->SelfDismiss();
  card._upgradeButtonLastLevel.Get()->Press();
  EXPECT_THAT(wireframe.messages, ElementsAre("overlay_max_level"));
  EXPECT_EQ(Sent(metagame::PlayerClient::kUpgradeItemRoute), 1u);
}

TEST_F(CharacterDeckTest, GemsShortOfTheMissingCoinsOfferThePromotionAndNoUpgrade) {
  // With no coins, all 10 of char_a's price are missing, and with no gems they cannot be bought
  // either: both balances must be short to reach the promotion.
  Player().SetSoftCurrency(0);
  Player().SetHardCurrency(0);
  Open();
  Card(1)._upgradeButton.Get()->Press();
  ASSERT_EQ(screen->PresentedViewController(), screens.buyCoins);
  EXPECT_THAT(log, ElementsAre("PopupOpened"));
  Settle();
  const std::string price =
      std::to_string(*metagame::MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(*backend.Caches().ShopCache, 10));
  bench.Tap("BuyCoinsBuy");
  Settle();
  EXPECT_EQ(screen->PresentedViewController(), screens.promotion);
  // No Deliver is needed here: no upgrade was requested, so the cancellation is reported straight
  // away, with 0 coins and the gems price of the missing ones.
  EXPECT_THAT(analytics.events, ElementsAre("CancelBuyUpgrade char_a 0 " + price + " NotEnoughGems Inventory",
                                            "CancelUpgradeCard char_a 0 " + price + " NotEnoughGems"));
  EXPECT_EQ(Sent(metagame::PlayerClient::kUpgradeItemRoute), 0u);
  screens.promotion->CloseView();
  Settle();
  EXPECT_EQ(screen->PresentedViewController(), nullptr);
  // One opening and one closing for the whole chain: going from the buy-coins popup to the
  // promotion does not open a second time.
  EXPECT_THAT(log, ElementsAre("PopupOpened", "PopupClosed"));
  // The level is still the first one, so the broken-off purchase changed nothing on the record.
  EXPECT_EQ(Record(1).Level, backend.Configs().ItemsConfig()->GetItemConfig("char_a")->GetDisplayLevel(0));
}

TEST_F(CharacterDeckTest, EquipMovesTheMarksOnceAndCompareShowsTheEquippedOneOnTheLeft) {
  Open();
  JumpTo(0);
  CharacterDeckCardView& card = Card(0);
  card._compareButton.Get()->Press();
  ASSERT_EQ(screen->PresentedViewController(), screens.compare);
  CharacterCompareView& compare = *screens.compare->TView();
  // The equipped character takes the player's side and the card that was pressed the opponent's.
  EXPECT_EQ(compare._player.button.Get()->ItemId(), "char_a");
  EXPECT_EQ(compare._opponent.button.Get()->ItemId(), "char_b");
  EXPECT_EQ(compare._opponent.description.Get()->GetText(), "char_b_style");
  compare._closeButton.Get()->Press();
  EXPECT_EQ(screen->PresentedViewController(), nullptr);

  card._equipButton.Get()->Press();
  // The second press comes before the answer, yet only one request goes out, because the first has
  // already made char_b the equipped one.
  card._equipButton.Get()->Press();
  backend.Deliver();
  EXPECT_EQ(Sent(metagame::PlayerClient::kEquipItemRoute), 1u);
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"itemId", "char_b"}, {"deck", 0}}));
  EXPECT_TRUE(Record(0).IsEquipped);
  EXPECT_FALSE(Record(1).IsEquipped);
  EXPECT_TRUE(View().Buttons()[0].Get()->IsEquipped());
  EXPECT_FALSE(View().Buttons()[1].Get()->IsEquipped());
  EXPECT_EQ(View().EquippedIndex(), 0);
  // The new tag leaves first, then the equipped tag enters.
  EXPECT_TRUE(card.IsDismissingNewTag());
  EXPECT_FALSE(card._equippedTag.Get()->ActiveSelf());
  // Two tag animations run one after the other, hence twice the time.
  bench.RunSeconds(2 * kCharacterCardTagSeconds + 0.1f);
  EXPECT_FALSE(card._newTag.Get()->ActiveSelf());
  EXPECT_TRUE(card._equippedTag.Get()->ActiveSelf());
  EXPECT_FALSE(Card(1)._equippedTag.Get()->ActiveSelf());
}

TEST_F(CharacterDeckTest, TheTutorialHighlightsCloseAndChecksItsStepOnDismissAndTheCameraFollows) {
  testing_screens::RecordingTutorialMainHub hub;
  // Made here rather than through Open, which builds the plain controller without the tutorial's
  // hub.
  screen = std::make_shared<TutorialCharacterDeckViewController>(
      bench.World(), bench.Builder(kCharacterDeckViewTemplate), Services(), hub);
  SetupAndPresent();
  EXPECT_THAT(hub.calls, ElementsAre("highlight CharacterDeckClose"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_FALSE(camera->GetCameraActive());

  ASSERT_TRUE(bench.Tap("CharacterDeckClose"));
  // The camera is back on as soon as close is tapped, before the leaving transition has run; the
  // close callback is checked only after that.
  EXPECT_TRUE(camera->GetCameraActive());
  Settle();
  EXPECT_THAT(log, ElementsAre("Closed"));
  // The callback here only writes to `log`, so the test dismisses the screen itself; the
  // tutorial's step check hangs on this dismissal, not on the tap.
  host->DismissViewController(screen);
  EXPECT_THAT(hub.calls, ElementsAre("highlight CharacterDeckClose", "check step"));
}

}  // namespace
}  // namespace team
