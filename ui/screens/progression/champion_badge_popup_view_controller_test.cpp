// The champion-badge popup on the screen bench over the fake backend: the
// fixture's badge (Tour1, level 1 of 5: 1 to 10 gems, 4 held, expiring a
// day after the fixture's now), the real badge client, a recording wallet
// and analytics in one log. The popup walks its states, claims to the next
// level and plays its last chance; the gem bar places its parts.

#include "ui/screens/progression/champion_badge_popup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/champion_badge_client.h"
#include "metagame/clients/shop_client.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/shop/recording_piggy_bank_analytics.h"
#include "ui/screens/progression/champion_badge_view_templates.h"
#include "ui/screens/progression/progression_test_support.h"

namespace progression {
namespace {

using core::Json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Each test loads a badge into the backend's cache with LoadBadge, builds the popup over it with
// Open, then checks the visible controls, the requests asked for and the log. The cache is shared
// by reference, so loading another badge while the popup is open changes what its next read
// returns, but does not repaint it by itself.
class ChampionBadgePopupTest : public testing::ProgressionBench {
 protected:
  ChampionBadgePopupTest() {
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    // The wallet and the analytics write to the same log, which lets a test check the order of
    // entries across the two.
    wallet = std::make_shared<testing_main_hub::RecordingWallet>(bench.World(), log);
    analytics.log = log;
    // Art is found by level and the tests expect "badge_level_1" for level 1, so the list starts
    // with an entry for level 0 to keep positions and levels equal.
    for (int level = 0; level <= 5; ++level) {
      auto art = std::make_shared<assets::ChampionBadgeAssets>();
      art->nameKey = "badge_level_" + std::to_string(level);
      art->nameHasTwoLines = level == 5;
      badgeArt.badgeAssets.push_back(art);
    }
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    // Discards what presenting the opener logged, so tests start with an empty log.
    TakeLog();
  }
  ~ChampionBadgePopupTest() override {
    // The pointer is null when a test never opened a popup or has already reset it.
    if (popup) popup->Destroy();
  }

  metagame::ChampionBadgeCache& Badge() { return *backend.Caches().ChampionBadgeCache; }
  // The badge at that level of Tour1 with those gems, expiring `expiresIn` seconds from now (0: no expiry).
  void LoadBadge(int level, int gems, int64_t expiresIn = 86400, bool usedLastChance = false) {
    const int64_t now = backend.Login().Clock().Now();
    Badge().UpdateCache({{"championBadge",
                          {{"hardCurrency", gems},
                           {"level", level},
                           {"tourID", "Tour1"},
                           {"usedLastChance", usedLastChance},
                           {"expiresAt", "2026-01-02T00:00:00Z"},
                           {"refuseCount", 1}}}});
    // Replaces the fixed expiry in the JSON with one relative to the bench clock, so it has to
    // follow UpdateCache. An `expiresIn` of 60 expires one minute from the clock's current time.
    Badge().SetExpiresAt(expiresIn == 0 ? 0 : now + expiresIn);
  }
  ChampionBadgePopupViewController& Open() {
    // Each call builds a new popup and overwrites the pointer, so a test that opens twice has to
    // dismiss and destroy the first one itself. The services are filled by position and must
    // follow the field order of ChampionBadgePopupServices.
    popup = std::make_shared<ChampionBadgePopupViewController>(
        bench.World(), kChampionBadgePopupViewBuilder,
        ChampionBadgePopupServices{analytics, badgeArt, Badge(), badgeClient, backend.Login().Clock(), pictures,
                                   *backend.Caches().PlayerCache, viewAssets,
                                   [this] {
                                     return std::make_shared<ChampionBadgeInfoPopupViewController>(
                                         bench.World(), kChampionBadgeInfoPopupViewBuilder,
                                         ChampionBadgeInfoPopupServices{pictures, *backend.Caches().PlayerCache,
                                                                        viewAssets, texts});
                                   },
                                   wallet.get(), bench.Wireframe(), texts});
    popup->Setup(
        [this] {
          // Logged when the popup runs its close action, which happens after the leaving effect
          // and not at the press.
          log->push_back("Close");
          opener->DismissViewController(popup);
        },
        "MainScreen");
    opener->PresentViewController(popup);
    bench.RunSeconds(0.5f);  // the enter effect
    return *popup;
  }
  ChampionBadgePopupView& View() { return *popup->TView(); }
  // The requests the popup asked for on `route` (the queue sends them one at a time).
  size_t Sent(const char* route) const {
    size_t count = 0;
    // The comparison adds 1 for a matching route and 0 otherwise. Requests count as soon as they
    // are asked for, before Deliver answers them.
    for (const auto& request : backend.AskedRequests()) count += request.route == route;
    return count;
  }
  // Which of claim, disabled claim, give up, tip, offer-ends tip, remaining time, last-chance title are shown.
  std::string Shown() {
    std::string shown;
    // The order of the names fixes the meaning of each digit: "1001000" is the claim button and
    // the tip, "0101000" the disabled claim and the tip.
    for (const char* name : {"BadgeClaim", "BadgeClaimDisabled", "BadgeGiveUp", "BadgeTip", "BadgeOfferEndsTip",
                             "BadgeTimeRemaining", "BadgeLastChanceTitle"}) {
      shown += bench.IsVisible(name) ? "1" : "0";
    }
    return shown;
  }

  testing_shop::RecordingPiggyBankAnalytics analytics;
  assets::ChampionBadgeAssetsFactory badgeArt;
  std::shared_ptr<testing_main_hub::RecordingWallet> wallet;
  // Needed only because the badge client takes a shop client. Members are built in declaration
  // order, so it has to stay above badgeClient.
  metagame::ShopClient shopClient{backend.Login().Player(),
                                  backend.Client(),
                                  backend.Queue(),
                                  *backend.Caches().PlayerCache,
                                  *backend.Caches().ShopCache,
                                  *backend.Caches().OneTimeOfferCache,
                                  *backend.Caches().InventoryCache,
                                  *backend.Caches().BagCache,
                                  backend.Analytics(),
                                  backend.Login().Runtime()};
  metagame::ChampionBadgeClient badgeClient{backend.Queue(), *backend.Caches().ChampionBadgeCache,
                                            *backend.Caches().PlayerCache, shopClient};
  // Declared last so that it is released first, while the clients, art and wallet it refers to
  // still exist.
  std::shared_ptr<ChampionBadgePopupViewController> popup;
};

// With a badge of 1 to 10 gems, the cases sit on both sides of each bound: 0 is below the minimum,
// 1 is exactly at it, 9 is the last amount below the maximum, and 10 is full. At 0 the claim line
// names 10, the maximum, instead of the gems held.
TEST_F(ChampionBadgePopupTest, TheStatesFollowTheGemsBelowTheMinimumBelowTheMaximumAndFull) {
  struct Case {
    int gems;
    const char* shown;
    const char* claimLine;
  };
  for (const Case& c :
       {Case{0, "0101000",
             "champion_badge_popup_getting_give_you_upgrade_before_milestone(badge_level_1,10,badge_level_2)"},
        Case{1, "1001000", "champion_badge_popup_getting_give_you_upgrade(badge_level_1,1,badge_level_2)"},
        Case{9, "1001000", "champion_badge_popup_getting_give_you_upgrade(badge_level_1,9,badge_level_2)"},
        Case{10, "1000110", "champion_badge_popup_getting_give_you_upgrade(badge_level_1,10,badge_level_2)"}}) {
    LoadBadge(1, c.gems);
    Open();
    EXPECT_EQ(Shown(), c.shown) << c.gems;
    EXPECT_EQ(bench.TextOf("BadgeClaimLine"), c.claimLine) << c.gems;
    // The tip and the increase texts depend on the level and not on the gems, so one expectation
    // serves every case.
    EXPECT_EQ(bench.TextOf("BadgeTip"), "champion_badge_popup_tip_waitforget(10)");
    EXPECT_EQ(bench.TextOf("BadgeMaxGemsIncrease"), "champion_badge_popup_max_gems_increase(20)");
    EXPECT_EQ(bench.TextOf("BadgeGemsPerPointIncrease"), "champion_badge_popup_gems_per_point_increase(2)");
    EXPECT_TRUE(bench.IsVisible("BadgeUpgradeSection"));
    EXPECT_TRUE(View()._backgroundCloseButton->Interactable());
    // Takes this case's popup down fully before the next pass overwrites the pointer.
    opener->DismissViewController(popup);
    popup->Destroy();
    popup.reset();
  }
  TakeLog();
  // The disabled claim explains itself.
  LoadBadge(1, 0);
  Open();
  ASSERT_TRUE(bench.Tap("BadgeClaimDisabled"));
  EXPECT_EQ(ToastText(), "champion_badge_disabled_button");
}

TEST_F(ChampionBadgePopupTest, AFullBadgeCountsDownWhenTheSecondsChange) {
  // 3725 seconds is 1 hour, 2 minutes and 5 seconds; the hour's advance below leaves 125 seconds,
  // which must read differently.
  LoadBadge(1, 10, 3725);
  Open();
  const std::string first = bench.TextOf("BadgeTimeRemaining");
  EXPECT_FALSE(first.empty());
  backend.Login().Clock().Advance(3600);
  // Moving the clock alone writes nothing; the countdown is rewritten when a frame raises Updated.
  bench.RunFrames(1);
  EXPECT_NE(bench.TextOf("BadgeTimeRemaining"), first);
}

// Level 5 has no level above it, so the popup compares the badge with itself and picks the texts
// without an upgrade. The 2 gems are below that level's minimum, which is why the line shows the
// maximum of 50.
TEST_F(ChampionBadgePopupTest, AtTheTopLevelTheUpgradeIsHiddenAndTheClaimLineUsesTheTopKeys) {
  LoadBadge(5, 2);
  Open();
  EXPECT_FALSE(bench.IsVisible("BadgeUpgradeSection"));
  EXPECT_EQ(bench.TextOf("BadgeClaimLine"), "champion_badge_popup_buying_give_you_before_milestone(badge_level_5,50)");
  // The top level's name runs on two lines, upper-cased.
  EXPECT_FALSE(bench.IsVisible("CurrentBadgeTitle"));
  EXPECT_EQ(bench.TextOf("CurrentBadgeTitleTwoLines"), "BADGE_LEVEL_5");
}

TEST_F(ChampionBadgePopupTest, AClaimIsSentOnceAndMovesThePopupToTheNextLevelAfterTheUpgrade) {
  LoadBadge(1, 4);
  Open();
  const int32_t gemsBefore = backend.Caches().PlayerCache->HardCurrency();
  // Drops the opening's entries, so that the exact match after the claim sees only what the claim
  // logged.
  TakeLog();
  ASSERT_TRUE(bench.Tap("BadgeClaim"));
  ASSERT_TRUE(bench.Tap("BadgeClaim"));  // waiting: ignored
  EXPECT_EQ(Sent(metagame::ChampionBadgeClient::kClaimFreeRoute), 1u);
  backend.Deliver();
  // The claim moves the badge to the next level of the player's highest tour.
  EXPECT_THAT(TakeLog(),
              ElementsAre("ChampionBadgeClaimedFree(2, " + Badge().Group() + ", " + Badge().TourId() + ", false)",
                          "GemsVariation(4, ChampionBadge)"));
  EXPECT_EQ(backend.Caches().PlayerCache->HardCurrency(), gemsBefore + 4);
  // Deliver runs the success handler, which disables the claim buttons until the upgrade's last
  // callback.
  EXPECT_FALSE(View()._enabledClaimFreeButton->Interactable());
  // Runs slightly past the animation's length, so the gem, refresh and end callbacks have all
  // fired.
  bench.RunSeconds(kChampionBadgeUpgradeSeconds + 0.1f);
  // The wallet entry was not in the log taken right after the answer, which shows that the gems
  // wait for the animation's signal.
  EXPECT_THAT(TakeLog(), ElementsAre("Wallet.Gems"));
  EXPECT_TRUE(View()._enabledClaimFreeButton->Interactable());
  // The popup now paints level 2 below its minimum, so the line shows that level's maximum of 20.
  EXPECT_EQ(bench.TextOf("BadgeClaimLine"),
            "champion_badge_popup_getting_give_you_upgrade_before_milestone(badge_level_2,20,badge_level_3)");
  // A claim after the upgrade is sent again.
  LoadBadge(2, 5);
  // Raised directly because the popup was last painted below the minimum and still shows the
  // disabled claim; LoadBadge changed only the cache.
  popup->TView()->ClaimClicked.Raise();
  EXPECT_EQ(Sent(metagame::ChampionBadgeClient::kClaimFreeRoute), 2u);
}

TEST_F(ChampionBadgePopupTest, AFailedClaimLeavesThePopupAsItWasAndAllowsAnother) {
  LoadBadge(1, 4);
  Open();
  // The error is set up before the tap, so it is ready when the claim is delivered.
  backend.Answer(metagame::ChampionBadgeClient::kClaimFreeRoute,
                 testing_support::FakeBackend::Reply::Error("ZET-500", "no"));
  ASSERT_TRUE(bench.Tap("BadgeClaim"));
  backend.Deliver();
  EXPECT_EQ(Badge().Level(), 1);
  EXPECT_EQ(bench.TextOf("BadgeClaimLine"),
            "champion_badge_popup_getting_give_you_upgrade(badge_level_1,4,badge_level_2)");
  // Pressed as such: the failure may have put the queue's own message over the popup.
  View()._enabledClaimFreeButton->Press();
  // A second request proves that the failure cleared the waiting flag; otherwise the press would
  // be ignored and the count stay at 1.
  EXPECT_EQ(Sent(metagame::ChampionBadgeClient::kClaimFreeRoute), 2u);
}

// The badge is full and live when opened, then expires while the popup is on screen, so the last
// chance is reached through the frame update and not through Setup.
TEST_F(ChampionBadgePopupTest, AnExpiredBadgeUsesItsLastChanceOnceAndLeavingUnclaimedLosesIt) {
  LoadBadge(1, 10, 60);
  Open();
  EXPECT_EQ(Shown(), "1000110");
  TakeLog();
  backend.Login().Clock().Advance(61);
  // The first frame uses the chance; the other two would send it again if the used mark were not
  // respected, and the count below would exceed 1.
  bench.RunFrames(3);
  // Claim, give-up and the last-chance title, with no countdown: expiry takes precedence over the
  // full state although 10 gems are still held.
  EXPECT_EQ(Shown(), "1010001");
  EXPECT_TRUE(popup->IsLastChance());
  EXPECT_FALSE(View()._backgroundCloseButton->Interactable());
  EXPECT_EQ(Sent(metagame::ChampionBadgeClient::kUseLastChanceRoute), 1u);
  EXPECT_THAT(TakeLog(), ElementsAre("ChampionBadgeLastChanceSeen(1, " + Badge().Group() + ", Tour1)"));
  // The background no longer closes it; the give-up button does, once.
  View()._backgroundCloseButton->Press();
  EXPECT_THAT(TakeLog(), IsEmpty());
  ASSERT_TRUE(bench.Tap("BadgeGiveUp"));
  // Follows the give-up press with no time run between them, so the popup is still leaving and
  // Close runs a second time.
  popup->Back();
  const std::vector<std::string> left = TakeLog();
  // Counts one entry instead of matching the whole log, since only the number of lost-chance
  // reports matters here.
  EXPECT_EQ(std::count(left.begin(), left.end(), "ChampionBadgeLastChanceLost(1, " + Badge().Group() + ", Tour1)"), 1);
}

TEST_F(ChampionBadgePopupTest, ClosingAfterALastChanceClaimLosesNothing) {
  LoadBadge(1, 10, 60);
  // The clock passes the expiry before the popup exists, so here Setup itself finds the badge
  // expired.
  backend.Login().Clock().Advance(61);
  Open();
  ASSERT_TRUE(popup->IsLastChance());
  ASSERT_TRUE(bench.Tap("BadgeClaim"));
  backend.Deliver();
  TakeLog();
  // Leaves before the upgrade repaints the popup, so it is still in the last-chance state and only
  // the recorded claim holds the report back.
  popup->Back();
  bench.RunSeconds(1.0f);
  EXPECT_THAT(TakeLog(), Not(Contains(::testing::StartsWith("ChampionBadgeLastChanceLost"))));
}

TEST_F(ChampionBadgePopupTest, PresentingReportsTheOpeningPutsTheWalletOnAndTheInfoPopupShowsTheBadge) {
  LoadBadge(1, 4);
  Open();
  // The match is ordered: the opening is reported before the wallet goes on. A live badge uses
  // AddOnView and not the static placement.
  EXPECT_THAT(TakeLog(), ElementsAre("ChampionBadgePopupOpened(1, " + Badge().Group() + ", Tour1, MainScreen)",
                                     "Wallet.AddOnView"));
  ASSERT_TRUE(bench.Tap("BadgeInfo"));
  ASSERT_NE(popup->PresentedViewController(), nullptr);
  EXPECT_EQ(bench.TextOf("InfoBadgeName"), backend.Caches().PlayerCache->Name());
  ASSERT_TRUE(bench.Tap("InfoBadgeClose"));
  // Gives the info popup time to leave before checking that nothing is presented over the badge
  // popup.
  bench.RunSeconds(1.0f);
  EXPECT_EQ(popup->PresentedViewController(), nullptr);
}

// ---- The gem bar ----

TEST_F(ChampionBadgePopupTest, TheGemBarPlacesItsPartsByTheClampedFractions) {
  // The badge serves only to open a popup that has a bar; each case then sets the bar up directly
  // with its own numbers.
  LoadBadge(1, 4);
  Open();
  ChampionBadgeProgressBarView& bar = *View()._championBadgeProgressBarView.Get();
  const float width = kChampionBadgeBarWidth;
  const auto x = [](const engine::Weak<ui::RectTransform>& rect) { return rect->AnchoredPosition().x; };
  struct Case {
    int gems, min, max;
    bool dent, enabled;
    float balloonFraction;
  };
  // The fraction is gems over maximum, clamped: 5 of 10 gives 0.5, 15 of 10 stays at 1, and a
  // maximum of 0 gives 0 without dividing. The dent is hidden when the minimum equals the maximum,
  // as in 10/10 and 0/0. The enabled fill needs gems at or above the minimum, so 1 against 2 uses
  // the disabled one and 3 against 0 the enabled one.
  for (const Case& c :
       {Case{5, 2, 10, true, true, 0.5f}, Case{1, 2, 10, true, false, 0.1f}, Case{15, 2, 10, true, true, 1.0f},
        Case{3, 10, 10, false, false, 0.3f}, Case{3, 0, 0, false, true, 0.0f}}) {
    bar.Setup(c.gems, c.min, c.max);
    // The balloon keeps 15 units from each end: fraction 0 puts it at 15 and fraction 1 at width
    // minus 15.
    const float expected = 15.0f + (width - 30.0f) * c.balloonFraction;
    EXPECT_NEAR(ui::RectTransform::Of(bar._balloon->GetGameObject())->AnchoredPosition().x, expected, 0.01f) << c.gems;
    EXPECT_EQ(bar._checkpoint->GetGameObject().ActiveSelf(), c.dent) << c.gems << "/" << c.min << "/" << c.max;
    EXPECT_EQ(bar._minGemsHolder->GetGameObject().ActiveSelf(), c.dent);
    // Guards the division by the maximum, which is 0 in the last case. For 2 of 10 the checkpoint
    // sits at a fifth of the travel.
    if (c.dent) {
      EXPECT_NEAR(x(bar._checkpoint), 15.0f + (width - 30.0f) * c.min / c.max, 0.01f);
    }
    EXPECT_EQ(bar._fillBarEnabled->GetGameObject().ActiveSelf(), c.enabled);
    EXPECT_EQ(bar._fillBarDisabled->GetGameObject().ActiveSelf(), !c.enabled);
    const engine::Weak<ui::RectTransform>& used = c.enabled ? bar._fillBarEnabled : bar._fillBarDisabled;
    // The right edge is a negative inset: -(width - 15) at fraction 0, minus half the width at
    // 0.5, and -15 at fraction 1.
    EXPECT_NEAR(used->OffsetMax().x, -((width - 15.0f) + (15.0f - (width - 15.0f)) * c.balloonFraction), 0.01f);
  }
}

}  // namespace
}  // namespace progression
