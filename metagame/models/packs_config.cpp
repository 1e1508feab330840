/*
 * Turns the packs JSON into a catalogue and a rename rule and serves lookups from them. An update
 * with content reads packs and rule into locals before it stores anything, so a bad pack cannot
 * leave a half-filled catalogue. Both lookups also work before the first update.
 */
#include "metagame/models/packs_config.h"

#include <stdexcept>

#include "core/logging/logger.h"
#include "metagame/models/json_reading.h"

namespace metagame {

void PacksConfig::UpdateConfig(const core::Json& data) {
  const core::Json* hash = FindOptional(data, "hash");
  if (FindOptional(data, "content") == nullptr) {
    if (hash != nullptr) SetHashFrom(*hash);
    // The map becomes present but empty, while the rename rule is left as it was.
    _packConfigs.emplace();
    return;
  }
  const core::Json& content = RequireObjectMember(data, "content");
  core::OrderedMap<std::string, PackConfig> packs;
  for (const auto& [id, pack] : RequireObjectMember(content, "byPackId").items()) {
    const core::Json& entry = RequireObjectElement(pack, "byPackId");
    if (FindOptional(entry, "type") == nullptr) throw core::JsonInvalidCastError("Pack " + id + " has no type");
    // Other types are skipped before "buyInfo" and "reward" are read, so they may lack both.
    if (core::Get<std::string>(entry, "type") != kCatalogueType) continue;
    InsertOrAssign(packs, id,
                   PackConfig{id, BuyInfo(RequireObjectMember(entry, "buyInfo")),
                              PackReward(RequireObjectMember(entry, "reward"))});
  }
  // Content without "nameChange" resets the rule to these zeros instead of keeping the old one.
  NameChangeConfig name_change(0, 0);
  if (const core::Json* rule = FindOptional(content, "nameChange")) {
    name_change =
        NameChangeConfig(core::Get<int32_t>(*rule, "freeQuantity"), core::Get<int32_t>(*rule, "hardCurrency"));
  }
  if (hash != nullptr) SetHashFrom(*hash);
  _packConfigs = std::move(packs);
  _nameChangeConfig = name_change;
}

NameChangeConfig PacksConfig::GetNameChangeConfig() const { return _nameChangeConfig.value_or(NameChangeConfig(0, 0)); }

const PackConfig& PacksConfig::GetPackConfig(const std::string& pack_id) const {
  if (_packConfigs) {
    if (const auto it = _packConfigs->find(pack_id); it != _packConfigs->end()) return it->second;
  }
  core::Logger::LogError("Error while getting pack id = {packId}", pack_id);
  throw std::out_of_range("No pack of id " + pack_id);
}

}  // namespace metagame
