// The view builders of the scorecard's round card with its cells, rows and dividers, and of the tournament screen.

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournament_scorecard_holder_view_controller.h"
#include "ui/screens/tournaments/tournament_scorecard_view.h"
#include "ui/screens/tournaments/tournament_timeline_view.h"
#include "ui/screens/tournaments/tournament_view.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {

namespace {

using shared::UiChild;
using shared::UiLabel;

// A card row is as high as one cell, and a row of kCardWidth has room for ten cells of 100 before
// any spacing.
constexpr engine::Vector2 kCellSize{100.0f, 140.0f};
// The play row and the fee row under it sit above the hub's tab bar, which takes the taps on the screen's bottom
// kTabBarHeight (the buttons are 140 high, the labels 50).
constexpr float kPlayRowY = -860.0f;
// Both rows are placed under "TournamentLoaded", which is centred on the root at full size, so
// these values are also offsets from the screen's centre.
constexpr float kFeeRowY = -960.0f;
// With a reference height of 2436 the screen's bottom is at -1218. The labels' lower edge is -960
// - 25 = -985, which leaves 233 units, so the build fails once the tab bar is that high or higher.
static_assert(kFeeRowY - 25.0f > main_hub::kTabBarHeight - framework::MainCanvasView::kReferenceResolution.y / 2.0f,
              "the fee row lies under the hub's tab bar");
// The buttons' lower edge is -860 - 70 = -930 and the labels' upper edge is -960 + 25 = -935, a
// gap of 5. The 70 and 25 are half heights written by hand: a change to the size in ViewButton or
// to the fee labels has to be repeated here.
static_assert(kPlayRowY - 70.0f > kFeeRowY + 25.0f, "the play row covers the fee row");
constexpr float kCardWidth = 1000.0f;

// Shared by the five cell templates, which differ only in `color`. The single bottom label and the
// holder of the two scores occupy the same area, so they are alternatives; both are built active
// and the cell component has to pick one.
void BuildCell(engine::GameObject& root, engine::Color32 color) {
  shared::UiRect(root, kCellSize);
  auto* cell = root.AddComponent<ScorecardCellView>();
  cell->_cellBackground = root.AddComponent<ui::Image>();
  cell->_cellBackground->SetColor(color.ToColor());
  cell->_lightAlpha = 0.6f;
  cell->_topLabel = UiLabel(root, "ScorecardCellTop", {0.0f, 40.0f}, {100.0f, 50.0f});
  cell->_bottomSingleLabel = UiLabel(root, "ScorecardCellBottom", {0.0f, -30.0f}, {100.0f, 50.0f});
  engine::GameObject* scores = UiChild(root, "ScorecardCellScores", {0.0f, -30.0f}, {100.0f, 80.0f});
  cell->_doubleLabelHolder = scores;
  // Relative to the holder, the two labels of 40 exactly fill its height of 80. In the cell their
  // centres lie at -10 and -50.
  cell->_scoreTopLabel = UiLabel(*scores, "ScorecardCellPlayer", {0.0f, 20.0f}, {100.0f, 40.0f});
  cell->_scoreBottomLabel = UiLabel(*scores, "ScorecardCellOpponent", {0.0f, -20.0f}, {100.0f, 40.0f});
}

// The row is empty: its cells are instantiated under it by the card, and the layout group puts
// them side by side.
void BuildRow(engine::GameObject& root) {
  shared::UiRect(root, {kCardWidth, kCellSize.y});
  root.AddComponent<ui::HorizontalLayoutGroup>();
}

void BuildDivider(engine::GameObject& root) {
  shared::UiRect(root, {kCardWidth, 4.0f});
  root.AddComponent<ui::Image>();
}

// All tags take the same spot at the card's upper right and start hidden, so no more than one of
// them should be shown at a time.
engine::GameObject* Tag(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* tag = UiChild(parent, name, {380.0f, 120.0f}, {200.0f, 60.0f});
  tag->AddComponent<ui::Image>();
  tag->SetActive(false);
  return tag;
}

// Builds the fixed frame of the card and hands the component the names of the templates for its
// variable part, the rows, cells and dividers, which belong under the centre. Those names are
// resolved later, so they must be registered before a card is filled.
void BuildScorecard(engine::GameObject& root) {
  shared::UiRect(root, {kCardWidth, 560.0f});
  auto* card = root.AddComponent<TournamentScorecardView>();
  root.AddComponent<ui::Image>();
  card->_cardTitle = UiLabel(root, "ScorecardTitle", {-200.0f, 230.0f}, {560.0f, 60.0f});
  card->_cardRoudDatesLabel = UiLabel(root, "ScorecardDates", {-200.0f, 180.0f}, {560.0f, 40.0f});
  card->_qualifiedTag = Tag(root, "ScorecardQualified");
  card->_disqualifiedTag = Tag(root, "ScorecardDisqualified");
  card->_soonTag = Tag(root, "ScorecardSoon");
  // The height of 420 equals three rows of 140, without the dividers. The area runs from y -270 to
  // 150, just under the dates, whose lower edge is 160.
  engine::GameObject* center = UiChild(root, "ScorecardCenter", {0.0f, -60.0f}, {kCardWidth, 420.0f});
  center->AddComponent<ui::VerticalLayoutGroup>();
  card->_cardCenter = center;
  // Covers the card at its full 560, so a change of the card's height has to be made here as well.
  // It is added after the other parts and starts hidden.
  engine::GameObject* fade = UiChild(root, "ScorecardFade", {0.0f, 0.0f}, {kCardWidth, 560.0f});
  fade->AddComponent<ui::Image>();
  fade->SetActive(false);
  card->_fade = fade;
  card->_headerCellTemplate = kScorecardHeaderCellBuilder;
  card->_cellTemplate = kScorecardCellBuilder;
  card->_replacedCellTemplate = kScorecardReplacedCellBuilder;
  card->_highlightedCellTemplate = kScorecardHighlightedCellBuilder;
  card->_totalCellTemplate = kScorecardTotalCellBuilder;
  card->_rowTemplate = kScorecardRowBuilder;
  card->_rowDividerTemplate = kScorecardDividerBuilder;
}

// The round cards are made under the content object, not the root, because the content is what the
// scroll rect moves. The root keeps its size and serves the view as the reference for it.
void BuildScorecardHolder(engine::GameObject& root) {
  shared::UiRect(root, {kCardWidth, 1600.0f});
  auto* view = root.AddComponent<TournamentScorecardHolderView>();
  view->_referenceSize = ui::RectTransform::Of(root);
  engine::GameObject* content = UiChild(root, "ScorecardCards", {0.0f, 0.0f}, {kCardWidth, 1600.0f});
  content->AddComponent<ui::VerticalLayoutGroup>();
  auto* scroll = root.AddComponent<ui::ScrollRect>();
  scroll->SetContent(ui::RectTransform::Of(*content));
  view->_scrollRect = scroll;
  view->_cellsHolder = content;
  view->_cellTemplate = kTournamentScorecardBuilder;
}

// The bar instantiates this once per tab by its template name. At 300 wide, two tabs take 600 of
// the bar's 700.
void BuildTab(engine::GameObject& root) {
  auto* view = root.AddComponent<TournamentTabBarItemView>();
  view->_rectTransform = shared::UiRect(root, {300.0f, 100.0f});
  view->_image = root.AddComponent<ui::Image>();
  view->buttonClick = shared::AddButton(root);
  view->labelName = UiLabel(root, "TournamentTabLabel", {0.0f, 0.0f}, {300.0f, 80.0f});
}

// The panels made here share one area, y -600 to 0, and start hidden. They stand for different
// states of the tournament, so the view shows the one that applies.
engine::GameObject* Panel(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* panel = UiChild(parent, name, {0.0f, -300.0f}, {1000.0f, 600.0f});
  panel->SetActive(false);
  return panel;
}

// The click goes through a plain button added to the same object and is forwarded to the scroller
// button's OnClick.
framework::widgets::GenericScrollerButton* ScrollButton(engine::GameObject& parent, const std::string& name, float y) {
  engine::GameObject* object = UiChild(parent, name, {0.0f, y}, {500.0f, 100.0f});
  auto* button = object->AddComponent<framework::widgets::GenericScrollerButton>();
  button->_fixedSizedBg = object->AddComponent<ui::Image>();
  button->_text = UiLabel(*object, name + "Text", {0.0f, 0.0f}, {460.0f, 80.0f});
  // The listener holds a weak reference, so a click that arrives after the component is gone does
  // nothing.
  shared::AddButton(*object)->AddListener([weak = engine::Weak<framework::widgets::GenericScrollerButton>(button)] {
    if (auto* live = weak.Get()) live->OnClick();
  });
  return button;
}

// The method is a template argument, so each button is tied to its handler at compile time and the
// listener captures nothing but a weak reference to the view. If the view is already destroyed,
// the click is dropped. The result is returned as the base button type, which is what the view's
// fields are given.
template <void (TournamentView::*Method)()>
ui::Button* ViewButton(engine::GameObject& parent, TournamentView& view, const std::string& name,
                       engine::Vector2 position) {
  framework::widgets::AnimatedButton* button = shared::UiButton(parent, name, position, {400.0f, 140.0f});
  button->AddListener([weak = engine::Weak<TournamentView>(&view)] {
    if (TournamentView* live = weak.Get()) (live->*Method)();
  });
  return button;
}

// Wires the screen in one pass: the header first, then everything that depends on loaded data
// under "TournamentLoaded". The header, the timeline and the loading mark stay outside that
// object, so hiding it leaves them alone. Unlike the template names stored in other views, the two
// ranking lists and the prize list are instantiated right here, so their builders must be
// registered before this one runs.
void BuildTournamentView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<TournamentView>();
  view->_headerView = BuildTournamentHeader(root);
  // The header owns the timeline proxy; the view keeps a second pointer to the same object, which
  // is why the header has to be built first.
  view->_timelineProxy = view->_headerView->_timelineProxy;

  engine::GameObject* loaded = UiChild(root, "TournamentLoaded", {0.0f, 0.0f}, {1125.0f, 2436.0f});
  view->_loadedPanels.emplace_back(loaded);
  engine::GameObject* loading = UiChild(root, "TournamentLoading", {0.0f, 0.0f}, {300.0f, 300.0f});
  loading->SetActive(false);
  view->_loadingPanel = loading;
  view->_leagueName = UiLabel(*loaded, "TournamentLeagueTitle", {0.0f, 560.0f}, {800.0f, 70.0f});
  view->_leagueIcon =
      UiChild(*loaded, "TournamentLeagueIcon", {-470.0f, 560.0f}, {100.0f, 100.0f})->AddComponent<ui::Image>();
  view->_timeLeft = UiLabel(*loaded, "TournamentTimeLeft", {0.0f, 490.0f}, {800.0f, 60.0f});
  engine::GameObject* tabs = UiChild(*loaded, "TournamentTabs", {0.0f, 400.0f}, {700.0f, 100.0f});
  auto* bar = tabs->AddComponent<TournamentTabBarView>();
  bar->rootPanel = ui::RectTransform::Of(*tabs);
  tabs->AddComponent<ui::HorizontalLayoutGroup>();
  bar->tabTemplate = kTournamentTabBuilder;
  view->_tabBarView = bar;

  engine::GameObject* ranking = UiChild(*loaded, "TournamentRankingPage", {0.0f, -250.0f}, {1125.0f, 1200.0f});
  view->_rankingContent = ranking;
  // The result and its component are used without a check, so the registered template must exist
  // and put a TournamentRankingScrollView on its root. The same holds for the two lists
  // instantiated below.
  engine::GameObject* list = root.GetWorld().Instantiate(kTournamentRankingListBuilder, ranking);
  view->_rankingScroll = list->GetComponent<TournamentRankingScrollView>();
  // Taken from the list's component, so the ranking list's builder has to have set its scroller
  // already.
  view->_rankingEnhancedScroller = view->_rankingScroll->_scroller;
  engine::GameObject* up = root.GetWorld().Instantiate(kTournamentRankingScrollUpListBuilder, ranking);
  view->_rankingScrollUp = up->GetComponent<TournamentRankingScrollUpView>();
  view->_scrollToTop = ScrollButton(*ranking, "TournamentScrollTop", 550.0f);
  // Has the same place as the scroll-to-top button, flush with the page's upper edge (550 + 50 =
  // 600); the one for the player below mirrors it at the lower edge. Showing both upper buttons
  // would stack them.
  view->_scrollToPlayerTop = ScrollButton(*ranking, "TournamentScrollPlayerTop", 550.0f);
  view->_scrollToPlayerBottom = ScrollButton(*ranking, "TournamentScrollPlayerBottom", -550.0f);
  // Fills the same area as the ranking page. Both are built active, so the tabs' logic has to
  // switch one of them off.
  engine::GameObject* prizes = UiChild(*loaded, "TournamentPrizesPage", {0.0f, -250.0f}, {1125.0f, 1200.0f});
  view->_rewardsContent = prizes;
  engine::GameObject* prizeList = root.GetWorld().Instantiate(kTournamentPrizeListBuilder, prizes);
  view->_rewardsScroll = prizeList->GetComponent<TournamentPrizeScrollView>();
  // The view keeps the label's object rather than the label, since it only needs to show or hide
  // the note.
  view->_rewardsDisclaimer =
      &UiLabel(*prizes, "TournamentPrizesDisclaimer", {0.0f, -620.0f}, {1000.0f, 60.0f})->GetGameObject();

  view->_waitingToStartPanel = Panel(*loaded, "TournamentWaitingToStart");
  view->_waitingResultsPanel = Panel(*loaded, "TournamentWaitingResults");
  view->_finishedPanel = Panel(*loaded, "TournamentFinished");
  view->_disqualifiedPanel = Panel(*loaded, "TournamentDisqualified");
  view->_playButton = ViewButton<&TournamentView::ClickedPlay>(*loaded, *view, "TournamentPlay", {0.0f, kPlayRowY});
  view->_playCanvas = view->_playButton->GetGameObject().AddComponent<ui::CanvasGroup>();
  view->_tryAgainButton =
      ViewButton<&TournamentView::ClickedTryAgain>(*loaded, *view, "TournamentTryAgain", {0.0f, kPlayRowY});
  view->_tryAgainCanvas = view->_tryAgainButton->GetGameObject().AddComponent<ui::CanvasGroup>();
  // Try-again lies exactly over the play button, so it starts hidden. Each of the two has its own
  // canvas group and can be dimmed independently.
  view->_tryAgainButton->GetGameObject().SetActive(false);
  view->_entryFee = UiLabel(*loaded, "TournamentEntryFee", {0.0f, kFeeRowY}, {400.0f, 50.0f});
  view->_match = UiLabel(*loaded, "TournamentMatch", {-350.0f, kPlayRowY}, {250.0f, 50.0f});
  view->_capLevel = UiLabel(*loaded, "TournamentCapLevel", {350.0f, kFeeRowY}, {250.0f, 50.0f});
  view->_deckButton = ViewButton<&TournamentView::ClickedDeck>(*loaded, *view, "TournamentDeck", {400.0f, kPlayRowY});
  // A child of the deck button, so the picture moves and hides with it.
  view->_deckCharacterImage =
      UiChild(view->_deckButton->GetGameObject(), "TournamentDeckCharacter", {0.0f, 0.0f}, {120.0f, 120.0f})
          ->AddComponent<ui::Image>();
  view->_deckBg = view->_deckButton->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  // The returned button isn't kept: the view has no field for it, and the click is already wired.
  ViewButton<&TournamentView::ClickedRules>(*loaded, *view, "TournamentRules", {480.0f, 560.0f});
}

// A round of a layout: "<prefix>" with its background, "<prefix>Name", "<prefix>Period" and "<prefix>Active".
TournamentTimelineView::TimelineItemRound BuildTimelineItem(engine::GameObject& parent, const std::string& prefix,
                                                            float x, metagame::TournamentRoundType type) {
  // The width of 340 fits the three-round layout, where rounds stand 350 apart, and leaves 10
  // between neighbours.
  engine::GameObject* object = UiChild(parent, prefix, {x, 0.0f}, {340.0f, 100.0f});
  auto* item = object->AddComponent<TournamentTimelineItemView>();
  item->_background = object->AddComponent<ui::Image>();
  item->_name = UiLabel(*object, prefix + "Name", {0.0f, 20.0f}, {320.0f, 40.0f});
  item->_period = UiLabel(*object, prefix + "Period", {0.0f, -25.0f}, {320.0f, 40.0f});
  engine::GameObject* active = UiChild(*object, prefix + "Active", {0.0f, 0.0f}, {340.0f, 100.0f});
  item->_activeImage = active->AddComponent<ui::Image>();
  // Only the mark's object is switched off; the item keeps its image, so showing the mark means
  // activating that image's object.
  active->SetActive(false);
  return {item, type, {}};
}

// The layout of a `rounds`-round tournament, "TournamentTimeline<rounds>Rounds": its rail, its rounds
// ("...Round<n>") and its flags ("TournamentFlag<type>", "TournamentFlag<type>2Rounds" in the two-round one).
TournamentTimelineCollection BuildTimelineLayout(engine::GameObject& timeline, int rounds) {
  using metagame::TournamentRoundType;
  using Flag = TournamentTimelineCollection::FlagType;
  const std::string name = "TournamentTimeline" + std::to_string(rounds) + "Rounds";
  engine::GameObject* layout = UiChild(timeline, name, {0.0f, 0.0f}, {1125.0f, 100.0f});
  auto* view = layout->AddComponent<TournamentTimelineView>();
  view->_rail = UiChild(*layout, name + "Rail", {0.0f, 0.0f}, {1050.0f, 8.0f})->AddComponent<ui::Image>();
  // The order of this list is the order from left to right, and the index also numbers the names.
  // Three rounds give Qualification, Intermediate, Final; any other count is treated as two
  // rounds, although the layout's name takes the number as passed.
  std::vector<TournamentRoundType> types{TournamentRoundType::Qualification, TournamentRoundType::Final};
  if (rounds == 3) types.insert(types.begin() + 1, TournamentRoundType::Intermediate);
  const float step = 1050.0f / static_cast<float>(types.size());
  for (size_t i = 0; i < types.size(); ++i) {
    // The rail of 1050 is cut into equal parts and each round sits in the middle of its part.
    // Three rounds have a step of 350 and stand at -350, 0 and 350; two have a step of 525 and
    // stand at -262.5 and 262.5.
    const float x = -525.0f + step * (static_cast<float>(i) + 0.5f);
    view->_roundItems.push_back(BuildTimelineItem(*layout, name + "Round" + std::to_string(i), x, types[i]));
  }
  TournamentTimelineCollection collection;
  collection.phasesNumber = rounds == 3 ? TournamentTimelineCollection::PhasesNumber::Phases3
                                        : TournamentTimelineCollection::PhasesNumber::Phases2;
  collection.timelineView = view;
  std::vector<std::pair<Flag, const char*>> flags{
      {Flag::EntryOver, "EntryOver"}, {Flag::NotQualified, "NotQualified"}, {Flag::Finished, "Finished"}};
  // Three rounds have two points where a player can drop out, so a second flag goes in before
  // Finished: EntryOver, NotQualified, NotQualified2, Finished.
  if (rounds == 3) flags.insert(flags.begin() + 2, {Flag::NotQualified2, "NotQualified2"});
  for (const auto& [type, flagName] : flags) {
    // Flags hang under the timeline, not under the layout, so hiding a layout doesn't hide its
    // flags. Both layouts' flags are therefore siblings, and the "2Rounds" suffix keeps their
    // names distinct. They start hidden in the centre, so they need to be positioned before they
    // are shown.
    engine::GameObject* flag =
        UiChild(timeline, std::string("TournamentFlag") + flagName + (rounds == 3 ? "" : "2Rounds"), {0.0f, 0.0f},
                {60.0f, 60.0f});
    flag->SetActive(false);
    collection.flags.push_back({type, flag, nullptr});
  }
  return collection;
}

}  // namespace

// The timeline is a child of `root`, not of the header object, although the header view points to
// its proxy. The header spans y 700 to 1200 and the timeline 600 to 700, so they touch; moving one
// means moving the other. The logo keeps its default override location here.
TournamentHeaderView* BuildTournamentHeader(engine::GameObject& root) {
  engine::GameObject* header = UiChild(root, "TournamentHeader", {0.0f, 950.0f}, {1125.0f, 500.0f});
  auto* headerView = header->AddComponent<TournamentHeaderView>();
  headerView->_background = header->AddComponent<ui::Image>();
  engine::GameObject* character = UiChild(*header, "TournamentHeaderCharacter", {350.0f, 0.0f}, {300.0f, 400.0f});
  auto* art = character->AddComponent<TournamentCharacter>();
  art->_image = character->AddComponent<ui::Image>();
  art->_imageRect = ui::RectTransform::Of(*character);
  headerView->_character = art;
  TournamentLogoView* logoView = BuildTournamentLogo(*header, "TournamentHeaderLogo", {-150.0f, 0.0f});
  headerView->_logo = logoView;
  // As large as the header and added after its other parts, so that it can cover them all once
  // activated.
  engine::GameObject* mask = UiChild(*header, "TournamentHeaderMask", {0.0f, 0.0f}, {1125.0f, 500.0f});
  mask->AddComponent<ui::Image>();
  mask->SetActive(false);
  headerView->_deactivatedMask = mask;
  engine::GameObject* timeline = UiChild(root, "TournamentTimeline", {0.0f, 650.0f}, {1125.0f, 100.0f});
  auto* proxy = timeline->AddComponent<TournamentTimelineViewProxy>();
  // A layout per round count; the three-round one first.
  proxy->timelineCollection.push_back(BuildTimelineLayout(*timeline, 3));
  // Both layouts are built and left active. Each entry carries its phase count, by which the right
  // one can be chosen.
  proxy->timelineCollection.push_back(BuildTimelineLayout(*timeline, 2));
  headerView->_timelineProxy = proxy;
  return headerView;
}

// Not enough by itself for the tournament screen: BuildTournamentView also instantiates the
// ranking lists and the prize list, which are registered elsewhere. The order of the calls is
// free, as long as all of them are done before the first instantiation.
void RegisterScreenViewBuilders(engine::World& world) {
  world.RegisterTemplate(kTournamentScorecardBuilder, &BuildScorecard);
  // The lambdas adapt BuildCell, which needs a colour, to the one-argument form of a template
  // builder. They capture nothing, so a new kind of cell takes only a name and a colour.
  world.RegisterTemplate(kScorecardHeaderCellBuilder, [](engine::GameObject& r) { BuildCell(r, {30, 40, 90, 255}); });
  world.RegisterTemplate(kScorecardCellBuilder, [](engine::GameObject& r) { BuildCell(r, {50, 70, 160, 255}); });
  world.RegisterTemplate(kScorecardReplacedCellBuilder, [](engine::GameObject& r) {
    BuildCell(r, {200, 60, 60, 255});
  });
  world.RegisterTemplate(kScorecardHighlightedCellBuilder, [](engine::GameObject& r) {
    BuildCell(r, {255, 200, 40, 255});
  });
  world.RegisterTemplate(kScorecardTotalCellBuilder, [](engine::GameObject& r) { BuildCell(r, {20, 30, 70, 255}); });
  world.RegisterTemplate(kScorecardRowBuilder, &BuildRow);
  world.RegisterTemplate(kScorecardDividerBuilder, &BuildDivider);
  world.RegisterTemplate(kTournamentScorecardHolderViewBuilder, &BuildScorecardHolder);
  world.RegisterTemplate(kTournamentTabBuilder, &BuildTab);
  world.RegisterTemplate(kTournamentViewBuilder, &BuildTournamentView);
}

}  // namespace tournaments
