#pragma once

// A world of the app's start-up services tests: the built-in content as its
// read-only data, fresh persistent and cache folders of its own (removed
// with it), every web request failing as offline, and the app's start-up
// services over it with their preferences made.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/content/builtin_content.h"
#include "app/startup/client_startup_services.h"
#include "core/config/runtime_configuration.h"
#include "platform/engine/world.h"
#include "platform/net/http_client.h"

namespace startup::testing {

class ContentWorld {
 public:
  ContentWorld()
      : root_(std::filesystem::temp_directory_path() /
              ("dp_content_world_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(root_);
    engine::WorldOptions options;
    options.streaming_assets = content::BuiltinContentFolder();
    options.persistent_data = root_ / "persistent";
    options.cache = root_ / "cache";
    std::filesystem::create_directories(options.persistent_data);
    std::filesystem::create_directories(options.cache);
    world_ = std::make_unique<engine::World>(options);
    net::PollEveryFrame(*world_, http_);
    ClientStartupOptions startup_options;
    startup_options.http = http_;
    startup_ = std::make_unique<ClientStartupServices>(*world_, std::move(startup_options));
    startup_->InitializePreferences(configuration_);
  }
  ~ContentWorld() {
    startup_.reset();
    world_.reset();
    std::filesystem::remove_all(root_);
  }
  ContentWorld(const ContentWorld&) = delete;
  ContentWorld& operator=(const ContentWorld&) = delete;

  engine::World& World() { return *world_; }
  ClientStartupServices& Startup() { return *startup_; }
  const std::shared_ptr<net::OfflineHttpClient>& Http() const { return http_; }

  // Runs frames until `done` answers true, at most `max_frames`.
  bool RunUntil(const std::function<bool()>& done, int max_frames = 600) {
    for (int frame = 0; frame < max_frames && !done(); ++frame) world_->RunFrame(1.0f / 60.0f);
    return done();
  }

 private:
  std::filesystem::path root_;
  std::unique_ptr<engine::World> world_;
  std::shared_ptr<net::OfflineHttpClient> http_ = std::make_shared<net::OfflineHttpClient>();
  core::ReleaseRuntimeConfiguration configuration_;
  std::unique_ptr<ClientStartupServices> startup_;
};

}  // namespace startup::testing
