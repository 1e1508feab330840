/*
 * Plays a small sequence through a real World and checks which marker handlers and clip behaviours
 * run. The fixture builds one director on a two-root asset and gives each marker method a handler
 * that appends the method's name to calls_. A test starts playback, then steps the world with
 * RunFrame, and the running sum of the steps decides which marker times have been passed. Mute
 * flags and extra tracks are written straight into the asset, which the director shares.
 */
#include "platform/ui/sequence_director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace ui {
namespace {

SequenceTrack Track(std::string name, TrackKind kind = TrackKind::kSignal) {
  SequenceTrack t;
  t.name = std::move(name);
  t.kind = kind;
  return t;
}

// An end-of-match-like sequence: two root tracks with a child each and
// markers that call a view's entry points.
std::shared_ptr<SequenceAsset> EndMatchSequence() {
  auto asset = std::make_shared<SequenceAsset>();
  asset->name = "EndMatch";
  asset->duration = 2.0;
  SequenceTrack coins = Track("CoinsAnimation");
  // The arguments are stored as double inside std::any, so a handler has to read them with
  // any_cast<double>; asking for float or int would throw.
  coins.markers = {{0.5, "PlayCoinsAnimation", 0.25}, {1.5, "PlayWinnerParticles", 0.0}};
  coins.children.push_back(Track("CoinsChild"));
  coins.children.back().markers = {{1.0, "PlayTrophiesAnimation", 0.0}};
  SequenceTrack badge = Track("ChampionBadge");
  badge.markers = {{0.0, "OnChampionBadgeSlideIn", 0.0}};
  badge.children.push_back(Track("CoinsAnimation"));  // listed name, unlisted parent
  badge.children.back().markers = {{0.7, "PlayProgressBarAnimation", 0.0}};
  asset->tracks = {coins, badge};
  return asset;
}

class DirectorTest : public ::testing::Test {
 protected:
  DirectorTest() {
    director_ = world_.CreateGameObject("view")->AddComponent<SequenceDirector>();
    director_->SetAsset(EndMatchSequence());
    for (const char* method : {"PlayCoinsAnimation", "PlayWinnerParticles", "PlayTrophiesAnimation",
                               "OnChampionBadgeSlideIn", "PlayProgressBarAnimation"}) {
      // The handler captures the pointer by value. It points at a string literal, so it stays
      // valid after the loop ends.
      director_->SetMarkerHandler(method, [this, method](const SequenceMarker&) { calls_.push_back(method); });
    }
  }
  // Mutes every root track not listed, giving each child its root's state.
  void PlayTracks(const std::vector<std::string>& names) {
    // Asset() shares its pointer, so these writes reach the tracks the director plays. Only one
    // level of children is visited, which is as deep as this sequence goes.
    for (SequenceTrack& root : director_->Asset()->tracks) {
      const bool muted = std::find(names.begin(), names.end(), root.name) == names.end();
      root.muted = muted;
      for (SequenceTrack& child : root.children) child.muted = muted;
    }
    director_->RebuildGraph();
    director_->Play();
  }

  engine::World world_;
  SequenceDirector* director_ = nullptr;
  std::vector<std::string> calls_;
};

TEST_F(DirectorTest, MarkersCallTheirEntryPointsAsTimeReachesThem) {
  // No marker carries -1, so a handler that never ran can't be mistaken for one that did.
  double delay = -1.0;
  // Replaces the fixture's handler for this method, so PlayCoinsAnimation no longer shows up in
  // calls_. The steps below bring the time to 0.4, 0.6, 1.1 and 2.1, passing the markers at 0.5,
  // 1.0 and 1.5 in the last three frames.
  director_->SetMarkerHandler("PlayCoinsAnimation",
                              [&](const SequenceMarker& m) { delay = std::any_cast<double>(m.argument); });
  PlayTracks({"CoinsAnimation"});
  world_.RunFrame(0.4f);
  EXPECT_TRUE(calls_.empty());
  world_.RunFrame(0.2f);
  EXPECT_EQ(delay, 0.25);
  world_.RunFrame(0.5f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"PlayTrophiesAnimation"}));
  world_.RunFrame(1.0f);  // past the end: stopped
  EXPECT_EQ(calls_, (std::vector<std::string>{"PlayTrophiesAnimation", "PlayWinnerParticles"}));
  EXPECT_EQ(director_->State(), DirectorState::kStopped);
}

TEST_F(DirectorTest, ChildTracksFollowTheirRootsMuting) {
  PlayTracks({"ChampionBadge"});
  world_.RunFrame(3.0f);
  // The badge's child plays though its own name is not listed; the coins
  // root's child stays muted.
  EXPECT_EQ(calls_, (std::vector<std::string>{"OnChampionBadgeSlideIn", "PlayProgressBarAnimation"}));
}

TEST_F(DirectorTest, MuteByNameReachesEveryTrackOfThatName) {
  // The two are the coins root and the badge's child. CoinsChild isn't muted itself, yet its
  // marker at 1.0 is missing from the expected calls: a muted track silences its children.
  EXPECT_EQ(director_->SetTrackMuted("CoinsAnimation", true), 2);
  director_->Play();
  world_.RunFrame(3.0f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"OnChampionBadgeSlideIn"}));
}

TEST_F(DirectorTest, PauseHoldsTimeAndResumeGoesOn) {
  PlayTracks({"CoinsAnimation"});
  world_.RunFrame(0.3f);
  director_->Pause();
  // If this paused second counted, time would reach 1.3 and pass the markers at 0.5 and 1.0. After
  // Resume, 0.3 + 0.3 passes only 0.5.
  world_.RunFrame(1.0f);
  // The expected value must be 0.3f: widened to double it differs from 0.3 by more than
  // EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(director_->Time(), 0.3f);
  EXPECT_TRUE(calls_.empty());
  director_->Resume();
  world_.RunFrame(0.3f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"PlayCoinsAnimation"}));
}

TEST_F(DirectorTest, ClipBehavioursProcessWhileInsideTheirClipWithTheTrackBinding) {
  struct Celebrate : ClipBehaviour {
    std::vector<double>* seen;
    explicit Celebrate(std::vector<double>* s) : seen(s) {}
    void ProcessFrame(const ClipFrame& frame, const std::any& binding) override {
      if (std::any_cast<int>(binding) == 7) seen->push_back(frame.local_time);
    }
  };
  std::vector<double> seen;
  SequenceTrack custom = Track("Visual", TrackKind::kCustom);
  custom.clips.push_back({"pose", 0.5, 0.5, "", [&] { return std::make_shared<Celebrate>(&seen); }});
  // Added before Play builds the graph, because graph entries hold raw pointers into this vector
  // and push_back may move its elements.
  director_->Asset()->tracks.push_back(custom);
  director_->SetGenericBinding("Visual", 7);
  director_->Play();
  // Time runs 0.25, 0.5, 0.75, 1.0, 1.25 against a clip from 0.5 to 1.0, so three frames are
  // inside and the end itself counts. Quarters are exact in binary, which allows the exact
  // comparison.
  for (int i = 0; i < 5; ++i) world_.RunFrame(0.25f);
  EXPECT_EQ(seen, (std::vector<double>{0.0, 0.25, 0.5}));
}

TEST_F(DirectorTest, ReferencesNameObjectsAndForgetDestroyedOnes) {
  engine::GameObject* camera = world_.CreateGameObject("character camera");
  director_->SetReferenceValue("CharacterCamera", camera);
  EXPECT_EQ(director_->GetReferenceValue("CharacterCamera"), camera);
  world_.Destroy(camera);
  world_.RunFrame(0.0f);
  EXPECT_EQ(director_->GetReferenceValue("CharacterCamera"), nullptr);
  EXPECT_EQ(director_->GetReferenceValue("Other"), nullptr);
}

TEST_F(DirectorTest, TestsMayFireAMarkerDirectly) {
  EXPECT_TRUE(director_->FireMarker({0.0, "PlayWinnerParticles", 0.0}));
  EXPECT_FALSE(director_->FireMarker({0.0, "Unknown", 0.0}));
  EXPECT_EQ(calls_, (std::vector<std::string>{"PlayWinnerParticles"}));
  // The log also takes the marker without a handler, hence two entries against one call.
  EXPECT_EQ(director_->MarkerLog().size(), 2u);
}

}  // namespace
}  // namespace ui
