/*
 * Fills the record wholly in the member initialisers, so a read that throws leaves no object
 * behind.
 */
#include "metagame/models/opening_bag.h"

namespace metagame {
namespace {

// Types other than these two pass through unchanged, so "gold" stays "gold".
std::string MapContentType(std::string content_type) {
  if (content_type == "free") return "sponsor";
  if (content_type == "victory") return "gold";
  return content_type;
}

}  // namespace

OpeningBag::OpeningBag(const core::Json& data)
    : id_(core::Get<std::string>(data, "openingChestId")),
      tour_id_(core::Get<std::string>(data, "tour")),
      content_type_(MapContentType(core::Get<std::string>(data, "contentType"))),
      rerolls_left_(core::Get<int32_t>(data, "rerollsLeft")),
      reward_(data) {}

}  // namespace metagame
