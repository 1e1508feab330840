/*
 * Stands in for the outside world of the client start-up, so that a test decides when each answer
 * comes and then reads what was asked. Fakes constructed with a Journal keep a reference to it;
 * handing the same one to several of them gives one list with the order of calls across objects.
 * RecordingStartupServices keeps a journal of its own, so its lines are not interleaved with
 * theirs. Callbacks that a test has to answer are stored in public members and run when the test
 * calls them or the helper that takes them. A shared Journal must outlive the fakes that write to
 * it.
 */
#pragma once

// Fakes of the client start-up's tests: a bundle of JSON records, an
// asset-bundle library whose essentials answer when told, the entry
// object's outside services recording in order, a recording wireframe, a
// connection that reports what the test makes it report, a loader whose
// callbacks the test answers, and recording failure popups.

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/game_initializer.h"
#include "app/startup/startup_services.h"
#include "ui/framework/scene_wireframe.h"

namespace startup::testing {

using Journal = std::vector<std::string>;

// A bundle of JSON records by name.
class RecordBundle final : public assets::IAssetBundleWrapper {
 public:
  explicit RecordBundle(std::map<std::string, std::string> records) : records_(std::move(records)) {}
  // The map's comparison takes std::string, so the view is copied into one before the lookup.
  bool ContainsAsset(std::string_view name) const override { return records_.contains(std::string(name)); }
  bool ContainsScene(std::string_view) const override { return false; }
  // The result holds a std::string_view, so a reader has to cast to that type and not to
  // std::string. The view points into records_ and is good while the bundle lives and that record
  // stays unchanged. An unknown name gives an empty any, not an exception.
  std::any LoadAsset(std::string_view name) const override {
    auto found = records_.find(std::string(name));
    return found == records_.end() ? std::any() : std::any(std::string_view(found->second));
  }
  // Open to tests, which can add or drop a record after construction; ContainsAsset and LoadAsset
  // follow at once.
  std::map<std::string, std::string> records_;
};

// Each table is an empty JSON object: the name is found and the text parses, but there are no
// entries in it. A name outside this list makes LoadAsset return an empty any.
inline std::map<std::string, std::string> ViewTables() {
  return {{"CardRarityAssetsCollection", "{}"},
          {"SeasonTierAssetsCollection", "{}"},
          {"BagAssetsFactory", "{}"},
          {"ShopCoinsFactory", "{}"},
          {"ShopGemsFactory", "{}"},
          {"ShopBagsFactory", "{}"},
          {"GemsPromotionFactory", "{}"}};
}

// The essentials answer when the test says so; the remote set-up and the remote essentials succeed at once, and a
// bundle load waits for the test to deliver it.
class EssentialsLibrary final : public assets::NullAssetBundleLibrary {
 public:
  std::shared_ptr<RecordBundle> views = std::make_shared<RecordBundle>(ViewTables());
  // One bundle answers for both the shared and the arena shared assets, so a record changed here
  // shows in both.
  std::shared_ptr<RecordBundle> shared = std::make_shared<RecordBundle>(
      std::map<std::string, std::string>{{"DefaultWarmer", R"({"_default": {"High": "h"}})"}});
  // Completions of LoadEssentials not yet answered, oldest first. It stays empty while
  // answer_at_once is set.
  std::vector<std::function<void(bool)>> pending;
  bool allow_downloads = false;
  // Makes LoadEssentials run its completion with true before it returns, for the case where the
  // answer arrives before the caller has the call's result.
  bool answer_at_once = false;

  // The bundle's name is kept beside its completion, so a test can check what was asked for before
  // it delivers.
  std::vector<std::pair<std::string, assets::BundleCompletion>> pending_bundles;

  // Answers the oldest request: with A and B pending, Answer(false) runs A with false and leaves
  // B. The completion is moved out and its slot erased before the call, because it may ask for the
  // essentials again and so grow the vector it came from. REQUIRES: pending is not empty.
  void Answer(bool success) {
    auto completion = std::move(pending.front());
    pending.erase(pending.begin());
    completion(success);
  }
  // Completes the oldest bundle load with `bundle`, as a load on a later frame does.
  void DeliverBundle(assets::AssetBundleWrapperPtr bundle) {
    // Taken out before it runs for the same reason as in Answer: the completion may start another
    // bundle load. REQUIRES: a load is waiting.
    auto completion = std::move(pending_bundles.front().second);
    pending_bundles.erase(pending_bundles.begin());
    completion(std::move(bundle));
  }

  // Completes before returning and ignores the collection, so the caller's next step runs inside
  // this call.
  void SetupRemoteAssetBundleCollection(std::shared_ptr<const assets::AssetBundleCollection>,
                                        std::function<void(bool)> completed) override {
    completed(true);
  }
  void LoadEssentialRemoteBundles(std::function<void(bool)> completion) override { completion(true); }
  uint64_t LoadAssetBundle(const std::string& name, assets::BundleCompletion completed) override {
    pending_bundles.emplace_back(name, std::move(completed));
    // The number is the queue's length after the push: two loads in a row get 1 and 2, and a load
    // made after both were delivered gets 1 again.
    return pending_bundles.size();
  }

  // The progress returned is null on both paths, so the code under test has to cope with a load
  // that has none.
  std::shared_ptr<core::ILoadProgress> LoadEssentials(std::function<void(bool)> completion) override {
    if (answer_at_once) {
      completion(true);
      return {};
    }
    pending.push_back(std::move(completion));
    return {};
  }
  assets::AssetBundleWrapperPtr BundleViewTemplates() const override { return views; }
  assets::AssetBundleWrapperPtr BundleSharedAssets() const override { return shared; }
  assets::AssetBundleWrapperPtr BundleArenaSharedAssets() const override { return shared; }
  bool AllowDownloads() const override { return allow_downloads; }
  void SetAllowDownloads(bool allow) override { allow_downloads = allow; }
};

// The remote manifest: answers at once with an empty collection.
class EmptyManifestLoader final : public assets::IBundleManifestLoader {
 public:
  // The completion runs before LoadManifest returns; the failure callback is dropped and never
  // called.
  void LoadManifest(assets::ManifestComplete complete, assets::ManifestFailure) override {
    complete(std::make_shared<assets::AssetBundleCollection>());
  }
};

// Every outside call in order; the language routine finishes when `language_ready` is set.
class RecordingStartupServices final : public IStartupServices {
 public:
  // The lines of the overrides below, in call order. Breadcrumbs go to their own list, so adding
  // one does not disturb a comparison of this one.
  std::vector<std::string> journal;
  std::vector<std::string> breadcrumbs;
  // Text, as in the interface, so a test can also supply a build number that does not parse.
  std::string build_number = "1234";
  bool language_ready = false;
  bool language_at_once = false;
  bool sfx = true;
  // Stays 0 until CreateRemoteAssetsClient is called, then holds the number the caller passed.
  int64_t remote_assets_build_number = 0;
  // Made together with the services, so a test can set its flags before the code under test asks
  // for a library.
  std::shared_ptr<EssentialsLibrary> library = std::make_shared<EssentialsLibrary>();
  // When set, the library the entry object gets instead of `library`.
  std::shared_ptr<assets::IAssetBundleLibrary> real_library;

  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& line : journal) {
      // rfind with position 0 matches at the start of the line alone, and substr(6) cuts the six
      // characters of the prefix: "event login" gives "login", while "header event =1" is passed
      // over.
      if (line.rfind("event ", 0) == 0) events.push_back(line.substr(6));
    }
    return events;
  }

  void InitializeModules() override { journal.push_back("modules"); }
  void InitializeAttribution() override { journal.push_back("attribution"); }
  void InitializePanicSystem() override { journal.push_back("panic"); }
  void InitializeLogging() override { journal.push_back("logging"); }
  void InitializeCrashReporting() override { journal.push_back("crash reporting"); }
  void Breadcrumb(const std::string& line) override { breadcrumbs.push_back(line); }
  void SetAnalyticsHeader(const std::string& key, const std::string& value) override {
    journal.push_back("header " + key + "=" + value);
  }
  void SendEvent(const std::string& name) override { journal.push_back("event " + name); }
  std::string BuildNumber() override { return build_number; }
  void InitializeLocalization(const std::string& language_id) override {
    journal.push_back("localization " + language_id);
  }
  // The brackets show that a text went through localization: the key "retry" comes back as
  // "<retry>".
  std::string Localize(const std::string& key) override { return "<" + key + ">"; }
  // With language_at_once the routine ends without waiting. Otherwise it waits on a condition that
  // reads language_ready through this, so a test may set the flag while the routine is waiting,
  // and this object must outlive the routine.
  engine::Routine LoadStartupLanguage() override {
    journal.push_back("language");
    if (language_at_once) co_return;
    engine::WaitUntil ready{[this] { return language_ready; }};
    co_await std::move(ready);
  }
  void InitializeProviders() override { journal.push_back("providers"); }
  void SetSessionLogLevelErrorsOnly() override { journal.push_back("session log level errors"); }
  void InitializePreferences(const core::IRuntimeConfiguration&) override { journal.push_back("preferences"); }
  void ApplyQualitySettings(const core::RemoteConfigPtr&) override { journal.push_back("quality"); }
  bool SfxEnabled() override { return sfx; }
  void PauseAllAudio() override { journal.push_back("audio paused"); }
  std::shared_ptr<services::RemoteAssetsClient> CreateRemoteAssetsClient(int64_t build) override {
    remote_assets_build_number = build;
    // There is no client to use: the caller gets null, and the build number is what a test can
    // check.
    return nullptr;
  }
  std::shared_ptr<assets::IAssetBundleLibrary> CreateAssetBundleLibrary(core::CoroutineWrapper&) override {
    // Noted before the choice below, so the line appears for real_library as well.
    journal.push_back("library");
    if (real_library) return real_library;
    return library;
  }
  std::shared_ptr<assets::IBundleManifestLoader> CreateRemoteBundleManifestLoader(
      assets::IAssetBundleLibrary&) override {
    return std::make_shared<EmptyManifestLoader>();
  }
};

// Notes the calls that matter to the start-up's order; the getters for controllers, progress map
// and window return null, and the message and scene calls do nothing.
class RecordingWireframe final : public framework::ISceneWireframe {
 public:
  explicit RecordingWireframe(Journal& journal) : journal_(journal) {}
  void PresentLoadingView(const std::string& id) override { journal_.push_back("present " + id); }
  // The completion is dropped, so whatever the caller put in it does not run.
  void DismissLoading(const std::string& id, std::function<void()>) override { journal_.push_back("dismiss " + id); }
  void AddLoadProgress(core::LoadProgressPtr progress) override {
    // The progress is read once, when it is added: a load named "x" gives "progress x 1" if it is
    // already complete and "progress x 0" at 0.5. A later change leaves the line as it is.
    journal_.push_back("progress " + progress->LoadName() + (progress->LoadProgress() >= 1.0f ? " 1" : " 0"));
  }
  void Start(std::shared_ptr<core::LoadProgressMap>) override { journal_.push_back("start"); }
  // The line is written first, then the hook runs, then the exception is thrown. A test that sets
  // both sees the hook's effects and still finds the call in the journal.
  void Destroy() override {
    journal_.push_back("wireframe destroy");
    if (on_destroy) on_destroy();
    if (throw_on_destroy) throw std::runtime_error("window gone");
  }
  // Follows the public flag alone; Start and Destroy do not change it, so the test decides when
  // starting is over.
  bool IsStarting() const override { return starting; }
  void OnApplicationFocus(bool focus) override { journal_.push_back(focus ? "focus true" : "focus false"); }
  void OnApplicationPause(bool pause) override { journal_.push_back(pause ? "pause true" : "pause false"); }

  framework::ViewControllerPtr CurrentViewController() const override { return nullptr; }
  framework::ViewControllerPtr RootViewController() const override { return nullptr; }
  std::shared_ptr<core::LoadProgressMap> LoadProgressMap() const override { return nullptr; }
  framework::View* Window() const override { return nullptr; }
  // This event and the one below are the same object, so raising it reaches the subscribers of
  // both.
  core::Event<>& PresentedLoading() override { return event_; }
  core::Event<>& DismissedLoading() override { return event_; }
  void SetAndroidInputHandler(std::shared_ptr<framework::IAndroidKeyInput>) override {}
  void PresentViewController(std::shared_ptr<framework::ViewController>, std::function<void()>) override {}
  void SetActiveScene(const std::string&) override {}
  void SetActiveScene(engine::Scene*) override {}
  void ShowMessage(const std::string&, std::function<void()>) override {}
  void ShowProgressMessage(const std::string&) override {}
  void ShowOnWindow(framework::IViewController& view_controller) override {
    journal_.push_back("show on window");
    on_window.push_back(&view_controller);
  }

  bool starting = true;
  // Plain pointers that own nothing: each is good only while its controller lives.
  std::vector<framework::IViewController*> on_window;
  bool throw_on_destroy = false;
  std::function<void()> on_destroy;

 private:
  Journal& journal_;
  core::Event<> event_;
};

// Reports what the test makes it report; records what it is asked.
class ScriptedConnection final : public core::IMetagameClient {
 public:
  explicit ScriptedConnection(Journal& journal) : journal_(journal) {}
  std::shared_ptr<core::IMetagameClientHandler> Handler() const override { return handler_; }
  void SetHandler(std::shared_ptr<core::IMetagameClientHandler> handler) override { handler_ = std::move(handler); }
  // Neither callback is run by this or the next overload, so a request stays unanswered.
  void Request(const std::string&, const core::Json&, core::MetagameSuccess, core::MetagameFailure) override {}
  void Request(const std::string&, const core::Json&, int32_t, core::MetagameSuccess, core::MetagameFailure) override {}
  bool IsConnected() const override { return connected; }
  bool IsDisconnected() const override { return !connected; }
  // Connecting is only noted: connected stays false until ReportConnected. In the same way
  // Disconnect and ForceDisconnect leave the flag alone, and a test that needs it false sets it.
  void Connect() override { journal_.push_back("connect"); }
  void Dispose() override { journal_.push_back("connection dispose"); }
  void Reconnect() override { journal_.push_back("reconnect"); }
  void HealthCheck(core::HealthCheckSuccess, core::HealthCheckFailure) override {}
  void Subscribe(const std::string&, core::PushCallback) override {}
  void Unsubscribe(const std::string&) override {}
  void Disconnect() override { journal_.push_back("disconnect"); }
  void ForceDisconnect() override { journal_.push_back("force disconnect"); }
  bool TryDisconnect() override { return false; }

  // The flag is set before the handler is told, so a handler that asks IsConnected during
  // OnConnected gets true. REQUIRES: a handler was set, as it is called without a null check.
  void ReportConnected() {
    connected = true;
    handler_->OnConnected(*this);
  }
  bool connected = false;

 private:
  Journal& journal_;
  std::shared_ptr<core::IMetagameClientHandler> handler_;
};

// Keeps the callbacks of its runs for the test to answer.
class ScriptedLoader final : public IGameLoader {
 public:
  explicit ScriptedLoader(Journal& journal) : journal_(journal) {}
  // Nothing is answered here; the test calls the stored callback for the outcome it wants. A later
  // Load or Reload replaces the six callbacks that Keep stores, but Reload leaves load_success
  // from the earlier run in place.
  void Load(LoadSuccess s, Failure f, Action u, Action up, Maintenance m, Ban b, Action bu) override {
    journal_.push_back("load");
    load_success = std::move(s);
    Keep(std::move(f), std::move(u), std::move(up), std::move(m), std::move(b), std::move(bu));
  }
  void Reload(ReloadSuccess s, Failure f, Action u, Action up, Maintenance m, Ban b, Action bu) override {
    journal_.push_back("reload");
    reload_success = std::move(s);
    Keep(std::move(f), std::move(u), std::move(up), std::move(m), std::move(b), std::move(bu));
  }
  // The stored callbacks are kept, so a test can still make a late answer arrive after the loader
  // was disposed.
  void Dispose() override { journal_.push_back("loader dispose"); }

  LoadSuccess load_success;
  ReloadSuccess reload_success;
  Failure failure;
  Action unauthorized, update, bundles;
  Maintenance maintenance;
  Ban ban;

 private:
  // Three parameters share the type Action, so the compiler would not notice a swap: the order has
  // to stay unauthorized, update, bundles, here and in both calls.
  void Keep(Failure f, Action u, Action up, Maintenance m, Ban b, Action bu) {
    failure = std::move(f);
    unauthorized = std::move(u);
    update = std::move(up);
    maintenance = std::move(m);
    ban = std::move(b);
    bundles = std::move(bu);
  }
  Journal& journal_;
};

// Puts one line in the journal for each popup with the detail a test checks, and ignores the
// connection and the clock passed in.
class RecordingPopups final : public IStartupFailurePopups {
 public:
  explicit RecordingPopups(Journal& journal) : journal_(journal) {}
  void PresentServerErrorPopup(const std::string& code, core::IMetagameClient&) override {
    journal_.push_back("popup server error " + code);
  }
  void PresentConnectionFailurePopup(core::IMetagameClient&, const veskel::NetworkError& error) override {
    journal_.push_back("popup connection failure " + error.Error);
  }
  void PresentKickedPopup(core::IMetagameClient&) override { journal_.push_back("popup kicked"); }
  void PresentLoadAssetBundleError() override { journal_.push_back("popup asset bundles"); }
  void PresentBannedUntilPopup(core::IMetagameClient&, int64_t until, ClockPtr) override {
    // The time is written as the plain number received: 1700 gives "popup banned 1700".
    journal_.push_back("popup banned " + std::to_string(until));
  }
  void PresentMaintenanceBreakPopup(core::IMetagameClient&, const std::string& message, int64_t, ClockPtr) override {
    journal_.push_back("popup maintenance " + message);
  }
  void PresentUpdateRequiredPopup(core::IMetagameClient&) override { journal_.push_back("popup update"); }
  void PresentResyncAccountPopup(core::IMetagameClient&) override { journal_.push_back("popup resync"); }
  void Destroy() override { ++destroys; }

  // Counted here instead of written to the journal, so comparisons of the journal do not see
  // Destroy.
  int destroys = 0;

 private:
  Journal& journal_;
};

// Records the region cache it pings over and its end.
class RecordingRegionClient final : public metagame::IRegionClient {
 public:
  explicit RecordingRegionClient(Journal& journal) : journal_(journal) {}
  // Writing from the destructor shows when the owner lets the client go, relative to the other
  // calls. The journal must therefore still exist at that moment.
  ~RecordingRegionClient() override { journal_.push_back("region client gone"); }
  void StartPinging(metagame::RegionCache&) override { journal_.push_back("region pinging"); }

 private:
  Journal& journal_;
};

// The wiring after the start, recorded.
class RecordingWiring final : public IGameWiring {
 public:
  explicit RecordingWiring(Journal& journal) : journal_(journal) {}
  void InitializeGame() override { journal_.push_back("initialize game"); }
  void RejoinMatch() override { journal_.push_back("rejoin"); }
  // Null, so code that takes its analytics from this wiring has to allow for none.
  std::shared_ptr<telemetry::IAnalytics> Analytics() const override { return nullptr; }
  void DisposeRemoteActions() override { journal_.push_back("remote actions disposed"); }
  void Destroy() override { journal_.push_back("wiring destroyed"); }

 private:
  Journal& journal_;
};

// The continuations and crash reports of a login's outside world, recorded;
// tests derive and make the rest.
class RecordingInitializerServices : public IGameInitializerServices {
 public:
  explicit RecordingInitializerServices(Journal& journal) : journal_(journal), popups_(journal) {}

  // Crash-report values go to crash_values and not to the journal: an id "7" becomes "player 7", a
  // key and value become "key=value".
  void SetCrashReportPlayer(const std::string& id) override { crash_values.push_back("player " + id); }
  void SetCrashReportKey(const std::string& key, const std::string& value) override {
    crash_values.push_back(key + "=" + value);
  }
  void DisableIndustrialDesign() override {}
  IStartupFailurePopups& Popups() override { return popups_; }
  const RecordingPopups& RecordedPopups() const { return popups_; }
  std::unique_ptr<metagame::IRegionClient> CreateRegionClient(std::shared_ptr<core::IMetagameClient>,
                                                              telemetry::IAnalytics&) override {
    journal_.push_back("region client");
    return std::make_unique<RecordingRegionClient>(journal_);
  }
  std::unique_ptr<IGameWiring> CreateGameWiring(GameWiringContext context) override {
    // Each call replaces the context of the one before. Whatever the context owns lives on here
    // until the next wiring or the end of this object.
    wiring_context = std::move(context);
    return std::make_unique<RecordingWiring>(journal_);
  }

  Journal crash_values;
  // What the last wiring was made over.
  std::optional<GameWiringContext> wiring_context;

 protected:
  // Protected so that derived fakes can write to the same list and keep one order.
  Journal& journal_;

 private:
  RecordingPopups popups_;
};

}  // namespace startup::testing
