/*
 * Opens customer support under one tournament placement, at the FAQ section the remote
 * configuration names at that moment, or the general screen if it names none.
 */
#include "ui/screens/shared/faq_utils.h"

#include "services/customer_support.h"

namespace shared {

void FAQUtils::ShowTournamentFaqSection(engine::World& world, const core::IRuntimeConfiguration& configuration) {
  const std::string section = configuration.RemoteConfig()->TournamentFaqSectionId();
  if (section.empty()) {
    services::CustomerSupport::Show(world, kTournamentPlacement);
  } else {
    services::CustomerSupport::ShowFAQSection(world, kTournamentPlacement, section);
  }
}

}  // namespace shared
