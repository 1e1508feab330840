#pragma once

// PackBundles turns a packing description (JSON) into bundle files and their
// manifest in an output folder: what the packer tool runs and what tests use
// to make bundles on disk. Every file is written to a temporary name and
// renamed. The description:
//   {"manifest": "assetbundlecollection.json",
//    "bundles": [{"name": "...", "isEssential": false, "shouldBeDownloadedInBackground": false,
//                 "dependencies": ["..."],
//                 "records": [{"name": "...", "text": "..."} or {"name": "...", "file": "..."}],
//                 "soundBanks": [{"name": "...", "file": "..."}],
//                 "sprites": [{"name", "texture", "textureWidth", "textureHeight", "width", "height",
//                              "pixelsPerUnit"}],
//                 "materials": [{"name", "floats": {"p": 1}, "colors": {"p": [r, g, b, a]}, "keywords": []}],
//                 "templates": [{"name", "builder"}], "scenes": [{"name", "builder"}]}]}
// Files named by "file" are read relative to `source_folder`. Each manifest
// entry carries the file's name, MD5 (HashString), CRC-32 and size. Stateless.

#include <filesystem>
#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_collection.h"
#include "core/json/json_object_extensions.h"

namespace assets {

struct PackResult {
  // The manifest written, in description order; empty after an error.
  std::vector<AssetBundleInfo> Entries;
  // Why nothing (or not everything) was written; empty on success.
  std::string Error;
};

PackResult PackBundles(const core::Json& description, const std::filesystem::path& source_folder,
                       const std::filesystem::path& output_folder);

// The manifest text of `entries` (the format that AssetBundleCollection::Parse reads).
std::string ManifestText(const std::vector<AssetBundleInfo>& entries);

}  // namespace assets
