/*
 * Lists the phone variant before the plain name: on Android, "Shop" gives "Shop_Android", then
 * "Shop".
 */
#include "services/framework/module_data.h"

namespace services {

std::vector<std::string> ModuleData::AssetNames(const std::string& name, engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::kAndroid:
      return {name + "_Android", name};
    case engine::RuntimePlatform::kIos:
      return {name + "_iOS", name};
    default:
      return {name};
  }
}

}  // namespace services
