/*
 * Sends an activation at the end of initialisation and at each later resume, then brings the
 * data-use options in line with consent. Shared keeps the limit last applied, so a resume repeats
 * the options call only after a change.
 */
#include "telemetry/monitoring/facebook_analytics.h"

#include <utility>

#include "platform/native/app_events_sdk.h"
#include "platform/native/consent_library.h"

namespace telemetry {
namespace {

// Consent statuses of the consent library.
constexpr int32_t kConsentUnknown = 0;
constexpr int32_t kConsentNotGranted = 3;

bool ConsentAllowsDataUse(engine::World& world) {
  const int32_t status = native::ConsentLibraryOf(world).GetCurrentConsentStatus();
  return status != kConsentUnknown && status != kConsentNotGranted;
}

}  // namespace

FacebookAnalytics::FacebookAnalytics(engine::World& world) : shared_(std::make_shared<Shared>()) {
  shared_->world = &world;
}

void FacebookAnalytics::ApplyDataProcessingOptions(Shared& shared, bool always) {
  const bool limited = !ConsentAllowsDataUse(*shared.world);
  // Init passes always as true because limited starts out true: without it, a player who has not
  // consented would match that default and no options would be sent.
  if (!always && limited == shared.limited) return;
  shared.limited = limited;
  native::AppEventsSdkOf(*shared.world)
      .SetDataProcessingOptions(limited ? std::vector<std::string>{kLimitedDataUse} : std::vector<std::string>{});
}

void FacebookAnalytics::Init(std::function<void()> completion) {
  native::AppEventsSdkOf(*shared_->world)
      .Init([weak = std::weak_ptr<Shared>(shared_), completion = std::move(completion)] {
        const std::shared_ptr<Shared> shared = weak.lock();
        // If the instance is gone by now, neither the activation nor the completion happens.
        if (!shared) return;
        native::AppEventsSdkOf(*shared->world).ActivateApp();
        ApplyDataProcessingOptions(*shared, true);
        if (completion) completion();
      });
}

void FacebookAnalytics::Resume() {
  native::IAppEventsSdk& sdk = native::AppEventsSdkOf(*shared_->world);
  if (!sdk.IsInitialized()) return;
  sdk.ActivateApp();
  ApplyDataProcessingOptions(*shared_, false);
}

}  // namespace telemetry
