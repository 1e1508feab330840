#pragma once

// The life of an audio collection: an editor-filled asset is a plain value;
// the game plays a live copy of it, which wakes up at once (loads its banks,
// builds its maps) and is destroyed (unloads its banks) when its last holder
// lets go. Collections provide Awake() and OnDestroy(). Frame-loop only.

#include <memory>

#include "assets/audio/sound_engine_player.h"
#include "assets/audio/sound_engine_wrappers.h"

namespace assets {

// A match collection with one bank: loaded with Load(false, false) when it
// wakes up and unloaded when it is destroyed.
struct BankedAudioCollection {
  void Awake() const { _bank.Load(false, false); }
  void OnDestroy() const { _bank.Unload(); }

  SoundEngineWrappers::SoundBank _bank;
  // The engine its players report to (set when the asset is read).
  std::weak_ptr<audio::AudioEngine> Engine;
};

// What the players of the match collections share: their collection, kept
// alive, and their own SoundEnginePlayer reporting to its engine.
template <typename Collection>
class CollectionPlayer {
 public:
  // REQUIRES: collection is not null.
  explicit CollectionPlayer(std::shared_ptr<const Collection> collection)
      : _collection(std::move(collection)), _player(_collection->Engine) {}

 protected:
  const Collection& c() const { return *_collection; }
  void Post(const SoundEngineWrappers::SoundEvent& event, engine::GameObject& source) const {
    _player.PostEvent(event, source);
  }

  std::shared_ptr<const Collection> _collection;
  SoundEnginePlayer _player;
};

// A woken copy of `asset`; its OnDestroy runs when the last holder lets go.
template <typename T>
std::shared_ptr<T> InstantiateAudioCollection(const T& asset) {
  std::shared_ptr<T> copy(new T(asset), [](T* collection) {
    collection->OnDestroy();
    delete collection;
  });
  copy->Awake();
  return copy;
}

}  // namespace assets
