/*
 * Tests its sources in a fixed order, so an earlier match hides the later ones: a held ticket
 * beats free coins, and the countdown is reached when neither applies but the pass is on.
 */
#include "ui/screens/progression/tour_buttons_state_handler.h"

namespace progression {

main_hub::FreeButtonState TourButtonsStateHandler::GetState() const {
  using main_hub::FreeButtonState;
  if (_tutorial.GetCurrentTutorial() == metagame::Tutorials::MetagameWrapupTutorial) return FreeButtonState::AllHidden;
  const bool pass = _premium.Enabled();
  if (pass && _tickets.GetTotalTickets(metagame::TicketKind::FreeEntryTicket) > 0) {
    return FreeButtonState::FreeEntryVisible;
  }
  if (_ads.CanGetFreeCoins(_player.SoftCurrency())) return FreeButtonState::FreeCoinsVisible;
  if (pass) return FreeButtonState::NextFreeEntryVisible;
  return FreeButtonState::AllHidden;
}

}  // namespace progression
