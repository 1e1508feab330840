/*
 * Stands between the collections and the sound-engine wrappers. Each operation tests its reference
 * before it looks at the master switch, so a bad reference is reported even while sound is off.
 * The switch lives in the world and is read anew on each call through the weakly held engine, so
 * players of one world share it and a change takes effect with the next call.
 */
#include "assets/audio/sound_engine_player.h"

#include "platform/engine/world.h"

namespace assets {

namespace {

// Kept once per world through PerWorld. A world whose switch was never set reads the default,
// true.
struct MasterAudio {
  bool enabled = true;
};

std::string NameAndId(const SoundEngineWrappers::SoundReferenceWrapper& reference) {
  return reference.Name() + "/" + std::to_string(reference.Id());
}

// A parameter may be set globally, with no source to name.
std::string SourceName(const engine::GameObject* source) { return source ? source->Name() : "(no source)"; }

}  // namespace

SoundEnginePlayer::SoundEnginePlayer(engine::World& world) : engine_(audio::AudioEngine::SharedOf(world)) {}

bool SoundEnginePlayer::MasterOn() const {
  // The locked pointer keeps the engine alive while its world is being read. With the engine gone
  // the answer is false, the same as switched off.
  const auto engine = engine_.lock();
  return engine && MasterAudioEnabled(engine->World());
}

bool SoundEnginePlayer::MasterAudioEnabled(engine::World& world) { return world.PerWorld<MasterAudio>().enabled; }

void SoundEnginePlayer::SetMasterAudioEnabled(engine::World& world, bool enabled) {
  world.PerWorld<MasterAudio>().enabled = enabled;
}

void SoundEnginePlayer::LogAudioError(const std::string& message) const {
  if (const auto engine = engine_.lock()) engine->LogError("Audio error: " + message);
}

uint32_t SoundEnginePlayer::PostEvent(const SoundEngineWrappers::SoundEvent& eventToPost,
                                      engine::GameObject& source) const {
  if (!eventToPost.IsValid()) {
    LogAudioError(source.Name() + " tried to post invalid event!\nEvent Name/Id: " + NameAndId(eventToPost));
    return 0;
  }
  // A muted post is no error, so the caller sees 0 without a log line.
  if (!MasterOn()) return 0;
  return eventToPost.Post(source);
}

void SoundEnginePlayer::SetRtcpValue(const SoundEngineWrappers::SoundRtcp& rtcpVariable, float value,
                                     engine::GameObject* soundSourceGo) const {
  if (!rtcpVariable.IsValid()) {
    LogAudioError(SourceName(soundSourceGo) + " tried to set invalid RTCP!\nRTCP Name/Id: " + NameAndId(rtcpVariable));
    return;
  }
  // With the switch off the parameter is overwritten with 0, and the requested value is not
  // remembered. A volume of 0.5 set while muted arrives as 0, and turning the switch on does not
  // bring it back: the caller has to set it again.
  rtcpVariable.SetValueForObject(MasterOn() ? value : 0.0f, soundSourceGo);
}

void SoundEnginePlayer::SetSwitch(const SoundEngineWrappers::SoundSwitch& switchToSet,
                                  engine::GameObject& soundSourceGo) const {
  if (!switchToSet.IsValid()) {
    LogAudioError(soundSourceGo.Name() + " tried to post invalid event!\nEvent Name/Id: " + NameAndId(switchToSet));
    return;
  }
  switchToSet.SetValueForObject(soundSourceGo);
}

bool SoundEnginePlayer::SetState(const SoundEngineWrappers::SoundState& stateToSet) const {
  if (!stateToSet.IsValid()) {
    LogAudioError("tried to set invalid state: " + stateToSet.Name() + "\nRTCP Name/GroupId/Id: " + stateToSet.Name() +
                  "/" + std::to_string(stateToSet.GroupId()) + "/" + std::to_string(stateToSet.Id()));
    return false;
  }
  // The engine's own answer is passed on, since callers such as the metagame player move their
  // current state only on true.
  return stateToSet.Set();
}

void LogMissingBinding(const std::weak_ptr<audio::AudioEngine>& engine, const std::string& group, int32_t key) {
  if (const auto live = engine.lock()) {
    live->LogError("Audio error: " + group + " has no binding for " + std::to_string(key));
  }
}

}  // namespace assets
