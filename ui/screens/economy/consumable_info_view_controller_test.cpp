// The string popups on the screen bench: the bought-strings flight (shares,
// half-to-even counts, delays, bounces and the glow, no card at all), the
// pack cells (fewest strings first, their layers, the cell a purchase flies
// from), the equip area's states, the chips (the 0.01 rule, no doubling on a
// second set-up), the racket model replaced on download, and the close and
// equip actions of both popups.

#include "ui/screens/economy/consumable_info_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/screens/fake_item_assets_factory.h"
#include "ui/screens/economy/consumable_simple_info_view_controller.h"
#include "ui/screens/economy/popup_test_support.h"

namespace economy {
namespace {

using gameplay_data::AttributeIdentifierType;
using ::testing::ElementsAre;

// The one string id used throughout: as the packs' cell id, as the string the popup is set up
// with, and as the id the racket request is checked for.
constexpr const char* kString = "string_gold";

// Packs differ by `packId` and strings only. `cellQuantity` and `cellRewardedQuantity` get the
// same number, so these tests do not tell which of the two the popup reads.
ShopConsumableInfo Pack(const std::string& id, int32_t strings, int32_t price) {
  ShopConsumableInfo pack;
  pack.cellId = kString;
  pack.packId = id;
  pack.cellTitle = "Gold";
  pack.cellQuantity = strings;
  pack.cellPrice = price;
  pack.cellRewardedQuantity = strings;
  return pack;
}

class StringInfoTest : public ::testing::Test {
 protected:
  StringInfoTest() {
    popup = NewPopup();
    host = rig.NewHost();
  }
  // Without a wallet the popup is built with a null one, which is what the tests use except the
  // one that checks the wallet bar.
  std::shared_ptr<ConsumableInfoViewController> NewPopup(shared::IWalletViewController* wallet = nullptr) {
    return std::make_shared<ConsumableInfoViewController>(
        rig.bench.World(), rig.bench.Builder(kConsumableInfoViewTemplate), wallet, false);
  }
  // May be called again on the same popup; several tests do so to check that a new set-up replaces
  // the old state. A chosen pack lands in `log` as "Pack " and its id.
  void Setup(int32_t owned, std::vector<ShopConsumableInfo> packs = {}, bool showEquip = true, bool equipped = false,
             bool unlimited = false) {
    popup->SetupConsumable(
        "Gold", "unused", owned, kString, itemAssets, *rig.login.Caches().InventoryCache, std::move(packs),
        [this](const ShopConsumableInfo& pack) { log.push_back("Pack " + pack.packId); }, showEquip, equipped,
        unlimited);
  }
  ConsumableInfoView& View() { return *popup->TView(); }
  ShopBuyConsumableAnimationManager& Flight() { return *View()._animationManager.Get(); }
  // The result of `Find` is used unchecked, so `name` must exist in the template. Only the
  // object's own active flag is read.
  bool Shown(const char* name) { return rig.bench.Driver().Find(name)->ActiveSelf(); }
  std::vector<ShopBuyConsumableAnimationCard*> Flying() {
    return View().GetGameObject().GetComponentsInChildren<ShopBuyConsumableAnimationCard>();
  }

  // Declared first because `itemAssets` takes its world from it; being destroyed last, it also
  // outlives the popup and the host.
  testing::PopupRig rig;
  testing_screens::FakeItemAssetsFactory itemAssets{rig.bench.World()};
  std::shared_ptr<ConsumableInfoViewController> popup;
  std::shared_ptr<testing::PopupRig::Host> host;
  std::vector<std::string> log;
};

TEST(StringFlightRounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float value;
    int32_t rounded;
  };
  // 9.99999 stands for a sum of float shares that falls just short of 10 and must still show 10.
  // For -0.5 the even neighbour is 0, for -1.5 it is -2.
  for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{1.6667f, 2}, Case{3.3333f, 3},
                        Case{9.99999f, 10}, Case{-0.5f, 0}, Case{-1.5f, -2}}) {
    EXPECT_EQ(ShopBuyConsumableAnimationManager::RoundHalfToEven(c.value), c.rounded) << c.value;
  }
}

TEST_F(StringInfoTest, SixCardsStepTheCountThroughRoundedSharesThenItGlows) {
  Setup(0, {Pack("p10", 10, 40)});
  host->PresentViewController(popup);
  popup->UpdateInformation(10, 10, true);
  ASSERT_EQ(Flight().CardsInFlight(), 6);
  EXPECT_TRUE(Flight().AnimationRunning());
  // The cards carry the unrounded share, 1.6667; rounding is left to the moment the count is
  // shown.
  for (ShopBuyConsumableAnimationCard* card : Flying()) EXPECT_FLOAT_EQ(card->QuantityValue, 10.0f / 6.0f);
  // No card has landed yet: the count still shows what was owned, the equip button disabled.
  EXPECT_EQ(rig.bench.TextOf("StringInfoQuantity"), "x0");
  EXPECT_TRUE(Shown("StringInfoEquipDisabled"));

  framework::effects::FxActionPlayer& bounce = *Flight()._animationEquipQuantityBounce.Get();
  framework::effects::FxActionPlayer& glow = *Flight()._animationEquipQuantityGlow.Get();
  constexpr float kFrame = testing_screens::ScreenBench::kFrameSeconds;
  // The count after each landing, when it landed, and the landings that started a bounce.
  std::vector<std::string> counts;
  // `landings` and `bouncesAt` are not cleared by `fly`, so they are checked after the first
  // flight, before the second one adds to them.
  std::vector<float> landings;
  std::vector<size_t> bouncesAt;
  // Starts as true so that the check below fails if the last landing is never seen.
  bool glowedAtLastLanding = true;
  auto fly = [&] {
    counts.clear();
    // The cap of 120 frames makes a flight that never ends fail the checks instead of hanging the
    // test. The loop goes on after the last landing until the animation itself reports its end.
    for (int frame = 1; frame <= 120 && Flight().AnimationRunning(); ++frame) {
      const int32_t before = Flight().CardsInFlight();
      rig.bench.RunFrames(1);
      // A landing is noticed by the drop in the number of cards in flight. Two cards landing in
      // one frame would give a single entry, which the check for six landings would catch.
      if (Flight().CardsInFlight() == before) continue;
      counts.push_back(rig.bench.TextOf("StringInfoQuantity"));
      landings.push_back(static_cast<float>(frame) * kFrame);
      // A bounce counts as started by this landing if it has played for one frame at most; the
      // 1e-6 absorbs float error. The count was pushed just before, so 2 means the second landing.
      if (bounce.IsPlaying() && bounce.ElapsedTime() <= kFrame + 1e-6) bouncesAt.push_back(counts.size());
      // Read in the very frame of the last landing, to show that the glow waits for a later one.
      if (Flight().CardsInFlight() == 0) glowedAtLastLanding = glow.IsPlaying();
    }
  };
  fly();
  // The running sums are 1.67, 3.33, 5, 6.67, 8.33 and 10, and each sum is rounded, not each
  // share. Adding rounded shares of 2 would run 2, 4, 6 and end at 12.
  EXPECT_THAT(counts, ElementsAre("x2", "x3", "x5", "x7", "x8", "x10"));
  ASSERT_EQ(landings.size(), 6u);
  // The last card made waits 0.05 s and lands first, every next one 0.05 s later.
  EXPECT_GE(landings[0], kStringFlightSeconds + 0.05 - 1e-6);
  // The upper bound leaves three frames of slack, as landings are only seen at whole frames.
  EXPECT_LE(landings[0], kStringFlightSeconds + 0.05 + 3 * kFrame);
  // Both ends of a gap are rounded to frames, so it may miss 0.05 s by one frame; the factor 1.01
  // covers float error.
  for (size_t i = 1; i < landings.size(); ++i) EXPECT_NEAR(landings[i] - landings[i - 1], 0.05, kFrame * 1.01) << i;
  // Four and two cards still in flight; never after the last landing.
  EXPECT_THAT(bouncesAt, ElementsAre(2u, 4u));
  EXPECT_FALSE(glowedAtLastLanding);
  EXPECT_FALSE(Flight().AnimationRunning());
  EXPECT_TRUE(glow.IsPlaying());
  EXPECT_TRUE(Flying().empty());
  // The first copy turned the equip button on.
  EXPECT_TRUE(Shown("StringInfoEquip"));
  EXPECT_FALSE(Shown("StringInfoEquipDisabled"));

  // A second purchase in the same popup flies from the last target: 3 more over 6 cards, halves to even.
  popup->UpdateInformation(10, 13, true);
  // The 10 passed above matches the pack cell to fly from, while the count climbs from the last
  // target, 10, to the new total, 13.
  fly();
  // Six shares of 0.5 give 10.5, 11, 11.5, 12, 12.5 and 13. 10.5 goes down to 10, 11.5 up to 12
  // and 12.5 down to 12, so the count stands at 12 for three landings.
  EXPECT_THAT(counts, ElementsAre("x10", "x11", "x12", "x12", "x12", "x13"));  // 10.5, 11, ... 13
}

TEST_F(StringInfoTest, AMultiplierGivingNoCardStillEndsWithTheGlowNextFrame) {
  Setup(4, {Pack("p10", 10, 40)});
  host->PresentViewController(popup);
  // The first argument is the total to reach, the second the card multiplier. A multiplier of 1
  // gives six cards; 0.1 gives 0.6 of a card, which comes out as none.
  Flight().CardsBuyStart(14, 0.1f, *View().PackCells().front(), nullptr);
  // Even with nothing to fly the animation counts as running until the next frame, which ends it
  // and starts the glow.
  EXPECT_TRUE(Flight().AnimationRunning());
  EXPECT_EQ(Flight().CardsInFlight(), 0);
  rig.bench.RunFrames(1);
  EXPECT_FALSE(Flight().AnimationRunning());
  EXPECT_TRUE(Flight()._animationEquipQuantityGlow->IsPlaying());
  EXPECT_EQ(Flight().CardsTarget(), 14);
}

TEST_F(StringInfoTest, PacksAreListedByStringsAndAPurchaseFliesFromItsCell) {
  // Given out of order on purpose: 10, 50, 25 must be listed as 10, 25, 50.
  Setup(2, {Pack("p10", 10, 40), Pack("p50", 50, 150), Pack("p25", 25, 90)});
  host->PresentViewController(popup);
  const std::vector<ShopConsumableInnerViewCell*> cells = View().PackCells();
  ASSERT_EQ(cells.size(), 3u);
  std::vector<int32_t> strings;
  for (ShopConsumableInnerViewCell* cell : cells) strings.push_back(cell->CardQuantity());
  EXPECT_THAT(strings, ElementsAre(10, 25, 50));
  auto layers = [](ShopConsumableInnerViewCell* cell) {
    int shown = 0;
    // Each active layer adds 1, so the sum is the number of layers shown.
    for (const auto& layer : cell->_backgroundLayers) shown += layer->ActiveSelf();
    return shown;
  };
  EXPECT_EQ(layers(cells[0]), 1);
  EXPECT_EQ(layers(cells[2]), 3);
  EXPECT_EQ(cells[1]->_priceText->GetText(), "90");
  EXPECT_EQ(cells[2]->_quantityText->GetText(), "50");

  // The press only reports the pack to the opener; the flight starts with `UpdateInformation`
  // below.
  cells[2]->_cellButton->Press();
  EXPECT_THAT(log, ElementsAre("Pack p50"));

  // The third cell, multiplier 1 + 2 x 0.5: twelve cards, from just above that cell.
  popup->UpdateInformation(50, 52, true);
  // Six cards times the multiplier 2 make twelve.
  EXPECT_EQ(Flight().CardsInFlight(), 12);
  const engine::Vector3 start =
      cells[2]->GetGameObject().GetTransform().Position() + engine::Vector3{0.0f, 55.0f, 0.0f};
  const std::vector<ShopBuyConsumableAnimationCard*> flying = Flying();
  ASSERT_EQ(flying.size(), 12u);
  EXPECT_EQ(flying.front()->_card->GetTransform().Position(), start);
  EXPECT_EQ(flying.front()->_quantity->GetText(), "50");

  // No cell holds the copies added: the first cell, multiplier 1 + 0.5 x 3.
  rig.bench.RunSeconds(2.0f);
  // The two seconds above let the twelve earlier cards land, so the count below is of the new
  // flight alone. 7 matches none of 10, 25 and 50, and six cards times 2.5 make fifteen.
  popup->UpdateInformation(7, 59, true);
  EXPECT_EQ(Flight().CardsInFlight(), 15);
  const engine::Vector3 firstStart =
      cells[0]->GetGameObject().GetTransform().Position() + engine::Vector3{0.0f, 55.0f, 0.0f};
  EXPECT_EQ(Flying().front()->_card->GetTransform().Position(), firstStart);
}

TEST_F(StringInfoTest, NoPackHidesTheBuyMoreParts) {
  Setup(2);
  EXPECT_FALSE(Shown("StringInfoBuyMore"));
  EXPECT_FALSE(Shown("StringInfoPacks"));
  // An unlimited string's purchase only redraws the equip area.
  popup->UpdateInformation(0, 0, false);
  EXPECT_TRUE(Shown("StringInfoEquip"));
  // No cell to fly from: the copies show at once.
  Setup(0);
  EXPECT_TRUE(Shown("StringInfoEquipDisabled"));
  popup->UpdateInformation(3, 3, true);
  // No frame is run after `UpdateInformation`, so the new count and the enabled button must be set
  // within the call itself.
  EXPECT_EQ(rig.bench.TextOf("StringInfoQuantity"), "x3");
  EXPECT_TRUE(Shown("StringInfoEquip"));
  EXPECT_EQ(Flight().CardsInFlight(), 0);
}

TEST_F(StringInfoTest, TheEquipAreaFollowsEquippedButtonAndCopies) {
  struct Case {
    bool showEquip, equipped, unlimited;
    int32_t owned;
    // enabled, disabled, equipped, equipped-zero.
    std::vector<bool> parts;
    bool zeroGradient, padded, infinity;
  };
  // An unlimited string can be equipped with 0 copies. An equipped one with 0 copies has a part of
  // its own. Without the equip button the four parts and the padding go, but the colour still
  // follows the copies.
  const std::vector<Case> cases = {
      {true, false, true, 0, {true, false, false, false}, false, true, true},
      {true, false, false, 0, {false, true, false, false}, true, true, false},
      {true, false, false, 3, {true, false, false, false}, false, true, false},
      {true, true, false, 0, {false, false, false, true}, true, true, false},
      {true, true, false, 5, {false, false, true, false}, false, true, false},
      {false, false, false, 5, {false, false, false, false}, false, false, false},
      {false, false, false, 0, {false, false, false, false}, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.showEquip << c.equipped << c.unlimited << c.owned);
    // The rows share one popup, so each also checks that what the row before it showed is undone.
    Setup(c.owned, {}, c.showEquip, c.equipped, c.unlimited);
    EXPECT_THAT(std::vector<bool>({Shown("StringInfoEquip"), Shown("StringInfoEquipDisabled"),
                                   Shown("StringInfoEquipped"), Shown("StringInfoEquippedZero")}),
                ::testing::ContainerEq(c.parts));
    // The gradients are told apart by their colour at position 0 alone.
    EXPECT_EQ(View()._textGradient->Gradient().Evaluate(0.0f),
              (c.zeroGradient ? View()._zeroQuantityGradient : View()._normalQuantityGradient).Evaluate(0.0f));
    EXPECT_FLOAT_EQ(View()._consumableQuantityHolder->Padding().right, c.padded ? kStringInfoEquipRoom : 0.0f);
    EXPECT_EQ(Shown("StringInfoInfinity"), c.infinity);
    // The infinity sign takes the place of the count; the two are never shown together.
    EXPECT_EQ(Shown("StringInfoQuantity"), !c.infinity);
  }
  // From a thousand on, the count is grouped.
  Setup(1500);
  EXPECT_EQ(rig.bench.TextOf("StringInfoQuantity"), "x1,500");
}

TEST_F(StringInfoTest, ChipsKeepTheRelevantAndTheNonZeroAndASecondSetupReplacesThem) {
  // POWER is dropped: not relevant, and 0.005 is within 0.01 of 0. ACCURACY stays for its value,
  // SERVE at 0 because it is marked relevant, and AGILITY because the sign of -3 does not matter.
  // That leaves three.
  const std::vector<assets::ItemAttributeData> attributes = {
      rig.Attribute(AttributeIdentifierType::POWER, 0.005f, false),
      rig.Attribute(AttributeIdentifierType::ACCURACY, 2.0f, false),
      rig.Attribute(AttributeIdentifierType::SERVE, 0.0f, true),
      rig.Attribute(AttributeIdentifierType::AGILITY, -3.0f, false)};
  popup->SetupAttributes(attributes);
  popup->SetupAttributes(attributes);
  // The frame lets the destroyed chips of the first set-up leave the holder before its children
  // are counted.
  rig.bench.RunFrames(1);
  EXPECT_EQ(View().Chips().size(), 3u);
  EXPECT_EQ(View()._consumableAttributesHolder->Children().size(), 3u);

  auto simple = std::make_shared<ConsumableSimpleInfoViewController>(
      rig.bench.World(), rig.bench.Builder(kConsumableSimpleInfoViewTemplate));
  simple->SetupAttributes(attributes);
  // Only ACCURACY is passed this time. One chip must remain; stacking would leave four.
  simple->SetupAttributes({attributes[1]});
  rig.bench.RunFrames(1);
  EXPECT_EQ(simple->TView()->Chips().size(), 1u);
  EXPECT_EQ(simple->TView()->_consumableAttributesHolder->Children().size(), 1u);
}

TEST_F(StringInfoTest, TheRacketShowsTheDefaultModelUntilTheDownloadReplacesIt) {
  engine::World& world = rig.bench.World();
  auto promise = std::make_shared<assets::AssetPromise<assets::GameObjectAsset>>();
  // The default has to be in place before `Setup`, which shows it at once.
  promise->SetDefault([&world] { return assets::GameObjectAsset(world.CreateGameObject("DefaultRacket")); });
  itemAssets.racketPromise = promise;
  Setup(2);
  // One set-up asks for one model. The ids asked for are the Coach's first, the KneePad's second
  // and the string's third.
  ASSERT_EQ(itemAssets.racketsAsked.size(), 1u);
  EXPECT_EQ(itemAssets.racketsAsked[0][0], "coach_1");
  EXPECT_EQ(itemAssets.racketsAsked[0][2], kString);
  engine::GameObject& container = *View()._consumable3DImage->racketContainer.Get();
  // Checked without running a frame: the default model is already under the container when `Setup`
  // returns.
  ASSERT_EQ(container.Children().size(), 1u);
  EXPECT_EQ(container.Children()[0]->Name(), "DefaultRacket");

  promise->Complete(assets::GameObjectAsset(world.CreateGameObject("LoadedRacket")));
  // After this frame the default model must be gone, leaving the loaded one as the only child.
  rig.bench.RunFrames(1);
  ASSERT_EQ(container.Children().size(), 1u);
  EXPECT_EQ(container.Children()[0]->Name(), "LoadedRacket");

  // A popup gone stops listening: a later model goes nowhere.
  auto second = std::make_shared<assets::AssetPromise<assets::GameObjectAsset>>();
  second->SetDefault([&world] { return assets::GameObjectAsset(world.CreateGameObject("SecondDefault")); });
  // The factory hands out the promise set here, so it is swapped before the second popup asks.
  itemAssets.racketPromise = second;
  auto other = NewPopup();
  other->SetupConsumable("Gold", "", 1, kString, itemAssets, *rig.login.Caches().InventoryCache, {}, nullptr, false,
                         false, false);
  other->Destroy();
  rig.bench.RunFrames(1);
  engine::GameObject* late = world.CreateGameObject("LateRacket");
  second->Complete(assets::GameObjectAsset(late));
  // With no parent, the model was never put into the destroyed popup's container.
  EXPECT_EQ(late->Parent(), nullptr);
}

TEST_F(StringInfoTest, CloseAndEquipRunTheOpenersActionsAndTheWalletComesAndGoes) {
  // Only the popup with the wallet answers taps by name.
  popup->Destroy();
  rig.bench.RunFrames(1);
  auto wallet = rig.NewWallet();
  popup = NewPopup(wallet.get());
  Setup(3);
  popup->SetCallbacks([this] { log.push_back("Close"); }, [this] { log.push_back("Equip"); });
  host->PresentViewController(popup);
  EXPECT_EQ(wallet->TView()->Parent(), popup->View());
  EXPECT_EQ(popup->GetCurrencyAnimator(), wallet.get());
  // The taps wait until the entry effect has played, plus a small margin.
  rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  ASSERT_TRUE(rig.bench.Tap("StringInfoEquip"));
  ASSERT_TRUE(rig.bench.Tap("StringInfoClose"));
  // Close has been tapped as well, but its action runs only once the exit effect has ended, so
  // Equip stands alone here.
  EXPECT_THAT(log, ElementsAre("Equip"));
  rig.bench.RunSeconds(shared::kPopupEnterSeconds);
  EXPECT_THAT(log, ElementsAre("Equip", "Close"));
  host->DismissViewController(popup);
  // Dismissing the popup gives the wallet back: no usage of it may remain.
  EXPECT_TRUE(wallet->Usages().empty());

  auto simple = std::make_shared<ConsumableSimpleInfoViewController>(
      rig.bench.World(), rig.bench.Builder(kConsumableSimpleInfoViewTemplate));
  simple->Setup("Gold", kString, itemAssets, *rig.login.Caches().InventoryCache);
  simple->SetCallbacks([this] { log.push_back("SimpleClose"); });
  host->PresentViewController(simple);
  EXPECT_EQ(rig.bench.TextOf("StringSimpleName"), "Gold");
  // The simple popup follows the same timing: wait for the entry, tap, then wait for the exit
  // before the close action is expected.
  rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  rig.bench.Tap("StringSimpleClose");
  rig.bench.RunSeconds(shared::kPopupEnterSeconds);
  EXPECT_EQ(log.back(), "SimpleClose");
}

}  // namespace
}  // namespace economy
