/*
 * Drives the reward track tab through the real battle pass hub and checks what its cells,
 * messages, claims and animations show. A test calls Load first, which puts a season with the
 * given track into the cache, then Open, which builds and presents the hub with the tab. Tests
 * move time with bench.RunSeconds, so the checks between two such calls see one moment of an
 * animation. Rows and levels differ by one throughout: row 0 is the title, so level 2 sits on row
 * 3.
 */
#include "ui/screens/progression/reward_track_tab_item_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/clients/season_client.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/progression/recording_progression_factory.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/recording_reward_handler.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/progression/battle_pass_test_support.h"
#include "ui/screens/progression/battle_pass_view_controller.h"
#include "ui/screens/progression/battle_pass_view_templates.h"
#include "ui/screens/progression/progression_test_support.h"
#include "ui/screens/progression/view_templates.h"

namespace progression {
namespace {

using State = RewardTrackPrizeState;
using testing::SeasonJson;
using testing::TrackSetup;

// Writes the two battle-pass events the tab sends.
class RecordingAnalytics final : public telemetry::NullAnalytics {
 public:
  // The gem count is enough to tell which prize was claimed: the pro prize of level 2 holds 3.
  void BattlePassClaimPrize(const metagame::PackReward& reward) override {
    events.push_back("BattlePassClaimPrize(gems " + std::to_string(reward.HardCurrency()) + ")");
  }
  // Writes the three arguments as they come, so a test pins the location, the kind and the
  // position in one string.
  void ClickedDialogs(const std::string& location, const std::string& kind, int32_t position) override {
    events.push_back("ClickedDialogs(" + location + "," + kind + "," + std::to_string(position) + ")");
  }
  std::vector<std::string> events;
};

// The fixture's bags, each match bag also holding for Tour2 (the season
// bags' tour: the player's highest) what it holds for Tour1.
class Tour2BagsConfig final : public metagame::IBagsConfig {
 public:
  explicit Tour2BagsConfig(const metagame::IBagsConfig& bags) : bags_(bags) {}
  // Returns the wrapped bag unchanged when the switch is off, the type is unknown or the bag holds
  // nothing for Tour1. Otherwise it builds a new config, since the shared one is const and other
  // code may hold it.
  metagame::MatchBagConfigPtr GetMatchBagConfigWithType(const std::string& type) const override {
    const metagame::MatchBagConfigPtr bag = bags_.GetMatchBagConfigWithType(type);
    if (!addTour2 || !bag || bag->PrizePerTour().count("Tour1") == 0) return bag;
    metagame::PrizePerTourMap prizes = bag->PrizePerTour();
    // Copied from the bag's own map, not from the copy that is about to change, and then moved
    // into the new entry.
    metagame::BagPrizeDistribution tour1 = bag->PrizePerTour().at("Tour1");
    prizes.emplace(std::string("Tour2"), std::move(tour1));
    return std::make_shared<const metagame::MatchBagConfig>(bag->Type(), bag->SubType(), bag->SecondsToOpen(),
                                                            bag->RarityToProbability(), std::move(prizes));
  }
  // From here on the calls pass straight through; only match bags differ from the fixture.
  metagame::VictoryBagConfig GetVictoryBagConfig() const override { return bags_.GetVictoryBagConfig(); }
  metagame::FreeBagConfig GetFreeBagConfig() const override { return bags_.GetFreeBagConfig(); }
  std::shared_ptr<const metagame::QuestsBagConfig> GetQuestBagConfig() const override {
    return bags_.GetQuestBagConfig();
  }
  const std::vector<metagame::MatchChestAccelerationCost>& GetMatchChestAccelerationCosts() const override {
    return bags_.GetMatchChestAccelerationCosts();
  }
  int32_t GetChestsRerolls(const metagame::PackReward& reward) const override { return bags_.GetChestsRerolls(reward); }
  int32_t GetMaxChestRerolls(const std::string& tour_id) const override { return bags_.GetMaxChestRerolls(tour_id); }
  int64_t GetTotalSecondsToOpen(const std::string& subtype) const override {
    return bags_.GetTotalSecondsToOpen(subtype);
  }

  // Off: the fixture's bags as they are.
  bool addTour2 = true;

 private:
  // Held by reference: the wrapped config must live as long as this one.
  const metagame::IBagsConfig& bags_;
};

// Two clearly different colours, so that a row's background tells whether it was drawn as unlocked
// or locked, and whether this look was used at all.
const engine::Color kUnlockedColor{0.2f, 0.4f, 0.6f, 1.0f};
const engine::Color kLockedColor{0.1f, 0.1f, 0.1f, 1.0f};

// The real hub with the real reward track tab over the fixture's season
// "S3", claims through the real season client on the fake backend.
class RewardTrackTest : public testing::ProgressionBench {
 protected:
  // Completes the look promise before any test opens the tab, so the first rows drawn already have
  // the look's colours. A test that needs a late look replaces the promise before Open.
  RewardTrackTest() {
    economy::RegisterViewBuilders(bench.World());
    auto look = std::make_shared<assets::SeasonAssets>();
    look->mainCustomization.unlockedBackgroundColor = kUnlockedColor;
    look->mainCustomization.lockedBackgroundColor = kLockedColor;
    lookPromise->Complete(look);
  }
  metagame::SeasonCache& Seasons() { return *backend.Caches().SeasonCache; }
  // Dereferences the cache's current season, so Load must have run before.
  metagame::PlayerSeason& Season() { return *Seasons().CurrentSeasonToUpdate(); }
  // Calling this replaces the cache's season with one built from the track alone; it doesn't open
  // anything.
  void Load(const TrackSetup& track) { Seasons().Load({{"currentSeason", SeasonJson("S3", 3, track)}}); }

  // The hub with the reward track tab over the opener; `seen` marks the
  // season's last unlock shown first.
  void Open(bool seen = true) {
    // With the flag set, the tab starts without the unlock animation and its input blocker, so
    // rows can be pressed at once.
    if (seen) Season().SetSeenUnlockedMilestone(true);
    // Asks the cache on each call instead of keeping a pointer, so that hub and tab see the season
    // the cache holds at that moment.
    auto season = [this] { return Seasons().CurrentSeasonToUpdate(); };
    passHub = std::make_shared<BattlePassViewController>(
        bench.World(), kBattlePassViewBuilder,
        BattlePassServices{season, Seasons(), *backend.Caches().QuestsCache, seasonClient, stateHandler,
                           bench.Screens(), texts, bench.AudioPlayer()},
        BattlePassViewController::TabOption::Rewards);
    const metagame::ConfigCollection& configs = backend.Configs();
    // The services are filled by position, so their order must follow the struct's fields; the
    // inner braces are the RewardTrackArt.
    tab = std::make_shared<RewardTrackTabItemViewController>(
        bench.World(), kRewardTrackTabItemViewBuilder,
        RewardTrackServices{season,
                            Seasons(),
                            seasonClient,
                            bagsConfig,
                            {bagAssets, items, currencies, *configs.ToursConfig(), *configs.SkinsConfig(), texts},
                            seasonAssets,
                            lookPromise,
                            bench.Wireframe(),
                            rewards,
                            animator,
                            analytics,
                            bench.AudioPlayer()});
    // Added before the hub is presented, so the tab is there when the hub opens on its Rewards
    // option.
    passHub->AddTab(tab, nullptr);
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    opener->PresentViewController(passHub);
  }

  RewardTrackTabItemView& View() { return *tab->TView(); }
  ui::RecyclingList& List() { return *View()._scroller.Get(); }
  // The cast gives null both for a row with no cell at present and for the title and bottom rows.
  // Throwing names the row in the failure instead of letting the test dereference null.
  TrackPrizeCellView& Row(int row) {
    auto* cell = dynamic_cast<TrackPrizeCellView*>(List().CellAtIndex(row));
    if (!cell) throw std::logic_error("row " + std::to_string(row) + " is not a visible level row");
    return *cell;
  }
  TrackPrizeSubCellView& Side(int row, bool premium) {
    return premium ? *Row(row)._premium.Get() : *Row(row)._free.Get();
  }
  void Press(int row, bool premium) { Side(row, premium)._button.Get()->Press(); }
  BattlePassBestNextPrize& Teaser() { return *View()._nextBestPrize.Get(); }
  // 0 is the card's resting place; a negative value means it has slid down out of it.
  float TeaserHeight() { return Teaser()._cardHolder.Get()->AnchoredPosition().y; }
  // The short message shown, and gone afterwards.
  std::string TakeToast() {
    // The text is read first, then 2.5 seconds pass so that the message is gone before the next
    // press. Anything checked afterwards is seen 2.5 seconds later, such as a tooltip that must
    // still be open.
    std::string text = bench.TextOf("ShortLivedMessage");
    bench.RunSeconds(2.5f);
    return text;
  }
  // Picks the claims out of all requests the backend was asked, so other traffic doesn't change
  // the count.
  std::vector<std::string> ClaimRequests() {
    std::vector<std::string> routes;
    for (const auto& asked : backend.AskedRequests()) {
      if (asked.route == metagame::SeasonClient::KClaimNextMilestoneRoute) routes.push_back(asked.route);
    }
    return routes;
  }
  // Tells a hidden badge from one that shows a number, since the label may hold old text while its
  // badge is inactive.
  std::string BadgeText() {
    BattlePassTabCellView* cell = tab->Tab();
    return cell->_badges[0].Get()->ActiveSelf() ? cell->_badgeLabels[0].Get()->GetText() : "hidden";
  }
  static bool Shown(const engine::Weak<engine::GameObject>& object) { return object.Get()->ActiveSelf(); }

  metagame::SeasonClient seasonClient{backend.Login().Player(),
                                      backend.Client(),
                                      backend.Queue(),
                                      Seasons(),
                                      *backend.Caches().PlayerCache,
                                      *backend.Caches().InventoryCache,
                                      *backend.Caches().BagCache,
                                      metagame::RewardClaimer(*backend.Caches().PlayerCache, *backend.Caches().BagCache,
                                                              *backend.Caches().InventoryCache)};
  Tour2BagsConfig bagsConfig{*backend.Configs().BagsConfig()};
  // Members are initialized in the order they stand: seasonAssets takes this collection and
  // stateHandler takes the address of seasonAssets, so the three can't be swapped.
  std::shared_ptr<assets::SeasonTierAssetsCollection> tiers = std::make_shared<assets::SeasonTierAssetsCollection>();
  assets::SeasonAssetsFactory seasonAssets{tiers};
  BattlePassStateHandler stateHandler{Seasons(), *backend.Caches().QuestsCache, &seasonAssets};
  testing_screens::FakeItemAssetsFactory items{bench.World()};
  assets::CurrencyAssetsFactory currencies{*backend.Caches().ShopCache,
                                           std::make_shared<assets::ShopGemsAssetsFactory>(),
                                           std::make_shared<assets::ShopCoinsAssetsFactory>()};
  // Open copies this pointer into the services; replacing it later has no effect on a tab already
  // open.
  shared::CustomizationPromisePtr<assets::SeasonAssets> lookPromise =
      std::make_shared<assets::AssetPromise<std::shared_ptr<const assets::SeasonAssets>>>();
  testing_screens::RecordingRewardHandler rewards;
  main_hub::NullCurrencyAnimator animator;
  RecordingAnalytics analytics;
  std::shared_ptr<BattlePassViewController> passHub;
  std::shared_ptr<RewardTrackTabItemViewController> tab;
};

// Levels 0 to 7 (level 5 a bonus), 0 to 5 unlocked on both tracks, the free
// track claimed up to 3 and the pro track up to 1; free level 4 is a bag.
TrackSetup AheadFree() {
  // The free track is ahead of the pro track on purpose. Free level 4 is unlocked and next on its
  // own side, yet must wait because pro levels 2 and 3 are still unclaimed.
  return {.tiers = {1, 1, 1, 2, 2, 2, 3, 3},
          .freeClaimed = 3,
          .freeUnlocked = 5,
          .premiumClaimed = 1,
          .premiumUnlocked = 5,
          .bonus = {5},
          .freeBagLevel = 4};
}

TEST_F(RewardTrackTest, OnlyTheLowestUnclaimedRowIsClaimableAndTheListStartsAtTheLastClaimedRow) {
  Load(AheadFree());
  Open();
  const std::vector<RewardTrackItemData>& rows = View().Data().Rewards;
  // Eight levels plus the title and the bottom row.
  ASSERT_EQ(rows.size(), 10u);
  struct Case {
    int row;
    State free;
    State premium;
  };
  // The cases walk down the track. Row 3 is level 2, the first unclaimed pro level, and is the one
  // Unlocked prize here. Rows 4 and 5 are unlocked levels that come after it, so their unclaimed
  // prizes are Ready. Row 7 is level 6, past the last unlocked level 5, so both sides are Locked.
  for (const Case& c : {Case{2, State::Claimed, State::Claimed}, Case{3, State::Claimed, State::Unlocked},
                        Case{4, State::Claimed, State::Ready}, Case{5, State::Ready, State::Ready},
                        Case{7, State::Locked, State::Locked}}) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(rows[c.row].FreeState, c.free);
    EXPECT_EQ(rows[c.row].PremiumState, c.premium);
  }
  // The pro track's last claimed level (1) is the first row shown.
  EXPECT_EQ(List().FirstVisibleIndex(), 2);
  // Levels 2 to 5 are unlocked and still hold an unclaimed prize, four levels in all, though just
  // one prize can be claimed at this moment.
  EXPECT_EQ(BadgeText(), "4");

  // Level 2 is shown to the player as 3, counting from one, so the label equals the row number.
  EXPECT_EQ(Row(3)._levelLabel.Get()->GetText(), "3");
  // Row 6 is the bonus level 5: its icon takes the place of the number.
  EXPECT_TRUE(Shown(Row(6)._bonusMilestoneIcon));
  EXPECT_FALSE(Row(6)._levelLabel.Get()->GetGameObject().ActiveSelf());
  // The lock bar sits under the last unlocked level.
  EXPECT_TRUE(Shown(Row(6)._lockBar));
  EXPECT_FALSE(Shown(Row(5)._lockBar));
  EXPECT_EQ(Row(7)._backgroundImage.Get()->Color(), kLockedColor);
  EXPECT_EQ(Row(3)._backgroundImage.Get()->Color(), kUnlockedColor);
  // Claimed prizes carry the check mark and lose the pro glow.
  EXPECT_TRUE(Shown(Side(3, false)._claimedCheck));
  // The pro prize of row 3 is still unclaimed and keeps its glow, while that of row 2 is claimed.
  EXPECT_TRUE(Shown(Side(3, true)._backgroundGlow));
  EXPECT_FALSE(Shown(Side(2, true)._backgroundGlow));
  EXPECT_EQ(Side(3, true)._title.Get()->GetText(), "3");

  // A second on, only the claimable prize ripples, centred.
  bench.RunSeconds(0.9f);
  // After 0.9 seconds nothing ripples yet; the next 0.2 bring the time to 1.1, just past the one
  // second delay.
  EXPECT_FALSE(Side(3, true)._rippleHolder.Get()->GetGameObject().ActiveSelf());
  bench.RunSeconds(0.2f);
  EXPECT_TRUE(Side(3, true)._rippleHolder.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(Side(3, true)._ripple.Get()->AnchoredPosition().x, 0.0f);
  // The claimed free prize on the same row and the waiting pro prize one row below must both stay
  // still.
  EXPECT_FALSE(Side(3, false)._rippleHolder.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Side(4, true)._rippleHolder.Get()->GetGameObject().ActiveSelf());
}

TEST_F(RewardTrackTest, APrizeThatCannotBeClaimedShowsItsStateAndABagItsContents) {
  Load(AheadFree());
  Open();
  // Row 2 is claimed on both sides, so the tap ends at the message.
  Press(2, false);
  EXPECT_EQ(TakeToast(), "season_claim_error_already_claimed");
  // Row 7 is locked and its pro prize is no bag, so the message comes without a tooltip or an
  // event.
  Press(7, true);
  EXPECT_EQ(TakeToast(), "season_claim_error_not_enough_points");
  EXPECT_FALSE(bench.Exists("BagTooltipBubble"));
  EXPECT_TRUE(analytics.events.empty());

  // The bag of level 4 waits for the pro prizes before it.
  Press(5, false);
  // Reading the message lets 2.5 seconds pass, so the next check also shows that the tooltip
  // outlasts it.
  EXPECT_EQ(TakeToast(), "season_claim_error_has_not_claimed_previous");
  EXPECT_TRUE(bench.IsVisible("BagTooltipBubble"));
  // A bag without guaranteed rarities shows its total alone.
  EXPECT_TRUE(bench.IsVisible("BagTooltipLootOnly"));
  EXPECT_NE(bench.TextOf("BagTooltipLootOnlyTotal"), "");
  // The bag lies on row 5 and is reported with position 4. The two earlier presses left no event.
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"ClickedDialogs(RewardTrack,Chest,4)"}));
  // A prize that isn't claimable must neither reach the server nor the reward handler.
  EXPECT_TRUE(ClaimRequests().empty());
  EXPECT_TRUE(rewards.shown.empty());
}

TEST_F(RewardTrackTest, ABagTheConfigCannotDescribeShowsOnlyItsMessage) {
  // Without the added entry the bag has no prizes for the season's tour, so its summary can't be
  // made. The tab then stops before both the tooltip and the event.
  bagsConfig.addTour2 = false;
  Load(AheadFree());
  Open();
  Press(5, false);
  EXPECT_EQ(TakeToast(), "season_claim_error_has_not_claimed_previous");
  EXPECT_FALSE(bench.Exists("BagTooltipBubble"));
  // The event goes with an opened tooltip, so none may be sent here.
  EXPECT_TRUE(analytics.events.empty());
}

TEST_F(RewardTrackTest, AClaimAppliesAtOnceRebuildsTheRowsAndShowsThePrizeFromItsPicture) {
  Load(AheadFree());
  Open();
  // Taken before the press, because the claim rebuilds the rows and the cell is drawn anew.
  const engine::Vector3 picture = Side(3, true).PrizeImagePosition();
  Press(3, true);
  // One press sends one claim; the checks below follow without any time passing, so they see the
  // local result.
  EXPECT_EQ(ClaimRequests().size(), 1u);
  ASSERT_EQ(rewards.shown.size(), 1u);
  EXPECT_EQ(rewards.shown[0].position, picture);
  EXPECT_EQ(rewards.shown[0].reward.PackReward.HardCurrency(), 3);
  // The handler was bound to the hub that holds the tab, not to the tab itself.
  EXPECT_EQ(rewards.boundRoot, passHub.get());
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"BattlePassClaimPrize(gems 3)"}));
  // The next pro prize is claimable now; the list stays where it was.
  const std::vector<RewardTrackItemData>& rows = View().Data().Rewards;
  EXPECT_EQ(rows[3].PremiumState, State::Claimed);
  EXPECT_EQ(rows[4].PremiumState, State::Unlocked);
  // The free bag of level 4 still waits, now for pro level 3.
  EXPECT_EQ(rows[5].FreeState, State::Ready);
  // The last claimed row has moved on from 2 to 3, but a reload keeps the position, so row 2 stays
  // on top.
  EXPECT_EQ(List().FirstVisibleIndex(), 2);
  EXPECT_TRUE(Shown(Side(3, true)._claimedCheck));
  // Level 2 is now claimed on both sides, which leaves levels 3 to 5.
  EXPECT_EQ(BadgeText(), "3");
}

TEST_F(RewardTrackTest, ClaimingTheLastClaimablePrizeClearsTheBadge) {
  // With freeUnlocked at 0 just the first level is open, because levels count from 0; its prize is
  // on row 1.
  Load({.tiers = {1, 1}, .freeUnlocked = 0});
  Open();
  EXPECT_EQ(BadgeText(), "1");
  Press(1, false);
  // At a count of zero the badge is switched off, not shown as "0".
  EXPECT_EQ(BadgeText(), "hidden");
  EXPECT_EQ(View().Data().Rewards[1].FreeState, State::Claimed);
}

TEST_F(RewardTrackTest, ANewlyUnlockedLevelAnimatesOnceBehindTheInputBlocker) {
  // Level 2 is the last one unlocked on both tracks, so the animation belongs to row 3.
  Load({.tiers = {1, 1, 1, 1, 1, 1, 1, 1}, .freeUnlocked = 2, .premiumUnlocked = 2});
  // Leaves the seen flag unset, which is what makes the tab animate the unlock.
  Open(false);
  int sounds = 0;
  // Replaces the sound the tab set while opening. This is still in time, as the sound comes after
  // the scroll.
  View().SetUnlockSound([&sounds] { ++sounds; });
  int unlocks = 0;
  // Row 3 must already have a cell for this to work, and the subscription must stay in scope until
  // the count is checked.
  engine::Subscription played = Row(3)._unlockAnimation.Get()->Played.Subscribe([&unlocks] { ++unlocks; });
  EXPECT_TRUE(View().InputBlocked());
  EXPECT_TRUE(List().IsTweening());
  // The bar starts under the level before, then moves down to the new one.
  EXPECT_TRUE(Shown(Row(2)._lockBar));
  // The scroll takes 0.5 seconds: at 0.45 it is still under way and silent, at 0.6 it is over and
  // the unlock has played.
  bench.RunSeconds(0.45f);
  EXPECT_EQ(sounds, 0);
  bench.RunSeconds(0.15f);
  EXPECT_FALSE(View().InputBlocked());
  // The list stops one row above the new level, so the bar's old and new places, rows 2 and 3, are
  // both in view.
  EXPECT_EQ(List().FirstVisibleIndex(), 2);
  EXPECT_FALSE(Shown(Row(2)._lockBar));
  EXPECT_TRUE(Shown(Row(3)._lockBar));
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(sounds, 1);
  // Set as soon as the tab was opened, so the rebuild below finds nothing new to show.
  EXPECT_TRUE(Season().SeenUnlockedMilestone());

  // A later rebuild keeps the position and plays nothing.
  ASSERT_EQ(Seasons().IncrementScore(1, {}), 1);
  EXPECT_FALSE(View().InputBlocked());
  EXPECT_EQ(List().FirstVisibleIndex(), 2);
  // Longer than the 0.5 second scroll, so an animation started again by mistake would have sounded
  // by now.
  bench.RunSeconds(0.6f);
  EXPECT_EQ(sounds, 1);
}

TEST_F(RewardTrackTest, TheSeasonLookArrivingLaterRedrawsWithoutAnimatingTheUnlockAgain) {
  // Swaps the completed promise for an open one with a default, and does so before Open copies the
  // pointer.
  lookPromise = std::make_shared<assets::AssetPromise<std::shared_ptr<const assets::SeasonAssets>>>();
  lookPromise->SetDefault([] { return std::make_shared<const assets::SeasonAssets>(); });
  Load({.tiers = {1, 1, 1, 1, 1, 1, 1, 1}, .freeUnlocked = 2, .premiumUnlocked = 2});
  Open(false);
  EXPECT_TRUE(View().InputBlocked());
  // Lets the first unlock finish, so that a blocker seen later could only come from a second one.
  bench.RunSeconds(0.6f);
  // The default look has been drawn so far, not the test's colour.
  EXPECT_NE(Row(3)._backgroundImage.Get()->Color(), kUnlockedColor);

  auto look = std::make_shared<assets::SeasonAssets>();
  look->mainCustomization.unlockedBackgroundColor = kUnlockedColor;
  // Completing the promise calls the tab's subscriber a second time, which rebuilds the rows at
  // once. The pending unlock was used up by the default look, so no blocker may come back.
  lookPromise->Complete(look);
  EXPECT_EQ(Row(3)._backgroundImage.Get()->Color(), kUnlockedColor);
  EXPECT_FALSE(View().InputBlocked());
}

TEST_F(RewardTrackTest, TheTeaserShowsThePrizeClosingTheTierAndJumpsToIt) {
  // Tier 1 ends with level 2 (row 3); the last level is row 10.
  Load({.tiers = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2}});
  Open();
  auto* title = dynamic_cast<TrackTitleCellView*>(List().CellAtIndex(0));
  ASSERT_NE(title, nullptr);
  // Nothing is unlocked, so the bar sits under the title: index -1 gives row 0.
  EXPECT_TRUE(Shown(title->_lockBar));
  // The index counts levels, not rows: levels 0 to 2 are tier 1, so 2 closes it.
  EXPECT_EQ(View().NextBestPrizeIndex(), 2);
  EXPECT_TRUE(Teaser().IsShown());
  EXPECT_EQ(Teaser()._prizeLabel.Get()->GetText(), "next_best_prize_description(2,3)");

  // A tap jumps to row 2 behind the blocker; from there the teaser turns to the last level.
  Teaser()._button.Get()->Press();
  EXPECT_TRUE(View().InputBlocked());
  // Past the 0.5 second jump, which must also have taken the blocker away.
  bench.RunSeconds(0.6f);
  EXPECT_FALSE(View().InputBlocked());
  // The list stops at row 2, one above the prize on row 3, so the prize is seen with the row
  // before it.
  EXPECT_EQ(List().ScrollPosition(), List().ScrollPositionForIndex(2));
  // Ten levels end with level 9, which is on row 10.
  EXPECT_EQ(View().NextBestPrizeIndex(), 9);
  // The index turns at once, but the card needs time to slide out, change its text and return to
  // height 0.
  bench.RunSeconds(1.1f);
  EXPECT_EQ(Teaser()._prizeLabel.Get()->GetText(), "next_best_prize_description(9,10)");
  EXPECT_EQ(TeaserHeight(), 0.0f);

  // Within the same tier the card stays put.
  List().JumpToIndex(3, 0.0f, 0.0f, false, ui::Ease::kLinear, 0.2f);
  // Looked at early in the move and again 0.3 seconds later: a card that slid out and back would
  // show a height below 0.
  bench.RunSeconds(0.1f);
  EXPECT_EQ(TeaserHeight(), 0.0f);
  bench.RunSeconds(0.3f);
  EXPECT_EQ(TeaserHeight(), 0.0f);
  EXPECT_EQ(View().NextBestPrizeIndex(), 9);

  // A rebuild slides the card out and in again.
  ASSERT_EQ(Seasons().IncrementScore(1, {}), 1);
  // Caught on its way: after 0.25 seconds the card is below its place, and one second later it is
  // back.
  bench.RunSeconds(0.25f);
  EXPECT_LT(TeaserHeight(), 0.0f);
  bench.RunSeconds(1.0f);
  EXPECT_TRUE(Teaser().IsShown());
  EXPECT_EQ(TeaserHeight(), 0.0f);
}

TEST_F(RewardTrackTest, ASeasonWithoutLevelsShowsTheTitleAndBottomRowsOnly) {
  Load({});
  Open();
  // An empty track still gives the two fixed rows, so the list has cells to draw and the tab opens
  // as usual.
  EXPECT_EQ(View().Data().Rewards.size(), 2u);
  EXPECT_NE(dynamic_cast<TrackTitleCellView*>(List().CellAtIndex(0)), nullptr);
  EXPECT_NE(dynamic_cast<TrackBottomCellView*>(List().CellAtIndex(1)), nullptr);
  // With no level there is no next prize to tease and nothing to claim, so the card and the badge
  // both stay hidden.
  EXPECT_FALSE(Teaser().IsShown());
  EXPECT_EQ(BadgeText(), "hidden");
}

TEST_F(RewardTrackTest, EachKindOfPrizeHasItsPictureTitleAndPlace) {
  // One level is enough: the track is loaded so that the view gets its art, and the prizes are
  // then passed to it directly.
  Load({.tiers = {1}});
  Open();
  struct Case {
    core::Json reward;
    std::string title;
    std::string subtitle;
    TrackPrizeType type;
    bool big;
    // Says whether the prize must carry a currency, not how much of it.
    bool currency;
  };
  const std::vector<Case> cases = {
      {{{"chests", {{"gold", 1}}}, {"chestsTourId", "Tour1"}},
       "bag_shop_cell_title(bag_gold)",
       "matchlog_tour_label(1)",
       TrackPrizeType::Chest,
       true,
       false},
      {{{"skins", {"skin_blue"}}}, "skin_blue_name(name_char_b)", "", TrackPrizeType::Skin, false, false},
      {{{"items", {{"char_a", 1}}}}, "name_char_a", "", TrackPrizeType::Item, true, false},
      {{{"items", {{"char_a", 3}}}}, "3x name_char_a", "", TrackPrizeType::Item, true, false},
      {{{"hardCurrency", 1500}}, "1,500", "", TrackPrizeType::HardCurrency, false, true},
      {{{"softCurrency", 20}}, "20", "", TrackPrizeType::SoftCurrency, false, true},
      {core::Json::object(), "", "", TrackPrizeType::Chest, false, false},
  };
  // Among the cases, one item has a bare name while three get the prefix "3x", and 1500 is written
  // with a thousands separator. An empty reward falls back to the Chest type, but without texts or
  // a big picture.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const TrackPrizeData data = View().GetPrizeSpriteAndCurrency(metagame::PackReward(c.reward), 2, State::Ready);
    EXPECT_EQ(data.Title, c.title);
    EXPECT_EQ(data.Subtitle, c.subtitle);
    EXPECT_EQ(data.Type, c.type);
    EXPECT_EQ(data.HasBigSprite, c.big);
    EXPECT_EQ(data.Currency.has_value(), c.currency);
    // All cases pass 2 rerolls, and only the real bag may keep them. The empty reward has the
    // Chest type too, so the big picture is what tells the two apart.
    EXPECT_EQ(data.MaxNumberOfRerolls, c.type == TrackPrizeType::Chest && c.big ? 2 : 0);
    EXPECT_EQ(data.State, State::Ready);
  }
}

}  // namespace
}  // namespace progression
