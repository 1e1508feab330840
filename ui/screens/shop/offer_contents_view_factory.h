#pragma once

// OfferContentsViewFactory picks and builds the contents layout of an offer
// from a summary of its reward: one of twenty view templates, each named
// after what it holds ("BagTwoItemsBigOfferContents": one bag type and two
// other prizes, full width), or the fallback layout that makes a cell per
// prize. Big layouts serve the full-width row and the offer popup, small
// ones a half of a double row. Each Create operation builds a new instance
// of the template named as the operation without "Create", in the active
// scene; the caller owns it. A template the view bundle lacks, or one
// without contents, is a programming error (std::logic_error naming it).
// An item the items config lacks is logged and not counted. Frame-loop only.

#include <cstdint>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/models/offer.h"
#include "metagame/models/pack_reward.h"
#include "platform/engine/world.h"
#include "ui/screens/shop/offer_contents_view.h"

namespace shop {

class OfferContentsViewFactory {
 public:
  // What a reward holds, by kind: Items = Cards + Strings.
  struct ContentSummary {
    // Skin ids.
    int32_t Skins = 0;
    // Bag types with a count above 0.
    int32_t Bags = 0;
    // Item entries with a count above 0.
    int32_t Items = 0;
    int32_t Cards = 0;
    int32_t Strings = 0;
    // One for coins, one for gems.
    int32_t Currencies = 0;

    static ContentSummary Of(const metagame::PackReward& reward, const gameplay_data::IItemConfigCollection& items);
    bool operator==(const ContentSummary&) const = default;
  };

  // The template names of the big and the small layout of a summary.
  static std::string BigTemplateFor(const ContentSummary& summary);
  static std::string SmallTemplateFor(const ContentSummary& summary);

  // REQUIRES: `world` and `items` outlive the factory; views != nullptr.
  OfferContentsViewFactory(engine::World& world, assets::AssetBundleWrapperPtr views,
                           const gameplay_data::IItemConfigCollection& items);
  virtual ~OfferContentsViewFactory() = default;

  OfferContentsView* CreateBigContentsView(const metagame::IOffer& offer);
  OfferContentsView* CreateSmallContentsView(const metagame::IOffer& offer);

  virtual OfferContentsView* CreateFallbackBigOfferContents() { return Create("FallbackBigOfferContents"); }
  virtual OfferContentsView* CreateStringTwoBagsBigOfferContents() { return Create("StringTwoBagsBigOfferContents"); }
  virtual OfferContentsView* CreateStringBagItemsBigOfferContents() { return Create("StringBagItemsBigOfferContents"); }
  virtual OfferContentsView* CreateStringOneItemBigOfferContents() { return Create("StringOneItemBigOfferContents"); }
  virtual OfferContentsView* CreateStringTwoItemsBigOfferContents() { return Create("StringTwoItemsBigOfferContents"); }
  virtual OfferContentsView* CreateBagsOneItemBigOfferContents() { return Create("BagsOneItemBigOfferContents"); }
  virtual OfferContentsView* CreateBagsBigOfferContents() { return Create("BagsBigOfferContents"); }
  virtual OfferContentsView* CreateBagBigOfferContents() { return Create("BagBigOfferContents"); }
  virtual OfferContentsView* CreateBagTwoItemsBigOfferContents() { return Create("BagTwoItemsBigOfferContents"); }
  virtual OfferContentsView* CreateBagOneItemBigOfferContents() { return Create("BagOneItemBigOfferContents"); }
  virtual OfferContentsView* CreateFallbackSmallOfferContents() { return Create("FallbackSmallOfferContents"); }
  virtual OfferContentsView* CreateBagsOneItemSmallOfferContents() { return Create("BagsOneItemSmallOfferContents"); }
  virtual OfferContentsView* CreateBagsSmallOfferContents() { return Create("BagsSmallOfferContents"); }
  virtual OfferContentsView* CreateBagSmallOfferContents() { return Create("BagSmallOfferContents"); }
  virtual OfferContentsView* CreateBagTwoItemsSmallOfferContents() { return Create("BagTwoItemsSmallOfferContents"); }
  virtual OfferContentsView* CreateBagOneItemSmallOfferContents() { return Create("BagOneItemSmallOfferContents"); }
  virtual OfferContentsView* CreateSkinTwoBagsBigOfferContents() { return Create("SkinTwoBagsBigOfferContents"); }
  virtual OfferContentsView* CreateSkinBagItemsBigOfferContents() { return Create("SkinBagItemsBigOfferContents"); }
  virtual OfferContentsView* CreateSkinOneItemBigOfferContents() { return Create("SkinOneItemBigOfferContents"); }
  virtual OfferContentsView* CreateSkinTwoItemsBigOfferContents() { return Create("SkinTwoItemsBigOfferContents"); }

 protected:
  // A new instance of the template `name` names in the view bundle.
  OfferContentsView* Create(const std::string& name);

 private:
  OfferContentsView* CreateByName(const std::string& name);

  engine::World& _world;
  const assets::AssetBundleWrapperPtr _views;
  const gameplay_data::IItemConfigCollection& _items;
};

}  // namespace shop
