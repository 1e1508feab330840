#pragma once

// The client's built-in content: the folder of the bundles and the manifest
// ("assetbundlecollection.json") shipped with the app, packed at build time
// from the JSON sources in app/content/data. Linking dp_app_content makes
// the build pack the folder before anything that links it. The folder is
// read-only for the app; stateless and safe from any thread.

#include <filesystem>

namespace content {

// The sound engine's project of the built-in banks and events, in the folder.
inline constexpr const char* kSoundProjectFileName = "sound_project.json";
// The sound engine's ConfigAudioCollection (the music and effects states the user's switches set), in the folder.
inline constexpr const char* kConfigAudioCollectionFileName = "config_audio_collection.json";

// The packed folder of this build (absolute): the bundles, their manifest,
// "Localization" (the shipped strings), "Resources" (the modules' settings
// assets, by type name, without keys or credentials), the scene references
// and the sound project. The metagame audio collection is the audio bundle's record
// "MetagameAudioCollection" (read with AudioCollectionFactory).
std::filesystem::path BuiltinContentFolder();

}  // namespace content
