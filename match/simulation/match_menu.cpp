/*
 * Assembles the match menu in code, from small helpers that each create one anchored object and
 * add its components. BuildMatchMenu makes the canvas, the clock and the two bars, has
 * BuildCalibration add the tuning panel, and stores the results in the scene. The panel's rows
 * come from one table of constants, each tied by a getter and a setter to the world's tuning
 * store. Taps reach the panel and its rows through listeners that hold plain pointers, so those
 * components have to live as long as the buttons can be pressed.
 */
#include "match/simulation/match_menu.h"

#include <string>

#include "match/front_end/presentation/gameplay_button.h"
#include "match/simulation/kestrum_calibration.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace simulation {
namespace {

using engine::GameObject;
using engine::Vector2;

// Over the match screen's overlay: a tester's panel must take its own taps.
constexpr int kMenuSortingOrder = 10;
// Canvas units. The open button sits on the right edge, clear of the overlay's corners.
constexpr Vector2 kOpenButtonSize{110.0f, 110.0f};
constexpr Vector2 kOpenButtonFromRightEdge{-80.0f, 0.0f};
constexpr Vector2 kClockSize{200.0f, 80.0f};
// The clock is centred 260 below the top and 80 high, so it ends at 300; the bars, centred at 320
// and 30 high, start at 305. Moving one means checking the other.
constexpr Vector2 kClockFromTop{0.0f, -260.0f};
constexpr Vector2 kBarSize{300.0f, 30.0f};
constexpr float kBarsFromTop = -320.0f;
constexpr float kBarsFromCentre = 250.0f;
// A row: the name, the value field, the coarse switch, minus and plus, left to right.
constexpr float kRowHeight = 90.0f;
// Rows step down by kRowHeight from here: the five constants sit at 300, 210, 120, 30 and -60.
constexpr float kFirstRowY = 300.0f;
constexpr Vector2 kNameSize{360.0f, 80.0f};
constexpr Vector2 kValueSize{180.0f, 80.0f};
constexpr Vector2 kSmallSize{80.0f, 80.0f};
// The x values are centres within a row. The value field spans -140 to 40, the coarse switch 50 to
// 130, minus 150 to 230 and plus 250 to 330, so widening a part means moving its neighbours.
constexpr float kNameX = -330.0f;
constexpr float kValueX = -50.0f;
constexpr float kCoarseX = 90.0f;
constexpr float kMinusX = 190.0f;
constexpr float kPlusX = 290.0f;
constexpr Vector2 kPanelButtonSize{200.0f, 90.0f};
// Measured from centre to centre: with buttons 200 wide, 40 units stay free between them.
constexpr float kPanelButtonGap = 240.0f;

// Creates a child of parent at a position relative to the anchor. Both anchors get the same point,
// so the size is fixed and does not stretch with the parent.
GameObject* Part(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                 Vector2 anchor = {0.5f, 0.5f}) {
  GameObject* object = ui::CreateUiObject(parent.GetWorld(), name, &parent);
  ui::RectTransform* rect = ui::RectTransform::Of(*object);
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

ui::Text* Label(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                Vector2 anchor = {0.5f, 0.5f}) {
  auto* text = Part(parent, name, position, size, anchor)->AddComponent<ui::Text>();
  // A label takes no taps itself, so one drawn over a control, such as the text inside a value
  // field, does not block it.
  text->SetRaycastTarget(false);
  return text;
}

// The image and the button share one object, the image being the button's target graphic. The
// button is returned so that the caller can attach its listener.
ui::Button* Button(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                   Vector2 anchor = {0.5f, 0.5f}) {
  GameObject* object = Part(parent, name, position, size, anchor);
  auto* button = object->AddComponent<ui::Button>();
  button->SetTargetGraphic(object->AddComponent<ui::Image>());
  return button;
}

// Anchored to the middle of the top edge, so x is the offset to either side of the screen's
// centre.
front_end::GameplayStaminaView* Bar(GameObject& parent, const char* name, float x) {
  GameObject* object = Part(parent, name, {x, kBarsFromTop}, kBarSize, {0.5f, 1.0f});
  auto* bar = object->AddComponent<front_end::GameplayStaminaView>();
  bar->SetSlider(object->AddComponent<ui::Slider>());
  return bar;
}

// A row's label, value field and coarse switch; the minus and plus buttons only for the rows (not the template).
ParameterTunning* Row(GameObject& rows, const std::string& name, float y, bool withSteps) {
  // The width is 2 x 290 + 80 = 660, which reaches the outer edge of the plus button at 330.
  GameObject* object = Part(rows, name, {0.0f, y}, {2.0f * kPlusX + kSmallSize.x, kRowHeight});
  ParameterTunning::TemplateReferences refs;
  refs.nameText = Label(*object, "Name", {kNameX, 0.0f}, kNameSize);
  GameObject* value = Part(*object, kCalibrationRowValue, {kValueX, 0.0f}, kValueSize);
  value->AddComponent<ui::Image>();
  refs.valueText = value->AddComponent<ui::InputField>();
  refs.valueText->SetContentType(ui::InputField::ContentType::kDecimalNumber);
  refs.valueText->SetTextComponent(Label(*value, "Text", {}, kValueSize));
  GameObject* coarse = Part(*object, kCalibrationRowCoarse, {kCoarseX, 0.0f}, kSmallSize);
  auto* toggle = coarse->AddComponent<ui::Toggle>();
  toggle->SetTargetGraphic(coarse->AddComponent<ui::Image>());
  // Starts in fine steps, without calling listeners for this initial value.
  toggle->SetIsOnWithoutNotify(false);
  refs.toggle = toggle;
  auto* row = object->AddComponent<ParameterTunning>();
  row->SetTemplateReferences(refs);
  if (withSteps) {
    // The listeners capture the row component, which sits on the parent object of both buttons.
    Button(*object, kCalibrationRowMinus, {kMinusX, 0.0f}, kSmallSize)->AddListener([row] { row->Minus(); });
    Button(*object, kCalibrationRowPlus, {kPlusX, 0.0f}, kSmallSize)->AddListener([row] { row->Plus(); });
  }
  return row;
}

// The input constants a tester tunes, read and written through the tuning store's properties.
struct Constant {
  // Serves as the row's object name and as the name it is bound under, so it has to be unique
  // within the table.
  const char* name;
  float (tuning::CheatsMenu::*get)() const;
  void (tuning::CheatsMenu::*set)(float);
};
// A new entry here is enough to get a working row; the panel's buttons move down by themselves,
// since their height follows from the last row.
constexpr Constant kConstants[] = {
    {"ModeD_Length_InMin", &tuning::CheatsMenu::ModeD_Length_InMin, &tuning::CheatsMenu::SetModeD_Length_InMin},
    {"ModeD_Length_InMax", &tuning::CheatsMenu::ModeD_Length_InMax, &tuning::CheatsMenu::SetModeD_Length_InMax},
    {"ModeD_Duration_InMax", &tuning::CheatsMenu::ModeD_Duration_InMax, &tuning::CheatsMenu::SetModeD_Duration_InMax},
    {"ModeD_KT", &tuning::CheatsMenu::ModeD_KT, &tuning::CheatsMenu::SetModeD_KT},
    {"ModeD_KL", &tuning::CheatsMenu::ModeD_KL, &tuning::CheatsMenu::SetModeD_KL},
};

KestrumCalibration* BuildCalibration(GameObject& canvas) {
  engine::World& world = canvas.GetWorld();
  GameObject* root = Part(canvas, "KestrumCalibration", {}, {}, {0.5f, 0.5f});
  auto* panel = root->AddComponent<KestrumCalibration>();
  GameObject* rows = Part(*root, kCalibrationRows, {}, {});
  // The template sits one row above the first, at 390, and is switched off at once; it only serves
  // the panel as a pattern and has no minus or plus button.
  ParameterTunning* rowTemplate = Row(*rows, "Template", kFirstRowY + kRowHeight, false);
  rowTemplate->GetGameObject().SetActive(false);
  panel->SetTemplate(rowTemplate);
  float y = kFirstRowY;
  for (const Constant& constant : kConstants) {
    ParameterTunning* row = Row(*rows, constant.name, y, true);
    // Both functions look the tuning store up through the world on each call and keep no value of
    // their own. The world is captured by reference and must outlive the row; the member pointers
    // are copied.
    row->Bind(
        constant.name, [&world, get = constant.get] { return (tuning::CheatsMenuOf(world).*get)(); },
        [&world, set = constant.set](float value) { (tuning::CheatsMenuOf(world).*set)(value); });
    y -= kRowHeight;
  }
  // After five rows y is -150, so the buttons land at -240, leaving one row's height empty below
  // the last constant at -60.
  const float buttonsY = y - kRowHeight;
  Button(*rows, kCalibrationApplyButton, {-kPanelButtonGap, buttonsY}, kPanelButtonSize)->AddListener([panel] {
    panel->Apply();
  });
  Button(*rows, kCalibrationCommitButton, {0.0f, buttonsY}, kPanelButtonSize)->AddListener([panel] {
    panel->Commit();
  });
  Button(*rows, kCalibrationRestoreButton, {kPanelButtonGap, buttonsY}, kPanelButtonSize)->AddListener([panel] {
    panel->Restore();
  });
  // The panel starts closed. Only the rows object is switched off, not the root that carries the
  // panel component.
  rows->SetActive(false);
  // Placed on the canvas, not below the rows, so it stays visible while they are hidden and can
  // open them again.
  Button(canvas, kCalibrationOpenOrCloseButton, kOpenButtonFromRightEdge, kOpenButtonSize, {1.0f, 0.5f})
      ->AddListener([panel] { panel->OpenOrClose(); });
  return panel;
}

}  // namespace

void BuildMatchMenu(GameObject& parent, KestrumAdapter::Scene& scene) {
  GameObject* canvas = ui::CreateUiObject(parent.GetWorld(), kMatchMenuCanvas, &parent);
  canvas->AddComponent<ui::Canvas>()->SetSortingOrder(kMenuSortingOrder);
  // Lets the buttons, switches and fields on this canvas receive taps.
  canvas->AddComponent<ui::GraphicRaycaster>();
  scene.gameplay.clock = Label(*canvas, kMatchClockLabel, kClockFromTop, kClockSize, {0.5f, 1.0f});
  // The player's bar goes left of centre and the opponent's right, whichever team the local player
  // has.
  scene.gameplay.playerIndividualTimeView = Bar(*canvas, kPlayerIndividualTimeBar, -kBarsFromCentre);
  scene.gameplay.opponentIndividualTimeView = Bar(*canvas, kOpponentIndividualTimeBar, kBarsFromCentre);
  scene.gameplay.calibration = BuildCalibration(*canvas);
  canvas->SetActive(false);
  scene.menu.match = canvas;
}

}  // namespace simulation
