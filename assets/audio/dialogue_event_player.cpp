/*
 * Resolves a dialogue event and its argument path to a node, then plays that node through a
 * dynamic sequence made for this one call. A separate helper formats a path as text.
 */
#include "assets/audio/dialogue_event_player.h"

#include "assets/audio/sound_engine_player.h"
#include "platform/audio/audio_engine.h"

namespace assets {

void DialogueEventPlayer::PlayPath(engine::GameObject& source, uint32_t eventId, std::span<const uint32_t> path) const {
  if (!SoundEnginePlayer::MasterAudioEnabled(*world_)) return;
  audio::AudioEngine& engine = audio::AudioEngine::Of(*world_);
  // Resolving before opening means that a path without a node leaves no sequence behind to close.
  const audio::SoundId node = engine.ResolveDialogueEvent(eventId, path);
  if (node == 0) return;
  const audio::PlayingId sequence = engine.OpenDynamicSequence(source);
  engine.LockPlaylist(sequence);
  engine.AppendToPlaylist(sequence, node);
  engine.UnlockPlaylist(sequence);
  engine.PlaySequence(sequence);
  engine.CloseSequence(sequence);
}

std::string DialogueEventPlayer::printArray(std::span<const uint32_t> path) {
  std::string text;
  for (const uint32_t value : path) text += std::to_string(value) + ", ";
  return text;
}

}  // namespace assets
