/*
 * Runs a match server process from loading its bundles to leaving the cluster. Start() loads the
 * bundles, opens the transport and joins the cluster; once a backend server is found, the configs
 * are downloaded, and only then are the router, the create-match handlers and the scheduler client
 * built. Run() drives frames through Update(), which advances the wait for a backend, traffic,
 * room timers, scheduler status and HTTP in that order. The stages share quit_code_, which ends
 * Run(), draining_, which refuses new matches, and backend_wait_s_, which limits the search for a
 * backend and turns negative when it is over.
 */
#include "server/process/server_delegate.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "core/async_loader.h"
#include "core/clock.h"
#include "core/config/defines.h"
#include "core/logging/logger.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/legacy/legacy_net_server.h"
#include "match/networking/package/multiplayer_package_server.h"
#include "match/networking/udp/udp_library_server.h"
#include "platform/dravel/http_dravel_library.h"
#include "platform/engine/temp_folder.h"
#include "platform/veskel/cluster/cluster.h"
#include "server/protocol/veskel_codes.h"
#include "server/veskel_cluster_server.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/framework/build_info.h"

namespace server::process {

namespace {

constexpr const char* kDrainingText = "The match server is shutting down.";

}  // namespace

void ClusterRoomMetrics::Count(const std::string& name, const std::map<std::string, std::string>& tags) {
  // A count made while no metrics are bound is dropped, not kept for later. StartServer() hands
  // this object to the GameplayServer before the cluster exists and binds it afterwards.
  if (metrics_ != nullptr) metrics_->ReportCount(name, tags, 1);
}

void ClusterRoomMetrics::CountMany(const std::string& name, const std::map<std::string, std::string>& tags,
                                   uint64_t times) {
  if (metrics_ != nullptr) metrics_->ReportCount(name, tags, static_cast<double>(times));
}

gameplay_data::DownloadableConfigs ServerDelegateOptions::DefaultDownloadableConfigs() {
  gameplay_data::DownloadableConfigs configs;
  configs.ItemConfigs = {"items"};
  configs.BotsConfig = "bots";
  configs.MatchesConfig = "matches";
  return configs;
}

ServerDelegate::ServerDelegate(engine::World& world, ServerDefines defines, ServerDelegateOptions options)
    : world_(world),
      defines_(std::move(defines)),
      options_(std::move(options)),
      machine_name_(MachineName()),
      coroutine_wrapper_(world, "ServerCoroutineWrapper"),
      http_(options_.http ? options_.http : std::make_shared<net::CurlHttpClient>()),
      main_loop_(services::MainThreadDispatcher::Create(world).Queue()) {
  // The handler captures this, so the destructor resets the subscription before it takes anything
  // else apart.
  log_callback_ = world_.GetConsole().MessageLogged.Subscribe(
      [this](engine::LogType type, const std::string& message, const std::string& stackTrace) {
        OnLog(message, stackTrace, type);
      });
  world_.GetApplication().SetTargetFrameRate(defines_.targetFrameRate);
}

// Tears down from the outside in: log messages stop first, then the router, the remote client and
// the cluster go, then the transport stops. The scratch folder is removed after the config client
// that was given it. The error_code overload reports a failed removal without throwing out of the
// destructor.
ServerDelegate::~ServerDelegate() {
  log_callback_.Reset();
  LeaveCluster();
  if (server_) server_->Stop();
  config_client_.reset();
  asset_bundle_library_.reset();
  if (!scratch_config_folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(scratch_config_folder_, ignored);
  }
}

// Also sets selected_api_, which OnConfigs() later passes to the router. An unknown API name
// leaves as std::invalid_argument carrying the configured name, not as a StartFailure, and
// StartServer() does not catch it.
std::unique_ptr<networking::IServer> ServerDelegate::CreateTransportServer() {
  try {
    selected_api_ = networking::APIExtensions::Get(defines_.networkingApi);
  } catch (const std::invalid_argument&) {
    throw std::invalid_argument(kUnknownApiText + defines_.networkingApi);
  }
  switch (selected_api_) {
    // Only this transport is given listenHost, maxPeers and udpReceiveBufferBytes; the other two
    // are built without them.
    case networking::API::UdpLibrary: {
      udp::UdpLibraryServerOptions udp;
      udp.bind_host = options_.listenHost;
      udp.max_peers = options_.maxPeers;
      udp.receive_buffer_bytes = options_.udpReceiveBufferBytes;
      return std::make_unique<udp::UdpLibraryServer>(coroutine_wrapper_, bots_, core::SystemDeviceClock::Shared(), udp);
    }
    case networking::API::LegacyNet:
      return std::make_unique<legacy::LegacyNetServer>(world_, coroutine_wrapper_, bots_);
    case networking::API::MultiplayerPackage:
      return std::make_unique<package::MultiplayerPackageServer>(world_, coroutine_wrapper_, bots_);
  }
  throw std::invalid_argument(kUnknownApiText + defines_.networkingApi);
}

// The rest of the start runs as the completion of the bundle load, so the transport may not exist
// yet when this returns. Run() allows for that by testing simple_server_.
void ServerDelegate::Start() {
  InitializeAssetBundles([this] { InitializeServer(); });
}

void ServerDelegate::InitializeAssetBundles(std::function<void()> completion) {
  asset_bundle_library_ = assets::AssetBundleLibraryFactory::Create(
      world_, std::make_shared<core::AsyncLoader>(std::make_shared<core::WorldLoadPlatform>(world_)),
      assets::AssetBundleLibraryOptions::OfBuild(services::BuildInfo::BuildNumber(world_)), coroutine_wrapper_, http_);
  asset_bundle_library_->LoadEssentials([this, completion = std::move(completion)](bool loaded) {
    // The server itself reads no bundle: without them it still hosts matches.
    if (!loaded) {
      core::Logger::LogWarning("The essential asset bundles of {Folder} did not all load: starting without them",
                               world_.GetApplication().StreamingAssetsPath().string());
    }
    configuration_ = std::make_unique<core::ReleaseRuntimeConfiguration>();
    completion();
  });
}

// A StartFailure becomes the process's exit code through Quit(), and start_failure_ keeps its
// reason. Run() then ends at its next test of quit_code_.
void ServerDelegate::InitializeServer() {
  if (const std::optional<StartFailure> failure = StartServer()) {
    start_failure_ = failure;
    core::Logger::LogFatal("Not starting: {Reason}", failure->reason);
    Quit(failure->exitCode);
    return;
  }
  core::Logger::LogWarning("Match server listening on UDP port {Port}, in the cluster as {ServerId} at {Address}",
                           ListeningPort(), server_id_, address_.ToString());
}

// The order follows the port: the transport must listen before the server id and the announced
// address can be formed, and the cluster needs both to join. config_client_ is set last, and
// WaitForBackend() counts no time until it exists. Returns nullopt on success.
std::optional<ServerDelegate::StartFailure> ServerDelegate::StartServer() {
  simple_server_ = CreateTransportServer();

  core::Parsed<ClusterConfigs> configs = BuildClusterConfigs(defines_);
  if (!configs) return StartFailure{kExitCluster, configs.Error()};
  ClusterConfigs cluster_configs = *std::move(configs);
  // Bound to the cluster's metrics once it exists: its id names the port listened on.
  metrics_ = std::make_unique<ClusterRoomMetrics>();

  const networking::GameplayRemoteConfig gameplay(world_.GetPreferences());
  world_.GetTime().SetFixedDeltaTime(gameplay.FixedDeltaTime());
  // The values are matched by position alone, so a change in the order of TransportDefines'
  // members has to be repeated here.
  const networking::TransportDefines transport{defines_.pingTimeout,
                                               defines_.resendTimeout,
                                               defines_.ackDelay,
                                               defines_.allCostTimeout,
                                               defines_.maxConnectionAttempt,
                                               defines_.maxCombinedReliableMessageSize,
                                               defines_.maxSentMessageQueueSize,
                                               defines_.minUpdateTimeout,
                                               defines_.disconnectTimeout,
                                               defines_.sendDelay};
  auto facade = std::make_unique<rooms::GameplayServer>(*simple_server_, networking::NetworkingConfig(transport),
                                                        gameplay, *metrics_);
  // gameplay_server_ is a second, non-owning pointer to the object that server_ owns, used below
  // for Listening(). It is valid only while server_ holds that object.
  gameplay_server_ = facade.get();
  server_ = std::move(facade);
  const int32_t port = AskedPort();
  server_->Initialize(port);
  if (!gameplay_server_->Listening()) {
    return StartFailure{kExitListen, "cannot listen on UDP port " + std::to_string(port) +
                                         " (in use, or the address cannot be opened)"};
  }
  // The port listened on tells two servers of one machine apart (the system's choice when 0 was asked for).
  const int32_t listened = ListeningPort() != 0 ? ListeningPort() : port;
  // ListeningPort() is 0 for transports other than the UDP library's, and the asked port stands in
  // for them. With the UDP library, asking for 0 and being given 50123 puts 50123 in both the id
  // and the address.
  server_id_ = ClusterServerId(defines_, machine_name_, listened);
  // A wildcard address reaches no one: the machine's name stands for every interface, unless an address to announce
  // was given.
  const bool every_interface =
      options_.listenHost.empty() || options_.listenHost == "0.0.0.0" || options_.listenHost == "::";
  const std::string& listened_host = every_interface ? machine_name_ : options_.listenHost;
  address_ = MatchAddress{options_.announceHost.empty() ? listened_host : options_.announceHost, listened};
  // The cluster gets a copy that carries the derived id, while defines_ keeps the configured one.
  ServerDefines cluster_defines = defines_;
  cluster_defines.serverId = server_id_;
  // InitializeGameServer() downloads through config_client_, which is created only at the end of
  // this method. The callback therefore must not run inside the cluster's Initialize().
  auto ready = [this] { InitializeGameServer(); };
  if (options_.cluster) {
    cluster_interface_ =
        options_.cluster(std::move(cluster_configs), cluster_defines, address_, std::move(ready), main_loop_);
  } else {
    cluster_interface_ = std::make_unique<VeskelClusterServer>(std::move(cluster_configs), cluster_defines, server_id_,
                                                               address_, std::move(ready), main_loop_,
                                                               std::make_unique<veskel::cluster::Cluster>());
  }
  metrics_->Bind(cluster_interface_->GetMetrics());

  // A true result is the failure path. The holder of the id is read before the reset, which
  // destroys the object that knows it, and it separates a taken id from a cluster that cannot be
  // joined.
  if (cluster_interface_->Initialize()) {
    const std::optional<std::string> holder = cluster_interface_->IdTakenBy();
    cluster_interface_.reset();
    if (holder) {
      return StartFailure{kExitIdTaken, "the server id " + server_id_ + " is held by " + *holder +
                                            ", which is live: two servers of one id (GAME_VESKEL_SERVER_ID)"};
    }
    // This text ends up in the log through the StartFailure's reason, which is why the addresses
    // pass through WithoutUserInfo().
    const std::string rpc = defines_.useGRPC ? "gRPC on " + defines_.grpcHost + ":" + defines_.grpcPort
                                             : "NATS " + WithoutUserInfo(defines_.natsAddr);
    return StartFailure{kExitCluster,
                        "cannot join the cluster (" + rpc + ", etcd " + WithoutUserInfo(defines_.etcdAddr) + ")"};
  }
  // The default folder is named after the port, so UDP servers listening on different ports of one
  // machine keep separate configs, and a later run on the same port finds the same folder.
  const std::filesystem::path folder =
      options_.configFolder.empty()
          ? engine::TempFolder() / ("duelpitch-match-server-" + std::to_string(ListeningPort()))
          : options_.configFolder;
  // A port the system chose is not asked for again: no later run finds the folder, so it goes with this one.
  if (options_.configFolder.empty() && port == 0) scratch_config_folder_ = folder;
  // A folder that cannot be created is not treated as a start failure.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  config_client_ = std::make_unique<ServerConfigClient>(*cluster_interface_, options_.downloadableConfigs, folder);
  return std::nullopt;
}

// The message answers the waiting notice, so it is logged only when the wait has lasted long
// enough for that notice. Setting backend_found_ turns off the time limit in WaitForBackend() that
// applies while no backend is found.
void ServerDelegate::InitializeGameServer() {
  if (backend_wait_s_ >= kBackendWaitNoticeS) core::Logger::LogWarning("A backend server was found");
  backend_found_ = true;
  DownloadConfigs();
}

// Runs once when a backend is found and again for each retry that OnConfigsFailed() schedules.
// Either callback clears downloading_.
void ServerDelegate::DownloadConfigs() {
  downloading_ = true;
  config_client_->GetMetagameConfigs(
      [this](const ServerConfigCollection& configs) {
        downloading_ = false;
        if (unanswered_told_) core::Logger::LogWarning("A backend server answered");
        // A negative value marks the wait as over: WaitForBackend() returns at once from here on,
        // and OnConfigsFailed() schedules no further retry.
        backend_wait_s_ = -1.0f;
        OnConfigs(configs);
      },
      [this](const std::string& errorCode, const core::Json& data) { OnConfigsFailed(errorCode, data); });
}

namespace {

// The call's error when the download failed without any backend server answering it: nobody listened on the chosen
// one's subject or endpoint, it did not answer in time, or none is listed (its record lapsed).
std::optional<std::string> Unanswered(const core::Json& data) {
  const auto error = data.find(ServerConfigClient::kRpcErrorMember);
  if (error == data.end() || !error->is_object()) return std::nullopt;
  const std::string code = error->value("code", std::string());
  // Any code other than these three gives nullopt, which OnConfigsFailed() treats as final instead
  // of trying again.
  if (code != veskel::cluster::ErrorCodes::Unavailable && code != veskel::cluster::ErrorCodes::Timeout &&
      code != veskel::cluster::ErrorCodes::NotFound) {
    return std::nullopt;
  }
  return code + ": " + error->value("message", std::string());
}

}  // namespace

// Separates a backend that did not answer, which is worth another try, from a final failure that
// ends the server. Retries are allowed only while backend_wait_s_ is from 0 up to, but not
// including, kBackendWaitS, so the time already spent counts against them.
void ServerDelegate::OnConfigsFailed(const std::string& errorCode, const core::Json& data) {
  downloading_ = false;
  if (quit_code_) return;
  if (const auto unanswered = Unanswered(data);
      unanswered && backend_wait_s_ >= 0.0f && backend_wait_s_ < kBackendWaitS) {
    if (!unanswered_told_) {
      core::Logger::LogWarning(
          "The backend server found does not answer ({Error}): choosing one again for up to {Seconds} s", *unanswered,
          static_cast<int32_t>(kBackendWaitS));
      unanswered_told_ = true;
    }
    // The current pause is used first and doubled afterwards, up to kBackendRetryMostS. A first
    // pause of 1 s would be followed by 2 s and 4 s if the cap allows. WaitForBackend() counts the
    // pause down and starts the download.
    retry_in_s_ = retry_pause_s_;
    retry_pause_s_ = std::min(2.0f * retry_pause_s_, kBackendRetryMostS);
    return;
  }
  backend_wait_s_ = -1.0f;
  core::Logger::LogError("Failed to get metagame configs from metagame server: {errorCode}", errorCode);
  dravel_client_->Terminate();
  // The scheduler client is still the do-nothing one here, so nothing else would end a server that can never
  // host a room: it ends, and its supervisor starts it again.
  Quit(kExitConfigs);
}

// Builds everything that needs the configs, in order of dependence: the remote client that
// receives create calls, then the router that serves them, then the handlers joining the two.
// Registering with the scheduler comes after that, so the server is not announced before it can
// host a match.
void ServerDelegate::OnConfigs(const ServerConfigCollection& configs) {
  // The copy is shared and const: the router holds the same collection that the remote client's
  // data factory is built from.
  configs_ = std::make_shared<const ServerConfigCollection>(configs);
  remote_client_ = std::make_unique<GameplayMatchRemote>(
      *cluster_interface_,
      ServerMatchmakingDataFactory(configs_->BotsConfig(), configs_->ItemsConfig(), configs_->MatchesConfig()),
      main_loop_, std::to_string(core::Defines::gameplayVersion));
  if (!remote_client_->StartListening()) {
    // No create call could reach this server, yet it would announce itself: it ends instead.
    dravel_client_->Terminate();
    Quit(kExitCluster);
    return;
  }
  replay_uploader_ = std::make_shared<rooms::ReplayUploader>(defines_, options_.replayStorage, http_,
                                                             core::SystemDeviceClock::Shared());
  simulation_factory_ = factory_builder_.CreateSimulationFactory(world_);
  router_ =
      std::make_unique<rooms::GameplayMatchRouter>(*server_, *remote_client_, *simulation_factory_, replay_uploader_,
                                                   configs_, selected_api_, defines_, timers_, *metrics_);
  // Room starts and ends go into map_state_, whose OnStart and OnFinish events
  // RegisterIntoDravel() connects to ForceUpdateDravel().
  router_->OnMatchCreated = [this](int32_t roomIndex, const std::string& matchId) {
    map_state_.Start(roomIndex, matchId);
  };
  router_->OnMatchDestroyed = [this](int32_t roomIndex, const std::string& matchId) {
    map_state_.Finish(roomIndex, matchId);
  };
  // The three handlers below keep a plain reference to the router, so none of them may run once
  // LeaveCluster() has reset router_.
  auto& router = *router_;
  subscriptions_.push_back(remote_client_->CreateMatchAction().Subscribe([this, &router](const auto& data) {
    return Create(router, data, &rooms::GameplayMatchRouter::ReceivedCreateMatch);
  }));
  subscriptions_.push_back(remote_client_->CreateTournamentMatchAction().Subscribe([this, &router](const auto& data) {
    return Create(router, data, &rooms::GameplayMatchRouter::ReceivedCreateTournamentMatch);
  }));
  subscriptions_.push_back(remote_client_->CreateFriendMatchAction().Subscribe([this, &router](const auto& data) {
    return Create(router, data, &rooms::GameplayMatchRouter::ReceivedCreateFriendMatch);
  }));
  logger_ = std::make_unique<ServerStatusLogger>(
      coroutine_wrapper_, [this] { return Report(); }, cluster_interface_->GetMetrics(), defines_.stack, machine_name_);
  RegisterIntoDravel();
  logger_->Start();
}

// The common gate for the three kinds of create call; the member pointer selects the router
// method. While draining, the caller gets a Maintenance response and the router is not called, so
// the number of rooms to wait for cannot grow through these calls.
protos::CreateMatchResponse ServerDelegate::Create(
    rooms::GameplayMatchRouter& router, const gameplay_data::ServerMatchmakingData& data,
    protos::CreateMatchResponse (rooms::GameplayMatchRouter::*create)(const gameplay_data::ServerMatchmakingData&)) {
  if (draining_) {
    core::Logger::LogWarning("Refused match {MatchId}: the server is draining", data.MatchId());
    protos::CreateMatchResponse refused;
    refused.set_code(std::string(protocol::VeskelCodes::Maintenance));
    refused.set_msg(kDrainingText);
    return refused;
  }
  return (router.*create)(data);
}

// Replaces the do-nothing scheduler client with the real one. Its callbacks lead back into this
// object: one starts draining through Terminate(), the other ends the process with code 0.
void ServerDelegate::RegisterIntoDravel() {
  auto library = options_.dravelLibrary ? options_.dravelLibrary
                                        : std::make_shared<dravel::HttpDravelLibrary>(http_, machine_name_);
  auto client = std::make_unique<GameplayDravelClient>(
      std::make_shared<DravelClient>(std::move(library)), defines_.dravelUrl, [this] { return Report(); }, server_id_,
      defines_.region, defines_.maxNumberOfMatches, defines_.percentageUsage, defines_.dravelUpdateInterval,
      [this] { Terminate(); }, [this] { Quit(0); }, core::SystemDeviceClock::Shared());
  // A non-owning pointer to the client that dravel_client_ owns from the next line on. Terminate()
  // reads it as the sign that a router exists, which holds because OnConfigs() creates the router
  // first.
  real_dravel_client_ = client.get();
  dravel_client_ = std::move(client);
  subscriptions_.push_back(map_state_.OnStart.Subscribe([this] { ForceUpdateDravel(); }));
  subscriptions_.push_back(map_state_.OnFinish.Subscribe([this] { ForceUpdateDravel(); }));
  // The table is set before the send, so that the first status already carries it.
  dravel_client_->SetActiveMatches(map_state_.GetMapState());
  dravel_client_->SendStatus();
}

// Only raises a flag. UpdateDravel() sends the status later in the frame, and OnApplicationQuit()
// picks up a flag still raised at the end.
void ServerDelegate::ForceUpdateDravel() { dravel_update_forced_ = true; }

void ServerDelegate::UpdateDravel() {
  // The rooms that started or ended in this frame reach the scheduler in one status with the latest table: a
  // status per room would cost a burst of N creates N statuses of up to N rooms each.
  if (std::exchange(dravel_update_forced_, false)) {
    dravel_client_->SetActiveMatches(map_state_.GetMapState());
    dravel_client_->UpdateAndForceSendStatus();
  }
  // The table changes only by a room's start or end, so the client's copy is current otherwise.
  dravel_client_->Update();
}

// Counts the time spent looking for a backend, in two phases. Until one is found, reaching
// kBackendWaitS ends the server. Afterwards only a scheduled retry has an effect here, while the
// time keeps adding up for the limit that OnConfigsFailed() tests. It does nothing before
// config_client_ exists, after the wait is over or once the server is quitting.
void ServerDelegate::WaitForBackend(float frameSeconds) {
  if (backend_wait_s_ < 0.0f || !config_client_ || quit_code_) return;
  const float before = backend_wait_s_;
  backend_wait_s_ += frameSeconds;
  // The pause shrinks only while a retry is scheduled. With 0.05 s left and a frame of 0.1 s it
  // reaches -0.05, and the download starts in this frame.
  if (retry_in_s_ && (*retry_in_s_ -= frameSeconds) <= 0.0f) {
    retry_in_s_.reset();
    DownloadConfigs();
    return;
  }
  // Once one was found the downloads decide: each ends by its answer or the call's time-out.
  if (backend_found_) return;
  // Comparing the time before and after the step logs the notice in the one frame that crosses the
  // limit. Were the limit 10 s, the step from 9.99 to 10.01 would log and the next one would not.
  if (before < kBackendWaitNoticeS && backend_wait_s_ >= kBackendWaitNoticeS) {
    core::Logger::LogWarning(
        "No backend server of stack {Stack} found yet: waiting up to {Seconds} s to download "
        "the configs from one",
        defines_.stack, static_cast<int32_t>(kBackendWaitS));
  }
  if (backend_wait_s_ >= kBackendWaitS) {
    core::Logger::LogError(
        "No backend server of stack {Stack} was found in {Seconds} s: the configs cannot be "
        "downloaded",
        defines_.stack, static_cast<int32_t>(kBackendWaitS));
    Quit(kExitConfigs);
  }
}

// The scheduler update follows the traffic and the timers, so a room that either of them starts or
// ends is in the same frame's status. HTTP is polled after that, which gives a status just sent
// its first poll without waiting a frame.
void ServerDelegate::Update(float frameSeconds) {
  WaitForBackend(frameSeconds);
  server_->Update();
  timers_.Advance(frameSeconds);
  UpdateDravel();
  http_->Poll();
  // Null until StartServer() creates the cluster interface, and null again after a failed join.
  if (cluster_interface_) {
    cluster_interface_->GetMetrics().ReportSummary(
        "frame_time", {{"stack", defines_.stack}, {"pod_name", machine_name_}}, frameSeconds);
  }
}

// Runs until a quit code is set or beforeFrame returns true; once the code is set, beforeFrame is
// not called again. A target rate of 0 or less falls back to 60, a frame of 16666 microseconds.
void ServerDelegate::Run(const std::function<bool()>& beforeFrame) {
  const int fps = defines_.targetFrameRate > 0 ? defines_.targetFrameRate : 60;
  const auto frame = std::chrono::microseconds(1000000 / fps);
  auto next = std::chrono::steady_clock::now();
  auto last = next;
  while (!quit_code_ && !beforeFrame()) {
    const auto now = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(now - last).count();
    last = now;
    world_.RunFrame(seconds);
    Update(seconds);
    // The deadline moves on by whole frames from the previous one, so a small delay is made up by
    // a shorter wait.
    next += frame;
    // After a long stall the missed frames are dropped instead of run in a burst. With a deadline
    // of 16666 and a frame starting at 50000, the sum is 33332, which lies in the past, so the
    // deadline becomes 50000 and the schedule continues from there.
    if (next < now) next = now;
    if (!simple_server_) {
      // Still loading the bundles: nothing to service between frames.
      std::this_thread::sleep_until(next);
      continue;
    }
    // Traffic never holds the next frame back: the room timers and the scheduler run at the frame rate whatever
    // the load.
    while (!quit_code_ && std::chrono::steady_clock::now() < next && simple_server_->WaitForTraffic(next)) {
      server_->Update();
    }
  }
}

// Calling this again is harmless to the log: the message appears only on the first call. From here
// on Create() refuses matches, and the scheduler client, which holds the callback to Quit(0),
// takes over the ending.
void ServerDelegate::Terminate() {
  if (!draining_)
    core::Logger::LogWarning("Stop requested: draining {Matches} running matches", Report().MatchesToDrain);
  draining_ = true;
  if (real_dravel_client_ == nullptr) {
    // No router yet, so no room can be running.
    Quit(0);
    return;
  }
  dravel_client_->Terminate();
}

void ServerDelegate::OnApplicationQuit() {
  // The last status carries the rooms changed since the last frame too.
  if (std::exchange(dravel_update_forced_, false)) dravel_client_->SetActiveMatches(map_state_.GetMapState());
  dravel_client_->ForceTerminatedStatus();
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kQuitGraceMs);
  // Responses are handled in Poll(), so polling goes on to give the last status time to go out.
  // The loop lasts the whole kQuitGraceMs, even if the answer comes sooner.
  while (std::chrono::steady_clock::now() < until) {
    http_->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void ServerDelegate::LeaveCluster() {
  // The router and the remote go before the cluster they report through.
  router_.reset();
  remote_client_.reset();
  // The interface is told to leave but stays allocated, since config_client_ was built with a
  // reference to it and the destructor releases that client later.
  if (cluster_interface_) cluster_interface_->Destroy();
}

void ServerDelegate::RegisterIntoMatchmaker() {
  const int32_t port = ListeningPort() != 0 ? ListeningPort() : AskedPort();
  // This client is a temporary that ends with the statement. The request lives on in http_, which
  // Update() polls, and the failure handler captures nothing. Success is silent because its
  // callback is null.
  MatchmakerClient(defines_.matchmakerUrl, http_)
      .RegisterIntoMatchmaker(std::string(ServerDefines::gameId), defines_.region, defines_.maxNumberOfMatches,
                              ServerDefines::localhost(), port, nullptr, [](int32_t status) {
                                core::Logger::LogError("Server: error when registering into matchmaker: {code}",
                                                       status);
                              });
}

// Sets no quit code itself: the ending is left to the scheduler client's Terminate(), as it is in
// Disconnected().
void ServerDelegate::ConnectionFailure() {
  core::Logger::LogError("ServerDelegate: Connection Failed");
  dravel_client_->Terminate();
}

void ServerDelegate::Disconnected() {
  core::Logger::LogError("ServerDelegate: Disconnected");
  dravel_client_->Terminate();
}

// The first code wins. If an exception has set exitCodeOnException while the server drains, the
// Quit(0) that follows the drain does not hide it.
void ServerDelegate::Quit(int code) {
  if (!quit_code_) quit_code_ = code;
}

// Receives each message the console reports, and only a logged exception ends the server.
void ServerDelegate::OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type) {
  if (type != engine::LogType::kException) return;
  core::Logger::LogError("Crash:: {error}\n{stackTrace}", message, stackTrace);
  Quit(defines_.exitCodeOnException);
}

// The status logger and the scheduler client call this anew for each report instead of keeping a
// copy. Without a router, as before the configs arrive, both match counts are 0; without a
// connection pool, so are the connections.
ServerStatus ServerDelegate::Report() const {
  ServerStatus status;
  const auto* pool = server_->ConnectionPool();
  status.ActiveConnections = pool != nullptr ? pool->ConnectionsCount() : 0;
  status.MatchesCount = router_ ? router_->GetMatchesCount() : 0;
  status.MatchesToDrain = router_ ? router_->GetMatchesToDrainCount() : 0;
  return status;
}

// dynamic_cast of a null pointer gives null, so the result is 0 both before the transport exists
// and for a transport of another type. Callers take 0 as unknown and use the asked port.
int32_t ServerDelegate::ListeningPort() const {
  const auto* udp = dynamic_cast<const udp::UdpLibraryServer*>(simple_server_.get());
  return udp ? udp->ListeningPort() : 0;
}

}  // namespace server::process
