/*
 * Each method here turns its arguments and the wrapper's current player state into an ordered list
 * of named parameters and hands it to SendEvent under a fixed event name. Events that share fields
 * go through a common builder, which sets the shared part first and lets the caller append its own
 * fields behind it. The order of the fields counts as part of the event, since the tests compare
 * whole lists. Nothing here changes the player's balances or clears the stored practice values.
 * The pause event takes its figures from integer memory that other calls must have filled
 * beforehand, whereas the exit and end events get theirs as arguments.
 */
#include "telemetry/game_analytics/analytics_wrapper.h"

// Training camp, store rating, double-defeat offer, battle log and free-video button events. The highest
// unlocked tour is its number in the training camp and its id everywhere else here.

namespace telemetry {

// Both values are read when the event is built, so they show the player at that moment. For a
// player at Tour2 with 420 trophies the list is HighestUnlockedTour 2, PlayerTrophies 420. The
// trophies are named PlayerTrophies here but TotalTrophies in the offer and free-video events.
AnalyticsObjectParameters AnalyticsWrapper::TrainingCampHeader() const {
  return {{"HighestUnlockedTour", HighestUnlockedTourNumber()}, {"PlayerTrophies", Trophies()}};
}

// Puts the four results behind the header in a fixed order. The exit and end events both use it,
// so a change here alters both. The pause event builds its own list and is not affected.
AnalyticsObjectParameters AnalyticsWrapper::TrainingCampResult(int64_t elapsed_time, int32_t total_points,
                                                               int32_t balls_with_points,
                                                               int32_t balls_without_points) const {
  AnalyticsObjectParameters parameters = TrainingCampHeader();
  // The time stays 64 bits wide on this path: 8589934592, which is 2 to the power of 33, reaches
  // the event whole and would not fit in an int32_t.
  parameters.emplace_back("ElapsedTime", elapsed_time);
  parameters.emplace_back("TotalPoints", total_points);
  parameters.emplace_back("BallsWithPoints", balls_with_points);
  parameters.emplace_back("BallsWithoutPoints", balls_without_points);
  return parameters;
}

void AnalyticsWrapper::TrainingCampEnter() { SendEvent("EnteredTrainingCamp", TrainingCampHeader()); }

// Reports the caller's figures and ignores the practice memory, even when that memory holds other
// values.
void AnalyticsWrapper::TrainingCampInterruptedOnExit(int64_t elapsed_time, int32_t total_points,
                                                     int32_t balls_with_points, int32_t balls_without_points) {
  AnalyticsObjectParameters parameters =
      TrainingCampResult(elapsed_time, total_points, balls_with_points, balls_without_points);
  // A char pointer converts implicitly to bool in C++, and parameter values can also be bools, so
  // the text goes in as a std::string.
  parameters.emplace_back("Reason", std::string("PressedExit"));
  SendEvent("TrainingCampInterrupted", parameters);
}

// Takes no arguments: the progress must already be in int_memory_, where SetPracticeMemory puts
// it. After ResetPracticeMemory the event still goes out, with zero in all four figures. It shares
// its name with the exit event, so Reason is what tells the two apart. Sending does not clear the
// memory, and a second pause would report the same figures again.
void AnalyticsWrapper::TrainingCampInterruptedOnApplicationPause() {
  // The practice memory: its own order, and the elapsed time in 32 bits.
  AnalyticsObjectParameters parameters = TrainingCampHeader();
  // These keys must match the ones the practice memory is written under. SetPracticeMemory(61, 9,
  // 4, 2) comes out here as 4 balls with points, 2 without, 9 points and 61 elapsed.
  parameters.emplace_back("BallsWithPoints", int_memory_.Get("ballsWithPoints"));
  parameters.emplace_back("BallsWithoutPoints", int_memory_.Get("ballsWithoutPoints"));
  parameters.emplace_back("TotalPoints", int_memory_.Get("totalPoints"));
  parameters.emplace_back("ElapsedTime", int_memory_.Get("elapsedTime"));
  parameters.emplace_back("Reason", std::string("ApplicationPause"));
  SendEvent("TrainingCampInterrupted", parameters);
}

// Same fields as the exit event but without a Reason, under an event name of its own.
void AnalyticsWrapper::TrainingCampEnd(int64_t elapsed_time, int32_t total_points, int32_t balls_with_points,
                                       int32_t balls_without_points) {
  SendEvent("TrainingCampEnd", TrainingCampResult(elapsed_time, total_points, balls_with_points, balls_without_points));
}

// Identifies the player by id and match count instead of using the training camp header. The two
// vectors are flattened to text, so a position of 1, 0.5, -2 is sent as "(1, 0.5, -2)", while the
// speeds and heights stay floats.
void AnalyticsWrapper::TrainingCampHitBall(float ball_speed, float ball_speed_out, float distance, float ball_height,
                                           float ball_relative_height, const engine::Vector3& player_pos,
                                           const engine::Vector3& ball_landing_pos, bool ball_landed_inbounds,
                                           int32_t ball_points) {
  SendEvent("TrainingCampHitBall", {
                                       {"PlayerId", CurrentPlayerId()},
                                       {"MatchCount", TotalMatches()},
                                       {"BallSpeed", ball_speed},
                                       {"BallSpeedOut", ball_speed_out},
                                       {"Distance", distance},
                                       {"BallHeight", ball_height},
                                       {"BallRelativeHeight", ball_relative_height},
                                       {"PlayerPosition", VectorText(player_pos)},
                                       {"BallLandingPosition", VectorText(ball_landing_pos)},
                                       {"BallLandedInbounds", ball_landed_inbounds},
                                       {"BallPoints", ball_points},
                                   });
}

void AnalyticsWrapper::ShowRatingPopUp(const std::string& location, int32_t victories) {
  SendEvent("ShowRatingPopUp", {{"Location", location}, {"Victories", victories}});
}

// Both answers share this one event, and a refusal is sent as PressedYes false.
void AnalyticsWrapper::ClickedRatingPopUp(bool pressed_yes) {
  SendEvent("ClickedRatingPopUp", {{"PressedYes", pressed_yes}});
}

// Common path of the five offer events. The tour, trophies and offer terms are the caller's, but
// gems and coins are read from the wrapper at the time of sending. The extra fields in tail always
// follow the eight common ones.
void AnalyticsWrapper::SendDoubleDefeat(const char* event_name, const std::string& highest_unlocked_tour,
                                        int32_t total_trophies, const std::string& tour, int32_t entry_fee,
                                        int32_t soft_currency_offered, int32_t price, AnalyticsObjectParameters tail) {
  AnalyticsObjectParameters parameters = {
      {"HighestUnlockedTour", highest_unlocked_tour},
      {"TotalTrophies", total_trophies},
      {"PlayerHardCurrency", Gems()},
      {"PlayerSoftCurrency", Coins()},
      {"Tour", tour},
      {"EntryFee", entry_fee},
      {"SoftCurrencyOffered", soft_currency_offered},
      {"Price", price},
  };
  // The tail was taken by value, so its elements can be moved out without touching the caller's
  // data. An empty tail adds nothing.
  for (auto& parameter : tail) parameters.push_back(std::move(parameter));
  SendEvent(event_name, parameters);
}

void AnalyticsWrapper::DoubleDefeatOfferBannerShow(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                                   const std::string& tour, int32_t entry_fee,
                                                   int32_t soft_currency_offered, int32_t price) {
  SendDoubleDefeat("DoubleDefeatOfferBannerShow", highest_unlocked_tour, total_trophies, tour, entry_fee,
                   soft_currency_offered, price, {});
}

void AnalyticsWrapper::DoubleDefeatOfferBannerClick(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                                    const std::string& tour, int32_t entry_fee,
                                                    int32_t soft_currency_offered, int32_t price) {
  SendDoubleDefeat("DoubleDefeatOfferBannerClick", highest_unlocked_tour, total_trophies, tour, entry_fee,
                   soft_currency_offered, price, {});
}

void AnalyticsWrapper::DoubleDefeatOfferPopUpShow(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                                  const std::string& tour, int32_t entry_fee,
                                                  int32_t soft_currency_offered, int32_t price) {
  SendDoubleDefeat("DoubleDefeatOfferPopUpShow", highest_unlocked_tour, total_trophies, tour, entry_fee,
                   soft_currency_offered, price, {});
}

// Success and failure send the same event name, DoubleDefeatOfferPopUpClick, and differ in the
// Successful flag. A success carries no Reason field at all.
void AnalyticsWrapper::DoubleDefeatOfferPopUpClickSuccess(const std::string& highest_unlocked_tour,
                                                          int32_t total_trophies, const std::string& tour,
                                                          int32_t entry_fee, int32_t soft_currency_offered,
                                                          int32_t price) {
  SendDoubleDefeat("DoubleDefeatOfferPopUpClick", highest_unlocked_tour, total_trophies, tour, entry_fee,
                   soft_currency_offered, price, {{"Successful", true}});
}

// Reason goes before Successful, and the test checks that order.
void AnalyticsWrapper::DoubleDefeatOfferPopUpClickFail(const std::string& highest_unlocked_tour, int32_t total_trophies,
                                                       const std::string& tour, int32_t entry_fee,
                                                       int32_t soft_currency_offered, int32_t price,
                                                       const std::string& reason) {
  SendDoubleDefeat("DoubleDefeatOfferPopUpClick", highest_unlocked_tour, total_trophies, tour, entry_fee,
                   soft_currency_offered, price, {{"Reason", reason}, {"Successful", false}});
}

void AnalyticsWrapper::ClickedEnterBattleLog() { SendEvent("ClickedEnterBattleLog", {}); }

void AnalyticsWrapper::ClickedCloseBattleLog() { SendEvent("ClickedCloseBattleLog", {}); }

// Reads everything from the wrapper, trophies included. A Tour2 player gives the id "Tour2" here,
// where the training camp header would give 2.
AnalyticsObjectParameters AnalyticsWrapper::FreeVideoParameters() const {
  return {
      {"HighestUnlockedTour", HighestUnlockedTourId()},
      {"TotalTrophies", Trophies()},
      {"PlayerHardCurrency", Gems()},
      {"PlayerSoftCurrency", Coins()},
  };
}

void AnalyticsWrapper::ClickedGetFreeCoins() { SendEvent("ClickedGetFreeCoins", FreeVideoParameters()); }

void AnalyticsWrapper::ClickedGetFreeStrings() { SendEvent("ClickedGetFreeStrings", FreeVideoParameters()); }

}  // namespace telemetry
