#pragma once

// OfferUtils is what the offer screens share and keep no state for: the
// grouping of offers into rows, the order of a reward's bag types by their
// shop price, and the prize descriptions an offer shows when it carries no
// description of its own. Every text is resolved through the given texts at
// the moment of the call. A bag type without art, or a skin the skins config
// lacks, is logged and left out of a description. Frame-loop only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/skin_config_collection.h"
#include "metagame/models/tours_configs.h"

namespace shop {

// Where the descriptions take their names from. REQUIRES: every reference
// outlives its use.
struct OfferDescriptionSources {
  metagame::IMetagameLocalization& texts;
  assets::IBasicItemAssetFactory& itemAssets;
  const assets::BagAssetsFactory& bagAssets;
  const metagame::ISkinConfigCollection& skinConfigs;
  const metagame::IToursConfig& toursConfig;
  const metagame::IShopCacheReadonly& shopCache;
};

// The groups of `offers` that Group hands out while the caller walks them.
// Each offer not yet placed becomes the head of the next group, which takes
// every later unplaced offer that groupFunction(head, candidate) accepts, in
// list order; candidates are compared with the head only. Every walk starts
// from the first group; the offers are copied in. REQUIRES: the test is pure.
template <typename T>
class OfferGroups {
 public:
  using GroupFunction = std::function<bool(const T& head, const T& candidate)>;

  class Iterator {
   public:
    using value_type = std::vector<T>;
    using difference_type = std::ptrdiff_t;

    const std::vector<T>& operator*() const { return group_; }
    const std::vector<T>* operator->() const { return &group_; }
    Iterator& operator++() {
      Next();
      return *this;
    }
    bool operator==(const Iterator& other) const { return head_ == other.head_; }

   private:
    friend class OfferGroups;
    Iterator(const OfferGroups* groups, size_t head) : groups_(groups), head_(head) {
      if (groups_) placed_.assign(groups_->offers_.size(), false);
    }
    // Moves to the first unplaced offer at or after head_ and builds its group.
    void Build() {
      const std::vector<T>& offers = groups_->offers_;
      while (head_ < offers.size() && placed_[head_]) ++head_;
      group_.clear();
      if (head_ == offers.size()) return;
      placed_[head_] = true;
      group_.push_back(offers[head_]);
      for (size_t i = head_ + 1; i < offers.size(); ++i) {
        if (placed_[i] || !groups_->group_function_(offers[head_], offers[i])) continue;
        placed_[i] = true;
        group_.push_back(offers[i]);
      }
    }
    void Next() {
      ++head_;
      Build();
    }

    const OfferGroups* groups_;
    size_t head_;
    std::vector<bool> placed_;
    std::vector<T> group_;
  };

  OfferGroups(std::vector<T> offers, GroupFunction groupFunction)
      : offers_(std::move(offers)), group_function_(std::move(groupFunction)) {}

  Iterator begin() const {
    Iterator it(this, 0);
    it.Build();
    return it;
  }
  Iterator end() const { return Iterator(nullptr, offers_.size()); }

 private:
  std::vector<T> offers_;
  GroupFunction group_function_;
};

class OfferUtils {
 public:
  template <typename T>
  static OfferGroups<T> Group(std::vector<T> offers, typename OfferGroups<T>::GroupFunction groupFunction) {
    return OfferGroups<T>(std::move(offers), std::move(groupFunction));
  }

  // The bag types by the gem price of the shop's bag pack of each, highest
  // first, those without a pack last; stable.
  static std::vector<std::string> OrderByPrice(const std::vector<std::string>& chests,
                                               const metagame::IShopCacheReadonly& shopCache);

  // Skins, item names, the inline bags, gems and coins, joined with " + ".
  static std::string FormatBigPrizeDescription(const metagame::PackReward& rewards,
                                               const OfferDescriptionSources& sources);
  // The bags in their multiline form; empty without bags.
  static std::string FormatSmallPrizeDescription(const metagame::PackReward& rewards,
                                                 const OfferDescriptionSources& sources);
  // "prize_outfit" with the skin's name; empty for a skin the config lacks.
  static std::string FormatSkinPrizeDescription(metagame::IMetagameLocalization& texts,
                                                assets::IBasicItemAssetFactory& itemAssets,
                                                const metagame::ISkinConfigCollection& skinConfigs,
                                                const std::string& skinId);
  // The bags, " - ", the tour label.
  static std::string FormatBagPrizeInlineDescription(const metagame::PackReward& rewards,
                                                     const OfferDescriptionSources& sources);
  // The bags and the tour label on two lines; the inline form for fewer than two bag types.
  static std::string FormatBagPrizeMultilineDescription(const metagame::PackReward& rewards,
                                                        const OfferDescriptionSources& sources);
  // Every bag type with a count above 0, most expensive first, joined with " + ".
  static std::string FormatBagPrizesDescription(const metagame::PackReward& rewards,
                                                const OfferDescriptionSources& sources);
  // "shop_arena_bag_title" with the bag's name, "{amount}x " before it from
  // two bags; empty for a bag type without art.
  static std::string FormatBagPrizeDescription(metagame::IMetagameLocalization& texts,
                                               const assets::BagAssetsFactory& bagAssets, const std::string& chestType,
                                               int32_t amount);
  // "matchlog_tour_label" with the tour's number.
  static std::string FormatBagsTourDescription(metagame::IMetagameLocalization& texts,
                                               const metagame::IToursConfig& toursConfig, const std::string& tourId);
  static std::string FormatHardCurrencyPrizeDescription(metagame::IMetagameLocalization& texts);
  static std::string FormatSoftCurrencyPrizeDescription(metagame::IMetagameLocalization& texts);
};

}  // namespace shop
