/*
 * Reduces a logged deck to its two strongest attributes: log entries become owned-item records,
 * the factory adds these up into attribute rows, and one pass over the rows picks the best two.
 * Faulty log data shortens the result instead of failing it, since an unknown card is dropped and
 * a deck that cannot be added up gives no rows, which leaves both places empty. The functions
 * share no state.
 */
#include "ui/screens/social/better_attrib_info.h"

#include <stdexcept>
#include <string>

#include "core/logging/logger.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/player_item_info.h"
#include "ui/screens/match_flow/profile_deck.h"

namespace social {

BetterAttribInfo GetBetterAttributes(const std::vector<assets::ItemAttributeData>& attributes) {
  using gameplay_data::AttributeIdentifierType;
  BetterAttribInfo best;
  for (const assets::ItemAttributeData& attribute : attributes) {
    const float n = attribute.GetStartValueNormalized();
    const float v = attribute.StartValue();
    const AttributeIdentifierType type = attribute.GetAttributeIdentifierType();
    // NULL_ATTRIBUTE marks an empty place, so the first row is taken whatever its value, even a
    // normalized 0.
    if (best.AttribType0 == AttributeIdentifierType::NULL_ATTRIBUTE) {
      best.AttribType0 = type;
      best.AttribValue0 = v;
      best.AttribNormalizedValue0 = n;
    } else if (n > best.AttribNormalizedValue0) {
      // The old leader moves down before it is overwritten. Normalized values 0.2, 0.5, 0.9 give
      // the pairs (0.2, none), (0.5, 0.2), (0.9, 0.5).
      best.AttribType1 = best.AttribType0;
      best.AttribValue1 = best.AttribValue0;
      best.AttribNormalizedValue1 = best.AttribNormalizedValue0;
      best.AttribType0 = type;
      best.AttribValue0 = v;
      best.AttribNormalizedValue0 = n;
    } else if (best.AttribType1 == AttributeIdentifierType::NULL_ATTRIBUTE || n > best.AttribNormalizedValue1) {
      // A row equal to the leader also ends up here, as the test above is strict: 0.5 then 0.5
      // fills both places in list order.
      best.AttribType1 = type;
      best.AttribValue1 = v;
      best.AttribNormalizedValue1 = n;
    }
  }
  return best;
}

std::shared_ptr<gameplay_data::DeckSlots> LoggedDeckSlots(const std::vector<metagame::BattleLogItem>& deck,
                                                          const gameplay_data::IItemConfigCollection& catalogue) {
  std::vector<gameplay_data::ServerItem> items;
  items.reserve(deck.size());
  for (const metagame::BattleLogItem& item : deck) {
    // Tested first so that one card missing from the catalogue costs only that card, not the whole
    // deck.
    if (!catalogue.HasItem(item.id)) {
      core::Logger::LogWarning("The match log names the card {cardId}, which the catalogue lacks: left out", item.id);
      continue;
    }
    items.push_back({item.id, item.level});
  }
  return match_flow::GetProfileDeck(items, catalogue);
}

std::vector<assets::ItemAttributeData> LoggedDeckAttributes(
    const std::vector<metagame::BattleLogItem>& deck,
    const std::shared_ptr<const gameplay_data::IItemConfigCollection>& catalogue,
    const assets::ItemAttributeFactory& factory) {
  // Must come before the try block, which dereferences the catalogue.
  if (!catalogue) return {};
  try {
    // Only std::out_of_range is turned into an empty list; other exceptions reach the caller.
    return assets::DeckExtensions::GetDeckAttributes(gameplay_data::Deck(LoggedDeckSlots(deck, *catalogue), catalogue),
                                                     factory);
  } catch (const std::out_of_range& error) {
    core::Logger::LogWarning("The match log shows no attributes for a deck: {error}", std::string(error.what()));
    return {};
  }
}

BetterAttribInfo GetPlayerDeckInfo(const std::vector<metagame::BattleLogItem>& deck,
                                   const std::shared_ptr<const gameplay_data::IItemConfigCollection>& catalogue,
                                   const assets::ItemAttributeFactory& factory) {
  return GetBetterAttributes(LoggedDeckAttributes(deck, catalogue, factory));
}

}  // namespace social
