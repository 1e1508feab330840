#pragma once

// GameplayMatchMapState is the table of room slots reported to the room
// scheduler: one member per room index ever used, named by the index in
// decimal, "occupied" from a room's creation and "ready" after its removal.
// OnStart and OnFinish are raised after the table changed. GetMapState hands
// out a copy, so later changes do not show in it. Start and Finish find the
// slot by its index in O(1), however many rooms the table holds. Main loop
// only.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/event.h"

namespace server::rooms {

class IGameplayMatchMapState {
 public:
  virtual ~IGameplayMatchMapState() = default;
  // Indexes whose slot is "ready", in table order.
  virtual std::vector<int32_t> GetFreeIndexes() const = 0;
  virtual void Start(int32_t roomIndex, const std::string& matchId) = 0;
  virtual void Finish(int32_t roomIndex, const std::string& matchId) = 0;
  virtual nlohmann::ordered_json GetMapState() const = 0;
};

class GameplayMatchMapState final : public IGameplayMatchMapState {
 public:
  static constexpr const char* kOccupied = "occupied";
  static constexpr const char* kReady = "ready";

  GameplayMatchMapState() : map_state_(nlohmann::ordered_json::object()) {}
  // A table that is not an object starts empty.
  explicit GameplayMatchMapState(nlohmann::ordered_json mapState);

  std::vector<int32_t> GetFreeIndexes() const override;
  void Start(int32_t roomIndex, const std::string&) override {
    Set(roomIndex, kOccupied);
    OnStart.Raise();
  }
  void Finish(int32_t roomIndex, const std::string&) override {
    Set(roomIndex, kReady);
    OnFinish.Raise();
  }
  nlohmann::ordered_json GetMapState() const override { return map_state_; }

  core::Event<> OnStart;
  core::Event<> OnFinish;

 private:
  void Set(int32_t roomIndex, const char* value);

  nlohmann::ordered_json map_state_;
  // Room index -> position of its member in the table (an ordered object is a vector of members).
  std::unordered_map<int32_t, size_t> positions_;
};

}  // namespace server::rooms
