#pragma once

// `duelpitch --boot`: the client boots headless from its built-in content
// through the real entry object, game initializer, loader and clients,
// against the clients' fake backend in process (the fixture player files;
// every web request fails as offline but those for the hosts the environment
// names, below), on fixed frames, its player past
// every tutorial, the Social and Events tabs switched on; the login's wiring (InitializeGame) runs and the boot stops
// once the main hub is the root screen. It prints one line per step reached,
// on standard error ("essentials loaded", "logged in as <player id>", the
// load's outcome, "main menu shown"). The wiring's parts still to come are
// plugged: the reward presentation records, and the factory builder is the
// null one (no match factories, tutorial steps or replay player). The screens are the client's: the basic
// screen factory over the built-in templates and the login's main scene
// wireframe; a start-up failure shows its popup on the window, and the boot
// ends with the popup's title and message. When DUELPITCH_COLLECTOR_URL names a collector
// address, the telemetry goes there (client_telemetry.h) and only that leaves
// the process: once stopped, the boot sends what is spooled (at most ten
// seconds) and prints a line of what was delivered. When
// DUELPITCH_REMOTE_CONFIG_URL names the remote-config service's address (the
// built-in settings name none; DUELPITCH_REMOTE_CONFIG_USER and
// DUELPITCH_REMOTE_CONFIG_PASSWORD its credentials, which it needs), the remote-config
// module downloads from there and the boot prints what arrived ("remote
// config: N settings from <address>" and each A/B test's group). When
// DUELPITCH_REMOTE_ASSETS_URL names the remote-assets service's address, the
// strings download asks there; when DUELPITCH_PICTURES_URL names a picture
// host, the fixture players' and friends' pictures are fetched from there
// (their addresses' fixture host replaced by it). The account,
// downloads, caches and spools live in a fresh folder of its own, removed at
// the end. The boot is bounded by a minute of real time, and by a minute of
// frames (3,600) that wait on no answer of a host outside the process: frames
// run as fast as they go, while such a host answers in its own time (each
// request within its own time-out).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/framework/view_controller.h"

namespace engine {
class World;
}
namespace net {
class IHttpClient;
}
namespace startup {
class ClientGameInitializer;
}
namespace testing_support {
class FakeBackend;
class MatchHost;
struct StartupAnswers;
class TutorialProgress;
}  // namespace testing_support

namespace boot {

// A backend reached over the session protocol (`--server HOST:PORT`), in place of the in-process fake: the boot
// connects through the real connection, paces its frames by the wall clock, and answers a connection-error popup
// with its retry button kRetries times before it gives up.
struct RemoteBackend {
  // Why 2: the connection retries on its own first; two more rounds from the popup ride out a backend that
  // restarts, and a backend still down after that is not coming back soon.
  static constexpr int kRetries = 2;
  std::string host;
  int32_t port = 0;
  // After the boot, a tour match from the main menu on the match server the backend finds (play.h).
  bool play = false;
  // After the boot, a tournament match from the Events tab, or a friendly match from a challenge (play_modes.h).
  bool playTournament = false;
  bool playFriendly = false;
  // After the boot, the first friend's challenge that comes, accepted and played, or refused (play_modes.h).
  bool acceptFriendly = false;
  bool refuseFriendly = false;
  // A returning player's account, which the boot stores before its login, so that it logs in as that player;
  // empty: the account made at the first boot.
  std::string playerId;
  std::string accessToken;
};

// A player who has not finished the onboarding: the backend answers its tutorial progress and records each step
// reported (testing/fixtures/tutorial_progress.h), on a new account's player.
struct NewPlayer {
  // REQUIRES: outlives the client.
  testing_support::TutorialProgress* progress = nullptr;
  // The folder the account lives in, kept after the run; empty: a scratch folder of its own, removed at the end.
  std::filesystem::path accountFolder;
};

// The environment variables that send the strings download and the fixture pictures to a host of the run's.
inline constexpr const char* kRemoteAssetsVariable = "DUELPITCH_REMOTE_ASSETS_URL";
inline constexpr const char* kPicturesVariable = "DUELPITCH_PICTURES_URL";

// The scratch folder of this process's boots without an account folder: made at a boot's start, removed at its end
// (and by the program at SIGTERM or SIGINT, so that a play whose account lives only as long as the process keeps it
// here too).
std::filesystem::path ScratchFolderPath();

// Where a boot keeps its account and which remote-config service it downloads from.
struct BootSettings {
  // Kept after the run (a later run finds the account, its preferences and the stored remote-config document
  // there); empty: a scratch folder of its own, removed at the end. A new player's folder wins.
  std::filesystem::path accountFolder;
  // The remote-config service's base address, one of the addresses besides the replay storage a web request reaches
  // (the others are the environment's remote-assets and picture hosts), and its Basic-authentication user and
  // password; an empty address: DUELPITCH_REMOTE_CONFIG_URL with DUELPITCH_REMOTE_CONFIG_USER and
  // DUELPITCH_REMOTE_CONFIG_PASSWORD, and without it none (the module refuses to download).
  std::string remoteConfigUrl;
  std::string remoteConfigUser;
  std::string remoteConfigPassword;
  // The backend over the network, in place of the in-process one (no match host then).
  std::optional<RemoteBackend> remote;
  // The remote-assets service's address; empty: DUELPITCH_REMOTE_ASSETS_URL.
  std::string remoteAssetsUrl;
  // Test hooks: what reaches the hosts outside the process (default: the network), and the clock of the boot's
  // minute (default: steady_clock). With a clock given, a frame that waits on an outside answer does not pause.
  std::shared_ptr<net::IHttpClient> outsideHttp;
  std::function<std::chrono::steady_clock::time_point()> clock;
  // Test hook: the ads-mediation project the rewarded ads start their bridge with, over the desktop ads library;
  // empty: the build's constant, which is empty, so the bridge is not started.
  std::string adsModuleProject;
};

// The client as the boot makes it, for a run that goes on from the main hub.
class BootedClient {
 public:
  // With `matchHost`, a match host on loopback answers the backend's match searches and match history
  // (testing/fixtures/match_host.h), the replay switch is on, and a web request for an address of the replay
  // storage gets the host's replay file there (404 when it keeps none); without `newPlayer`, the player is past every
  // tutorial. `adjustAnswers`, when given, changes the program's start-up answers before the backend takes them (a
  // test's server time or remote configuration).
  explicit BootedClient(bool matchHost = false, const NewPlayer* newPlayer = nullptr,
                        const std::function<void(testing_support::StartupAnswers&)>& adjustAnswers = {},
                        const BootSettings& settings = {});
  // Quits the application (Quit), then ends the login as a restart ends it.
  ~BootedClient();
  BootedClient(const BootedClient&) = delete;
  BootedClient& operator=(const BootedClient&) = delete;

  // Frames until the main hub shows, printing the boot's lines; 0, or 1 with a line saying why.
  int ShowMainHub();
  // Frames until the login has loaded the player and run its wiring, printing the boot's lines up to "load
  // succeeded"; 0, or 1 with a line saying why.
  int Load();
  // One fixed frame of the world and the fake backend.
  void RunFrame();
  // The application quits, as a player's quit ends it: every component hears it once (the session's close, the
  // remote actions' and the connection's dispose). Later calls do nothing.
  void Quit();
  // Quits, then sends what the telemetry holds, when a collector was named.
  void SendTelemetry();
  // A link reaches the app, as the platform's deep-link plug-in hands it over.
  void ReceiveLink(const std::string& url);

  engine::World& World();
  testing_support::FakeBackend& Backend();
  // Null without one.
  testing_support::MatchHost* Host();
  // The backend over the network; null for the in-process one.
  const RemoteBackend* Remote() const;
  // The texts of a popup on the login's window ("<title>: <message>"); empty while none is up.
  std::string PopupOnWindow();
  // Null until the entry object starts its first login.
  startup::ClientGameInitializer* Login();
  framework::ViewControllerPtr RootScreen() const;

 private:
  struct State;
  int Boot(bool untilHub);
  // Taps the failure popup's retry button and runs frames until that popup is gone; false when it stays.
  bool RetryFromPopup();
  // The line of a login the backend refused (the account's recovery is up), naming the player; empty otherwise.
  std::string RefusedLogin();

  std::unique_ptr<State> state_;
};

// 0 once the main hub shows; 1 with a line saying why on a failure or when
// the frames run out. With `remote`, against that backend.
int RunBoot(const RemoteBackend* remote = nullptr);

}  // namespace boot
