#pragma once

// InboxPopupEvent decides whether the remote one-time inbox popup is due,
// records per player that it was shown, and builds it. A message is due
// while its id is set, now lies inside [Starts, Ends] (both inclusive, an
// empty bound open) and this player has not seen it; a Starts or Ends that
// does not read makes it never due (logged once per message id). Consuming
// marks it seen, then answers whether the player reached the message's
// minimum tour: a player below it never sees that message. The popup's
// button opens the inbox hub when TriggerNews is set; both its ways out
// close it. Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/preferences.h"
#include "ui/screens/main_hub/inbox_popup_event.h"
#include "ui/screens/social/inbox_popup_view_controller.h"

namespace social {

// The screen factory's inbox popup, as the event needs it.
class IInboxPopupFactory {
 public:
  virtual ~IInboxPopupFactory() = default;
  // A new popup from the template "InboxPopupView", not presented.
  virtual std::shared_ptr<InboxPopupViewController> CreateInboxPopupViewController() = 0;
};

class InboxPopupEvent final : public main_hub::IInboxPopupEvent {
 public:
  static constexpr const char* kEventIdPrefix = "inboxPopupDisplayed_";

  // The seen flags are kept for the player cache's stored player; without
  // one no message is due. REQUIRES: every reference outlives the event.
  InboxPopupEvent(IInboxPopupFactory& factory, const metagame::IToursConfig& tours,
                  const metagame::IPlayerCacheReadonly& playerCache, const core::IRuntimeConfiguration& configuration,
                  const core::IClock& clock, engine::Preferences& preferences, metagame::IMetagameLocalization& texts);

  bool ShouldShowMessage() const override;
  bool ConsumeMessage() override;
  bool CanConsumeMessage() const;
  void MarkSeen();
  void MarkMessageSeen(const std::string& messageId);
  bool HasSeenMessage(const std::string& messageId) const;
  static std::string BuildEventId(const std::string& messageId) { return kEventIdPrefix + messageId; }

  // Continue dismisses and destroys the popup, then opens the inbox hub with
  // TriggerNews when `hub` is a main hub; Close dismisses and destroys it.
  std::shared_ptr<framework::ViewController> CreateAndSetupViewController(
      framework::ViewController& hub, std::function<void()> finishedPresentingCallback) override;

 private:
  core::InboxPopupRemoteConfiguration Section() const;
  std::string MessageId() const { return Section().MessageId().value_or(""); }

  // Fixed after construction.
  IInboxPopupFactory& _factory;
  const metagame::IToursConfig& _tours;
  const metagame::IPlayerCacheReadonly& _playerCache;
  const core::IRuntimeConfiguration& _configuration;
  const core::IClock& _clock;
  metagame::IMetagameLocalization& _texts;
  // Keyed by the stored player; none without one.
  std::optional<metagame::PlayerLifetimeEvents> _seen;

  // Frame-loop state: the message whose unreadable dates were last logged.
  mutable std::string _loggedFaultyMessage;
};

}  // namespace social
