/*
 * Gives the folder path fixed at compile time by the DP_BUILTIN_CONTENT_FOLDER macro.
 */
#include "app/content/builtin_content.h"

namespace content {

std::filesystem::path BuiltinContentFolder() { return DP_BUILTIN_CONTENT_FOLDER; }

}  // namespace content
