/*
 * Sends the events around a match that are not its start, end or points: cancelling, rematch,
 * emoji, deck copy, account linking and replays. Each method builds one ordered parameter list and
 * hands it to SendEvent, mixing the caller's arguments with values read at that moment from the
 * match memory and the player's caches. The match events therefore depend on the match memory
 * having been set beforehand. MatchCancelled also changes that memory, by clearing the match after
 * it has been reported.
 */
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Match-side, social and replay events.

namespace telemetry {

// A second call still sends an event, but without MatchId and MatchType, because the first call
// cleared them.
void AnalyticsWrapper::MatchCancelled() {
  SendEvent("MatchCancelled", {
                                  {"MatchId", MemoryString(kMatchIdKey)},
                                  {"MatchType", MemoryString(kMatchTypeKey)},
                                  {"Locale", RegionId()},
                                  {"Region", MatchRegion()},
                              });
  // After the event, which still names the match; "region" stays.
  ResetMatchMemory();
}

// The tour, result and points come from the caller, while the match id is read from memory. The
// match must therefore not have been reset before this call, or the event goes out without its id.
void AnalyticsWrapper::ClickedRematch(const std::string& tour_id, bool won_match, int32_t my_points,
                                      int32_t their_points) {
  SendEvent("ClickedRematch", {
                                  {"TourId", tour_id},
                                  {"WonMatch", won_match},
                                  {"PlayerPoints", my_points},
                                  {"OpponentPoints", their_points},
                                  {"MatchId", MemoryString(kMatchIdKey)},
                                  {"PlayerLeague", CurrentLeagueType()},
                                  {"PlayerLeagueId", CurrentLeagueId()},
                                  {"Mu", RatingMean()},
                                  {"Sigma", RatingDeviation()},
                                  {"Locale", RegionId()},
                                  {"Region", MatchRegion()},
                                  {"Ping", PingsText()},
                              });
}

// The highest tour is sent here as its id, such as "Tour2", while the matchmaking event for
// entering a tour sends it as a number.
void AnalyticsWrapper::SendEmoji(const std::string& location, const std::string& emoji_name, int32_t player_score,
                                 int32_t opponent_score) {
  SendEvent("SendEmoji", {
                             {"Location", location},
                             {"EmojiName", emoji_name},
                             {"MatchId", MemoryString(kMatchIdKey)},
                             {"PlayerScore", player_score},
                             {"OpponentScore", opponent_score},
                             {"MatchCount", TotalMatches()},
                             {"HighestUnlockedTour", HighestUnlockedTourId()},
                             {"PlayerLeague", CurrentLeagueType()},
                             {"PlayerLeagueId", CurrentLeagueId()},
                         });
}

// Writes both decks with the same catalogue and culture, so the two texts can be compared
// directly. A slot with no item does not appear in the text: a deck with just a character gives
// one entry.
void AnalyticsWrapper::SendDeckCopy(const gameplay_data::DeckSlots& player_items,
                                    const gameplay_data::DeckSlots& items_to_copy, const std::string& player_skin,
                                    const std::string& opponent_skin, int32_t to_index, const std::string& opponent_id,
                                    bool success) {
  const engine::CultureInfo& culture = Culture();
  SendEvent("CopyDeck",
            {
                {"PlayerDeck", AnalyticsEncodings::StringfyDeckCards(player_items, Catalogue(), culture)},
                {"PlayerSkin", AnalyticsEncodings::FormatEmptyId(player_skin)},
                {"OpponentDeck", AnalyticsEncodings::StringfyDeckCards(items_to_copy, Catalogue(), culture)},
                {"OpponentSkin", AnalyticsEncodings::FormatEmptyId(opponent_skin)},
                {"Index", to_index},
                {"OpponentId", opponent_id},
                {"Successful", success},
            });
}

// Reports the caller's values alone; no match or player state is read, so it can be sent outside a
// match.
void AnalyticsWrapper::SyncWithFacebook(const std::string& location, bool successful, bool new_link) {
  SendEvent("SyncWithFacebook", {{"Location", location}, {"Successful", successful}, {"NewLink", new_link}});
}

void AnalyticsWrapper::ReplaySaw(const std::string& replay_id) { SendEvent("ReplaySaw", {{"ReplayId", replay_id}}); }

// Like ReplaySaw, passes its texts on as given and does not depend on a match.
void AnalyticsWrapper::ReplayShared(const std::string& replay_id, const std::string& channel) {
  SendEvent("ReplayShared", {{"ReplayId", replay_id}, {"Channel", channel}});
}

}  // namespace telemetry
