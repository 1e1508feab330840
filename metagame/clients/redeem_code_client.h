#pragma once

// RedeemCodeClient sends a redeem code that the player typed and, on its
// answer, calls `success` with the coins and gems before it credits the
// gems, then the coins (a zero amount is not written). A rejected code, or
// an answer that does not read ("ZET-500"), reaches `error`; no cache
// changes. Callbacks never run inside the call nor after the client is
// destroyed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"

namespace metagame {

class IRedeemCodeClient {
 public:
  virtual ~IRedeemCodeClient() = default;
  // REQUIRES: both callbacks set.
  virtual void RedeemCode(const std::string& code, std::function<void(int32_t soft, int32_t hard)> success,
                          std::function<void(const std::string& code)> error) = 0;
};

class RedeemCodeClient final : public IRedeemCodeClient {
 public:
  static constexpr const char* kRedeemRoute = "metagame.redemptionCodeHandler.redeem";

  // REQUIRES: both outlive the client.
  RedeemCodeClient(core::IMetagameClientQueue& queue, PlayerCache& player_cache);

  void RedeemCode(const std::string& code, std::function<void(int32_t soft, int32_t hard)> success,
                  std::function<void(const std::string& code)> error) override;

 private:
  core::IMetagameClientQueue& _queue;
  PlayerCache& _playerCache;
  ClientLife life_;
};

}  // namespace metagame
