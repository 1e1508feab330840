/*
 * Builds a running world in dependency order: sound project, bundles and strings first, then the
 * audio player and screen factory made from them, and last the wireframe that uses that factory.
 * Loading is asynchronous, so the constructor itself runs frames until the callbacks have
 * answered. Sounds are read back from the audio engine's call log, which starts empty for the
 * test.
 */
#include "testing/screens/screen_bench.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/content/builtin_content.h"
#include "assets/audio/audio_collection_factory.h"
#include "assets/audio/button_sound_player.h"
#include "core/async_loader.h"
#include "core/task_barrier.h"
#include "platform/audio/audio_engine.h"
#include "platform/net/http_client.h"
#include "platform/ui/event_system.h"
#include "services/localization_manager.h"
#include "ui/screens/shared/view_templates.h"

namespace testing_screens {

namespace {

// Why 60 frames: the built-in bundles and strings load within a few.
constexpr int kMaxLoadFrames = 60;

// A function because world_ is built in the constructor's initializer list, before its body could
// fill in any options.
engine::WorldOptions Options() {
  engine::WorldOptions options;
  options.streaming_assets = content::BuiltinContentFolder();
  return options;
}

}  // namespace

// ---- Bench.

ScreenBench::ScreenBench() : world_(Options()), routine_host_(world_, "BenchRoutines") {
  world_.GetScreen().SetSize(kScreenWidth, kScreenHeight);
  world_.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
  audio::AudioEngine& sound = audio::AudioEngine::Of(world_);
  if (!sound.LoadProject(content::BuiltinContentFolder() / content::kSoundProjectFileName)) {
    throw std::runtime_error("the built-in sound project does not load");
  }

  assets::AssetBundleLibraryOptions options;
  options.BundleRedirectUrl = "https://cdn.duelpitch.example/{0}/{1}/assetbundles_url.txt";
  options.Platform = "android";
  options.BuildNumber = "1";
  library_ = assets::AssetBundleLibraryFactory::Create(
      world_, std::make_shared<core::AsyncLoader>(std::make_shared<core::WorldLoadPlatform>(world_)), options,
      routine_host_, std::make_shared<net::NullHttpClient>());
  // Empty means no answer yet, false means the load failed; the loop below waits for the first and
  // the check after it reports both.
  std::optional<bool> loaded;
  library_->LoadEssentials([&loaded](bool ok) { loaded = ok; });
  auto* strings = world_.CreateGameObject("Localization")->AddComponent<services::LocalizationManager>();
  strings->Initialize("en-US");
  bool strings_loaded = false;
  strings->StartLoadLanguageStrings([&strings_loaded] { strings_loaded = true; });
  // Stops once both loads have answered, so a failed bundle load need not use up the limit, which
  // is one second of game time.
  for (int i = 0; i < kMaxLoadFrames && (!loaded || !strings_loaded); ++i) world_.RunFrame(kFrameSeconds);
  if (!loaded.value_or(false)) throw std::runtime_error("the built-in bundles do not load");
  if (!strings_loaded) throw std::runtime_error("the shipped strings do not load");
  views_ = library_->BundleViewTemplates();

  const auto audio =
      assets::AudioCollectionFactory(world_, library_->BundleAudioAssets()).CreateMetagameAudioCollection();
  if (!audio) throw std::runtime_error("the built-in metagame audio does not read");
  audio_player_ = audio->CreatePlayer(*world_.CreateGameObject("MenuAudio"));
  assets::ButtonSoundPlayer::Init(world_, audio_player_);

  shared::RegisterViewBuilders(world_);
  screens_ = std::make_shared<shared::BasicViewControllerFactory>(
      world_, shared::BasicViewTemplates::FromViews(*views_), routine_host_, audio_player_, configuration_);
  wireframe_ =
      std::make_unique<framework::SceneWireframe>(world_, screens_, std::make_shared<core::TaskBarrierFactory>());
  // Drops whatever the setup posted, so Sounds() begins with the test's own actions.
  ClearSounds();
}

// Runs while the world, factory and audio player still exist; the members are destroyed after this
// body.
ScreenBench::~ScreenBench() { wireframe_->Destroy(); }

std::string ScreenBench::Builder(const std::string& view_template) const {
  return shared::ViewBuilderOf(*views_, view_template);
}

void ScreenBench::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3f))); }

std::vector<std::string> ScreenBench::Sounds() {
  static constexpr std::string_view kPost = "PostEvent ";
  std::vector<std::string> names;
  for (const std::string& call : audio::AudioEngine::Of(world_).Calls()) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (call.rfind(kPost, 0) != 0) continue;
    const size_t end = call.find(' ', kPost.size());
    // The name ends at the next space, or at the end of the call when there is none: "PostEvent
    // Button_Confirm x" gives "Button_Confirm".
    names.push_back(call.substr(kPost.size(), end == std::string::npos ? std::string::npos : end - kPost.size()));
  }
  return names;
}

void ScreenBench::ClearSounds() { audio::AudioEngine::Of(world_).ClearCalls(); }

}  // namespace testing_screens
