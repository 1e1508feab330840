// Effects on the timeline: a director moves through an FxTrack's clip
// (enter, leave, re-enter, hold, stop, destroy) and recording
// implementations show each Prepare and one Complete per exit; then the
// start event rebuilt for the bound object, the composite's part order and
// the authoring errors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/method_registry.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_effect_test_support.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/framework/effects/fx_timeline_clip.h"
#include "ui/framework/effects/fx_timeline_effect.h"

namespace framework::effects {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An effect whose reset fails: destruction must still clean up.
class ThrowingEffect : public FxEffect {
 public:
  std::unique_ptr<IFxImplementation> GetImplementation() const override { return std::make_unique<Impl>(); }

 private:
  class Impl : public IFxImplementation {
   public:
    void SetInitialState(const FxPayload&) override {}
    void Prepare(const FxPayload&) override {}
    void ExecuteClip(const FxPayload&, double, double) override {}
    void Complete(const FxPayload&) override {}
    void ResetState(const FxPayload&) override { throw std::runtime_error("reset failed"); }
  };
};

// A component whose method a start event names.
class Card : public engine::Component {
 public:
  void OnStarted(double value) { received.push_back(value); }
  std::vector<double> received;
};
class Badge : public engine::Component {
 public:
  // Registered in the start event test, so a listener naming it can fail only because the bound
  // object has no Badge.
  void OnStarted(double) {}
};

// Runs one director over one clip in a real world. The tests step frames and read what the
// recording effects wrote to `log`, so the order of entries is what gets checked.
class TimelineTest : public ::testing::Test {
 protected:
  // The director sits on an object of its own, so the effects reach `bound` through the track
  // binding and not through the director's object.
  TimelineTest() {
    bound = world.CreateGameObject("card");
    bound->AddComponent<FxTimelineBinding>();
    director = world.CreateGameObject("director")->AddComponent<ui::SequenceDirector>();
  }

  // One FxTrack bound to `bound` with one clip over [start, start + 0.5] of
  // a 2 s sequence.
  std::shared_ptr<FxTimelineClip> Clip(double start, std::vector<std::shared_ptr<const FxEffect>> effects) {
    // The effects go into the clip's template, and null entries are allowed in the list. The
    // behaviour that runs them is made from the clip later.
    auto clip = std::make_shared<FxTimelineClip>();
    clip->template_.Action.effects = std::move(effects);
    auto asset = std::make_shared<ui::SequenceAsset>();
    asset->duration = 2.0;
    ui::SequenceTrack track;
    track.name = "Fx";
    track.kind = ui::TrackKind::kCustom;
    // The custom kind carries its behaviour in custom_track; the clip below is that track's single
    // entry.
    track.custom_track = std::make_shared<FxTrack>();
    ui::SequenceClip sequence_clip;
    sequence_clip.start = start;
    sequence_clip.duration = 0.5;
    sequence_clip.asset = clip;
    track.clips.push_back(sequence_clip);
    asset->tracks.push_back(track);
    director->SetAsset(asset);
    // The binding is looked up by track name, so this string must equal track.name above; with
    // another name the track would have no object.
    director->SetGenericBinding("Fx", bound);
    // Returned so that a test can still change the template between this call and Play.
    return clip;
  }
  std::shared_ptr<const FxEffect> Recording(std::string name) {
    return std::make_shared<RecordingEffect>(log, std::move(name));
  }
  void Frames(int n) {
    // A quarter second is exact in binary, so the summed times are exact and entries such as
    // Clip(0.25) can be compared as text.
    for (int i = 0; i < n; ++i) world.RunFrame(0.25f);
  }
  // Hands over the entries and leaves the log empty, so the next expectation sees just what
  // happened since this call.
  Log Take() { return std::exchange(log, {}); }

  Log log;  // before the world, whose teardown still writes to it
  engine::World world;
  engine::GameObject* bound = nullptr;
  ui::SequenceDirector* director = nullptr;
};

TEST_F(TimelineTest, LeavingTheClipCompletesItsEffectsOncePerExit) {
  Clip(0.5, {Recording("a"), nullptr, Recording("b")});
  director->Play();
  // Play alone sets the initial state, before a frame has run and while the time is still outside
  // the clip. The null entry between the two effects is skipped.
  EXPECT_THAT(Take(), ElementsAre("a1.SetInitialState", "b1.SetInitialState"));
  Frames(4);  // 0.25 outside, then 0.5 to 1.0 inside
  // Frame times 0.5, 0.75 and 1.0 give clip times 0, 0.25 and 0.5, so the clip's end still counts
  // as inside. Both effects are prepared before either one executes.
  EXPECT_THAT(Take(), ElementsAre("a1.Prepare", "b1.Prepare", "a1.Clip(0)", "b1.Clip(0)", "a1.Clip(0.25)",
                                  "b1.Clip(0.25)", "a1.Clip(0.5)", "b1.Clip(0.5)"));
  Frames(1);  // 1.25: not processed, completed at the end of this frame
  EXPECT_THAT(Take(), ElementsAre("a1.Complete", "b1.Complete"));
  // Time 1.5 is outside as well, but the exit has already been reported, so a second Complete here
  // would be a failure.
  Frames(1);
  EXPECT_THAT(Take(), IsEmpty());

  director->SetTime(0.5);  // entered again: the same implementations
  // The frame advances from 0.5 to 0.75 before processing, so the first clip time seen is 0.25.
  // Prepare comes again for the new entry; SetInitialState does not.
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a1.Prepare", "b1.Prepare", "a1.Clip(0.25)", "b1.Clip(0.25)"));
  // These frames reach 1.0, 1.25 and 1.5: the last clip time, the completion, then nothing.
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("a1.Clip(0.5)", "b1.Clip(0.5)", "a1.Complete", "b1.Complete"));

  // Playback is outside the clip and already completed, so stopping adds the resets without
  // another Complete.
  director->Stop();
  EXPECT_THAT(Take(), ElementsAre("a1.ResetState", "b1.ResetState"));
}

TEST_F(TimelineTest, HeldTimeCompletesAtTheEndOfTheFirstHeldFrame) {
  // The clip runs from 1.5 to 2.0 and so ends with the sequence. Time cannot move past it, and the
  // exit has to be noticed from the time standing still.
  Clip(1.5, {Recording("a")});
  director->SetWrapMode(ui::DirectorWrapMode::kHold);
  director->Play();
  Frames(8);  // to 2.0: the last frame still advanced
  EXPECT_THAT(Take(), ElementsAre("a1.SetInitialState", "a1.Prepare", "a1.Clip(0)", "a1.Clip(0.25)", "a1.Clip(0.5)"));
  // The time stays at 2.0, which is inside the clip's range, yet this frame completes the effect
  // instead of executing it again.
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a1.Complete"));
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TimelineTest, StoppingInsideTheClipResetsWithoutCompleting) {
  // The failing effect stands between two recording ones, so the log shows how far the resets got.
  Clip(0.0, {Recording("a"), std::make_shared<ThrowingEffect>(), Recording("b")});
  director->Play();
  Frames(1);
  // Discards the entries of the first frame, leaving the log to show just what Stop does.
  Take();
  director->Stop();  // the second reset throws: swallowed, and the clean-up still runs
  // The exception ends the run of resets, so there is no entry for b1; Complete is missing too,
  // because the clip was left by stopping.
  EXPECT_THAT(Take(), ElementsAre("a1.ResetState"));
  EXPECT_EQ(bound->GetComponent<FxTimelineBinding>()->PendingRestCallbacks(), 0u);
  // Further frames would expose a completion still queued from the stopped clip.
  Frames(2);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TimelineTest, PayloadsAreOnePerDescriptionAlwaysForwards) {
  auto clip = Clip(0.0, {nullptr, Recording("a"), Recording("b")});
  clip->BindingObject = bound;  // as the track hands it in
  // The behaviour is made directly here, without a track or a playing graph, so OnGraphStart below
  // has to be called by hand to build the payloads.
  auto behaviour = std::dynamic_pointer_cast<FxTimelineClipBehavior>(clip->CreateBehaviour(*director));
  ASSERT_NE(behaviour, nullptr);
  behaviour->OnGraphStart(*director);
  const auto& payloads = behaviour->Action.Payloads();
  // Three entries, one of them null, give two payloads.
  ASSERT_EQ(payloads.size(), 2u);
  for (size_t i = 0; i < payloads.size(); ++i) {
    EXPECT_FALSE(payloads[i]->Revert);
    EXPECT_EQ(payloads[i]->Binding.Get(), bound);
    // The null at index 0 shifts the pairing by one: payload 0 belongs to effects[1] and payload 1
    // to effects[2]. Comparing the pointers shows that the payload shares the authored effect.
    EXPECT_EQ(payloads[i]->EffectData, clip->template_.Action.effects[i + 1]);
  }
  // An empty list makes nothing and keeps what was made before.
  behaviour->Action.effects.clear();
  behaviour->Action.SetInitialState();
  EXPECT_EQ(behaviour->Action.ImplementationCount(), 2u);
}

TEST_F(TimelineTest, TheStartEventReachesTheBoundObjectsComponentOfTheAuthoredType) {
  auto& registry = engine::MethodRegistry::Of(world);
  // Listeners find methods by this name in the world's registry. Both types are registered, so the
  // Badge listener cannot fail for want of an entry.
  registry.Register("Card", "OnStarted", &Card::OnStarted);
  registry.Register("Badge", "OnStarted", &Badge::OnStarted);
  // Authored against components of another object (the template's).
  engine::GameObject* authored = world.CreateGameObject("template");
  auto event = std::make_shared<StartWithDelayEvent>();
  event->AddPersistentListener(authored->AddComponent<Card>(), "OnStarted");
  event->AddPersistentListener(authored->AddComponent<Badge>(), "OnStarted");  // the card lacks a Badge
  auto* card = bound->AddComponent<Card>();

  auto clip = Clip(0.0, {std::make_shared<FxEventStartEffect>()});
  // Set before Play, because the behaviour takes its event from the template when the graph is
  // built.
  clip->template_.EventAction = event;
  director->Play();
  Frames(1);
  // One call with argument 0.0: the listener was moved from the authored Card to the bound
  // object's Card, and the missing Badge did not stop it.
  EXPECT_THAT(card->received, ElementsAre(0.0));
  EXPECT_THAT(authored->GetComponent<Card>()->received, IsEmpty());
}

TEST_F(TimelineTest, ATrackBoundToNoBindingDoesNothingWithALog) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  // The level is Warning, so lower entries do not reach the sink and cannot disturb the line count
  // below.
  core::Logger::Install(
      core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
          .WriteTo(sink)
          .CreateLogger());
  Clip(0.0, {Recording("a")});
  // Replaces the binding made in Clip with an object that lacks FxTimelineBinding.
  director->SetGenericBinding("Fx", world.CreateGameObject("plain"));
  director->Play();
  Frames(3);
  director->Stop();
  // Uninstalled before the checks, since a failing ASSERT leaves the test at once and would keep
  // this sink installed for later tests.
  core::Logger::Install(nullptr);
  EXPECT_THAT(Take(), IsEmpty());
  // Three frames and a stop give one line, so the problem is not logged per frame.
  ASSERT_EQ(sink->Lines().size(), 1u);
  EXPECT_NE(sink->Lines()[0].find("FxTimelineBinding"), std::string::npos);
}

TEST(TimelineEffect, PartsFollowTheFixedOrderMoveFirstActivityLast) {
  FxTimelineEffect all;
  // _shouldToggle is set along with the others, yet its part must come out last.
  all._shouldToggle = all._translation = all._rotation = all._scale = all._alpha = all._color = all._shine =
      all._slide = all._boxReveal = true;
  std::vector<std::string> kinds;
  // typeid on the dereferenced part gives its dynamic type, so the names tell the concrete effects
  // apart behind their common base.
  for (const auto& part : all.Parts()) kinds.push_back(typeid(*part).name());
  EXPECT_THAT(
      kinds,
      ElementsAre(typeid(FxMoveEffect).name(), typeid(FxRotateEffect).name(), typeid(FxScaleEffect).name(),
                  typeid(FxAlphaEffect).name(), typeid(FxColorEffect).name(), typeid(FxShineEffect).name(),
                  typeid(FxSlideEffect).name(), typeid(FxBoxRevealEffect).name(), typeid(FxActiveEffect).name()));

  FxTimelineEffect two;
  two._shouldToggle = two._alpha = true;
  kinds.clear();
  for (const auto& part : two.Parts()) kinds.push_back(typeid(*part).name());
  // Parts that are switched off leave no gap or null in the list.
  EXPECT_THAT(kinds, ElementsAre(typeid(FxAlphaEffect).name(), typeid(FxActiveEffect).name()));
  EXPECT_TRUE(two.HasAlpha());
  EXPECT_TRUE(two.ShouldToggleGameObjectState());
  EXPECT_FALSE(two.HasScale());
}

TEST_F(TimelineTest, ACompositeInAClipDrivesItsPartsWithTheClipsPayload) {
  auto* group = bound->AddComponent<ui::CanvasGroup>();
  auto composite = std::make_shared<FxTimelineEffect>();
  composite->_alpha = true;
  composite->StartAlpha = 0.0f;
  composite->FinalAlpha = 1.0f;
  // With a linear curve the alpha equals the elapsed share of the clip: 0.25 s of 0.5 s gives 0.5.
  composite->AlphaEaseCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  composite->_shouldToggle = true;
  composite->GameObjectState = true;
  Clip(0.5, {composite});
  director->Play();
  Frames(3);  // 0.75: a quarter second into the half-second clip
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
  // The frame at 1.0 is still inside; the one at 1.25 completes and must leave the final alpha in
  // place.
  Frames(2);  // left: completed
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(bound->ActiveSelf());
}

TEST(UIAnimationTestDelegate, PlaysEveryListedDirectorWhenItStarts) {
  engine::World world;
  std::vector<ui::SequenceDirector*> players;
  for (const char* name : {"intro", "loop"}) {
    players.push_back(world.CreateGameObject(name)->AddComponent<ui::SequenceDirector>());
    // Ten seconds long, so a director is still playing after the single 0.1 s frame.
    players.back()->SetAsset(std::make_shared<ui::SequenceAsset>(ui::SequenceAsset{name, 10.0, {}}));
  }
  auto* scene = world.CreateGameObject("scene")->AddComponent<UIAnimationTestDelegate>();
  scene->directors = {players[0], players[1]};
  // Adding the component and filling its list starts nothing; the directors are played during the
  // first frame.
  EXPECT_EQ(players[0]->State(), ui::DirectorState::kStopped);
  world.RunFrame(0.1f);
  EXPECT_EQ(players[0]->State(), ui::DirectorState::kPlaying);
  EXPECT_EQ(players[1]->State(), ui::DirectorState::kPlaying);
}

}  // namespace
}  // namespace framework::effects
