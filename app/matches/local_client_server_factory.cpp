/*
 * Assembles an in-process match from a loop-back, a router, a room and a client. All but the bare
 * loop-back sit in private holder structs, and the caller gets an aliasing shared pointer: it
 * points at the part but counts references on the holder, so one pointer keeps everything beneath
 * it alive. Callers make the loop-back first, then the router over it, then a room over that
 * router, and give the client the same loop-back so that the two ends meet. A routine on the host
 * advances each room's timers.
 */
#include "app/matches/local_client_server_factory.h"

#include <cassert>
#include <optional>
#include <utility>

#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/local_client.h"
#include "match/networking/local_gameplay_server.h"
#include "match/networking/local_network_connection.h"
#include "match/networking/loopback.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/local_gameplay_match_router.h"
#include "server/rooms/room_timers.h"
#include "server/settings/server_defines.h"

namespace matches {

namespace {

using server::rooms::GameplayMatchServer;
using server::rooms::ILocalGameplayMatchRouter;

engine::World& WorldOf(const core::CoroutineWrapper& host) {
  assert(host.Host() != nullptr);
  return host.Host()->GetWorld();
}

// The router with what it runs over, released together.
struct LocalRouter {
  // Members are built in declaration order, so the pool can refer to the loop-back, the server to
  // both and the router to the server. `l` is empty after the first initialiser, which is why the
  // others read the member.
  LocalRouter(std::shared_ptr<networking::Loopback> l, core::CoroutineWrapper& host,
              const engine::Preferences& preferences)
      : loopback(std::move(l)), pool(*loopback, host), server(*loopback, pool, host, preferences), router(server) {
    // Done in the body, when the pool it hands over is fully built.
    loopback->SetupLoopback(pool);
  }

  std::shared_ptr<networking::Loopback> loopback;
  networking::LocalNetworkConnectionPool pool;
  networking::LocalGameplayServer server;
  server::rooms::LocalGameplayMatchRouter router;
};

class NullRoomMetrics final : public server::rooms::IRoomMetrics {
 public:
  void Count(const std::string&, const std::map<std::string, std::string>&) override {}
};

// The room with the services it holds references to; the router outlives it.
struct LocalRoom {
  // Declared first so that it goes last: members are destroyed in reverse order, and `room` refers
  // to the others.
  std::shared_ptr<ILocalGameplayMatchRouter> router;
  server::ServerDefines settings;
  // Shared rather than a plain member so that AdvanceTimers can watch it through a weak pointer.
  std::shared_ptr<server::rooms::RoomTimers> timers = std::make_shared<server::rooms::RoomTimers>();
  NullRoomMetrics metrics;
  // Optional because the room needs references to its neighbours at their final addresses, which
  // exist only once the holder is allocated.
  std::optional<GameplayMatchServer> room;
};

struct LocalGameplayClient {
  // Outlives `client`, whose connection refers to it.
  std::shared_ptr<networking::Loopback> loopback;
  std::optional<networking::GameplayClient> client;
};

// Moves the room's timers on by each frame's game time until the room is gone.
engine::Routine AdvanceTimers(std::weak_ptr<server::rooms::RoomTimers> weak, const engine::Time& time) {
  for (;;) {
    co_await engine::NextFrame{};
    // The strong pointer lasts for one pass only. Held across the wait above, it would keep the
    // timers alive and the loop would never end.
    const std::shared_ptr<server::rooms::RoomTimers> timers = weak.lock();
    if (timers == nullptr) co_return;
    timers->Advance(time.DeltaTime());
  }
}

}  // namespace

std::shared_ptr<networking::Loopback> LocalClientServerFactory::CreateLoopback() {
  return std::make_shared<networking::Loopback>();
}

std::shared_ptr<ILocalGameplayMatchRouter> LocalClientServerFactory::CreateLocalGameplayMatchRouter(
    std::shared_ptr<networking::Loopback> loopback) {
  auto holder = std::make_shared<LocalRouter>(std::move(loopback), host_, WorldOf(host_).GetPreferences());
  return std::shared_ptr<ILocalGameplayMatchRouter>(holder, &holder->router);
}

std::shared_ptr<GameplayMatchServer> LocalClientServerFactory::CreateLocalMatchServer(
    std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
    const gameplay_data::ServerMatchmakingData& matchmakingData, std::shared_ptr<ILocalGameplayMatchRouter> router,
    const networking::IGameplayRemoteConfig& remoteConfig) {
  // Taken before the move below empties `router`. It stays valid because the room's holder keeps
  // the router alive.
  ILocalGameplayMatchRouter& r = *router;
  std::shared_ptr<GameplayMatchServer> room =
      CreateRoom(std::move(matchData), matchmakingData.GetAccessTokens(), std::move(router), remoteConfig);
  // Comes after CreateRoom, which has put the room behind the router for the bots to join.
  r.AddBots(matchmakingData);
  return room;
}

std::shared_ptr<GameplayMatchServer> LocalClientServerFactory::CreateReplayMatchServer(
    std::shared_ptr<const gameplay_data::ServerMatchData> matchData, std::shared_ptr<ILocalGameplayMatchRouter> router,
    const networking::IGameplayRemoteConfig& remoteConfig) {
  // The token map is empty because a replay room admits no players.
  return CreateRoom(std::move(matchData), {}, std::move(router), remoteConfig);
}

std::shared_ptr<GameplayMatchServer> LocalClientServerFactory::CreateRoom(
    std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
    core::OrderedMap<std::string, std::string> accessTokens, std::shared_ptr<ILocalGameplayMatchRouter> router,
    const networking::IGameplayRemoteConfig& remoteConfig) {
  assert(router != nullptr && matchData != nullptr);
  auto holder = std::make_shared<LocalRoom>();
  holder->router = std::move(router);
  const networking::GameplayRemoteConfig remote(
      remoteConfig.MaxTTL(), remoteConfig.FixedDeltaTime(), remoteConfig.GeneralLatencyTolerance(),
      remoteConfig.ReceiveLatencyTolerance(), remoteConfig.MinStrokeTime(), remoteConfig.StrokeTimeTolerance());
  // Built in place, because the room takes references into the holder. The router is read from
  // there, as the parameter has been moved from.
  holder->room.emplace(std::move(matchData), std::move(accessTokens), *holder->router, configs_, 0, remote,
                       holder->settings, *holder->timers, holder->metrics);
  std::shared_ptr<GameplayMatchServer> room(holder, &*holder->room);
  holder->router->SetupServer(room);
  // The shared timers convert to a weak pointer here, so the routine gains no ownership of them.
  host_.StartRoutine(AdvanceTimers(holder->timers, WorldOf(host_).GetTime()));
  return room;
}

std::shared_ptr<networking::IGameplayClient> LocalClientServerFactory::CreateLocalGameplayClient(
    std::shared_ptr<networking::Loopback> loopback) {
  auto holder = std::make_shared<LocalGameplayClient>();
  holder->loopback = std::move(loopback);
  // Reads the loop-back from the holder, as the parameter is empty by now.
  holder->client.emplace("", "", 0, std::make_unique<networking::LocalClient>(*holder->loopback, host_));
  return std::shared_ptr<networking::IGameplayClient>(holder, &*holder->client);
}

}  // namespace matches
