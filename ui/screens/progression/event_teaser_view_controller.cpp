/*
 * Fills the events teaser with localized texts and drives its enter and exit effects. Both SetUp
 * methods go through SetTexts, which adds the shared header, and they can be called again to
 * switch the message. Without a live view, setup, presenting and dismissing do nothing to the
 * screen.
 */
#include "ui/screens/progression/event_teaser_view_controller.h"

#include <utility>

namespace progression {

EventTeaserViewController::EventTeaserViewController(engine::World& world, const std::string& view_template,
                                                     RandomCharacterCard random_character_card,
                                                     metagame::IMetagameLocalization& texts)
    : framework::ViewControllerImplementation<tournaments::EventTeaserView>(world, view_template),
      _randomCharacterCard(std::move(random_character_card)),
      _texts(texts) {}

void EventTeaserViewController::SetUpComingSoon() {
  SetTexts(_texts.GetLocalizedString("events_coming_soon_title", {}),
           _texts.GetLocalizedString("events_coming_soon_message", {}));
}

void EventTeaserViewController::SetUpEventsLocked(int32_t min_tour_number) {
  // The tour number is passed as an argument to the message, so with 5 the localized string
  // receives 5; the title takes none.
  SetTexts(_texts.GetLocalizedString("events_locked_title", {}),
           _texts.GetLocalizedString("events_locked_message", {min_tour_number}));
}

void EventTeaserViewController::SetTexts(const std::string& title, const std::string& message) {
  tournaments::EventTeaserView* view = TView();
  if (!view) return;
  view->SetHeader(_texts.GetLocalizedString("events_label", {}));
  view->SetTitle(title);
  view->SetMessage(message);
}

void EventTeaserViewController::Present() {
  tournaments::EventTeaserView* view = TView();
  if (!view) return;
  view->TransitionEnter(0.0, nullptr);
  // An empty function is allowed and leaves the character as it was.
  if (_randomCharacterCard) view->SetCharacter(_randomCharacterCard());
}

void EventTeaserViewController::Dismiss() {
  if (tournaments::EventTeaserView* view = TView()) view->TransitionExit(0.0, nullptr);
}

}  // namespace progression
