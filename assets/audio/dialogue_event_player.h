#pragma once

// DialogueEventPlayer plays the audio node that a dialogue event resolves to
// for a path of argument values, in a dynamic sequence on a source that it
// opens, fills, plays and closes at once, keeping no handle. With the world's
// master switch off it does nothing; a path that resolves to no node plays
// nothing and writes nothing. Frame-loop only.

#include <cstdint>
#include <span>
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace assets {

class DialogueEventPlayer {
 public:
  explicit DialogueEventPlayer(engine::World& world) : world_(&world) {}

  // `path`: one value per argument group of the event, in the event's order.
  void PlayPath(engine::GameObject& source, uint32_t eventId, std::span<const uint32_t> path) const;
  // Each value in decimal followed by ", " (empty for an empty path).
  static std::string printArray(std::span<const uint32_t> path);

 private:
  engine::World* world_;
};

}  // namespace assets
