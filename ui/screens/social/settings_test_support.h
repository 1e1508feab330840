#pragma once

// The settings tab on the screen bench, as the screen factory builds it: a
// recording profile hub on the window hosts it, the scripted Facebook and
// Google providers stand behind a real sync client, and the player, bags
// and redeem clients talk to the fake backend. One log holds, in order,
// what the hub presents and dismisses, the restart, the overlay messages,
// the toasts, the wallet's fly-ins, the bag screen's steps and the
// analytics of the tab and of the sign-outs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/clients/bags_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/redeem_code_client.h"
#include "metagame/clients/sync_client.h"
#include "metagame/clients/sync_provider_test_support.h"
#include "services/app_preferences.h"
#include "services/localization_manager.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "testing/social/recording_inbox.h"
#include "testing/social/recording_settings.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/settings_view_controller.h"
#include "ui/screens/social/view_templates.h"

namespace social::settings_testing {

using testing_social::Log;

// The tab's analytics and the sign-outs as lines of the log.
class RecordingSettingsAnalytics final : public telemetry::NullAnalytics {
 public:
  explicit RecordingSettingsAnalytics(Log log) : log_(std::move(log)) {}
  void SyncWithFacebook(const std::string& location, bool successful, bool new_link) override {
    log_->push_back("SyncWithFacebook " + location + (successful ? " ok" : " failed") + (new_link ? " new" : ""));
  }
  void OpenPendingBag(const metagame::BagPrize& prize, const std::string& prefix) override {
    log_->push_back("OpenPendingBag " + prefix + " " + std::to_string(prize.SoftCurrency()));
  }
  void AccountProviderLogout(const std::string& provider, const std::string&) override {
    log_->push_back("Logout " + provider);
  }

 private:
  Log log_;
};

class RecordingOverlay final : public framework::IOverlayMessageDisplayer {
 public:
  explicit RecordingOverlay(Log log) : log_(std::move(log)) {}
  void ShowMessage(const std::string& message, std::function<void()>) override {
    log_->push_back("Overlay " + message);
  }

 private:
  Log log_;
};

class SettingsTest : public ::testing::Test {
 protected:
  using Window = framework::EmptyViewController<framework::MainCanvasView>;
  using Provider = metagame::testing::ScriptedSyncProvider;

  SettingsTest() {
    RegisterViewBuilders(World());
    testing_social::RegisterRecordingSettingsTemplates(World());
    backend.Login().LoadAll();
    google->enabled = false;
    sync->AddProviders({facebook, google});
    facebook->Take();
    google->Take();
  }

  engine::World& World() { return bench.World(); }
  const metagame::CacheCollection& Caches() { return backend.Caches(); }
  std::string Text(const std::string& key) { return economy::Localized(World(), key); }
  template <typename... Args>
  std::string Text(const std::string& key, Args&&... arguments) {
    return economy::Localized(World(), key, std::forward<Args>(arguments)...);
  }
  // Gives the current table a text of its own for `key`.
  void SetText(const std::string& key, const std::string& text) {
    (*services::LocalizationManager::Instance(World())->GetCurrentLanguageStrings())[key] = text;
  }
  std::vector<std::string> Take() { return std::exchange(*log, {}); }

  SettingsServices Services() {
    return {screens,
            wallet,
            wireframe,
            sync,
            bags,
            *Caches().PlayerCache,
            *Caches().RegionCache,
            *Caches().BagCache,
            [this] { log->push_back("Restart"); },
            overlay,
            playerClient,
            preferences,
            analytics,
            bench.Configuration(),
            *backend.Configs().ToursConfig(),
            *Caches().TutorialCache};
  }
  // A new tab in a new hub, `configure` run on it (may be empty), presented on the window, its rows in.
  void Open(const std::function<void(SettingsViewController&)>& configure = {}) {
    Close();
    hub = std::make_shared<testing_social::RecordingSettingsHub>(World(), log);
    tab = std::make_shared<SettingsViewController>(World(), bench.Builder(kSettingsViewTemplate), Services());
    if (configure) configure(*tab);
    hub->AddViewController(tab);
    tab->SetProfileHubViewController(hub);
    window->PresentViewController(hub);
    bench.RunSeconds(0.5f);
  }
  void Close() {
    if (!hub) return;
    window->DismissViewController(hub);
    hub->Destroy();
    bench.RunFrames(1);
    hub.reset();
    tab.reset();
  }

  std::vector<SettingsButtonView*> Rows() { return tab->TView()->Rows(); }
  SettingsButtonView& RowAt(size_t index) { return *Rows().at(index); }
  static std::string Label(SettingsButtonView& row) { return row._lbButtonText.Get()->GetText(); }
  static std::string StateText(SettingsButtonView& row) { return row._lbToggleText.Get()->GetText(); }
  static std::string OptionText(SettingsButtonView& row) { return row._lbOptionText.Get()->GetText(); }
  // The index of the row with that label; the test fails without one.
  size_t IndexOf(const std::string& label) {
    const std::vector<SettingsButtonView*> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (Label(*rows[i]) == label) return i;
    }
    ADD_FAILURE() << "no row " << label;
    return 0;
  }
  static std::string PathOf(size_t row, const std::string& part) {
    return "SettingsRow" + std::to_string(row) + "/SettingsRowBody/" + part;
  }
  // Taps the row's toggle, or its whole-row button for rows without one, as a player does.
  bool TapRow(size_t row) {
    SettingsButtonView& view = RowAt(row);
    const bool toggle = view.Type() == ButtonType::Toggle && view._btToggle.Get()->GetGameObject().ActiveSelf();
    return bench.Tap(PathOf(row, toggle ? "SettingsRowToggle" : "SettingsRowFull"));
  }
  framework::ViewControllerPtr Presented() { return hub->PresentedViewController(); }

  testing_support::FakeBackend backend;
  testing_screens::ScreenBench bench;
  Log log = std::make_shared<std::vector<std::string>>();
  RecordingSettingsAnalytics analytics{log};
  RecordingOverlay overlay{log};
  testing_social::RecordingWireframe wireframe{log};
  testing_social::RecordingInboxMainHub wallet{World(), log};
  services::NullSoundEngineSwitches sound;
  services::AppPreferences preferences{World(), bench.Configuration(), sound};
  std::shared_ptr<Provider> facebook = std::make_shared<Provider>(metagame::SyncProviderType::Facebook, "Facebook");
  std::shared_ptr<Provider> google = std::make_shared<Provider>(metagame::SyncProviderType::GooglePlay, "Google");
  std::shared_ptr<metagame::SyncClient> sync = std::make_shared<metagame::SyncClient>(
      backend.Queue(), backend.Login().MutablePlayer(), *Caches().PlayerCache, bench.Configuration(), analytics);
  std::shared_ptr<metagame::BagsClient> bags = std::make_shared<metagame::BagsClient>(
      backend.Queue(), Caches().BagCache, Caches().PlayerCache, Caches().InventoryCache, backend.Configs().BagsConfig(),
      backend.Analytics());
  std::shared_ptr<metagame::PlayerClient> playerClient = std::make_shared<metagame::PlayerClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), Caches().PlayerCache, Caches().TutorialCache,
      Caches().InventoryCache, backend.Configs().ItemsConfig(), backend.Configs().PacksConfig().get(),
      Caches().ShopCache, backend.Analytics());
  testing_social::RecordingSettingsScreens screens{bench, log};
  std::shared_ptr<Window> window = std::make_shared<Window>(World(), shared::kWindowViewBuilder);
  std::shared_ptr<testing_social::RecordingSettingsHub> hub;
  std::shared_ptr<SettingsViewController> tab;
};

}  // namespace social::settings_testing
