/*
 * Picks a character's template, controller and victory camera from bundles already loaded, or
 * delivers a skinned template through a bundle load that a view can follow. The lookups without
 * download let ReadySkinBundle decide between the skin's art and the character's own. The loading
 * path runs from LoadCharacterCustomization to LoadForDelivery, which calls the library directly
 * when there is no view and otherwise hands the view to Load for progress, retry and cancel.
 * Callbacks hold the view weakly, because success and cancel destroy it, but hold the library by
 * plain pointer.
 */
#include "assets/items/character_loader.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace assets {

namespace {

// The result is the template's builder name as text, not an instance. A null bundle gives none, so
// callers need not test the bundle first.
TemplateField LoadTemplate(const AssetBundleWrapperPtr& bundle, const std::string& name) {
  if (!bundle) return std::nullopt;
  return bundle->LoadAsset<std::string>(name);
}

bool Contains(const AssetBundleWrapperPtr& bundle, const std::string& name) {
  // An empty name counts as absent before the bundle is asked, so a skin that names no override
  // falls back to the character's asset.
  return bundle && !name.empty() && bundle->ContainsAsset(name);
}

// The skin's loaded bundle when the skin is ready, else null.
AssetBundleWrapperPtr ReadySkinBundle(const EquippedVisualItemAssets& assets, const IAssetBundleLibrary& library) {
  if (!assets.SkinAsset) return nullptr;
  const std::string& name = assets.SkinAsset->AssetBundleName();
  try {
    // The order matters: the loaded wrapper is requested only once the library reports that
    // nothing is left to load.
    if (library.WillNeedLoad(name).NeedsLoad) return nullptr;
    return library.GetLoadedAssetBundleWrapper(name);
  } catch (const BundleNotFoundException&) {
    // A skin naming a bundle the manifests lack is not on the device.
    return nullptr;
  }
}

AnimatorControllerPtr MenuController(const EquippedVisualItemAssets& assets, const AssetBundleWrapperPtr& skinBundle,
                                     const AssetBundleWrapperPtr& skinsBundle) {
  // A non-null skinBundle implies a non-null SkinAsset, since ReadySkinBundle gives null without a
  // skin; that makes the dereference valid. The skin's controller is sought in the skin's bundle,
  // the character's in the shared one.
  if (skinBundle && Contains(skinBundle, assets.SkinAsset->MenuAnimatorControllerName())) {
    return CharacterLoader::LoadController(skinBundle, assets.SkinAsset->MenuAnimatorControllerName());
  }
  return CharacterLoader::LoadController(skinsBundle, assets.Character->MenuAnimatorName());
}

}  // namespace

AnimatorControllerPtr CharacterLoader::LoadController(const AssetBundleWrapperPtr& bundle, const std::string& name) {
  if (!bundle) return nullptr;
  const std::optional<std::string_view> record = bundle->LoadAsset<std::string_view>(name);
  if (!record) return nullptr;
  // The text is copied into the controller's own string, so the controller does not depend on the
  // bundle keeping the viewed characters in memory.
  return std::make_shared<AnimatorController>(AnimatorController{name, std::string(*record)});
}

void CharacterLoader::DestroyView(const engine::Weak<ILoaderView>& view) {
  // Destroying a view runs its cancel callback, which can lead back here; the live check makes
  // that second call do nothing.
  if (ILoaderView::IsLive(view)) view->GetWorld().Destroy(&view->GetGameObject());
}

CharacterCustomizationAssets CharacterLoader::LoadCharacterCustomizationWithoutDownload(
    const EquippedVisualItemAssets& assets, const IAssetBundleLibrary& library,
    const AssetBundleWrapperPtr& skinsBundle, bool isMenuCharacter) {
  CharacterCustomizationAssets result;
  if (!assets.Character) return result;
  const CharacterItemAsset& character = *assets.Character;
  const AssetBundleWrapperPtr skinBundle = ReadySkinBundle(assets, library);
  if (skinBundle) {
    // With a ready skin the template comes from its bundle alone: if it is missing there, the
    // result has no template rather than the character's plain one.
    result.characterTemplate = LoadTemplate(skinBundle, assets.SkinAsset->SkinTemplateAssetName());
    if (isMenuCharacter) {
      result.animatorController = MenuController(assets, skinBundle, skinsBundle);
    } else {
      // Gameplay animation is the character's own even with a skin on; only the menu controller
      // can be replaced.
      result.animatorController = LoadController(skinsBundle, character.GameplayAnimatorName());
      const std::string& skinCamera = assets.SkinAsset->VictoryCameraName();
      // The skin's camera is looked up in the shared skins bundle, not in the skin's own. A skin
      // with no camera name, or one the bundle lacks, gets the character's camera.
      result.victoryCameraTemplate = LoadTemplate(
          skinsBundle, Contains(skinsBundle, skinCamera) ? skinCamera : character.VictoryCameraTemplateName());
    }
    return result;
  }
  // Reached without a skin and also with one that is not ready, so the character can still appear
  // in its plain look.
  result.characterTemplate = LoadTemplate(skinsBundle, character.TemplateAssetName());
  if (isMenuCharacter) {
    result.animatorController = LoadController(skinsBundle, character.MenuAnimatorName());
  } else {
    result.animatorController = LoadController(skinsBundle, character.GameplayAnimatorName());
    result.victoryCameraTemplate = LoadTemplate(skinsBundle, character.VictoryCameraTemplateName());
  }
  return result;
}

AnimatorControllerPtr CharacterLoader::LoadCharacterRuntimeAnimatorController(const EquippedVisualItemAssets& assets,
                                                                              const IAssetBundleLibrary& library,
                                                                              const AssetBundleWrapperPtr& skinsBundle,
                                                                              bool isMenuCharacter) {
  if (!assets.Character) return nullptr;
  // Returns before the skin's bundle is checked, because the skin has no say in the gameplay
  // controller.
  if (!isMenuCharacter) return LoadController(skinsBundle, assets.Character->GameplayAnimatorName());
  return MenuController(assets, ReadySkinBundle(assets, library), skinsBundle);
}

ILoaderView* CharacterLoader::LoadCharacterCustomization(
    engine::World& world, const EquippedVisualItemAssets& assets, IAssetBundleLibrary& library,
    const AssetBundleWrapperPtr& skinsBundle, const std::string& loaderTemplateName,
    std::function<void(const TemplateField&)> onCharacterLoaded,
    std::function<void(const TemplateField&, bool)> onDefaultLoaded) {
  if (!assets.Character) return nullptr;
  const TemplateField plain = LoadTemplate(skinsBundle, assets.Character->TemplateAssetName());
  if (!assets.SkinAsset) {
    if (onDefaultLoaded) onDefaultLoaded(plain, false);
    return nullptr;
  }
  // The plain template goes out before the library is asked for anything: a bundle already on the
  // device may answer inside the call, and the plain look would then replace the skinned one.
  if (onDefaultLoaded) onDefaultLoaded(plain, true);
  const SkinAssetPtr skin = assets.SkinAsset;
  const std::string& bundleName = skin->AssetBundleName();
  const WillNeedLoadResult need = library.WillNeedLoad(bundleName);
  // The closure shares ownership of the skin, so its template name stays valid however late the
  // bundle arrives.
  auto deliver = [skin, onCharacterLoaded](const AssetBundleWrapperPtr& bundle) {
    if (onCharacterLoaded) onCharacterLoaded(LoadTemplate(bundle, skin->SkinTemplateAssetName()));
  };
  // A view is made only when there is something to wait for; a null view sends LoadForDelivery
  // down its direct path.
  CharacterLoaderView* view =
      need.NeedsLoad ? MakeView<CharacterLoaderView>(world, skinsBundle, loaderTemplateName) : nullptr;
  return LoadForDelivery(view, bundleName, need, library, std::move(deliver));
}

ILoaderView* CharacterLoader::LoadForDelivery(ILoaderView* view, const std::string& bundleName,
                                              const WillNeedLoadResult& need, IAssetBundleLibrary& library,
                                              std::function<void(const AssetBundleWrapperPtr&)> deliver) {
  if (!view) {
    library.LoadAssetBundle(bundleName, [deliver](const AssetBundleWrapperPtr& bundle) {
      // A failed load is dropped silently, which leaves the plain character already handed out in
      // place.
      if (bundle && deliver) deliver(bundle);
    });
    return nullptr;
  }
  const engine::Weak<ILoaderView> weak(view);
  // The view stays up after a failure so that its retry can start another load with these same
  // callbacks.
  return Load(
      static_cast<int64_t>(need.SizeInBytes), bundleName, library, view,
      [weak, deliver](bool success, const AssetBundleWrapperPtr& bundle) {
        // On failure the view shows its error.
        if (!success) return;
        DestroyView(weak);
        if (deliver) deliver(bundle);
      },
      [weak] { DestroyView(weak); });
}

ILoaderView* CharacterLoader::Load(int64_t totalSize, const std::string& bundleName, IAssetBundleLibrary& library,
                                   ILoaderView* view, BundleLoadComplete complete, std::function<void()> cancel) {
  view->Setup(totalSize);
  IAssetBundleLibrary* lib = &library;
  // Progress is read from the library whenever the view asks, so no count is kept here that a
  // retry would have to reset.
  view->SetProgressCallback([lib, bundleName] {
    try {
      const AssetBundleDownloadState stats = lib->GetDownloadStats(bundleName);
      return LoaderProgress{stats.IsDownloading, static_cast<int64_t>(stats.BytesDownloaded), 0};
    } catch (const std::exception&) {
      // Not a remote bundle: nothing downloads.
      return LoaderProgress{};
    }
  });
  const engine::Weak<ILoaderView> weak(view);
  // The wait in flight, dropped by a retry so that the cancelled download does not report on the view.
  auto waiting = std::make_shared<uint64_t>(0);
  view->SetRetryCallback([lib, bundleName, complete, weak, waiting] {
    // Must come before the cancel: otherwise the old wait would receive the aborted download's
    // empty answer and put an error on the view being retried.
    lib->UnregisterAssetBundleLoadCallback(bundleName, *waiting);
    // Stays false when the stats call throws, so a bundle that is not remote takes the immediate
    // reload below.
    bool running = false;
    try {
      // Read before the cancel, because it decides whether an aborted download still has to finish
      // before a new load can start.
      running = lib->GetDownloadStats(bundleName).IsDownloading;
    } catch (const std::exception&) {
    }
    lib->CancelAssetBundleDownload(bundleName);
    if (!running) {
      *waiting = LoadAssetBundle(bundleName, *lib, complete, weak);
      return;
    }
    // The aborted download ends on a later frame and answers its waiters with none: load again then.
    *waiting = lib->LoadAssetBundle(bundleName,
                                    [lib, bundleName, complete, weak, waiting](const AssetBundleWrapperPtr& bundle) {
                                      // The download may have finished despite the cancel; its
                                      // bundle is then taken as a success instead of being loaded
                                      // again.
                                      if (bundle) {
                                        if (complete) complete(true, bundle);
                                        return;
                                      }
                                      *waiting = LoadAssetBundle(bundleName, *lib, complete, weak);
                                    });
  });
  view->SetCancelCallback([lib, bundleName, cancel](bool canCancel) {
    // When canCancel is false the library's load is left running and only the caller's cancel step
    // is carried out.
    if (canCancel) lib->CancelAssetBundleLoadForCarrierInternetReachability(bundleName);
    if (cancel) cancel();
  });
  *waiting = LoadAssetBundle(bundleName, library, std::move(complete), weak);
  return view;
}

uint64_t CharacterLoader::LoadAssetBundle(const std::string& bundleName, IAssetBundleLibrary& library,
                                          BundleLoadComplete complete, engine::Weak<ILoaderView> view) {
  // The observer id is passed back so that a retry can unregister this wait.
  return library.LoadAssetBundle(bundleName, [complete, view](const AssetBundleWrapperPtr& bundle) {
    if (bundle) {
      if (complete) complete(true, bundle);
      return;
    }
    // The load can outlive its view, for instance after a cancel, so the view is checked when the
    // answer arrives. The error is set before complete runs, so complete finds the view already
    // showing it.
    if (ILoaderView::IsLive(view)) view->SetupError("");
    if (complete) complete(false, nullptr);
  });
}

}  // namespace assets
