// The banner handler over the fixture's quests and bags caches, with real
// quest banners in a real queue: pushed progress and victory-bag points
// become banners only once the player has played; a push for a quest whose
// banner still lives updates it; the enqueue-only phase holds banners until
// restored; one level of history for both behaviour pairs; Dispose drops the
// victory-bag points only.

#include "ui/screens/social/notification_banner_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/audio/audio_collection_factory.h"
#include "ui/screens/progression/quests_test_support.h"
#include "ui/screens/social/notification_banner_queue.h"

namespace social {
namespace {

using progression::QuestProgressNotificationView;

// Builds real banners in the bench's world and remembers them weakly in build order, so a test can
// tell that a banner was destroyed when its entry turns null.
class QuestBanners final : public INotificationViewFactory {
 public:
  explicit QuestBanners(engine::World& world) : world_(world) {}
  QuestProgressNotificationView* CreateQuestProgressNotificationView() override {
    auto* banner =
        world_.Instantiate<QuestProgressNotificationView>(progression::kQuestProgressNotificationViewBuilder);
    built.emplace_back(banner);
    return banner;
  }
  std::vector<engine::Weak<QuestProgressNotificationView>> built;

 private:
  engine::World& world_;
};

// Swallows what it is given and counts OnDisable calls, which shows when the handler retires a
// behaviour.
class CountingEnqueue final : public main_hub::INotificationEnqueueBehaviour {
 public:
  void Enqueue(main_hub::INotificationBannerQueue&, main_hub::BannerEvent) override {}
  void OnDisable() override { ++disabled; }
  int disabled = 0;
};

// Why these: a full show and a quick one of the quest banner, as it plays them.
constexpr float kFullShow =
    QuestProgressNotificationView::kEnteringDuration + QuestProgressNotificationView::kShowStayDuration +
    QuestProgressNotificationView::kProgressBarFillDuration + QuestProgressNotificationView::kHidingDuration;
// The same phases as the full show, with the long stay taken out and the short one put in.
constexpr float kQuickShow = kFullShow - QuestProgressNotificationView::kShowStayDuration +
                             QuestProgressNotificationView::kQuickShowStayDuration;

// Member order matters: the handler is declared last because its initializer uses the queue, and
// it is therefore destroyed first, while the queue and the factory it points to still exist.
class BannerHandlerTest : public progression::testing::QuestsBench {
 protected:
  BannerHandlerTest() {
    LoadQuests({{.id = "a", .score = 2, .target = 5}, {.id = "b", .score = 1}, {.id = "c", .score = 1}});
    LoadChests(VictoryBag(-10, 2));
    // The handler has been listening since its construction, before the loads above. With the
    // factory set last, a points change raised while loading could not build a banner.
    handler.SetViewControllerFactory(&banners);
  }

  // The shipped sound project binds no toast sounds yet: three known events stand in for them.
  static std::shared_ptr<const assets::MetagameAudioCollection::Player> ToastSounds(
      testing_screens::ScreenBench& bench) {
    auto collection = assets::AudioCollectionFactory(bench.World(), bench.Library()->BundleAudioAssets())
                          .CreateMetagameAudioCollection();
    collection->_playBattlePassToastInOut = collection->_playButtonBack;
    collection->_playBattlePassToastProgress = collection->_playUpgradePointsSoundEvent;
    collection->_playBattlePassToastComplete = collection->_playErrorMessage;
    return collection->CreatePlayer(*bench.World().CreateGameObject("ToastAudio"));
  }
  // Shares the cache's own quest object, so a Score changed before this call is the new score of
  // the progress; `old_score` is the caller's choice.
  metagame::QuestProgressInfo Progress(const std::string& id, int32_t old_score) {
    return {Quests().GetQuestById(id), old_score};
  }
  QuestProgressNotificationView* Built(size_t i) { return banners.built.at(i).Get(); }
  // The moments, from now, at which each built banner is gone, over `seconds`.
  std::vector<float> GoneTimes(float seconds) {
    // A banner that outlives the whole run keeps -1, which no expected time comes near.
    std::vector<float> times(banners.built.size(), -1.0f);
    for (int frame = 1; frame <= static_cast<int>(seconds * 60.0f); ++frame) {
      bench.RunFrames(1);
      for (size_t i = 0; i < times.size(); ++i) {
        // The negative check keeps the first frame at which the banner was missing; later frames
        // leave it alone.
        if (times[i] < 0.0f && !banners.built[i].Get())
          times[i] = static_cast<float>(frame) * testing_screens::ScreenBench::kFrameSeconds;
      }
    }
    return times;
  }

  engine::GameObject* parent = bench.World().CreateGameObject("Banners");
  NotificationBannerQueue queue{*parent};
  QuestBanners banners{bench.World()};
  NotificationBannerHandler handler{{questsClient, *backend.Caches().BagCache, Quests(),
                                     [](const std::string& id) { return "name_" + id; },
                                     *backend.Configs().ItemsConfig(), texts, queue, ToastSounds(bench)}};
};

TEST_F(BannerHandlerTest, APlayerWithNoMatchPlayedGetsNoBanner) {
  // Zero wins and zero losses mean no match played, which closes the gate on both routes: the
  // quest push and the bag points below.
  backend.Caches().PlayerCache->UpdateCache({{"numberOfWins", 0}, {"numberOfLosses", 0}});
  handler.OnQuestsProgressed({Progress("a", 1)});
  backend.Caches().BagCache->IncrementPoints(1);
  EXPECT_TRUE(banners.built.empty());
  EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(BannerHandlerTest, ThreeBannersAtOnceTheLoneOnesStayLongTheOneWithOthersBehindShort) {
  handler.OnQuestsProgressed({Progress("a", 1), Progress("b", 0), Progress("c", 0)});
  ASSERT_EQ(banners.built.size(), 3u);
  EXPECT_TRUE(Built(0)->IsShowing());
  EXPECT_FALSE(Built(1)->IsShowing());
  EXPECT_EQ(&Built(0)->GetTransform().Parent()->GetGameObject(), parent);
  const std::vector<float> gone = GoneTimes(20.0f);
  // "a" starts inside its own enqueue, before "b" and "c" are queued, so it gets the full stay.
  // "b" starts with "c" behind it and is quick; "c" is last and full again. The times add up
  // because each banner waits for the one before: full, full + quick, full + quick + full.
  const std::vector<float> expected{kFullShow, kFullShow + kQuickShow, 2 * kFullShow + kQuickShow};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(gone[i], expected[i], 0.05f) << i;
  EXPECT_FALSE(queue.IsShowing());
}

TEST_F(BannerHandlerTest, ARepeatedPushUpdatesTheQueuedBannerFromItsFirstOldScore) {
  handler.OnQuestsProgressed({Progress("a", 1), Progress("b", 0)});
  bench.RunSeconds(0.5f);
  const std::vector<std::string> oneSlide = bench.Sounds();
  ASSERT_EQ(oneSlide.size(), 1u) << "the slide-in of the first banner";
  bench.ClearSounds();

  // "b" was queued counting 0 to 1. The push below says old score 1, but the queued banner keeps
  // its first old score, so it now counts 0 to 3 and not 1 to 3.
  Quests().GetQuestById("b")->Score = 3;
  handler.OnQuestsProgressed({Progress("b", 1)});
  ASSERT_EQ(banners.built.size(), 2u) << "no second banner for a queued quest";
  EXPECT_EQ(Built(1)->ProgressInfo()->OldScore(), 0);
  EXPECT_EQ(Built(1)->ProgressInfo()->NewScore(), 3);

  // The showing banner set up again restarts with one slide sound, not one per set-up.
  handler.OnQuestsProgressed({Progress("a", 2)});
  // Two set-ups within one frame: a second set of subscriptions on the same banner would show up
  // below as extra slide sounds.
  handler.OnQuestsProgressed({Progress("a", 2)});
  EXPECT_EQ(banners.built.size(), 2u);
  bench.RunFrames(1);
  EXPECT_EQ(bench.Sounds(), oneSlide);
}

TEST_F(BannerHandlerTest, VictoryBagPointsAlwaysRaiseANewBannerUntilDisposed) {
  backend.Caches().BagCache->IncrementPoints(1);
  // Both gains carry the same fake quest id, yet the second gets its own banner because this route
  // skips the queue lookup.
  backend.Caches().BagCache->IncrementPoints(1);
  ASSERT_EQ(banners.built.size(), 2u);
  EXPECT_EQ(queue.Count(), 2u);
  EXPECT_EQ(Built(1)->ProgressInfo()->Quest().Id, metagame::QuestsCache::kVictoryBagFakeQuestId);

  // Resets just the bag subscription; the client still holds the handler as its observer, so the
  // push further down gets through.
  handler.Dispose();
  backend.Caches().BagCache->IncrementPoints(1);
  EXPECT_EQ(banners.built.size(), 2u) << "no more victory-bag banners";
  handler.OnQuestsProgressed({Progress("a", 1)});
  EXPECT_EQ(banners.built.size(), 3u) << "the quests observer stays";
}

TEST_F(BannerHandlerTest, AnEnqueueOnlyPhaseHoldsBannersUntilRestored) {
  handler.SetNotificationClickBehaviour(std::make_shared<main_hub::NullNotificationClickBehaviour>());
  // From here on pushes are queued without starting the head, even though the queue is otherwise
  // idle.
  handler.SetNotificationEnqueueBehaviour(std::make_shared<main_hub::NotificationEnqueueOnlyBehaviour>());
  handler.OnQuestsProgressed({Progress("a", 1), Progress("b", 0)});
  bench.RunSeconds(1.0f);
  EXPECT_EQ(queue.Count(), 2u);
  EXPECT_FALSE(queue.IsShowing());
  EXPECT_FALSE(Built(0)->IsShowing());

  handler.RestorePreviousNotificationClickBehaviour();
  // No frame runs between this call and the check that the head is showing, so the start has to
  // come from the OnDisable that the restore calls on the outgoing behaviour.
  handler.RestorePreviousNotificationEnqueueBehaviour();
  EXPECT_NE(std::dynamic_pointer_cast<main_hub::NotificationShowBehaviour>(handler.EnqueueBehaviour()), nullptr);
  EXPECT_TRUE(Built(0)->IsShowing()) << "the head starts when the bag screen closes";
  const std::vector<float> gone = GoneTimes(10.0f);
  // "b" was already queued when "a" started, so "a" gets the short stay, unlike a banner that
  // starts the moment it is pushed.
  EXPECT_NEAR(gone[0], kQuickShow, 0.05f) << "another waits behind it";
}

TEST_F(BannerHandlerTest, BothBehaviourPairsKeepOneLevelOfHistory) {
  const auto first = std::make_shared<CountingEnqueue>();
  const auto second = std::make_shared<CountingEnqueue>();
  handler.SetNotificationEnqueueBehaviour(first);
  // Now `second` is current and `first` is the one remembered; the show behaviour from
  // construction has dropped out of the history.
  handler.SetNotificationEnqueueBehaviour(second);
  EXPECT_EQ(first->disabled, 1);
  handler.RestorePreviousNotificationEnqueueBehaviour();
  EXPECT_EQ(second->disabled, 1);
  EXPECT_EQ(handler.EnqueueBehaviour(), first);
  // Current and remembered are both `first` by now, so this restore changes nothing but the count.
  handler.RestorePreviousNotificationEnqueueBehaviour();
  EXPECT_EQ(first->disabled, 2) << "the restored one is disabled and installed again";
  EXPECT_EQ(handler.EnqueueBehaviour(), first);

  const auto tapA = std::make_shared<main_hub::NullNotificationClickBehaviour>();
  const auto tapB = std::make_shared<main_hub::NullNotificationClickBehaviour>();
  handler.SetNotificationClickBehaviour(tapA);
  handler.SetNotificationClickBehaviour(tapB);
  handler.RestorePreviousNotificationClickBehaviour();
  // The click pair follows the same rule without a disable call: the first restore brings back
  // `tapA`, and this one assigns it again.
  handler.RestorePreviousNotificationClickBehaviour();
  EXPECT_EQ(handler.ClickBehaviour(), tapA);
}

}  // namespace
}  // namespace social
