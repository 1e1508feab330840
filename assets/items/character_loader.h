#pragma once

// CharacterLoader assembles a character's template, victory camera and
// animation controller from what is on the device, or shows the plain
// character at once and then the skinned one: from the skin's bundle when
// it is on the device, otherwise through a loader view that downloads it.
// Load and LoadAssetBundle drive one download with a view (progress, retry,
// cancel). Stateless: every call builds its own closures.
//
// A skin is ready when the equipped set has one, its bundle needs no load
// and the library has it loaded. A skin's menu controller and victory
// camera replace the character's only when named and present; otherwise
// the character's own are used.
//
// Views: success destroys the view (whose cancel callback then runs once
// more); nothing touches a view once it is destroyed. A retry drops the
// earlier wait, cancels the running download and loads again.
//
// Animation controllers ship as records of their name (the record describes
// the states); nothing applies them yet. Templates are builder names
// (engine::World::Instantiate). Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/items/art_fields.h"
#include "assets/items/equipped_visual_item_assets.h"
#include "assets/items/loader_view.h"
#include "platform/engine/world.h"

namespace assets {

struct AnimatorController {
  std::string Name;
  // The record's text.
  std::string Definition;
};
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

struct CharacterCustomizationAssets {
  TemplateField characterTemplate;
  // None for a menu character.
  TemplateField victoryCameraTemplate;
  AnimatorControllerPtr animatorController;
};

using BundleLoadComplete = std::function<void(bool success, const AssetBundleWrapperPtr& bundle)>;

class CharacterLoader {
 public:
  // Empty assets when the set has no character.
  static CharacterCustomizationAssets LoadCharacterCustomizationWithoutDownload(
      const EquippedVisualItemAssets& assets, const IAssetBundleLibrary& library,
      const AssetBundleWrapperPtr& skinsBundle, bool isMenuCharacter);
  static AnimatorControllerPtr LoadCharacterRuntimeAnimatorController(const EquippedVisualItemAssets& assets,
                                                                      const IAssetBundleLibrary& library,
                                                                      const AssetBundleWrapperPtr& skinsBundle,
                                                                      bool isMenuCharacter);
  // onDefaultLoaded(plain template, has skin) runs inside the call; then the
  // skinned template reaches onCharacterLoaded, at once or after its bundle
  // loads. Returns the view of a download, else null. A loader template
  // without a CharacterLoaderView loads the bundle without a view.
  static ILoaderView* LoadCharacterCustomization(engine::World& world, const EquippedVisualItemAssets& assets,
                                                 IAssetBundleLibrary& library, const AssetBundleWrapperPtr& skinsBundle,
                                                 const std::string& loaderTemplateName,
                                                 std::function<void(const TemplateField&)> onCharacterLoaded,
                                                 std::function<void(const TemplateField&, bool)> onDefaultLoaded);
  // Sets the view up and wires its callbacks, then loads; returns the view.
  // REQUIRES: view is not null; the library outlives the view.
  static ILoaderView* Load(int64_t totalSize, const std::string& bundleName, IAssetBundleLibrary& library,
                           ILoaderView* view, BundleLoadComplete complete, std::function<void()> cancel);
  // complete(true, bundle), or SetupError on a live view then complete(false,
  // null). Returns the library's observer id (0 when answered inside).
  static uint64_t LoadAssetBundle(const std::string& bundleName, IAssetBundleLibrary& library,
                                  BundleLoadComplete complete, engine::Weak<ILoaderView> view);

  // A new instance of the loader template of `skinsBundle` and its TView; null when either is missing.
  template <typename TView>
  static TView* MakeView(engine::World& world, const AssetBundleWrapperPtr& skinsBundle,
                         const std::string& loaderTemplateName) {
    if (!skinsBundle) return nullptr;
    const std::optional<std::string> builder = skinsBundle->LoadAsset<std::string>(loaderTemplateName);
    return builder ? world.template Instantiate<TView>(*builder) : nullptr;
  }
  // Loads the bundle for `deliver`: without a view, directly (nothing after
  // a failure); with one, through Load, destroying the view before `deliver`
  // on success and on cancel. Returns the view.
  static ILoaderView* LoadForDelivery(ILoaderView* view, const std::string& bundleName, const WillNeedLoadResult& need,
                                      IAssetBundleLibrary& library,
                                      std::function<void(const AssetBundleWrapperPtr&)> deliver);
  // The record of that name as a controller; null when absent.
  static AnimatorControllerPtr LoadController(const AssetBundleWrapperPtr& bundle, const std::string& name);
  // Destroys the view's object unless it is gone or going.
  static void DestroyView(const engine::Weak<ILoaderView>& view);
};

}  // namespace assets
