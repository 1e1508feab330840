/*
 * Joins two sources into what a season bar draws: a map of score increases by season id, and the
 * season's live reward track. The cache's score event writes an entry, and SeenState flattens it
 * to the current score so that nothing is left to animate. The const readers only look entries up,
 * so asking for a state does not mark it seen; the caller has to do that.
 */
#include "ui/screens/progression/battle_pass_state_handler.h"

namespace progression {

BattlePassStateHandler::BattlePassStateHandler(const metagame::ISeasonCacheReadonly& season_cache,
                                               const metagame::IQuestsCacheReadonly& quests_cache,
                                               const assets::SeasonAssetsFactory* season_assets)
    : _seasonCache(season_cache), _questsCache(quests_cache), _seasonAssetsFactory(season_assets) {
  // Held for the quests' part of the battle pass, which no state reads yet.
  (void)_questsCache;
  // The callback captures this, so the subscription is a member and lasts no longer than the
  // handler.
  _incrementedScore = _seasonCache.AddIncrementedScoreHandler(
      [this](const metagame::PlayerSeason& season, const metagame::RewardsTrack::Progress& progress) {
        UpdateProgress(season, progress);
      });
  // Points earned before the handler existed are not animated. With no current season the pointer
  // is null and the map stays empty.
  SeenState(_seasonCache.CurrentSeason());
}

void BattlePassStateHandler::UpdateProgress(const metagame::PlayerSeason& season,
                                            const metagame::RewardsTrack::Progress& progress) {
  _pendingProgress[season.Id()] = progress;
}

void BattlePassStateHandler::SeenState(const metagame::PlayerSeason* season) {
  if (!season) return;
  const int32_t score = season->RewardsTrack().Score();
  _pendingProgress[season->Id()] = {score, score, 0, false};
}

metagame::RewardsTrack::Progress BattlePassStateHandler::GetProgress(const metagame::PlayerSeason& season) const {
  const auto found = _pendingProgress.find(season.Id());
  return found == _pendingProgress.end() ? metagame::RewardsTrack::Progress{} : found->second;
}

BattlePassState BattlePassStateHandler::GetCurrentState(const metagame::PlayerSeason& season) const {
  const metagame::RewardsTrack& track = season.RewardsTrack();
  // Looked up here and not through GetProgress, whose zeros would hide the difference between a
  // missing entry and a real previous score of 0.
  const auto found = _pendingProgress.find(season.Id());
  const metagame::RewardsTrack::Progress progress =
      found == _pendingProgress.end() ? metagame::RewardsTrack::Progress{} : found->second;
  BattlePassState state;
  state.SeasonNumber = season.Season().Numeration();
  // Nothing pending: the bar stands at the track's score (from 0 it would stay
  // there, as nobody animates a delta of 0).
  state.PreviousScore = found == _pendingProgress.end() ? track.Score() : progress.PreviousScore;
  // Read from the track and not from the entry, so the bar ends at the real score even if the
  // entry is older.
  state.CurrentScore = track.Score();
  state.CurrentTargetScore = track.TargetScore();
  state.PreviousTargetScore = track.PreviousTargetScore();
  state.TrackLevel = track.TargetMilestone();
  // Scores start again at each level: 4 points on top of 7 in a level of 10 give 7 as the previous
  // score and 1 as the current one, with this flag set.
  state.UnlockedNewMilestone = progress.UnlockedMilestone;
  state.IsComplete = track.IsComplete();
  state.MilestoneCurrentTier = TierBadge(track.TargetMilestoneTier());
  state.MilestonePreviousTier = TierBadge(track.PreviousTargetMilestoneTier());
  return state;
}

assets::SpriteField BattlePassStateHandler::TierBadge(int32_t tier) const {
  return _seasonAssetsFactory ? _seasonAssetsFactory->GetTierBadge(tier) : assets::SpriteField{};
}

}  // namespace progression
