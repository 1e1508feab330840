/*
 * Gates a remotely configured popup and connects its buttons to the hub. ShouldShowMessage only
 * asks, ConsumeMessage spends the message and answers whether the tour requirement is met, and
 * CreateAndSetupViewController builds the popup without repeating either check. Each of them reads
 * the remote section afresh, so a configuration change between the calls takes effect.
 */
#include "ui/screens/social/inbox_popup_event.h"

#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"

namespace social {

InboxPopupEvent::InboxPopupEvent(IInboxPopupFactory& factory, const metagame::IToursConfig& tours,
                                 const metagame::IPlayerCacheReadonly& playerCache,
                                 const core::IRuntimeConfiguration& configuration, const core::IClock& clock,
                                 engine::Preferences& preferences, metagame::IMetagameLocalization& texts)
    : _factory(factory),
      _tours(tours),
      _playerCache(playerCache),
      _configuration(configuration),
      _clock(clock),
      _texts(texts) {
  // The player is read once, here. The flags stay tied to that player even if the cache stores
  // another one later.
  if (const metagame::Player* player = playerCache.GetPlayer()) _seen.emplace(*player, preferences);
}

core::InboxPopupRemoteConfiguration InboxPopupEvent::Section() const {
  const core::RemoteConfigPtr record = _configuration.RemoteConfig();
  // Returned as a copy, so a caller's section stays consistent while a newer record replaces this
  // one.
  return record ? record->InboxPopup() : core::InboxPopupRemoteConfiguration{};
}

bool InboxPopupEvent::ShouldShowMessage() const {
  const core::InboxPopupRemoteConfiguration section = Section();
  if (!section.HasMessage() || !_seen) return false;
  // HasMessage must be checked first, as the id is dereferenced without another test.
  const std::string& id = *section.MessageId();
  // A date is absent here only when its text does not read; an empty bound still yields a value
  // and passes.
  if (!section.StartDate() || !section.EndDate()) {
    // Why once: the hub asks at every visit; the faulty message would flood the log.
    if (_loggedFaultyMessage != id) {
      _loggedFaultyMessage = id;
      core::Logger::LogError("Inbox popup {Id}: Starts or Ends is not a date", id);
    }
    return false;
  }
  return section.IsWithinWindow(core::ToDateTime(_clock)) && !HasSeenMessage(id);
}

bool InboxPopupEvent::ConsumeMessage() {
  // Marked before the tour check, so a false answer spends the message too: a player at tour 2
  // facing a minimum of 5 is not asked again after reaching 5.
  MarkSeen();
  return CanConsumeMessage();
}

bool InboxPopupEvent::CanConsumeMessage() const {
  const std::optional<metagame::TourConfig> highest = _playerCache.HighestUnlockedTour(_tours);
  // A player with no unlocked tour counts as 0. A message without a minimum resolves to tour 0 as
  // well, so 0 >= 0 lets everyone pass.
  const int32_t reached = highest ? highest->TourNumber() : 0;
  return reached >= _tours.GetTourById(Section().MinTourId().value_or("")).TourNumber();
}

void InboxPopupEvent::MarkSeen() { MarkMessageSeen(MessageId()); }

void InboxPopupEvent::MarkMessageSeen(const std::string& messageId) {
  if (_seen) _seen->MarkSeen(BuildEventId(messageId), true);
}

bool InboxPopupEvent::HasSeenMessage(const std::string& messageId) const {
  return _seen && _seen->HasSeen(BuildEventId(messageId));
}

std::shared_ptr<framework::ViewController> InboxPopupEvent::CreateAndSetupViewController(
    framework::ViewController& hub, std::function<void()> finishedPresentingCallback) {
  const core::InboxPopupRemoteConfiguration section = Section();
  std::shared_ptr<InboxPopupViewController> popup = _factory.CreateInboxPopupViewController();
  if (!popup) return nullptr;
  popup->Setup(_texts.GetLocalizedString(section.TitleKey(), {}), _texts.GetLocalizedString(section.MessageKey(), {}),
               _texts.GetLocalizedString(section.ButtonKey(), {}));
  popup->SetFinishedPresentingCallback(std::move(finishedPresentingCallback));
  // Weak both ways: the hub owns the popup while it shows, and may go first.
  const std::weak_ptr<InboxPopupViewController> weakPopup = popup;
  std::weak_ptr<main_hub::MainHubViewController> mainHub;
  if (auto* hubController = dynamic_cast<main_hub::MainHubViewController*>(&hub)) {
    mainHub = std::static_pointer_cast<main_hub::MainHubViewController>(hubController->shared_from_this());
  }
  // TriggerNews is captured now, so a configuration change while the popup is up does not alter
  // what its button does.
  popup->Continue
      .Subscribe([weakPopup, mainHub, openNews = section.TriggerNews()] {
        // The popup is told to leave before the inbox is asked for, and the inbox is still asked
        // for when the popup is already gone.
        if (const auto live = weakPopup.lock()) live->SelfDismiss();
        if (!openNews) return;
        if (const auto live = mainHub.lock()) live->PresentInboxPopup();
      })
      .Release();
  popup->Close
      .Subscribe([weakPopup] {
        if (const auto live = weakPopup.lock()) live->SelfDismiss();
      })
      .Release();
  return popup;
}

}  // namespace social
