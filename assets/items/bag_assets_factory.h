#pragma once

// The bag art tables: BagAssets is the authored look of one kind of bag,
// BagAssetsFactory the table of them with the tournament bags by rank, the
// prism bag and the two new-card presenters. Look-ups take the first match
// in authored order with ordinal comparison and give none when nothing
// matches (no log); a tournament look-up without any candidate bag gives
// none and logs one error. Read-only data for the run; frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/items/tournament_assets.h"

namespace assets {

struct BagAssets {
  SpriteField bagSprite;
  std::string nameKey;
  // Matched as a substring of a bag type.
  std::string bagType;
  TemplateField bagTimelineTemplate;
  TemplateField bagModel;
  engine::MaterialPtr bagMaterialOverride;
  std::string bagDescriptionKey;
  // The tournament ranking's bag cell shows this asset's name and description.
  bool overrideBagCellName = false;
  SpriteField smallBagSprite;
};

using BagAssetsPtr = std::shared_ptr<const BagAssets>;

class BagAssetsFactory {
 public:
  // A ranking list's row-by-row look-up for one tournament.
  template <typename T>
  using RankCallback = std::function<T(int32_t rank)>;

  // Authored lists (null entries are skipped by every look-up).
  std::vector<BagAssetsPtr> bagAssets;
  std::vector<TournamentBagAssets> tournamentBagAssets;
  BagAssetsPtr prismBagAsset;
  TemplateField newCardPresenter;
  TemplateField newCharacterPresenter;

  // The first bag whose bagType occurs inside `bag_type`, else the prism bag
  // when its bagType does, else none.
  BagAssetsPtr GetBagAssetsByType(std::string_view bag_type) const;
  SpriteField GetBagSprite(std::string_view bag_type) const;
  TemplateField GetBagTimelineTemplate(std::string_view bag_type) const;
  engine::MaterialPtr GetBagMaterialOverride(std::string_view bag_type) const;

  // Among the tournament's CustomBagAssets when `tournament` is given and
  // they are not empty, else among tournamentBagAssets: the first of that
  // rank, else the last. None, with one error logged, when that list is empty.
  std::optional<TournamentBagAssets> GetTournamentBagAssets(int32_t rank, const TournamentAssets* tournament) const;
  SpriteField GetTournamentBagSprite(int32_t rank, const TournamentAssets* tournament) const;
  // The bag's smallBagSprite, or its bagSprite when it has no small one.
  SpriteField GetTournamentSmallBagSprite(int32_t rank, const TournamentAssets* tournament) const;
  // The three above for one tournament (may be null). REQUIRES: the factory
  // outlives the callbacks; they keep the tournament assets alive.
  RankCallback<SpriteField> GetTournamentBagSpriteCallback(std::shared_ptr<const TournamentAssets> tournament) const;
  RankCallback<SpriteField> GetTournamentSmallBagSpriteCallback(
      std::shared_ptr<const TournamentAssets> tournament) const;
  RankCallback<std::optional<TournamentBagAssets>> GetTournamentBagAssetsCallback(
      std::shared_ptr<const TournamentAssets> tournament) const;

  const TemplateField& GetNewCardPresenter() const { return newCardPresenter; }
  const TemplateField& GetNewCharacterPresenter() const { return newCharacterPresenter; }
};

}  // namespace assets
