/*
 * Turns a named record of the audio bundle into a live collection. The constructor registers the
 * readers once, bound to the world's engine. After that each public method only picks a type and
 * an asset name and hands both to Create, which reads, copies and wakes.
 */
#include "assets/audio/audio_collection_factory.h"

#include <cassert>

#include "assets/audio/audio_collection.h"

namespace assets {

AudioCollectionFactory::AudioCollectionFactory(engine::World& world, AssetBundleWrapperPtr bundleAudio)
    : engine_(audio::AudioEngine::SharedOf(world)), _bundleAudio(std::move(bundleAudio)) {
  assert(_bundleAudio);
  // The initializer list has already set engine_, so the readers copy a pointer to this world's
  // engine.
  RegisterAudioCollectionReaders(readers_, engine_);
}

// Defined here and not in the header because its callers are all in this file; a use elsewhere
// would not link.
template <typename T>
std::shared_ptr<T> AudioCollectionFactory::Create(std::string_view asset_name) const {
  const std::shared_ptr<T> asset = readers_.Read<T>(*_bundleAudio, asset_name);
  // Only the copy is woken; after a null read nothing is instantiated, so no bank is loaded.
  return asset ? InstantiateAudioCollection(*asset) : nullptr;
}

std::shared_ptr<MetagameAudioCollection> AudioCollectionFactory::CreateMetagameAudioCollection() const {
  return Create<MetagameAudioCollection>("MetagameAudioCollection");
}

std::shared_ptr<GameplayAudioCollection> AudioCollectionFactory::CreateGameplayAudioCollection() const {
  return Create<GameplayAudioCollection>("GameplayAudioCollection");
}

std::shared_ptr<GameplayVOAudioCollection> AudioCollectionFactory::CreateGameplayVOAudioCollection() const {
  return Create<GameplayVOAudioCollection>("GameplayVOAudioCollection");
}

std::shared_ptr<ArenaAmbienceAudioCollection> AudioCollectionFactory::CreateArenaAmbienceAudioCollection(
    ArenaSize size) const {
  switch (size) {
    case ArenaSize::kSmall:
      return Create<ArenaAmbienceAudioCollection>("SmallArenaAmbienceAudioCollection");
    case ArenaSize::kMedium:
      return Create<ArenaAmbienceAudioCollection>("MediumArenaAmbienceAudioCollection");
    case ArenaSize::kLarge:
      return Create<ArenaAmbienceAudioCollection>("LargeArenaAmbienceAudioCollection");
    case ArenaSize::kCustom:
      return Create<ArenaAmbienceAudioCollection>("CustomArenaAmbienceAudioCollection");
  }
  // Reached only when size matches no case: an unmatched number 9 logs "arena size 9". A new
  // enumerator ends here too until it gets a case.
  SoundEnginePlayer(engine_).LogAudioError("no arena ambience asset for the arena size " +
                                           std::to_string(static_cast<int32_t>(size)));
  return nullptr;
}

std::shared_ptr<AudienceDialogueEventCollection> AudioCollectionFactory::CreateCrowdDialogueEventCollection() const {
  return Create<AudienceDialogueEventCollection>("CrowdDialogueEventCollection");
}

std::shared_ptr<SoundStateObjectsCollection> AudioCollectionFactory::CreateSoundStateObjectsCollection() const {
  return Create<SoundStateObjectsCollection>("SoundStateObjectsCollection");
}

}  // namespace assets
