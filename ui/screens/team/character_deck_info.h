#pragma once

// One character of the character deck screen as its card, its strip button
// and its comparison show it. The screen keeps them in one array shared
// with its view, the carousel and every card, which change the flags in
// place. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "assets/items/asset_promise_usecase.h"
#include "assets/items/item_attribute_data.h"
#include "platform/engine/gradient.h"

namespace team {

struct CharacterDeckInfo {
  int itemIndex = 0;
  std::string itemId;
  std::string Name;
  // Display levels.
  int Level = 0;
  int MaxLevel = 0;
  int UpgradePrice = 0;
  int CopiesOwned = 0;
  // -1 at the last level.
  int CopiesToUpgrade = -1;
  int UnlockTour = 0;
  bool CanUpgrade = false;
  bool IsNew = false;
  bool IsEquipped = false;
  // Owned.
  bool CanEquip = false;
  bool IsMaxLevel = false;
  assets::SpriteAsset SpriteLarge;
  assets::SpriteAsset SpriteCard;
  engine::Gradient Color;
  std::string PlayStyle;
  std::string DescShort;
  std::string DescLarger;
  bool IsFemale = false;
  int Age = 0;
  int Order = 0;
  std::string Height;
  bool LeftHanded = false;
  std::vector<assets::ItemAttributeData> Attributes;
  std::vector<assets::ItemAttributeData> AttributesUpgrade;
  std::vector<assets::ItemAttributeData> AttributesMaxLevel;
};

using CharacterDeckInfos = std::shared_ptr<std::vector<CharacterDeckInfo>>;

// Ascending unlock tour, ties by ascending order.
inline bool DeckInfoSort(const CharacterDeckInfo& a, const CharacterDeckInfo& b) {
  if (a.UnlockTour != b.UnlockTour) return a.UnlockTour < b.UnlockTour;
  return a.Order < b.Order;
}

}  // namespace team
