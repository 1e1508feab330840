/*
 * Builds the object trees of the in-match overlay in code and registers each builder under a
 * template name. A builder receives a root object, adds the view component to it, hangs named
 * children below and stores pointers to them in the component's fields, so the component finds its
 * parts wired when it is first used. Small helpers create the recurring pieces, and BuildSide runs
 * once per player with mirrored positions. The overlay and the scores panel refer to the score
 * marker and the attribute row by template name, so those two must be registered before either
 * view asks for them. Child names serve as lookup keys for tests, so renaming one breaks its
 * lookups.
 */
#include "ui/screens/match_flow/gameplay_view_templates.h"

#include <string>
#include <utility>

#include "match/front_end/presentation/custom_gradient.h"
#include "match/front_end/tutorial/score_marker_group_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "ui/screens/match_flow/gameplay_score_change_view.h"
#include "ui/screens/match_flow/gameplay_scores_view.h"
#include "ui/screens/match_flow/gameplay_view.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/ui_constants.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {

namespace {

constexpr engine::Vector2 kLabelSize{300.0f, 70.0f};
constexpr engine::Vector2 kBarSize{400.0f, 30.0f};
constexpr engine::Vector2 kButtonSize{150.0f, 150.0f};
constexpr engine::Vector2 kMarkerSize{60.0f, 60.0f};
// The goal row's colours.
constexpr engine::Color kGoalGreen{0.3f, 0.85f, 0.35f, 1.0f};
constexpr engine::Color kBallGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kBallAmber{0.95f, 0.6f, 0.15f, 1.0f};
constexpr engine::Color kBandDark{0.05f, 0.08f, 0.15f, 0.8f};
constexpr engine::Color kBandGreen{0.1f, 0.45f, 0.2f, 0.8f};

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size = kLabelSize) {
  return shared::UiChild(parent, name, position, size);
}

ui::Image* ImageChild(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                      engine::Vector2 size) {
  return Child(parent, name, position, size)->AddComponent<ui::Image>();
}

ui::Slider* SliderChild(engine::GameObject& parent, const std::string& name) {
  return Child(parent, name, {0.0f, 0.0f}, kBarSize)->AddComponent<ui::Slider>();
}

// The image and the gradient share one object. The gradient is what is returned; a caller that
// needs the image as well fetches it from the same object, as BuildScoreMarker does.
front_end::CustomGradient* GradientChild(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size) {
  ui::Image* image = ImageChild(parent, name, position, size);
  return image->GetGameObject().AddComponent<front_end::CustomGradient>();
}

// Every child's name starts with the bar's own, for example "staminaBarPlayerGlow", which keeps
// the parts of the two bars apart when they are looked up. The side is 1 or -1 and becomes the
// horizontal scale.
GameplayStaminaBarView* StaminaBar(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                   float side) {
  engine::GameObject* root = Child(parent, name, position, kBarSize);
  // The opponent's bar is mirrored.
  root->GetTransform().SetLocalScale({side, 1.0f, 1.0f});
  auto* bar = root->AddComponent<GameplayStaminaBarView>();
  bar->_sliderFollowThrough = SliderChild(*root, name + "FollowThrough");
  bar->_buffSliderFollowThrough = SliderChild(*root, name + "BuffFollowThrough");
  bar->_buffSlider = SliderChild(*root, name + "Buff");
  // The fill images hang under their sliders, not under the bar's root, so each moves and hides
  // with the slider it belongs to.
  bar->_buffImage = ImageChild(bar->_buffSlider.Get()->GetGameObject(), name + "BuffFill", {0.0f, 0.0f}, kBarSize);
  bar->_staminaSlider = SliderChild(*root, name + "Slider");
  bar->_staminaImage = ImageChild(bar->_staminaSlider.Get()->GetGameObject(), name + "Fill", {0.0f, 0.0f}, kBarSize);
  // With centred rectangles the 50-wide icon spans -255 to -205, just clear of the 400-wide bar's
  // edge at -200. On the mirrored bar the same offset puts it on the other side.
  bar->_staminaIcon = &ImageChild(*root, name + "Icon", {-230.0f, 0.0f}, {50.0f, 50.0f})->GetGameObject();
  front_end::CustomGradient* glow = GradientChild(*root, name + "Glow", {0.0f, 0.0f}, {440.0f, 60.0f});
  // The effect sits on the glow's own object and drives the gradient it is given here; without
  // that pointer it would have nothing to colour. The glow is 440 x 60 against the bar's 400 x 30,
  // so it shows around the edges.
  auto* effect = glow->GetGameObject().AddComponent<GameplayScoresStaminaEffect>();
  effect->gradient = glow;
  bar->_staminaEffect = effect;
  bar->_lowStaminaParticleSystem =
      Child(*root, name + "LowStaminaParticles", {0.0f, 0.0f}, kBarSize)->AddComponent<ui::ParticleSystem>();
  // Red at the empty end and green at the full one; the fill's colour is this gradient evaluated
  // at the stamina value.
  bar->_barColorGradient = shared::TwoColors({228, 73, 73, 255}, {89, 238, 96, 255});
  return bar;
}

GameplaySpecialPowerBarView* SpecialPowerBar(engine::GameObject& parent, const std::string& name,
                                             engine::Vector2 position) {
  engine::GameObject* root = Child(parent, name, position, kBarSize);
  auto* bar = root->AddComponent<GameplaySpecialPowerBarView>();
  bar->sliderFollowThrough = SliderChild(*root, name + "FollowThrough");
  bar->slider = SliderChild(*root, name + "Slider");
  return bar;
}

// Builds one player's column. The suffix goes into each child's name and x sets the column: -300
// for the player on the left, 300 for the opponent on the right. The pointers go straight into the
// panel's Side, which the caller owns.
void BuildSide(engine::GameObject& root, GameplayScoresView::Side& side, const std::string& who, float x) {
  // A negative x gives 1 and leaves the stamina bar as built; x = 300 gives -1 and flips it. The
  // special-power bar below does not receive the sign and is not mirrored.
  const float sign = x < 0.0f ? 1.0f : -1.0f;
  engine::GameObject* nameBackground = Child(root, "name" + who + "Background", {x, 1100.0f}, {450.0f, 90.0f});
  nameBackground->AddComponent<ui::Image>();
  side.nameBackgroundGradient = nameBackground->AddComponent<front_end::CustomGradient>();
  side.name = shared::UiLabel(*nameBackground, "textName" + who, {0.0f, 0.0f}, kLabelSize);
  engine::GameObject* trophies = Child(root, "trophiesContainer" + who, {x, 1030.0f});
  side.trophiesContainer = trophies;
  side.trophies = shared::UiLabel(*trophies, "textTrophies" + who, {0.0f, 0.0f}, kLabelSize);
  // 0.3 x 300 = 90, so the two 120-wide boxes sit at -90 and 90 and leave a gap of 60 between
  // them. The serve dot uses the same factor to stay under its score.
  engine::GameObject* score = Child(root, "scoreContainer" + who, {x * 0.3f, 1100.0f}, {120.0f, 120.0f});
  side.scoreContainer = score;
  side.score = shared::UiLabel(*score, "textScore" + who, {0.0f, 0.0f}, {120.0f, 120.0f});
  engine::GameObject* dot = Child(root, "dotServe" + who, {x * 0.3f, 1030.0f}, {30.0f, 30.0f});
  dot->AddComponent<ui::Image>();
  // Neither player is marked as server until the service is set.
  dot->SetActive(false);
  side.serveDot = dot;
  side.staminaBar = StaminaBar(root, "staminaBar" + who, {x, 970.0f}, sign);
  side.specialPowerBar = SpecialPowerBar(root, "specialPowerBar" + who, {x, 930.0f});
  engine::GameObject* string = Child(root, "containerString" + who, {x, 800.0f}, {450.0f, 120.0f});
  side.stringContainer = string;
  side.stringImage = ImageChild(*string, "imageString" + who, {-170.0f, 0.0f}, {100.0f, 100.0f});
  side.stringName = shared::UiLabel(*string, "textString" + who, {50.0f, 0.0f}, kLabelSize);
  side.stringGradient = GradientChild(*string, "gradString" + who, {0.0f, 0.0f}, {450.0f, 120.0f});
  // Two separate effect players: this one on the whole string panel, the next on the label's own
  // object, so the text can be animated apart from its panel.
  side.stringEnter = string->AddComponent<framework::effects::FxActionPlayer>();
  side.stringText = side.stringName.Get()->GetGameObject().AddComponent<framework::effects::FxActionPlayer>();
  // A child of the root and not of the string panel above it, so hiding that panel does not hide
  // the attributes; whoever clears the screen has to deal with both.
  side.stringAttributes = Child(root, "containerStringAttributes" + who, {x, 680.0f}, {450.0f, 200.0f});
}

}  // namespace

// The unlit image is a direct child of the root, while everything lit hangs under one object with
// its own canvas group. Lighting a marker can therefore switch or fade that one object and leave
// the unlit image alone.
void BuildScoreMarker(engine::GameObject& root) {
  shared::UiRect(root, kMarkerSize);
  auto* marker = root.AddComponent<front_end::ScoreMarkerView>();
  marker->_off = ImageChild(root, "scoreMarkerOff", {0.0f, 0.0f}, kMarkerSize);
  engine::GameObject* on = Child(root, "scoreMarkerOn", {0.0f, 0.0f}, kMarkerSize);
  marker->_on = on->AddComponent<ui::CanvasGroup>();
  marker->_bigGlow = ImageChild(*on, "scoreMarkerBigGlow", {0.0f, 0.0f}, {120.0f, 120.0f});
  marker->_smallGlow = ImageChild(*on, "scoreMarkerSmallGlow", {0.0f, 0.0f}, kMarkerSize);
  marker->_ballGradient = GradientChild(*on, "scoreMarkerBall", {0.0f, 0.0f}, kMarkerSize);
  // GradientChild put an image on this object before the gradient, so the lookup finds one.
  marker->_ball = marker->_ballGradient.Get()->GetGameObject().GetComponent<ui::Image>();
  // Switched off after its children are in place, so a new marker starts unlit.
  on->SetActive(false);
}

void BuildGameplayView(engine::GameObject& root) {
  // A root may arrive with a rectangle already; one is added just when it is missing, so the
  // object does not end up with two.
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<GameplayView>();
  engine::GameObject* row = Child(root, "scoreMarkerGroupView", {0.0f, 800.0f}, {900.0f, 200.0f});
  auto* markers = row->AddComponent<front_end::ScoreMarkerGroupView>();
  markers->_canvasGroup = row->AddComponent<ui::CanvasGroup>();
  markers->_background = GradientChild(*row, "scoreMarkerBackground", {0.0f, 0.0f}, {900.0f, 200.0f});
  markers->_arrow = GradientChild(*row, "scoreMarkerArrow", {0.0f, -100.0f}, {120.0f, 40.0f});
  markers->_glow = ImageChild(*row, "scoreMarkerGlow", {0.0f, 0.0f}, {900.0f, 200.0f});
  engine::GameObject* markersRoot = Child(*row, "scoreMarkers", {0.0f, -40.0f}, {900.0f, 80.0f});
  // The row gets the marker template's name, the object that holds the markers and the objective
  // label. The markers are not made here, because their number is known only when a goal count is
  // set, such as 3.
  markers->Setup(kScoreMarkerBuilder, markersRoot,
                 shared::UiLabel(*row, "scoreMarkerObjective", {0.0f, 60.0f}, {900.0f, 80.0f}));
  // The row's look: a white objective and gold balls that turn green, over a dark band that warms up.
  markers->_initialObjectiveColor = engine::Color::White();
  markers->_targetObjectiveColor = kGoalGreen;
  markers->_initialBallStartColor = kBallGold;
  markers->_initialBallEndColor = kBallAmber;
  markers->_targetBallColor = kGoalGreen;
  markers->_backgroundStartColor = kBandDark;
  // Both target colours are the same green, so the band ends in one flat colour.
  markers->_backgroundTargetStartColor = kBandGreen;
  markers->_backgroundTargetEndColor = kBandGreen;
  // White with zero alpha: the glow is invisible until it is animated.
  markers->_glowStartColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
  view->_scoreMarkerGroupView = markers;
}

// Template for one row in a player's attribute list. The panel knows it by name and makes one
// instance per attribute, so the row holds nothing specific to either side.
void BuildStringAttributeRow(engine::GameObject& root) {
  shared::UiRect(root, {450.0f, 60.0f});
  auto* row = root.AddComponent<StringAttributeRowView>();
  row->_icon = ImageChild(root, "attributeIcon", {-180.0f, 0.0f}, {50.0f, 50.0f});
  row->_name = shared::UiLabel(root, "attributeName", {40.0f, 0.0f}, kLabelSize);
}

void BuildGameplayScoresView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* panel = root.AddComponent<GameplayScoresView>();
  BuildSide(root, panel->_player, "Player", -300.0f);
  BuildSide(root, panel->_opponent, "Opponent", 300.0f);
  // A template name, not an object, so kStringAttributeRowBuilder must be registered in the same
  // world by the time attributes are set.
  panel->_attributeRowTemplate = kStringAttributeRowBuilder;

  framework::widgets::AnimatedButton* forfeit =
      shared::UiButton(root, "forfeitButton", {-450.0f, -1100.0f}, kButtonSize);
  // The panel keeps the button's object for showing and hiding it, while the press is bound
  // separately to a panel method. Hiding the button therefore leaves the binding in place.
  panel->_forfeitButton = &forfeit->GetGameObject();
  shared::BindPress<GameplayScoresView>(forfeit, panel, &GameplayScoresView::OnForfeit);
  framework::widgets::AnimatedButton* skip = shared::UiButton(root, "skipButton", {450.0f, -1100.0f}, kButtonSize);
  panel->_skipButton = &skip->GetGameObject();
  // Hidden from the start, unlike the forfeit button; there is nothing to skip to until a callback
  // has been supplied.
  skip->GetGameObject().SetActive(false);
  shared::BindPress<GameplayScoresView>(skip, panel, &GameplayScoresView::OnSkip);

  engine::GameObject* power = Child(root, "specialPowerButton", {0.0f, -1000.0f}, {200.0f, 200.0f});
  auto* button = power->AddComponent<GameplaySpecialPowerButton>();
  button->emptyImage = ImageChild(*power, "specialPowerEmpty", {0.0f, 0.0f}, {200.0f, 200.0f});
  ui::Image* fill = ImageChild(*power, "specialPowerFill", {0.0f, 0.0f}, {200.0f, 200.0f});
  // A filled image drawn as a full circle: a fill amount of 0.2 shows a fifth of the ring's turn,
  // which is how the charge becomes visible.
  fill->SetType(ui::Image::Type::kFilled);
  fill->SetFillMethod(ui::Image::FillMethod::kRadial360);
  button->fillImage = fill;
  framework::widgets::AnimatedButton* charged =
      shared::UiButton(*power, "specialPowerCharged", {0.0f, 0.0f}, {200.0f, 200.0f});
  button->fullyChargedButton = charged;
  // The press is bound to the panel and not to the special-power button, so the panel is what
  // passes it on to the match's callback.
  shared::BindPress<GameplayScoresView>(charged, panel, &GameplayScoresView::SpecialPowerPressEvent);
  button->queuedImage = ImageChild(*power, "specialPowerQueued", {0.0f, 0.0f}, {200.0f, 200.0f});
  // Called after the empty, fill, charged and queued parts have been assigned, so the button
  // starts hidden with all four in its hands.
  button->Hide();
  panel->_specialPowerButton = button;

  engine::GameObject* referee = Child(root, "refereeMessageVfx", {0.0f, 300.0f}, {900.0f, 150.0f});
  panel->_refereeMessageText = shared::UiLabel(*referee, "refereeMessageText", {0.0f, 0.0f}, {900.0f, 150.0f});
  panel->_refereeMessageVfx = referee->AddComponent<framework::effects::FxActionPlayer>();

  engine::GameObject* banner = Child(root, "matchPoint", {0.0f, 500.0f}, {900.0f, 150.0f});
  banner->AddComponent<ui::Image>();
  // Image, gradient and animator share the banner's object, with the text as a child, so animating
  // that object carries the text along.
  panel->_matchPointGradient = banner->AddComponent<framework::widgets::CustomRotatedGradient>();
  panel->_matchPointAnimator = banner->AddComponent<ui::Animator>();
  panel->_matchPointText = shared::UiLabel(*banner, "matchPointText", {0.0f, 0.0f}, {900.0f, 150.0f});
  // The same palette as the name backgrounds. Both gradients are prepared here because the choice
  // depends on who has the match point and on whether the colours were swapped.
  panel->_playerMatchPointGradientColor = shared::TwoColors(shared::UIConstants::MatchPlayerBackgroundStartColor,
                                                            shared::UIConstants::MatchPlayerBackgroundEndColor);
  panel->_opponentMatchPointGradientColor = shared::TwoColors(shared::UIConstants::MatchOpponentBackgroundStartColor,
                                                              shared::UIConstants::MatchOpponentBackgroundEndColor);
  panel->_deuceGradient = shared::TwoColors({255, 194, 58, 255}, {250, 92, 19, 255});

  // With centred rectangles the icon spans 460 to 500 and the 120-wide label 340 to 460, so they
  // meet without overlapping.
  panel->_imgPing = ImageChild(root, "imgPing", {480.0f, 1180.0f}, {40.0f, 40.0f});
  panel->_textPing = shared::UiLabel(root, "textPing", {400.0f, 1180.0f}, {120.0f, 40.0f});
}

void BuildGameplayScoreChangeView(engine::GameObject& root) {
  auto* banner = root.AddComponent<GameplayScoreChangeView>();
  auto* animation = root.AddComponent<ui::ClipPlayer>();
  // Both clips get the same length and the same three events; they differ in name alone, which is
  // how the banner picks the one for the scoring side.
  for (const char* clip :
       {GameplayScoreChangeView::kScoreChangePlayerClip, GameplayScoreChangeView::kScoreChangeOpponentClip}) {
    ui::AnimationClip content{clip, 1.5f, false, {}};
    // The events are bound by function name, so a method renamed in the banner has to be renamed
    // here too, and the compiler will not point it out. The score changes at 0.5 s, after the
    // background has become opaque at 0.25 s, so the old number is covered. The end event sits on
    // the clip's last moment, 1.5 s.
    for (const auto& [time, function] : {std::pair{0.25f, "OnBackgroundBecameOpaque"}, std::pair{0.5f, "UpdateScore"},
                                         std::pair{1.5f, "OnAnimationEnded"}}) {
      ui::AnimationEvent event;
      event.time = time;
      event.function = function;
      content.events.push_back(event);
    }
    animation->AddClip(std::move(content));
  }
  banner->_animation = animation;
  // The side is both the selector and the sign of the positions: -1 puts the player's avatar at
  // -300 and score at -120, and 1 mirrors them for the opponent.
  for (float side : {-1.0f, 1.0f}) {
    const std::string who = side < 0.0f ? "Player" : "Opponent";
    ui::Image* avatar = ImageChild(root, "image" + who, {side * 300.0f, 0.0f}, {200.0f, 200.0f});
    ui::Text* name = shared::UiLabel(root, "text" + who + "Name", {side * 300.0f, -150.0f}, kLabelSize);
    ui::Text* score = shared::UiLabel(root, "text" + who + "Score", {side * 120.0f, 0.0f}, kLabelSize);
    // Same position and size as the score label, so the two line up as long as they are given the
    // same text.
    ui::Text* glow = shared::UiLabel(root, "text" + who + "ScoreGlow", {side * 120.0f, 0.0f}, kLabelSize);
    // The rectangle stored for each side is the avatar's own, not that of the whole banner.
    ui::RectTransform* rect = avatar->GetGameObject().GetComponent<ui::RectTransform>();
    if (side < 0.0f) {
      banner->_imagePlayer = avatar;
      banner->_textPlayerName = name;
      banner->_textPlayerScore = score;
      banner->_textPlayerScoreGlow = glow;
      banner->_playerRectTransform = rect;
    } else {
      banner->_imageOpponent = avatar;
      banner->_textOpponentName = name;
      banner->_textOpponentScore = score;
      banner->_textOpponentScoreGlow = glow;
      banner->_opponentRectTransform = rect;
    }
  }
}

// Has to run on a world before any of these names is instantiated in it. The attribute row and the
// score marker belong here although no screen opens them directly: the other templates ask for
// them by name.
void RegisterGameplayViewBuilders(engine::World& world) {
  world.RegisterTemplate(kGameplayViewBuilder, &BuildGameplayView);
  world.RegisterTemplate(kGameplayScoresViewBuilder, &BuildGameplayScoresView);
  world.RegisterTemplate(kStringAttributeRowBuilder, &BuildStringAttributeRow);
  world.RegisterTemplate(kScoreMarkerBuilder, &BuildScoreMarker);
  world.RegisterTemplate(kGameplayScoreChangeViewBuilder, &BuildGameplayScoreChangeView);
}

}  // namespace match_flow
