#pragma once

// Recording stand-ins of what the friendly-match popup asks of the hub and the screen factory: the hub writes its
// requests to open the popup and its arena loads into a log and runs or holds the load's end; the screens record
// the configuration of every friendly matchmaking screen, build it through the test's maker, and count the new
// main hubs. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/world.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/friendly_match_neighbours.h"

namespace testing_social {

class RecordingFriendlyMatchHub final : public social::IFriendlyMatchMainHub {
 public:
  shared::IWalletViewController* Wallet() const override { return wallet; }
  void FriendlyMatchPopupSetupRequest(float delaySeconds) override {
    calls.push_back("SetupRequest " + std::to_string(static_cast<int>(delaySeconds)));
  }
  void LoadTourArena(const std::string& tourId, std::function<void()> loaded,
                     std::function<void()> cancelled) override {
    calls.push_back("LoadTourArena " + tourId);
    heldCancel = std::move(cancelled);
    if (holdArena) {
      heldArena = std::move(loaded);
    } else if (loaded) {
      loaded();
    }
  }

  // ---- Test hooks ----
  std::vector<std::string> calls;
  shared::IWalletViewController* wallet = nullptr;
  // Keep the arena load's end in heldArena instead of running it.
  bool holdArena = false;
  std::function<void()> heldArena;
  // The cancel of the last arena load.
  std::function<void()> heldCancel;
};

class RecordingFriendlyMatchScreens final : public social::IFriendlyMatchScreens {
 public:
  using Maker = std::function<std::shared_ptr<social::FriendsMatchmakingViewController>(
      shared::IWalletViewController*, const gameplay_data::FriendMatchConfiguration&)>;

  // The new main hubs are bare windows of `world`.
  RecordingFriendlyMatchScreens(engine::World& world, Maker maker) : world_(world), maker_(std::move(maker)) {}

  std::shared_ptr<social::FriendsMatchmakingViewController> CreateFriendsMatchmakingViewController(
      shared::IWalletViewController* wallet, const gameplay_data::FriendMatchConfiguration& configuration) override {
    configurations.push_back(configuration);
    return maker_(wallet, configuration);
  }
  std::shared_ptr<framework::ViewController> CreateMainHubViewController() override {
    hubs.push_back(std::make_shared<Window>(world_, shared::kWindowViewBuilder));
    return hubs.back();
  }
  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> CreateRemoteDownloadPopupViewController() override {
    return downloadPopup;
  }

  // ---- Test hooks ----
  std::vector<gameplay_data::FriendMatchConfiguration> configurations;
  using Window = framework::EmptyViewController<framework::MainCanvasView>;
  std::vector<std::shared_ptr<Window>> hubs;
  // What the download-popup call answers.
  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> downloadPopup;

 private:
  engine::World& world_;
  Maker maker_;
};

}  // namespace testing_social
