/*
 * Turns the bytes of a match-end reply into two bag types per player id. It parses only the
 * wire-order view, then walks each offer's chests backwards, so the full response is not available
 * to the caller from here.
 */
#include "server/protocol/offer_bag_types.h"

#include <climits>
#include <unordered_set>

#include "server/protocol/match_ended_wire_order.pb.h"

namespace protocol {
namespace {

std::string BagTypeOf(const wire::OfferPack& pack) {
  const auto& chests = pack.reward().chests();
  // From the back, the first occurrence of a key is the one the map keeps; earlier ones were replaced.
  std::unordered_set<std::string_view> seen;
  for (auto it = chests.rbegin(); it != chests.rend(); ++it) {
    // The key is recorded before its count is looked at. With C=1, A=1, C=2, the last C is
    // rejected for its count and the older one is skipped as replaced, giving A.
    if (!seen.insert(it->key()).second) continue;
    if (it->value() == 1) return it->key();
  }
  return {};
}

}  // namespace

std::optional<std::unordered_map<std::string, OfferBagTypes>> ReadOfferBagTypes(std::string_view matchEndedResponse) {
  if (matchEndedResponse.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  wire::MatchEndedResponseInWireOrder reply;
  if (!reply.ParseFromArray(matchEndedResponse.data(), static_cast<int>(matchEndedResponse.size()))) {
    return std::nullopt;
  }
  std::unordered_map<std::string, OfferBagTypes> bagTypes;
  for (const auto& player : reply.payload().players()) {
    bagTypes[player.key()] = {BagTypeOf(player.value().doubledefeatpack()), BagTypeOf(player.value().newtourpack())};
  }
  return bagTypes;
}

}  // namespace protocol
