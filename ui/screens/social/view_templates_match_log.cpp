/*
 * Builds the object trees of the match log in code and fills in the view fields that point into
 * them. The register function at the end hands three builders to the world under their keys, and
 * the world runs one when its template is instantiated. The list view is built without cells or
 * tooltip: it only gets the keys of those two templates. A cell is put together from two mirrored
 * sides with a deck apiece, and the cards in a deck are instantiated from economy templates, which
 * the world must therefore know before a cell is built.
 */
#include <string>

#include "platform/engine/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/effects/fx_timed_player.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/match_log_deck_view.h"
#include "ui/screens/social/match_log_view.h"
#include "ui/screens/social/match_log_view_cell.h"
#include "ui/screens/social/tooltip_match_log_view.h"
#include "ui/screens/social/view_templates.h"

namespace social {

namespace {

using shared::UiChild;
using shared::UiLabel;

// Why these sizes: a cell fills the list's width on the reference resolution, its decks four cards wide.
constexpr float kCellWidth = 1040.0f;
// The default box for labels here; narrower ones, such as the attribute values, pass their own
// size.
constexpr engine::Vector2 kTextSize{300.0f, 60.0f};
// The distance between card centres, from which BuildDeck also derives the deck's size: 4 * 110 =
// 440 wide and 2 * 150 = 300 high. Two decks take 880 of the cell's 1040, so a wider spacing soon
// makes them collide.
constexpr engine::Vector2 kSlotSpacing{110.0f, 150.0f};
constexpr float kCardScale = 0.35f;

// Makes sure the object has an Image before the gradient is added, and keeps one that is already
// there instead of adding a second.
framework::widgets::CustomRotatedGradient* Gradient(engine::GameObject& object) {
  if (!object.GetComponent<ui::Image>()) object.AddComponent<ui::Image>();
  return object.AddComponent<framework::widgets::CustomRotatedGradient>();
}

// Creates one card under the deck and places it in a grid of four columns and two rows, with the
// deck's middle as origin. Card must be the view type that the builder key produces. Column 0, row
// 0 lands at (-165, 75) and column 3, row 1 at (165, -75).
template <typename Card>
Card* Slot(engine::GameObject& deck, const char* builder, const std::string& name, int column, int row) {
  auto* card = deck.GetWorld().Instantiate<Card>(builder, &deck);
  // The null goes straight into the deck's field, so one failed card leaves that slot empty while
  // the others are still built.
  if (!card) return nullptr;
  card->GetGameObject().SetName(name);
  ui::RectTransform* rect = ui::RectTransform::Of(card->GetGameObject());
  rect->SetAnchoredPosition({(static_cast<float>(column) - 1.5f) * kSlotSpacing.x, (0.5f - row) * kSlotSpacing.y});
  // Scales the card itself, not its position, so kSlotSpacing stays in the deck's units and is not
  // shrunk by 0.35.
  card->GetGameObject().GetTransform().SetLocalScale({kCardScale, kCardScale, 1.0f});
  return card;
}

// The deck "<prefix>Deck" with its cards "<prefix>Card<Type>", Character, Coach, Sunglasses and KneePad above,
// Wristband, Diet, Workout and String below.
MatchLogDeckView* BuildDeck(engine::GameObject& parent, const std::string& prefix, engine::Vector2 position) {
  engine::GameObject* object = UiChild(parent, prefix + "Deck", position, {4 * kSlotSpacing.x, 2 * kSlotSpacing.y});
  auto* deck = object->AddComponent<MatchLogDeckView>();
  const std::string card = prefix + "Card";
  deck->_cardCharacter = Slot<economy::ItemCardView>(*object, economy::kItemCardViewBuilder, card + "Character", 0, 0);
  deck->_cardRacket = Slot<economy::ItemCardView>(*object, economy::kItemCardViewBuilder, card + "Coach", 1, 0);
  deck->_cardShoes = Slot<economy::ItemCardView>(*object, economy::kItemCardViewBuilder, card + "Sunglasses", 2, 0);
  deck->_cardGrip = Slot<economy::ItemCardView>(*object, economy::kItemCardViewBuilder, card + "KneePad", 3, 0);
  deck->_cardCoach = Slot<economy::ItemCardView>(*object, economy::kItemCardViewBuilder, card + "Wristband", 0, 1);
  deck->_cardNutrition = Slot<economy::ItemCardView>(*object, economy::kItemCardViewBuilder, card + "Diet", 1, 1);
  deck->_cardWorkout = Slot<economy::ItemCardView>(*object, economy::kItemCardViewBuilder, card + "Workout", 2, 1);
  // The last slot holds a consumable card, so both its view type and its builder key differ from
  // the seven item cards before it; the two have to change together.
  deck->_cardString =
      Slot<economy::ConsumableCardView>(*object, economy::kConsumableCardViewBuilder, card + "String", 3, 1);
  return deck;
}

// Lays out one player's half around the centre line x and records its parts in side. Most parts
// hang directly from the root, so x is added to their positions, and the prefix keeps the names of
// the two halves apart. With x = -260 the attribute icons and values sit at -360, -300, -220 and
// -160.
void BuildSide(engine::GameObject& root, const std::string& prefix, float x, MatchLogViewCell::Side& side) {
  side.name = UiLabel(root, prefix + "Name", {x, 200.0f}, kTextSize);
  engine::GameObject* trophies = UiChild(root, prefix + "TrophyView", {x, 140.0f}, kTextSize);
  side.trophyView = trophies;
  // A child of the trophy view, so its position is relative to that object and it disappears with
  // it when the view is switched off.
  side.trophies = UiLabel(*trophies, prefix + "Trophies", {0.0f, 0.0f}, kTextSize);
  engine::GameObject* forfeit = UiChild(root, prefix + "Forfeit", {x + 180.0f, 200.0f}, {60.0f, 60.0f});
  forfeit->AddComponent<ui::Image>();
  // The forfeit mark starts hidden and shows only once something activates it.
  forfeit->SetActive(false);
  side.forfeit = forfeit;
  side.attributeImage0 =
      UiChild(root, prefix + "AttributeImage0", {x - 100.0f, 80.0f}, {50.0f, 50.0f})->AddComponent<ui::Image>();
  side.attributeText0 = UiLabel(root, prefix + "AttributeText0", {x - 40.0f, 80.0f}, {80.0f, 50.0f});
  side.attributeImage1 =
      UiChild(root, prefix + "AttributeImage1", {x + 40.0f, 80.0f}, {50.0f, 50.0f})->AddComponent<ui::Image>();
  side.attributeText1 = UiLabel(root, prefix + "AttributeText1", {x + 100.0f, 80.0f}, {80.0f, 50.0f});
  side.deck = BuildDeck(root, prefix, {x, -150.0f});
}

// Fills a cell's root with both header variants, the two sides, the buttons and the icons to
// choose from. Texts and images get no match data here.
void BuildMatchLogViewCell(engine::GameObject& root) {
  // The height comes from the list view's constant, so a change there also resizes the cell and
  // its two tournament backgrounds.
  shared::UiRect(root, {kCellWidth, MatchLogView::kCellHeight});
  auto* cell = root.AddComponent<MatchLogViewCell>();
  cell->_backgroundGradient = Gradient(root);

  engine::GameObject* header = UiChild(root, "MatchLogHeader", {0.0f, 340.0f}, {kCellWidth, 120.0f});
  cell->_defaultHeader = header;
  cell->_resultImage = header->AddComponent<ui::Image>();
  cell->_resultText = UiLabel(*header, "MatchLogResult", {-350.0f, 0.0f}, kTextSize);
  cell->_scoreText = UiLabel(*header, "MatchLogScore", {0.0f, 0.0f}, kTextSize);
  cell->_tourText = UiLabel(*header, "MatchLogTour", {350.0f, 0.0f}, kTextSize);

  engine::GameObject* tournament = UiChild(root, "MatchLogTournamentHeader", {0.0f, 340.0f}, {kCellWidth, 120.0f});
  // Both headers occupy the same place at y 340, so one of them has to be off. A new cell starts
  // with the default header.
  tournament->SetActive(false);
  cell->_tournamentHeader = tournament;
  cell->_headerGradient = Gradient(*tournament);
  cell->_tournamentNameText = UiLabel(*tournament, "MatchLogTournamentName", {-200.0f, 0.0f}, kTextSize);
  // Added directly instead of through Gradient, which would put an Image on the text's object.
  cell->_tournamentNameGradient =
      cell->_tournamentNameText->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  cell->_tournamentResultText = UiLabel(*tournament, "MatchLogTournamentResult", {150.0f, 0.0f}, kTextSize);
  cell->_tournamentScoreText = UiLabel(*tournament, "MatchLogTournamentScore", {400.0f, 0.0f}, kTextSize);
  cell->_headerLogoImage =
      UiChild(*tournament, "MatchLogTournamentLogo", {-440.0f, 0.0f}, {100.0f, 100.0f})->AddComponent<ui::Image>();
  engine::GameObject* background =
      UiChild(root, "MatchLogTournamentBackground", {0.0f, 0.0f}, {kCellWidth, MatchLogView::kCellHeight});
  cell->_tournamentBackground = background;
  cell->_tournamentBackgroundGradient = Gradient(*background);
  engine::GameObject* generic =
      UiChild(root, "MatchLogGenericTournamentBackground", {0.0f, 0.0f}, {kCellWidth, MatchLogView::kCellHeight});
  generic->AddComponent<ui::Image>();
  cell->_genericTournamentBackground = generic;

  cell->_dateText = UiLabel(root, "MatchLogDate", {350.0f, 270.0f}, kTextSize);
  cell->_coinsText = UiLabel(root, "MatchLogCoins", {-150.0f, -360.0f}, kTextSize);
  cell->_trophyChangeText = UiLabel(root, "MatchLogTrophyChange", {150.0f, -360.0f}, kTextSize);
  BuildSide(root, "MatchLogPlayer", -260.0f, cell->_player);
  BuildSide(root, "MatchLogOpponent", 260.0f, cell->_opponent);
  // Needs the name label that BuildSide has just stored, so it must stay after the opponent's side
  // is built. Only the opponent's name becomes a button.
  cell->_opponentNameButton = shared::AddButton(cell->_opponent.name->GetGameObject());
  cell->_openStatsButton = shared::AddButton(*UiChild(root, "MatchLogCompare", {0.0f, 0.0f}, {160.0f, 160.0f}));
  cell->_replayButton = shared::UiButton(root, "MatchLogReplay", {-420.0f, -360.0f}, {140.0f, 80.0f});
  cell->_shareButton = shared::UiButton(root, "MatchLogShare", {420.0f, -360.0f}, {140.0f, 80.0f});
  cell->_enterEffect = framework::effects::AddTimedPlayer(root, root, "MatchLogCellEnter", kMatchLogCellEnterSeconds);

  // The attribute images of both sides are built without a sprite, two to a side. The cell keeps
  // the eight candidates, looked up by name once here, so the strings must match the sprite names
  // exactly.
  MatchLogViewCell::AttributeSprites& sprites = cell->_attributeSprites;
  sprites.power = engine::Sprite::Named("matchlog_attribute_power");
  sprites.accuracy = engine::Sprite::Named("matchlog_attribute_accuracy");
  sprites.speed = engine::Sprite::Named("matchlog_attribute_speed");
  sprites.stamina = engine::Sprite::Named("matchlog_attribute_stamina");
  sprites.serve = engine::Sprite::Named("matchlog_attribute_serve");
  sprites.forehand = engine::Sprite::Named("matchlog_attribute_forehand");
  sprites.backhand = engine::Sprite::Named("matchlog_attribute_backhand");
  sprites.volley = engine::Sprite::Named("matchlog_attribute_volley");
}

// Puts the visible bubble and its two buttons under a root of their own, so the bubble can be
// switched without touching the root. The buttons are 90 high at y 55 and -55, which leaves a gap
// of 20 between them and 20 to the bubble's edges.
void BuildTooltipMatchLogView(engine::GameObject& root) {
  shared::UiRect(root, {420.0f, 260.0f});
  auto* tooltip = root.AddComponent<TooltipMatchLogView>();
  engine::GameObject* bubble = UiChild(root, "MatchLogTooltipBubble", {0.0f, -150.0f}, {420.0f, 240.0f});
  bubble->AddComponent<ui::Image>();
  tooltip->_tooltip = bubble;
  tooltip->_seeProfileControl = shared::UiButton(*bubble, "MatchLogTooltipSeeProfile", {0.0f, 55.0f}, {380.0f, 90.0f});
  ui::Button* addFriend = shared::UiButton(*bubble, "MatchLogTooltipAddFriend", {0.0f, -55.0f}, {380.0f, 90.0f});
  tooltip->_addFriendControl = addFriend;
  // The object that carries the button in _addFriendControl: the view can hide the whole button
  // through this field and use the other for clicks.
  tooltip->_addFriendButton = &addFriend->GetGameObject();
}

void BuildMatchLogView(engine::GameObject& root) {
  auto* view = root.AddComponent<MatchLogView>();
  view->_tabIcon = engine::Sprite::Named("tab_match_history");
  // Both keys are the ones registered at the end of this namespace; they have to stay the same
  // constants, or the view would ask the world for a template it does not know.
  view->_cellTemplate = kMatchLogViewCellBuilder;
  view->_tooltipTemplate = kTooltipMatchLogViewBuilder;
  engine::GameObject* loading = UiChild(root, "MatchLogLoading", {0.0f, 0.0f}, {300.0f, 300.0f});
  loading->AddComponent<ui::Image>();
  view->_loadingView = loading->AddComponent<framework::widgets::LoadingContentView>();
  view->_noMatchesLabel = &UiLabel(root, "MatchLogNoMatches", {0.0f, 0.0f}, {900.0f, 100.0f})->GetGameObject();
  engine::GameObject* area = UiChild(root, "MatchLogList", {0.0f, -100.0f}, {kCellWidth, kMatchLogListHeight});
  view->_list = shared::VerticalList(*area, "MatchLogList");
  // No ScrollRect is added here, so the lookup counts on VerticalList having prepared the same
  // object. It must stay after that call.
  view->_scrollRect = area->GetComponent<ui::ScrollRect>();
}

}  // namespace

// The builders have internal linkage, so this is how other code reaches them. It must run for a
// world before that world instantiates any of the three keys.
void RegisterMatchLogViewBuilders(engine::World& world) {
  world.RegisterTemplate(kMatchLogViewBuilder, &BuildMatchLogView);
  world.RegisterTemplate(kMatchLogViewCellBuilder, &BuildMatchLogViewCell);
  world.RegisterTemplate(kTooltipMatchLogViewBuilder, &BuildTooltipMatchLogView);
}

}  // namespace social
