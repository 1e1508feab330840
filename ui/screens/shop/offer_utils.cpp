/*
 * Turns a reward into the line of text an offer shows, and sorts its bag types by price. The big
 * description gathers one part per skin and item, then the bags, gems and coins, and joins them;
 * the small one takes the bags alone. The inline and the multiline bag forms share one list of
 * bags, which is sorted first and then named bag by bag. A name that cannot be resolved comes back
 * as an empty string, and the joining step drops it, so callers need no check of their own.
 * Nothing is kept between calls.
 */
#include "ui/screens/shop/offer_utils.h"

#include <algorithm>
#include <optional>

#include "core/logging/logger.h"
#include "services/localization_format.h"

namespace shop {

namespace {

// Skips empty parts and writes the separator only once there is text before it, so a dropped part
// leaves no stray " + ": {"", "a", "", "b"} gives "a + b", and a list of empty parts gives "".
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

}  // namespace

// Each price is looked up once, before sorting, and kept beside its type. With packs at 200 and 80
// gems, {no pack, 80, 200} becomes {200, 80, no pack}. A pack costing 0 gems still counts as
// priced and goes ahead of a type without one.
std::vector<std::string> OfferUtils::OrderByPrice(const std::vector<std::string>& chests,
                                                  const metagame::IShopCacheReadonly& shopCache) {
  std::vector<std::pair<std::optional<int32_t>, std::string>> priced;
  priced.reserve(chests.size());
  for (const std::string& type : chests) {
    const metagame::PurchasePackData* pack = shopCache.GetBagPack(type);
    priced.emplace_back(pack ? std::optional<int32_t>(pack->BuyInfo().HardCurrency()) : std::nullopt, type);
  }
  std::stable_sort(priced.begin(), priced.end(), [](const auto& a, const auto& b) {
    // Two types without a pack compare false both ways, which makes them equal and lets the stable
    // sort keep their input order. This line also guards the dereferences below.
    if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
    // Must stay a strict comparison: with >= two equal prices would each come before the other,
    // which std::stable_sort does not allow.
    return *a.first > *b.first;
  });
  std::vector<std::string> ordered;
  ordered.reserve(priced.size());
  for (auto& entry : priced) ordered.push_back(std::move(entry.second));
  return ordered;
}

std::string OfferUtils::FormatBigPrizeDescription(const metagame::PackReward& rewards,
                                                  const OfferDescriptionSources& sources) {
  std::vector<std::string> parts;
  for (const std::string& skinId : rewards.Skins()) {
    parts.push_back(FormatSkinPrizeDescription(sources.texts, sources.itemAssets, sources.skinConfigs, skinId));
  }
  // The count is not shown: {"band": 4} gives the item's name once.
  for (const auto& [itemId, count] : rewards.Items()) parts.push_back(sources.itemAssets.GetItemName(itemId));
  // The bags and their tour label enter as one part, so the " - " stays between them: "item + bags
  // - tour + gems".
  if (rewards.HasChests()) parts.push_back(FormatBagPrizeInlineDescription(rewards, sources));
  if (rewards.HasHardCurrency()) parts.push_back(FormatHardCurrencyPrizeDescription(sources.texts));
  if (rewards.HasSoftCurrency()) parts.push_back(FormatSoftCurrencyPrizeDescription(sources.texts));
  return Join(parts, " + ");
}

std::string OfferUtils::FormatSmallPrizeDescription(const metagame::PackReward& rewards,
                                                    const OfferDescriptionSources& sources) {
  return rewards.HasChests() ? FormatBagPrizeMultilineDescription(rewards, sources) : std::string();
}

std::string OfferUtils::FormatSkinPrizeDescription(metagame::IMetagameLocalization& texts,
                                                   assets::IBasicItemAssetFactory& itemAssets,
                                                   const metagame::ISkinConfigCollection& skinConfigs,
                                                   const std::string& skinId) {
  // Checked before the config is fetched, since the skin's name is built from the item id that
  // config holds.
  if (!skinConfigs.HasSkin(skinId)) {
    core::Logger::LogWarning("Offer skin {Skin} is not in the skins config", skinId);
    return "";
  }
  const metagame::SkinConfigPtr skin = skinConfigs.GetSkinConfig(skinId);
  // Resolved from the inside out: the item's name is the argument of the skin's name, which in
  // turn becomes the argument of the outfit text.
  const std::string skinName =
      texts.GetLocalizedString(itemAssets.GetSkinNameKey(skinId), {itemAssets.GetItemName(skin->EquippableItemId())});
  return texts.GetLocalizedString("prize_outfit", {skinName});
}

std::string OfferUtils::FormatBagPrizeInlineDescription(const metagame::PackReward& rewards,
                                                        const OfferDescriptionSources& sources) {
  const std::string bags = FormatBagPrizesDescription(rewards, sources);
  // Without a bag to name there is no tour label either; otherwise the text would begin with " -
  // ".
  if (bags.empty()) return "";
  return bags + " - " + FormatBagsTourDescription(sources.texts, sources.toursConfig, rewards.ChestsTourId());
}

std::string OfferUtils::FormatBagPrizeMultilineDescription(const metagame::PackReward& rewards,
                                                           const OfferDescriptionSources& sources) {
  // Counts types, not bags: {"rare": 3} is one type and stays on one line.
  if (rewards.Chests().size() < 2) return FormatBagPrizeInlineDescription(rewards, sources);
  const std::string bags = FormatBagPrizesDescription(rewards, sources);
  if (bags.empty()) return "";
  return bags + "\n" + FormatBagsTourDescription(sources.texts, sources.toursConfig, rewards.ChestsTourId());
}

std::string OfferUtils::FormatBagPrizesDescription(const metagame::PackReward& rewards,
                                                   const OfferDescriptionSources& sources) {
  std::vector<std::string> parts;
  // The reward's own bag order goes in, and decides between types of equal price.
  for (const std::string& type : OrderByPrice(rewards.OrderedChests(), sources.shopCache)) {
    const auto count = rewards.Chests().find(type);
    if (count == rewards.Chests().end() || count->second <= 0) continue;
    parts.push_back(FormatBagPrizeDescription(sources.texts, sources.bagAssets, type, count->second));
  }
  return Join(parts, " + ");
}

std::string OfferUtils::FormatBagPrizeDescription(metagame::IMetagameLocalization& texts,
                                                  const assets::BagAssetsFactory& bagAssets,
                                                  const std::string& chestType, int32_t amount) {
  const assets::BagAssetsPtr bag = bagAssets.GetBagAssetsByType(chestType);
  if (!bag) {
    core::Logger::LogWarning("Offer bag {Type} has no bag art", chestType);
    return "";
  }
  const std::string title =
      texts.GetLocalizedString("shop_arena_bag_title", {texts.GetLocalizedString(bag->nameKey, {})});
  if (amount < 2) return title;
  // The prefix is a fixed pattern, not a text looked up by key: amount 3 gives "3x " before the
  // title, amount 1 the bare title.
  return services::FormatLocalizedText("{0}x ", {amount}) + title;
}

std::string OfferUtils::FormatBagsTourDescription(metagame::IMetagameLocalization& texts,
                                                  const metagame::IToursConfig& toursConfig,
                                                  const std::string& tourId) {
  // The label shows the number found in the tours config, not the id the reward carries.
  return texts.GetLocalizedString("matchlog_tour_label", {toursConfig.GetTourById(tourId).TourNumber()});
}

std::string OfferUtils::FormatHardCurrencyPrizeDescription(metagame::IMetagameLocalization& texts) {
  return texts.GetLocalizedString("prize_gems", {});
}

std::string OfferUtils::FormatSoftCurrencyPrizeDescription(metagame::IMetagameLocalization& texts) {
  return texts.GetLocalizedString("prize_coins", {});
}

}  // namespace shop
