/*
 * Turns an offer's reward into a contents layout in three steps: the reward is counted by kind,
 * the counts pick a template name, and the name picks a virtual operation that builds the layout.
 * The naming rules run from top to bottom and the first match wins, so their order is part of the
 * result. A combination that matches no rule gets the fallback name of its size. A name without an
 * operation, or a template without contents, throws instead of yielding null.
 */
#include "ui/screens/shop/offer_contents_view_factory.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/shared/view_templates.h"

namespace shop {

// Counts distinct entries, not quantities: three gold bags and no other chest give Bags = 1, and
// 500 coins give Currencies = 1.
OfferContentsViewFactory::ContentSummary OfferContentsViewFactory::ContentSummary::Of(
    const metagame::PackReward& reward, const gameplay_data::IItemConfigCollection& items) {
  ContentSummary summary;
  summary.Skins = static_cast<int32_t>(reward.Skins().size());
  for (const auto& [type, count] : reward.Chests()) {
    if (count > 0) ++summary.Bags;
  }
  for (const auto& [itemId, count] : reward.Items()) {
    if (count < 1) continue;
    // The lookup below needs a known id, so this check comes first; a skipped entry adds to
    // neither cards nor strings.
    if (!items.HasItem(itemId)) {
      core::Logger::LogWarning("Offer item {Item} is not in the items config", itemId);
      continue;
    }
    // The conditional yields one of the two fields itself, so the increment lands in the summary.
    ++(items.GetItemConfig(itemId)->IsString() ? summary.Strings : summary.Cards);
  }
  summary.Items = summary.Cards + summary.Strings;
  summary.Currencies = (reward.HasSoftCurrency() ? 1 : 0) + (reward.HasHardCurrency() ? 1 : 0);
  return summary;
}

// Here i counts every prize that is neither skin nor bag, while c leaves strings out because a
// string layout shows its one string apart. One string, one card and coins give i = 3 and c = 2,
// hence StringTwoItemsBigOfferContents.
std::string OfferContentsViewFactory::BigTemplateFor(const ContentSummary& s) {
  const int32_t i = s.Items + s.Currencies;
  const int32_t c = s.Cards + s.Currencies;
  if (s.Skins == 1 && s.Bags == 0 && i == 2) return "SkinTwoItemsBigOfferContents";
  if (s.Skins == 1 && s.Bags == 0 && i == 1) return "SkinOneItemBigOfferContents";
  if (s.Skins == 1 && s.Bags == 1 && i <= 1) return "SkinBagItemsBigOfferContents";
  if (s.Skins == 1 && s.Bags == 2 && i == 0) return "SkinTwoBagsBigOfferContents";
  // Each path in this block returns, so a reward with exactly one string does not reach the bag
  // rules. A string beside two bags and coins has c = 1 and gets the fallback. With two strings
  // the block is passed over and both count in i.
  if (s.Strings == 1) {
    if (s.Bags == 0 && c == 2) return "StringTwoItemsBigOfferContents";
    if (s.Bags == 0 && c == 1) return "StringOneItemBigOfferContents";
    if (s.Bags == 1 && c <= 1) return "StringBagItemsBigOfferContents";
    if (s.Bags == 2 && c == 0) return "StringTwoBagsBigOfferContents";
    return "FallbackBigOfferContents";
  }
  if (s.Bags == 1 && i == 0) return "BagBigOfferContents";
  if (s.Bags == 1 && i == 1) return "BagOneItemBigOfferContents";
  if (s.Bags == 1 && i == 2) return "BagTwoItemsBigOfferContents";
  if (s.Bags == 2 && i == 0) return "BagsBigOfferContents";
  if (s.Bags == 2 && i == 1) return "BagsOneItemBigOfferContents";
  return "FallbackBigOfferContents";
}

// Looks at bags and i alone: a skin does not affect the choice, and a string counts like a card.
std::string OfferContentsViewFactory::SmallTemplateFor(const ContentSummary& s) {
  const int32_t i = s.Items + s.Currencies;
  if (s.Bags == 1 && i == 0) return "BagSmallOfferContents";
  if (s.Bags == 1 && i == 1) return "BagOneItemSmallOfferContents";
  if (s.Bags == 1 && i == 2) return "BagTwoItemsSmallOfferContents";
  if (s.Bags == 2 && i == 0) return "BagsSmallOfferContents";
  if (s.Bags == 2 && i == 1) return "BagsOneItemSmallOfferContents";
  return "FallbackSmallOfferContents";
}

OfferContentsViewFactory::OfferContentsViewFactory(engine::World& world, assets::AssetBundleWrapperPtr views,
                                                   const gameplay_data::IItemConfigCollection& items)
    : _world(world), _views(std::move(views)), _items(items) {
  assert(_views);
}

OfferContentsView* OfferContentsViewFactory::CreateBigContentsView(const metagame::IOffer& offer) {
  return CreateByName(BigTemplateFor(ContentSummary::Of(offer.Reward(), _items)));
}

OfferContentsView* OfferContentsViewFactory::CreateSmallContentsView(const metagame::IOffer& offer) {
  return CreateByName(SmallTemplateFor(ContentSummary::Of(offer.Reward(), _items)));
}

// The virtual operation of each template, so that a derived factory can build a layout its own way.
OfferContentsView* OfferContentsViewFactory::CreateByName(const std::string& name) {
  using Operation = OfferContentsView* (OfferContentsViewFactory::*)();
  // Pointers to virtual members still dispatch to a derived factory's override. A new template
  // name needs a row here as well as its rule and operation, or the lookup throws.
  static const std::pair<const char*, Operation> kOperations[] = {
      {"FallbackBigOfferContents", &OfferContentsViewFactory::CreateFallbackBigOfferContents},
      {"StringTwoBagsBigOfferContents", &OfferContentsViewFactory::CreateStringTwoBagsBigOfferContents},
      {"StringBagItemsBigOfferContents", &OfferContentsViewFactory::CreateStringBagItemsBigOfferContents},
      {"StringOneItemBigOfferContents", &OfferContentsViewFactory::CreateStringOneItemBigOfferContents},
      {"StringTwoItemsBigOfferContents", &OfferContentsViewFactory::CreateStringTwoItemsBigOfferContents},
      {"BagsOneItemBigOfferContents", &OfferContentsViewFactory::CreateBagsOneItemBigOfferContents},
      {"BagsBigOfferContents", &OfferContentsViewFactory::CreateBagsBigOfferContents},
      {"BagBigOfferContents", &OfferContentsViewFactory::CreateBagBigOfferContents},
      {"BagTwoItemsBigOfferContents", &OfferContentsViewFactory::CreateBagTwoItemsBigOfferContents},
      {"BagOneItemBigOfferContents", &OfferContentsViewFactory::CreateBagOneItemBigOfferContents},
      {"FallbackSmallOfferContents", &OfferContentsViewFactory::CreateFallbackSmallOfferContents},
      {"BagsOneItemSmallOfferContents", &OfferContentsViewFactory::CreateBagsOneItemSmallOfferContents},
      {"BagsSmallOfferContents", &OfferContentsViewFactory::CreateBagsSmallOfferContents},
      {"BagSmallOfferContents", &OfferContentsViewFactory::CreateBagSmallOfferContents},
      {"BagTwoItemsSmallOfferContents", &OfferContentsViewFactory::CreateBagTwoItemsSmallOfferContents},
      {"BagOneItemSmallOfferContents", &OfferContentsViewFactory::CreateBagOneItemSmallOfferContents},
      {"SkinTwoBagsBigOfferContents", &OfferContentsViewFactory::CreateSkinTwoBagsBigOfferContents},
      {"SkinBagItemsBigOfferContents", &OfferContentsViewFactory::CreateSkinBagItemsBigOfferContents},
      {"SkinOneItemBigOfferContents", &OfferContentsViewFactory::CreateSkinOneItemBigOfferContents},
      {"SkinTwoItemsBigOfferContents", &OfferContentsViewFactory::CreateSkinTwoItemsBigOfferContents},
  };
  for (const auto& [templateName, operation] : kOperations) {
    if (name == templateName) return (this->*operation)();
  }
  throw std::logic_error("No offer contents operation for " + name);
}

OfferContentsView* OfferContentsViewFactory::Create(const std::string& name) {
  const std::string builder = shared::ViewBuilderOf(*_views, name);
  engine::GameObject* root = _world.Instantiate(builder);
  OfferContentsView* contents = root ? root->GetComponentInChildren<OfferContentsView>(true) : nullptr;
  if (!contents) {
    // The instance is already in the world, so it is destroyed before the throw; otherwise a
    // failed build would leave it behind with no owner.
    if (root) _world.Destroy(root);
    throw std::logic_error("Offer contents template without its contents: " + name);
  }
  return contents;
}

}  // namespace shop
