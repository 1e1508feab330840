#pragma once

// ICurrencyAnimator makes coins and gems fly into the wallet: the wallet
// shows `coins` (the total before the gain) and counts `coins_delta` up
// while the icons fly in from `origin` (a world point), then calls the
// completion. The wallet implements it. NullCurrencyAnimator does nothing
// and never calls the completion. Frame-loop only.

#include <cstdint>
#include <functional>

#include "platform/engine/vector.h"

namespace main_hub {

class ICurrencyAnimator {
 public:
  virtual ~ICurrencyAnimator() = default;
  virtual void RunCoinsAnimation(int64_t coins, int32_t coins_delta, engine::Vector3 origin,
                                 std::function<void()> completion_callback) = 0;
  virtual void RunGemsAnimation(int32_t gems, int32_t gems_delta, engine::Vector3 origin,
                                std::function<void()> completion_callback) = 0;
};

class NullCurrencyAnimator final : public ICurrencyAnimator {
 public:
  void RunCoinsAnimation(int64_t, int32_t, engine::Vector3, std::function<void()>) override {}
  void RunGemsAnimation(int32_t, int32_t, engine::Vector3, std::function<void()>) override {}
};

}  // namespace main_hub
