// The view builders of the sign-up screen with its league cells, of the rules popup and of the loading screen.

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournament_loading_view_controller.h"
#include "ui/screens/tournaments/tournament_rules_view_controller.h"
#include "ui/screens/tournaments/tournament_sign_up_view.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {

namespace {

using shared::BindPress;
using shared::UiChild;
using shared::UiLabel;

// Places the child at the parent's origin and hands back the Image component instead of the
// object, so the result can go straight into a view field. It sets only name and size; no sprite
// is assigned here.
ui::Image* UiImage(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
  return UiChild(parent, name, {0.0f, 0.0f}, size)->AddComponent<ui::Image>();
}

// Splits the cell into two subtrees of equal size, one for an active and one for a blocked league,
// each with its own image. The selection frames, name and button sit on the root, so switching
// subtrees leaves them alone.
void BuildLeagueCell(engine::GameObject& root) {
  shared::UiRect(root, {200.0f, 220.0f});
  auto* cell = root.AddComponent<TournamentLeagueViewCell>();
  engine::GameObject* active = UiChild(root, "SignUpLeagueActive", {0.0f, 0.0f}, {200.0f, 220.0f});
  engine::GameObject* blocked = UiChild(root, "SignUpLeagueBlocked", {0.0f, 0.0f}, {200.0f, 220.0f});
  // The cell keeps the two subtree objects themselves, so toggling one takes its league image
  // along with it.
  cell->_active = active;
  cell->_blocked = blocked;
  cell->_leagueImage = UiImage(*active, "SignUpLeagueImage", {160.0f, 160.0f});
  cell->_leagueImageBlocked = UiImage(*blocked, "SignUpLeagueImageBlocked", {160.0f, 160.0f});
  cell->_selected = UiImage(root, "SignUpLeagueSelected", {200.0f, 220.0f});
  cell->_deselected = UiImage(root, "SignUpLeagueDeselected", {200.0f, 220.0f});
  cell->_leagueName = UiLabel(root, "SignUpLeagueName", {0.0f, -90.0f}, {200.0f, 40.0f});
  BindPress(shared::AddButton(root), cell, &TournamentLeagueViewCell::OnClicked);
}

// Builds the whole screen and wires each piece into the view's fields. The header comes first
// because the view borrows its timeline proxy from it.
void BuildSignUpView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<TournamentSignUpView>();
  view->_headerView = BuildTournamentHeader(root);
  // Reads through the field set just above, so the two lines can't be swapped. Header and view
  // then refer to the same proxy.
  view->_timelineProxy = view->_headerView->_timelineProxy;

  // No cells are created here: the selector only receives the template key and the parent to use.
  // Spacing aside, the 1125-wide row holds five 200-wide cells (1000), while a sixth would need
  // 1200.
  engine::GameObject* leagues = UiChild(root, "SignUpLeagues", {0.0f, 500.0f}, {1125.0f, 240.0f});
  auto* selector = leagues->AddComponent<TournamentLeagueSelectorView>();
  leagues->AddComponent<ui::HorizontalLayoutGroup>();
  selector->_rootTransform = leagues;
  selector->_cellTemplate = kTournamentLeagueCellBuilder;
  view->_leagueSelector = selector;

  engine::GameObject* blocker = UiChild(root, "SignUpBlocker", {0.0f, 360.0f}, {1000.0f, 80.0f});
  auto* blockerView = blocker->AddComponent<TournamentBlockerView>();
  blockerView->_text = UiLabel(*blocker, "SignUpBlockerText", {0.0f, 0.0f}, {1000.0f, 80.0f});
  // The blocker starts hidden together with its label. The view still holds a reference to it, so
  // it can be shown later.
  blocker->SetActive(false);
  view->_blockedLeague = blockerView;

  view->_entryFee = UiLabel(root, "SignUpEntryFee", {-300.0f, 260.0f}, {300.0f, 60.0f});
  view->_entryFeeCoinIcon = UiChild(root, "SignUpEntryFeeCoin", {-100.0f, 260.0f}, {60.0f, 60.0f});
  view->_capLevel = UiLabel(root, "SignUpCapLevel", {300.0f, 260.0f}, {300.0f, 60.0f});
  view->_matchRegistrationFee = UiLabel(root, "SignUpMatchFee", {-300.0f, 180.0f}, {300.0f, 60.0f});
  view->_matchReward = UiLabel(root, "SignUpMatchReward", {300.0f, 180.0f}, {300.0f, 60.0f});
  view->_timeLeft = UiLabel(root, "SignUpTimeLeft", {0.0f, 100.0f}, {900.0f, 60.0f});

  engine::GameObject* prizes = UiChild(root, "SignUpPrizesPage", {0.0f, -400.0f}, {1125.0f, 900.0f});
  // Instantiates a nested template, so its key must already be registered with the world when this
  // builder runs. RegisterSignUpViewBuilders does not register this one.
  engine::GameObject* list = root.GetWorld().Instantiate(kTournamentPrizeListBuilder, prizes);
  view->_rewardsScroll = list->GetComponent<TournamentPrizeScrollView>();

  // These four containers share one position and size, so showing two at once would overlay them.
  // None is deactivated here, which leaves choosing the visible one to later code.
  view->_signUpContainer = UiChild(root, "SignUpOpen", {0.0f, -950.0f}, {1125.0f, 300.0f});
  view->_teaserContainer = UiChild(root, "SignUpTeaser", {0.0f, -950.0f}, {1125.0f, 300.0f});
  view->_closedForRegistrationContainer = UiChild(root, "SignUpClosed", {0.0f, -950.0f}, {1125.0f, 300.0f});
  view->_finishedContainer = UiChild(root, "SignUpFinished", {0.0f, -950.0f}, {1125.0f, 300.0f});
  engine::GameObject* toOpen = UiChild(*view->_teaserContainer, "SignUpTimeToOpen", {0.0f, 0.0f}, {900.0f, 80.0f});
  view->_timeToOpenRegistration = toOpen;
  view->_timeToOpenRegistrationText = UiLabel(*toOpen, "SignUpTimeToOpenText", {0.0f, 0.0f}, {900.0f, 80.0f});

  engine::GameObject* open = view->_signUpContainer.Get();
  framework::widgets::AnimatedButton* button = shared::UiButton(*open, "SignUpButton", {0.0f, 0.0f}, {500.0f, 160.0f});
  BindPress(button, view, &TournamentSignUpView::ClickedSignUp);
  view->_signUpButton = button;
  // The group sits on the container rather than the button, so it also covers the fee label and
  // coin nested inside the button.
  view->_signUpCanvas = open->AddComponent<ui::CanvasGroup>();
  view->_entryFeeButtonText = UiLabel(button->GetGameObject(), "SignUpFeeButtonText", {0.0f, 0.0f}, {400.0f, 80.0f});
  view->_entryFeeButtonCoinIcon =
      UiChild(button->GetGameObject(), "SignUpFeeButtonCoin", {200.0f, 0.0f}, {60.0f, 60.0f});
  // Parented to the root, not to the sign-up container, so the rules stay reachable when that
  // container is hidden.
  BindPress(shared::UiButton(root, "SignUpRules", {480.0f, 560.0f}, {100.0f, 100.0f}), view,
            &TournamentSignUpView::ClickedRules);
}

// One row entry of the rules table; BuildRulesView passes the same template for both the name and
// the value column.
void BuildTableCell(engine::GameObject& root) {
  shared::UiRect(root, {400.0f, 80.0f});
  auto* cell = root.AddComponent<TournamentTableCellView>();
  cell->_cellText = UiLabel(root, "RulesCellText", {0.0f, 0.0f}, {400.0f, 80.0f});
}

// The root takes the canvas reference resolution, while the content hangs under a smaller panel.
// Both are needed separately by the enter transition at the end.
void BuildRulesView(engine::GameObject& root) {
  shared::UiRect(root, framework::MainCanvasView::kReferenceResolution);
  auto* view = root.AddComponent<TournamentRulesView>();
  engine::GameObject* panel = UiChild(root, "RulesPanel", {0.0f, 0.0f}, {1000.0f, 1600.0f});
  panel->AddComponent<ui::Image>();
  view->_roundDescriptionLabel = UiLabel(*panel, "RulesRounds", {0.0f, 650.0f}, {900.0f, 80.0f});
  // The columns are 420 wide at -220 and 220. Measured from their centres they span -430 to -10
  // and 10 to 430, leaving a gap of 20. Each column lays out its own children, so a name lines up
  // with its value only if both receive their cells in the same order and number.
  engine::GameObject* names = UiChild(*panel, "RulesNames", {-220.0f, 200.0f}, {420.0f, 600.0f});
  names->AddComponent<ui::VerticalLayoutGroup>();
  engine::GameObject* values = UiChild(*panel, "RulesValues", {220.0f, 200.0f}, {420.0f, 600.0f});
  values->AddComponent<ui::VerticalLayoutGroup>();
  view->_tableLeftCollum = names;
  view->_tableRightCollum = values;
  view->_tableDescriptionCell = kTournamentTableCellBuilder;
  view->_tableValueCell = kTournamentTableCellBuilder;
  engine::GameObject* zone = root.GetWorld().Instantiate(kTournamentQualificationZoneRowBuilder, panel);
  // Gives the instance a name specific to this popup in place of the one it got from the shared
  // template.
  zone->SetName("RulesQualification");
  view->_qualificationZoneCell = zone->GetComponent<TournamentQualificationZoneCellView>();
  BindPress(shared::UiButton(*panel, "RulesFaq", {0.0f, -500.0f}, {450.0f, 120.0f}), view,
            &TournamentRulesView::OnOpenFAQClick);
  BindPress(shared::UiButton(*panel, "RulesClose", {430.0f, 730.0f}, {110.0f, 110.0f}), view,
            &TournamentRulesView::OnClose);
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "RulesEnter");
}

// Only wires the texts and the character image. No press handler is bound, so this view gives the
// player no control of its own.
void BuildLoadingView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<TournamentLoadingView>();
  view->_header = UiLabel(root, "LoadingHeader", {0.0f, 700.0f}, {900.0f, 80.0f});
  view->_title = UiLabel(root, "LoadingTitle", {0.0f, 600.0f}, {900.0f, 80.0f});
  view->_message = UiLabel(root, "LoadingMessage", {0.0f, 500.0f}, {900.0f, 160.0f});
  view->_character = UiImage(root, "LoadingCharacter", {600.0f, 800.0f});
}

}  // namespace

// Ties each template key to its builder. The builders are local to this source file, so other code
// reaches them through the world by key. The sign-up and rules views hand on the league and table
// cell keys, so those must be registered before any cell is instantiated.
void RegisterSignUpViewBuilders(engine::World& world) {
  world.RegisterTemplate(kTournamentLeagueCellBuilder, &BuildLeagueCell);
  world.RegisterTemplate(kTournamentSignUpViewBuilder, &BuildSignUpView);
  world.RegisterTemplate(kTournamentTableCellBuilder, &BuildTableCell);
  world.RegisterTemplate(kTournamentRulesViewBuilder, &BuildRulesView);
  world.RegisterTemplate(kTournamentLoadingViewBuilder, &BuildLoadingView);
}

}  // namespace tournaments
