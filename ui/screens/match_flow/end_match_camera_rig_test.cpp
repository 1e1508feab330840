// The end-of-match camera rig on a small fixture: the stadium hand-over, the control tracks pointed at the
// character camera, the track search, the character camera's bindings, the constraint and the celebration track
// acting on its first frame only (and skipping a bound object that is no character visual).

#include "ui/screens/match_flow/end_match_camera_rig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/log_capture_test_support.h"
#include "testing/screens/screen_bench.h"

namespace match_flow {
namespace {

// Passing 0 for clips builds the clipless track that the control-track error needs.
ui::SequenceTrack Track(const std::string& name, ui::TrackKind kind, int clips = 1) {
  ui::SequenceTrack track;
  track.name = name;
  track.kind = kind;
  for (int i = 0; i < clips; ++i) track.clips.push_back({name + "Clip", 0.0, 1.0, "", nullptr, nullptr});
  return track;
}

// Being both a component and the interface, it can be found by a GetComponent lookup on its
// object. The recorded strings keep the order of the calls as well as their number.
class Visual final : public engine::Component, public ICharacterGameplayVisual {
 public:
  void ResetAnimatorParameters() override { calls.push_back("Reset"); }
  void SetCelebrationFinal(bool enabled) override { calls.push_back(enabled ? "Final" : "NotFinal"); }
  std::vector<std::string> calls;
};

class RigTest : public ::testing::Test {
 protected:
  RigTest() {
    // Built as a template, so the rig wakes with its fields set.
    bench.World().Instantiate([this](engine::GameObject& root) { Build(root); }, "Rig");
  }
  void Build(engine::GameObject& root) {
    // The director exists before the rig's fields are filled, so the rig can register its marker
    // handlers on it when it wakes.
    director = root.AddComponent<ui::SequenceDirector>();
    auto camera = [&root](const char* name, int priority) {
      auto* virtualCamera = root.GetWorld().CreateGameObject(name, &root)->AddComponent<ui::VirtualCamera>();
      virtualCamera->SetPriority(priority);
      return virtualCamera;
    };
    rig = root.AddComponent<EndMatchCamera>();
    rig->_director = director;
    // The three priorities differ, and victory is the highest, so the expected 13 can only come
    // from taking the larger of 10 and 12.
    rig->_previousCamera = camera("previous", 10);
    rig->_victoryCamera = camera("victory", 12);
    rig->_stadiumCamera = camera("stadium", 0);
    rig->_sequence = std::make_shared<ui::SequenceAsset>();
    rig->_sequence->duration = 2.0;
    // The celebration needs three parts: the type name, the track object that the rig's search
    // casts to, and the clip asset that creates the behaviour.
    ui::SequenceTrack visual = Track("celebration", ui::TrackKind::kCustom);
    visual.custom_type = CharacterGameplayVisualTrackAsset::kTrackType;
    visual.custom_track = std::make_shared<CharacterGameplayVisualTrackAsset>();
    visual.clips.front().asset = std::make_shared<CharacterGameplayVisualPlayableAsset>();
    // The tests rely on these positions: 1 and 4 are control tracks with a clip, 2 is the
    // activation track, 3 the celebration and 5 the control track without clips.
    rig->_sequence->tracks = {Track("anim", ui::TrackKind::kAnimation),   Track("controlA", ui::TrackKind::kControl),
                              Track("show", ui::TrackKind::kActivation),  visual,
                              Track("controlB", ui::TrackKind::kControl), Track("empty", ui::TrackKind::kControl, 0)};
    // Rig and director share one asset, so what the rig writes into its sequence is what the
    // director plays.
    director->SetAsset(rig->_sequence);
  }

  testing_screens::ScreenBench bench;
  ui::SequenceDirector* director = nullptr;
  EndMatchCamera* rig = nullptr;
};

TEST_F(RigTest, TheVictoryMarkerHandsTheShotToTheStadiumAndTheStingerRunsWhenSet) {
  // Invoking an empty std::function would throw, so this also covers the check made before the
  // call.
  director->FireMarker({0.0, "PlayEndMatchStinger", {}});  // none set: nothing
  int stingers = 0;
  rig->SetStingerAction([&stingers] { ++stingers; });
  director->FireMarker({0.0, "PlayEndMatchStinger", {}});
  director->FireMarker({0.0, "OnVictoryAnimationComplete", {}});
  // Two stinger markers were fired, but the first came before the action was set, hence 1.
  EXPECT_EQ(stingers, 1);
  EXPECT_EQ(rig->_stadiumCamera.Get()->Priority(), 13);
}

TEST_F(RigTest, EveryControlTrackDrivesTheCharacterCameraAndTheSearchFindsTheFirstOfAType) {
  engine::GameObject* character = bench.World().CreateGameObject("CharacterCameraRoot");
  // Opened before the call, because the error is logged while the call runs.
  metagame::testing::LogCapture logs;
  rig->SetCharacterEndMatchCamera(*character);
  // Track 5 is left out since it has no clip to look at; the log check below covers it.
  for (int i : {1, 4}) {
    EXPECT_EQ(rig->_sequence->tracks[static_cast<size_t>(i)].clips.front().reference_name, "CharacterCamera");
  }
  EXPECT_EQ(director->GetReferenceValue("CharacterCamera"), character);
  EXPECT_NE(logs.All().find("Control track empty"), std::string::npos) << logs.All();
  // Comparing addresses is valid here because the track vector has not changed since the fixture
  // filled it.
  EXPECT_EQ(rig->GetFirstActivationTrack(), &rig->_sequence->tracks[2]);
  EXPECT_EQ(rig->GetGameplayVisualTrack(), rig->_sequence->tracks[3].custom_track.get());
  // Comes last, as it destroys the tracks compared above. It covers a sequence that is present but
  // has no tracks.
  rig->_sequence->tracks.clear();
  EXPECT_EQ(rig->GetGameplayVisualTrack(), nullptr);
  EXPECT_EQ(rig->GetFirstActivationTrack(), nullptr);
}

TEST_F(RigTest, TheCelebrationActsOnItsFirstFrameOnlyAndSkipsAnObjectThatIsNoVisual) {
  auto* visual = bench.World().CreateGameObject("Character")->AddComponent<Visual>();
  // Binds the game object and not the visual itself, so the lookup has to go through the object's
  // component.
  director->SetGenericBinding("celebration", &visual->GetGameObject());
  director->Play();
  // Half a second stays within the sequence's 2 seconds. Exactly two recorded calls show that
  // later frames add nothing.
  bench.RunSeconds(0.5f);
  EXPECT_EQ(visual->calls, (std::vector<std::string>{"Reset", "Final"}));

  // The log expected below can only appear from a behaviour that has not started yet, so the
  // sequence is stopped and played afresh after the rebinding.
  director->Stop();
  director->SetGenericBinding("celebration", bench.World().CreateGameObject("Prop"));
  metagame::testing::LogCapture logs;
  director->Play();
  bench.RunSeconds(0.5f);
  // Still the two calls of the first run: the earlier visual is no longer reached once the track
  // is bound to the prop.
  EXPECT_EQ(visual->calls.size(), 2u);
  EXPECT_NE(logs.All().find("no character visual"), std::string::npos) << logs.All();
}

TEST(EndMatchCharacterCameraTest, CameraTracksAreReboundAndAnAnimationBindingStays) {
  testing_screens::ScreenBench bench;
  engine::GameObject* root = bench.World().CreateGameObject("CharacterCamera");
  auto* character = root->AddComponent<EndMatchCharacterCamera>();
  auto* director = root->AddComponent<ui::SequenceDirector>();
  character->_director = director;
  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->tracks = {Track("cam", ui::TrackKind::kCamera), Track("anim", ui::TrackKind::kAnimation)};
  // Must precede SetBindings, which returns early when the director has no asset.
  director->SetAsset(asset);
  auto* oldBrain = root->AddComponent<ui::CameraBrain>();
  auto* earlier = root->AddComponent<ui::Animator>();
  // Both tracks start out bound, to objects other than the ones passed in, so a replaced binding
  // and a kept one can be told apart.
  director->SetGenericBinding("cam", oldBrain);
  director->SetGenericBinding("anim", earlier);
  auto* brain = bench.World().CreateGameObject("Brain")->AddComponent<ui::CameraBrain>();
  auto* animator = bench.World().CreateGameObject("Animator")->AddComponent<ui::Animator>();
  character->SetBindings(brain, animator);
  // This form of any_cast throws on another type, so the check covers the stored pointer type as
  // well as its value.
  EXPECT_EQ(std::any_cast<ui::CameraBrain*>(*director->GetGenericBinding("cam")), brain);
  EXPECT_EQ(std::any_cast<ui::Animator*>(*director->GetGenericBinding("anim")), earlier);

  auto* handler = root->AddComponent<EndMatchCharacterTimelineHandler>();
  handler->constraint = root->AddComponent<ui::ParentConstraint>();
  // Off and then on, so the second check cannot pass on a weight left over from the first.
  handler->ToggleConstraint(false);
  EXPECT_EQ(handler->constraint.Get()->Weight(), 0.0f);
  handler->ToggleConstraint(true);
  EXPECT_EQ(handler->constraint.Get()->Weight(), 1.0f);
}

}  // namespace
}  // namespace match_flow
