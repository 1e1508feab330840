/*
 * Gives each listed sound its own audio source and runs all later operations through a lookup by
 * name. Awake creates the sources, and Start then connects the world's play-sound event to
 * PlaySound. Plain operations act on the source at once, while fades run as routines that change
 * the volume a little each frame. The flags fadeOut and fadeIn are shared by all sounds of the
 * manager, so they limit fades per direction, not per sound.
 */
#include "match/front_end/presentation/audio_manager.h"

#include <algorithm>

#include "match/front_end/presentation/game_events.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace front_end {

void AudioManager::Awake() {
  for (AudioFile* file : _audioFiles) {
    // Empty slots in the list are allowed; the lookup skips them too.
    if (file == nullptr) continue;
    file->source = GetGameObject().AddComponent<audio::AudioSource>();
    file->source->SetClip(file->clip);
    file->source->SetVolume(file->volume);
    file->source->SetLoop(!file->singlePlay);
    // Comes last so that the clip, volume and loop setting are in place before playback begins.
    if (file->playOnAwake) file->source->Play();
  }
}

void AudioManager::Start() {
  playSound_ =
      GameEvents::current(GetWorld()).onPlaySound.Subscribe([this](const std::string& name) { PlaySound(name); });
}

AudioFile* AudioManager::GetAudioFile(const std::string& name) {
  for (AudioFile* file : _audioFiles) {
    if (file != nullptr && file->name == name) return file;
  }
  GetWorld().GetConsole().LogWarning("[AudioManager] SFX " + name + " not found");
  return nullptr;
}

void AudioManager::PlaySound(const std::string& name) {
  // The source is null for an entry added to the list after Awake has run, so it is checked as
  // well as the entry.
  if (AudioFile* file = GetAudioFile(name); file != nullptr && file->source != nullptr) file->source->Play();
}

void AudioManager::StopSound(const std::string& name) {
  if (AudioFile* file = GetAudioFile(name); file != nullptr && file->source != nullptr) file->source->Stop();
}

void AudioManager::PauseSound(const std::string& name) {
  if (AudioFile* file = GetAudioFile(name); file != nullptr && file->source != nullptr) file->source->Pause();
}

void AudioManager::UnPauseSound(const std::string& name) {
  if (AudioFile* file = GetAudioFile(name); file != nullptr && file->source != nullptr) file->source->UnPause();
}

void AudioManager::FadeOut(const std::string& name, float duration) {
  if (AudioFile* file = GetAudioFile(name); file != nullptr && file->source != nullptr) {
    StartRoutine(FadeOutRoutine(file->source, duration));
  }
}

void AudioManager::FadeIn(const std::string& name, float duration, float targetVolume) {
  if (AudioFile* file = GetAudioFile(name); file != nullptr && file->source != nullptr) {
    StartRoutine(FadeInRoutine(file->source, duration, targetVolume));
  }
}

engine::Routine AudioManager::FadeOutRoutine(audio::AudioSource* source, float duration) {
  // The starting volume is kept because each step is a share of it. Taking the share from the
  // current volume would shrink the steps and stretch the fade.
  const float startVolume = source->Volume();
  if (fadeOut) {
    GetWorld().GetConsole().LogWarning("[AudioManager] Cannot handle two fadeouts at once");
    source->Stop();
    co_return;
  }
  fadeOut = true;
  while (source->Volume() > 0.0f) {
    // A non-positive duration would never lower the volume (or divide by 0).
    if (duration <= 0.0f) {
      source->SetVolume(0.0f);
      break;
    }
    // With a start volume of 0.8, a 0.1 s frame and a 0.5 s duration, each step lowers the volume
    // by 0.8 × 0.1 / 0.5 = 0.16, so five steps reach silence.
    source->SetVolume(source->Volume() - startVolume * GetWorld().GetTime().DeltaTime() / duration);
    co_await engine::NextFrame{};
  }
  source->Stop();
  // Cleared before the wait below, so another fade-out may begin during it. FadeInRoutine does the
  // opposite and keeps its flag until its wait is over.
  fadeOut = false;
  if (duration > 0.0f) co_await engine::WaitSeconds{duration};
}

engine::Routine AudioManager::FadeInRoutine(audio::AudioSource* source, float duration, float targetVolume) {
  const float startVolume = source->Volume();
  if (fadeIn) {
    GetWorld().GetConsole().LogWarning("[AudioManager] Cannot handle two fadeins at once");
    source->Stop();
    co_return;
  }
  fadeIn = true;
  // A source's volume stops at 1: a higher target would never be reached.
  const float target = std::clamp(targetVolume, 0.0f, 1.0f);
  // The loop changes the volume but never calls Play, so the source must already be playing to be
  // heard. A source already at or above the target skips the loop and goes straight to the wait.
  while (source->Volume() < target) {
    if (duration <= 0.0f) {
      source->SetVolume(target);
      break;
    }
    source->SetVolume(source->Volume() + (target - startVolume) * GetWorld().GetTime().DeltaTime() / duration);
    co_await engine::NextFrame{};
  }
  if (duration > 0.0f) co_await engine::WaitSeconds{duration};
  fadeIn = false;
}

}  // namespace front_end
