/*
 * Fills an owned item either from separate values, through Setup, or straight from a JSON object,
 * with both ways setting the same five fields.
 */
#include "gameplay_data/player_item_info.h"

namespace gameplay_data {

PlayerItemInfo::PlayerItemInfo(std::optional<std::string> item_id, int32_t copies_owned, int32_t level, bool equipped,
                               bool is_new) {
  Setup(std::move(item_id), copies_owned, level, equipped, is_new);
}

// Reading in the initializer list means a failed conversion throws before any object exists, so
// callers never hold a half-filled item.
PlayerItemInfo::PlayerItemInfo(const core::Json& owned)
    : copies_owned_(core::Get<int32_t>(owned, "quantity")),
      level_(core::Get<int32_t>(owned, "level")),
      equipped_(core::Get<bool>(owned, "equipped")),
      is_new_(core::Get<bool>(owned, "new")),
      item_id_(core::Get<std::optional<std::string>>(owned, "id")) {}

// Overwrites the five fields, so an existing item can be reused.
void PlayerItemInfo::Setup(std::optional<std::string> item_id, int32_t copies_owned, int32_t level, bool equipped,
                           bool is_new) {
  item_id_ = std::move(item_id);
  copies_owned_ = copies_owned;
  level_ = level;
  equipped_ = equipped;
  is_new_ = is_new;
}

}  // namespace gameplay_data
