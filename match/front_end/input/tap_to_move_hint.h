#pragma once

// TapToMoveHint shows a marker on the pitch when the match's player 0 has
// not moved _timeToShowMarker (5 s) of fixed steps into a match, and removes
// it at that player's first move. After the first move it does nothing more:
// a marker never shows after it, and never a second time. The match creates
// it for a player who has not finished the tutorial and calls Update at each
// of its fixed steps. Frame-loop only.

#include <functional>
#include <string>

#include "core/event.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace front_end {

// What the hint reads of the match: the moves of its players.
class IPlayerMovedSource {
 public:
  virtual ~IPlayerMovedSource() = default;
  // `handler` runs at each move order a player's input gives, with whether
  // that player is the match's player 0.
  virtual core::Subscription SubscribePlayerMoved(std::function<void(bool isPlayer0)> handler) = 0;
};

class TapToMoveHint {
 public:
  // Keeps the marker's world template and listens to the players' moves.
  // REQUIRES: `world` and `source` outlive the hint.
  void Initialize(std::string marker, engine::World& world, IPlayerMovedSource& source);
  // Advances by the world's delta time (the fixed step inside a fixed step)
  // and shows the marker when it is due.
  void Update();
  bool ShouldShowMarker() const { return !_markerShown && !_playerMoved && _timeElapsed >= _timeToShowMarker; }

  engine::GameObject* Marker() const { return _markerInstance.Get(); }
  bool PlayerMoved() const { return _playerMoved; }

  engine::Vector3 position{0.0f, 0.0f, -3.35f};
  float _timeToShowMarker = 5.0f;

 private:
  void OnPlayerMoved(bool isPlayer0);

  engine::World* _world = nullptr;
  std::string _marker;
  engine::Weak<engine::GameObject> _markerInstance;
  bool _playerMoved = false;
  bool _markerShown = false;
  float _timeElapsed = 0.0f;
  core::Subscription _moved;
};

}  // namespace front_end
