#pragma once

// Decodes the backend's reply to a match-end report together with the bag type of every offer in it. The bag type
// of an offer is the key of the last entry of its Reward.Chests, in the order the entries stand on the wire, whose
// count is 1. The generated map keeps no order, so the bag types are read from the reply's bytes, under the
// runtime's merge rules: a later entry for a key replaces the earlier one, as a later entry of a player id does.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/protocol/match_ended.pb.h"

namespace protocol {

// The bag types of one player's two offers; empty when the offer is absent or has no chest counted 1.
struct OfferBagTypes {
  std::string doubleDefeatPack;
  std::string newTourPack;

  bool operator==(const OfferBagTypes&) const = default;
};

struct MatchEndedReply {
  protos::MatchEndedResponse response;
  // One element per player id of response.payload().players().
  std::unordered_map<std::string, OfferBagTypes> offerBagTypes;
};

// Success: the decoded reply and its offers' bag types. Failure: nullopt when `bytes` is not a well-formed
// MatchEndedResponse.
std::optional<MatchEndedReply> ParseMatchEndedReply(std::string_view bytes);

}  // namespace protocol
