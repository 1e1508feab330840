/*
 * Builds asset bundles in memory from a JSON description, writes each one to the output folder and
 * then writes a manifest that describes them. PackBundles drives the work: for each bundle it
 * checks the name, has PackOne feed the writer from the bundle's lists, saves the bytes and
 * derives the manifest fields from those same bytes. The manifest is written last, so a bundle
 * that fails leaves no new manifest listing it. The helpers report trouble by throwing, and
 * PackBundles turns a std::exception into PackResult::Error. No state is kept between calls.
 */
#include "assets/bundles/bundle_packer.h"

#include <fstream>
#include <sstream>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/crc32.h"
#include "platform/engine/hash128.h"

namespace assets {

namespace {

using core::Get;
using core::GetWithDefault;
using core::Json;

// An absent list counts as an empty one, so a bundle needs to name only the kinds of content it
// has.
std::vector<Json> ListOf(const Json& object, std::string_view key) {
  return Get<std::optional<Json>>(object, key) ? core::GetList<Json>(object, key) : std::vector<Json>{};
}

// Inline text wins when an item carries both keys, and no file is opened then. A file is read in
// binary mode so that its bytes arrive unaltered; an empty file gives an empty string.
std::string ReadSource(const Json& item, const std::filesystem::path& source_folder) {
  if (auto text = Get<std::optional<std::string>>(item, "text")) return *text;
  const std::filesystem::path path = source_folder / Get<std::string>(item, "file");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<uint8_t> PackOne(const Json& bundle, const std::filesystem::path& source_folder) {
  engine::AssetBundleWriter writer;
  for (const Json& item : ListOf(bundle, "records")) {
    writer.AddRecord(Get<std::string>(item, "name"), ReadSource(item, source_folder));
  }
  for (const Json& item : ListOf(bundle, "soundBanks")) {
    const std::string bytes = ReadSource(item, source_folder);
    writer.AddSoundBank(Get<std::string>(item, "name"),
                        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
  for (const Json& item : ListOf(bundle, "sprites")) {
    engine::Sprite sprite;
    sprite.name = Get<std::string>(item, "name");
    // A sprite can be described by little more than its name: the item with name Boots, width 32
    // and height 32 gets texture name Boots, texture size 0 by 0 and 100 pixels per unit.
    sprite.texture = {GetWithDefault<std::string>(item, "texture", sprite.name),
                      GetWithDefault<int32_t>(item, "textureWidth", 0),
                      GetWithDefault<int32_t>(item, "textureHeight", 0)};
    sprite.size = {GetWithDefault<float>(item, "width", 100.0f), GetWithDefault<float>(item, "height", 100.0f)};
    sprite.pixels_per_unit = GetWithDefault<float>(item, "pixelsPerUnit", 100.0f);
    writer.AddSprite(sprite);
  }
  for (const Json& item : ListOf(bundle, "materials")) {
    engine::Material material(Get<std::string>(item, "name"));
    if (auto floats = Get<std::optional<Json>>(item, "floats")) {
      for (const auto& [key, value] : core::ToDictionary<float>(*floats)) material.SetFloat(key, value);
    }
    if (auto colors = Get<std::optional<Json>>(item, "colors")) {
      for (const auto& [key, value] : core::ToDictionary<Json>(*colors)) {
        // Whole numbers (1) and fractions (0.5) alike.
        std::vector<float> rgba;
        // The list reader takes an object and a key, so the bare value is wrapped under a
        // throw-away key. Each channel is wrapped the same way to be read as a float.
        for (const Json& channel : core::GetList<Json>(Json{{"c", value}}, "c")) {
          rgba.push_back(Get<float>(Json{{"v", channel}}, "v"));
        }
        // Checked before the indexing below, which would read past the end of a shorter list. A
        // colour of [1, 0.5, 0] has three channels and ends the whole packing run.
        if (rgba.size() != 4) throw std::runtime_error("colour " + key + " needs four numbers");
        material.SetColor(key, {rgba[0], rgba[1], rgba[2], rgba[3]});
      }
    }
    if (Get<std::optional<Json>>(item, "keywords")) {
      for (const std::string& keyword : core::GetList<std::string>(item, "keywords")) material.EnableKeyword(keyword);
    }
    writer.AddMaterial(material);
  }
  for (const Json& item : ListOf(bundle, "templates")) {
    writer.AddTemplate(Get<std::string>(item, "name"), Get<std::string>(item, "builder"));
  }
  for (const Json& item : ListOf(bundle, "scenes")) {
    writer.AddScene(Get<std::string>(item, "name"), Get<std::string>(item, "builder"));
  }
  return writer.Finish();
}

}  // namespace

std::string ManifestText(const std::vector<AssetBundleInfo>& entries) {
  Json list = Json::array();
  for (const AssetBundleInfo& info : entries) {
    list.push_back({{"Name", info.Name},
                    {"Dependencies", info.Dependencies},
                    {"HashString", info.HashString},
                    {"Crc", info.Crc},
                    {"Size", info.Size},
                    {"IsEssential", info.IsEssential},
                    {"ShouldBeDownloadedInBackground", info.ShouldBeDownloadedInBackground}});
  }
  return Json{{"assetBundlesInfo", list}}.dump(2);
}

PackResult PackBundles(const Json& description, const std::filesystem::path& source_folder,
                       const std::filesystem::path& output_folder) {
  PackResult result;
  try {
    for (const Json& bundle : ListOf(description, "bundles")) {
      AssetBundleInfo info;
      info.Name = Get<std::string>(bundle, "name");
      // The name is joined to the output folder as it stands, so it is checked before the bundle
      // is packed or written.
      if (!engine::BundleCache::IsValidCacheName(info.Name)) {
        throw std::runtime_error("bundle name \"" + info.Name + "\" is not a safe file name");
      }
      const std::vector<uint8_t> bytes = PackOne(bundle, source_folder);
      if (!engine::WriteFileReplacing(output_folder / info.Name, bytes)) {
        throw std::runtime_error("cannot write " + (output_folder / info.Name).string());
      }
      if (Get<std::optional<Json>>(bundle, "dependencies")) {
        info.Dependencies = core::GetList<std::string>(bundle, "dependencies");
      }
      // Hash, CRC and size come from the same bytes that were written, and the CRC is the one the
      // opened bundle reports, so the entry describes the file on disk.
      info.HashString = engine::Hash128::Md5Of(bytes.data(), bytes.size()).ToString();
      info.Crc = (*engine::AssetBundle::Open(bytes))->Crc();
      info.Size = bytes.size();
      info.IsEssential = GetWithDefault<bool>(bundle, "isEssential", false);
      info.ShouldBeDownloadedInBackground = GetWithDefault<bool>(bundle, "shouldBeDownloadedInBackground", false);
      result.Entries.push_back(std::move(info));
    }
    const std::string manifest = ManifestText(result.Entries);
    const std::string manifest_name =
        GetWithDefault<std::string>(description, "manifest", "assetbundlecollection.json");
    // The name check comes first and short-circuits, so a rejected name never reaches the write.
    // Both failures give the same message.
    if (!engine::BundleCache::IsValidCacheName(manifest_name) ||
        !engine::WriteFileReplacing(
            output_folder / manifest_name,
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(manifest.data()), manifest.size()))) {
      throw std::runtime_error("cannot write the manifest " + manifest_name);
    }
  } catch (const std::exception& e) {
    // Bundles written before the failure stay on disk. Only their entries are dropped, so a caller
    // does not get a partial list beside an error.
    result.Entries.clear();
    result.Error = e.what();
  }
  return result;
}

}  // namespace assets
