#pragma once

// Reads the bag type of every offer in a match-end reply. The bag type of an offer is the key of the last entry of
// its Reward.Chests, in the order the entries stand on the wire, whose count is 1. A parsed
// protos::MatchEndedResponse cannot answer that, since its maps keep no order, so this reader works on the reply's
// bytes. It follows the runtime's merge rules: a later entry for a key replaces the earlier one, as a later
// occurrence of a player id does.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace protocol {

// The bag types of one player's two offers; empty when the offer is absent or has no chest counted 1.
struct OfferBagTypes {
  std::string doubleDefeatPack;
  std::string newTourPack;

  bool operator==(const OfferBagTypes&) const = default;
};

// Success: the bag types per player id of payload.Players, one element per distinct id (none when the reply has no
// payload). Failure: nullopt when `matchEndedResponse` is not a well-formed MatchEndedResponse.
std::optional<std::unordered_map<std::string, OfferBagTypes>> ReadOfferBagTypes(std::string_view matchEndedResponse);

}  // namespace protocol
