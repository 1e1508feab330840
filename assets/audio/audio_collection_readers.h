#pragma once

// Readers of the audio collections for an EditorAssetReaders registry, each
// binding every sound reference it reads (set or not) to one world's sound
// engine. A reference is stored as {"name": "...", "id": 1, "groupId": 2}
// ("groupId" for states and switches); a binding group as
// {"states": [{"key": <enumeration value>, "value": <reference>}]}; a list of
// references as a JSON list; a dialogue event as
// {"_id": 1, "_name": "...", "_arguments": [2, 3]}. Fields carry their
// serialized names ("_playMusic", "_banks", "_musicState", ...). A group of
// the metagame collection is set only when its field is there. Stateless.

#include <memory>

#include "assets/audio/arena_ambience_audio_collection.h"
#include "assets/audio/audience_dialogue_event_collection.h"
#include "assets/audio/config_audio_collection.h"
#include "assets/audio/gameplay_audio_collection.h"
#include "assets/audio/gameplay_vo_audio_collection.h"
#include "assets/audio/metagame_audio_collection.h"
#include "assets/audio/sound_state_objects_collection.h"
#include "assets/items/editor_asset_readers.h"

namespace assets {

// Registers the seven collection types.
void RegisterAudioCollectionReaders(EditorAssetReaders& readers, std::weak_ptr<audio::AudioEngine> engine);

}  // namespace assets
