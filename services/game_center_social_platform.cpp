/*
 * Matches each token with the object that asked for it, through a table of waiting objects kept
 * per world. RequestToken registers the object and at once calls OnReceiveToken, which removes the
 * entry and runs the response.
 */
#include "services/game_center_social_platform.h"

#include <map>
#include <utility>

#include "platform/engine/world.h"

namespace services {

namespace {

// The table holds strong references, so a waiting object lives until its token arrives.
struct GameCenterStatics {
  int32_t counter = 0;
  std::map<int32_t, std::shared_ptr<GameCenter>> waiting;
};

}  // namespace

GameCenter::GameCenter(engine::World& world)
    : world_(world), _instanceId(++world.PerWorld<GameCenterStatics>().counter) {}

void GameCenter::RequestToken(Response response) {
  response_ = std::move(response);
  world_.PerWorld<GameCenterStatics>().waiting[_instanceId] = shared_from_this();
  // No native side on this platform: the answer is the empty text, at once.
  OnReceiveToken(world_, _instanceId, "");
}

void GameCenter::OnReceiveToken(engine::World& world, int32_t instance_id, const std::string& token) {
  auto& waiting = world.PerWorld<GameCenterStatics>().waiting;
  const auto it = waiting.find(instance_id);
  if (it == waiting.end()) return;
  // This local owner keeps the object, and so its running response, alive once the entry is
  // erased.
  const std::shared_ptr<GameCenter> object = std::move(it->second);
  waiting.erase(it);
  if (object->response_) object->response_(token);
}

size_t GameCenter::Waiting(engine::World& world) { return world.PerWorld<GameCenterStatics>().waiting.size(); }

}  // namespace services
