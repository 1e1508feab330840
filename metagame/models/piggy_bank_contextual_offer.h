#pragma once

// The piggy-bank offer that a remote action asks the shop to show: the
// offer identifier for a piggy-bank level and that level.

#include <cstdint>
#include <string>

namespace metagame {

struct PiggyBankContextualOffer {
  std::string OfferId;
  int32_t PiggyBankLevel = 0;
  friend bool operator==(const PiggyBankContextualOffer&, const PiggyBankContextualOffer&) = default;
};

}  // namespace metagame
