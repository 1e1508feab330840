// The string suggestion on the built matchmaking view, through the real clients and the fake backend: the top
// cards, equipping, the two-step purchase with its refusals and its failure, and answers after the start.

#include "ui/screens/match_flow/matchmaking_consumable_logic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "metagame/clients/log_capture_test_support.h"
#include "testing/team/string_picker_probe.h"
#include "ui/screens/match_flow/matchmaking_test_support.h"

namespace match_flow {
namespace {

using Rig = testing_support::StringShopRig;

// Each test gets its own rig, view and logic. The logic is only built here; a test calls Setup or
// SetupOpen itself, so it can first change gems, copies or the equipped string.
class MatchmakingConsumableLogicTest : public ::testing::Test {
 protected:
  MatchmakingConsumableLogicTest() {
    view = rig.bench.World().Instantiate<MatchmakingView>(kMatchmakingViewBuilder);
    view->texts = &rig.texts;
    view->routines = rig.bench.RoutineHost();
    logic = std::make_unique<MatchmakingConsumableLogic>(
        *view, rig.wireframe, rig.itemAssets, *rig.backend.Configs().ItemsConfig(), *rig.playerClient, *rig.shopClient,
        *rig.Caches().PlayerCache, *rig.Caches().ShopCache, *rig.Caches().InventoryCache, rig.backend.Analytics(),
        rig.itemAssets, rig.texts);
  }

  // Passes true for consumableStrings in every test; `replaced` stands for the string that ran
  // out.
  void Setup(gameplay_data::PlayerItemInfoPtr replaced = nullptr) { logic->SetupConsumableMenu(replaced, true); }
  // The list open, as a player opens it before tapping its cards.
  void SetupOpen() {
    Setup();
    logic->ConsumableButtonClick();
  }
  testing_team::PickerCard Equipped() { return testing_team::PickerCard(*view->ConsumableEquipped()); }
  testing_team::PickerCard Recommended() { return testing_team::PickerCard(*view->ConsumableRecommended()); }
  testing_team::PickerCard ListCard(const std::string& id) {
    return testing_team::PickerCard(*view->ConsumableEquipView()->CardsList().at(id));
  }
  // CardsList keeps the order of adding, so comparing this vector checks the order as well as the
  // ids.
  std::vector<std::string> ListIds() {
    std::vector<std::string> ids;
    for (const auto& [id, card] : view->ConsumableEquipView()->CardsList()) ids.push_back(id);
    return ids;
  }
  bool Shown(const testing_team::PickerCard& card) { return card.GetGameObject().ActiveSelf(); }

  // Declared before the logic and so destroyed after it, because the logic holds references to the
  // rig's clients and caches.
  Rig rig;
  MatchmakingView* view = nullptr;
  std::unique_ptr<MatchmakingConsumableLogic> logic;
};

TEST_F(MatchmakingConsumableLogicTest, SetupFillsTheTopCardsAndTheList) {
  Setup();
  // The gold string is owned and has the dearest pack; the active deck holds the rookie string.
  EXPECT_EQ(logic->StringRecommended(), Rig::kGold);
  EXPECT_EQ(logic->StringEquipped(), Rig::kRookie);
  EXPECT_EQ(Recommended().Data().ItemId, Rig::kGold);
  EXPECT_TRUE(Recommended().Data().IsRecommended);
  EXPECT_EQ(Recommended().Action(), CardClickAction::Equip);
  // The rookie string is owned and equipped, so its action is None and the card shows the label
  // key instead.
  EXPECT_EQ(Equipped().ActionKey(), IMatchmakingConsumableCardView::kEquippedKey);
  // Held and owned or packed: the silver string (owned, no pack), the plain one (packed), the rookie one last.
  EXPECT_EQ(ListIds(), (std::vector<std::string>{Rig::kGold, Rig::kSilver, Rig::kPlain, Rig::kRookie}));
  // No copies but a pack: ActionOf gets past the quantity test and ends at Buy.
  EXPECT_EQ(ListCard(Rig::kPlain).Action(), CardClickAction::Buy);
  EXPECT_EQ(ListCard(Rig::kPlain).Data().BuyQuantity, 5);
}

TEST_F(MatchmakingConsumableLogicTest, TheRecommendedStringEquippedHidesTheEquippedCard) {
  // Equipped before Setup, so the active string equals the recommended one and GetEquippedStringId
  // returns nullopt.
  rig.playerClient->EquipItem(Rig::kGold, rig.Caches().InventoryCache->ActiveDeckId(), "test", nullptr, false);
  Setup();
  EXPECT_FALSE(logic->StringEquipped().has_value());
  EXPECT_FALSE(Shown(Equipped()));
  EXPECT_EQ(Recommended().ActionKey(), IMatchmakingConsumableCardView::kEquippedKey);
}

// Silver is not the recommended gold, so it takes the place of the active rookie string. The deck
// still holds rookie; the equipped mark comes from the replaced id handed to the card data.
TEST_F(MatchmakingConsumableLogicTest, AReplacedStringShowsOnTheEquippedCard) {
  Setup(rig.Caches().InventoryCache->GetPlayerItemInfo(Rig::kSilver));
  EXPECT_EQ(logic->StringEquipped(), Rig::kSilver);
  EXPECT_TRUE(Equipped().Data().IsEquipped);
}

TEST_F(MatchmakingConsumableLogicTest, EquipOnTheRecommendedCardMovesTheMarkAndKeepsTheEquippedCard) {
  Setup();
  logic->ConsumableButtonClick();
  ASSERT_TRUE(logic->ConsumablesShown());
  // The tap goes through ConsumableCardClick to CardEquip, which closes the list and runs the
  // close action; that clears ConsumablesShown.
  Recommended().Tap();
  EXPECT_EQ(rig.Routes().back(), metagame::PlayerClient::kEquipItemRoute);
  EXPECT_EQ(rig.Caches().InventoryCache->ActiveString()->ItemId(), Rig::kGold);
  EXPECT_FALSE(logic->ConsumablesShown());
  EXPECT_FALSE(view->ConsumableEquipView()->IsOpen());
  EXPECT_TRUE(ListCard(Rig::kGold).Data().IsEquipped);
  EXPECT_FALSE(ListCard(Rig::kRookie).Data().IsEquipped);
  // Gold is the recommended string, so the equipped id is not looked up again. Rookie keeps its
  // card, now owned but not equipped, which gives Equip.
  EXPECT_EQ(logic->StringEquipped(), Rig::kRookie);
  EXPECT_EQ(Equipped().Action(), CardClickAction::Equip);
  EXPECT_EQ(Recommended().ActionKey(), IMatchmakingConsumableCardView::kEquippedKey);
}

TEST_F(MatchmakingConsumableLogicTest, BuyArmsConfirmAndConfirmBuysThenEquips) {
  // Guards the boundary: gems equal to the price must be enough on both the Buy and the Confirm
  // tap.
  rig.SetGems(Rig::kPlainPrice);  // exactly the price
  Setup();
  logic->ConsumableButtonClick();
  ListCard(Rig::kPlain).Tap();
  EXPECT_EQ(ListCard(Rig::kPlain).Action(), CardClickAction::Confirm);
  // Only cards showing the plain string are armed; the recommended card shows gold and keeps its
  // own action.
  EXPECT_EQ(Recommended().Action(), CardClickAction::Equip);
  EXPECT_TRUE(rig.backend.AskedRequests().empty());  // nothing bought yet

  ListCard(Rig::kPlain).Tap();
  // Between the request and Deliver the overlay is on cards that were not tapped too, so no second
  // purchase can start from them.
  EXPECT_TRUE(ListCard(Rig::kGold).Loading());
  EXPECT_TRUE(Recommended().Loading());
  // The purchase is the only route so far; the equip request follows from the success answer.
  EXPECT_EQ(rig.Routes(), std::vector<std::string>{metagame::ShopClient::kBuyPackRoute});
  rig.backend.Deliver();
  EXPECT_FALSE(Recommended().Loading());
  EXPECT_EQ(rig.Caches().InventoryCache->ActiveString()->ItemId(), Rig::kPlain);
  EXPECT_EQ(rig.Routes().back(), metagame::PlayerClient::kEquipItemRoute);
  // Plain is not the recommended string, so this time the equipped id is read again from the
  // active string.
  EXPECT_EQ(logic->StringEquipped(), Rig::kPlain);
  EXPECT_EQ(Equipped().ActionKey(), IMatchmakingConsumableCardView::kEquippedKey);
  const std::vector<std::string> events = rig.EventIds();
  EXPECT_NE(std::find(events.begin(), events.end(), "HardCurrencyVar"), events.end());
}

TEST_F(MatchmakingConsumableLogicTest, ALaterBuyClearsTheEarlierConfirm) {
  // With no copies left gold offers Buy through its pack, which gives the test a second card to
  // arm. Set before the setup because card data is built there.
  rig.Caches().InventoryCache->GetPlayerItemInfo(Rig::kGold)->SetCopiesOwned(0);
  SetupOpen();
  ListCard(Rig::kPlain).Tap();
  // Arming gold first redraws the list without Confirm, which sends plain back to Buy.
  ListCard(Rig::kGold).Tap();
  EXPECT_EQ(ListCard(Rig::kPlain).Action(), CardClickAction::Buy);
  EXPECT_EQ(ListCard(Rig::kGold).Action(), CardClickAction::Confirm);
}

TEST_F(MatchmakingConsumableLogicTest, ShortOfGemsShowsTheMessageAndBuysNothing) {
  // One gem short, the other side of the boundary in the purchase test. The Buy tap already
  // refuses, so Confirm is not reached and no request goes out.
  rig.SetGems(Rig::kPlainPrice - 1);
  SetupOpen();
  ListCard(Rig::kPlain).Tap();
  // The rig's texts give back the key itself, so the message can be compared with the key.
  EXPECT_EQ(rig.wireframe.messages, std::vector<std::string>{MatchmakingConsumableLogic::kMissingGemsKey});
  EXPECT_EQ(ListCard(Rig::kPlain).Action(), CardClickAction::Buy);
  EXPECT_TRUE(rig.backend.AskedRequests().empty());
}

TEST_F(MatchmakingConsumableLogicTest, AFailedPurchaseUnblocksTheCardsWithTheGenericError) {
  SetupOpen();
  rig.backend.Answer(metagame::ShopClient::kBuyPackRoute, ::testing_support::FakeBackend::Reply::Error("ZET-500"));
  // The first tap arms Confirm, the second sends the request that gets the error.
  ListCard(Rig::kPlain).Tap();
  ListCard(Rig::kPlain).Tap();
  // Has to be in place before Deliver, which is when the answer is read and the error logged.
  metagame::testing::LogCapture log;
  rig.backend.Deliver();
  EXPECT_EQ(rig.wireframe.messages, std::vector<std::string>{MatchmakingConsumableLogic::kGenericErrorKey});
  EXPECT_NE(log.All().find("ZET-500"), std::string::npos) << "an answer that does not read is logged";
  EXPECT_FALSE(ListCard(Rig::kPlain).Loading());
  // Equipping happens only in the success callback, so the deck keeps rookie.
  EXPECT_EQ(rig.Caches().InventoryCache->ActiveString()->ItemId(), Rig::kRookie);
}

TEST_F(MatchmakingConsumableLogicTest, AnAnswerAfterTheStartIsReportedAndLeavesTheCards) {
  SetupOpen();
  ListCard(Rig::kPlain).Tap();
  ListCard(Rig::kPlain).Tap();
  const size_t eventsBefore = rig.EventIds().size();
  // Falls between the request and its answer: the purchase is under way but the screen may no
  // longer change.
  logic->SetStarting();
  rig.backend.Deliver();
  EXPECT_GT(rig.EventIds().size(), eventsBefore);
  // The overlay stays because the callback returns before it unblocks the cards; the equip after
  // that point is skipped too.
  EXPECT_TRUE(ListCard(Rig::kPlain).Loading());
  EXPECT_EQ(rig.Caches().InventoryCache->ActiveString()->ItemId(), Rig::kRookie);
  // The purchase itself still reaches the cache: 0 copies plus the pack's 5.
  EXPECT_EQ(rig.Caches().InventoryCache->GetPlayerItemInfo(Rig::kPlain)->CopiesOwned(), 5);
}

}  // namespace
}  // namespace match_flow
