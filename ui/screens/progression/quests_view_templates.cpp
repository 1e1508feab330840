/*
 * Builds the quests views in code: a builder sizes the root it is given, adds the view component,
 * creates named children and stores them in the component's fields. RegisterQuestsViewBuilders
 * ties the builders to template names, and views refer to their rows, fly-ins and tooltips by such
 * names instead of holding objects. The names must therefore be registered before a view that uses
 * them creates its parts. Builders fix the layout and what starts hidden; progress fills start at
 * zero width, and the views supply the live content.
 */
#include "ui/screens/progression/quests_view_templates.h"

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/currency_3d.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/framework/widgets/purchase_loading_modal.h"
#include "ui/screens/economy/tooltip_bag_content_view.h"
#include "ui/screens/progression/quest_progress_notification_view.h"
#include "ui/screens/progression/quest_reroll_popup_view_controller.h"
#include "ui/screens/progression/quests_popup_view.h"
#include "ui/screens/progression/quests_tab_item_view.h"
#include "ui/screens/progression/quests_wheel_view.h"
#include "ui/screens/shared/view_templates.h"

namespace progression {

namespace {

using shared::UiChild;
using shared::UiLabel;

// Shared by the row's root, its quest container and the loading and completion overlays, so that
// they cover the same area. The claimed and unavailable forms are lower, at 78 and 152.
constexpr float kRowHeight = 304.0f;

// Returns the image component, not its object; callers that hang children under the image go
// through GetGameObject().
ui::Image* UiImage(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
  return UiChild(parent, name, position, size)->AddComponent<ui::Image>();
}

// Puts a button on a bare child and adds no label or image of its own here.
ui::Button* UiPlainButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size) {
  return shared::AddButton(*UiChild(parent, name, position, size));
}

}  // namespace

// A row has three alternative bodies at the same position: the quest, its claimed form and the
// unavailable victory bag. Just the last is switched off here, so choosing between the other two
// is left to the cell.
void BuildQuestViewCell(engine::GameObject& root) {
  shared::UiRect(root, {kQuestRowWidth, kRowHeight});
  auto* cell = root.AddComponent<QuestViewCell>();
  engine::GameObject* quest = UiChild(root, "QuestContainer", {0.0f, 0.0f}, {kQuestRowWidth, kRowHeight});
  cell->_questContainer = quest;
  engine::GameObject* claimed = UiChild(root, "QuestClaimed", {0.0f, 0.0f}, {kQuestRowWidth, 78.0f});
  cell->_questClaimedContainer = claimed;
  cell->_questClaimedName = UiLabel(*claimed, "QuestClaimedName", {0.0f, 0.0f}, {800.0f, 60.0f});
  engine::GameObject* unavailable = UiChild(root, "VictoryBagUnavailable", {0.0f, 0.0f}, {kQuestRowWidth, 152.0f});
  cell->_victoryBagUnavailableContainer = unavailable;
  cell->_victoryBagUnavailableName = UiLabel(*unavailable, "VictoryBagUnavailableName", {0.0f, 0.0f}, {800.0f, 60.0f});
  unavailable->SetActive(false);
  // The name exists in four variants for different row states. The plain and premium names sit at
  // y 100 above a description at y 50, while the two variants for a row with a claim sit at y 80
  // and have no description of their own. They overlap, so they are meant to be shown one at a
  // time.
  cell->_questName = UiLabel(*quest, "QuestName", {-150.0f, 100.0f}, {600.0f, 50.0f});
  cell->_questDescription = UiLabel(*quest, "QuestDescription", {-150.0f, 50.0f}, {600.0f, 40.0f});
  cell->_questNameOnClaim = UiLabel(*quest, "QuestNameOnClaim", {-150.0f, 80.0f}, {600.0f, 50.0f});
  cell->_questNameOnPremium = UiLabel(*quest, "QuestNameOnPremium", {-150.0f, 100.0f}, {600.0f, 50.0f});
  cell->_questNameOnPremiumWithCollect =
      UiLabel(*quest, "QuestNameOnPremiumWithCollect", {-150.0f, 80.0f}, {600.0f, 50.0f});
  cell->_questDescriptionOnPremium = UiLabel(*quest, "QuestDescriptionOnPremium", {-150.0f, 50.0f}, {600.0f, 40.0f});
  cell->_questPremiumBadge = UiChild(*quest, "QuestPremiumBadge", {-450.0f, 100.0f}, {60.0f, 60.0f});
  cell->_progressBarBG = UiImage(*quest, "QuestBarBG", {-150.0f, -40.0f}, {kQuestBarWidth, kQuestBarHeight});
  // A child of the background, so it moves and hides with it. The height is 34 - 4 = 30, which
  // leaves a thin frame of background, and the zero width makes a new bar look empty.
  cell->_progressBarFill = UiImage(cell->_progressBarBG.Get()->GetGameObject(), "QuestBarFill", {0.0f, 0.0f},
                                   {0.0f, kQuestBarHeight - 4.0f});
  // The cell keeps both looks so it can swap the fill's sprite; the fill image itself is given
  // none here.
  cell->_barFillCompleted = engine::Sprite::Named("quest_bar_fill_completed");
  cell->_barFillNotCompleted = engine::Sprite::Named("quest_bar_fill");
  cell->_questProgress = UiLabel(*quest, "QuestProgress", {-150.0f, -40.0f}, {kQuestBarWidth, kQuestBarHeight});
  cell->_points = UiLabel(*quest, "QuestPoints", {-150.0f, -100.0f}, {200.0f, 40.0f});
  // Both reroll buttons fill this holder exactly, so swapping the active one for the disabled one
  // moves nothing, and hiding the holder hides both.
  engine::GameObject* reroll = UiChild(*quest, "QuestReroll", {400.0f, 0.0f}, {160.0f, 120.0f});
  cell->_rerollContainer = reroll;
  cell->_rerollButton = UiPlainButton(*reroll, "QuestRerollButton", {0.0f, 0.0f}, {160.0f, 120.0f});
  cell->_rerollButtonOff = UiPlainButton(*reroll, "QuestRerollButtonOff", {0.0f, 0.0f}, {160.0f, 120.0f});
  cell->_claimButton = shared::UiButton(*quest, "QuestClaim", {330.0f, -80.0f}, {260.0f, 100.0f});
  cell->_claimButtonLabel =
      UiLabel(cell->_claimButton.Get()->GetGameObject(), "QuestClaimLabel", {0.0f, 0.0f}, {260.0f, 100.0f});
  cell->_claimButtonOff = UiPlainButton(*quest, "QuestClaimOff", {330.0f, -80.0f}, {260.0f, 100.0f});
  // This container wraps just the active premium button. The disabled one is created directly
  // under the quest container, so hiding this holder does not hide it and the two need separate
  // switching. All the claim variants share one place on the row.
  engine::GameObject* premium_claim = UiChild(*quest, "QuestClaimOnPremium", {330.0f, -80.0f}, {260.0f, 100.0f});
  cell->_questClaimOnPremium = premium_claim;
  cell->_claimButtonOnPremium =
      shared::UiButton(*premium_claim, "QuestClaimOnPremiumButton", {0.0f, 0.0f}, {260.0f, 100.0f});
  cell->_claimButtonOffOnPremium = UiPlainButton(*quest, "QuestClaimOffOnPremium", {330.0f, -80.0f}, {260.0f, 100.0f});
  // Each name serves as the lookup key in RewardVisual and as part of the object names: "gold"
  // gives "QuestReward_gold", "QuestReward_goldImage" and "QuestReward_goldQuantity". A rename
  // here changes all of them, and tests find parts by these names.
  for (const char* name : {"softCurrency", "hardCurrency", "character", "consumable", "epicItem", "rareItem",
                           "commonItem", "gold", "silver", "default"}) {
    const std::string look = std::string("QuestReward_") + name;
    engine::GameObject* visual = UiChild(*quest, look, {330.0f, 60.0f}, {200.0f, 140.0f});
    QuestViewCell::RewardVisual reward;
    reward.Name = name;
    reward.Root = visual;
    reward.Image = UiImage(*visual, look + "Image", {0.0f, 10.0f}, {120.0f, 120.0f});
    reward.Quantity = UiLabel(*visual, look + "Quantity", {0.0f, -60.0f}, {200.0f, 40.0f});
    // The looks are stacked on the same spot, so all start hidden and the one that fits the reward
    // can be turned on.
    visual->SetActive(false);
    cell->_rewardsImages.push_back(std::move(reward));
  }
  // Attached to the root, not the quest container, so switching the row's bodies does not take the
  // busy overlay with it.
  engine::GameObject* loading = UiChild(root, "QuestLoading", {0.0f, 0.0f}, {kQuestRowWidth, kRowHeight});
  auto* modal = loading->AddComponent<framework::widgets::PurchaseLoadingModal>();
  engine::GameObject* panel = UiChild(*loading, "QuestLoadingPanel", {0.0f, 0.0f}, {kQuestRowWidth, kRowHeight});
  modal->_loadingPanel = panel;
  modal->_ball = &UiImage(*panel, "QuestLoadingBall", {0.0f, 0.0f}, {80.0f, 80.0f})->GetGameObject();
  // Hides just the panel; the object carrying the modal component stays active, so the modal can
  // show the panel later.
  panel->SetActive(false);
  cell->_loadingModal = modal;
  // Sits inside the quest container, so it can be seen only while that body is shown. It starts
  // inactive, with its player already attached and stored in the cell.
  engine::GameObject* complete = UiChild(*quest, "QuestComplete", {0.0f, 0.0f}, {kQuestRowWidth, kRowHeight});
  cell->_questCompleteAnimation = complete->AddComponent<framework::effects::FxActionPlayer>();
  complete->SetActive(false);
}

// With positions taken as centres, the three labels split the 1000-wide row without overlap: the
// name covers -500 to -100, the refresh message 0 to 300 and the time 300 to 500. Widening one
// means moving its neighbours.
void BuildQuestsSectionTitleView(engine::GameObject& root) {
  shared::UiRect(root, {kQuestRowWidth, 78.0f});
  auto* title = root.AddComponent<QuestsSectionTitleView>();
  title->_sectionName = UiLabel(root, "QuestsTitleName", {-300.0f, 0.0f}, {400.0f, 60.0f});
  title->_refreshMessage = UiLabel(root, "QuestsTitleRefresh", {150.0f, 0.0f}, {300.0f, 60.0f});
  title->_timeToExpire = UiLabel(root, "QuestsTitleTime", {400.0f, 0.0f}, {200.0f, 60.0f});
}

// Used by both the popup and the battle pass tab, so a change here reaches both. The recycling
// list is created on `area`, and the view component goes on `area` itself.
QuestsScrollView* BuildQuestsScrollView(engine::GameObject& area, const std::string& name) {
  ui::RecyclingList* list = shared::VerticalList(area, name);
  auto* view = area.AddComponent<QuestsScrollView>();
  view->_scroller = list;
  // The rows are given as template names, which have to be registered by the time the list creates
  // its cells.
  view->_questCell = kQuestViewCellBuilder;
  view->_titleCell = kQuestsSectionTitleViewBuilder;
  // Filled by position, gem first and common last, so this order must stay in step with how
  // _rewardAssets is declared and read.
  view->_rewardAssets = {engine::Sprite::Named("quest_reward_gem"),       engine::Sprite::Named("quest_reward_coin"),
                         engine::Sprite::Named("quest_reward_character"), engine::Sprite::Named("quest_reward_epic"),
                         engine::Sprite::Named("quest_reward_rare"),      engine::Sprite::Named("quest_reward_common")};
  return view;
}

// The root spans the whole screen while the contents hang from a smaller panel. The enter
// transition takes both, so it is added once the panel exists.
void BuildQuestRerollPopupView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<QuestRerollPopupView>();
  engine::GameObject* panel = UiChild(root, "RerollPanel", {0.0f, 0.0f}, {900.0f, 700.0f});
  panel->AddComponent<ui::Image>();
  view->_popupTitle = UiLabel(*panel, "RerollTitle", {0.0f, 280.0f}, {800.0f, 80.0f});
  view->_textMainMessage = UiLabel(*panel, "RerollMessage", {0.0f, 120.0f}, {800.0f, 160.0f});
  view->_textSubMessage = UiLabel(*panel, "RerollDisclaimer", {0.0f, -40.0f}, {800.0f, 100.0f});
  view->_confirmButton = shared::UiButton(*panel, "RerollConfirm", {200.0f, -250.0f}, {320.0f, 110.0f});
  view->_cancelButton = shared::UiButton(*panel, "RerollCancel", {-200.0f, -250.0f}, {320.0f, 110.0f});
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "RerollEnter");
}

// Stacks the quest bag strip above the quest list. Taking positions as centres, the strip covers y
// 670 to 930 of the panel and the list -850 to 450, so the list can grow by 220 before it meets
// the strip.
void BuildQuestsPopupView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<QuestsPopupView>();
  engine::GameObject* panel = UiChild(root, "QuestsPanel", {0.0f, 0.0f}, {1060.0f, 2000.0f});
  panel->AddComponent<ui::Image>();
  engine::GameObject* bag = UiChild(*panel, "QuestsBag", {0.0f, 800.0f}, {1000.0f, 260.0f});
  // The button goes on the strip itself, so the whole bag area responds to a press and not just
  // the icon.
  view->_questsBagButton = shared::AddButton(*bag);
  // The filling and full backgrounds cover the same area and both start active; which one shows is
  // the view's choice.
  view->_questsProgressBG = UiChild(*bag, "QuestsBagFilling", {0.0f, 0.0f}, {1000.0f, 260.0f});
  view->_questsCompletedBG = UiChild(*bag, "QuestsBagFull", {0.0f, 0.0f}, {1000.0f, 260.0f});
  view->_questsBagIcon = UiImage(*bag, "QuestsBagIcon", {-380.0f, 0.0f}, {200.0f, 200.0f});
  view->_questsBagLabel = UiLabel(*bag, "QuestsBagName", {100.0f, 80.0f}, {600.0f, 60.0f});
  view->_questsBagTourLabel = UiLabel(*bag, "QuestsBagTour", {100.0f, 30.0f}, {600.0f, 40.0f});
  view->_questsProgressBarBG =
      UiImage(*bag, "QuestsBagBarBG", {100.0f, -60.0f}, {kQuestsBagBarWidth, kQuestsBagBarHeight});
  // As in the quest row, the fill starts at zero width inside its background; here it is 48 - 8 =
  // 40 high.
  view->_questsProgressBarFill = UiImage(view->_questsProgressBarBG.Get()->GetGameObject(), "QuestsBagBarFill",
                                         {0.0f, 0.0f}, {0.0f, kQuestsBagBarHeight - 8.0f});
  view->_questsBagProgressLabel =
      UiLabel(*bag, "QuestsBagProgress", {100.0f, -60.0f}, {kQuestsBagBarWidth, kQuestsBagBarHeight});
  view->_questsBagProgressOutline = UiChild(*bag, "QuestsBagOutline", {0.0f, 0.0f}, {1000.0f, 260.0f});
  engine::GameObject* area = UiChild(*panel, "QuestsListArea", {0.0f, -200.0f}, {kQuestsListWidth, kQuestsListHeight});
  view->_scroller = BuildQuestsScrollView(*area, "QuestsList");
  // Centred on the list area, so the placeholder appears where the rows will be.
  engine::GameObject* loading = UiChild(*panel, "QuestsLoading", {0.0f, -200.0f}, {kQuestsListWidth, 200.0f});
  view->_loadingView = loading->AddComponent<framework::widgets::LoadingContentView>();
  view->_closeButton = UiPlainButton(*panel, "QuestsClose", {470.0f, 950.0f}, {110.0f, 110.0f});
  // Only the template's name is stored, so building the popup does not create a fly-in.
  view->_currencyAnimator = kQuestPointsFlyInBuilder;
  view->_tooltipTemplate = economy::kTooltipBagContentViewBuilder;
  // Has no size because it only marks a position for the tooltip: 200 below the strip's centre, or
  // 70 below its lower edge, since the strip is 260 high.
  view->_tooltipHolder = UiChild(*bag, "QuestsBagTooltipHolder", {0.0f, -200.0f}, {0.0f, 0.0f});
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "QuestsEnter");
}

// The popup's list without the bag strip, close button or enter transition. The root has exactly
// the list's size, so the screen that hosts the tab decides where it goes.
void BuildQuestsTabItemView(engine::GameObject& root) {
  shared::UiRect(root, {kQuestsListWidth, kQuestsListHeight});
  auto* view = root.AddComponent<QuestsTabItemView>();
  engine::GameObject* area = UiChild(root, "QuestsTabListArea", {0.0f, 0.0f}, {kQuestsListWidth, kQuestsListHeight});
  view->_scroller = BuildQuestsScrollView(*area, "QuestsTabList");
  engine::GameObject* loading = UiChild(root, "QuestsTabLoading", {0.0f, 0.0f}, {kQuestsListWidth, 200.0f});
  view->_loadingView = loading->AddComponent<framework::widgets::LoadingContentView>();
  view->_currencyAnimator = kQuestPointsFlyInBuilder;
}

void BuildQuestsWheelView(engine::GameObject& root) {
  shared::UiRect(root, {400.0f, 80.0f});
  auto* wheel = root.AddComponent<QuestsWheelView>();
  // The slots lie on top of each other at the same position, so one entry can replace another in
  // place.
  for (int i = 0; i < kQuestsWheelSlots; ++i) {
    const std::string n = std::to_string(i);
    engine::GameObject* slot_object = UiChild(root, "QuestWheelSlot" + n, {0.0f, 0.0f}, {400.0f, 80.0f});
    // The texts live in a visual below the slot, with the effects beside it as siblings. Fading
    // the canvas group or hiding the visual thus affects both texts together and leaves the
    // effects alone.
    engine::GameObject* visual = UiChild(*slot_object, "QuestWheelVisual" + n, {0.0f, 0.0f}, {400.0f, 80.0f});
    auto* slot = slot_object->AddComponent<QuestWheelView>();
    slot->_visual = visual;
    slot->_canvasGroup = visual->AddComponent<ui::CanvasGroup>();
    slot->_name = UiLabel(*visual, "QuestWheelName" + n, {0.0f, 20.0f}, {400.0f, 40.0f});
    slot->_progress = UiLabel(*visual, "QuestWheelProgress" + n, {0.0f, -20.0f}, {400.0f, 40.0f});
    // The effect holders have no size; they exist only to carry their players.
    slot->_showFx = UiChild(*slot_object, "QuestWheelShow" + n, {0.0f, 0.0f}, {0.0f, 0.0f})
                        ->AddComponent<framework::effects::FxActionPlayer>();
    slot->_dismissFx = UiChild(*slot_object, "QuestWheelDismiss" + n, {0.0f, 0.0f}, {0.0f, 0.0f})
                           ->AddComponent<framework::effects::FxActionPlayer>();
    // Appended in loop order, so _views[0] is "QuestWheelSlot0" and the index matches the number
    // in the names.
    wheel->_views.emplace_back(slot);
  }
}

// The strip is a child as large as the root, and the view gets the strip's rect transform. It can
// therefore move the strip while the root stays where it was placed.
void BuildQuestProgressNotificationView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, kQuestBannerHeight});
  auto* view = root.AddComponent<QuestProgressNotificationView>();
  engine::GameObject* banner = UiChild(root, "QuestBanner", {0.0f, 0.0f}, {1125.0f, kQuestBannerHeight});
  banner->AddComponent<ui::Image>();
  view->_notification = ui::RectTransform::Of(*banner);
  view->_notificationText = UiLabel(*banner, "QuestBannerName", {0.0f, 60.0f}, {900.0f, 60.0f});
  view->_questProgress = UiLabel(*banner, "QuestBannerGain", {420.0f, 60.0f}, {200.0f, 60.0f});
  ui::Image* background =
      UiImage(*banner, "QuestBannerBarBG", {0.0f, -40.0f}, {kQuestBannerBarWidth, kQuestBannerBarHeight});
  // Kept as a rect transform here, whereas the quest row keeps its bar background as an image.
  view->_progressBarBG = ui::RectTransform::Of(background->GetGameObject());
  // The height is reduced by the view's own kBarInset, so the builder and the view share one
  // margin.
  view->_progressBarFill = UiImage(background->GetGameObject(), "QuestBannerBarFill", {0.0f, 0.0f},
                                   {0.0f, kQuestBannerBarHeight - QuestProgressNotificationView::kBarInset});
  // The banner starts with the unfinished look already on its fill; the completed sprite is stored
  // beside it for the swap.
  view->_progressBarFill.Get()->SetSprite(engine::Sprite::Named("quest_bar_fill"));
  view->_barFillCompleted = engine::Sprite::Named("quest_bar_fill_completed");
  view->_questProgressBar =
      UiLabel(*banner, "QuestBannerProgress", {0.0f, -40.0f}, {kQuestBannerBarWidth, kQuestBannerBarHeight});
  // Covers the whole strip and hangs from it, so the effect moves with the banner. It stays
  // inactive until it is wanted.
  engine::GameObject* complete = UiChild(*banner, "QuestBannerComplete", {0.0f, 0.0f}, {1125.0f, kQuestBannerHeight});
  view->_questCompleteAnimation = complete->AddComponent<framework::effects::FxActionPlayer>();
  complete->SetActive(false);
}

// Must run on a world before any of these views is created there. Templates depend on one another
// by name: the popup needs the row, title, fly-in and icon templates too, so registering it alone
// is not enough.
void RegisterQuestsViewBuilders(engine::World& world) {
  world.RegisterTemplate(kQuestProgressNotificationViewBuilder, &BuildQuestProgressNotificationView);
  world.RegisterTemplate(kQuestsWheelViewBuilder, &BuildQuestsWheelView);
  world.RegisterTemplate(kQuestsTabItemViewBuilder, &BuildQuestsTabItemView);
  // The icon is just a component on the root, with no children, so a lambda replaces a named
  // builder.
  world.RegisterTemplate(kQuestPointIconBuilder,
                         [](engine::GameObject& root) { root.AddComponent<framework::widgets::Currency3D>(); });
  world.RegisterTemplate(kQuestPointsFlyInBuilder, [](engine::GameObject& root) {
    auto* fly_in = root.AddComponent<framework::widgets::CurrencyAnimationBehaviour>();
    // Both kinds of point use the same icon template, so a change to the icon shows in both
    // fly-ins.
    fly_in->questPointPrefab = kQuestPointIconBuilder;
    fly_in->rewardTrackPointPrefab = kQuestPointIconBuilder;
  });
  world.RegisterTemplate(kQuestsPopupViewBuilder, &BuildQuestsPopupView);
  world.RegisterTemplate(kQuestViewCellBuilder, &BuildQuestViewCell);
  world.RegisterTemplate(kQuestsSectionTitleViewBuilder, &BuildQuestsSectionTitleView);
  world.RegisterTemplate(kQuestRerollPopupViewBuilder, &BuildQuestRerollPopupView);
}

}  // namespace progression
