// The battle pass's quests tab inside the real hub on the screen bench over
// the fake backend, with the hub's hooks recorded as a fake season bar: a
// claim flies its season points into the bar step by step between the
// start and end hooks; a claim worth no points flies nothing; two claims in
// a row; the victory bag's score only with the premium switch on; a bag
// reward over the hub and a failed request; the season's end; the badge.

#include "ui/screens/progression/quests_tab_item_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "ui/screens/progression/battle_pass_test_support.h"
#include "ui/screens/progression/battle_pass_view_templates.h"
#include "ui/screens/progression/quests_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Json;
using testing::Reply;

// Ignores each request, never runs a callback and returns empty rewards. That is enough here,
// because the tests load seasons straight into the SeasonCache.
class NullSeasonClient final : public metagame::ISeasonClient {
 public:
  void UpdateSeasons(std::function<void(const core::Json&)>,
                     std::function<void(const std::string&, const core::Json&)>) override {}
  void SkipPendingMilestones(metagame::PlayerSeason&, std::function<void()>) override {}
  metagame::ClaimedReward ClaimNextFreeMilestone(metagame::PlayerSeason&, std::function<void()>,
                                                 std::function<void(const std::string&)>) override {
    return {};
  }
  metagame::ClaimedReward ClaimNextPremiumMilestone(metagame::PlayerSeason&, std::function<void()>,
                                                    std::function<void(const std::string&)>) override {
    return {};
  }
  void RefreshSeason() override {}
};

const engine::Vector3 kBarTarget{300.0f, 900.0f, 0.0f};

// Builds a real hub around the tab under test. The start and end hooks write to the shared log
// while the step points go to `steps`, so tests can match the log exactly without knowing how a
// flight is divided into steps.
class QuestsTabTest : public testing::QuestsBench {
 protected:
  QuestsTabTest() {
    // This bag is not ready to claim: the badge test counts 1 with it, and 2 after loading
    // VictoryBag(-10, 12).
    LoadChests(VictoryBag(3600, 0));
    Seasons().Load({{"currentSeason", testing::SeasonJson("S3", 3, {.tiers = {1, 1, 1, 1}, .score = 5})}});
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
  }
  ~QuestsTabTest() override {
    // The hub is null when a test never opened it or has already reset it.
    if (hub) hub->Destroy();
  }
  metagame::SeasonCache& Seasons() { return *backend.Caches().SeasonCache; }

  // The hub with the quests tab alone (index 0), over the opener.
  void Open() {
    const auto& caches = backend.Caches();
    const auto& configs = backend.Configs();
    hub = std::make_shared<BattlePassViewController>(
        bench.World(), kBattlePassViewBuilder,
        BattlePassServices{[this] { return Seasons().CurrentSeasonToUpdate(); }, Seasons(), Quests(), seasonClient,
                           stateHandler, bench.Screens(), texts, bench.AudioPlayer()},
        BattlePassViewController::TabOption::Rewards);
    tab = std::make_shared<QuestsTabItemViewController>(
        bench.World(), kQuestsTabItemViewBuilder,
        QuestsTabServices{[this]() -> const metagame::PlayerSeason* { return Seasons().CurrentSeason(); },
                          bench.Wireframe(), Quests(), *caches.PlayerCache, *caches.PremiumCache, *caches.BagCache,
                          *bagsClient, *questsClient, bagAssets, itemAssets, *configs.ItemsConfig(),
                          *configs.BagsConfig(), *configs.QuestsConfig(), factory, backend.Analytics(),
                          backend.Login().Clock(), wallet, bench.AudioPlayer(), texts});
    // Set before the tab joins the hub, and in place of HooksOf, so claims in these tests reach
    // the recorders and not the hub's real bar.
    tab->SetHooks({[] { return kBarTarget; }, [this] { log->push_back("Bar.Started"); },
                   [this](float step) { steps.push_back(static_cast<int>(step)); },
                   [this] { log->push_back("Bar.Completed"); }});
    hub->AddTab(tab, nullptr);
    opener->PresentViewController(hub);
    // Drops what opening the hub logged, so that a test's exact log match starts with its own
    // actions.
    TakeLog();
  }
  QuestsTabItemView& View() { return *tab->TView(); }
  ui::RecyclingList& List() { return *View()._scroller->_scroller.Get(); }
  QuestViewCell* RowOfQuest(const std::string& id) {
    // Only visible cells are searched: a quest scrolled out of sight gives null just as an unknown
    // id does, so the tests keep their quest lists short.
    for (ui::RecyclingListCell* cell : List().VisibleCells()) {
      auto* row = dynamic_cast<QuestViewCell*>(cell);
      if (row && row->QuestId() == id) return row;
    }
    return nullptr;
  }
  QuestViewCell* VictoryBagRow() { return RowOf<QuestViewCell>(List(), 0); }
  // Tests compare the sum because it must equal the claim's points, however many steps carry them.
  int StepsTotal() const { return std::accumulate(steps.begin(), steps.end(), 0); }
  // Long enough for the flights started by these tests to land; the checks that follow rely on
  // their end hooks having run.
  void Fly() { bench.RunSeconds(4.0f); }

  // These members are declared before the hub and tab and so are destroyed after them, which the
  // references held by both require.
  NullSeasonClient seasonClient;
  BattlePassStateHandler stateHandler{Seasons(), Quests(), nullptr};
  testing::RecordingCurrencyAnimator wallet{log};
  std::vector<int> steps;
  std::shared_ptr<BattlePassViewController> hub;
  std::shared_ptr<QuestsTabItemViewController> tab;
};

TEST_F(QuestsTabTest, AClaimFliesItsSeasonPointsIntoTheHubBarBetweenTheHooks) {
  SetPremium(true);
  // Quest "a" is finished at 3 of 3 and can be claimed; "b" at 1 of 3 cannot.
  LoadQuests({{"a", 3, 3, {{"softCurrency", 7}}}, {"b", 1, 3}});
  Open();
  // The rows take part in the hub's enter animation.
  EXPECT_NE(hub->TView()->_playableView->_director->GetGenericBinding(QuestsTabItemView::kRowsTrack), nullptr);
  const int32_t delta = Quests().ActiveQuests()[0]->Rewards.RewardTrackPoints;
  ASSERT_GT(delta, 0);
  // Read before the click, as the expected log entry is built from the balance the wallet starts
  // from plus the 7 coins of the reward.
  const int64_t coins = backend.Caches().PlayerCache->SoftCurrency();
  size_t sounds = 0;
  const engine::Subscription sound = View().PlayProgressSound.Subscribe([&sounds] { ++sounds; });
  RowOfQuest("a")->ClaimButtonClicked();
  // No frame has run since the click: the reward and the start hook come within it, while the end
  // hook waits for the flight.
  EXPECT_THAT(TakeLog(), ElementsAre("Coins(" + std::to_string(coins) + "+7)", "Bar.Started"));
  EXPECT_EQ(View().RunningAnimators(), 1u);
  EXPECT_THAT(tab->ClaimsInProgress(), ElementsAre("a"));
  Fly();
  EXPECT_EQ(StepsTotal(), delta);
  EXPECT_EQ(sounds, steps.size());  // a badge sound per step
  // The end hook is the one new entry, so the flight neither repeats the start nor pays the coins
  // again.
  EXPECT_THAT(TakeLog(), ElementsAre("Bar.Completed"));
  EXPECT_THAT(tab->ClaimsInProgress(), IsEmpty());
  EXPECT_EQ(View().RunningAnimators(), 0u);
  // Rebuilt: the claimed row is short.
  EXPECT_EQ(View()._scroller->CellSize(List(), 3), QuestsScrollView::kShortCellHeight);
}

TEST_F(QuestsTabTest, AClaimWorthNoSeasonPointsFliesNothingButRunsBothHooks) {
  // With the premium switch off this claim yields no points, so FinishClaimAnimation takes its
  // early way out.
  SetPremium(false);
  LoadQuests({{"a", 3, 3, {{"hardCurrency", 2}}}});
  Open();
  RowOfQuest("a")->ClaimButtonClicked();
  // All three entries appear without a frame being run, which shows that the claim began and ended
  // inside the click.
  EXPECT_THAT(TakeLog(), ElementsAre(::testing::StartsWith("Gems("), "Bar.Started", "Bar.Completed"));
  EXPECT_EQ(View().RunningAnimators(), 0u);
  EXPECT_THAT(tab->ClaimsInProgress(), IsEmpty());
  EXPECT_THAT(steps, IsEmpty());
}

TEST_F(QuestsTabTest, TwoClaimsInARowFlyTwiceAndEachEnds) {
  SetPremium(true);
  LoadQuests({{"a", 3, 3}, {"b", 3, 3}});
  Open();
  // One value stands for both quests, so the total below holds only while "a" and "b" are worth
  // the same points.
  const int32_t each = Quests().ActiveQuests()[0]->Rewards.RewardTrackPoints;
  RowOfQuest("a")->ClaimButtonClicked();
  // Short enough that the first flight is still in the air when the second claim is pressed, hence
  // two running animators.
  bench.RunSeconds(0.5f);
  RowOfQuest("b")->ClaimButtonClicked();
  EXPECT_EQ(View().RunningAnimators(), 2u);
  // The list keeps its rows while the claims fly.
  EXPECT_FALSE(RowOfQuest("b")->_claimButton->GetGameObject().ActiveSelf());
  Fly();
  EXPECT_EQ(StepsTotal(), 2 * each);
  const std::vector<std::string> hooks = TakeLog();
  // Counted and not matched in order, because the log also holds the entries of the rewards shown.
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "Bar.Started"), 2);
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "Bar.Completed"), 2);
  EXPECT_THAT(tab->ClaimsInProgress(), IsEmpty());
}

TEST_F(QuestsTabTest, TheVictoryBagFliesItsClaimScoreOnlyWithThePremiumSwitchOn) {
  const int32_t claim_score = backend.Configs().BagsConfig()->GetVictoryBagConfig().RewardTrackClaimScore;
  ASSERT_GT(claim_score, 0);
  // The second pass reuses the open hub with the switch off, so the tab must read the switch at
  // each claim and not once when it is built.
  for (const bool premium : {true, false}) {
    SetPremium(premium);
    LoadChests(VictoryBag(-10, 12));
    // With no quests loaded, the victory bag is the only claim, in row 0.
    LoadQuests({});
    if (!hub) Open();
    steps.clear();
    VictoryBagRow()->ClaimButtonClicked();
    ASSERT_FALSE(factory.bagOpenings.empty());
    // The factory keeps the openings of both passes, so the latest one belongs to this claim.
    auto& screen = *factory.bagOpenings.back();
    EXPECT_EQ(hub->PresentedViewController(), factory.bagOpenings.back()) << premium;
    EXPECT_EQ(screen.open().AssetBagType(), "gold");
    backend.Answer(
        metagame::BagsClient::kOpenVictoryChestRoute,
        Reply::Success({{"openingChestId", "o1"},
                        {"nextUnavailableUntil", testing::IsoUtc(testing_support::FixtureLogin::kNow + 3600)},
                        {"reward", {{"softCurrency", 3}, {"hardCurrency", 1}, {"items", Json::array()}}}}));
    backend.Deliver();
    // The claim goes on only when the bag screen is closed; the screen must have been given its
    // dismiss callback by now, after the answer was delivered.
    ASSERT_TRUE(screen.dismiss) << premium;
    // Clears what the opening logged, leaving only what closing the screen sets off for the match
    // below.
    TakeLog();
    screen.dismiss();
    Fly();
    // The same bag and the same answer serve both passes, so the difference in points comes from
    // the switch alone.
    EXPECT_EQ(StepsTotal(), premium ? claim_score : 0) << premium;
    // The order is the same in both passes: the screen closes, the currencies fly, then the two
    // hooks run. With the switch off nothing separates the hooks; with it on, the flight does.
    EXPECT_THAT(TakeLog(), ElementsAre("BagOpen.Dismiss", ::testing::StartsWith("Coins("),
                                       ::testing::StartsWith("Gems("), "Bar.Started", "Bar.Completed"))
        << premium;
    EXPECT_THAT(tab->ClaimsInProgress(), IsEmpty());
  }
}

TEST_F(QuestsTabTest, ABagRewardOpensOverTheHubAndAFailedRequestEndsItsClaim) {
  LoadQuests({{"a", 3, 3, {{"chests", {{"silver", 1}}}}}});
  Open();
  RowOfQuest("a")->ClaimButtonClicked();
  ASSERT_EQ(factory.bagOpenings.size(), 1u);
  // The screen opens on the click itself, before the backend has answered, which is why a failure
  // must also take it down again.
  EXPECT_EQ(hub->PresentedViewController(), factory.bagOpenings[0]);
  EXPECT_EQ(factory.bagOpenings[0]->open().AssetBagType(), "silver");
  backend.Answer(metagame::BagsClient::kOpenPendingChestRoute, Reply::Error("500"));
  backend.Deliver();
  backend.Deliver();
  // The reply's code travels through ClaimFailed into the text's argument, giving
  // generic_error(500).
  EXPECT_EQ(ToastText(), "generic_error(500)");
  EXPECT_THAT(tab->ClaimsInProgress(), IsEmpty());
  // The failed opening leaves no screen over the hub, so the list can be used again.
  EXPECT_EQ(hub->PresentedViewController(), nullptr);
}

TEST_F(QuestsTabTest, AfterTheSeasonsEndEveryClaimPressShowsTheBlockedMessage) {
  SetPremium(true);
  Json ended = testing::SeasonJson("S3", 3, {.tiers = {1, 1}});
  // Both dates lie before the bench's clock: the season is still the current one in the cache, but
  // it is over.
  ended["season"]["start"] = "2025-12-01T00:00:00Z";
  ended["season"]["end"] = "2025-12-31T00:00:00Z";
  Seasons().Load({{"currentSeason", ended}});
  LoadQuests({{"a", 3, 3}});
  Open();
  QuestViewCell* row = RowOfQuest("a");
  ASSERT_NE(row, nullptr);
  // The quest is finished at 3 of 3, so it is the season's end and not its progress that hides the
  // claim button.
  EXPECT_FALSE(row->_claimButton->GetGameObject().ActiveSelf());
  // The press goes to the list's blocked callback, set in the tab's constructor, and not to
  // ClaimIndividualQuest; no id enters the set.
  row->ClaimButtonOffClicked();
  EXPECT_EQ(ToastText(), "quest_blocked_by_end_season");
  EXPECT_THAT(tab->ClaimsInProgress(), IsEmpty());
}

TEST_F(QuestsTabTest, TheBadgeCountsTheVictoryBagOnceReady) {
  LoadQuests({{"a", 3, 3}, {"b", 1, 3}});
  Open();
  EXPECT_EQ(tab->GetName(), "quests_label");
  BattlePassTabCellView& cell = *tab->Tab();
  // Quest "a" alone counts: "b" is unfinished and the bag is not ready yet.
  EXPECT_EQ(cell._badgeLabels[0].Get()->GetText(), "1");
  LoadChests(VictoryBag(-10, 12));
  // No frame and no Present comes between: the bag cache change reaches OnOtherCacheChanged, which
  // updates the badge from 1 to 2.
  EXPECT_EQ(cell._badgeLabels[0].Get()->GetText(), "2");
}

}  // namespace
}  // namespace progression

namespace progression {
namespace {

TEST_F(QuestsTabTest, TheHubsHooksDriveItsRealBarAndDoNothingOnceItIsGone) {
  Open();
  // Unlike the other tests, this one takes the hooks made from the real hub and calls them
  // directly, with no claim behind them.
  const QuestsTabHooks hooks = QuestsTabItemViewController::HooksOf(hub);
  BattlePassProgressBarView& bar = *hub->TView()->_progressBar.Get();
  EXPECT_EQ(hooks.AnimationTarget(), hub->TView()->GetClaimAnimationTarget());
  const float before = bar.Score();
  hooks.ProgressBarAnimationStarted();
  hooks.ProgressBarAnimation(3.0f);
  // A step adds its points to the score already shown and does not replace it.
  EXPECT_FLOAT_EQ(bar.Score(), before + 3.0f);
  hooks.RewardPointsAnimationCompleted();

  opener->DismissViewController(hub);
  hub->Destroy();
  hub.reset();
  // Both the hub and the tab are released and a frame is run, so that nothing keeps the hub alive
  // and the weak pointer in the hooks can no longer be locked.
  tab.reset();
  bench.RunFrames(1);
  EXPECT_EQ(hooks.AnimationTarget(), engine::Vector3{});
  // There is nothing left to compare; the call passes by returning without touching the destroyed
  // hub.
  hooks.ProgressBarAnimation(1.0f);
}

}  // namespace
}  // namespace progression
