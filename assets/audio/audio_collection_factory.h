#pragma once

// AudioCollectionFactory loads the audio collections by name from the audio
// bundle: each call reads the record again and hands back a new live copy
// (woken at once: banks loaded, maps built; destroyed when its last holder
// lets go), its references bound to the world's sound engine. A record the
// bundle lacks or that cannot be read gives null with the reader's error
// line; an arena size without an asset gives null with an "Audio error: "
// line on the engine's error log. Frame-loop only.

#include <memory>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/audio/audio_collection_readers.h"
#include "assets/bundles/asset_bundle_wrapper.h"

namespace engine {
class World;
}

namespace assets {

class AudioCollectionFactory {
 public:
  // REQUIRES: bundleAudio is not null.
  AudioCollectionFactory(engine::World& world, AssetBundleWrapperPtr bundleAudio);

  std::shared_ptr<MetagameAudioCollection> CreateMetagameAudioCollection() const;
  std::shared_ptr<GameplayAudioCollection> CreateGameplayAudioCollection() const;
  std::shared_ptr<GameplayVOAudioCollection> CreateGameplayVOAudioCollection() const;
  std::shared_ptr<ArenaAmbienceAudioCollection> CreateArenaAmbienceAudioCollection(ArenaSize size) const;
  std::shared_ptr<AudienceDialogueEventCollection> CreateCrowdDialogueEventCollection() const;
  std::shared_ptr<SoundStateObjectsCollection> CreateSoundStateObjectsCollection() const;

 private:
  template <typename T>
  std::shared_ptr<T> Create(std::string_view asset_name) const;

  // Fixed after construction.
  std::weak_ptr<audio::AudioEngine> engine_;
  AssetBundleWrapperPtr _bundleAudio;
  EditorAssetReaders readers_;
};

}  // namespace assets
