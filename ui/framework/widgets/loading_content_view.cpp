/*
 * Show and Hide both end here, switching the component's own object.
 */
#include "ui/framework/widgets/loading_content_view.h"

#include "platform/engine/game_object.h"

namespace framework::widgets {

void LoadingContentView::SetActive(bool active) { GetGameObject().SetActive(active); }

}  // namespace framework::widgets
