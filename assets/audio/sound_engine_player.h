#pragma once

// SoundEnginePlayer is how the audio collections reach the sound engine: it
// tests each reference first, writes an "Audio error: " line (ids in decimal)
// to the world's error log for an invalid one and skips the call, and honours
// the world's master switch, MasterAudioEnabled (true until someone clears
// it): with it off nothing is posted and parameters are set to 0, while
// switches and states are still set. It keeps no state of its own beyond the
// world's engine it reports to (held weakly: once the engine is gone every
// reference is invalid and errors go nowhere). Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/audio/sound_engine_wrappers.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace assets {

class SoundEnginePlayer {
 public:
  explicit SoundEnginePlayer(engine::World& world);
  explicit SoundEnginePlayer(std::weak_ptr<audio::AudioEngine> engine) : engine_(std::move(engine)) {}

  // The world's master switch.
  static bool MasterAudioEnabled(engine::World& world);
  static void SetMasterAudioEnabled(engine::World& world, bool enabled);

  // The engine's playing id, or 0 (invalid event, or master switch off).
  uint32_t PostEvent(const SoundEngineWrappers::SoundEvent& eventToPost, engine::GameObject& source) const;
  // On the source, or (null) the parameter's global value.
  void SetRtcpValue(const SoundEngineWrappers::SoundRtcp& rtcpVariable, float value,
                    engine::GameObject* soundSourceGo) const;
  void SetSwitch(const SoundEngineWrappers::SoundSwitch& switchToSet, engine::GameObject& soundSourceGo) const;
  // True when the state was set; false for an invalid state.
  bool SetState(const SoundEngineWrappers::SoundState& stateToSet) const;

  // Writes one "Audio error: " line (the text after the prefix) to the world's error log.
  void LogAudioError(const std::string& message) const;

 private:
  bool MasterOn() const;

  std::weak_ptr<audio::AudioEngine> engine_;
};

// Writes "Audio error: <group> has no binding for <key>" to the engine's
// error log (nowhere when the engine is gone): what every collection does
// for a key its editor left unbound, instead of failing.
void LogMissingBinding(const std::weak_ptr<audio::AudioEngine>& engine, const std::string& group, int32_t key);

}  // namespace assets
