#pragma once

// The client's built-in content: the folder of the bundles and the manifest
// ("assetbundlecollection.json") shipped with the app, packed at build time
// from the JSON sources in app/content/data. Linking dp_app_content makes
// the build pack the folder before anything that links it. The folder is
// read-only for the app; stateless and safe from any thread.

#include <filesystem>

namespace content {

// The packed folder of this build (absolute).
std::filesystem::path BuiltinContentFolder();

}  // namespace content
