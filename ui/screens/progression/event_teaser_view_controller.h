#pragma once

// EventTeaserViewController is the events tab's teaser: "coming soon", or
// "events locked" naming the tour from which tournaments open. Every
// presentation plays the view's enter effect and draws a new character card
// at random from all characters; dismissing plays the effect in reverse.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "assets/items/asset_promise_usecase.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/tournaments/event_teaser_view.h"
#include "ui/screens/tournaments/event_view_controller.h"

namespace progression {

class EventTeaserViewController final : public framework::ViewControllerImplementation<tournaments::EventTeaserView>,
                                        public tournaments::IEventViewController {
 public:
  // A random character card (ItemAssetsFactory::GetRandomCharacterCardSprite).
  using RandomCharacterCard = std::function<assets::SpriteAsset()>;

  // Builds the view from `view_template` (throws as the base does).
  // REQUIRES: `texts` outlives the teaser.
  EventTeaserViewController(engine::World& world, const std::string& view_template,
                            RandomCharacterCard random_character_card, metagame::IMetagameLocalization& texts);

  // "events_label", "events_coming_soon_title", "events_coming_soon_message".
  void SetUpComingSoon();
  // "events_label", "events_locked_title", "events_locked_message" (tour number).
  void SetUpEventsLocked(int32_t min_tour_number);

  void Present() override;
  void Dismiss() override;

 private:
  void SetTexts(const std::string& title, const std::string& message);

  const RandomCharacterCard _randomCharacterCard;
  metagame::IMetagameLocalization& _texts;
};

}  // namespace progression
