// The daily quests popup on the screen bench over the fake backend: every
// row kind and the quest bag panel, a coin claim whose points count up the
// bar under the frame loop, two claims in a row on one base, a claim that
// fills the bag, a bag reward and the victory bag through the bag opening
// screen (and a failed request that ends its claim), a reward of no kind,
// and the reroll through its confirmation, cancelled and confirmed.

#include "ui/screens/progression/quests_popup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/models/bags_config.h"
#include "testing/fixtures/fixture_login.h"
#include "ui/screens/economy/tooltip_bag_content_view.h"
#include "ui/screens/progression/quests_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Json;
using testing::QuestFields;
using testing::Reply;

// Drives the real controller and view on the bench. Host actions, wallet calls and the bag
// screen's dismissal go to one shared log, so a test can check their order as well as their
// content.
class QuestsPopupTest : public testing::QuestsBench {
 protected:
  QuestsPopupTest() {
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    // Drops what presenting the opener logged, so that a test sees only what the popup adds.
    TakeLog();
  }
  ~QuestsPopupTest() override {
    // The popup is null in a test that never called Open.
    if (popup) popup->Destroy();
  }

  // Takes the backend's own bags config unless a test passes another. Quests and chests are loaded
  // before this call, since presenting the popup builds the list and the bar from the caches.
  void Open(const metagame::IBagsConfig* bags_config = nullptr) {
    const auto& caches = backend.Caches();
    const auto& configs = backend.Configs();
    if (!bags_config) bags_config = configs.BagsConfig().get();
    popup = std::make_shared<QuestsPopupViewController>(
        bench.World(), kQuestsPopupViewBuilder,
        QuestsPopupServices{bench.Wireframe(), factory, *caches.BagCache, Quests(), *caches.PlayerCache,
                            *caches.PremiumCache, *caches.SeasonCache, *questsClient, *bagsClient, bagAssets,
                            itemAssets, *configs.ItemsConfig(), *configs.ToursConfig(), *bags_config,
                            *configs.QuestsConfig(), backend.Analytics(), backend.Login().Clock(), texts});
    popup->Setup([this] { log->push_back("CollectQuestsBag"); }, [this] { log->push_back("Close"); });
    // Set before the popup is presented; without it rewards would go to the controller's null
    // animator and leave no trace in the log.
    popup->SetCurrencyAnimator(wallet);
    opener->PresentViewController(popup);
  }
  QuestsPopupView& View() { return *popup->TView(); }
  ui::RecyclingList& List() { return *View()._scroller->_scroller.Get(); }
  QuestViewCell* Row(int i) { return RowOf<QuestViewCell>(List(), i); }
  // Looks only among the visible cells and skips those that are not quest rows, such as section
  // titles. Tests call it again after a rebuild rather than keep the row, because a recycled cell
  // may show another quest by then.
  QuestViewCell* RowOfQuest(const std::string& id) {
    for (ui::RecyclingListCell* cell : List().VisibleCells()) {
      auto* row = dynamic_cast<QuestViewCell*>(cell);
      if (row && row->QuestId() == id) return row;
    }
    return nullptr;
  }
  std::string BarText() { return View()._questsBagProgressLabel->GetText(); }
  float BarWidth() { return ui::RectTransform::Of(View()._questsProgressBarFill->GetGameObject())->SizeDelta().x; }
  // Routes sent so far with the given prefix.
  std::vector<std::string> Sent(const std::string& route) {
    std::vector<std::string> bodies;
    for (const auto& sent : backend.SentRequests()) {
      // The whole route has to match. The bodies keep the order of the requests.
      if (sent.route == route) bodies.push_back(sent.body.dump());
    }
    return bodies;
  }
  // Long enough for the claims in these tests to finish their flights; tests that check a state
  // halfway run shorter times.
  void Fly() { bench.RunSeconds(4.0f); }

  testing::RecordingCurrencyAnimator wallet{log};
  std::shared_ptr<QuestsPopupViewController> popup;
};

TEST_F(QuestsPopupTest, ListsEveryRowKindAndTheQuestBag) {
  LoadChests(VictoryBag(-10, 12), 40);
  // The quests are given out of display order, and the second list holds one that expired
  // unclaimed, so the order of the rows has to come from the list itself.
  LoadQuests({{"open", 1, 3}, {"ready", 3, 3}, {"done", 3, 3, {{"softCurrency", 5}}, true}},
             {{"old", 3, 3, {{"softCurrency", 5}}, false, false, -10}});
  Open();
  EXPECT_EQ(List().NumberOfCells(), 6);  // victory bag, title, old, ready, open, done
  EXPECT_NE(RowOf<QuestsSectionTitleView>(List(), 1), nullptr);
  EXPECT_EQ(Row(2)->QuestId(), "old");
  EXPECT_EQ(BarText(), "40/50");
  // The padding takes 5 from each side, hence the 10, and 40 of 50 points fill 0.8 of the rest.
  EXPECT_FLOAT_EQ(BarWidth(), (kQuestsBagBarWidth - 10.0f) * 0.8f);
  EXPECT_FALSE(View()._questsBagProgressOutline->ActiveSelf());
  // The test texts return the key with its arguments in brackets, so this shows that tour number 1
  // reached the label.
  EXPECT_EQ(View()._questsBagTourLabel->GetText(), "tour_label(1)");
}

TEST_F(QuestsPopupTest, TwoClaimsCountTheBarOnFromTheFirstBaseAndRebuildOnceAtTheEnd) {
  LoadChests(VictoryBag(-10, 2), 10);
  LoadQuests({{"a", 3, 3, {{"softCurrency", 7}}}, {"b", 3, 3, {{"hardCurrency", 2}}}});
  Open();
  // Read before the claims, because the log entry gives the balance the fly-in starts from.
  const int32_t coins = static_cast<int32_t>(backend.Caches().PlayerCache->SoftCurrency());
  // Taken from the loaded quest rather than written as a number, so the sums below follow the
  // fixture.
  const int32_t each = Quests().ActiveQuests()[0]->Rewards.QuestChestPoints;
  ASSERT_GT(each, 0);
  RowOfQuest("a")->ClaimButtonClicked();
  // Short enough that the first claim is still running when the second starts, which is what makes
  // them share one base.
  bench.RunSeconds(0.5f);
  RowOfQuest("b")->ClaimButtonClicked();
  EXPECT_THAT(popup->ClaimsInProgress(), ElementsAre("a", "b"));
  EXPECT_EQ(popup->BarCache().Base, 10);
  // The second claim only adds to Final. A second Set would have restarted the count and lost the
  // first claim's points.
  EXPECT_EQ(popup->BarCache().Final, 10 + 2 * each);
  EXPECT_THAT(TakeLog(), ElementsAre("Coins(" + std::to_string(coins) + "+7)", ::testing::StartsWith("Gems(")));
  // The list keeps its old rows while the claims fly.
  EXPECT_FALSE(RowOfQuest("a")->_claimButton->GetGameObject().ActiveSelf());
  // Stops partway: some points have landed, but not all of both claims.
  bench.RunSeconds(1.2f);
  EXPECT_GT(popup->BarCache().Accumulator, 0);
  EXPECT_LT(popup->BarCache().Current(), popup->BarCache().Final);
  Fly();
  EXPECT_THAT(popup->ClaimsInProgress(), IsEmpty());
  // The steps of the two flights add up to exactly the points of the two claims, so the final draw
  // does not make the bar jump.
  EXPECT_EQ(popup->BarCache().Current(), popup->BarCache().Final);
  EXPECT_EQ(BarText(), std::to_string(10 + 2 * each) + "/50");
  EXPECT_EQ(View().RunningAnimators(), 0u);
  // Rebuilt: both rows claimed, short.
  EXPECT_EQ(View()._scroller->CellSize(List(), 2), 78.0f);
  EXPECT_EQ(View()._scroller->CellSize(List(), 3), 78.0f);
  // The claims are queued one after the other.
  backend.Deliver();
  backend.Deliver();
  EXPECT_EQ(Sent(metagame::QuestsClient::kClaimQuestRoute).size(), 2u);
}

TEST_F(QuestsPopupTest, ASecondTapOnAClaimBeforeItsRowHidesTheButtonClaimsNothing) {
  LoadChests(VictoryBag(-10, 2), 10);
  LoadQuests({{"a", 3, 3, {{"softCurrency", 7}}}});
  Open();
  const int64_t coins = backend.Caches().PlayerCache->SoftCurrency();
  QuestViewCell* row = RowOfQuest("a");
  row->ClaimButtonClicked();
  // No frame runs between the two taps, so the row is still the old one and the set of running
  // claims has to refuse the second.
  row->ClaimButtonClicked();
  Fly();
  // After the claim, from the rebuilt list too.
  ASSERT_THAT(popup->ClaimsInProgress(), IsEmpty());
  // The set is empty by now, so it cannot be what stops this tap; the quest itself must no longer
  // be open to a claim.
  if (QuestViewCell* again = RowOfQuest("a")) again->ClaimButtonClicked();
  backend.Deliver();
  EXPECT_EQ(Sent(metagame::QuestsClient::kClaimQuestRoute).size(), 1u);
  // The reward is added once, and the single log entry below shows that it also flew once.
  EXPECT_EQ(backend.Caches().PlayerCache->SoftCurrency(), coins + 7);
  EXPECT_THAT(TakeLog(), ElementsAre("Coins(" + std::to_string(coins) + "+7)"));
}

TEST_F(QuestsPopupTest, AClaimThatFillsTheBagOffersToCollectIt) {
  // One point short of the 50 the bag needs, so a claim worth at least one point fills it.
  LoadChests(VictoryBag(-10, 2), 49);
  LoadQuests({{"a", 3, 3, {{"softCurrency", 7}}}});
  Open();
  View()._questsBagButton->Press();
  EXPECT_THAT(TakeLog(), IsEmpty());  // not full: the info action
  RowOfQuest("a")->ClaimButtonClicked();
  Fly();
  // The key "tap_to_collect" after upper-casing, which replaces the numbers once the bag is full.
  EXPECT_EQ(BarText(), "TAP_TO_COLLECT");
  EXPECT_FLOAT_EQ(BarWidth(), kQuestsBagBarWidth - 10.0f);
  EXPECT_TRUE(View()._questsBagProgressOutline->ActiveSelf());
  // Clears the coin entry of the claim, so the next check sees only the tap on the bag.
  TakeLog();
  View()._questsBagButton->Press();
  EXPECT_THAT(TakeLog(), ElementsAre("CollectQuestsBag"));
}

TEST_F(QuestsPopupTest, ATapOnABagNotYetFullShowsItsContentsUntilThePopupGoes) {
  // The fixture's match bags with one of the quest bag's type.
  core::Json content = testing_support::FixtureFile("bags_rest")["content"];
  content["match"] = testing_support::FixtureFile("bags_match")["content"]["match"];
  // The quest bag is of type q_small. It borrows the contents of silver, because without a match
  // bag config of its type no tooltip would be made.
  content["match"]["subType"]["q_small"] = content["match"]["subType"]["silver"];
  metagame::BagsConfig bags;
  bags.UpdateConfig({{"content", content}});
  // The tooltip's template comes with the economy screens' bundle.
  if (!bench.World().HasTemplate(economy::kTooltipBagContentViewBuilder)) {
    bench.World().RegisterTemplate(economy::kTooltipBagContentViewBuilder,
                                   &economy::TooltipBagContentView::BuildTemplate);
  }
  LoadChests(VictoryBag(-10, 2), 20);
  LoadQuests({{"a", 1, 3}});
  Open(&bags);
  View()._questsBagButton->Press();
  ASSERT_EQ(View()._tooltipHolder->ChildCount(), 1);
  EXPECT_NE(View()._tooltipHolder->GetChild(0).GetComponent<economy::TooltipBagContentView>(), nullptr);
  // An empty log shows that the tap did not run the collect action.
  EXPECT_THAT(TakeLog(), IsEmpty());
  popup->Dismiss();
  // The children are counted after one frame, so the test does not demand that they are gone as
  // soon as Dismiss returns.
  bench.RunFrames(1);
  EXPECT_EQ(View()._tooltipHolder->ChildCount(), 0);
}

TEST_F(QuestsPopupTest, ABagRewardOpensThroughTheBagScreenThenItsPointsFlyIn) {
  LoadChests(VictoryBag(-10, 2), 10);
  LoadQuests({{"a", 3, 3, {{"chests", {{"silver", 1}}}}}});
  Open();
  RowOfQuest("a")->ClaimButtonClicked();
  // The factory records the opening, and the test plays the screen's part by calling its dismiss
  // action itself.
  ASSERT_EQ(factory.bagOpenings.size(), 1u);
  auto& screen = *factory.bagOpenings[0];
  EXPECT_EQ(screen.open().AssetBagType(), "silver");
  // The answer has to be in place before the deliveries below reach the bag request.
  backend.Answer(metagame::BagsClient::kOpenPendingChestRoute,
                 Reply::Success({{"openingChestId", "o1"},
                                 {"reward", {{"softCurrency", 3}, {"hardCurrency", 1}, {"items", Json::array()}}}}));
  backend.Deliver();  // the claim, then the bag queued behind it
  backend.Deliver();
  ASSERT_TRUE(screen.dismiss);
  // The answer alone does not end the claim: its points only fly once the bag screen is dismissed.
  EXPECT_EQ(popup->ClaimsInProgress().size(), 1u);
  TakeLog();
  screen.dismiss();
  // The bag's contents reach the wallet after the dismissal, gems before coins, each with the
  // balance it starts from.
  EXPECT_THAT(TakeLog(), ElementsAre("BagOpen.Dismiss", "Gems(339+1)", "Coins(12497+3)"));
  Fly();
  EXPECT_THAT(popup->ClaimsInProgress(), IsEmpty());
}

TEST_F(QuestsPopupTest, TheVictoryBagOpensGoldAndAFailedRequestEndsItsClaim) {
  LoadChests(VictoryBag(-10, 12), 10);
  LoadQuests({});
  Open();
  // The victory bag is the first row even when there are no quests.
  Row(0)->ClaimButtonClicked();
  ASSERT_EQ(factory.bagOpenings.size(), 1u);
  EXPECT_THAT(popup->ClaimsInProgress(), ElementsAre("victoryBag"));
  EXPECT_EQ(factory.bagOpenings[0]->open().AssetBagType(), "gold");
  backend.Answer(metagame::BagsClient::kOpenVictoryChestRoute, Reply::Error("500"));
  backend.Deliver();
  // No frames are run here: a failed claim has no points to fly, so it leaves the set as soon as
  // the answer arrives.
  EXPECT_THAT(popup->ClaimsInProgress(), IsEmpty());
  // The error code is passed to the text as its argument, so it shows in the brackets.
  EXPECT_EQ(ToastText(), "generic_error(500)");

  // Without an available victory bag a claim does nothing.
  LoadChests(VictoryBag(3600, 0), 10);
  // Called on the controller directly, so that its own check is tested rather than the state of
  // the row's button.
  popup->ClaimVictoryBag({});
  EXPECT_THAT(popup->ClaimsInProgress(), IsEmpty());
  EXPECT_EQ(factory.bagOpenings.size(), 1u);
}

TEST_F(QuestsPopupTest, ARewardOfNoKindEndsItsClaimAtOnce) {
  // An empty reward object gives the reward type Null, which has no effect to wait for.
  LoadQuests({{"a", 3, 3, Json::object()}});
  Open();
  RowOfQuest("a")->ClaimButtonClicked();
  EXPECT_THAT(popup->ClaimsInProgress(), IsEmpty());
  // The claim is still sent, because the request goes out before the reward type is looked at.
  EXPECT_EQ(Sent(metagame::QuestsClient::kClaimQuestRoute).size(), 1u);
}

TEST_F(QuestsPopupTest, ARerollGoesThroughTheConfirmation) {
  LoadQuests({{"a", 1, 3}});
  Open();
  RowOfQuest("a")->RerollButtonClicked();
  ASSERT_EQ(factory.rerollPopups.size(), 1u);
  QuestRerollPopupView& confirm = *factory.rerollPopups[0]->TView();
  EXPECT_EQ(confirm._textMainMessage->GetText(), "quests_reroll_message(quest_name_t_a())");
  // The limit comes from the loaded config, so the expected text covers both the singular and the
  // counted form.
  const int max = Quests().MaxNumberOfRerolls();
  EXPECT_EQ(confirm._textSubMessage->GetText(),
            max == 1 ? "quests_reroll_disclaimer_singular" : "quests_reroll_disclaimer(" + std::to_string(max) + ")");
  // Back cancels after the exit effect: the reroll button returns, nothing is sent.
  factory.rerollPopups[0]->Back();
  // Lets the exit effect end; the row gets its button back only after it.
  bench.RunSeconds(1.0f);
  EXPECT_TRUE(RowOfQuest("a")->_rerollButton->GetGameObject().ActiveSelf());
  EXPECT_THAT(Sent(metagame::QuestsClient::kRerollQuestRoute), IsEmpty());

  // Opens a second popup after the cancelled one, which shows that cancelling leaves the quest
  // free to be rerolled.
  RowOfQuest("a")->RerollButtonClicked();
  ASSERT_EQ(factory.rerollPopups.size(), 2u);
  factory.rerollPopups[1]->TView()->OnConfirmButtonClick();
  bench.RunSeconds(1.0f);
  // One body in total: the cancelled attempt sent nothing, and the confirmed one names the quest.
  EXPECT_THAT(Sent(metagame::QuestsClient::kRerollQuestRoute), ElementsAre(Json{{"questId", "a"}}.dump()));
  EXPECT_TRUE(RowOfQuest("a")->_loadingModal->IsActive());  // rerolled: waits for the answer
}

TEST(QuestRerollDisclaimerTest, TheLimitOfOneIsSingular) {
  // The limit, not the count used, picks the text.
  testing_screens::ScreenBench bench;
  // This test has no fixture, so it registers the view templates on its own bench before it builds
  // a popup.
  RegisterViewBuilders(bench.World());
  testing::ArgumentTexts texts;
  for (const auto& [limit, text] : std::vector<std::pair<int, std::string>>{{1, "quests_reroll_disclaimer_singular"},
                                                                            {2, "quests_reroll_disclaimer(2)"},
                                                                            {5, "quests_reroll_disclaimer(5)"}}) {
    QuestRerollPopupViewController popup(bench.World(), kQuestRerollPopupViewBuilder, texts);
    // The second argument stays at 1 while the limit changes, so a text built from the wrong one
    // of the two would fail for 2 and 5.
    popup.Setup("Quest", 1, limit, nullptr, nullptr);
    EXPECT_EQ(popup.TView()->_textSubMessage->GetText(), text);
    popup.Destroy();
  }
}

}  // namespace
}  // namespace progression
