/*
 * Parses the same bytes twice: once into the full response, and once into a view that holds
 * players and chests as lists in wire order. The view's lists yield the two bag types per player,
 * stored beside the response. If either parse fails, the caller gets nullopt and no partial reply.
 */
#include "server/protocol/match_ended_reply.h"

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
    if (!seen.insert(it->key()).second) continue;
    if (it->value() == 1) return it->key();
  }
  return {};
}

}  // namespace

std::optional<MatchEndedReply> ParseMatchEndedReply(std::string_view bytes) {
  // ParseFromArray takes its length as an int, so a larger size must be turned away before the
  // cast.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  const int size = static_cast<int>(bytes.size());
  MatchEndedReply reply;
  wire::MatchEndedResponseInWireOrder inWireOrder;
  if (!reply.response.ParseFromArray(bytes.data(), size) || !inWireOrder.ParseFromArray(bytes.data(), size)) {
    return std::nullopt;
  }
  // Assigning through operator[] overwrites, so a repeated player id ends with its last entry
  // alone, with nothing merged from the earlier one.
  for (const auto& player : inWireOrder.payload().players()) {
    reply.offerBagTypes[player.key()] = {BagTypeOf(player.value().doubledefeatpack()),
                                         BagTypeOf(player.value().newtourpack())};
  }
  return reply;
}

}  // namespace protocol
