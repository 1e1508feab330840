// The sound engine over a small project: what it accepts, what it records,
// banks at once and on a later frame, per-source switches and parameters,
// dialogue resolution and dynamic sequences, and bad project files.

#include "platform/audio/audio_engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/world.h"

namespace audio {
namespace {

using Calls = std::vector<std::string>;

// A small project with one or two entries of each kind. "Click" names no bank and so plays without
// one, while "Play_Music" needs bank 1. Only node 500 is reachable, through the path 52, 54. No id
// is used twice, so an id passed to the wrong lookup is sure to miss.
constexpr const char* kProject = R"({
  "banks": [{"name": "Menu", "id": 1}],
  "events": [{"name": "Play_Music", "id": 10, "bank": 1}, {"name": "Click", "id": 11}],
  "stateGroups": [{"name": "Music", "id": 20, "states": [{"name": "Hub", "id": 21}, {"name": "Shop", "id": 22}]}],
  "switchGroups": [{"name": "Bag", "id": 30, "switches": [{"name": "Gold", "id": 31}, {"name": "King", "id": 32}]}],
  "parameters": [{"name": "Volume", "id": 40, "default": 1}],
  "dialogueEvents": [{"name": "Crowd", "id": 50,
                      "arguments": [{"name": "Mood", "id": 51, "values": [{"name": "Happy", "id": 52}]},
                                    {"name": "Size", "id": 53, "values": [{"name": "Big", "id": 54}]}],
                      "paths": [{"path": [52, 54], "node": 500}]}]})";

// Gives each test a fresh world whose engine already has the small project, and two objects to act
// as sources.
class AudioEngineTest : public ::testing::Test {
 protected:
  AudioEngineTest() {
    core::Parsed<SoundProject> read = ParseSoundProject(kProject);
    EXPECT_EQ(read.Error(), "");
    engine_.SetProject(*std::move(read));
  }

  // Must stay the first member: the engine and both objects below are obtained from it, and
  // members are initialised in order of declaration, before the constructor's body sets the
  // project.
  engine::World world_;
  AudioEngine& engine_ = AudioEngine::Of(world_);
  engine::GameObject& hub_ = *world_.CreateGameObject("Hub");
  engine::GameObject& other_ = *world_.CreateGameObject("Other");
};

TEST_F(AudioEngineTest, OneEnginePerWorld) {
  engine::World second;
  EXPECT_EQ(&AudioEngine::Of(world_), &engine_);
  EXPECT_NE(&AudioEngine::Of(second), &engine_);
  // The second world's engine was made on first use and has an empty project, so even an event
  // known to the first is unknown here.
  EXPECT_FALSE(AudioEngine::Of(second).IsEvent(11));
}

TEST_F(AudioEngineTest, ValidityFollowsTheProject) {
  EXPECT_TRUE(engine_.IsEvent(10));
  EXPECT_FALSE(engine_.IsEvent(0));
  EXPECT_TRUE(engine_.IsState(20, 22));
  EXPECT_FALSE(engine_.IsState(20, 31));  // a switch id, not a state of the group
  EXPECT_FALSE(engine_.IsState(30, 31));  // a switch group
  EXPECT_TRUE(engine_.IsSwitch(30, 32));
  EXPECT_TRUE(engine_.IsBank(1));
  EXPECT_TRUE(engine_.IsParameter(40));
  EXPECT_TRUE(engine_.IsDialogueEvent(50));
  EXPECT_FALSE(engine_.IsDialogueEvent(10));
}

// The ids run 1, 2 across the test although refused posts lie between them, because a refused post
// returns 0 without using an id.
TEST_F(AudioEngineTest, AnEventOfABankPlaysOnlyWhileItsBankIsLoaded) {
  EXPECT_EQ(engine_.PostEvent(10, hub_), 0u);
  EXPECT_EQ(engine_.PostEvent(11, hub_), 1u);
  EXPECT_TRUE(engine_.LoadBank(1));
  EXPECT_EQ(engine_.PostEvent(10, hub_), 2u);
  EXPECT_TRUE(engine_.UnloadBank(1));
  EXPECT_FALSE(engine_.UnloadBank(1));
  EXPECT_EQ(engine_.PostEvent(10, hub_), 0u);
  // No event has this id, so the record names it "#99" instead of by a name.
  EXPECT_EQ(engine_.PostEvent(99, hub_), 0u);
  EXPECT_FALSE(engine_.LoadBank(7));
  EXPECT_EQ(engine_.Calls(),
            (Calls{"PostEvent Play_Music on Hub -> 0", "PostEvent Click on Hub -> 1", "LoadBank Menu",
                   "PostEvent Play_Music on Hub -> 2", "UnloadBank Menu", "UnloadBank Menu failed",
                   "PostEvent Play_Music on Hub -> 0", "PostEvent #99 on Hub -> 0", "LoadBank #7 failed"}));
}

TEST_F(AudioEngineTest, AnAsynchronousBankLoadsOnALaterFrame) {
  std::vector<bool> done;
  engine_.LoadBankAsync(1, [&](bool loaded) { done.push_back(loaded); });
  // Covers two cases at once: a bank the project does not have, and a load without a callback.
  engine_.LoadBankAsync(7);
  // The load must not happen inside the call, even though the bank is valid.
  EXPECT_FALSE(engine_.IsBankLoaded(1));
  // One frame is enough for both pending loads; the record shows them done in the order they were
  // asked for.
  world_.RunFrame(0.016f);
  EXPECT_TRUE(engine_.IsBankLoaded(1));
  // Only one entry, since the load of bank 7 had no callback to report to.
  EXPECT_EQ(done, std::vector<bool>{true});
  EXPECT_EQ(engine_.Calls(),
            (Calls{"LoadBankAsync Menu", "LoadBankAsync #7", "BankLoaded Menu", "BankLoaded #7 failed"}));
}

TEST_F(AudioEngineTest, SwitchesBelongToTheirSourceAndStatesAreGlobal) {
  EXPECT_TRUE(engine_.SetSwitch(30, 31, hub_));
  // 21 is a state of the Music group, not a switch of Bag. The group itself is known, so the line
  // reads "Bag/#21".
  EXPECT_FALSE(engine_.SetSwitch(30, 21, other_));
  EXPECT_EQ(engine_.GetSwitch(30, hub_), 31u);
  EXPECT_EQ(engine_.GetSwitch(30, other_), 0u);
  EXPECT_TRUE(engine_.SetState(20, 21));
  EXPECT_FALSE(engine_.SetState(20, 99));
  EXPECT_EQ(engine_.GetState(20), 21u);
  EXPECT_EQ(engine_.Calls(), (Calls{"SetSwitch Bag/Gold on Hub", "SetSwitch Bag/#21 on Other failed",
                                    "SetState Music/Hub", "SetState Music/#99 failed"}));

  // A destroyed source takes its switches with it.
  world_.DestroyImmediate(&hub_);
  // The new object may or may not get the destroyed one's address. In both cases the answer must
  // be 0: either there is no entry, or the old entry's handle does not refer to this object.
  engine::GameObject& next = *world_.CreateGameObject("Next");
  EXPECT_EQ(engine_.GetSwitch(30, next), 0u);
}

// Reads one parameter at three levels. Before anything is set the project's default of 1 shows;
// afterwards the hub has its own 0.5, and the other object, with no value of its own, falls back
// to the global 0.25.
TEST_F(AudioEngineTest, AParameterOnASourceHidesTheGlobalValueWhichHidesTheDefault) {
  EXPECT_FLOAT_EQ(engine_.GetParameter(40, &hub_), 1.0f);
  engine_.SetParameter(40, 0.25f, nullptr);
  engine_.SetParameter(40, 0.5f, &hub_);
  // The project has no parameter 41, so nothing is stored, but the refused call is still recorded.
  EXPECT_FALSE(engine_.SetParameter(41, 3.0f, &hub_));
  EXPECT_FLOAT_EQ(engine_.GetParameter(40, &hub_), 0.5f);
  EXPECT_FLOAT_EQ(engine_.GetParameter(40, &other_), 0.25f);
  EXPECT_EQ(engine_.Calls(), (Calls{"SetParameter Volume = 0.25 global", "SetParameter Volume = 0.5 on Hub",
                                    "SetParameter #41 = 3 on Hub failed"}));
}

TEST_F(AudioEngineTest, ADialogueEventResolvesOnlyItsWholePath) {
  const SoundId full[] = {52, 54};
  const SoundId partial[] = {52};
  EXPECT_EQ(engine_.ResolveDialogueEvent(50, full), 500u);
  // A correct beginning is not enough: the one entry has two values and this path has one.
  EXPECT_EQ(engine_.ResolveDialogueEvent(50, partial), 0u);
  // 10 is an ordinary event, which the dialogue lookup does not find.
  EXPECT_EQ(engine_.ResolveDialogueEvent(10, full), 0u);
  EXPECT_EQ(engine_.Calls().front(), "ResolveDialogueEvent Crowd [52, 54] -> 500");
}

// Follows a sequence through its whole life: open, lock, append, unlock, play, close. Each refused
// append fails for one reason only: first the missing lock, then the unknown node.
TEST_F(AudioEngineTest, ADynamicSequenceTakesNodesOnlyWhileLocked) {
  const PlayingId sequence = engine_.OpenDynamicSequence(hub_);
  EXPECT_FALSE(engine_.AppendToPlaylist(sequence, 500));
  EXPECT_TRUE(engine_.LockPlaylist(sequence));
  EXPECT_FALSE(engine_.AppendToPlaylist(sequence, 501));  // no table resolves to it
  EXPECT_TRUE(engine_.AppendToPlaylist(sequence, 500));
  EXPECT_TRUE(engine_.UnlockPlaylist(sequence));
  // Playing works on an unlocked playlist; only appending needs the lock.
  EXPECT_TRUE(engine_.PlaySequence(sequence));
  EXPECT_TRUE(engine_.CloseSequence(sequence));
  // Closing removed the sequence, so its id no longer finds anything.
  EXPECT_FALSE(engine_.PlaySequence(sequence));
  EXPECT_EQ(engine_.Calls(), (Calls{"OpenDynamicSequence on Hub -> 1", "AppendToPlaylist 1 500 failed",
                                    "LockPlaylist 1", "AppendToPlaylist 1 501 failed", "AppendToPlaylist 1 500",
                                    "UnlockPlaylist 1", "PlaySequence 1", "CloseSequence 1", "PlaySequence 1 failed"}));
}

TEST_F(AudioEngineTest, PauseAndResumeAllOutput) {
  engine_.PauseAll();
  EXPECT_TRUE(engine_.IsPaused());
  engine_.ResumeAll();
  EXPECT_FALSE(engine_.IsPaused());
  EXPECT_EQ(engine_.Calls(), (Calls{"PauseAll", "ResumeAll"}));
}

TEST_F(AudioEngineTest, ANewProjectForgetsTheOldState) {
  engine_.LoadBank(1);
  engine_.SetState(20, 21);
  // The same project is set again, so bank 1 and state 21 are still valid ids; they are gone
  // because setting a project clears the state, not because the ids are unknown.
  engine_.SetProject(*ParseSoundProject(kProject));
  EXPECT_FALSE(engine_.IsBankLoaded(1));
  EXPECT_EQ(engine_.GetState(20), 0u);
}

// Each case is meant to break one rule, and its reason is only a fragment of the full message.
// Some values sit at a limit: 4294967296 is 2^32, one more than 32 unsigned bits can hold, and
// 1e300 is finite as a double but too large for a float.
TEST(SoundProject, BadProjectsAreRefusedWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // clang-format off
  const Case cases[] = {
      {"not json", "not JSON"},
      {"[]", "not a JSON object"},
      {R"({"events": {}})", "events is not a list"},
      {R"({"events": [{"name": "A", "id": 0}]})", "events[0].id is not an id"},
      {R"({"events": [{"name": "A", "id": -3}]})", "events[0].id is not an id"},
      {R"({"events": [{"name": "A", "id": 4294967296}]})", "events[0].id is not an id"},
      {R"({"events": [{"name": "A", "id": 1.5}]})", "events[0].id is not an id"},
      {R"({"events": [{"name": 3, "id": 1}]})", "events[0].name is not a text"},
      {R"({"events": [{"name": "A", "id": 1}, {"name": "B", "id": 1}]})", "events repeat the id 1"},
      {R"({"events": [{"name": "A", "id": 1, "bank": 2}]})", "events[0].bank names no bank"},
      {R"({"parameters": [{"name": "P", "id": 1, "default": "x"}]})", "default is not a finite number"},
      {R"({"parameters": [{"name": "P", "id": 1, "default": 1e300}]})", "default is not a finite number"},
      {R"({"stateGroups": [{"name": "G", "id": 1, "states": [{"name": "S", "id": 2}, {"name": "T", "id": 2}]}]})",
       "stateGroups[0].states repeat the id 2"},
      {R"({"dialogueEvents": [{"name": "D", "id": 1, "arguments": [{"name": "A", "id": 2, "values": [{"name": "V", "id": 3}]}],
           "paths": [{"path": [], "node": 9}]}]})", "does not name every argument"},
      {R"({"dialogueEvents": [{"name": "D", "id": 1, "arguments": [{"name": "A", "id": 2, "values": [{"name": "V", "id": 3}]}],
           "paths": [{"path": [4], "node": 9}]}]})", "is not a value of its argument"},
      {R"({"dialogueEvents": [{"name": "D", "id": 1, "paths": [{"path": []}]}]})", "node is missing"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const core::Parsed<SoundProject> project = ParseSoundProject(c.text);
    // The input text is printed on failure, since all cases share these two checks.
    EXPECT_FALSE(project) << c.text;
    EXPECT_NE(project.Error().find(c.reason), std::string::npos) << c.text << " gave: " << project.Error();
  }
  // The brackets are balanced, so the text is well-formed JSON and it is the nesting of 100 lists
  // that must be refused.
  EXPECT_NE(ParseSoundProject(std::string(100, '[') + std::string(100, ']')).Error().find("too deep"),
            std::string::npos);
}

TEST(SoundProject, AMissingOrUnreadableFileLeavesTheEngineAsItWasAndSaysWhy) {
  engine::World world;
  AudioEngine& engine = AudioEngine::Of(world);
  // The process id in the name keeps test processes running at the same time from using each
  // other's file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dp_audio_project_" + std::to_string(::getpid()) + ".json");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadProject reads it.
  std::ofstream(path) << kProject;
  EXPECT_TRUE(engine.LoadProject(path));
  EXPECT_FALSE(engine.LoadProject(path.string() + ".missing"));
  // The path exists but is a directory, which must give a different reason from a missing file.
  EXPECT_FALSE(engine.LoadProject(std::filesystem::temp_directory_path()));
  // The event comes from the first, successful load, so finding it shows that neither failure
  // replaced the project.
  EXPECT_TRUE(engine.IsEvent(10));
  const engine::Console& console = world.GetConsole();
  EXPECT_TRUE(console.Contains(engine::LogType::kError, ".missing does not exist"));
  EXPECT_TRUE(console.Contains(engine::LogType::kError, "is a folder"));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace audio
