#pragma once

// AudioEngine is one world's sound engine, over the SoundProject it was
// given: it says which references are valid, hands out playing ids for the
// events it posts, keeps the global states, the switches of every source
// object and the real-time parameters (on a source or global), loads and
// unloads banks (at once, or on a later frame), resolves dialogue events to
// audio nodes and plays them in dynamic sequences, and pauses and resumes all
// output. It makes no sound: every call is recorded, in order, as one line
// of text that tests read (Calls()). One engine per world (Of); frame-loop
// only.
//
// The recorded lines name what the project names (an unknown id as "#<id>")
// and sources by their object's name:
//   LoadBank Menu                     UnloadBank Menu
//   LoadBankAsync Menu                BankLoaded Menu          (the later frame)
//   PostEvent Play_Music on Hub -> 3  (0: unknown event, or its bank not loaded)
//   SetState Music/Menu               SetSwitch Bag/Gold on Hub
//   SetParameter Volume = 0.5 on Hub  SetParameter Volume = 0 global
//   ResolveDialogueEvent Crowd [52] -> 500
//   OpenDynamicSequence on Hub -> 4   LockPlaylist 4   AppendToPlaylist 4 500   UnlockPlaylist 4
//   PlaySequence 4                    CloseSequence 4
//   PauseAll                          ResumeAll
// A failed call is recorded too, with " failed" at the end (except the posts
// and resolutions, whose result shows it).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/sound_project.h"
#include "platform/engine/weak.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace audio {

using PlayingId = uint32_t;  // 0: nothing played

class AudioEngine {
 public:
  // The world's engine, made (with an empty project) on first use and
  // destroyed with the world.
  static AudioEngine& Of(engine::World& world);
  // The same as a shared handle: references hold it weakly.
  static std::shared_ptr<AudioEngine> SharedOf(engine::World& world);

  explicit AudioEngine(engine::World& world) : world_(world) {}
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Replaces the project; loaded banks, states, switches, parameters and
  // open sequences are forgotten.
  void SetProject(SoundProject project);
  // Reads the project file: true when it was read; false (the project
  // unchanged) with one error line on the world's console naming the reason.
  bool LoadProject(const std::filesystem::path& path);
  const SoundProject& Project() const { return project_; }
  engine::World& World() const { return world_; }
  // Writes one line to the world's error log (the console).
  void LogError(std::string message) const;

  // ---- Validity by the project ----
  bool IsBank(SoundId bank) const { return project_.Bank(bank) != nullptr; }
  bool IsEvent(SoundId event) const { return project_.FindEvent(event) != nullptr; }
  bool IsState(SoundId group, SoundId state) const;
  bool IsSwitch(SoundId group, SoundId switch_id) const;
  bool IsParameter(SoundId parameter) const { return project_.FindParameter(parameter) != nullptr; }
  bool IsDialogueEvent(SoundId event) const { return project_.FindDialogueEvent(event) != nullptr; }

  // ---- Banks ----
  // True when the bank is now loaded (loading a loaded bank succeeds again);
  // false for a bank the project does not have. The flags (decode the bank's
  // media, keep the decoded bank) are recorded.
  bool LoadBank(SoundId bank, bool decode_bank = false, bool save_decoded_bank = false);
  // Loads the bank on a later frame, never inside the call, then calls
  // `done` (may be empty) with what LoadBank would have answered.
  void LoadBankAsync(SoundId bank, std::function<void(bool loaded)> done = {});
  // False for a bank that is not loaded.
  bool UnloadBank(SoundId bank);
  bool IsBankLoaded(SoundId bank) const { return loaded_banks_.count(bank) != 0; }

  // ---- Events ----
  // A new playing id (1, 2, ...), or 0 when the project has no such event or
  // its bank is not loaded.
  PlayingId PostEvent(SoundId event, engine::GameObject& source);

  // ---- States and switches ----
  // False (nothing changes) for a state that is not of that group.
  bool SetState(SoundId group, SoundId state);
  // The group's current state, 0 when none was set.
  SoundId GetState(SoundId group) const;
  // False (nothing changes) for a switch that is not of that group.
  bool SetSwitch(SoundId group, SoundId switch_id, engine::GameObject& source);
  // The switch of the group set on the source, 0 when none (or the source is gone).
  SoundId GetSwitch(SoundId group, const engine::GameObject& source) const;

  // ---- Real-time parameters ----
  // On one source, or (source null) the global value. False for an unknown
  // parameter. REQUIRES: value is finite.
  bool SetParameter(SoundId parameter, float value, engine::GameObject* source);
  // The source's own value, else the global one, else the project's default.
  float GetParameter(SoundId parameter, const engine::GameObject* source = nullptr) const;

  // ---- Dialogue events and dynamic sequences ----
  // The audio node the event's table gives for exactly this path, 0 when none.
  SoundId ResolveDialogueEvent(SoundId event, std::span<const SoundId> path);
  // A new playing id for an empty sequence on the source.
  PlayingId OpenDynamicSequence(engine::GameObject& source);
  // Each answers false for a sequence that is not open; appending also needs
  // the playlist locked and a node some dialogue table resolves to. Playing
  // hands the playlist's nodes to the output and empties it.
  bool LockPlaylist(PlayingId sequence);
  bool AppendToPlaylist(PlayingId sequence, SoundId node);
  bool UnlockPlaylist(PlayingId sequence);
  bool PlaySequence(PlayingId sequence);
  bool CloseSequence(PlayingId sequence);

  // ---- Output ----
  void PauseAll();
  void ResumeAll();
  bool IsPaused() const { return paused_; }

  // ---- Recording ----
  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  struct Sequence {
    engine::Weak<engine::GameObject> source;
    std::vector<SoundId> playlist;
    bool locked = false;
  };
  struct SourceState {
    engine::Weak<engine::GameObject> object;
    std::map<SoundId, SoundId> switches;
    std::map<SoundId, float> parameters;
  };

  void Record(std::string line) { calls_.push_back(std::move(line)); }
  std::string BankName(SoundId bank) const;
  SourceState& StateOf(engine::GameObject& source);
  const SourceState* FindStateOf(const engine::GameObject& source) const;
  Sequence* OpenSequence(PlayingId sequence);

  // Fixed after construction.
  engine::World& world_;

  // Frame-loop state.
  SoundProject project_;
  std::set<SoundId> loaded_banks_;
  std::map<SoundId, SoundId> states_;
  std::map<const engine::GameObject*, SourceState> sources_;
  std::map<SoundId, float> global_parameters_;
  std::map<PlayingId, Sequence> sequences_;
  PlayingId last_playing_id_ = 0;
  bool paused_ = false;
  std::vector<std::string> calls_;
  // Lets a pending asynchronous load notice that the engine is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// One reference into the project as the editor set it: a name and an id,
// with its group's id for a state or a switch, and the engine it is checked
// against (held weakly: a reference never keeps a world's engine alive). An
// unbound reference (no engine, or the engine gone) is valid for nothing.
struct SoundReference {
  std::string name;
  SoundId id = 0;
  SoundId group_id = 0;
  std::weak_ptr<AudioEngine> engine;

  std::shared_ptr<AudioEngine> Engine() const { return engine.lock(); }
};

}  // namespace audio
