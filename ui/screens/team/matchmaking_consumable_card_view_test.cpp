// The matchmaking string picker on the screen bench: the action card's state
// for each kind of data (label, colour, fill, shadow, gem icon, what the
// string card shows, what a tap reports), the loading overlay blocking taps,
// and the panel: one card per id, the equipped mark moved to one card (also
// when none was shown as equipped), its close, and the countdown.

#include "ui/screens/team/matchmaking_consumable_card_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/screens/screen_bench.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using Data = match_flow::MatchmakingConsumableCardData;
using ::testing::ElementsAre;

// By default the string is consumable and sold, so the quantity and the equipped flag alone choose
// between Equipped, Equip and Buy. Confirm has no parameter and must be set on the result.
Data String(const std::string& id, int32_t quantity, bool equipped, bool consumable = true, bool hasPack = true) {
  Data data;
  data.ItemId = id;
  data.Name = "name_" + id;
  data.Quantity = quantity;
  data.BuyPrice = 30;
  data.BuyQuantity = 3;
  data.IsConsumable = consumable;
  data.IsEquipped = equipped;
  data.HasPack = hasPack;
  return data;
}

class StringPickerTest : public ::testing::Test {
 protected:
  StringPickerTest() {
    economy::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    card = bench.World().Instantiate<MatchmakingConsumableCardView>(match_flow::kMatchmakingConsumableCardBuilder);
    // A tap is stored as the id and the action's number, so Equip on "a" reads "a 1". One string
    // then checks both arguments and, through the list's size, how often the handler ran.
    card->SetupCallback([this](const std::string& id, CardClickAction action) {
      taps.push_back(id + " " + std::to_string(static_cast<int>(action)));
    });
  }
  // An object that can't be found counts as not shown, so a tag passes as hidden whether it is
  // switched off or absent.
  bool Shown(const engine::GameObject* object) const { return object && object->ActiveSelf(); }
  std::string CountShown(MatchmakingConsumableCardView& shown) const {
    return shown._consumableCardView->_quantityBottomLabel->GetText();
  }

  testing_screens::ScreenBench bench;
  MatchmakingConsumableCardView* card = nullptr;
  std::vector<std::string> taps;
};

TEST_F(StringPickerTest, EachDataGivesItsStateAndATapReportsItsAction) {
  struct Case {
    const char* what;
    Data data;
    CardClickAction action;
    std::string key;  // empty: no button
    const MatchmakingConsumableCardView::StateLook* look;
    bool interactable, gem;
    float shadowY;
    const char* tag;  // the string card's tag
  };
  // Five copies are owned and Confirm is set, so without the priority of Confirm this row would
  // show Equip.
  Data confirmOwned = String("a", 5, false);
  confirmOwned.Confirm = true;
  const std::vector<Case> cases = {
      {"owned and equipped, even though sold", String("a", 4, true), CardClickAction::None, "equipped_label",
       &card->_equippedLook, false, false, 0.0f, "StringCardEquippedTag"},
      {"owned", String("a", 2, false), CardClickAction::Equip, "button_equip", &card->_equipLook, true, false, -3.0f,
       nullptr},
      {"none owned, sold", String("a", 0, false), CardClickAction::Buy, "consumable_matchmaking_buy", &card->_buyLook,
       true, true, -3.0f, nullptr},
      {"confirm over copies", confirmOwned, CardClickAction::Confirm, "consumable_matchmaking_confirm",
       &card->_confirmLook, true, false, -3.0f, nullptr},
      {"equipped, none left, sold", String("a", 0, true), CardClickAction::Buy, "consumable_matchmaking_buy",
       &card->_buyLook, true, true, -3.0f, "StringCardEquippedZeroTag"},
      {"none owned, not sold", String("a", 0, false, true, false), CardClickAction::None, "", nullptr, false, false,
       0.0f, nullptr},
      {"unlimited, none owned", String("a", 0, false, false), CardClickAction::None, "", nullptr, false, false, 0.0f,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    taps.clear();
    // One card goes through every row, so each row also proves that nothing is left from the one
    // before. The first row sets the shadow to 0, and the second must bring it back to -3.
    card->Setup(c.data);
    EXPECT_EQ(card->Action(), c.action);
    EXPECT_EQ(card->ActionKey(), c.key);
    EXPECT_EQ(Shown(card->_actionButtonObject.Get()), !c.key.empty());
    EXPECT_EQ(card->_actionButton->IsInteractable(), c.interactable);
    // Rows without a button have no look to compare: Setup hides the button and leaves its label,
    // fill and shadow as they were.
    if (c.look) {
      EXPECT_EQ(card->_actionLabel->Color(), c.look->label);
      EXPECT_EQ(card->_actionFill->Gradient().Evaluate(0.0f), c.look->fill.Evaluate(0.0f));
      EXPECT_FLOAT_EQ(card->_textShadow->EffectDistance().y, c.shadowY);
      EXPECT_EQ(Shown(&card->_gemIcon->GetGameObject()), c.gem);
    }
    // The card always counts the string as consumable: a count, never the unlimited sign.
    EXPECT_EQ(CountShown(*card), "x" + std::to_string(c.data.Quantity));
    // Both tags are checked for every row, so showing the wrong one fails as surely as showing
    // none.
    for (const char* tag : {"StringCardEquippedTag", "StringCardEquippedZeroTag"}) {
      const bool expected = c.tag && std::string(c.tag) == tag;
      EXPECT_EQ(Shown(bench.Driver().Find(tag)), expected) << tag;
    }
    // The press is made in every row. Where the button is blocked or hidden, the list must stay
    // empty.
    card->_actionButton->Press();
    EXPECT_EQ(taps.size(), c.interactable ? 1u : 0u);
    if (c.interactable) {
      EXPECT_EQ(taps[0], "a " + std::to_string(static_cast<int>(c.action)));
    }
  }
}

TEST_F(StringPickerTest, TheLoadingOverlayBlocksTapsUntilItGoesOrTheCardIsSetUpAgain) {
  card->Setup(String("a", 2, false));
  card->SetLoadingModal(true);
  EXPECT_TRUE(card->_loadingModal->IsActive());
  card->_actionButton->Press();
  EXPECT_TRUE(taps.empty());
  // The same data is given again, so the only thing that can free the button is Setup ending the
  // loading state.
  card->Setup(String("a", 2, false));
  EXPECT_FALSE(card->Loading());
  card->_actionButton->Press();
  EXPECT_THAT(taps, ElementsAre("a 1"));
}

// The base fixture's constructor runs first and makes a card of its own outside the panel. The tap
// list is shared, but that card is not among the panel's cards and is never counted there.
class StringPanelTest : public StringPickerTest {
 protected:
  StringPanelTest() {
    panel =
        bench.World().Instantiate<MatchmakingEquipConsumableView>(match_flow::kMatchmakingEquipConsumableViewBuilder);
    panel->Setup([this] { ++closes; },
                 [this](const std::string& id, CardClickAction action) {
                   taps.push_back(id + " " + std::to_string(static_cast<int>(action)));
                 });
    panel->Open();
  }
  // The ids whose card shows the equipped label.
  std::vector<std::string> Marked() {
    std::vector<std::string> marked;
    for (const auto& [id, listed] : panel->CardsList()) {
      // The mark is read from the label's key, so an equipped string with no copies left, which
      // shows Buy, would not be listed. The cast holds because the panel makes its cards from that
      // type.
      if (static_cast<MatchmakingConsumableCardView*>(listed)->ActionKey() == "equipped_label") marked.push_back(id);
    }
    return marked;
  }

  MatchmakingEquipConsumableView* panel = nullptr;
  int closes = 0;
};

TEST_F(StringPanelTest, CardEquipLeavesOneCardMarkedThenHidesThePanelAndRunsTheClose) {
  panel->CardAdd(String("a", 2, true));
  panel->CardAdd(String("b", 3, false));
  panel->CardAdd(String("c", 0, false));
  EXPECT_THAT(Marked(), ElementsAre("a"));
  // The press passes from the card through the panel's handler to the test's. It only reports: "a"
  // keeps the mark until CardEquip is called.
  panel->CardsList().at("b")->GetGameObject().GetComponent<MatchmakingConsumableCardView>()->_actionButton->Press();
  EXPECT_THAT(taps, ElementsAre("b 1"));

  // The data says not equipped on purpose, since CardEquip sets the mark itself. The single close
  // counted below shows that it also ended through OnClose.
  panel->CardEquip(String("b", 3, false));
  EXPECT_THAT(Marked(), ElementsAre("b"));
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
  EXPECT_EQ(closes, 1);
  // The same id again keeps one card.
  panel->CardAdd(String("b", 4, true));
  EXPECT_EQ(panel->CardsList().size(), 3u);
  // The list and the container are both counted, so a second card left in the scene but missing
  // from the list would be noticed.
  EXPECT_EQ(panel->_cardContainer->Children().size(), 3u);
}

TEST_F(StringPanelTest, CardEquipWithNoCardShownAsEquippedOnlyMarksTheGivenOne) {
  panel->CardAdd(String("a", 2, false));
  panel->CardAdd(String("b", 3, false));
  panel->CardEquip(String("a", 2, false));
  EXPECT_THAT(Marked(), ElementsAre("a"));
  // The first CardEquip had nothing to unmark but remembered "a", so this one must clear "a"
  // before it marks "b".
  panel->CardEquip(String("b", 3, false));
  EXPECT_THAT(Marked(), ElementsAre("b"));
}

TEST_F(StringPanelTest, TheTimerShowsOnStartAndFollowsUpdatesAndSetupHidesIt) {
  engine::GameObject& timer = *panel->_timerHolder.Get();
  // The fixture has already called Setup on the panel, which hides the timer until TimerStart.
  EXPECT_FALSE(timer.ActiveSelf());
  panel->TimerStart("10", 1.0f);
  EXPECT_TRUE(timer.ActiveSelf());
  panel->TimerUpdate("5", 0.5f);
  EXPECT_EQ(panel->_messageText->GetText(), "5");
  EXPECT_FLOAT_EQ(panel->_timerImage->FillAmount(), 0.5f);
  panel->CardAdd(String("a", 2, false));
  panel->Setup(nullptr, nullptr);
  // The frame gives the destroyed card time to go before the state is checked.
  bench.RunFrames(1);
  EXPECT_FALSE(timer.ActiveSelf());
  EXPECT_TRUE(panel->CardsList().empty());
  // The close button hides the panel.
  panel->Open();
  // Setup was given no close action, so the button must hide the panel without trying to call one.
  panel->_closeButton->Press();
  EXPECT_FALSE(panel->IsOpen());
}

}  // namespace
}  // namespace team
