#pragma once

// The view templates of the shared screens and the rule every screen
// library follows: the library registers its view builders with the world,
// the view bundle ("viewsassetbundle") names them under the view type's name
// ("GenericPopupView" -> the builder "shared.GenericPopupView"), and a
// controller is built from the builder's name, which ViewBuilderOf reads
// from the bundle. Frame-loop only.

#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/vector.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/animated_button.h"

namespace shared {

class GenericPopupView;

// The templates' names in the view bundle.
inline constexpr const char* kGenericPopupViewTemplate = "GenericPopupView";
inline constexpr const char* kLoadingViewTemplate = "LoadingView";
inline constexpr const char* kShortLivedMessageViewTemplate = "ShortLivedMessageView";
inline constexpr const char* kBadConnectionPopupViewTemplate = "BadConnectionPopupView";

// The builders' names.
inline constexpr const char* kGenericPopupViewBuilder = "shared.GenericPopupView";
inline constexpr const char* kLoadingViewBuilder = "shared.LoadingView";
inline constexpr const char* kShortLivedMessageViewBuilder = "shared.ShortLivedMessageView";
inline constexpr const char* kBadConnectionPopupViewBuilder = "shared.BadConnectionPopupView";
// The window: a screen canvas (a MainCanvasView at depth 0) that the screens
// and popups stand in. The entry object references it; no bundle names it.
inline constexpr const char* kWindowViewBuilder = "shared.Window";

// The button slots of the registered popup template.
inline constexpr int kGenericPopupSlots = 3;
// Why these: the template's enter transition scales the panel up from 80 % in 0.2 s.
inline constexpr float kPopupEnterSeconds = 0.2f;
inline constexpr float kPopupEnterStartScale = 0.8f;
// The toast's fade: the message is gone 2 s after it appears, its clip lasts 2.2 s.
inline constexpr float kMessageFadeOutSeconds = 2.0f;
inline constexpr float kMessageFadeClipSeconds = 2.2f;

// The builders' helpers: a new UI object under `parent` with its rectangle
// at `position` (anchored) and of `size`; the same holding a text that lets
// touches through to the button under it; and the same as a button over its
// own image.
engine::GameObject* UiChild(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size);
ui::Text* UiLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size);
framework::widgets::AnimatedButton* UiButton(engine::GameObject& parent, const std::string& name,
                                             engine::Vector2 position, engine::Vector2 size);
// A plain button over the object's image (added when it has none).
ui::Button* AddButton(engine::GameObject& object);
// The object's rectangle (added when it has none), of `size`.
ui::RectTransform* UiRect(engine::GameObject& object, engine::Vector2 size);
// A vertical recycling list beside a vertical scroll rect on `area`, its
// content the new child "<name>Content".
ui::RecyclingList* VerticalList(engine::GameObject& area, const std::string& name);
// An opaque gradient from `start` to `end`.
engine::Gradient TwoColors(engine::Color32 start, engine::Color32 end);

// The popups' enter transition: an effect player on `root` whose action
// `action_name` scales `panel` up from kPopupEnterStartScale to full size in
// kPopupEnterSeconds.
framework::effects::FxActionPlayer* AddPopupEnterTransition(engine::GameObject& root, engine::GameObject& panel,
                                                            const std::string& action_name);

// Registers the builders above (a later registration replaces them). The
// bad-connection badge is the image "BadConnectionBadge".
void RegisterViewBuilders(engine::World& world);

// The popup template with `slots` button slots: a GenericPopupView with a
// panel "PopupPanel" holding the texts "PopupTitle" and "PopupMessage", the
// close button "PopupClose" and, for i from 1, the slot "PopupButton<i>Panel"
// with the button "PopupButton<i>" and its label "PopupButton<i>Label".
void BuildGenericPopupView(engine::GameObject& root, int slots);
// The same parts for `view`, a view of a popup built on the generic one, already on `root`.
void BuildGenericPopupParts(engine::GameObject& root, GenericPopupView& view, int slots);

// The builder the bundle names for `view_template`. Throws std::logic_error
// "View template missing from its bundle: <name>" when it holds no asset of
// that name, and "View template is not a scene-object template: <name>" when
// the asset is of another kind (damaged content).
std::string ViewBuilderOf(const assets::IAssetBundleWrapper& views, const std::string& view_template);

}  // namespace shared
