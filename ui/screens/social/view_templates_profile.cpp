// The builders of the profile hub's, the profile tab's and the team stats popup's templates (see view_templates.h).

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/profile_menu_tab_bar_item_view.h"
#include "ui/screens/shared/profile_stats_item_view.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/profile_hub_view.h"
#include "ui/screens/social/profile_team_stats_view.h"
#include "ui/screens/social/profile_view.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/deck_view.h"
#include "ui/screens/team/view_templates.h"

namespace social {

namespace {

using shared::AddButton;
using shared::UiChild;
using shared::UiLabel;

constexpr float kWidth = 1125.0f;
// Used for the button's root and for its label, so the text box covers the whole button. Three
// buttons take 1080 of the bar's 1125, before any spacing.
constexpr engine::Vector2 kTabButtonSize{360.0f, 64.0f};

// Builds the frame of the hub: a background, an empty area for the tab contents, a bar without
// buttons and a close button. The bar gets the key of the button template, so its buttons are
// created later.
void BuildProfileHubView(engine::GameObject& root) {
  auto* view = root.AddComponent<ProfileHubView>();
  root.AddComponent<ui::Image>()->SetColor(engine::Color32{16, 24, 60, 255}.ToColor());
  view->_tabArea = UiChild(root, "ProfileHubTabs", {0.0f, -100.0f}, {kWidth, 2000.0f});
  engine::GameObject* bar = UiChild(root, "ProfileHubTabBar", {0.0f, 1080.0f}, {kWidth, 80.0f});
  auto* layout = bar->AddComponent<ui::HorizontalLayoutGroup>();
  // The layout group places the buttons but leaves their size alone, so they keep the
  // kTabButtonSize that BuildTabButton gives them.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  auto* tabBar = bar->AddComponent<ProfileMenuTabBarView>();
  // The bar's view sits on the object it names as its panel, so hiding the panel also switches off
  // the object that holds the view.
  tabBar->_rootPanel = bar;
  tabBar->_buttonTemplate = kProfileMenuTabBarItemBuilder;
  view->_tabBar = tabBar;
  view->_closeButton = AddButton(*UiChild(root, "ProfileHubClose", {470.0f, 1150.0f}, {110.0f, 110.0f}));
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
}

// Puts the image, the button and the view on the root itself, with only the label as a child, so
// the clickable area is the whole root rectangle.
void BuildTabButton(engine::GameObject& root) {
  auto* view = root.AddComponent<shared::ProfileMenuTabBarItemView>();
  view->_rectTransform = shared::UiRect(root, kTabButtonSize);
  view->_image = root.AddComponent<ui::Image>();
  view->_button = AddButton(root);
  // Every button made from this template gets the same name, so a lookup by name cannot tell the
  // tabs apart.
  root.SetName("ProfileHubTabButton");
  view->_label = UiLabel(root, "ProfileHubTabButtonLabel", {0.0f, 0.0f}, kTabButtonSize);
}

// Builds three siblings under the root: the loading panel, the content and the paste message.
// Loading panel and content can thus be swapped without touching each other, and the message stays
// independent of both. None of them is switched off here, so the view decides what shows first.
void BuildProfileView(engine::GameObject& root) {
  shared::UiRect(root, {kWidth, 2000.0f});
  auto* view = root.AddComponent<ProfileView>();
  engine::GameObject* loading = UiChild(root, "ProfileLoading", {0.0f, 0.0f}, {kWidth, 300.0f});
  loading->AddComponent<ui::Image>();
  view->_loadingView = loading;
  engine::GameObject* content = UiChild(root, "ProfileContent", {0.0f, 0.0f}, {kWidth, 2000.0f});
  view->_profileContainer = content;
  view->_profilePicture =
      UiChild(*content, "ProfilePicture", {-420.0f, 900.0f}, {160.0f, 160.0f})->AddComponent<ui::Image>();
  view->_name = UiLabel(*content, "ProfileName", {0.0f, 940.0f}, {600.0f, 80.0f});
  engine::GameObject* edit = UiChild(*content, "ProfileEditName", {380.0f, 940.0f}, {90.0f, 90.0f});
  edit->AddComponent<ui::Image>();
  view->_editNameButton = AddButton(*edit);
  view->_earlyAccessBadge = UiChild(*content, "ProfileEarlyAccess", {-420.0f, 780.0f}, {160.0f, 50.0f});
  view->_earlyAccessBadge->AddComponent<ui::Image>();
  // Text and copy button are children of the panel, so hiding it removes both. Their positions are
  // relative to it: the text covers -290 to 170 and the button 210 to 290 within the panel's 300
  // to either side.
  engine::GameObject* idPanel = UiChild(*content, "ProfilePlayerIdPanel", {0.0f, 860.0f}, {600.0f, 60.0f});
  view->_playerIdPanel = idPanel;
  view->_playerIdText = UiLabel(*idPanel, "ProfilePlayerId", {-60.0f, 0.0f}, {460.0f, 60.0f});
  engine::GameObject* copyId = UiChild(*idPanel, "ProfilePlayerIdCopy", {250.0f, 0.0f}, {80.0f, 60.0f});
  copyId->AddComponent<ui::Image>();
  view->_playerIdCopyButton = AddButton(*copyId);
  view->_league = UiLabel(*content, "ProfileLeague", {-200.0f, 760.0f}, {400.0f, 60.0f});
  view->_leagueIcon =
      UiChild(*content, "ProfileLeagueIcon", {-420.0f, 680.0f}, {100.0f, 100.0f})->AddComponent<ui::Image>();
  view->_trophies = UiLabel(*content, "ProfileTrophies", {250.0f, 760.0f}, {400.0f, 60.0f});
  view->_currentCoins = UiLabel(*content, "ProfileCoins", {250.0f, 690.0f}, {400.0f, 60.0f});
  view->_totalCoinsEarned = UiLabel(*content, "ProfileTotalEarned", {250.0f, 620.0f}, {400.0f, 60.0f});
  // One row is built per entry, in the same order, so stats[i] belongs to entries[i]. An empty
  // list gives no rows.
  const std::vector<assets::ProfileStatsEntryAssets>& entries = shared::ProfileStatsEntries();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Even indexes go left and odd ones right, and the integer division i / 2 gives the row. Entry
    // 3 lands at (280, 430) and entry 4 at (-280, 340). Entries 6 and 7 reach y 250, close to the
    // buttons at y 200, so the list has little room to grow.
    const engine::Vector2 at{(i % 2 == 0) ? -280.0f : 280.0f, 520.0f - 90.0f * static_cast<float>(i / 2)};
    view->stats.emplace_back(shared::BuildProfileStatsRow(*content, "ProfileStat" + std::to_string(i), at, entries[i]));
  }
  engine::GameObject* teamStats = UiChild(*content, "ProfileTeamStats", {-380.0f, 200.0f}, {220.0f, 90.0f});
  teamStats->AddComponent<ui::Image>();
  view->_teamStatsButton = AddButton(*teamStats);
  engine::GameObject* copy = UiChild(*content, "ProfileCopyDeck", {400.0f, 200.0f}, {220.0f, 90.0f});
  copy->AddComponent<ui::Image>();
  view->_copyDeckButton = AddButton(*copy);
  engine::GameObject* deckArea = UiChild(*content, "ProfileDeck", {0.0f, -400.0f}, {kWidth, 1100.0f});
  // The deck comes from the team template, which must be registered with the same world. Nothing
  // below uses the result, so a failed instantiation leaves the field empty and the rest of the
  // profile is still built.
  view->_deckView = root.GetWorld().Instantiate<team::DeckView>(team::kDeckViewBuilder, deckArea);
  engine::GameObject* menu = UiChild(*content, "ProfileCopyMenu", {150.0f, 200.0f}, {300.0f, 480.0f});
  menu->AddComponent<ui::Image>();
  view->_copyMenu = ui::RectTransform::Of(*menu);
  // Buttons are 80 high and 90 apart, starting at y 180. Five fit in the menu's 480: the fifth is
  // centred at -180 and ends at -220, while a sixth at -270 would fall outside. Raising the count
  // means a taller menu.
  for (int i = 0; i < kProfileCopyButtons; ++i) {
    engine::GameObject* target =
        UiChild(*menu, "ProfileCopyTo" + std::to_string(i), {0.0f, 180.0f - 90.0f * i}, {260.0f, 80.0f});
    target->AddComponent<ui::Image>();
    // The position in _copyButtons equals the number in the object's name, so the index alone
    // identifies the copy target.
    view->_copyButtons.emplace_back(AddButton(*target));
  }
  engine::GameObject* pasted = UiChild(root, "ProfilePasted", {0.0f, 0.0f}, {700.0f, 160.0f});
  pasted->AddComponent<ui::Image>();
  view->_pasteOverlay = pasted;
  // Sits on the overlay's own object, above the label, so that image and label can be faded as
  // one.
  view->_pasteGroup = pasted->AddComponent<ui::CanvasGroup>();
  view->_pasteLabel = UiLabel(*pasted, "ProfilePastedLabel", {0.0f, 0.0f}, {680.0f, 140.0f});
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
}

// Builds the popup inside one panel: avatar and name on top, then the character, the deck's strip
// and an empty holder for the attribute rows. The rows are created later from the key stored in
// _attributeRowTemplate.
void BuildTeamStatsView(engine::GameObject& root) {
  auto* view = root.AddComponent<ProfileTeamStatsView>();
  engine::GameObject* panel = UiChild(root, "TeamStatsPanel", {0.0f, 0.0f}, {1000.0f, 1800.0f});
  panel->AddComponent<ui::Image>();
  view->_avatarImage =
      UiChild(*panel, "TeamStatsAvatar", {-380.0f, 780.0f}, {140.0f, 140.0f})->AddComponent<ui::Image>();
  engine::GameObject* character = UiChild(*panel, "TeamStatsCharacter", {0.0f, 450.0f}, {500.0f, 500.0f});
  view->_characterGradient = character->AddComponent<framework::widgets::CustomRotatedGradient>();
  view->_characterImage =
      UiChild(*character, "TeamStatsCharacterImage", {0.0f, 0.0f}, {500.0f, 500.0f})->AddComponent<ui::Image>();
  view->_playerName = UiLabel(*panel, "TeamStatsName", {0.0f, 780.0f}, {600.0f, 80.0f});
  engine::GameObject* stats = UiChild(*panel, "TeamStatsDeck", {0.0f, 120.0f}, {900.0f, 120.0f});
  auto* deckStats = stats->AddComponent<team::DeckStatsView>();
  // The background is the only part of the strip's own view that is filled here. The power label
  // on the same strip goes to the popup's view instead, so that view has to write the number.
  deckStats->_mainBackground = stats->AddComponent<ui::Image>();
  view->_deckStats = deckStats;
  view->_deckPower = UiLabel(*stats, "TeamStatsPower", {0.0f, 0.0f}, {400.0f, 100.0f});
  engine::GameObject* holder = UiChild(*panel, "TeamStatsAttributes", {0.0f, -400.0f}, {900.0f, 900.0f});
  auto* layout = holder->AddComponent<ui::VerticalLayoutGroup>();
  // Rows are stacked by the group but keep the size their own template gives them.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  view->_attributesHolder = holder;
  view->_attributeRowTemplate = economy::kUpgradeableAttributeViewBuilder;
  view->_closeButton = AddButton(*UiChild(*panel, "TeamStatsClose", {430.0f, 850.0f}, {110.0f, 110.0f}));
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
}

}  // namespace

// Must run before the world instantiates any of these keys; the hub's tab bar asks for the second
// one by itself. The deck view and the attribute row used above come from the team and economy
// keys, which this function does not register.
void RegisterProfileViewBuilders(engine::World& world) {
  world.RegisterTemplate(kProfilePopupHubViewBuilder, &BuildProfileHubView);
  world.RegisterTemplate(kProfileMenuTabBarItemBuilder, &BuildTabButton);
  world.RegisterTemplate(kProfileViewBuilder, &BuildProfileView);
  world.RegisterTemplate(kProfileTeamStatsViewBuilder, &BuildTeamStatsView);
}

}  // namespace social
