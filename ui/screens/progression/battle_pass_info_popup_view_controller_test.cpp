// The season pass's perks and rewards summary: the season block, the perk
// rows that the premium config turns on with their counts, the milestones
// that give a reward on each track, the season's look, and the close
// callback from the close button and the back key.

#include "ui/screens/progression/battle_pass_info_popup_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/progression/battle_pass_test_support.h"
#include "ui/screens/progression/battle_pass_view_templates.h"
#include "ui/screens/progression/progression_test_support.h"

namespace progression {
namespace {

using Look = std::shared_ptr<const assets::SeasonAssets>;

// A premium config whose answers are plain fields. The popup reads them while it is constructed,
// so a test sets them before Build; changing them afterwards does not alter a popup that already
// stands.
class Premium final : public metagame::IPremiumConfig {
 public:
  bool Enabled() const override { return true; }
  int32_t FreeEntryTicketsPerDay() const override { return tickets; }
  metagame::PremiumPerks Perks() const override { return perks; }
  int32_t ExtraDecksQty() const override { return decks; }

  metagame::PremiumPerks perks;
  int32_t tickets = 0;
  int32_t decks = 0;
};

metagame::PremiumPerks Perks(bool freeEntry, bool bagReroll, bool questReroll, bool premiumQuest, bool extraDeck) {
  // Starts from default perks, so a field that is not assigned below keeps its default.
  metagame::PremiumPerks perks;
  perks.FreeEntryEnabled = freeEntry;
  perks.BagRerollEnabled = bagReroll;
  perks.QuestRerollEnabled = questReroll;
  perks.QuestPremiumEnabled = premiumQuest;
  perks.ExtraDeckEnabled = extraDeck;
  return perks;
}

// Loads a season but leaves the popup to Build, so each test can first choose the premium config
// and the look that the constructor reads.
class InfoPopupTest : public testing::ProgressionBench {
 protected:
  InfoPopupTest() {
    // Three tier entries give three levels on each track. Emptying the premium rewards at index 1
    // leaves 3 rewarding levels on the free track and 2 on the premium one, so the two counts
    // cannot be mixed up unnoticed.
    core::Json season = testing::SeasonJson("S3", 3, {.tiers = {1, 1, 2}});
    // A level that gives nothing on the premium track.
    season["rewardsTrack"]["milestones"]["premium"][1]["rewards"] = core::Json::object();
    // Build takes the season from this cache, so it must be loaded before the first popup is made.
    backend.Caches().SeasonCache->Load({{"currentSeason", season}});
  }
  ~InfoPopupTest() override {
    // This destructor runs before the base fixture's, so the popup goes while the base's members
    // still exist. A test that never built a popup leaves the pointer null.
    if (popup) popup->Destroy();
  }

  BattlePassInfoPopupViewController& Build(shared::CustomizationPromisePtr<assets::SeasonAssets> look = nullptr) {
    // Destroys the previous popup first, so a test can build repeatedly in a loop with one popup
    // standing at a time.
    if (popup) popup->Destroy();
    popup = std::make_shared<BattlePassInfoPopupViewController>(bench.World(), kBattlePassInfoPopupViewBuilder,
                                                                *backend.Caches().SeasonCache->CurrentSeason(),
                                                                std::move(look), premium, texts);
    // Only logs, where a real owner would destroy the popup, so a test can close the same popup
    // more than once.
    popup->SetCloseCallback([this] { log->push_back("Close"); });
    return *popup;
  }
  BattlePassInfoPopupView& View() { return *popup->TView(); }
  static bool Shown(const engine::Weak<engine::GameObject>& row) { return row.Get()->ActiveSelf(); }

  Premium premium;
  std::shared_ptr<BattlePassInfoPopupViewController> popup;
};

TEST_F(InfoPopupTest, ThePerkRowsFollowThePremiumConfigWithTheirCounts) {
  struct Row {
    metagame::PremiumPerks perks;
    int32_t tickets;
    int32_t decks;
  };
  // The first two rows are exact opposites, so every perk is seen both on and off. The first also
  // has different counts, 2 tickets and 3 decks, which would expose swapped labels.
  for (const Row& row :
       {Row{Perks(true, false, true, false, true), 2, 3}, Row{Perks(false, true, false, true, false), 0, 0},
        Row{Perks(true, true, true, true, true), 1, 1}}) {
    premium.perks = row.perks;
    premium.tickets = row.tickets;
    premium.decks = row.decks;
    Build();
    EXPECT_EQ(Shown(View()._freeEntryPerk), row.perks.FreeEntryEnabled);
    EXPECT_EQ(Shown(View()._bagRerollPerk), row.perks.BagRerollEnabled);
    EXPECT_EQ(Shown(View()._questRerollPerk), row.perks.QuestRerollEnabled);
    EXPECT_EQ(Shown(View()._premiumQuestPerk), row.perks.QuestPremiumEnabled);
    EXPECT_EQ(Shown(View()._extraDeckPerk), row.perks.ExtraDeckEnabled);
    // In the second row both counted perks are off, yet their labels must still read 0: the counts
    // do not depend on the rows being shown.
    EXPECT_EQ(View()._freeEntryTicketsLabel->GetText(), std::to_string(row.tickets));
    EXPECT_EQ(View()._extraDecksLabel->GetText(), std::to_string(row.decks));
  }
}

TEST_F(InfoPopupTest, TheSummaryCountsTheLevelsThatGiveARewardAndShowsTheSeasonInItsLook) {
  auto look = std::make_shared<assets::AssetPromise<Look>>();
  // The default look has a text key and no logo sprite, so the block has to fall back to the
  // season's name until the real look arrives.
  look->SetDefault([] {
    auto plain = std::make_shared<assets::SeasonAssets>();
    plain->logo.fallbackTextKey = "season_three";
    return Look(plain);
  });
  Build(look);
  EXPECT_EQ(View()._freeRewardsLabel->GetText(), "3");
  EXPECT_EQ(View()._premiumRewardsLabel->GetText(), "2");
  BattlePassPopupView& block = *View()._seasonView.Get();
  EXPECT_EQ(block._seasonNumber->GetText(), "season_title_label(3)");
  EXPECT_FALSE(block._remainingTime->GetText().empty());
  EXPECT_EQ(block._seasonName->GetText(), "SEASON_THREE");

  auto season = std::make_shared<assets::SeasonAssets>();
  season->logo.sprite = engine::Sprite::Named("season_logo");
  // The popup is already built here, so the look must reach it through its registration; the logo
  // then takes the place of the name.
  look->Complete(season);
  EXPECT_TRUE(block._seasonLogo->GetGameObject().ActiveSelf());
  EXPECT_FALSE(block._seasonName->GetGameObject().ActiveSelf());
}

TEST_F(InfoPopupTest, TheCloseButtonAndTheBackKeyRunTheCloseCallback) {
  Build();
  View()._closeButton->Press();
  // The back key calls the controller directly and does not pass through the view's event, so both
  // routes need their own log entry.
  popup->Back();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Close", "Close"}));
}

TEST_F(InfoPopupTest, ADismissedPopupTakesNoLaterLook) {
  auto look = std::make_shared<assets::AssetPromise<Look>>();
  Build(look);
  // The popup is dismissed but not destroyed. Its view is still there to be read, so a missing
  // logo below shows that the registration was dropped, not that the view was gone.
  popup->Dismiss();
  auto season = std::make_shared<assets::SeasonAssets>();
  season->logo.sprite = engine::Sprite::Named("season_logo");
  look->Complete(season);
  EXPECT_FALSE(View()._seasonView->_seasonLogo->GetSprite().has_value());
}

}  // namespace
}  // namespace progression
