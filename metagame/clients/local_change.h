#pragma once

// LocalChange is what a purchase or a claim applied to the caches when it
// was sent, ahead of the backend's answer: the wallet's change, the items
// and skins earned and any other step the caller records. A refusal gives
// exactly that back, once; an answer that still comes (the queue sent the
// request again and the backend accepted it) applies it once more. Each
// step takes back only its own delta, so changes of one item that overlap
// (a second purchase sent while the first is refused and kept) end at what
// the backend accepted whatever order their answers come in. The caches
// must outlive it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/reward_claimer.h"
#include "metagame/clients/client_life.h"
#include "metagame/models/pack_reward.h"

namespace metagame {

class LocalChange {
 public:
  // Made before the call changes the wallet; Measure once it has.
  explicit LocalChange(PlayerCache& wallet);

  // The wallet's change since construction is part of the change.
  void Measure();
  // Earns the copies, taken back by undoing; an item that only predicted
  // earnings hold is forgotten once none of its copies remain.
  void EarnItem(InventoryCache& inventory, const std::string& item_id, int32_t quantity);
  void EarnItems(InventoryCache& inventory, const PackReward::Counts& items);
  // Earns the skin; answers true, and is taken back by undoing (decks wearing
  // it go back to a skin still owned), only when it was not owned.
  bool EarnSkin(InventoryCache& inventory, const std::string& skin_id);
  // The reward's currencies (part of the change once measured), cards and
  // skins, as the caches' AddReward give them; the bags are not queued.
  ClaimedReward AddReward(InventoryCache& inventory, const PackReward& reward);
  // AddReward and the reward's bags queued, as RewardClaimer::ClaimReward.
  ClaimedReward ClaimReward(BagCache& bags, InventoryCache& inventory, const PackReward& reward);
  // A change of the caller's own: `undo` takes it back, `redo` applies it again.
  void Add(std::function<void()> undo, std::function<void()> redo);

  // Gives everything back, the last step first; nothing when undone already.
  void Undo();
  // Applies it again after an Undo; nothing otherwise.
  void Redo();
  // The backend accepted it: Redo, and what it predicted is the backend's now.
  void Accept();

 private:
  ClaimedReward EarnRewardGoods(InventoryCache& inventory, const PackReward& reward);

  struct Step {
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void()> accepted;  // may be empty
  };

  // Fixed after construction.
  PlayerCache& wallet_;

  // Frame-loop state.
  int64_t coins_;
  int32_t gems_;
  std::vector<Step> steps_;
  bool applied_ = true;
};

// The failure of a request whose local change is `change`: the refusal is
// logged by its code, the change undone, then `then` (may be empty) runs with
// the code.
core::QueueFailure UndoOnRefusal(std::shared_ptr<LocalChange> change, std::function<void(const std::string&)> then);
// The same, doing nothing once `life`'s owner is gone.
core::QueueFailure UndoOnRefusal(const ClientLife& life, std::shared_ptr<LocalChange> change,
                                 std::function<void(const std::string&)> then);

}  // namespace metagame
