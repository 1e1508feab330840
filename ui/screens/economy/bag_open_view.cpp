/*
 * Builds the bag's scene from a timeline template and passes the screen's steps on to it. Both
 * set-up methods go through CreatePresenter and differ only in how they start the scene. The
 * presenter is held weakly and looked up again at each step, so a step that comes before set-up,
 * or after the presenter is gone, has no effect.
 */
#include "ui/screens/economy/bag_open_view.h"

#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "ui/framework/framework.h"

namespace economy {

BagPresenter* BagOpenView::CreatePresenter(const std::string& bagTimelineTemplate,
                                           const engine::MaterialPtr& materialOverride,
                                           BagPresenter::AudioPlayer audioPlayer, assets::IItemAssetsFactory* itemArt,
                                           const metagame::IInventoryCacheReadonly* inventory,
                                           BagPresenter::RerollAction rerollItem) {
  engine::World& world = GetWorld();
  // The earlier presenter was moved to the root scene and is not part of this view's object, so it
  // has to be destroyed explicitly before it is replaced.
  if (BagPresenter* old = _bagPresenter.Get()) world.Destroy(&old->GetGameObject());
  auto* presenter = world.Instantiate<BagPresenter>(bagTimelineTemplate);
  // Stored before the null check, so after a failed build the view refers to no presenter and not
  // to the one just destroyed.
  _bagPresenter = presenter;
  if (!presenter) {
    core::Logger::LogError("Bag timeline template {template} builds no bag presenter", bagTimelineTemplate);
    return nullptr;
  }
  framework::MoveToRootScene(*presenter);
  // Links and material are set before the presenter is returned, and the callers start the scene
  // only after that, so it never starts unlinked.
  presenter->SetupLinks(std::move(audioPlayer), itemArt, inventory, std::move(rerollItem));
  presenter->MaterialOverrideSet(materialOverride);
  return presenter;
}

void BagOpenView::Setup(const std::string& bagTimelineTemplate, const engine::MaterialPtr& materialOverride,
                        BagPresenter::AudioPlayer audioPlayer, assets::IItemAssetsFactory* itemArt,
                        const metagame::IInventoryCacheReadonly* inventory, BagPresenter::RerollAction rerollItem) {
  if (BagPresenter* presenter = CreatePresenter(bagTimelineTemplate, materialOverride, std::move(audioPlayer), itemArt,
                                                inventory, std::move(rerollItem))) {
    presenter->ShowBag();
  }
}

void BagOpenView::SetupWithoutBag(const std::string& bagTimelineTemplate, const engine::MaterialPtr& materialOverride,
                                  BagPresenter::AudioPlayer audioPlayer, assets::IItemAssetsFactory* itemArt,
                                  const metagame::IInventoryCacheReadonly* inventory,
                                  BagPresenter::RerollAction rerollItem) {
  if (BagPresenter* presenter = CreatePresenter(bagTimelineTemplate, materialOverride, std::move(audioPlayer), itemArt,
                                                inventory, std::move(rerollItem))) {
    presenter->ShowWithoutBag();
  }
}

void BagOpenView::SetupLeague(const std::string& text) {
  if (BagPresenter* presenter = Presenter()) presenter->SetupLeaguePerk(text);
}

void BagOpenView::HideLeague() {
  if (BagPresenter* presenter = Presenter()) presenter->HideLeaguePerk();
}

void BagOpenView::SetupRerollsLeft(int32_t rerolls) {
  if (BagPresenter* presenter = Presenter()) presenter->SetupRerollsLeft(rerolls);
}

void BagOpenView::SetupPrizeAndRun(int32_t coins, int32_t gems, std::vector<BagItemPrizeData> cards,
                                   std::function<void()> dismiss) {
  BagPresenter* presenter = Presenter();
  if (!presenter) return;
  // Set before ShowPrize, so the callback is already in place however early the run ends.
  presenter->onDismiss = std::move(dismiss);
  presenter->ShowPrize(coins, gems, std::move(cards));
}

void BagOpenView::UpdateRerolledCard(const std::string& oldName, const BagItemPrizeData& newPrize) {
  if (BagPresenter* presenter = Presenter()) presenter->UpdateRerolledCard(oldName, newPrize);
}

void BagOpenView::RerollFailed() {
  if (BagPresenter* presenter = Presenter()) presenter->RerollFailed();
}

void BagOpenView::OnDestroy() {
  MainCanvasView::OnDestroy();
  // The presenter lives beside the view in the root scene, so it would outlast the view without
  // this call. If it is already gone, the weak reference gives null and nothing happens.
  if (BagPresenter* presenter = Presenter()) presenter->Destroy();
}

}  // namespace economy
