// The upgrade card popup on the screen bench: each button state (enabled,
// short of copies, maximum level, read-only) with its message, the rows
// (one per identifier, a gain only when the whole values differ, rebuilt
// without leftovers), the see-maximum hold, and the close sequence with and
// without a wallet.

#include "ui/screens/team/upgrade_card_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/argument_localization.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using gameplay_data::AttributeIdentifierType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Attributes = UpgradeCardView::Attributes;

// Collects each overlay text in call order and drops the callback, so a test can read
// messages.back() right after a press and nothing ever confirms the overlay.
class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  std::vector<std::string> messages;
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
};

// Wires one popup to the bench with callbacks that do nothing but write their name to the log. The
// builders are registered first, so the template exists when the popup asks for its view. A test
// that needs a second popup, such as the character layout, gets it from NewPopup and shares the
// same log.
class UpgradeCardTest : public ::testing::Test {
 protected:
  UpgradeCardTest() {
    RegisterViewBuilders(rig.bench.World());
    popup = NewPopup(kUpgradeCardViewTemplate);
    popup->SetCallbacks(Note("Close"), Note("Upgrade"), Note("Equip"));
    popup->SetStartCloseCallback(Note("StartClose"));
  }
  std::shared_ptr<UpgradeCardViewController> NewPopup(const char* viewTemplate) {
    return std::make_shared<UpgradeCardViewController>(rig.bench.World(), rig.bench.Builder(viewTemplate), wireframe,
                                                       texts);
  }
  // All callbacks write to one list, so a test can check their order relative to each other and
  // not just that each one ran. The name is captured by value and the log through this, so the
  // callback must not run after the fixture is gone.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  // Level 4 of 10, 30 coins for the next level.
  void Card(int32_t copiesOwned, int32_t copiesForUpgrade, int32_t level = 4, int32_t maxLevel = 10) {
    popup->SetupCard("Racket", 1500, nullptr, gameplay_data::ItemRarity::RARE, level, maxLevel, copiesOwned,
                     copiesForUpgrade, false, false, std::nullopt);
  }
  // Reads the object's own active flag, so an element under a hidden parent still counts as shown.
  bool Shown(const char* name) { return rig.bench.Driver().Find(name)->ActiveSelf(); }
  // Which of enabled, disabled, maximum, equip show.
  std::vector<bool> Buttons() {
    return {Shown("UpgradeCardUpgrade"), Shown("UpgradeCardUpgradeDisabled"), Shown("UpgradeCardUpgradeMax"),
            Shown("UpgradeCardEquip")};
  }
  void Press(const char* name) { rig.bench.Driver().Get<ui::Button>(name)->Press(); }
  UpgradeCardView& View() { return *popup->TView(); }
  // Rows are keyed by identifier and exist once SetupAttributes has run, so call that before
  // asking for a row.
  economy::UpgradeableAttributeView& Row(AttributeIdentifierType type) { return *View().Rows().at(type).Get(); }

  // Members are destroyed in reverse order: the fixture lets go of popup before the rig, the
  // wireframe and the texts that were passed to its constructor.
  economy::testing::PopupRig rig;
  MessageWireframe wireframe;
  testing_support::ArgumentLocalization texts;
  std::shared_ptr<UpgradeCardViewController> popup;
  std::vector<std::string> log;
};

TEST_F(UpgradeCardTest, EachButtonStateAndItsAnswer) {
  // Enough copies: coins are never compared here.
  Card(12, 10);
  EXPECT_THAT(Buttons(), ElementsAre(true, false, false, true));
  EXPECT_EQ(rig.bench.TextOf("UpgradeCardPrice"), "1,500");
  EXPECT_EQ(rig.bench.TextOf("UpgradeCardPriceDisabled"), "1,500");
  Press("UpgradeCardUpgrade");
  Press("UpgradeCardEquip");
  EXPECT_THAT(log, ElementsAre("Upgrade", "Equip"));

  struct Case {
    int32_t owned;
    std::string message;
  };
  // The message's number is the copies still missing, 10 - 9 = 1 and 10 - 7 = 3, and exactly one
  // missing copy picks the singular text.
  for (const Case& c : {Case{9, "overlay_not_enough_card_single(1)"}, Case{7, "overlay_not_enough_cards(3)"}}) {
    Card(c.owned, 10);
    EXPECT_THAT(Buttons(), ElementsAre(false, true, false, true));
    Press("UpgradeCardUpgradeDisabled");
    EXPECT_EQ(wireframe.messages.back(), c.message);
  }

  // At level 10 of 10 there is no next upgrade and the copies needed are given as -1. The message
  // argument is still needed minus owned, -1 - 25 = -26.
  Card(25, -1, 10, 10);
  EXPECT_THAT(Buttons(), ElementsAre(false, false, true, true));
  EXPECT_FALSE(Shown("UpgradeCardSeeMax"));
  EXPECT_TRUE(Shown("UpgradeCardMaxLevel"));
  Press("UpgradeCardUpgradeMax");
  EXPECT_EQ(wireframe.messages.back(), "overlay_max_level(-26)");
  // The log still holds just the two earlier presses: the disabled and maximum buttons answer with
  // a message and do not reach the owner's upgrade callback.
  EXPECT_THAT(log, ElementsAre("Upgrade", "Equip"));
}

// A maximum level of 1 means the item cannot be upgraded, so both the maximum text and the
// see-maximum control are hidden. A maximum of 2 is the smallest that brings them back, shown here
// at level 1.
TEST_F(UpgradeCardTest, AnItemWithoutUpgradesShowsNoMaximum) {
  Card(0, -1, 1, 1);
  EXPECT_FALSE(Shown("UpgradeCardMaxLevel"));
  EXPECT_FALSE(Shown("UpgradeCardSeeMax"));
  Card(3, 5, 1, 2);
  EXPECT_TRUE(Shown("UpgradeCardMaxLevel"));
  EXPECT_TRUE(Shown("UpgradeCardSeeMax"));
}

TEST_F(UpgradeCardTest, TheReadOnlyLayoutShowsNoActionAndAShorterBody) {
  // Set up twice on purpose: the height must come from the full body each time, 1800 - 260 = 1540.
  // Taking the delta off the current height would give 1280 after the second call.
  popup->SetupInfoOnlyCard("Racket", nullptr, gameplay_data::ItemRarity::EPIC, 4, 10, std::nullopt);
  popup->SetupInfoOnlyCard("Racket", nullptr, gameplay_data::ItemRarity::EPIC, 4, 10, std::nullopt);
  EXPECT_THAT(Buttons(), ElementsAre(false, false, false, false));
  EXPECT_FALSE(Shown("UpgradeCardEquipped"));
  EXPECT_FLOAT_EQ(View()._popupBody->GetRect().height, kUpgradeCardBodyHeight - kInfoCardHeightDelta);
  EXPECT_FLOAT_EQ(View()._popupBody->GetRect().width, 1000.0f);
}

// Button and badge share one place in the layout, so exactly one of them may show. Both directions
// are tested because the popup can stay open while the state changes.
TEST_F(UpgradeCardTest, EquippedStateSwapsTheButtonForTheBadge) {
  Card(12, 10);
  popup->UpdateEquippedState(true);
  EXPECT_FALSE(Shown("UpgradeCardEquip"));
  EXPECT_TRUE(Shown("UpgradeCardEquipped"));
  popup->UpdateEquippedState(false);
  EXPECT_TRUE(Shown("UpgradeCardEquip"));
  EXPECT_FALSE(Shown("UpgradeCardEquipped"));
}

TEST_F(UpgradeCardTest, OneRowPerIdentifierAGainOnlyWhenWholeValuesDifferRebuiltCleanly) {
  // POWER appears twice and the first entry wins: the gain is 43 - 40 = 3, where the second pair
  // would give 2. AGILITY goes from 30.2 to 30.9, both 30 once the fraction is dropped, so no gain
  // shows; rounding would have made it 30 to 31. SERVE, built with false as its last argument,
  // gets no row.
  const Attributes now = {rig.Attribute(AttributeIdentifierType::POWER, 40.0f),
                          rig.Attribute(AttributeIdentifierType::AGILITY, 30.2f),
                          rig.Attribute(AttributeIdentifierType::POWER, 10.0f),
                          rig.Attribute(AttributeIdentifierType::SERVE, 20.0f, false)};
  const Attributes next = {rig.Attribute(AttributeIdentifierType::POWER, 43.0f),
                           rig.Attribute(AttributeIdentifierType::AGILITY, 30.9f),
                           rig.Attribute(AttributeIdentifierType::POWER, 12.0f),
                           rig.Attribute(AttributeIdentifierType::SERVE, 25.0f, false)};
  const Attributes top = {rig.Attribute(AttributeIdentifierType::POWER, 60.0f),
                          rig.Attribute(AttributeIdentifierType::AGILITY, 45.0f),
                          rig.Attribute(AttributeIdentifierType::POWER, 20.0f),
                          rig.Attribute(AttributeIdentifierType::SERVE, 30.0f, false)};
  popup->SetupAttributes(now, next, top);
  popup->SetupAttributes(now, next, top);
  // A frame passes before the holder's children are counted, so that rows dropped by the second
  // setup have had time to go.
  rig.bench.RunFrames(1);
  ASSERT_EQ(View().Rows().size(), 2u);
  EXPECT_EQ(View()._attributesHolder->Children().size(), 2u);
  EXPECT_EQ(Row(AttributeIdentifierType::POWER)._attributeImprovementText->GetText(), "3");
  EXPECT_TRUE(Row(AttributeIdentifierType::POWER)._attributeImprovementText->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Row(AttributeIdentifierType::AGILITY)._attributeImprovementText->GetGameObject().ActiveSelf());
  // The bar is not scaled by the top list: 40 of 60 would be about 0.67, not 0.4.
  EXPECT_FLOAT_EQ(Row(AttributeIdentifierType::POWER).NormalizedCurrentValue(), 0.4f);

  // Lists of unequal length: rows up to the shortest.
  popup->SetupAttributes(now, {next[0]}, top);
  EXPECT_EQ(View().Rows().size(), 1u);
}

TEST_F(UpgradeCardTest, HoldingSeeMaxShowsTheMaximumUntilReleased) {
  Card(3, 10);
  popup->SetupAttributes({rig.Attribute(AttributeIdentifierType::POWER, 40.0f)},
                         {rig.Attribute(AttributeIdentifierType::POWER, 43.0f)},
                         {rig.Attribute(AttributeIdentifierType::POWER, 60.0f)});
  ui::Text& value = *Row(AttributeIdentifierType::POWER)._attributeValueText.Get();
  // Taken before the press, to prove that releasing restores exactly this text. The reference
  // above stays usable because the rows are not rebuilt during the hold.
  const std::string gain = value.GetText();
  HoldControl& control = *View()._seeMaxControl.Get();
  ui::PointerEventData press;
  control.OnPointerDown(press);
  EXPECT_FLOAT_EQ(control.TargetGraphic()->Color().a, UpgradeCardView::kHeldAlpha);
  EXPECT_EQ(value.GetText(), "60");
  control.OnPointerUp(press);
  EXPECT_FLOAT_EQ(control.TargetGraphic()->Color().a, UpgradeCardView::kReleasedAlpha);
  EXPECT_EQ(value.GetText(), gain);
}

TEST_F(UpgradeCardTest, ClosingRunsTheStartActionThenTheOwnersHandlerAfterTheReversedEnter) {
  auto host = rig.NewHost();
  auto wallet = rig.NewWallet();
  wallet->AddOnView(*host->View());
  popup->SetWalletViewController(wallet.get());
  Card(12, 10);
  host->PresentViewController(popup);
  EXPECT_EQ(wallet->TView()->Parent(), popup->View());
  // Waits a little longer than the enter transition, so the close starts from a fully opened
  // popup.
  rig.bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  Press("UpgradeCardClose");
  // The start action runs inside the press itself, before any frame passes; the owner's handler
  // waits for the reversed transition.
  EXPECT_THAT(log, ElementsAre("StartClose"));
  rig.bench.RunSeconds(shared::kPopupEnterSeconds);
  EXPECT_THAT(log, ElementsAre("StartClose", "Close"));
  // The Close callback here just logs, so the test dismisses the popup itself, as an owner would.
  // That hands the wallet back to the host's view and leaves one usage, the host's own.
  host->DismissViewController(popup);
  EXPECT_EQ(wallet->TView()->Parent(), host->View());
  EXPECT_EQ(wallet->Usages().size(), 1u);

  // Without a wallet nothing touches a bar.
  auto bare = NewPopup(kUpgradeCharacterViewTemplate);
  bare->SetCallbacks(Note("BareClose"));
  host->PresentViewController(bare);
  // Goes back without waiting for the enter transition to finish; the owner's handler must still
  // run within one transition length.
  bare->Back();
  rig.bench.RunSeconds(shared::kPopupEnterSeconds);
  host->DismissViewController(bare);
  EXPECT_EQ(log.back(), "BareClose");
  EXPECT_EQ(wallet->Usages().size(), 1u);
}

}  // namespace
}  // namespace team
