#pragma once

// For tests: AudioWorld is a world whose sound engine runs the test project
// (testdata/sound_project.json), with a source object, the engine's
// recording and the "Audio error: " lines of the console, and packs audio
// bundles of collection records (the testdata files, or patched copies) the
// way the client receives them.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "assets/bundles/bundle_packer.h"
#include "core/json/bounded_json.h"
#include "platform/audio/audio_engine.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/world.h"

namespace assets::audio_testing {

inline std::filesystem::path TestData(const std::string& file) {
  return std::filesystem::path(DP_AUDIO_TESTDATA) / file;
}

// A testdata record as JSON, to patch before packing.
inline core::Json Record(const std::string& file) {
  std::ifstream in(TestData(file));
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return core::ParseBoundedJsonObject(text).value();
}

class AudioWorld {
 public:
  AudioWorld() {
    if (!engine_.LoadProject(TestData("sound_project.json"))) throw std::runtime_error("test project unreadable");
    folder_ = std::filesystem::temp_directory_path() /
              ("dp_audio_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
  }
  ~AudioWorld() { std::filesystem::remove_all(folder_); }
  AudioWorld(const AudioWorld&) = delete;
  AudioWorld& operator=(const AudioWorld&) = delete;

  engine::World& World() { return world_; }
  audio::AudioEngine& Engine() { return engine_; }
  engine::GameObject& Source() { return source_; }

  // The calls recorded since the last Clear.
  std::vector<std::string> Calls() const { return engine_.Calls(); }
  std::vector<std::string> AudioErrors() {
    std::vector<std::string> out;
    for (const auto& entry : world_.GetConsole().Entries()) {
      if (entry.type == engine::LogType::kError && entry.message.rfind("Audio error: ", 0) == 0) {
        out.push_back(entry.message);
      }
    }
    return out;
  }
  void Clear() {
    engine_.ClearCalls();
    world_.GetConsole().Clear();
  }

  // The bundle "audioassetbundle" holding each (asset name, record).
  AssetBundleWrapperPtr Pack(const std::map<std::string, core::Json>& records) {
    core::Json bundle = {{"name", "audioassetbundle"}, {"records", core::Json::array()}};
    for (const auto& [name, record] : records) bundle["records"].push_back({{"name", name}, {"text", record.dump()}});
    const core::Json description = {{"manifest", "assetbundlecollection.json"}, {"bundles", {bundle}}};
    const PackResult packed = PackBundles(description, folder_, folder_ / "out");
    if (!packed.Error.empty()) throw std::runtime_error(packed.Error);
    std::ifstream file(folder_ / "out" / "audioassetbundle", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    engine::OpenedAssetBundle opened = engine::AssetBundle::Open(std::move(bytes));
    if (!opened) throw std::runtime_error(opened.Error());
    return std::make_shared<AssetBundleWrapper>(*opened);
  }
  // Every testdata collection under its asset name.
  static std::map<std::string, core::Json> AllRecords() {
    return {{"MetagameAudioCollection", Record("metagame_audio_collection.json")},
            {"GameplayAudioCollection", Record("gameplay_audio_collection.json")},
            {"GameplayVOAudioCollection", Record("gameplay_vo_audio_collection.json")},
            {"SmallArenaAmbienceAudioCollection", Record("small_arena_ambience_audio_collection.json")},
            {"CrowdDialogueEventCollection", Record("crowd_dialogue_event_collection.json")},
            {"SoundStateObjectsCollection", Record("sound_state_objects_collection.json")},
            {"ConfigAudioCollection", Record("config_audio_collection.json")}};
  }

 private:
  engine::World world_;
  audio::AudioEngine& engine_ = audio::AudioEngine::Of(world_);
  engine::GameObject& source_ = *world_.CreateGameObject("MenuAudio");
  std::filesystem::path folder_;
};

}  // namespace assets::audio_testing
