/*
 * Tests the cap-level popup end to end, from a deck to the texts and values its bars receive. The
 * fixture registers a hand-built view and a recording bar as templates, and Open constructs the
 * controller with sprite lookups that log each request. Tests then read the bars back through Bars
 * and Texts, or press a way out and step frames to see when the events arrive. The decks use a
 * hero and a coach from a test catalogue.
 */
#include "ui/framework/widgets/cap_level_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "gameplay_data/item_config_collection.h"
#include "platform/ui/canvas.h"
#include "services/localization_test_support.h"
#include "testing/fixtures/fixture_login.h"
#include "ui/framework/widgets/upgradeable_attribute_view_test_support.h"

namespace framework::widgets {
namespace {

using gameplay_data::ItemType;
using testing::RecordingUpgradeableAttributeView;

// Stands in for the popup's template by setting the fields that a real one would. The effect
// player is given no effects of its own, and the tests below rely on an exit finishing within one
// frame.
void BuildCapLevelView(engine::GameObject& root) {
  engine::World& world = root.GetWorld();
  root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<CapLevelView>();
  view->_description = ui::CreateUiObject(world, "Description", &root)->AddComponent<ui::Text>();
  view->_character = ui::CreateUiObject(world, "Character", &root)->AddComponent<ui::Image>();
  view->_attributesHolder = ui::CreateUiObject(world, "Attributes", &root);
  view->_attributePrefab = "AttributeBar";
  view->_transitionEnter = root.AddComponent<effects::FxActionPlayer>();
}

// The popup over a deck of the hero at its top level and the coach, for a player of the fixture login.
class CapLevelPopupTest : public ::testing::Test {
 protected:
  CapLevelPopupTest() {
    localization_.WriteBuiltIn("en-US.json", R"({"tour_cap_popup_description": "Items capped at level {0}"})");
    localization_.Load();
    // Both templates must be registered before Open, because the controller's constructor already
    // builds the view and its bars.
    World().RegisterTemplate("CapLevelView", &BuildCapLevelView);
    World().RegisterTemplate("AttributeBar", &RecordingUpgradeableAttributeView::BuildTemplate);
    login_.LoadAll();
    catalogue_->UpdateConfig(assets::testing::HeroCatalogue());
  }

  engine::World& World() { return localization_.World(); }
  // Each slot is given as a type with an item id and a level, so {"hero", 2} is the hero at level
  // 2.
  gameplay_data::Deck DeckOf(std::vector<std::pair<ItemType, std::pair<std::string, int32_t>>> slots) {
    gameplay_data::Deck deck(catalogue_);
    for (auto& [type, item] : slots) {
      deck.Set(type, std::make_shared<gameplay_data::PlayerItemInfo>(item.first, 1, item.second, true, false));
    }
    return deck;
  }
  gameplay_data::Deck HeroDeck() {
    return DeckOf({{ItemType::Character, {"hero", 2}}, {ItemType::Coach, {"coach", 0}}});
  }
  // Returns a shared_ptr because the exit path needs shared ownership: its callback locks a weak
  // reference to the controller.
  std::shared_ptr<CapLevelViewController> Open(gameplay_data::Deck deck, int32_t cap) {
    auto popup = std::make_shared<CapLevelViewController>(
        World(), "CapLevelView",
        [this](const std::string& id) -> assets::SpriteAsset {
          // Recording the ids lets a test check both which card was requested and that none was.
          cards_asked_.push_back(id);
          return engine::Sprite::Named("card_" + id);
        },
        factory_,
        [this](const std::string& ability) -> std::optional<engine::Sprite> {
          abilities_asked_.push_back(ability);
          return engine::Sprite::Named(ability);
        },
        *login_.Caches().PlayerCache, std::move(deck), cap);
    World().RunFrame(1.0f / 60.0f);
    return popup;
  }
  static std::vector<RecordingUpgradeableAttributeView*> Bars(CapLevelViewController& popup) {
    std::vector<RecordingUpgradeableAttributeView*> bars;
    // Bars come back in the holder's child order, which lets tests compare rows by position.
    for (engine::GameObject* child : popup.TView()->_attributesHolder->Children()) {
      bars.push_back(child->GetComponent<RecordingUpgradeableAttributeView>());
    }
    return bars;
  }
  static std::vector<std::vector<std::string>> Texts(CapLevelViewController& popup) {
    std::vector<std::vector<std::string>> texts;
    for (RecordingUpgradeableAttributeView* bar : Bars(popup)) {
      // The columns are name, current, comparison and maximum. Tests that index a row use 1 for
      // the capped value, 2 for the delta and 3 for the value as owned.
      texts.push_back({bar->shown.name, bar->shown.current, bar->shown.comparison, bar->shown.maximum});
    }
    return texts;
  }

  assets::testing::LogCapture log_;
  services_testing::LocalizationWorld localization_;
  testing_support::FixtureLogin login_;
  assets::testing::FakeLocalization attribute_texts_;
  assets::testing::FakeAttributesConfig attributes_config_;
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ =
      std::make_shared<gameplay_data::ItemConfigCollection>();
  // Declared after the catalogue, config and texts it is built from, as members are initialised in
  // declaration order.
  assets::ItemAttributeFactory factory_{*catalogue_, attributes_config_, nullptr, attribute_texts_};
  std::vector<std::string> cards_asked_;
  std::vector<std::string> abilities_asked_;
};

TEST_F(CapLevelPopupTest, BarsShowTheCappedDeckAgainstTheDeckAsOwned) {
  // A cap of 2 lowers the hero from level 2 to level 1, so agility falls from 7 to 5 and its bar
  // reads 5, 2, 7.
  const auto popup = Open(HeroDeck(), 2);
  EXPECT_TRUE(popup->CappedDeck().Capped());
  EXPECT_EQ(popup->TView()->_description->GetText(), "Items capped at level 2");
  EXPECT_EQ(popup->TView()->_character->GetSprite(), engine::Sprite::Named("card_hero"));
  EXPECT_EQ(cards_asked_, (std::vector<std::string>{"hero"}));

  // Level 2 capped to level 1: (5, 120, 30) against (7, 150, 44).
  EXPECT_EQ(Texts(*popup), (std::vector<std::vector<std::string>>{{"T:attribute_agility_label", "5", "2", "7"},
                                                                  {"T:attribute_stamina_label", "120", "30", "150"},
                                                                  {"T:attribute_serve_label", "30", "14", "44"}}));
  const float slowdown = login_.Caches().PlayerCache->SlowdownFactor();
  for (RecordingUpgradeableAttributeView* bar : Bars(*popup)) {
    EXPECT_EQ(bar->setups, 1);
    EXPECT_TRUE(bar->improvementHidden);
    EXPECT_EQ(bar->_tooltipHolder.Get(), &popup->TView()->GetGameObject());
    EXPECT_EQ(bar->_tooltipAnchor, UpgradeableAttributeView::TooltipAnchor::Left);
    EXPECT_FALSE(bar->_tooltipSide);
    EXPECT_TRUE(bar->shown.sprite.has_value());
    // The comparison fill must reach exactly as far as the maximum, since both come from the
    // uncapped value.
    EXPECT_EQ(bar->shown.normalizedComparison, bar->shown.normalizedMaximum);
  }
  // The fake normalisation is value x slowdown factor.
  EXPECT_FLOAT_EQ(Bars(*popup)[1]->shown.normalizedCurrent, 120.0f * slowdown);
  EXPECT_FLOAT_EQ(Bars(*popup)[1]->shown.normalizedMaximum, 150.0f * slowdown);
}

TEST_F(CapLevelPopupTest, ACapThatLowersNothingComparesEqualValues) {
  // 0 and -3 act as no cap at all, 3 still admits the hero's level 2, and 10 lies above every
  // level in the deck. In each case the deck is not marked as capped and all the deltas are "0".
  for (int32_t cap : {0, -3, 3, 10}) {
    SCOPED_TRACE(cap);
    const auto popup = Open(HeroDeck(), cap);
    EXPECT_FALSE(popup->CappedDeck().Capped());
    for (const auto& texts : Texts(*popup)) {
      EXPECT_EQ(texts[1], texts[3]) << texts[0];
      EXPECT_EQ(texts[2], "0") << texts[0];
    }
    EXPECT_EQ(Texts(*popup).size(), 3u);
    popup->Destroy();
  }
}

TEST_F(CapLevelPopupTest, BarsAreRebuiltNotAppended) {
  const auto popup = Open(HeroDeck(), 2);
  popup->TView()->SetupAttributes({}, {}, 1.0f);
  // No frame has run since the call, so this proves that the old bars are detached at once and not
  // just queued for destruction.
  EXPECT_TRUE(Bars(*popup).empty()) << "the old bars leave the holder at once";
  // A second popup adds three bars that must survive, which shows that rebuilding one popup leaves
  // another alone.
  const auto again = Open(HeroDeck(), 2);
  std::vector<assets::ItemAttributeData> rows = assets::DeckExtensions::GetDeckAttributes(HeroDeck(), factory_);
  // Applies the same display filter as the controller, leaving the three rows that the bars show.
  std::erase_if(rows, [](const assets::ItemAttributeData& row) { return !row.IsRelevantToDisplay(); });
  popup->TView()->SetupAttributes(rows, rows, 1.0f);
  // Rebuilding twice within one frame checks that the second call also removes bars made moments
  // earlier by the first.
  popup->TView()->SetupAttributes(rows, rows, 1.0f);
  // Destruction waits for the frame's end, so the world-wide count below is only meaningful after
  // this frame. By then `popup` has built nine bars and `again` three, and only the latest three
  // of each may remain.
  World().RunFrame(1.0f / 60.0f);
  EXPECT_EQ(Bars(*popup).size(), 3u);
  EXPECT_EQ(World().FindObjectsOfType<RecordingUpgradeableAttributeView>(true).size(), 6u)
      << "3 each, the old destroyed";
}

TEST_F(CapLevelPopupTest, EveryWayOutPlaysTheExitThenRaisesItsEvent) {
  struct Case {
    const char* name;
    std::function<void(CapLevelViewController&)> press;
    // How often each event is expected once the exit has played; every case names exactly one.
    int closed, continued, opened;
  };
  // Back is called on the controller, while the other three go through the view's button handlers,
  // so both routes into the exit are covered.
  const std::vector<Case> cases = {
      {"close", [](CapLevelViewController& c) { c.TView()->OnCloseClicked(); }, 1, 0, 0},
      {"back", [](CapLevelViewController& c) { c.Back(); }, 1, 0, 0},
      {"continue", [](CapLevelViewController& c) { c.TView()->OnContinueClicked(); }, 0, 1, 0},
      {"line-up", [](CapLevelViewController& c) { c.TView()->OnOpenLineupClicked(); }, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto popup = Open(HeroDeck(), 2);
    int closed = 0, continued = 0, opened = 0;
    // The subscriptions are kept in named variables so that they last until the end of the loop
    // body.
    auto s1 = popup->Closed.Subscribe([&] { ++closed; });
    auto s2 = popup->Continued.Subscribe([&] { ++continued; });
    auto s3 = popup->OpenedLineUp.Subscribe([&] { ++opened; });
    popup->Present();
    effects::FxActionPlayer& player = *popup->TView()->_transitionEnter;
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(player.InReverse());
    World().RunFrame(1.0f / 60.0f);

    c.press(*popup);
    // The same player now runs backwards, which shows that the exit reuses the entrance sequence.
    EXPECT_TRUE(player.InReverse());
    EXPECT_EQ(closed + continued + opened, 0) << "only once the exit has played";
    World().RunFrame(1.0f / 60.0f);
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(continued, c.continued);
    EXPECT_EQ(opened, c.opened);
    // One more frame would catch an event raised a second time after the exit has ended.
    World().RunFrame(1.0f / 60.0f);
    EXPECT_EQ(closed + continued + opened, 1);
    popup->Destroy();
  }
}

TEST_F(CapLevelPopupTest, AnExitOutlivedByItsControllerRaisesNothing) {
  auto popup = Open(HeroDeck(), 2);
  int closed = 0;
  auto subscription = popup->Closed.Subscribe([&] { ++closed; });
  popup->Back();
  // Drops the controller while its exit is still pending. The callback's weak reference can then
  // no longer be locked, so it returns without raising.
  popup.reset();
  World().RunFrame(1.0f / 60.0f);
  EXPECT_EQ(closed, 0);
}

TEST_F(CapLevelPopupTest, ADeckWithoutACharacterShowsNoCharacterAndLogs) {
  // With only a coach in the deck, SetupView takes its early return: the cap text is still set,
  // but no card is requested and no bar is built.
  const auto popup = Open(DeckOf({{ItemType::Coach, {"coach", 0}}}), 2);
  EXPECT_FALSE(popup->TView()->_character->HasSprite());
  EXPECT_TRUE(Bars(*popup).empty());
  EXPECT_EQ(popup->TView()->_description->GetText(), "Items capped at level 2");
  EXPECT_TRUE(cards_asked_.empty());
  int logged = 0;
  for (const core::LogEvent& e : log_.Events()) {
    // Counts only the message about the missing character, so unrelated log entries cannot affect
    // the result.
    if (e.message_template.find("without a character") == std::string::npos) continue;
    ++logged;
    EXPECT_EQ(e.level, core::LogEventLevel::Error);
  }
  EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace framework::widgets
