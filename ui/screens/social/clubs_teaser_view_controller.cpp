/*
 * Fills a "coming soon" tab: presenting starts the enter effect, then writes three localized texts
 * and, if a card source was given, a character picture into the view. A free function assembles
 * that view's objects in code and fills the fields the view works on. That function must be
 * registered with the world before a template can be built through it.
 */
#include "ui/screens/social/clubs_teaser_view_controller.h"

#include <utility>

#include "platform/ui/image.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/screens/shared/view_templates.h"

namespace social {

ClubsTeaserViewController::ClubsTeaserViewController(engine::World& world, const std::string& viewTemplate,
                                                     RandomCharacterCard randomCharacterCard,
                                                     metagame::IMetagameLocalization& texts)
    : main_hub::TabBarItemViewController<ClubsTeaserView>(world, viewTemplate),
      _randomCharacterCard(std::move(randomCharacterCard)),
      _texts(texts) {}

void ClubsTeaserViewController::Present() {
  ClubsTeaserView* view = TView();
  if (!view) return;
  view->TransitionEnter(0.0, nullptr);
  view->SetHeader(_texts.GetLocalizedString("social_clubs", {}));
  view->SetTitle(_texts.GetLocalizedString("events_coming_soon_title", {}));
  view->SetMessage(_texts.GetLocalizedString("social_clubs_coming_soon_message", {}));
  // An empty card source is allowed: the texts still appear and the picture is left as it was.
  if (_randomCharacterCard) view->SetCharacter(_randomCharacterCard());
}

void ClubsTeaserViewController::Dismiss() {
  if (ClubsTeaserView* view = TView()) view->TransitionExit(0.0, nullptr);
}

namespace {

void BuildClubsTeaserView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2100.0f});
  auto* view = root.AddComponent<ClubsTeaserView>();
  view->_header = shared::UiLabel(root, "ClubsTeaserHeader", {0.0f, 900.0f}, {900.0f, 100.0f});
  view->_title = shared::UiLabel(root, "ClubsTeaserTitle", {0.0f, 300.0f}, {900.0f, 120.0f});
  view->_message = shared::UiLabel(root, "ClubsTeaserMessage", {0.0f, 100.0f}, {900.0f, 200.0f});
  // The field holds the Image component added to the child, not the child object.
  view->_character =
      shared::UiChild(root, "ClubsTeaserCharacter", {0.0f, -500.0f}, {600.0f, 800.0f})->AddComponent<ui::Image>();
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
}

}  // namespace

// The key is the builder's name, "social.ClubsTeaserView", which differs from the template's name,
// "ClubsTeaserView".
void RegisterClubsTeaserViewBuilder(engine::World& world) {
  world.RegisterTemplate(kClubsTeaserViewBuilder, &BuildClubsTeaserView);
}

}  // namespace social
