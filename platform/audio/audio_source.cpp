/*
 * Keeps a playback clock for one clip: Play and Stop reset it, and Update advances it by the
 * frame's delta time, then wraps or stops at the clip's end.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"

namespace audio {

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (clip_ == nullptr) return;
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Update() {
  if (!IsPlaying() || clip_ == nullptr) return;
  time_ += GetWorld().GetTime().DeltaTime();
  if (clip_->length <= 0.0f || time_ < clip_->length) return;
  if (loop_) {
    // Keeps the overshoot: a 2 s clip at 2.3 s goes on at 0.3 s, even when one frame spans several
    // loops.
    time_ = std::fmod(time_, clip_->length);
  } else {
    Stop();
  }
}

}  // namespace audio
