#pragma once

// ScreenBench is the world a screen test runs on, as the client has it: the
// built-in content (the essential bundles, the sound project with the
// metagame sounds and the button sounds, the shipped strings), the shared
// screens' view builders, and a scene wireframe whose window, loading view,
// generic popups and short messages come from the view bundle's templates.
// A test registers its own screen library's builders on the world the same
// way, builds controllers from Builder(template), and works the screen as a
// player would through the verbs: taps by name, texts, visibility, frames,
// and the sounds posted. The wireframe's basic screen factory is the
// client's, over the built-in templates. Frame-loop only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "core/config/remote_config.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_driver.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/shared_screens.h"
#include "ui/screens/shared/basic_view_controller_factory.h"

namespace testing_screens {

class ScreenBench {
 public:
  // Why 1/60 s: the game's frame on phones.
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // The reference resolution of the screens, so layout is one to one.
  static constexpr int kScreenWidth = 1125;
  static constexpr int kScreenHeight = 2436;

  // Loads the content and builds the wireframe. Throws std::runtime_error
  // when the built-in content does not load.
  ScreenBench();
  ~ScreenBench();
  ScreenBench(const ScreenBench&) = delete;
  ScreenBench& operator=(const ScreenBench&) = delete;

  engine::World& World() { return world_; }
  ui::UiDriver& Driver() { return driver_; }
  framework::SceneWireframe& Wireframe() { return *wireframe_; }
  shared::BasicViewControllerFactory& Screens() { return *screens_; }
  const std::shared_ptr<shared::BasicViewControllerFactory>& ScreensPtr() const { return screens_; }
  // The asset-bundle library over the built-in bundles, and its view bundle.
  const std::shared_ptr<assets::AssetBundleLibrary>& Library() const { return library_; }
  const assets::AssetBundleWrapperPtr& Views() const { return views_; }
  const std::shared_ptr<assets::MetagameAudioCollection::Player>& AudioPlayer() const { return audio_player_; }
  core::CoroutineWrapper& RoutineHost() { return routine_host_; }
  const core::IRuntimeConfiguration& Configuration() const { return configuration_; }
  // Installs a record of every default with `change` applied.
  template <typename Change>
  void ChangeRemoteConfig(Change change) {
    auto record = std::make_shared<core::RemoteConfig>();
    change(*record);
    configuration_.UpdateRemoteConfiguration(std::move(record));
  }

  // The builder the view bundle names for the template (throws as shared::ViewBuilderOf).
  std::string Builder(const std::string& view_template) const;

  // ---- Verbs ----
  // Taps the widget of that name (see ui::UiDriver); false when there is none.
  bool Tap(std::string_view name) { return driver_.Tap(name); }
  std::string TextOf(std::string_view name) const { return driver_.TextOf(name); }
  bool IsVisible(std::string_view name) const { return driver_.IsVisible(name); }
  bool Exists(std::string_view name) const { return driver_.Find(name) != nullptr; }
  void RunFrames(int frames) { driver_.RunFrames(frames); }
  // Whole frames covering `seconds` of game time.
  void RunSeconds(float seconds);
  // The names of the sound events posted since the last ClearSounds, in order.
  std::vector<std::string> Sounds();
  void ClearSounds();

 private:
  engine::World world_;
  ui::UiDriver driver_{world_, kFrameSeconds};
  core::ReleaseRuntimeConfiguration configuration_;
  core::CoroutineWrapper routine_host_;
  std::shared_ptr<assets::AssetBundleLibrary> library_;
  assets::AssetBundleWrapperPtr views_;
  std::shared_ptr<assets::MetagameAudioCollection::Player> audio_player_;
  std::shared_ptr<shared::BasicViewControllerFactory> screens_;
  std::unique_ptr<framework::SceneWireframe> wireframe_;
};

}  // namespace testing_screens
