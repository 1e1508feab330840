#pragma once

// ClubsTeaserViewController is the social hub's first tab: clubs are coming
// soon, told on the events teaser's look (ClubsTeaserView) with a character
// card drawn at random at every presentation. Entering and leaving play the
// view's effect without delay. Frame-loop only.

#include <functional>
#include <string>

#include "assets/items/asset_promise_usecase.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/world.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/tournaments/event_teaser_view.h"

namespace social {

// The template "ClubsTeaserView": the texts "ClubsTeaserHeader", "ClubsTeaserTitle", "ClubsTeaserMessage" and the
// picture "ClubsTeaserCharacter".
inline constexpr const char* kClubsTeaserViewTemplate = "ClubsTeaserView";
inline constexpr const char* kClubsTeaserViewBuilder = "social.ClubsTeaserView";

class ClubsTeaserView final : public tournaments::EventTeaserView {};

class ClubsTeaserViewController final : public main_hub::TabBarItemViewController<ClubsTeaserView> {
 public:
  // A random character card (ItemAssetsFactory::GetRandomCharacterCardSprite).
  using RandomCharacterCard = std::function<assets::SpriteAsset()>;

  // Builds the view from `viewTemplate` (throws as the base does).
  // REQUIRES: `texts` outlives the tab.
  ClubsTeaserViewController(engine::World& world, const std::string& viewTemplate,
                            RandomCharacterCard randomCharacterCard, metagame::IMetagameLocalization& texts);

  // "social_clubs", "events_coming_soon_title", "social_clubs_coming_soon_message" and a new character card.
  void Present() override;
  void Dismiss() override;

 private:
  const RandomCharacterCard _randomCharacterCard;
  metagame::IMetagameLocalization& _texts;
};

// Registers the builder of "ClubsTeaserView".
void RegisterClubsTeaserViewBuilder(engine::World& world);

}  // namespace social
