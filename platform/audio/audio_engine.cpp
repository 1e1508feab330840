/*
 * Answers sound calls from the project's tables and writes each one to the call record. A typical
 * method looks the id up in the project, changes the engine's own maps only if the lookup
 * succeeds, then records the outcome and returns it. Per-source values live in a map keyed by
 * object address, with a weak handle to tell whether the entry still belongs to that object.
 * Events and dynamic sequences draw their playing ids from one counter.
 */
#include "platform/audio/audio_engine.h"

#include <cassert>
#include <charconv>
#include <cmath>

#include "platform/engine/later_frame.h"
#include "platform/engine/world.h"

namespace audio {

namespace {

// The slot a world keeps for its engine; it stays empty until SharedOf first fills it.
struct PerWorldEngine {
  std::shared_ptr<AudioEngine> engine;
};

// A null entry with id 99 gives "#99", so failed calls still show which id was asked for.
std::string NameOr(const SoundProject::Named* named, SoundId id) {
  return named ? named->name : "#" + std::to_string(id);
}

std::string FloatText(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
  return std::string(buffer, end);
}

std::string Failed(bool ok) { return ok ? "" : " failed"; }

}  // namespace

AudioEngine& AudioEngine::Of(engine::World& world) { return *SharedOf(world); }

std::shared_ptr<AudioEngine> AudioEngine::SharedOf(engine::World& world) {
  PerWorldEngine& holder = world.PerWorld<PerWorldEngine>();
  if (!holder.engine) holder.engine = std::make_shared<AudioEngine>(world);
  return holder.engine;
}

// The playing id counter, the pause flag and the recorded calls carry over, so sequences opened
// afterwards get new ids rather than starting again at 1.
void AudioEngine::SetProject(SoundProject project) {
  project_ = std::move(project);
  loaded_banks_.clear();
  states_.clear();
  sources_.clear();
  global_parameters_.clear();
  sequences_.clear();
}

bool AudioEngine::LoadProject(const std::filesystem::path& path) {
  core::Parsed<SoundProject> project = LoadSoundProject(path);
  if (!project) {
    LogError("Sound project could not be read: " + project.Error());
    return false;
  }
  // Reached only after the whole file was read, so a failure above leaves the engine's state
  // alone.
  SetProject(*std::move(project));
  return true;
}

void AudioEngine::LogError(std::string message) const { world_.GetConsole().LogError(std::move(message)); }

bool AudioEngine::IsState(SoundId group, SoundId state) const {
  const SoundProject::Group* g = project_.StateGroup(group);
  return g && g->Member(state);
}

bool AudioEngine::IsSwitch(SoundId group, SoundId switch_id) const {
  const SoundProject::Group* g = project_.SwitchGroup(group);
  return g && g->Member(switch_id);
}

std::string AudioEngine::BankName(SoundId bank) const { return NameOr(project_.Bank(bank), bank); }

// The two flags change only the recorded line, not what is loaded.
bool AudioEngine::LoadBank(SoundId bank, bool decode_bank, bool save_decoded_bank) {
  const bool ok = IsBank(bank);
  if (ok) loaded_banks_.insert(bank);
  Record("LoadBank " + BankName(bank) + (decode_bank ? " decode" : "") + (save_decoded_bank ? " save" : "") +
         Failed(ok));
  return ok;
}

void AudioEngine::LoadBankAsync(SoundId bank, std::function<void(bool loaded)> done) {
  Record("LoadBankAsync " + BankName(bank));
  // The callback may outlive the engine, so it carries a weak handle and checks it before touching
  // this.
  engine::PostToLaterFrame(world_, [this, alive = std::weak_ptr<bool>(alive_), bank, done = std::move(done)] {
    if (alive.expired()) return;
    // Validity is checked when the load runs, not when it was asked for, so a project set in
    // between decides the result.
    const bool ok = IsBank(bank);
    if (ok) loaded_banks_.insert(bank);
    Record("BankLoaded " + BankName(bank) + Failed(ok));
    // Called last, so the callback already finds the bank loaded and its line recorded.
    if (done) done(ok);
  });
}

bool AudioEngine::UnloadBank(SoundId bank) {
  const bool ok = loaded_banks_.erase(bank) != 0;
  Record("UnloadBank " + BankName(bank) + Failed(ok));
  return ok;
}

PlayingId AudioEngine::PostEvent(SoundId event, engine::GameObject& source) {
  const SoundProject::Event* e = project_.FindEvent(event);
  PlayingId id = 0;
  // An event with bank 0 needs no bank. The counter moves only on success, so refused posts leave
  // no gap in the ids.
  if (e && (e->bank == 0 || IsBankLoaded(e->bank))) id = ++last_playing_id_;
  Record("PostEvent " + NameOr(e, event) + " on " + source.Name() + " -> " + std::to_string(id));
  return id;
}

bool AudioEngine::SetState(SoundId group, SoundId state) {
  const SoundProject::Group* g = project_.StateGroup(group);
  const bool ok = g && g->Member(state);
  if (ok) states_[group] = state;
  // Members can be looked up only through a known group; with an unknown group both parts are
  // written as "#" and the id.
  Record("SetState " + NameOr(g, group) + "/" + (g ? NameOr(g->Member(state), state) : NameOr(nullptr, state)) +
         Failed(ok));
  return ok;
}

SoundId AudioEngine::GetState(SoundId group) const {
  const auto found = states_.find(group);
  return found == states_.end() ? 0 : found->second;
}

AudioEngine::SourceState& AudioEngine::StateOf(engine::GameObject& source) {
  // Creates the entry on first use. Its default handle does not refer to the source, so the check
  // below fills it in just as it replaces a stale one.
  SourceState& state = sources_[&source];
  // An entry left by a destroyed object whose address came back belongs to nobody.
  if (state.object.Get() != &source) state = SourceState{engine::Weak<engine::GameObject>(&source), {}, {}};
  return state;
}

// Unlike StateOf this never creates an entry, so reading leaves the map as it was; a stale entry
// counts as none.
const AudioEngine::SourceState* AudioEngine::FindStateOf(const engine::GameObject& source) const {
  const auto found = sources_.find(&source);
  if (found == sources_.end() || found->second.object.Get() != &source) return nullptr;
  return &found->second;
}

bool AudioEngine::SetSwitch(SoundId group, SoundId switch_id, engine::GameObject& source) {
  const SoundProject::Group* g = project_.SwitchGroup(group);
  const bool ok = g && g->Member(switch_id);
  if (ok) StateOf(source).switches[group] = switch_id;
  Record("SetSwitch " + NameOr(g, group) + "/" +
         (g ? NameOr(g->Member(switch_id), switch_id) : NameOr(nullptr, switch_id)) + " on " + source.Name() +
         Failed(ok));
  return ok;
}

SoundId AudioEngine::GetSwitch(SoundId group, const engine::GameObject& source) const {
  const SourceState* state = FindStateOf(source);
  if (!state) return 0;
  const auto found = state->switches.find(group);
  return found == state->switches.end() ? 0 : found->second;
}

bool AudioEngine::SetParameter(SoundId parameter, float value, engine::GameObject* source) {
  assert(std::isfinite(value));
  const SoundProject::Parameter* p = project_.FindParameter(parameter);
  // The map is chosen first and then written; an unknown parameter creates no source entry.
  if (p) (source ? StateOf(*source).parameters : global_parameters_)[parameter] = value;
  Record("SetParameter " + NameOr(p, parameter) + " = " + FloatText(value) +
         (source ? " on " + source->Name() : std::string(" global")) + Failed(p != nullptr));
  return p != nullptr;
}

// The fallback is per parameter: a source that has only other parameters set still gets the global
// value for this one.
float AudioEngine::GetParameter(SoundId parameter, const engine::GameObject* source) const {
  if (source) {
    if (const SourceState* state = FindStateOf(*source)) {
      const auto found = state->parameters.find(parameter);
      if (found != state->parameters.end()) return found->second;
    }
  }
  const auto global = global_parameters_.find(parameter);
  if (global != global_parameters_.end()) return global->second;
  const SoundProject::Parameter* p = project_.FindParameter(parameter);
  return p ? p->default_value : 0.0f;
}

SoundId AudioEngine::ResolveDialogueEvent(SoundId event, std::span<const SoundId> path) {
  const SoundProject::DialogueEvent* e = project_.FindDialogueEvent(event);
  SoundId node = 0;
  if (e) {
    for (const SoundProject::DialogueEvent::Path& entry : e->paths) {
      // Comparing with both end iterators also compares lengths, so [52] does not match an entry
      // of [52, 54]. The first matching entry wins.
      if (std::equal(entry.values.begin(), entry.values.end(), path.begin(), path.end())) {
        node = entry.node;
        break;
      }
    }
  }
  std::string values;
  for (const SoundId v : path) values += (values.empty() ? "" : ", ") + std::to_string(v);
  Record("ResolveDialogueEvent " + NameOr(e, event) + " [" + values + "] -> " + std::to_string(node));
  return node;
}

PlayingId AudioEngine::OpenDynamicSequence(engine::GameObject& source) {
  // Taken from the same counter as posted events, so a sequence and an event do not share an id.
  const PlayingId id = ++last_playing_id_;
  sequences_[id].source = engine::Weak<engine::GameObject>(&source);
  Record("OpenDynamicSequence on " + source.Name() + " -> " + std::to_string(id));
  return id;
}

// Finds an open sequence and does not open one. The pointer holds until that sequence is erased,
// by CloseSequence or SetProject.
AudioEngine::Sequence* AudioEngine::OpenSequence(PlayingId sequence) {
  const auto found = sequences_.find(sequence);
  return found == sequences_.end() ? nullptr : &found->second;
}

bool AudioEngine::LockPlaylist(PlayingId sequence) {
  Sequence* s = OpenSequence(sequence);
  if (s) s->locked = true;
  Record("LockPlaylist " + std::to_string(sequence) + Failed(s != nullptr));
  return s != nullptr;
}

bool AudioEngine::AppendToPlaylist(PlayingId sequence, SoundId node) {
  Sequence* s = OpenSequence(sequence);
  // A new sequence starts unlocked, so LockPlaylist must come before the first append.
  const bool ok = s && s->locked && project_.IsNode(node);
  if (ok) s->playlist.push_back(node);
  Record("AppendToPlaylist " + std::to_string(sequence) + " " + std::to_string(node) + Failed(ok));
  return ok;
}

bool AudioEngine::UnlockPlaylist(PlayingId sequence) {
  Sequence* s = OpenSequence(sequence);
  if (s) s->locked = false;
  Record("UnlockPlaylist " + std::to_string(sequence) + Failed(s != nullptr));
  return s != nullptr;
}

bool AudioEngine::PlaySequence(PlayingId sequence) {
  Sequence* s = OpenSequence(sequence);
  // The sequence stays open and its lock is left as it was, so it can be filled and played again.
  if (s) s->playlist.clear();
  Record("PlaySequence " + std::to_string(sequence) + Failed(s != nullptr));
  return s != nullptr;
}

bool AudioEngine::CloseSequence(PlayingId sequence) {
  const bool ok = sequences_.erase(sequence) != 0;
  Record("CloseSequence " + std::to_string(sequence) + Failed(ok));
  return ok;
}

void AudioEngine::PauseAll() {
  // Only the flag changes: posts made while paused still get playing ids.
  paused_ = true;
  Record("PauseAll");
}

void AudioEngine::ResumeAll() {
  paused_ = false;
  Record("ResumeAll");
}

}  // namespace audio
