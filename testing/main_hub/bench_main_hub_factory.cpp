/*
 * Each call counts itself in `created`, resolves the popup's template through the view bundle and
 * returns a new controller on this factory's world and texts.
 */
#include "testing/main_hub/bench_main_hub_factory.h"

#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace testing_main_hub {

std::shared_ptr<main_hub::RemoteDownloadPopupViewController>
BenchMainHubViewControllerFactory::CreateRemoteDownloadPopupViewController() {
  ++created;
  return std::make_shared<main_hub::RemoteDownloadPopupViewController>(
      world_, shared::ViewBuilderOf(views_, main_hub::kRemoteDownloadPopupViewTemplate), texts_);
}

}  // namespace testing_main_hub
