#pragma once

// KestrumAdapter hosts one match at a time: Play converts the descriptor's
// players into soccer profiles, copies the remote input constants into the
// tuning store and starts the match client, whose start (inside Play) builds
// and initializes the manager; when Play returns the manager exists and
// MatchStarted was raised. During the match it is the match client's
// listener: each relayed packet is unfolded and applied with the sender slot
// the relay assigned and the relay's latency (a packet that does not unfold
// is dropped with a log, inside the receive handler), the opponent leaving is
// a forfeit, and the end report goes through the match client. Play without
// Cleanup cleans the earlier match first. The arena's objects come from the
// scene given before Play. Frame-loop only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/simulation/hud_adapter.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/kestrum_sync_target.h"
#include "match/simulation/match_context.h"
#include "match/simulation/netcode/prototype_link_client.h"
#include "platform/engine/component.h"

namespace simulation {

class KestrumAdapter final : public engine::Component, public netcode::IMatchClientListener {
 public:
  // The match scene's wiring and arena volumes.
  struct Scene {
    KestrumManager::Gameplay gameplay;
    physics::Collider* goal0 = nullptr;
    physics::Collider* goal1 = nullptr;
    KestrumManager::DynamicGameplay dynamicGameplay;
  };

  KestrumAdapter();
  ~KestrumAdapter() override;

  void SetScene(const Scene& scene) { scene_ = scene; }
  // Not owned; null returns to showing nothing. Set before Play.
  void SetHud(IHudAdapter* hud) { hud_ = hud ? hud : &nullHud_; }

  // REQUIRES: the scene is set; `configuration` outlives the match. Throws
  // std::out_of_range when `playerId` is neither player of `data`.
  void Play(const core::IRuntimeConfiguration& configuration, std::shared_ptr<gameplay_data::MatchData> data,
            std::shared_ptr<netcode::IGameplayClient> gameplayClient, const std::string& playerId);
  // Disposes and destroys the manager; nothing without one.
  void Cleanup();

  // Null between matches.
  KestrumManager* Manager() const { return manager_; }
  netcode::MatchClientSlot& MatchClient() { return slot_; }

  // ---- The match client's listener.
  void OnMatchStart(bool singlePlayer) override;
  void OnMatchReceivePacket(uint8_t id, std::span<const uint8_t> data, int32_t latency) override;
  void OnMatchOpponentLeave() override;
  void OnDisconnected() override {}

 protected:
  void Awake() override;

 private:
  // Fixed after construction.
  netcode::MatchClientSlot slot_;
  std::unique_ptr<netcode::ILog> log_;
  std::unique_ptr<netcode::PrototypeLinkClient> client_;
  std::unique_ptr<MatchContext> matchContext_;
  NullHudAdapter nullHud_;

  // Frame-loop state.
  Scene scene_;
  IHudAdapter* hud_ = &nullHud_;
  const core::IRuntimeConfiguration* configuration_ = nullptr;
  std::shared_ptr<MatchDataWrapper> matchData_;
  KestrumManager* manager_ = nullptr;
  std::unique_ptr<KestrumSyncTarget> target_;
};

}  // namespace simulation
