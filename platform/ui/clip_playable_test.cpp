// The life of a clip behaviour in a director's graph, told by a recording
// behaviour on a custom track: enter, hold, leave, re-enter, pause, stop,
// destroy.

#include "platform/ui/clip_playable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

class RecordingBehaviour : public ClipPlayable {
 public:
  explicit RecordingBehaviour(Log& log) : log_(log) {}
  void OnGraphStart(SequenceDirector& director) override {
    // A reference that was not set comes back null and is logged as "none", so the log shows
    // whether references resolve by the time the graph starts.
    engine::GameObject* origin = director.GetReferenceValue("Origin");
    log_.push_back(std::string("start:") + (origin ? origin->Name() : "none"));
  }
  void OnGraphStop() override { log_.push_back("stop"); }
  void OnBehaviourPlay(const ClipFrame& frame) override { log_.push_back("play@" + Number(frame.local_time)); }
  void ProcessFrame(const ClipFrame& frame, const std::any&) override {
    log_.push_back("frame@" + Number(frame.local_time) + "/" + Number(frame.duration) +
                   (frame.time_held ? " held" : ""));
  }
  void OnBehaviourDestroy() override { log_.push_back("destroy"); }

 private:
  static std::string Number(double v) {
    char text[32];
    // %g drops trailing zeros, which is why the expected strings read "0" and "0.5" and not
    // "0.000000".
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  Log& log_;
};

// The clip asset notes the binding its track handed it before it makes its behaviour.
class RecordingClip : public ClipAsset {
 public:
  explicit RecordingClip(Log& log) : log_(log) {}
  std::shared_ptr<ClipBehaviour> CreateBehaviour(SequenceDirector&) override {
    log_.push_back("made:" + std::to_string(binding_));
    return std::make_shared<RecordingBehaviour>(log_);
  }
  // The track overwrites this with the bound number, or with -1 when nothing is bound, so "made:0"
  // in a log would mean that the track's build step had not run before the clip made its
  // behaviour.
  int binding_ = 0;

 private:
  Log& log_;
};

// Hands the bound object to the track's clips before they make their behaviours. Clips with
// another kind of asset are skipped by the cast; a binding that holds something other than an int
// would make any_cast throw.
class RecordingTrack : public CustomTrack {
 public:
  void OnGraphBuild(const SequenceTrack& track, const std::any& binding) override {
    for (const SequenceClip& clip : track.clips) {
      if (auto* recording = dynamic_cast<RecordingClip*>(clip.asset.get())) {
        recording->binding_ = binding.has_value() ? std::any_cast<int>(binding) : -1;
      }
    }
  }
};

// Drives a real director in a real world and compares the order of calls as text. Build installs
// the asset, Frames moves time on in fixed steps, and Take hands over what was logged since the
// last Take, so an expectation covers just the steps between two calls.
class ClipLifeTest : public ::testing::Test {
 protected:
  // One custom track with a clip over [start, start + 0.5] of a 2 s sequence.
  void Build(double start) {
    auto asset = std::make_shared<SequenceAsset>();
    asset->duration = 2.0;
    SequenceTrack track;
    track.name = "Fx";
    track.kind = TrackKind::kCustom;
    track.custom_track = std::make_shared<RecordingTrack>();
    SequenceClip clip;
    clip.start = start;
    clip.duration = 0.5;
    clip.asset = std::make_shared<RecordingClip>(log_);
    track.clips.push_back(clip);
    asset->tracks.push_back(track);
    director_->SetAsset(asset);
  }
  void Frames(int n) {
    // Quarter-second steps are exact in binary, so the summed time lands exactly on clip edges
    // such as 0.5 and 1.0 and the expected strings need no tolerance.
    for (int i = 0; i < n; ++i) world_.RunFrame(0.25f);
  }
  Log Take() { return std::exchange(log_, {}); }

  Log log_;  // before the world, whose teardown still writes to it
  engine::World world_;
  // Initialised after world_ because members are built in the order of their declaration, and this
  // initialiser uses the world.
  SequenceDirector* director_ = world_.CreateGameObject("director")->AddComponent<SequenceDirector>();
};

TEST_F(ClipLifeTest, EnteringLeavingAndReenteringAClipPlaysItEachTime) {
  Build(0.5);
  director_->SetGenericBinding("Fx", 7);
  director_->SetReferenceValue("Origin", world_.CreateGameObject("origin"));
  director_->Play();
  // The graph is built and started within Play itself, before a frame has run; entering the clip
  // waits for the playhead.
  EXPECT_THAT(Take(), ElementsAre("made:7", "start:origin"));
  Frames(5);  // 0.25 outside, 0.5 to 1.0 inside, 1.25 outside
  // The clip's end is inclusive: at time 1.0 the local time equals the duration of 0.5 and the
  // frame is still sent. Leaving at 1.25 logs nothing.
  EXPECT_THAT(Take(), ElementsAre("play@0", "frame@0/0.5", "frame@0.25/0.5", "frame@0.5/0.5"));
  // Jumping back to 0.25 puts the playhead before the clip, and the next frame moves it to 0.5,
  // which counts as a fresh entry.
  director_->SetTime(0.25);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("play@0", "frame@0/0.5"));
  director_->Pause();
  // The paused frame neither moves time nor logs. After the resume time goes from 0.5 to 0.75, so
  // play is sent again with a local time of 0.25, not 0.
  Frames(1);
  director_->Resume();
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("play@0.25", "frame@0.25/0.5"));
  director_->Stop();
  EXPECT_THAT(Take(), ElementsAre("stop", "destroy"));
}

TEST_F(ClipLifeTest, HoldingAtTheEndMarksTheFramesHeld) {
  Build(1.5);
  director_->SetWrapMode(DirectorWrapMode::kHold);
  director_->Play();
  // The clip spans 1.5 to 2.0, so frames 6, 7 and 8 play it. Frame 8 lands exactly on the end and
  // is not yet held; frames 9 and 10 would pass it and repeat the last local time as held.
  Frames(10);
  EXPECT_THAT(Take(), ElementsAre("made:-1", "start:none", "play@0", "frame@0/0.5", "frame@0.25/0.5", "frame@0.5/0.5",
                                  "frame@0.5/0.5 held", "frame@0.5/0.5 held"));
}

TEST_F(ClipLifeTest, TheGraphEndsWithTheSequenceARebuildOrTheDirector) {
  Build(1.5);
  director_->Play();
  Frames(8);  // past the end without wrap: stopped
  EXPECT_EQ(director_->State(), DirectorState::kStopped);
  EXPECT_THAT(Take(), ElementsAre("made:-1", "start:none", "play@0", "frame@0/0.5", "frame@0.25/0.5", "frame@0.5/0.5",
                                  "stop", "destroy"));

  director_->Play();
  director_->RebuildGraph();  // the old graph goes, the new one starts
  EXPECT_THAT(Take(), ElementsAre("made:-1", "start:none", "stop", "destroy", "made:-1", "start:none"));
  director_->Pause();
  director_->RebuildGraph();  // paused still starts the new graph
  EXPECT_THAT(Take(), ElementsAre("stop", "destroy", "made:-1", "start:none"));

  world_.Destroy(&director_->GetGameObject());
  // The frame has zero length, so the destruction is observed without time moving on.
  world_.RunFrame(0.0f);
  EXPECT_THAT(Take(), ElementsAre("stop", "destroy"));
}

TEST_F(ClipLifeTest, AStoppedDirectorBuildsButDoesNotStartItsGraph) {
  Build(0.0);
  director_->RebuildGraph();
  director_->SetAsset(nullptr);
  // Clearing the asset tears the graph down, but a graph that was not started gets no "stop", just
  // "destroy".
  EXPECT_THAT(Take(), ElementsAre("made:-1", "destroy"));
}

}  // namespace
}  // namespace ui
