/*
 * Drives a LocalizationManager against real files on disk, so tests exercise the same reading
 * paths as a running game. A test first changes files or the scripted device, then calls Load or
 * Initialize, and finally checks lookups and the console. Operations that complete through
 * callbacks are advanced by running frames until a flag is set.
 */
#pragma once

// A world for localization tests: the fixture string folders (built-in
// metadata, en-US, pt-BR, ar) copied into a fresh streaming-assets folder of
// its own, an empty persistent-data folder, a scripted device and a scene
// object carrying the LocalizationManager. The folders are removed with it.
// DP_LOCALIZATION_FIXTURES names the fixture folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/atomic_file.h"
#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "services/localization_manager.h"

namespace services_testing {

class LocalizationWorld {
 public:
  LocalizationWorld() : root_(MakeRoot()) {
    std::filesystem::create_directories(root_ / "streaming" / "Localization");
    std::filesystem::create_directories(root_ / "persistent");
    std::filesystem::copy(DP_LOCALIZATION_FIXTURES, root_ / "streaming" / "Localization",
                          std::filesystem::copy_options::recursive);
    engine::WorldOptions options;
    options.streaming_assets = root_ / "streaming";
    options.persistent_data = root_ / "persistent";
    world_ = std::make_unique<engine::World>(options);
    // Shared with the world, so a test can still change the device's answers through Device()
    // after it was installed.
    device_ = std::make_shared<native::ScriptedDeviceInfoRetriever>();
    native::InstallDeviceInfoRetriever(*world_, device_);
    manager_ = world_->CreateGameObject("Localization")->AddComponent<services::LocalizationManager>();
  }
  ~LocalizationWorld() {
    // The world goes first, so that nothing in it is still using the folders when they are
    // deleted.
    world_.reset();
    std::filesystem::remove_all(root_);
  }
  LocalizationWorld(const LocalizationWorld&) = delete;
  LocalizationWorld& operator=(const LocalizationWorld&) = delete;

  engine::World& World() { return *world_; }
  services::LocalizationManager& Manager() { return *manager_; }
  native::ScriptedDeviceInfoRetriever& Device() { return *device_; }
  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path BuiltIn(const std::string& name) const { return root_ / "streaming" / "Localization" / name; }
  std::filesystem::path Downloaded(const std::string& name) const {
    return root_ / "persistent" / "RemoteLocalization" / name;
  }
  void WriteBuiltIn(const std::string& name, const std::string& text) {
    // A failed ASSERT leaves only this helper; the test that called it is marked as failed but
    // goes on.
    ASSERT_TRUE(core::WriteFileAtomically(BuiltIn(name), text));
  }
  void WriteDownloaded(const std::string& name, const std::string& text) {
    ASSERT_TRUE(core::WriteFileAtomically(Downloaded(name), text));
  }

  // Runs frames until `done` answers true (at most `max_frames`); `between` runs before each frame.
  bool RunUntil(const std::function<bool()>& done, int max_frames = 50, const std::function<void()>& between = {}) {
    // The condition is checked before the first frame, so work that is already finished costs
    // none. The default of 50 frames covers about 0.83 simulated seconds.
    for (int frame = 0; frame < max_frames && !done(); ++frame) {
      if (between) between();
      world_->RunFrame(1.0f / 60.0f);
    }
    return done();
  }
  // Initializes with "en-US", selects `language` and loads the tables.
  void Load(const std::string& language = "en-US") {
    // Tests may have called Initialize themselves before this, so the manager has to accept a
    // second call.
    manager_->Initialize("en-US");
    bool selected = false;
    manager_->StartSetPreferredLanguage(language, [&selected] { selected = true; });
    // The selection must be complete before loading starts, because it decides which table is
    // read.
    ASSERT_TRUE(RunUntil([&] { return selected; }));
    bool loaded = false;
    manager_->StartLoadLanguageStrings([&loaded] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
  }
  bool Logged(engine::LogType type, const std::string& text) const { return world_->GetConsole().Contains(type, text); }

 private:
  // Needs a running test, since current_test_info() is null outside one. The process id keeps test
  // processes running in parallel apart, and leftovers of an earlier run are removed. Worlds of
  // the same test share one path, so creating a second clears the files of the first.
  static std::filesystem::path MakeRoot() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("dp_localization_" + std::string(test->test_suite_name()) + "_" +
                                                  test->name() + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    return root;
  }

  const std::filesystem::path root_;
  std::unique_ptr<engine::World> world_;
  std::shared_ptr<native::ScriptedDeviceInfoRetriever> device_;
  // Not owned: it lives with its game object in the world.
  services::LocalizationManager* manager_ = nullptr;
};

}  // namespace services_testing
