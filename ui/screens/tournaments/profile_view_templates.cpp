// The builders of the tournament profile hub's and the round-end sequence's templates (see view_templates.h).

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sequence_director.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/content_size_scaler.h"
#include "ui/framework/widgets/ui_item_builders.h"
#include "ui/screens/shared/profile_menu_tab_bar_item_view.h"
#include "ui/screens/shared/profile_stats_item_view.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/deck_view.h"
#include "ui/screens/team/view_templates.h"
#include "ui/screens/tournaments/tournament_profile_tab_view.h"
#include "ui/screens/tournaments/tournament_profile_view.h"
#include "ui/screens/tournaments/tournament_reward_view.h"
#include "ui/screens/tournaments/tournament_round_end_view.h"
#include "ui/screens/tournaments/tournament_timeline_view.h"
#include "ui/screens/tournaments/tournament_transition_view.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {

namespace {

using shared::AddButton;
using shared::UiChild;
using shared::UiLabel;

constexpr float kWidth = 1125.0f;
// The button's root and its label both take this size, so the label fills the button. Three
// buttons in a row need 1080 of the holder's 1125 before any spacing.
constexpr engine::Vector2 kTabButtonSize{360.0f, 64.0f};

// Builds the hub with its loading and loaded parts as separate children of the root, so that one
// can be shown while the other is hidden. Name, trophies, picture, tabs and tab content all hang
// from the loaded part and disappear with it.
void BuildProfileView(engine::GameObject& root) {
  auto* view = root.AddComponent<TournamentProfileView>();
  root.AddComponent<ui::Image>()->SetColor(engine::Color32{16, 24, 60, 255}.ToColor());
  engine::GameObject* loading = UiChild(root, "TournamentProfileLoading", {0.0f, 0.0f}, {kWidth, 400.0f});
  loading->AddComponent<ui::Image>();
  view->_loadingHolder = loading;
  engine::GameObject* loaded = UiChild(root, "TournamentProfileLoaded", {0.0f, 0.0f}, {kWidth, 2436.0f});
  view->_loadedHolder = loaded;
  view->_playerName = UiLabel(*loaded, "TournamentProfileName", {0.0f, 1050.0f}, {700.0f, 90.0f});
  view->_playerTrophies = UiLabel(*loaded, "TournamentProfileTrophies", {0.0f, 960.0f}, {300.0f, 70.0f});
  view->_playerImage =
      UiChild(*loaded, "TournamentProfilePicture", {-420.0f, 1000.0f}, {160.0f, 160.0f})->AddComponent<ui::Image>();
  engine::GameObject* tabs = UiChild(*loaded, "TournamentProfileTabs", {0.0f, 850.0f}, {kWidth, 80.0f});
  auto* layout = tabs->AddComponent<ui::HorizontalLayoutGroup>();
  // Child control is off for both axes, so the group only places the buttons and they keep the 360
  // by 64 that their own template gives them.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  view->_tabsHolder = tabs;
  // The view receives the template's key, not a button. RegisterProfileViewBuilders ties that key
  // to BuildTabButton, and without that registration the hub has nothing to instantiate for its
  // row.
  view->_tabButtonTemplate = kTournamentProfileTabButtonBuilder;
  view->_tabsContentHolder = UiChild(*loaded, "TournamentProfileContent", {0.0f, -150.0f}, {kWidth, 1900.0f});
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
  // The close button hangs from the root, not from the loaded part, so hiding either part leaves
  // it in place.
  view->_closeButton = AddButton(*UiChild(root, "TournamentProfileClose", {470.0f, 1120.0f}, {110.0f, 110.0f}));
}

// Builds one button of the hub's tab row. Rectangle, picture and button sit on the root itself, so
// the whole 360 by 64 area is the button; only the label is a child.
void BuildTabButton(engine::GameObject& root) {
  auto* view = root.AddComponent<shared::ProfileMenuTabBarItemView>();
  view->_rectTransform = shared::UiRect(root, kTabButtonSize);
  view->_image = root.AddComponent<ui::Image>();
  view->_button = AddButton(root);
  root.SetName("TournamentProfileTabButton");
  view->_label = UiLabel(root, "TournamentProfileTabButtonLabel", {0.0f, 0.0f}, kTabButtonSize);
}

// Builds a tab whose root carries four layers in this order: loading picture, content, copy
// tooltip and paste confirmation. The last two are children of the root, not of the content, so
// they lie over it and do not depend on the content being shown.
void BuildProfileTabView(engine::GameObject& root) {
  shared::UiRect(root, {kWidth, 1900.0f});
  auto* view = root.AddComponent<TournamentProfileTabView>();
  engine::GameObject* loadingView = UiChild(root, "ProfileTabLoading", {0.0f, 0.0f}, {kWidth, 300.0f});
  loadingView->AddComponent<ui::Image>();
  view->_loadingView = loadingView;
  engine::GameObject* content = UiChild(root, "ProfileTabContent", {0.0f, 0.0f}, {kWidth, 1900.0f});
  view->_profileContainer = content;
  view->_leagueLabel = UiLabel(*content, "ProfileTabLeagueLabel", {-300.0f, 880.0f}, {400.0f, 60.0f});
  view->_league = UiLabel(*content, "ProfileTabLeague", {-300.0f, 820.0f}, {400.0f, 60.0f});
  view->_leagueIcon =
      UiChild(*content, "ProfileTabLeagueIcon", {-480.0f, 840.0f}, {100.0f, 100.0f})->AddComponent<ui::Image>();
  view->_currentCoinsLabel = UiLabel(*content, "ProfileTabCoinsLabel", {250.0f, 880.0f}, {400.0f, 60.0f});
  view->_currentCoins = UiLabel(*content, "ProfileTabCoins", {250.0f, 820.0f}, {400.0f, 60.0f});
  view->_totalCoinsEarnedLabel = UiLabel(*content, "ProfileTabTotalEarnedLabel", {250.0f, 740.0f}, {400.0f, 60.0f});
  view->_totalCoinsEarned = UiLabel(*content, "ProfileTabTotalEarned", {250.0f, 680.0f}, {400.0f, 60.0f});
  view->_statsLabel = UiLabel(*content, "ProfileTabStatsLabel", {0.0f, 600.0f}, {900.0f, 60.0f});
  const std::vector<assets::ProfileStatsEntryAssets>& entries = shared::ProfileStatsEntries();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Two columns, filled left to right and then down; i / 2 is an integer division and gives the
    // row. Entry 0 goes to (-280, 520), entry 1 to (280, 520), entry 5 to (280, 340). Eight
    // entries end at 250; a ninth would stand at 160, past the team label at 200.
    const engine::Vector2 at{(i % 2 == 0) ? -280.0f : 280.0f, 520.0f - 90.0f * static_cast<float>(i / 2)};
    // Rows are appended in entry order, so stats[i] belongs to entries[i]; filling the rows by
    // index depends on this.
    view->stats.emplace_back(shared::BuildProfileStatsRow(*content, "ProfileStat" + std::to_string(i), at, entries[i]));
  }
  view->_playerTeamLabel = UiLabel(*content, "ProfileTabTeamLabel", {-200.0f, 200.0f}, {600.0f, 60.0f});
  engine::GameObject* copy = UiChild(*content, "ProfileTabCopy", {400.0f, 200.0f}, {220.0f, 90.0f});
  view->_copyDeckButton = AddButton(*copy);
  view->_copyDeckLabel = UiLabel(*copy, "ProfileTabCopyLabel", {0.0f, 0.0f}, {220.0f, 90.0f});
  engine::GameObject* deckArea = UiChild(*content, "ProfileTabDeck", {0.0f, -400.0f}, {kWidth, 1100.0f});
  // The deck view comes from a template of its own, which the register functions below do not add.
  // It must be registered in the same world before a tab is built.
  view->_deckView = root.GetWorld().Instantiate<team::DeckView>(team::kDeckViewBuilder, deckArea);
  // The tooltip over a touch catcher covering the tab.
  engine::GameObject* tooltip = UiChild(root, "ProfileTabCopyTooltipContainer", {0.0f, 0.0f}, {kWidth, 1900.0f});
  view->_copyDeckTooltipContainer = tooltip;
  // The catcher is created before the bubble, so the bubble lies above it: taps on the copy
  // targets reach their buttons, and taps beside the bubble land on the catcher.
  engine::GameObject* block = UiChild(*tooltip, "ProfileTabCopyBlock", {0.0f, 0.0f}, {kWidth, 1900.0f});
  // Zero alpha keeps the tab visible beneath the catcher.
  block->AddComponent<ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  view->_inputBlock = AddButton(*block);
  engine::GameObject* bubble = UiChild(*tooltip, "ProfileTabCopyTooltip", {150.0f, 200.0f}, {300.0f, 560.0f});
  bubble->AddComponent<ui::Image>();
  view->_copyDeckTooltipRect = ui::RectTransform::Of(*bubble);
  view->_pasteDeckLabel = UiLabel(*bubble, "ProfileTabPasteLabel", {0.0f, 240.0f}, {280.0f, 60.0f});
  for (int i = 0; i < kProfileCopyTargets; ++i) {
    const std::string name = "ProfileTabCopyTo" + std::to_string(i);
    // Targets stand 90 apart and are 80 high, which leaves a gap of 10: target 0 at 160, target 1
    // at 70, target 2 at -20.
    engine::GameObject* target = UiChild(*bubble, name, {0.0f, 160.0f - 90.0f * i}, {260.0f, 80.0f});
    // Button and label are appended in the same pass, so one index means the same target in both
    // lists.
    view->_copyTeamButtons.emplace_back(AddButton(*target));
    view->_copyTeamButtonLabels.emplace_back(UiLabel(*target, name + "Label", {0.0f, 0.0f}, {260.0f, 80.0f}));
  }
  engine::GameObject* pasted = UiChild(root, "ProfileTabPasted", {0.0f, 0.0f}, {700.0f, 160.0f});
  pasted->AddComponent<ui::Image>();
  view->_pasteConfirmationOverlay = pasted;
  // The group gives the confirmation's picture and label one shared alpha, so they can fade
  // together.
  view->_pasteConfirmationGroup = pasted->AddComponent<ui::CanvasGroup>();
  view->_pasteConfirmationLabel = UiLabel(*pasted, "ProfileTabPastedLabel", {0.0f, 0.0f}, {680.0f, 140.0f});
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
}

}  // namespace

// One call covers the hub's three templates and, through RegisterRoundEndViewBuilders, the three
// of the round-end sequence. The builders are handed over as function pointers and none of them
// runs here.
void RegisterProfileViewBuilders(engine::World& world) {
  world.RegisterTemplate(kTournamentProfileViewBuilder, &BuildProfileView);
  world.RegisterTemplate(kTournamentProfileTabButtonBuilder, &BuildTabButton);
  world.RegisterTemplate(kTournamentProfileTabViewBuilder, &BuildProfileTabView);
  RegisterRoundEndViewBuilders(world);
}

}  // namespace tournaments

namespace tournaments {

namespace {

// The unnamed namespaces of this file are one and the same scope, so a second kWidth here would be
// a redefinition; the two widths are equal but must be changed separately.
constexpr float kRoundEndWidth = 1125.0f;
constexpr double kRewardBagAnimationSeconds = 1.5;

void BuildRoundEndView(engine::GameObject& root) {
  auto* view = root.AddComponent<TournamentRoundEndView>();
  view->_leagueName = shared::UiLabel(root, "RoundEndTitle", {0.0f, 1050.0f}, {1000.0f, 100.0f});
  view->_leagueIcon =
      shared::UiChild(root, "RoundEndLeagueIcon", {0.0f, 900.0f}, {160.0f, 160.0f})->AddComponent<ui::Image>();
  // The three outcome marks share one place and size, so showing more than one at a time would
  // overlap them. The builder does not choose between them.
  view->_qualified = shared::UiChild(root, "RoundEndQualified", {0.0f, 760.0f}, {900.0f, 100.0f});
  view->_disqualified = shared::UiChild(root, "RoundEndDisqualified", {0.0f, 760.0f}, {900.0f, 100.0f});
  view->_final = shared::UiChild(root, "RoundEndFinal", {0.0f, 760.0f}, {900.0f, 100.0f});
  engine::GameObject* area = shared::UiChild(root, "RoundEndRankingArea", {0.0f, 0.0f}, {kRoundEndWidth, 1200.0f});
  // The ranking list is instantiated from another template, so that one must be registered before
  // a round-end view is built.
  view->_rankingScroll = root.GetWorld().Instantiate<TournamentRankingScrollView>(kTournamentRankingListBuilder, area);
  view->_continueButton =
      shared::AddButton(*shared::UiChild(root, "RoundEndContinue", {0.0f, -1000.0f}, {500.0f, 140.0f}));
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
}

// Stacks the bag's layers in creation order: the glow, the flat picture, then the 3D scene.
// Picture and scene share the same centre and the same 600 by 600 size, so a change to one needs
// the same change to the other.
void BuildRewardView(engine::GameObject& root) {
  shared::UiRect(root, {kRoundEndWidth, 2436.0f});
  auto* view = root.AddComponent<TournamentRewardView>();
  view->_rank = shared::UiLabel(root, "RewardRank", {0.0f, 700.0f}, {1000.0f, 140.0f});
  view->_glow = shared::UiChild(root, "RewardGlow", {0.0f, 0.0f}, {900.0f, 900.0f})->AddComponent<ui::Image>();
  view->_glow->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
  view->_bagImage = shared::UiChild(root, "RewardBag", {0.0f, 0.0f}, {600.0f, 600.0f})->AddComponent<ui::Image>();
  // The bag's 3D model with its scene's animation, rendered over the picture.
  engine::GameObject* scene = shared::UiChild(root, "RewardBagScene", {0.0f, 0.0f}, {600.0f, 600.0f});
  auto* bag = scene->AddComponent<framework::widgets::UITournamentBagBuilder>();
  bag->bagContainer = shared::UiChild(*scene, "RewardBagContainer", {0.0f, 0.0f}, {600.0f, 600.0f});
  // The model's frame follows the scene's rectangle, in proportion.
  scene->AddComponent<framework::widgets::ContentSizeScaler>()->_preserveAspectRatio = true;
  auto* director = scene->AddComponent<ui::SequenceDirector>();
  auto animation = std::make_shared<ui::SequenceAsset>();
  animation->name = "RewardBagAnimation";
  animation->duration = kRewardBagAnimationSeconds;
  // Name and duration are filled in before this line because the pointer is given away here;
  // `animation` must not be used afterwards.
  director->SetAsset(std::move(animation));
  // The bag gets the same director that holds the 1.5 second sequence, so both must stay on this
  // scene.
  bag->director = director;
  view->_bag = bag;
  view->_toPaintLabels.emplace_back(shared::UiLabel(root, "RewardTitle", {0.0f, 900.0f}, {1000.0f, 100.0f}));
  view->_claimButton = shared::AddButton(*shared::UiChild(root, "RewardClaim", {0.0f, -900.0f}, {500.0f, 140.0f}));
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
}

// Builds the background first and the header after it, so the header lies on top.
void BuildTransitionView(engine::GameObject& root) {
  auto* view = root.AddComponent<TournamentTransitionView>();
  view->_background =
      shared::UiChild(root, "TransitionBackground", {0.0f, 0.0f}, {kRoundEndWidth, 2436.0f})->AddComponent<ui::Image>();
  // The header and its timeline proxy are used below without a null check, so
  // BuildTournamentHeader must supply both.
  TournamentHeaderView* header = BuildTournamentHeader(root);
  // The sequence gives the header no rounds: an unset timeline would show every layout at once, blank.
  header->_timelineProxy->GetGameObject().SetActive(false);
  // Here the effect player sits on the header's own object and is the header's field, unlike the
  // other views of the sequence, which carry theirs on the root.
  header->_transitionEnter = header->GetGameObject().AddComponent<framework::effects::FxActionPlayer>();
  view->_headerView = header;
}

}  // namespace

void RegisterRoundEndViewBuilders(engine::World& world) {
  world.RegisterTemplate(kTournamentRoundEndViewBuilder, &BuildRoundEndView);
  world.RegisterTemplate(kTournamentRewardViewBuilder, &BuildRewardView);
  world.RegisterTemplate(kTournamentTransitionViewBuilder, &BuildTransitionView);
}

}  // namespace tournaments
