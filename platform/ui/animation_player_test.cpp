/*
 * Runs the animator, the clip player and the particle system inside a real World, one fresh object
 * per test, by calling RunFrame with chosen seconds. State callbacks and event messages go into
 * one shared log, so the tests check their order relative to each other as well as their content.
 */
#include "platform/ui/animation_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace ui {
namespace {

AnimationEvent Ev(float time, std::string function) {
  AnimationEvent e;
  e.time = time;
  e.function = std::move(function);
  return e;
}

// Records the state changes and animation events that reach it.
class Recorder : public StateMachineBehaviour {
 public:
  // The log is borrowed and must outlive the recorder.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { log_->push_back("enter " + s.name); }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { log_->push_back("exit " + s.name); }

 private:
  std::vector<std::string>* log_;
};

class AnimationPlayerTest : public ::testing::Test {
 protected:
  AnimationPlayerTest() { object_ = world_.CreateGameObject("banner"); }
  void ListenFor(const std::string& function) {
    // One receiver serves every function listened for, and is created only when a test needs it.
    if (!receiver_) receiver_ = object_->AddComponent<engine::Component>();
    receiver_->SetMessageHandler(function, [this, function](const std::any& a) {
      // Logs the event's own time within the clip, not the moment of delivery. to_string prints
      // six decimals, hence "0.250000". The cast throws if the message carries anything but an
      // AnimationEvent.
      log_.push_back(function + "@" + std::to_string(std::any_cast<AnimationEvent>(a).time));
    });
  }

  engine::World world_;
  engine::GameObject* object_ = nullptr;
  engine::Component* receiver_ = nullptr;
  std::vector<std::string> log_;
};

// Follows one round trip: a trigger leads out of Idle, and the end of the clip leads back.
TEST_F(AnimationPlayerTest, AnimatorTriggersMoveStatesAndRunBehaviours) {
  auto* animator = object_->AddComponent<Animator>();
  animator->AddState("Base Layer.Idle", {"idle", 1.0f, true, {}});
  animator->AddState("Base Layer.MatchPoint", {"match_point", 0.5f, false, {Ev(0.25f, "OnBannerShown")}});
  animator->AddTransition("Idle", "MatchPoint", "MatchPoint");
  animator->AddTransition("MatchPoint", "Idle");
  auto recorder = std::make_shared<Recorder>(&log_);
  // Only MatchPoint is recorded, which is why the log has no entries for Idle.
  animator->AddBehaviour("MatchPoint", recorder);
  ListenFor("OnBannerShown");

  EXPECT_EQ(animator->CurrentState().full_path, "Base Layer.Idle");
  animator->SetTrigger("MatchPoint");
  // The trigger is consumed first and the same frame's 0.3 s then run in MatchPoint, already
  // passing its event at 0.25.
  world_.RunFrame(0.3f);
  EXPECT_TRUE(animator->CurrentState().IsName("Base Layer.MatchPoint"));
  EXPECT_FALSE(animator->IsTriggerSet("MatchPoint"));
  world_.RunFrame(0.3f);  // the clip ends: back to idle
  EXPECT_EQ(animator->CurrentState().name, "Idle");
  EXPECT_EQ(log_, (std::vector<std::string>{"enter MatchPoint", "OnBannerShown@0.250000", "exit MatchPoint"}));
  // Consuming a trigger clears the flag but not its log entry.
  EXPECT_EQ(animator->TriggerLog(), (std::vector<std::string>{"MatchPoint"}));
  EXPECT_EQ(animator->ClipLength("match_point"), 0.5f);
  EXPECT_EQ(animator->Clips()[1].EventTime("OnBannerShown"), 0.25f);
}

TEST_F(AnimationPlayerTest, AnimatorPlaysByPathAtSpeedAndKeepsParameters) {
  auto* animator = object_->AddComponent<Animator>();
  animator->AddState("Base Layer.Run", {"run", 2.0f, true, {}});
  EXPECT_FALSE(animator->Play("Base Layer.Fly"));
  EXPECT_TRUE(animator->Play("Base Layer.Run", 0.25f));
  animator->SetSpeed(2.0f);
  world_.RunFrame(0.5f);
  // Starts at 0.25 of 2 s, which is 0.5 s; a 0.5 s frame at double speed adds 1 s, and 1.5 / 2 is
  // 0.75.
  EXPECT_FLOAT_EQ(animator->CurrentState().normalized_time, 0.75f);
  animator->SetBool("Celebrate", true);
  animator->SetFloat("Blend", 0.5f);
  animator->SetInteger("Variant", 3);
  EXPECT_TRUE(animator->GetBool("Celebrate"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.5f);
  EXPECT_EQ(animator->GetInteger("Variant"), 3);
  EXPECT_FALSE(animator->GetBool("Unknown"));
}

TEST_F(AnimationPlayerTest, ClipPlayerPlaysNamedClipsAndDeliversTheirEvents) {
  auto* player = object_->AddComponent<ClipPlayer>();
  player->AddClip({"enter", 0.5f, false, {Ev(0.1f, "OnEnterHalf"), Ev(0.5f, "OnEnterEnd")}});
  player->AddClip({"idle", 1.0f, true, {Ev(0.0f, "OnIdleLoop")}});
  ListenFor("OnEnterHalf");
  ListenFor("OnEnterEnd");
  ListenFor("OnIdleLoop");
  EXPECT_FALSE(player->Play("exit"));
  ASSERT_TRUE(player->Play("enter"));
  world_.RunFrame(0.2f);
  // The clock reaches 0.6 s, past the 0.5 s clip, but the event exactly at the end is still
  // delivered before the player stops.
  world_.RunFrame(0.4f);
  EXPECT_FALSE(player->IsPlaying());
  ASSERT_TRUE(player->Play("idle"));
  // Covers 0 to 0.5 with the start excluded, so the event at 0 stays silent here.
  world_.RunFrame(0.5f);
  world_.RunFrame(1.0f);  // wraps: the event at 0 comes round again
  EXPECT_TRUE(player->IsPlaying("idle"));
  EXPECT_EQ(log_, (std::vector<std::string>{"OnEnterHalf@0.100000", "OnEnterEnd@0.500000", "OnIdleLoop@0.000000"}));
  // Goes out at once, though the idle clip is playing and has no such event.
  player->FireEvent(Ev(0.0f, "OnEnterEnd"));
  EXPECT_EQ(log_.size(), 4u);
  // The refused Play of "exit" leaves no entry.
  EXPECT_EQ(player->PlayLog(), (std::vector<std::string>{"enter", "idle"}));
}

TEST_F(AnimationPlayerTest, ParticleSystemsRecordPlayStopAndTheirChildren) {
  auto* root = object_->AddComponent<ParticleSystem>();
  auto* child = world_.CreateGameObject("sparks", object_)->AddComponent<ParticleSystem>();
  root->Play();
  EXPECT_TRUE(child->IsPlaying());
  // Without children only the root stops; the child started by the root's Play runs on.
  root->Stop(false);
  EXPECT_TRUE(root->IsStopped());
  EXPECT_TRUE(child->IsPlaying());
  child->SetLoop(false);
  child->SetDuration(1.0f);
  // The child's 1 s cycle does not loop, so a 1.5 s frame ends it.
  world_.RunFrame(1.5f);
  EXPECT_TRUE(child->IsStopped());
  root->SetEmissionRate(6.5f);
  EXPECT_FLOAT_EQ(root->EmissionRate(), 6.5f);
  EXPECT_EQ(child->PlayCount(), 1);
}

TEST_F(AnimationPlayerTest, ASimulatedParticleSystemWaitsPausedWhereItWasAdvancedToAndPlaysOnFromThere) {
  auto* system = object_->AddComponent<ParticleSystem>();
  system->SetDuration(2.0f);
  system->Play();
  world_.RunFrame(0.5f);
  // The restart discards the 0.5 s already played and counts as one clear.
  system->Simulate(1.25f);
  EXPECT_TRUE(system->IsPaused());
  EXPECT_FLOAT_EQ(system->Time(), 1.25f) << "restarted, then advanced";
  EXPECT_EQ(system->ClearCount(), 1);
  world_.RunFrame(0.5f);
  EXPECT_FLOAT_EQ(system->Time(), 1.25f);
  // Resuming from a pause keeps the time, so the next frame ends at 1.25 + 0.5 = 1.75.
  system->Play();
  world_.RunFrame(0.5f);
  EXPECT_FLOAT_EQ(system->Time(), 1.75f);
  // Without a restart it goes on from 1.75 to 2.75, which wraps at the 2 s duration to 0.75.
  system->Simulate(1.0f, true, false);
  EXPECT_FLOAT_EQ(system->Time(), 0.75f) << "a looping cycle wraps";
}

TEST_F(AnimationPlayerTest, ParticlesTakeTheColourOverLifetimeAtTheirAge) {
  auto* system = object_->AddComponent<ParticleSystem>();
  system->SetEmissionRate(2.0f);
  system->SetStartLifetime(1.0f);
  engine::Gradient gradient;
  gradient.SetKeys({{engine::Color::Red(), 0.0f}, {engine::Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  std::vector<Particle> read(4);
  system->Play();
  // At 2 per second, half a second yields exactly one particle.
  world_.RunFrame(0.5f);
  ASSERT_EQ(system->GetParticles(read), 1);
  EXPECT_EQ(read[0].color, engine::Color::White()) << "white by default";
  system->SetColorOverLifetime(gradient);
  ASSERT_EQ(system->GetParticles(read), 1);
  EXPECT_EQ(read[0].color, engine::Color::Red()) << "the living repainted, at birth";
  // The first particle has now spent 0.5 of its 1 s, while the second is born after the ageing
  // step and so is still at age 0.
  world_.RunFrame(0.5f);
  ASSERT_EQ(system->GetParticles(read), 2);
  EXPECT_EQ(read[0].color, gradient.Evaluate(0.5f)) << "half-way";
  EXPECT_EQ(read[1].color, engine::Color::Red()) << "just born";
}

TEST_F(AnimationPlayerTest, ParticlesAreBornAtTheRateAgeUnlessPausedAndDieOrAreCleared) {
  auto* system = object_->AddComponent<ParticleSystem>();
  system->SetEmissionRate(4.0f);
  system->SetStartLifetime(1.0f);
  system->SetMaxParticles(6);
  std::vector<Particle> read(8);
  system->Play();
  world_.RunFrame(0.5f);
  ASSERT_EQ(system->GetParticles(read), 2);
  EXPECT_FLOAT_EQ(read[0].remainingLifetime, 1.0f) << "born this frame";
  world_.RunFrame(0.5f);
  ASSERT_EQ(system->GetParticles(read), 4);
  EXPECT_FLOAT_EQ(read[0].remainingLifetime, 0.5f) << "oldest first";
  EXPECT_FLOAT_EQ(read[0].startLifetime, 1.0f);
  // All four are spent: the older two had 0.5 s left and the younger two exactly 1 s, and a
  // remainder of 0 counts as dead. The four births follow in the same frame.
  world_.RunFrame(1.0f);
  EXPECT_EQ(system->ParticleCount(), 4) << "the first four died, four more were born";
  world_.RunFrame(0.25f);
  EXPECT_EQ(system->ParticleCount(), 5);
  system->SetEmissionRate(40.0f);
  // Ten births are owed, but only one place is free below the maximum of 6.
  world_.RunFrame(0.25f);
  EXPECT_EQ(system->ParticleCount(), 6) << "held at the maximum";
  EXPECT_EQ(system->GetParticles(std::span<Particle>(read).first(3)), 3) << "as far as the span reaches";
  system->Pause();
  // Five seconds is well beyond the 1 s lifetime, so any ageing would empty the system.
  world_.RunFrame(5.0f);
  EXPECT_EQ(system->ParticleCount(), 6) << "paused, nothing ages";
  system->Stop();
  // The oldest still have 0.5 s left, so 0.1 s of ageing kills none, and a stopped system adds
  // none.
  world_.RunFrame(0.1f);
  EXPECT_EQ(system->ParticleCount(), 6) << "stopped, they live on";
  system->Clear();
  EXPECT_EQ(system->ParticleCount(), 0);
}

}  // namespace
}  // namespace ui
