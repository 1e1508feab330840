#pragma once

// ServerDelegate is the match server's composition root: it builds every long-lived object of the process, wires
// them and drives them once per frame. Start loads the essential asset bundles of the world's shipped files; once
// that load called back, whatever its outcome, the server starts: it chooses the transport, listens on the UDP port
// and joins the cluster. When the first backend server of the stack appears it downloads the metagame configs and
// only then builds the match remote, the router with its rooms' services, the replay uploader, the status logger
// and the room-scheduler status client. Terminate is the scheduler's stop request (SIGTERM): from then on create
// calls are refused, the running matches end and are reported, and once none runs the process is asked to quit
// with 0. An exception that a frame of the world caught (the engine's log of type Exception) is a crash:
// "Crash:: ..." and a quit with exitCodeOnException. The process quits through QuitCode; OnApplicationQuit sends
// the final scheduler status. Main loop only, except that the cluster's and the scheduler library's threads hand
// their calls to the main loop.
//
// ServerFactoryBuilder is the match server's factory builder: of the client's factories only the simulation
// factory exists here.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "gameplay_data/matches_config.h"
#include "match/networking/api.h"
#include "match/networking/gameplay_server.h"
#include "match/networking/networking_config.h"
#include "match/networking/server.h"
#include "platform/dravel/dravel_library.h"
#include "platform/engine/event.h"
#include "platform/engine/world.h"
#include "platform/net/http_client.h"
#include "server/cluster_configs.h"
#include "server/gameplay_dravel_client.h"
#include "server/gameplay_match_remote.h"
#include "server/i_cluster_server_interface.h"
#include "server/match_address.h"
#include "server/matchmaker_client.h"
#include "server/rooms/bot_network_connection.h"
#include "server/rooms/gameplay_match_map_state.h"
#include "server/rooms/gameplay_server.h"
#include "server/rooms/replay_uploader.h"
#include "server/rooms/room_timers.h"
#include "server/rooms/simulation_factory.h"
#include "server/routing/gameplay_match_router.h"
#include "server/server_config_client.h"
#include "server/server_status_logger.h"
#include "server/settings/server_defines.h"

namespace server::process {

class ServerFactoryBuilder {
 public:
  // A new soccer simulation factory over `world`. REQUIRES: `world` outlives it.
  std::unique_ptr<rooms::ISimulationFactory> CreateSimulationFactory(engine::World& world) const {
    return std::make_unique<rooms::SoccerSimulationFactory>(world);
  }
};

// Room metrics sent through the cluster's metrics (a count of 1 each), with the constant tags of the cluster; none
// go anywhere until it is bound to them.
class ClusterRoomMetrics final : public rooms::IRoomMetrics {
 public:
  ClusterRoomMetrics() = default;
  // REQUIRES: `metrics` outlives this object.
  explicit ClusterRoomMetrics(const veskel::cluster::Metrics& metrics) : metrics_(&metrics) {}
  // REQUIRES: `metrics` outlives this object.
  void Bind(const veskel::cluster::Metrics& metrics) { metrics_ = &metrics; }
  void Count(const std::string& name, const std::map<std::string, std::string>& tags) override;
  void CountMany(const std::string& name, const std::map<std::string, std::string>& tags, uint64_t times) override;

 private:
  const veskel::cluster::Metrics* metrics_ = nullptr;
};

// What the process supplies besides its settings.
struct ServerDelegateOptions {
  using ClusterFactory = std::function<std::unique_ptr<IClusterServerInterface>(
      ClusterConfigs configs, const ServerDefines& defines, const MatchAddress& address, std::function<void()> ready,
      std::shared_ptr<services::DispatchQueue> mainLoop)>;

  // The config files to download: items, bots and matches, under these names.
  gameplay_data::DownloadableConfigs downloadableConfigs = DefaultDownloadableConfigs();
  // Where downloaded configs are kept between runs; empty: a folder per UDP port under the temporary folder, removed
  // at the end when the system chose the port.
  std::filesystem::path configFolder;
  // The address the UDP transport listens on; empty: every interface.
  std::string listenHost;
  // The host players are sent to, announced in the cluster record; empty: the listen host, or the machine's name
  // when it listens on every interface.
  std::string announceHost;
  // Overrides the listenPort setting when set (0: a port the system chooses).
  std::optional<int32_t> listenPort;
  // Peers the UDP transport accepts; the load tool raises it, the program keeps the transport's limit.
  int32_t maxPeers = networking::NetworkingConfig::MaxConnections;
  // The UDP socket's receive buffer in bytes; 0: sized for every peer connecting at once.
  size_t udpReceiveBufferBytes = 0;
  // Where the replay files of every match end and of failed rooms go.
  rooms::ReplayStorage replayStorage;
  // The cluster membership; empty: a VeskelClusterServer on the real cluster library. Its settings' serverId is the
  // id the server takes (ClusterServerId), `address` where players reach its rooms: the announce host, else the
  // listen host (the machine's name when it listens on every interface), and the UDP port listened on.
  ClusterFactory cluster;
  // The scheduler's library; null: the HTTP stand-in over the process's HTTP client (SIGTERM is its stop request).
  std::shared_ptr<dravel::IDravelLibrary> dravelLibrary;
  // The HTTP client of uploads and the scheduler, polled every frame; null: a libcurl client.
  std::shared_ptr<net::IHttpClient> http;

  static gameplay_data::DownloadableConfigs DefaultDownloadableConfigs();
};

class ServerDelegate {
 public:
  // Exit codes the program ends with; sysexits' numbers where one fits.
  static constexpr int kExitCluster = 69;  // EX_UNAVAILABLE: the cluster could not be joined
  static constexpr int kExitListen = 71;   // EX_OSERR: the UDP port cannot be opened (in use)
  static constexpr int kExitConfigs = 75;  // EX_TEMPFAIL: the configs could not be downloaded
  // EX_CONFIG: the server id (GAME_VESKEL_SERVER_ID) is held by a live member; no retry can mend two servers of one
  // id.
  static constexpr int kExitIdTaken = 78;
  static constexpr const char* kUnknownApiText = "Unknown networking API: ";
  // Why 1000 ms: the final scheduler status needs a moment to leave before the process ends.
  static constexpr int kQuitGraceMs = 1000;
  // Why these: a backend that restarts is found again within seconds; after a minute with none the cluster is
  // misconfigured (another stack, another prefix), and the supervisor's restart is the one way out.
  static constexpr float kBackendWaitNoticeS = 5.0f;
  static constexpr float kBackendWaitS = 60.0f;
  // A backend server found that does not answer the download (a crashed one whose record is still leased) counts
  // as none yet: the download is tried again after these pauses, growing, within the same wait.
  static constexpr float kBackendRetryFirstS = 1.0f;
  static constexpr float kBackendRetryMostS = 4.0f;

  struct StartFailure {
    int exitCode = 0;
    std::string reason;  // one line
  };

  // Step 1 of the start: the do-nothing scheduler client and gameplay server, the map state, the routine host, the
  // crash handling of the engine's log. REQUIRES: `world` outlives the delegate.
  ServerDelegate(engine::World& world, ServerDefines defines, ServerDelegateOptions options);
  // Leaves the cluster when one was joined, and stops reading the engine's log.
  ~ServerDelegate();
  ServerDelegate(const ServerDelegate&) = delete;
  ServerDelegate& operator=(const ServerDelegate&) = delete;

  // Loads the essential asset bundles with InitializeServer as the completion: the load reads the world's shipped
  // files over the next frames (or fails inside the call), and the server starts in the frame that ends it, so
  // the frame loop drives the start. The server's start chooses the transport, listens, builds the cluster
  // configurations and joins. Success: ServerStarted, the line "Match server listening on UDP port N", and the rest
  // follows on the main loop when the first backend server appears. Failure: StartFailed, logged as Fatal "Not
  // starting: <reason>", and a quit with its exit code; nothing is left listening or joined. A networkingApi that
  // names no transport throws std::invalid_argument "Unknown networking API: <value>" (a crash). Call once.
  void Start();
  // What the server's start failed on.
  const std::optional<StartFailure>& StartFailed() const { return start_failure_; }
  // The id this server took in the cluster; empty until it listens.
  const std::string& ServerId() const { return server_id_; }
  // Where its record says players reach its rooms; empty until it listens.
  const MatchAddress& Address() const { return address_; }
  // InitializeServer succeeded: listening, and the cluster joined.
  bool ServerStarted() const { return cluster_interface_ != nullptr && config_client_ != nullptr; }
  // One frame's work: the gameplay server, room timers, the scheduler client, the HTTP client, the frame metric;
  // until a backend server answered the configs download, the wait for one (said after kBackendWaitNoticeS, given
  // up with kExitConfigs after kBackendWaitS).
  // Run it after the world's frame of `frameSeconds`.
  void Update(float frameSeconds);
  // The program's frame loop: frames timed by the wall clock at the targetFrameRate setting (the world's frame,
  // then Update) until the delegate asks to quit or `beforeFrame`, run first in every frame, answers true. Between
  // frames it waits on the transport and services it alone as traffic arrives (events, handlers, relay, sends), so
  // that a relayed message waits for no frame. REQUIRES: Start ran.
  void Run(const std::function<bool()>& beforeFrame);
  // The scheduler's stop request: the rooms drain, no new match is accepted; with no scheduler client yet (no
  // room can exist) the process quits at once.
  void Terminate();
  // The application quits: the scheduler is told the room is terminated, and the HTTP client is given
  // kQuitGraceMs to send it.
  void OnApplicationQuit();
  // The router and the remote go, then the membership: the record is withdrawn and the cluster link drained, which
  // blocks while they do. Idempotent; the destructor does it too.
  void LeaveCluster();
  // The matchmaker's HTTP room registration, which the scheduler's replaced: the start does not call it. The room
  // is this machine's host name and the listen port (the one listened on once started); a refusal logs its HTTP
  // status, success nothing.
  void RegisterIntoMatchmaker();
  // Handlers for a metagame client's connection, which this process does not have: each logs its error and asks
  // the scheduler client to terminate.
  void ConnectionFailure();
  void Disconnected();

  // The exit code once the process is asked to quit.
  std::optional<int> QuitCode() const { return quit_code_; }
  bool Draining() const { return draining_; }
  ServerStatus Report() const;

  // Test hooks.
  // Null until the configs arrived.
  rooms::GameplayMatchRouter* Router() const { return router_.get(); }
  // Null before Start.
  const assets::IAssetBundleLibrary* AssetBundles() const { return asset_bundle_library_.get(); }
  // Null until the essential bundles' load called back.
  const core::IRuntimeConfiguration* Configuration() const { return configuration_.get(); }
  networking::API SelectedApi() const { return selected_api_; }
  // The UDP port listened on (0 on the other transports or before Start).
  int32_t ListeningPort() const;

 private:
  // Loads the essential bundles; `completion` runs once the load called back, whatever its outcome.
  void InitializeAssetBundles(std::function<void()> completion);
  // The server's start (see Start).
  void InitializeServer();
  // InitializeServer's work; its failure, if any.
  std::optional<StartFailure> StartServer();
  void InitializeGameServer();
  // The configs download, of which a failure without an answer from a backend is tried again within the wait.
  void DownloadConfigs();
  void OnConfigsFailed(const std::string& errorCode, const core::Json& data);
  void OnConfigs(const ServerConfigCollection& configs);
  void RegisterIntoDravel();
  // A room started or ended: the status is sent once, at the end of the frame.
  void ForceUpdateDravel();
  // The frame's scheduler work: the forced status, then the client's own update.
  void UpdateDravel();
  void WaitForBackend(float frameSeconds);
  protos::CreateMatchResponse Create(
      rooms::GameplayMatchRouter& router, const gameplay_data::ServerMatchmakingData&,
      protos::CreateMatchResponse (rooms::GameplayMatchRouter::*create)(const gameplay_data::ServerMatchmakingData&));
  void Quit(int code);
  // The engine's log: an Exception entry ends the process as a crash.
  void OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type);
  std::unique_ptr<networking::IServer> CreateTransportServer();
  // The listenPort option, else the setting.
  int32_t AskedPort() const { return options_.listenPort.value_or(defines_.listenPort); }

  // Fixed after construction.
  engine::World& world_;
  const ServerDefines defines_;
  const ServerDelegateOptions options_;
  const std::string machine_name_;
  core::CoroutineWrapper coroutine_wrapper_;
  std::shared_ptr<net::IHttpClient> http_;
  std::shared_ptr<services::DispatchQueue> main_loop_;
  ServerFactoryBuilder factory_builder_;

  // Main-loop state, in the order of the start.
  engine::Subscription log_callback_;
  std::shared_ptr<assets::IAssetBundleLibrary> asset_bundle_library_;
  std::unique_ptr<core::IRuntimeConfiguration> configuration_;
  std::optional<StartFailure> start_failure_;
  std::unique_ptr<IGameplayDravelClient> dravel_client_ = std::make_unique<NullGameplayDravelClient>();
  GameplayDravelClient* real_dravel_client_ = nullptr;
  rooms::GameplayMatchMapState map_state_;
  networking::API selected_api_ = networking::APIExtensions::Default;
  rooms::BotNetworkConnectionFactory bots_;
  std::unique_ptr<networking::IServer> simple_server_;
  std::unique_ptr<ClusterRoomMetrics> metrics_;
  std::unique_ptr<networking::IGameplayServer> server_ =
      std::make_unique<networking::NullGameplayServer>(world_.GetPreferences());
  rooms::GameplayServer* gameplay_server_ = nullptr;
  std::unique_ptr<IClusterServerInterface> cluster_interface_;
  std::unique_ptr<ServerConfigClient> config_client_;
  std::filesystem::path scratch_config_folder_;  // removed with the delegate; empty: none
  std::shared_ptr<const ServerConfigCollection> configs_;
  std::unique_ptr<GameplayMatchRemote> remote_client_;
  std::shared_ptr<rooms::IReplayUploader> replay_uploader_;
  std::unique_ptr<rooms::ISimulationFactory> simulation_factory_;
  rooms::RoomTimers timers_;
  std::unique_ptr<rooms::GameplayMatchRouter> router_;
  std::vector<core::Subscription> subscriptions_;
  std::unique_ptr<IServerStatusLogger> logger_ = std::make_unique<NullServerStatusLogger>();
  bool draining_ = false;
  bool dravel_update_forced_ = false;
  std::string server_id_;
  MatchAddress address_;
  // Seconds since the cluster was joined without a backend server that answered the configs download; below 0 once
  // one answered.
  float backend_wait_s_ = 0.0f;
  bool backend_found_ = false;
  bool downloading_ = false;
  // Seconds until the download is tried again; none while no retry is due.
  std::optional<float> retry_in_s_;
  float retry_pause_s_ = kBackendRetryFirstS;
  bool unanswered_told_ = false;
  std::optional<int> quit_code_;
};

}  // namespace server::process
