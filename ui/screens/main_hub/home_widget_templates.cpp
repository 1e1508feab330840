/*
 * Builds the home tab's widgets in code instead of loading them from assets. A builder receives a
 * root object, adds the view component, creates the named children and stores them straight in the
 * view's fields, and binds presses to the view's methods, so a view finds its parts without
 * searching for them. RegisterHomeWidgetBuilders files the builders with the world under string
 * names. BuildMainMenuView gets the smaller widgets back by instantiating those names, so the
 * registration has to run before a home tab is built. Positions are offsets from the parent, and
 * parts that stand in for one another are often given the same place.
 */
#include "ui/screens/main_hub/home_widget_templates.h"

#include <memory>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/currency_3d.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/end_callback_behaviour.h"
#include "ui/screens/main_hub/bag_view_cell.h"
#include "ui/screens/main_hub/free_bag_view.h"
#include "ui/screens/main_hub/free_video_button_view.h"
#include "ui/screens/main_hub/league_main_menu_view.h"
#include "ui/screens/main_hub/main_menu_view.h"
#include "ui/screens/main_hub/quests_button_view.h"
#include "ui/screens/main_hub/season_button_view.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/view_templates.h"

namespace main_hub {

namespace {

// Why these sizes: the widgets as the home tab lays them out on the
// reference resolution.
constexpr engine::Vector2 kSlotSize{250.0f, 300.0f};
constexpr engine::Vector2 kBagSize{180.0f, 180.0f};
constexpr engine::Vector2 kLabelSize{240.0f, 50.0f};
constexpr engine::Vector2 kButtonSize{300.0f, 200.0f};
constexpr engine::Vector2 kPanelSize{300.0f, 120.0f};
constexpr engine::Vector2 kIconSize{80.0f, 80.0f};
constexpr engine::Vector2 kNamePlateSize{300.0f, 80.0f};
// The frame and both progress fills take this one size, so a fill placed at offset zero in the
// frame covers it exactly.
constexpr engine::Vector2 kQuestsBagFrameSize{300.0f, 60.0f};

// Sizes the root and hands the same object back; the builders below call it for the sizing alone
// and ignore the result.
engine::GameObject* Root(engine::GameObject& root, engine::Vector2 size) {
  shared::UiRect(root, size);
  return &root;
}

// Returns the transform because the views' panel fields hold transforms. A builder that needs to
// hang children or components on the panel goes back to the object with GetGameObject.
ui::RectTransform* Panel(engine::GameObject& parent, const std::string& name, engine::Vector2 position = {0.0f, 0.0f},
                         engine::Vector2 size = kPanelSize) {
  return ui::RectTransform::Of(*shared::UiChild(parent, name, position, size));
}

// A new child with an Image added to it. No sprite is set here, so whoever holds the returned
// image has to supply one.
ui::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position = {0.0f, 0.0f},
                   engine::Vector2 size = kIconSize) {
  return shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
}

// Shared body of the two free-video buttons. The component is added as the concrete View, while
// the press handler Clicked belongs to FreeVideoButtonView; the static_cast makes the object and
// the method pointer agree on the class, and it compiles only for a View derived from
// FreeVideoButtonView.
template <typename View>
void BuildFreeVideoButtonView(engine::GameObject& root) {
  Root(root, kButtonSize);
  auto* view = root.AddComponent<View>();
  view->_title = shared::UiLabel(root, "FreeVideoTitle", {0.0f, -60.0f}, kLabelSize);
  shared::BindPress(shared::AddButton(root), static_cast<FreeVideoButtonView*>(view), &FreeVideoButtonView::Clicked);
}

}  // namespace

// The slot's states lie on top of each other: BagOpening and BagCollect are both at y -80, the two
// ribbons both at y -130. Apart from the glow everything is left active here, so it is up to the
// cell to choose what is seen.
void BuildBagViewCell(engine::GameObject& root) {
  Root(root, kSlotSize);
  auto* cell = root.AddComponent<BagViewCell>();
  cell->_imageBg = Picture(root, "BagBg", {0.0f, 0.0f}, kSlotSize);
  cell->panelEmptySlot = Panel(root, "BagEmptySlot", {0.0f, 0.0f}, kSlotSize);
  // The opening panel is kept as an object first, because the two labels are its children and so
  // move with it: 30 above and 30 below its centre.
  engine::GameObject& opening = Panel(root, "BagOpening", {0.0f, -80.0f})->GetGameObject();
  cell->panelOpening = ui::RectTransform::Of(opening);
  cell->labelTimeLeft = shared::UiLabel(opening, "BagTimeLeft", {0.0f, 30.0f}, kLabelSize);
  cell->labelGemsCost = shared::UiLabel(opening, "BagGemsCost", {0.0f, -30.0f}, kLabelSize);
  cell->panelCollect = Panel(root, "BagCollect", {0.0f, -80.0f});
  cell->imageBag = Picture(root, "BagImage", {0.0f, 20.0f}, kBagSize);
  cell->labelTotalTime = shared::UiLabel(root, "BagTotalTime", {0.0f, -90.0f}, kLabelSize);
  cell->labelTourName = shared::UiLabel(root, "BagTourName", {0.0f, 120.0f}, kLabelSize);
  engine::GameObject& tap = Panel(root, "BagTapToUnlock", {0.0f, -130.0f}, kLabelSize)->GetGameObject();
  cell->_tapToUnlock = ui::RectTransform::Of(tap);
  // The tap ribbon carries its picture and its effect on one object; the speed-up ribbon below
  // gets an effect only.
  cell->_imageTapToUnlock = tap.AddComponent<ui::Image>();
  cell->_tapUnlockRibbonAnimation = tap.AddComponent<framework::effects::FxActionPlayer>();
  engine::GameObject& speed_up = Panel(root, "BagSpeedUp", {0.0f, -130.0f}, kLabelSize)->GetGameObject();
  cell->_rectSpeedUp = ui::RectTransform::Of(speed_up);
  cell->_speedUpRibbonAnimation = speed_up.AddComponent<framework::effects::FxActionPlayer>();
  cell->whiteGlow = Picture(root, "BagWhiteGlow", {0.0f, 0.0f}, kSlotSize);
  // The glow covers the whole slot at the same size as the background, so it has to start hidden.
  cell->whiteGlow.Get()->GetGameObject().SetActive(false);

  auto* animator = root.AddComponent<ui::Animator>();
  animator->AddState("Base Layer.Idle", ui::AnimationClip{"Idle", 1.0f, true, {}});
  animator->AddState(kEarnBagState, ui::AnimationClip{"EarnBag", kEarnBagSeconds, false, {}});
  // The way out of idle needs the trigger. The way back below names none and is taken once the
  // earn clip, kEarnBagSeconds long, has played. Both use the full state names given to AddState,
  // not the clip names.
  animator->AddTransition("Base Layer.Idle", kEarnBagState, BagViewCell::kEarnBagTrigger);
  animator->AddTransition(kEarnBagState, "Base Layer.Idle");
  // One behaviour object is shared by the cell and the animator's earn state, so what the cell
  // sets on it takes effect in that state. A new one is made for each slot, which keeps the slots'
  // end callbacks apart.
  cell->animationEarnBagEnd = std::make_shared<framework::widgets::EndCallbackBehaviour>();
  animator->AddBehaviour(kEarnBagState, cell->animationEarnBagEnd);
  cell->animationEarnBag = animator;
  shared::BindPress(shared::AddButton(root), cell, &BagViewCell::OnClick);
}

// Two looks are stacked in one slot: the open background with its label, and the empty background
// with the countdown. The label and the countdown panel are both at y -100, so they would overlap
// if shown together.
void BuildFreeBagView(engine::GameObject& root) {
  Root(root, kSlotSize);
  auto* view = root.AddComponent<FreeBagView>();
  // The view's fields for these parts take game objects rather than transforms, hence the step
  // back through GetGameObject.
  view->_bgOpen = &Panel(root, "FreeBagOpenBg", {0.0f, 0.0f}, kSlotSize)->GetGameObject();
  view->_lblOpen = &shared::UiLabel(root, "FreeBagOpenLabel", {0.0f, -100.0f}, kLabelSize)->GetGameObject();
  view->_bgEmpty = &Panel(root, "FreeBagEmptyBg", {0.0f, 0.0f}, kSlotSize)->GetGameObject();
  engine::GameObject& time_left = Panel(root, "FreeBagTimeLeft", {0.0f, -100.0f}, kLabelSize)->GetGameObject();
  view->_pnTimeLeft = &time_left;
  view->_lblTimeToNext = shared::UiLabel(time_left, "FreeBagTimeToNext", {0.0f, 0.0f}, kLabelSize);
  // Builds both icons from one body. The first pass makes "FreeBagLeft" at x -60 with the pictures
  // "FreeBagLeftOn" and "FreeBagLeftOff", the second "FreeBagRight" at x 60 with its own pair. The
  // pictures are children at offset zero with the icon's own size, so they follow the icon when it
  // is moved, and the On and Off pictures cover each other.
  for (const bool left : {true, false}) {
    const std::string name = left ? "FreeBagLeft" : "FreeBagRight";
    engine::GameObject& icon = Panel(root, name, {left ? -60.0f : 60.0f, 0.0f}, kIconSize)->GetGameObject();
    (left ? view->_imageLeftBag : view->_imageRightBag) = ui::RectTransform::Of(icon);
    (left ? view->_imageLeftBagEnabled : view->_imageRightBagEnabled) = Picture(icon, name + "On");
    (left ? view->_imageLeftBagDisabled : view->_imageRightBagDisabled) = Picture(icon, name + "Off");
  }
  view->_txtSponsorBag = shared::UiLabel(root, "FreeBagCaption", {0.0f, 120.0f}, kLabelSize);
  shared::BindPress(shared::AddButton(root), view, &FreeBagView::ClickedFreeBag);
}

// The view keeps lists of backgrounds, gradients, pass icons, logos and names; this builder puts
// one entry in each. The five state panels share the default place and size at the centre of the
// button.
void BuildSeasonButtonView(engine::GameObject& root) {
  Root(root, kButtonSize);
  auto* view = root.AddComponent<SeasonButtonView>();
  engine::GameObject& background = Picture(root, "SeasonBackground", {0.0f, 0.0f}, kButtonSize)->GetGameObject();
  // The image and the gradient sit on the same object, so the image that Picture has just added is
  // fetched back from it.
  view->_backgroundImages.push_back(background.GetComponent<ui::Image>());
  view->_backgroundGradients.push_back(background.AddComponent<framework::widgets::CustomRotatedGradient>());
  // At x -140 and 20 wide the bar spans -150 to -130, which lines it up with the left edge of the
  // 300-wide button; its height is the button's.
  view->_leftBarGradients.push_back(Picture(root, "SeasonLeftBar", {-140.0f, 0.0f}, {20.0f, kButtonSize.y})
                                        ->GetGameObject()
                                        .AddComponent<framework::widgets::CustomRotatedGradient>());
  view->_normalStatePanel = Panel(root, "SeasonNormal");
  view->_newQuestsPanel = Panel(root, "SeasonNewQuests");
  view->_claimRewardsPanel = Panel(root, "SeasonClaimRewards");
  view->_claimQuestsPanel = Panel(root, "SeasonClaimQuests");
  view->_allClearPanel = Panel(root, "SeasonAllClear");
  // The calls to action are children of their state's panel and are found through the view's
  // fields, so the panels above must be assigned first. The animated and the plain form of each
  // lie in the same place.
  view->_claimQuestButtonAnimated = Panel(view->_claimQuestsPanel.Get()->GetGameObject(), "SeasonClaimQuestAnimated");
  view->_claimQuestButtonPlain = Panel(view->_claimQuestsPanel.Get()->GetGameObject(), "SeasonClaimQuestPlain");
  view->_claimRewardsButtonAnimated =
      Panel(view->_claimRewardsPanel.Get()->GetGameObject(), "SeasonClaimRewardsAnimated");
  view->_claimRewardsButtonPlain = Panel(view->_claimRewardsPanel.Get()->GetGameObject(), "SeasonClaimRewardsPlain");
  view->_newQuestButtonAnimated = Panel(view->_newQuestsPanel.Get()->GetGameObject(), "SeasonNewQuestAnimated");
  view->_newQuestButtonPlain = Panel(view->_newQuestsPanel.Get()->GetGameObject(), "SeasonNewQuestPlain");
  // Both pass icons are at the same spot in the corner, so they overlap if both are shown. The
  // logo and the season name below share a place in the same way.
  view->_freePassIcons.push_back(&Picture(root, "SeasonFreePass", {120.0f, 70.0f})->GetGameObject());
  view->_proPassIcons.push_back(&Picture(root, "SeasonProPass", {120.0f, 70.0f})->GetGameObject());
  view->_seasonLogos.push_back(Picture(root, "SeasonLogo", {0.0f, 70.0f}, {200.0f, 60.0f}));
  view->_seasonNames.push_back(shared::UiLabel(root, "SeasonName", {0.0f, 70.0f}, kLabelSize));
  shared::BindPress(shared::AddButton(root), view, &SeasonButtonView::OnButtonPressed);
}

// Quest bag progress exists twice: the all-clear panel has its own fill, label and countdown, and
// the frame "QuestsBagBG" has another fill and label for the remaining states. A change to how
// progress is shown has to reach both sets.
void BuildQuestsButtonView(engine::GameObject& root) {
  Root(root, kButtonSize);
  auto* view = root.AddComponent<QuestsButtonView>();
  view->_normalStatePanel = Panel(root, "QuestsNormal");
  view->_newQuestsPanel = Panel(root, "QuestsNewQuests");
  view->_claimRewardsPanel = Panel(root, "QuestsClaimRewards");
  engine::GameObject& all_clear = Panel(root, "QuestsAllClear")->GetGameObject();
  view->_allClearPanel = ui::RectTransform::Of(all_clear);
  view->_allClearQuestsBagFill = Picture(all_clear, "QuestsAllClearFill", {0.0f, 0.0f}, kQuestsBagFrameSize);
  view->_labelAllClearQuestBagProgress = shared::UiLabel(all_clear, "QuestsAllClearProgress", {0.0f, 0.0f}, kLabelSize);
  view->_allClearQuestsResetsIn = shared::UiLabel(all_clear, "QuestsAllClearResetsIn", {0.0f, -40.0f}, kLabelSize);
  // The countdown panel and the current-quest panel below take the same strip at y -70, so only
  // one of them can be read at a time.
  engine::GameObject& resets = Panel(root, "QuestsResetsInPanel", {0.0f, -70.0f}, kLabelSize)->GetGameObject();
  view->_questsResetsInPanel = ui::RectTransform::Of(resets);
  view->_questsResetsIn = shared::UiLabel(resets, "QuestsResetsIn", {0.0f, 0.0f}, kLabelSize);
  view->_currentQuestPanel = Panel(root, "QuestsCurrentQuest", {0.0f, -70.0f}, kLabelSize);
  engine::GameObject& frame = Panel(root, "QuestsBagBG", {0.0f, 40.0f}, kQuestsBagFrameSize)->GetGameObject();
  view->_questsBagBG = ui::RectTransform::Of(frame);
  view->_questsBagFill = Picture(frame, "QuestsBagFill", {0.0f, 0.0f}, kQuestsBagFrameSize);
  view->_labelQuestBagProgress = shared::UiLabel(frame, "QuestsBagProgress", {0.0f, 0.0f}, kLabelSize);
  // The frame is 300 wide and centred, so x -150 puts the icon's centre on the frame's left edge.
  // It is a child of the root, not of the frame.
  view->_questsBagIcons.push_back(Picture(root, "QuestsBagIcon", {-150.0f, 40.0f}));
  // Unlike the season button, this one has no separate panel for claiming quests, so these two
  // hang under the claim-rewards panel. That panel must already be assigned.
  view->_claimQuestButtonAnimated = Panel(view->_claimRewardsPanel.Get()->GetGameObject(), "QuestsClaimQuestAnimated");
  view->_claimQuestButtonPlain = Panel(view->_claimRewardsPanel.Get()->GetGameObject(), "QuestsClaimQuestPlain");
  view->_newQuestButtonAnimated = Panel(view->_newQuestsPanel.Get()->GetGameObject(), "QuestsNewQuestAnimated");
  view->_newQuestButtonPlain = Panel(view->_newQuestsPanel.Get()->GetGameObject(), "QuestsNewQuestPlain");
  shared::BindPress(shared::AddButton(root), view, &QuestsButtonView::ClickedQuestsButton);
}

// A plain function around the template, so the header can declare it and the template can stay
// private to this file.
void BuildFreeCoinsButtonView(engine::GameObject& root) { BuildFreeVideoButtonView<FreeCoinsButtonView>(root); }

void BuildFreeStringsButtonView(engine::GameObject& root) { BuildFreeVideoButtonView<FreeStringsButtonView>(root); }

void BuildLeagueMainMenuView(engine::GameObject& root) {
  Root(root, kButtonSize);
  auto* view = root.AddComponent<LeagueMainMenuView>();
  view->_backgroundImage = Picture(root, "LeagueBackground", {0.0f, 0.0f}, kButtonSize);
  view->_imgIcon = Picture(root, "LeagueIcon", {0.0f, 20.0f}, {120.0f, 120.0f});
  view->_txtLeagueName = shared::UiLabel(root, "LeagueName", {0.0f, -70.0f}, kLabelSize);
  // The backgrounds are made at the button's size, 300 by 200, to match the background picture.
  // They are only stored per league family here; none is put on the picture.
  const auto sprite = [](const char* name) { return engine::Sprite::Named(name, kButtonSize.x, kButtonSize.y); };
  view->_beginnerBG = sprite("leagueMenuBGBeginner");
  view->_rookieBG = sprite("leagueMenuBGRookie");
  view->_juniorBG = sprite("leagueMenuBGJunior");
  view->_challengerBG = sprite("leagueMenuBGChallenger");
  view->_masterBG = sprite("leagueMenuBGMaster");
  view->_grandSlamBG = sprite("leagueMenuBGGrandSlam");
  shared::BindPress(shared::AddButton(root), view, &LeagueMainMenuView::LeagueClicked);
}

// Only the button itself. The news badge and its counter are added by BuildMainMenuView to its own
// copy, so a copy made elsewhere has none.
void BuildInboxButtonMainMenuView(engine::GameObject& root) {
  Root(root, kIconSize);
  auto* view = root.AddComponent<InboxButtonMainMenuView>();
  shared::BindPress(shared::AddButton(root), view, &InboxButtonMainMenuView::OnClick);
}

void BuildMainMenuView(engine::GameObject& root) {
  // The root may come with a transform already, so one is added only if it is missing. No size is
  // set, unlike in the other builders.
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  engine::World& world = root.GetWorld();
  auto* view = root.AddComponent<MainMenuView>();
  view->homeIcon = engine::Sprite::Named("homeIcon");
  // The view is given the builder's name, not an object; the copies are made from that name when
  // points fly.
  view->_currencyAnimator = kSeasonPointsFlightBuilder;
  // Makes a copy of a registered builder under `parent`, then renames and places it. The transform
  // is dereferenced unchecked, so the builder must give its root one; the widgets used here do so
  // through Root.
  const auto widget = [&world](const char* builder, engine::GameObject& parent, const std::string& name,
                               engine::Vector2 position) {
    engine::GameObject* object = world.Instantiate(builder, &parent);
    object->SetName(name);
    ui::RectTransform::Of(*object)->SetAnchoredPosition(position);
    return object;
  };

  // The top panel covers y 700 to 1100 and the bottom panel below y -950 to -50, so the two do not
  // touch. Children of either are placed relative to that panel's centre.
  engine::GameObject& top = Panel(root, "HomeTopPanel", {0.0f, 900.0f}, {1125.0f, 400.0f})->GetGameObject();
  view->_topPanel = &top;
  view->_leagueView =
      widget(kLeagueMainMenuViewBuilder, top, "HomeLeague", {-350.0f, 0.0f})->GetComponent<LeagueMainMenuView>();
  engine::GameObject* inbox = widget(kInboxButtonMainMenuViewBuilder, top, "HomeInbox", {350.0f, 0.0f});
  view->_inboxButtonView = inbox->GetComponent<InboxButtonMainMenuView>();
  // The badge is a child of the inbox button, up and to the right of its centre, so it moves with
  // the button.
  engine::GameObject& badge = Panel(*inbox, "HomeNewsBadge", {30.0f, 30.0f}, {40.0f, 40.0f})->GetGameObject();
  view->_pnNewsBadge = &badge;
  view->_txNewsCounter = shared::UiLabel(badge, "HomeNewsCounter", {0.0f, 0.0f}, {40.0f, 40.0f});
  // The inbox button above is 80 high at y 0 and this one is 80 high at y -120, which leaves a gap
  // of 40 between them.
  engine::GameObject* history = shared::UiChild(top, "HomeBattleLog", {350.0f, -120.0f}, kIconSize);
  view->_btnHistory = ui::RectTransform::Of(*history);
  shared::BindPress(shared::AddButton(*history), view, &MainMenuView::OnHistoryClicked);
  // The player's name plate (rename), the tutorial's rename control over it (shown by the tutorial only), and the
  // ranking entry below the league.
  engine::GameObject* rename = shared::UiChild(top, "HomeChangeName", {-350.0f, 150.0f}, kNamePlateSize);
  shared::BindPress(shared::AddButton(*rename), view, &MainMenuView::ChangePlayerName);
  engine::GameObject* renameTutorial =
      shared::UiChild(top, "HomeChangeNameTutorial", {-350.0f, 150.0f}, kNamePlateSize);
  shared::BindPress(shared::AddButton(*renameTutorial), view, &MainMenuView::ShowChangeNameTutorial);
  // It has the same place and size as the rename button, so it must start hidden to leave that
  // button in view.
  renameTutorial->SetActive(false);
  engine::GameObject* ranking = shared::UiChild(top, "HomeRanking", {-350.0f, -150.0f}, kIconSize);
  shared::BindPress(shared::AddButton(*ranking), view, &MainMenuView::OnRankingClicked);
  engine::GameObject* champion = shared::UiChild(top, "HomeChampionBadge", {0.0f, 0.0f}, kButtonSize);
  view->_championBadgeButtonView = ui::RectTransform::Of(*champion);
  view->_championBadgeHighlightImage = Picture(*champion, "HomeChampionBadgeHighlight", {0.0f, 0.0f}, kButtonSize);

  engine::GameObject& bottom = Panel(root, "HomeBottomPanel", {0.0f, -500.0f}, {1125.0f, 900.0f})->GetGameObject();
  view->_bottomPanel = &bottom;
  for (int i = 0; i < 4; ++i) {
    // Centres the four slots on the panel: i of 0, 1, 2 and 3 gives x of -375, -125, 125 and 375.
    // The step is a slot's width, so neighbours touch, and the row takes 1000 of the panel's 1125.
    // The index in the name is also the index in bagCells.
    const float x = (static_cast<float>(i) - 1.5f) * kSlotSize.x;
    view->bagCells.emplace_back(
        widget(kBagViewCellBuilder, bottom, "HomeBag" + std::to_string(i), {x, -250.0f})->GetComponent<BagViewCell>());
  }
  // Puts a widget at the centre of a parent of its own, so the parent carries the position:
  // "FreeBag" gives "HomeFreeBagParent" with "HomeFreeBag" inside.
  const auto parented = [&](const char* builder, const std::string& name, engine::Vector2 position) {
    engine::GameObject* parent = shared::UiChild(bottom, "Home" + name + "Parent", position, kButtonSize);
    return widget(builder, *parent, "Home" + name, {0.0f, 0.0f});
  };
  view->_freeBagView = parented(kFreeBagViewBuilder, "FreeBag", {-350.0f, 150.0f})->GetComponent<FreeBagView>();
  view->_seasonsButtonView =
      parented(kSeasonButtonViewBuilder, "Season", {350.0f, 150.0f})->GetComponent<SeasonButtonView>();
  // The quests and season parents are both at 350, 150, so the two buttons cover each other if
  // both are active.
  view->_questsButtonView =
      parented(kQuestsButtonViewBuilder, "Quests", {350.0f, 150.0f})->GetComponent<QuestsButtonView>();
  engine::GameObject* play = shared::UiChild(bottom, "HomePlay", {0.0f, 0.0f}, kButtonSize);
  view->_buttonPlay = play;
  view->_playButtonVisual = Picture(*play, "HomePlayVisual", {0.0f, 0.0f}, kButtonSize);
  auto* animator = play->AddComponent<ui::Animator>();
  // The animator starts disabled and without states, so it does not drive the button until the
  // view turns it on.
  animator->SetEnabled(false);
  view->_playButtonAnimator = animator;
  shared::BindPress(shared::AddButton(*play), view, &MainMenuView::Play);
  engine::GameObject* cantPlay = shared::UiChild(bottom, "HomeCantPlay", {0.0f, 0.0f}, kButtonSize);
  // It covers exactly the same area as Play, so it starts hidden and the Play button is the one
  // seen at first.
  cantPlay->SetActive(false);
  view->_buttonCantPlay = cantPlay;
  shared::BindPress(shared::AddButton(*cantPlay), view, &MainMenuView::CantPlay);

  // The two offer anchors mirror each other at x 450 and -450. They and the downloading panel are
  // children of the root, so hiding the top or bottom panel does not hide them.
  view->_offerButtonTransform = Panel(root, "HomeOfferAnchor", {450.0f, 300.0f}, kIconSize);
  view->_leftOfferButtonTransform = Panel(root, "HomeLeftOfferAnchor", {-450.0f, 300.0f}, kIconSize);
  view->_downloadingPanel = Panel(root, "HomeDownloading", {0.0f, 500.0f}, kPanelSize);
}

// The order of the registrations does not matter, although the home tab comes before the widgets
// it uses: a builder looks up other names only when it runs. All of them must be in place by then.
void RegisterHomeWidgetBuilders(engine::World& world) {
  world.RegisterTemplate(kMainMenuViewBuilder, &BuildMainMenuView);
  world.RegisterTemplate(kSeasonPointBuilder,
                         [](engine::GameObject& root) { root.AddComponent<framework::widgets::Currency3D>(); });
  // The second link of a chain of names: the home view names the flight, and the flight names the
  // point that it copies.
  world.RegisterTemplate(kSeasonPointsFlightBuilder, [](engine::GameObject& root) {
    root.AddComponent<framework::widgets::CurrencyAnimationBehaviour>()->rewardTrackPointPrefab = kSeasonPointBuilder;
  });
  world.RegisterTemplate(kBagViewCellBuilder, &BuildBagViewCell);
  world.RegisterTemplate(kFreeBagViewBuilder, &BuildFreeBagView);
  world.RegisterTemplate(kSeasonButtonViewBuilder, &BuildSeasonButtonView);
  world.RegisterTemplate(kQuestsButtonViewBuilder, &BuildQuestsButtonView);
  world.RegisterTemplate(kFreeCoinsButtonViewBuilder, &BuildFreeCoinsButtonView);
  world.RegisterTemplate(kFreeStringsButtonViewBuilder, &BuildFreeStringsButtonView);
  world.RegisterTemplate(kLeagueMainMenuViewBuilder, &BuildLeagueMainMenuView);
  world.RegisterTemplate(kInboxButtonMainMenuViewBuilder, &BuildInboxButtonMainMenuView);
}

}  // namespace main_hub
