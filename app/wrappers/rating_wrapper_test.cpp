/*
 * Plays the rating prompts through simulated app launches and checks what the player, the store
 * and the analytics would see. Each AppRun builds a new world over one preferences file per test,
 * so whatever a later run knows of earlier prompts has come through that file. The builders given
 * to RatingWrapper return a FakePopup that keeps its answer callbacks, and the test plays the
 * player by calling one of them. Native popups are answered by a button press followed by a frame.
 */
#include "app/wrappers/rating_wrapper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/wrappers/wrappers_test_support.h"
#include "core/config/defines.h"
#include "platform/engine/world.h"
#include "platform/native/native_popup_manager.h"
#include "platform/native/url_opener.h"
#include "telemetry/analytics_interface/null_analytics.h"

namespace services {
namespace {

// Records the two rating events.
class RatingAnalytics final : public telemetry::NullAnalytics {
 public:
  void ShowRatingPopUp(const std::string& location, int32_t victories) override {
    events.push_back("show:" + location + ":" + std::to_string(victories));
  }
  void ClickedRatingPopUp(bool pressed_yes) override { events.push_back(pressed_yes ? "clicked:yes" : "clicked:no"); }
  std::vector<std::string> events;
};

// A popup (and the hub it is presented on) that keeps its answer callbacks and counts its dismissals and
// destructions.
class FakePopup final : public framework::ViewController {
 public:
  void PresentImplementation() override {}
  // The count is kept here because Dismiss is empty: it rises only when a dismissal reaches this
  // hook.
  void DismissImplementation() override { ++dismissed; }
  void Present() override {}
  void Dismiss() override {}
  framework::View* View() override { return nullptr; }
  void Destroy() override { ++destroyed; }

  RatingPopupAnswer accept;
  RatingPopupAnswer reject;
  int dismissed = 0;
  int destroyed = 0;
};

// One run of the app: a world over the preferences file of the test, with the player's wins.
class AppRun {
 public:
  AppRun(const std::filesystem::path& preferences, int32_t wins)
      : world_(Options(preferences)),
        rating_(
            world_, player_cache_, [this](RatingPopupAnswer a, RatingPopupAnswer r) { return Build(a, r); },
            [this](RatingPopupAnswer a, RatingPopupAnswer r) { return Build(a, r); }, analytics_) {
    native::InstallUrlOpener(world_, opener_);
    native::InstallNativePopupManager(world_, popups_);
    // The account does not use the test's preferences file, so each run has to be told its wins
    // again, while the prompt history carries over.
    player_cache_.SetWins(wins);
  }

  engine::World& World() { return world_; }
  RatingWrapper& Rating() { return rating_; }
  RatingAnalytics& Analytics() { return analytics_; }
  const std::vector<std::string>& Opened() const { return opener_->opened; }
  native::DesktopNativePopupManager& Popups() { return *popups_; }
  // The last popup built, presented on the hub as the hub's queue would.
  FakePopup& Popup() { return *popup_; }
  // Answers the frame loop's hand-off of native popups.
  void Frame() { world_.RunFrame(1.0f / 60); }

 private:
  // Static because it runs while the first member is being initialized, when no other member
  // exists yet.
  static engine::WorldOptions Options(const std::filesystem::path& preferences) {
    engine::WorldOptions options;
    options.preferences_file = preferences;
    return options;
  }
  // Both builders end here, so popup_ is the latest popup of either kind. It is null until the
  // first build, so Popup() may only be called after one. The popup is on the hub before the
  // wrapper gets it back, so an answer finds it already presented.
  framework::ViewControllerPtr Build(RatingPopupAnswer accept, RatingPopupAnswer reject) {
    popup_ = std::make_shared<FakePopup>();
    popup_->accept = std::move(accept);
    popup_->reject = std::move(reject);
    hub_->PresentViewController(popup_);
    return popup_;
  }

  // Declaration order matters: player_cache_ refers into account_, and rating_ takes references to
  // the world, the cache and the analytics. As the last member it is built after them and
  // destroyed before them.
  engine::World world_;
  testing::PlayerCacheFixture account_;
  metagame::PlayerCache& player_cache_ = account_.player_cache;
  RatingAnalytics analytics_;
  std::shared_ptr<native::DesktopUrlOpener> opener_ = std::make_shared<native::DesktopUrlOpener>();
  std::shared_ptr<native::DesktopNativePopupManager> popups_ =
      std::make_shared<native::DesktopNativePopupManager>(true);
  std::shared_ptr<FakePopup> hub_ = std::make_shared<FakePopup>();
  std::shared_ptr<FakePopup> popup_;
  RatingWrapper rating_;
};

class RatingWrapperTest : public ::testing::Test {
 protected:
  // Removed before the test too, as a file left under the same name would bring in old prompts. A
  // missing file is no error here.
  RatingWrapperTest() { std::filesystem::remove(preferences_); }
  ~RatingWrapperTest() override { std::filesystem::remove(preferences_); }

  // The process id and the test name keep test processes running side by side from sharing a file.
  const std::filesystem::path preferences_ =
      std::filesystem::temp_directory_path() /
      ("dp_rating_" + std::to_string(::getpid()) + "_" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
  const core::RatingRemoteConfiguration defaults_;
  int closes_ = 0;
  // The counter belongs to the fixture, so it adds up over several popups and outlives the runs.
  RatingCloseCallback Closed() {
    return [this] { ++closes_; };
  }
};

TEST_F(RatingWrapperTest, WithTheDefaultsPromptsComeAfterTwoWinsThenEveryTenOncePerRunUpToSix) {
  std::vector<int32_t> prompted;
  for (int32_t wins = 0; wins <= 70; ++wins) {
    // A new run for each win count lifts the limit of one prompt per run; 60 and 70 wins then show
    // that the limit of six holds across runs.
    AppRun run(preferences_, wins);
    // A second win in the same run never prompts twice.
    for (int32_t again = 0; again < 2; ++again) {
      if (!run.Rating().ShouldPresentRating(defaults_)) continue;
      ASSERT_EQ(again, 0) << wins;
      prompted.push_back(wins);
      // Declining is what counts the prompt; the next runs rely on that count.
      run.Rating().DeclinedNativeRatingPopup({});
    }
  }
  EXPECT_EQ(prompted, (std::vector<int32_t>{2, 10, 20, 30, 40, 50}));
}

TEST_F(RatingWrapperTest, APlayerWithFifteenWinsAndOnePromptWaitsForTwenty) {
  {
    // The block ends this run before the next one opens the same file.
    AppRun run(preferences_, 2);
    run.Rating().DeclinedNativeRatingPopup({});
  }
  // Each count gets its own run, so the limit per run cannot explain a refusal. Having passed ten
  // wins is not enough: 15 and 19 are refused, 20 is accepted.
  for (const auto& [wins, expected] : std::vector<std::pair<int32_t, bool>>{{15, false}, {19, false}, {20, true}}) {
    AppRun run(preferences_, wins);
    EXPECT_EQ(run.Rating().ShouldPresentRating(defaults_), expected) << wins;
  }
}

TEST_F(RatingWrapperTest, AMultiplierOfZeroNeverPromptsAgain) {
  core::RatingRemoteConfiguration configuration;
  configuration.SetRatingWinMultiplier(0);
  {
    AppRun run(preferences_, 2);
    run.Rating().DeclinedNativeRatingPopup({});
  }
  AppRun run(preferences_, 20);
  // With the defaults, 20 wins after one prompt would be accepted, so the refusal comes from the
  // multiplier.
  EXPECT_FALSE(run.Rating().ShouldPresentRating(configuration));
}

TEST_F(RatingWrapperTest, AcceptingTheGamesPopupOpensTheStoreEndsThePresentationAndStopsAllPrompts) {
  {
    AppRun run(preferences_, 2);
    framework::ViewControllerPtr popup = run.Rating().CreateAndSetupRatingViewController(Closed());
    EXPECT_EQ(popup.get(), &run.Popup());
    EXPECT_EQ(run.Analytics().events, std::vector<std::string>{"show:Main Menu:2"});
    // This popup is counted and reported when it is created, before any answer.
    EXPECT_EQ(run.Rating().LastPresentedRating(), 1);
    run.Popup().accept(popup);
    EXPECT_EQ(run.Analytics().events.back(), "clicked:yes");
    EXPECT_EQ(run.Popup().dismissed, 1);
    EXPECT_EQ(run.Popup().destroyed, 1);
    EXPECT_EQ(run.Opened(), std::vector<std::string>{std::string(core::Defines::ratingUrl)});
    EXPECT_EQ(closes_, 1) << "the hub's presentation ends on this path too";
    EXPECT_TRUE(run.Rating().MadeReview());
  }
  // Ten wins after one prompt would normally be accepted, so the refusal shows that the review
  // flag outlived the first run.
  AppRun later(preferences_, 10);
  EXPECT_FALSE(later.Rating().ShouldPresentRating(defaults_));
}

TEST_F(RatingWrapperTest, RejectingTheGamesPopupClosesThenDismisses) {
  AppRun run(preferences_, 2);
  framework::ViewControllerPtr popup = run.Rating().CreateAndSetupRatingViewController([&] {
    ++closes_;
    // Checked inside the callback, because after the answer the order could no longer be seen.
    EXPECT_EQ(run.Popup().dismissed, 0) << "closed first";
  });
  run.Popup().reject(popup);
  EXPECT_EQ(run.Analytics().events.back(), "clicked:no");
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(run.Popup().destroyed, 1);
  EXPECT_TRUE(run.Opened().empty());
  EXPECT_FALSE(run.Rating().MadeReview());
}

TEST_F(RatingWrapperTest, TheGenericPopupCountsTwiceWhetherDeclinedOrAccepted) {
  AppRun run(preferences_, 2);
  framework::ViewControllerPtr popup = run.Rating().CreateAndSetupGenericRatingViewController(Closed());
  run.Popup().reject(popup);
  EXPECT_EQ(run.Rating().LastPresentedRating(), 2);
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(run.Popup().destroyed, 1);

  popup = run.Rating().CreateAndSetupGenericRatingViewController(Closed());
  run.Popup().accept(popup);
  // The count goes on from the first popup: 2 after the rejection, 4 after the acceptance.
  EXPECT_EQ(run.Rating().LastPresentedRating(), 4);
  EXPECT_EQ(run.Opened().size(), 1u);
  EXPECT_EQ(closes_, 2);
  EXPECT_FALSE(run.Rating().MadeReview()) << "only the game's own popup sets the review flag";
}

TEST_F(RatingWrapperTest, TheNativeQuestionCountsOnceAndItsYesOpensTheStore) {
  AppRun run(preferences_, 2);
  run.Rating().ShowNativeSoftRatingPopup(Closed());
  const auto shown = run.Popups().ShownPopups();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "");
  EXPECT_EQ(shown[0].message, "popup_rating_description");
  // The order gives the indexes pressed below: 0 is yes, 1 is no.
  EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"popup_button_yes", "popup_button_no"}));
  EXPECT_EQ(run.Rating().LastPresentedRating(), 0) << "nothing counted while it is open";
  EXPECT_TRUE(run.Analytics().events.empty());

  run.Popups().Press(1);
  // The answer only reaches the wrapper when a frame runs, so the checks must come after it.
  run.Frame();
  EXPECT_EQ(run.Rating().LastPresentedRating(), 1);
  EXPECT_EQ(closes_, 1);
  EXPECT_TRUE(run.Opened().empty());

  run.Rating().ShowNativeSoftRatingPopup(Closed());
  run.Popups().Press(0);
  run.Frame();
  EXPECT_EQ(run.Rating().LastPresentedRating(), 2);
  EXPECT_EQ(run.Opened().size(), 1u);
  // The list covers both questions: the declined one reported nothing, and the accepted one
  // reported a show but no click.
  EXPECT_EQ(run.Analytics().events, std::vector<std::string>{"show:Main Menu:2"});
  EXPECT_EQ(closes_, 2);
}

}  // namespace
}  // namespace services
