/*
 * Finds the art for a bag, either by a type string or by a tournament rank. Each getter runs one
 * of the two searches, GetBagAssetsByType or GetTournamentBagAssets, and takes a field from the
 * result, giving an empty value when there is none. The callback makers wrap the rank lookups for
 * callers that learn the rank later.
 */
#include "assets/items/bag_assets_factory.h"

#include "core/logging/logger.h"

namespace assets {

namespace {

// Searches for the asset's type inside the requested string, not the reverse: an asset of type
// "gold" serves a request for "big_gold_bag". Null entries never match.
bool MatchesType(const BagAssetsPtr& bag, std::string_view bag_type) {
  return bag && bag_type.find(bag->bagType) != std::string_view::npos;
}

}  // namespace

// List order decides when the types of several bags occur in the string. The prism bag is tried
// last and must match too.
BagAssetsPtr BagAssetsFactory::GetBagAssetsByType(std::string_view bag_type) const {
  for (const BagAssetsPtr& bag : bagAssets) {
    if (MatchesType(bag, bag_type)) return bag;
  }
  return MatchesType(prismBagAsset, bag_type) ? prismBagAsset : nullptr;
}

SpriteField BagAssetsFactory::GetBagSprite(std::string_view bag_type) const {
  const BagAssetsPtr bag = GetBagAssetsByType(bag_type);
  return bag ? bag->bagSprite : std::nullopt;
}

TemplateField BagAssetsFactory::GetBagTimelineTemplate(std::string_view bag_type) const {
  const BagAssetsPtr bag = GetBagAssetsByType(bag_type);
  return bag ? bag->bagTimelineTemplate : std::nullopt;
}

engine::MaterialPtr BagAssetsFactory::GetBagMaterialOverride(std::string_view bag_type) const {
  const BagAssetsPtr bag = GetBagAssetsByType(bag_type);
  return bag ? bag->bagMaterialOverride : nullptr;
}

std::optional<TournamentBagAssets> BagAssetsFactory::GetTournamentBagAssets(int32_t rank,
                                                                            const TournamentAssets* tournament) const {
  // A tournament's own list replaces the common one as a whole; a rank it lacks is not looked up
  // in the common list.
  const std::vector<TournamentBagAssets>& candidates =
      tournament && !tournament->CustomBagAssets().empty() ? tournament->CustomBagAssets() : tournamentBagAssets;
  if (candidates.empty()) {
    core::Logger::LogError("No tournament bag assets to show for rank " + std::to_string(rank));
    return std::nullopt;
  }
  for (const TournamentBagAssets& candidate : candidates) {
    if (candidate.rank == rank) return candidate;
  }
  // The last entry serves each rank not listed: with entries for ranks 1, 2 and 3 in that order,
  // rank 7 gets the one for 3.
  return candidates.back();
}

SpriteField BagAssetsFactory::GetTournamentBagSprite(int32_t rank, const TournamentAssets* tournament) const {
  const std::optional<TournamentBagAssets> found = GetTournamentBagAssets(rank, tournament);
  return found && found->bag ? found->bag->bagSprite : std::nullopt;
}

SpriteField BagAssetsFactory::GetTournamentSmallBagSprite(int32_t rank, const TournamentAssets* tournament) const {
  const std::optional<TournamentBagAssets> found = GetTournamentBagAssets(rank, tournament);
  if (!found || !found->bag) return std::nullopt;
  // The regular sprite stands in when no small one is set.
  return found->bag->smallBagSprite ? found->bag->smallBagSprite : found->bag->bagSprite;
}

BagAssetsFactory::RankCallback<SpriteField> BagAssetsFactory::GetTournamentBagSpriteCallback(
    std::shared_ptr<const TournamentAssets> tournament) const {
  // The callback shares ownership of the tournament but holds the factory by plain pointer, so the
  // factory must outlive it. The search runs at call time, and a null tournament means the common
  // list.
  return [this, tournament](int32_t rank) { return GetTournamentBagSprite(rank, tournament.get()); };
}

BagAssetsFactory::RankCallback<SpriteField> BagAssetsFactory::GetTournamentSmallBagSpriteCallback(
    std::shared_ptr<const TournamentAssets> tournament) const {
  return [this, tournament](int32_t rank) { return GetTournamentSmallBagSprite(rank, tournament.get()); };
}

BagAssetsFactory::RankCallback<std::optional<TournamentBagAssets>> BagAssetsFactory::GetTournamentBagAssetsCallback(
    std::shared_ptr<const TournamentAssets> tournament) const {
  return [this, tournament](int32_t rank) { return GetTournamentBagAssets(rank, tournament.get()); };
}

}  // namespace assets
