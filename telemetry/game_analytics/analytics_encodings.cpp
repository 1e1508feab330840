/*
 * Folds collections into flat texts for analytics events, with ':' between the fields of an entry
 * and '|' between entries. The by-type calls turn their input into a list of borrowed pointers,
 * look up each item's config to find its group, render the groups with a small formatter and write
 * them as one JSON object. Shop deals follow the same path with rarity as the group. Card and deal
 * formatters end their entries with '|' and rely on the shared fold to strip the last one, while
 * the quest, deck and value lists put the separator before later entries.
 */
#include "telemetry/game_analytics/analytics_encodings.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "metagame/models/quest_utils.h"

namespace telemetry {
namespace {

using gameplay_data::IItemConfigCollection;
using gameplay_data::ItemConfigPtr;
using gameplay_data::PlayerItemInfo;

// clang-format off
constexpr std::array<std::string_view, gameplay_data::kItemTypeCount> kTypeNames = {
    "character", "coach", "sunglasses", "kneepad", "wristband", "diet", "workout", "string"};
// Indexed by the numeric rarity. The length also sets the number of groups in StringfyShopCards,
// so a rarity number of 5 or more has no group.
constexpr std::array<std::string_view, 5> kRarityNames = {"common", "rare", "epic", "unique", "unknown"};
// clang-format on

void AppendInt(std::string& text, int64_t value, const engine::CultureInfo& culture) {
  // A 64-bit magnitude has at most 20 digits, so 24 characters are enough and the error code needs
  // no check.
  char digits[24];
  // Negating in unsigned arithmetic avoids the overflow that -value has for the lowest int64_t.
  // For -2 it gives 0 - (2^64 - 2) = 2.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude);
  // The culture's sign may be several bytes long, so it goes straight to the text and not into the
  // digit buffer.
  if (value < 0) text += culture.negative_sign;
  text.append(digits, end);
}

// A missing id adds nothing, and the entry then begins with its ':'.
void AppendId(std::string& text, const std::optional<std::string>& id) {
  if (id) text += *id;
}

// The catalogue entry, or null when the id is missing or unknown (the catalogue has logged it).
ItemConfigPtr Lookup(const IItemConfigCollection& catalogue, const std::optional<std::string>& id) {
  // Returns before the catalogue is asked, so a missing id leaves no log line, unlike an unknown
  // one.
  if (!id) return nullptr;
  try {
    return catalogue.GetItemConfig(*id);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// Groups by item type in input order, one JSON member per type in type order; `write` renders a group.
template <typename Item, typename IdOf, typename Write>
std::string ByType(const std::vector<const Item*>& items, const IItemConfigCollection& catalogue, IdOf id_of,
                   Write write) {
  std::array<std::vector<const Item*>, gameplay_data::kItemTypeCount> groups;
  for (const Item* item : items) {
    const ItemConfigPtr config = Lookup(catalogue, id_of(*item));
    if (config == nullptr) continue;
    const auto type = static_cast<size_t>(config->MetagameInfo().Type());
    // Guards the index into groups and kTypeNames. A type number past the table drops the item,
    // and so does a negative one, which the cast turns into a huge size_t.
    if (type < groups.size()) groups[type].push_back(item);
  }
  core::Json object = core::Json::object();
  for (size_t type = 0; type < groups.size(); ++type) {
    // Types without items get no member, so the object stays "{}" when everything was dropped. It
    // also means `write` can count on a non-empty group.
    if (!groups[type].empty()) object[std::string(kTypeNames[type])] = write(groups[type]);
  }
  return AnalyticsEncodings::WriteCompactJson(object);
}

// The result points into `cards`, which must outlive it and must not be resized meanwhile.
std::vector<const PlayerItemInfo*> Pointers(const std::vector<PlayerItemInfo>& cards) {
  std::vector<const PlayerItemInfo*> items;
  items.reserve(cards.size());
  for (const PlayerItemInfo& card : cards) items.push_back(&card);
  return items;
}

// The by-type text of owned cards, each group folded with `entry`.
template <typename Entry>
std::string CardsByType(const std::vector<const PlayerItemInfo*>& cards, const IItemConfigCollection& catalogue,
                        Entry entry) {
  return ByType(
      cards, catalogue, [](const PlayerItemInfo& card) -> const auto& { return card.ItemId(); },
      [&entry](const std::vector<const PlayerItemInfo*>& group) {
        // The fold hands `entry` the pointers themselves, hence formatters that take a pointer and
        // not a reference. `entry` is captured by reference, which holds because ByType finishes
        // before this function returns.
        return AnalyticsEncodings::StringfyCards(group, entry);
      });
}

// Three copies of itemA at level 2 append "itemA:3:2|". The closing '|' is required: the fold
// removes one character blindly, so without it the last digit of the level would be lost.
std::string InventoryText(const std::vector<const PlayerItemInfo*>& cards, const IItemConfigCollection& catalogue,
                          const engine::CultureInfo& culture) {
  return CardsByType(cards, catalogue, [&culture](const PlayerItemInfo* card, std::string& text) {
    AppendId(text, card->ItemId());
    text += ':';
    AppendInt(text, card->CopiesOwned(), culture);
    text += ':';
    AppendInt(text, card->Level(), culture);
    text += '|';
  });
}

// The same shape as InventoryText without the copies: itemA at level 2 appends "itemA:2|".
std::string DeckText(const std::vector<const PlayerItemInfo*>& cards, const IItemConfigCollection& catalogue,
                     const engine::CultureInfo& culture) {
  return CardsByType(cards, catalogue, [&culture](const PlayerItemInfo* card, std::string& text) {
    AppendId(text, card->ItemId());
    text += ':';
    AppendInt(text, card->Level(), culture);
    text += '|';
  });
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string AnalyticsEncodings::StringfyCards(const std::vector<metagame::BagItemPrize>& prizes,
                                              const engine::CultureInfo& culture) {
  // A lambda as second argument selects the template fold, so this overload does not call itself.
  return StringfyCards(prizes, [&culture](const metagame::BagItemPrize& prize, std::string& text) {
    AppendId(text, prize.Key());
    text += ':';
    AppendInt(text, prize.Quantity(), culture);
    text += '|';
  });
}

// Takes no catalogue, so ids that the catalogue lacks are written too.
std::string AnalyticsEncodings::StringfyShopCardsInfo(const std::vector<std::pair<std::string, int32_t>>& cards,
                                                      const engine::CultureInfo& culture) {
  return StringfyCards(cards, [&culture](const std::pair<std::string, int32_t>& card, std::string& text) {
    text += card.first;
    text += ':';
    AppendInt(text, card.second, culture);
    text += '|';
  });
}

std::string AnalyticsEncodings::StringfyInventoryCards(const std::vector<PlayerItemInfo>& cards,
                                                       const IItemConfigCollection& catalogue,
                                                       const engine::CultureInfo& culture) {
  return InventoryText(Pointers(cards), catalogue, culture);
}

std::string AnalyticsEncodings::StringfyDeckCards(const std::vector<PlayerItemInfo>& cards,
                                                  const IItemConfigCollection& catalogue,
                                                  const engine::CultureInfo& culture) {
  return DeckText(Pointers(cards), catalogue, culture);
}

std::string AnalyticsEncodings::StringfyDeckCards(const gameplay_data::DeckSlots& slots,
                                                  const IItemConfigCollection& catalogue,
                                                  const engine::CultureInfo& culture) {
  std::vector<const PlayerItemInfo*> cards;
  for (const auto& [type, item] : slots) {
    // Null slots must go before ByType, which dereferences every pointer it gets.
    if (item != nullptr && item->ItemId()) cards.push_back(item.get());
  }
  return DeckText(cards, catalogue, culture);
}

std::string AnalyticsEncodings::StringfyGameplayCards(const std::vector<gameplay_data::ServerItem>& items,
                                                      const IItemConfigCollection& catalogue,
                                                      const engine::CultureInfo& culture) {
  std::vector<const gameplay_data::ServerItem*> pointers;
  pointers.reserve(items.size());
  for (const auto& item : items) pointers.push_back(&item);
  return ByType(
      pointers, catalogue,
      // An empty slot names no card: nothing to look up.
      [](const gameplay_data::ServerItem& item) {
        return item.Id.empty() ? std::nullopt : std::optional<std::string>(item.Id);
      },
      [&culture](const std::vector<const gameplay_data::ServerItem*>& group) {
        // A profile has one item per type: later ones are ignored.
        std::string text = group.front()->Id + ':';
        // front() exists because ByType renders non-empty groups only. With itemC at level 4
        // before itemA at level 2, both coaches, the text is "itemC:4".
        AppendInt(text, group.front()->Level, culture);
        return text;
      });
}

std::string AnalyticsEncodings::StringfyShopCards(const std::vector<metagame::PlayerStoreDeal>& deals,
                                                  const metagame::InventoryMap& owned,
                                                  const IItemConfigCollection& catalogue,
                                                  const engine::CultureInfo& culture) {
  // Holds addresses, not copies: the entries are used up before the function returns, while the
  // caller's deals are still there.
  struct Entry {
    const std::string* item_id;
    const metagame::PlayerStoreDeal* deal;
  };
  std::array<std::vector<Entry>, kRarityNames.size()> groups;
  for (const metagame::PlayerStoreDeal& deal : deals) {
    // The check for an empty reward must come before begin() is dereferenced on the next line.
    if (deal.IsGift() || deal.Reward().Items().empty()) continue;
    // A deal is filed and priced under the first item of its reward; further items are not
    // written.
    const std::string& item_id = deal.Reward().Items().begin()->first;
    const ItemConfigPtr config = Lookup(catalogue, item_id);
    if (config == nullptr) continue;
    const auto rarity = static_cast<size_t>(config->MetagameInfo().Rarity());
    // The same index guard as in ByType, here for groups and kRarityNames.
    if (rarity < groups.size()) groups[rarity].push_back({&item_id, &deal});
  }
  core::Json object = core::Json::object();
  for (size_t rarity = 0; rarity < groups.size(); ++rarity) {
    if (groups[rarity].empty()) continue;
    object[std::string(kRarityNames[rarity])] =
        StringfyCards(groups[rarity], [&](const Entry& entry, std::string& text) {
          text += *entry.item_id;
          text += ':';
          AppendInt(text, entry.deal->PurchaseLimit(), culture);
          text += ':';
          // Being in the map is what counts as owned, whatever the number of copies: an entry with
          // 0 copies still gets the owner's price.
          AppendInt(text, entry.deal->ItemCost(owned.find(*entry.item_id) != owned.end()), culture);
          text += '|';
        });
  }
  return WriteCompactJson(object);
}

std::string AnalyticsEncodings::GetPlayerOtherDecksString(const metagame::IInventoryCacheReadonly& inventory,
                                                          const IItemConfigCollection& catalogue,
                                                          const engine::CultureInfo& culture) {
  // Stays null when ActiveDeck throws, and then matches no deck in the loop.
  const gameplay_data::Deck* active = nullptr;
  try {
    active = &inventory.ActiveDeck();
  } catch (const std::out_of_range&) {
    // No deck is active: every deck is another one.
  }
  std::string text;
  bool first = true;
  for (const gameplay_data::Deck& deck : inventory.Decks()) {
    // Compares addresses, so a deck with the same cards as the active one is still written. This
    // needs ActiveDeck to refer to an element of Decks(), not to a copy.
    if (&deck == active) continue;
    if (!first) text += ';';
    first = false;
    // A deck without cards adds "{}" and not an empty text, so each deck that is written keeps its
    // place between the ';'.
    text += StringfyDeckCards(deck.Items(), catalogue, culture);
  }
  return text;
}

// The fields are told apart by position alone, so a field without a value still needs its ':'. A
// quest with empty ids and an unnamed difficulty starts with ":::".
std::string AnalyticsEncodings::StringfyQuest(const metagame::Quest& quest, const engine::CultureInfo& culture) {
  std::string text = quest.Id;
  text += ':';
  text += quest.TemplateId;
  text += ':';
  if (auto difficulty = metagame::QuestUtils::QuestDifficultyToString(quest.Difficulty)) text += *difficulty;
  text += ':';
  text += metagame::QuestUtils::QuestRewardTypeToString(quest.Rewards.GetMainRewardType());
  text += ':';
  AppendInt(text, quest.Rewards.GetMainRewardAmount(), culture);
  text += ':';
  AppendInt(text, quest.Score, culture);
  text += ':';
  AppendInt(text, quest.TargetScore, culture);
  text += ':';
  text += BoolText(quest.Completed());
  text += ':';
  text += BoolText(quest.Claimed);
  return text;
}

std::string AnalyticsEncodings::StringfyQuests(const metagame::QuestList& quests, const engine::CultureInfo& culture) {
  std::string text;
  bool first = true;
  for (const metagame::QuestPtr& quest : quests) {
    // Skipping before the separator is written keeps a null quest from leaving an empty place.
    if (quest == nullptr) continue;
    if (!first) text += '|';
    first = false;
    text += StringfyQuest(*quest, culture);
  }
  return text;
}

std::string AnalyticsEncodings::StringfyRewards(const metagame::PackReward& reward,
                                                const engine::CultureInfo& culture) {
  core::OrderedMap<std::string, int32_t> map;
  if (reward.HardCurrency() > 0) map["Hard"] = reward.HardCurrency();
  if (reward.SoftCurrency() > 0) map["Soft"] = reward.SoftCurrency();
  for (const auto& [id, count] : reward.Chests()) map[id] = count;
  // Items go in last, so an item whose id equals a chest's overwrites its count: chest "same" with
  // 1 and item "same" with 9 give one entry, "same:9", in the chest's place.
  for (const auto& [id, count] : reward.Items()) map[id] = count;
  return StringfyDictionary(&map, culture);
}

std::string AnalyticsEncodings::StringfyRewards(const std::vector<metagame::PackReward>& rewards,
                                                const engine::CultureInfo& culture) {
  std::vector<AnalyticsValue> texts;
  texts.reserve(rewards.size());
  // A reward that holds nothing becomes an empty text but keeps its place, so three soft currency
  // followed by an empty reward gives "Soft:3|".
  for (const auto& reward : rewards) texts.emplace_back(StringfyRewards(reward, culture));
  return Stringfy(&texts, culture);
}

std::string AnalyticsEncodings::Stringfy(const std::vector<AnalyticsValue>* values,
                                         const engine::CultureInfo& culture) {
  if (values == nullptr) return "";
  std::string text;
  for (size_t i = 0; i < values->size(); ++i) {
    // Tests the index and not whether text is empty, so a leading empty value keeps its place:
    // null followed by 1 gives "|1".
    if (i > 0) text += '|';
    text += AnalyticsValueText((*values)[i], culture);
  }
  return text;
}

std::string AnalyticsEncodings::FormatEmptyId(const std::optional<std::string>& id) {
  return id && !id->empty() ? *id : kEmptyId;
}

std::string AnalyticsEncodings::WriteCompactJson(const core::Json& value) {
  // Texts from outside may hold invalid UTF-8: replaced rather than thrown.
  return value.dump(-1, ' ', false, core::Json::error_handler_t::replace);
}

}  // namespace telemetry
