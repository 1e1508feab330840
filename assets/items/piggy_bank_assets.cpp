/*
 * Picks the art for a fill state by returning a reference into the object, valid only while it
 * lives.
 */
#include "assets/items/piggy_bank_assets.h"

namespace assets {

const PiggyBankStateAssets& PiggyBankAssets::GetAssets(metagame::PiggyBankState state) const {
  switch (state) {
    case metagame::PiggyBankState::PartiallyFull:
      return PartiallyFullState;
    case metagame::PiggyBankState::Empty:
      return EmptyState;
    default:
      return FullState;
  }
}

}  // namespace assets
