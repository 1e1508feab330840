/*
 * Reads the premium perks and quantities from the config's "content" object and replaces the held
 * values together.
 */
#include "metagame/models/premium_config.h"

#include "metagame/models/json_reading.h"

namespace metagame {

PremiumPerks::PremiumPerks(const core::Json& perks)
    : FreeEntryEnabled(core::Get<bool>(perks, "freeEntryEnabled")),
      BagRerollEnabled(core::Get<bool>(perks, "bagRerollEnabled")),
      QuestRerollEnabled(core::Get<bool>(perks, "questRerollEnabled")),
      QuestPremiumEnabled(core::Get<bool>(perks, "questPremiumEnabled")),
      ExtraDeckEnabled(core::Get<bool>(perks, "extraDeckEnabled")) {}

void PremiumConfig::UpdateConfig(const core::Json& data) {
  const core::Json* content = FindOptional(data, "content");
  // Without "content" the values from the last update stay in force.
  if (content == nullptr) return;
  // Everything is read into locals before the first member is assigned, so an error in a later
  // value cannot leave new perks beside old quantities.
  const PremiumPerks perks(RequireObjectMember(*content, "perks"));
  const int32_t extra_decks = core::Get<int32_t>(*content, "extraDecksQty");
  const int32_t tickets = core::GetWithDefault<int32_t>(*content, "freeEntryTicketsAmount", 0);
  Perks_ = perks;
  ExtraDecksQty_ = extra_decks;
  FreeEntryTicketsPerDay_ = tickets;
}

}  // namespace metagame
