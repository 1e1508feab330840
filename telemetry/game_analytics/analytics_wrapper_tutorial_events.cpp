/*
 * These methods report the steps of the tutorial and the onboarding by gathering the caller's
 * arguments, the current caches and a few remembered values into one event each. Because the
 * caches already hold the result of the action, the order of calls matters: change the state,
 * raise the counters, then report. Durations are the clock minus a timestamp stored earlier by
 * another setter, and the end of a match takes its id and type from the match memory in the same
 * way. The match-end methods also send a coin variation after their own event. The onboarding
 * markers all go through one helper that adds just the player id.
 */
#include <algorithm>

#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Tutorial and onboarding events. The callers report after the caches show the state after the action, so the
// balances before a spend are rebuilt from the costs.

namespace telemetry {
void AnalyticsWrapper::GameplayTutorialStepFinished(const std::string& step) {
  SendEvent("FinishedTutorialStep", {{"StepName", step}});
}

void AnalyticsWrapper::TutorialWinScreen() { SendEvent("TutorialWinScreen", {{"PlayerId", CurrentPlayerId()}}); }

// The acquired amounts and cards come from the separate arguments, and the BagPrize is not read at
// all. Since gems, coins and inventory are read as they stand, the prize must be granted before
// this call. With 100 gems and a prize of 30, the event says AcquiredHard 30 and PlayerHardNew
// 130.
void AnalyticsWrapper::TutorialOpenBag(const metagame::MatchBag& bag_info, const metagame::BagPrize& /*prize*/,
                                       int32_t acquired_hard, int32_t acquired_soft,
                                       const std::vector<metagame::BagItemPrize>& unlocked_cards,
                                       const std::vector<metagame::BagItemPrize>& acquired_cards,
                                       int64_t seconds_remaining, int64_t initial_seconds) {
  // One culture is used for the three card texts, so they are all formatted alike.
  const engine::CultureInfo& culture = Culture();
  SendEvent("TutorialOpenBag",
            {
                {"BagType", bag_info.Type()},
                {"PlayerId", CurrentPlayerId()},
                {"AcquiredHard", acquired_hard},
                {"AcquiredSoft", acquired_soft},
                {"PlayerHardNew", Gems()},
                {"PlayerSoftNew", Coins()},
                {"PlayerCardsNew", AnalyticsEncodings::StringfyInventoryCards(InventoryItems(), Catalogue(), culture)},
                {"AcquiredCards", AnalyticsEncodings::StringfyCards(acquired_cards, culture)},
                {"UnlockedCards", AnalyticsEncodings::StringfyCards(unlocked_cards, culture)},
                {"SecondsRemaining", seconds_remaining},
                {"InitialSeconds", initial_seconds},
            });
}

// Must run after the upgrade, as the cached level is taken as the new one and the old one is
// derived by subtracting 1. An upgrade from 2 to 3 that cost 40 coins and left 960 reports levels
// 2 and 3, and coins 1000 before and 960 after. Successful is fixed to true; no failed upgrade is
// reported through here.
void AnalyticsWrapper::TutorialUpgradeCard(const std::string& item_id, int32_t soft_currency_cost,
                                           int32_t hard_currency_cost) {
  // A card the player does not own gives an empty record with level 0. The event then shows levels
  // -1 and 0, and CardName is left out because the record has no id.
  const gameplay_data::PlayerItemInfo item = OwnedItem(item_id);
  SendEvent("TutorialUpgradeCard", {
                                       {"CardLevelOld", item.Level() - 1},
                                       {"CardLevelNew", item.Level()},
                                       {"PlayerSoftCurrencyNew", Coins()},
                                       {"PlayerSoftCurrencyOld", CoinsBefore(soft_currency_cost)},
                                       {"PlayerHardCurrencyNew", Gems()},
                                       {"PlayerHardCurrencyOld", GemsBefore(hard_currency_cost)},
                                       {"CardName", OrNull(item.ItemId())},
                                       {"Successful", true},
                                       {"SoftCurrencyPrice", soft_currency_cost},
                                       {"HardCurrencyPrice", hard_currency_cost},
                                   });
}

void AnalyticsWrapper::TutorialStartMatch(int32_t tour_number, const std::string& match_id,
                                          const gameplay_data::IPlayerGameplayProfile& player_profile,
                                          const gameplay_data::IPlayerGameplayProfile& opponent_profile) {
  // The common match set without the match type and the match region.
  AnalyticsObjectParameters parameters = GetMatchParameters(match_id, player_profile, opponent_profile);
  // Filters the finished list by name, and the remaining fields keep their order. Fields added to
  // the common set will therefore show up in this event too unless they are named here.
  std::erase_if(parameters,
                [](const auto& parameter) { return parameter.first == "MatchType" || parameter.first == "Region"; });
  // This is the tour the caller passes, added last; the player's highest tour is already in the
  // common set.
  parameters.emplace_back("Tour", tour_number);
  SendEvent("TutorialStartMatch", parameters);
}

// The two tours have different forms: Tour is the caller's text, such as "Tour1", and
// HighestUnlockedTour is a number, such as 2.
void AnalyticsWrapper::TutorialNewBag(const std::string& bag_type, const std::string& tour) {
  SendEvent("TutorialNewBag",
            {{"BagType", bag_type}, {"Tour", tour}, {"HighestUnlockedTour", HighestUnlockedTourNumber()}});
}

void AnalyticsWrapper::TutorialChangeName(const std::string& new_nick) {
  SendEvent("TutorialChangeName", {{"NewNick", new_nick}});
}

// Fields shared by a win and a loss. The match id, type and start time come from memory, so
// SetMatchMemory must have run when the match began; 30 seconds later ElapsedTime is 30. Tour is
// the player's highest unlocked tour, not a value stored with the match. The memory is only read,
// so later events can still use it.
AnalyticsObjectParameters AnalyticsWrapper::TutorialMatchEndTail() const {
  const float now = Now();
  return {
      {"MatchId", MemoryString(kMatchIdKey)},
      {"MatchType", MemoryString(kMatchTypeKey)},
      {"MatchCount", TotalMatches()},
      {"Tour", HighestUnlockedTourNumber()},
      {"ElapsedTime", now - float_memory_.Get(kStartTimestampKey)},
  };
}

// Sends two events, the match result first and then the coin variation marked "MatchWon". The
// score sent is the opponent's, and OpponentAbandoned is fixed to false.
void AnalyticsWrapper::TutorialWonMatch(int32_t opponent_score, int32_t soft_currency_delta) {
  AnalyticsObjectParameters parameters = {{"OpponentScore", opponent_score}, {"OpponentAbandoned", false}};
  // The returned list is a temporary that lives until the loop ends, so moving its elements out is
  // fine.
  for (auto& parameter : TutorialMatchEndTail()) parameters.push_back(std::move(parameter));
  SendEvent("TutorialWonMatch", parameters);
  CoinsVariation(soft_currency_delta, "MatchWon");
}

// Mirrors the win with the player's own score and without OpponentAbandoned. The variation is sent
// even when the delta is 0.
void AnalyticsWrapper::TutorialLostMatch(int32_t player_score, int32_t soft_currency_delta) {
  AnalyticsObjectParameters parameters = {{"PlayerScore", player_score}};
  for (auto& parameter : TutorialMatchEndTail()) parameters.push_back(std::move(parameter));
  SendEvent("TutorialLostMatch", parameters);
  CoinsVariation(soft_currency_delta, "MatchLost");
}

// The gems must already be spent: with 80 left and a price of 20, the old balance is rebuilt as
// 100. At price 0 the old and new balances are equal. The caller must also have raised the
// opened-bag counter, or TotalBagsOpened will be one short.
void AnalyticsWrapper::TutorialBuyOpenBagNow(const metagame::MatchBag& bag_info, int64_t seconds_remaining,
                                             int64_t initial_seconds, int32_t price,
                                             bool has_any_other_bag_being_opened) {
  SendEvent("TutorialBuyOpenBagNow", {
                                         {"SecondsRemaining", seconds_remaining},
                                         {"InitialSeconds", initial_seconds},
                                         {"PlayerCurrencyOld", GemsBefore(price)},
                                         {"PlayerCurrencyNew", Gems()},
                                         {"Price", price},
                                         {"Currency", std::string("hard")},
                                         {"BagType", bag_info.Type()},
                                         {"Tour", bag_info.TourId()},
                                         {"HighestUnlockedTour", HighestUnlockedTourNumber()},
                                         {"HasAnyOtherBagBeingOpened", has_any_other_bag_being_opened},
                                         // The opened-bag counter has already counted this bag: read only.
                                         {"TotalBagsOpened", bags_opened_.GetMatchBagsOpened(CurrentPlayerId())},
                                         {"Successful", true},
                                     });
}

// The name is taken from the argument, not from the record, so a card that is not owned is still
// named, with quantity 0 and level 0.
void AnalyticsWrapper::TutorialEquippedCard(const std::string& item_id) {
  const gameplay_data::PlayerItemInfo item = OwnedItem(item_id);
  AnalyticsObjectParameters parameters = {
      {"EquippedCardName", item_id},
      {"EquippedCardQuantity", item.CopiesOwned()},
      {"EquippedCardLevel", item.Level()},
  };
  // Appends the deck fields behind the three card fields. They show the deck as it is now, so the
  // card must be equipped first if it is to appear in PlayerDeck.
  AddDecksParameters(parameters);
  SendEvent("TutorialEquippedCard", parameters);
}

// Measures from the time stored by SetOnboardingStartMemory. With nothing stored, the subtraction
// takes nothing away and the duration is the whole running time, so 5 seconds after start-up it is
// 5.
void AnalyticsWrapper::TutorialCompleted() {
  const float now = Now();
  SendEvent("TutorialCompleted", {{"Duration", now - float_memory_.Get(kOnboardingStartKey)}});
}

// Sends the event and stores no time, so it does not set the starting point that TutorialCompleted
// measures from.
void AnalyticsWrapper::TutorialStart() { SendEvent("OnboardingStart", {}); }

// The event name is passed on as it stands. Each marker below spells out its own, because the
// names add a version prefix and underscores that the method names lack: OnboardingMatchStart
// sends "OnboardingV2_Match_Start".
void AnalyticsWrapper::SendOnboardingMarker(const char* event_name) {
  SendEvent(event_name, {{"PlayerId", CurrentPlayerId()}});
}

// clang-format off
void AnalyticsWrapper::OnboardingStartTutorial() { SendOnboardingMarker("OnboardingV2_StartTutorial"); }
void AnalyticsWrapper::OnboardingDismissCoachIntroduction() { SendOnboardingMarker("OnboardingV2_DismissCoachIntroduction"); }
void AnalyticsWrapper::OnboardingGameplayDismissCoachPopup() { SendOnboardingMarker("OnboardingV2_Gameplay_DismissCoachPopup"); }
void AnalyticsWrapper::OnboardingGameplayStrongShotStart() { SendOnboardingMarker("OnboardingV2_Gameplay_StrongShotStart"); }
void AnalyticsWrapper::OnboardingGameplayCoachDifficultShotsPopup() { SendOnboardingMarker("OnboardingV2_Gameplay_CoachDifficultShotsPopup"); }
void AnalyticsWrapper::OnboardingGameplayDifficultShotsStart() { SendOnboardingMarker("OnboardingV2_Gameplay_DifficultShotsStart"); }
void AnalyticsWrapper::OnboardingGameplayCoachMovementPopup() { SendOnboardingMarker("OnboardingV2_Gameplay_CoachMovementPopup"); }
void AnalyticsWrapper::OnboardingGameplayMovementTutorialStart() { SendOnboardingMarker("OnboardingV2_Gameplay_MovementTutorialStart"); }
void AnalyticsWrapper::OnboardingGameplayCoachTwoPointsPopup() { SendOnboardingMarker("OnboardingV2_Gameplay_CoachTwoPointsPopup"); }
void AnalyticsWrapper::OnboardingGameplayTwoPointsStart() { SendOnboardingMarker("OnboardingV2_Gameplay_TwoPointsStart"); }
// The two-points stage has an end marker as well as a start; the other gameplay stages here mark
// just their start.
void AnalyticsWrapper::OnboardingGameplayTwoPointsEnd() { SendOnboardingMarker("OnboardingV2_Gameplay_TwoPointsEnd"); }
void AnalyticsWrapper::OnboardingMetagameBagCoachPopup() { SendOnboardingMarker("OnboardingV2_Metagame_BagCoachPopup"); }
void AnalyticsWrapper::OnboardingMetagameBagStartOpen() { SendOnboardingMarker("OnboardingV2_Metagame_BagStartOpen"); }
void AnalyticsWrapper::OnboardingMetagameBagForceOpen() { SendOnboardingMarker("OnboardingV2_Metagame_BagForceOpen"); }
void AnalyticsWrapper::OnboardingMetagameItemTabClick() { SendOnboardingMarker("OnboardingV2_Metagame_ItemTabClick"); }
void AnalyticsWrapper::OnboardingMetagameItemMenuClick() { SendOnboardingMarker("OnboardingV2_Metagame_ItemMenuClick"); }
void AnalyticsWrapper::OnboardingMetagameItemClick() { SendOnboardingMarker("OnboardingV2_Metagame_ItemClick"); }
void AnalyticsWrapper::OnboardingMatchCoachPopup() { SendOnboardingMarker("OnboardingV2_Match_CoachPopup"); }
void AnalyticsWrapper::OnboardingMatchStart() { SendOnboardingMarker("OnboardingV2_Match_Start"); }
// "Metgame" is the name the dashboards already hold.
void AnalyticsWrapper::OnboardingMetagameDismissFinalCoachPopup() { SendOnboardingMarker("OnboardingV2_Metgame_DismissFinalCoachPopup"); }
void AnalyticsWrapper::OnboardingMetagameNameRegistration() { SendOnboardingMarker("OnboardingV2_Metagame_NameRegistration"); }
// clang-format on

void AnalyticsWrapper::SelectedInitialCharacter(const std::string& character_id) {
  // Can be called with no player cache. The id is then an empty value, which leaves PlayerId out
  // of the event, and CurrentPlayerId is not called. Both branches are wrapped in AnalyticsValue
  // because the conditional needs a common type.
  SendEvent("SelectedInitialCharacter",
            {
                {"PlayerId", dependencies_.playerCache ? AnalyticsValue(CurrentPlayerId()) : AnalyticsValue()},
                {"CharacterId", character_id},
            });
}

}  // namespace telemetry
