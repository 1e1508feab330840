/*
 * Formats the title under the key its subclass supplies and keeps the tap action for Clicked.
 */
#include "ui/screens/main_hub/free_video_button_view.h"

#include <utility>

namespace main_hub {

void FreeVideoButtonView::Setup(metagame::IMetagameLocalization& texts, std::function<void()> clickCallback) {
  if (ui::Text* title = _title.Get()) {
    title->SetText(texts.GetLocalizedString(TitleKey(), {kTitleFirstArgument, kTitleSecondArgument}));
  }
  _clickCallback = std::move(clickCallback);
}

void FreeVideoButtonView::Clicked() {
  if (_clickCallback) {
    // The copy survives if the action calls Setup while running.
    const std::function<void()> action = _clickCallback;
    action();
  }
}

}  // namespace main_hub
