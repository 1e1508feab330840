// The quest progress banner under the frame loop: a quest reaching its
// target slides in, counts and fills to full, plays its completion once and
// slides out to destroy itself; a second progress while it shows restarts
// it with the quick stay and counts on; the two stays; and the bar held to
// its background.

#include "ui/screens/progression/quest_progress_notification_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/weak.h"
#include "ui/screens/progression/quests_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;

constexpr float kInnerWidth = kQuestBannerBarWidth - QuestProgressNotificationView::kBarInset;

class BannerTest : public testing::QuestsBench {
 protected:
  BannerTest() {
    banner = bench.World().Instantiate<QuestProgressNotificationView>(kQuestProgressNotificationViewBuilder);
    banner->texts = &texts;
    banner->SetCompletion([log = log] { log->push_back("Completion"); });
    subscriptions.push_back(banner->PlayTranslationSoundCallback.Subscribe([this] { log->push_back("Slide"); }));
    subscriptions.push_back(banner->PlayProgressSoundLoopCallback.Subscribe([this] { log->push_back("Point"); }));
    subscriptions.push_back(banner->PlayCompletionSoundCallback.Subscribe([this] { log->push_back("Complete"); }));
  }

  static metagame::QuestProgressInfo Progress(int32_t old_score, int32_t score, int32_t target) {
    auto quest = std::make_shared<metagame::Quest>();
    quest->TemplateId = "win_matches";
    quest->Score = score;
    quest->TargetScore = target;
    return {quest, old_score};
  }
  std::string BarText() { return banner->_questProgressBar->GetText(); }
  float FillWidth() { return ui::RectTransform::Of(banner->_progressBarFill->GetGameObject())->SizeDelta().x; }
  float BannerY() { return banner->_notification->AnchoredPosition().y; }
  bool CompletionShown() { return banner->_questCompleteAnimation->GetGameObject().ActiveSelf(); }
  // Runs `seconds` frame by frame, gathering every bar text shown.
  std::vector<std::string> CountFor(float seconds) {
    std::vector<std::string> texts_shown;
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      bench.RunFrames(1);
      if (!alive.Get()) break;
      if (texts_shown.empty() || texts_shown.back() != BarText()) texts_shown.push_back(BarText());
    }
    return texts_shown;
  }

  QuestProgressNotificationView* banner = nullptr;
  engine::Weak<QuestProgressNotificationView> alive{banner};
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(BannerTest, AQuestReachingItsTargetCountsFillsCompletesOnceAndRemovesItself) {
  alive = banner;
  banner->Setup(Progress(3, 5, 5));
  EXPECT_EQ(banner->_notificationText->GetText(), "quest_name_win_matches()");
  EXPECT_EQ(banner->_questProgress->GetText(), "+2");
  EXPECT_EQ(BarText(), "3/5");
  EXPECT_FLOAT_EQ(FillWidth(), kInnerWidth * 0.6f);
  EXPECT_FALSE(CompletionShown());

  banner->Show();
  EXPECT_TRUE(banner->IsShowing());
  bench.RunSeconds(QuestProgressNotificationView::kEnteringDuration);
  EXPECT_FLOAT_EQ(BannerY(), -1.5f * kQuestBannerHeight);
  EXPECT_THAT(*log, ElementsAre("Slide"));
  // The wait of 0.15 of the stay, then the count and the fill.
  EXPECT_THAT(CountFor(0.15f * 1.9f + 0.55f), ElementsAre("3/5", "4/5", "5/5"));
  EXPECT_FLOAT_EQ(FillWidth(), kInnerWidth);
  EXPECT_TRUE(CompletionShown());
  EXPECT_EQ(banner->_progressBarFill->GetSprite(), engine::Sprite::Named("quest_bar_fill_completed"));
  EXPECT_THAT(*log, ElementsAre("Slide", "Point", "Point", "Complete"));

  bench.RunSeconds(0.85f * 1.9f + 1.05f);
  EXPECT_EQ(alive.Get(), nullptr);
  EXPECT_THAT(*log, ElementsAre("Slide", "Point", "Point", "Complete", "Slide", "Completion"));
}

TEST_F(BannerTest, ShowStaysLongerThanQuickShow) {
  // In, stay, fill, out: 1 + 0.15 d + 0.5 + 0.85 d + 1 seconds.
  const std::vector<std::pair<bool, float>> cases = {{false, 2.5f + 1.9f}, {true, 2.5f + 1.0f}};
  for (const auto& [quick, total] : cases) {
    log->clear();
    banner = bench.World().Instantiate<QuestProgressNotificationView>(kQuestProgressNotificationViewBuilder);
    alive = banner;
    banner->SetCompletion([log = log] { log->push_back("Completion"); });
    banner->Setup(Progress(1, 2, 5));
    quick ? banner->QuickShow() : banner->Show();
    bench.RunSeconds(total - 0.1f);
    EXPECT_NE(alive.Get(), nullptr) << quick;
    bench.RunSeconds(0.2f);
    EXPECT_EQ(alive.Get(), nullptr) << quick;
    EXPECT_THAT(*log, ElementsAre("Completion")) << quick;
  }
}

TEST_F(BannerTest, ASecondProgressWhileShowingRestartsWithTheQuickStayAndCountsOn) {
  alive = banner;
  banner->Setup(Progress(1, 3, 10));
  banner->Show();
  bench.RunSeconds(1.0f + 0.15f * 1.9f + 0.6f);
  ASSERT_EQ(BarText(), "3/10");
  const float width = FillWidth();
  ASSERT_FLOAT_EQ(width, kInnerWidth * 0.3f);

  // The same quest again, set up with its first old score.
  banner->Setup(Progress(1, 6, 10));
  EXPECT_EQ(banner->_questProgress->GetText(), "+5");
  EXPECT_FLOAT_EQ(FillWidth(), width);  // grows on from here
  const std::vector<std::string> counted = CountFor(1.0f + 0.15f * 1.0f + 0.55f);
  EXPECT_EQ(counted.front(), "3/10");  // unchanged until the count restarts
  EXPECT_EQ(counted.back(), "6/10");
  EXPECT_TRUE(std::find(counted.begin(), counted.end(), "2/10") != counted.end());  // from the first old score
  EXPECT_FLOAT_EQ(FillWidth(), kInnerWidth * 0.6f);
  EXPECT_FALSE(CompletionShown());
  bench.RunSeconds(0.85f * 1.0f + 0.9f);
  EXPECT_NE(alive.Get(), nullptr);
  bench.RunSeconds(0.2f);
  EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(BannerTest, TheBarIsHeldToItsBackgroundAndOnlyLandingOnTheTargetCompletes) {
  alive = banner;
  // Above the target: held full, but no completion look, effect or sound.
  banner->Setup(Progress(4, 7, 5));
  EXPECT_FLOAT_EQ(FillWidth(), kInnerWidth * 0.8f);
  banner->QuickShow();
  bench.RunSeconds(1.0f + 0.15f + 0.55f);
  EXPECT_FLOAT_EQ(FillWidth(), kInnerWidth);
  EXPECT_FALSE(CompletionShown());
  EXPECT_NE(banner->_progressBarFill->GetSprite(), engine::Sprite::Named("quest_bar_fill_completed"));
  EXPECT_TRUE(std::find(log->begin(), log->end(), "Complete") == log->end());

  // A target of 0 is a full bar.
  auto* other = bench.World().Instantiate<QuestProgressNotificationView>(kQuestProgressNotificationViewBuilder);
  other->Setup(Progress(0, 0, 0));
  EXPECT_FLOAT_EQ(ui::RectTransform::Of(other->_progressBarFill->GetGameObject())->SizeDelta().x, kInnerWidth);
}

}  // namespace
}  // namespace progression
