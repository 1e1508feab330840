/*
 * Serialises assets into the bundle layout and puts the result on disk. Each Add method encodes
 * its payload in a local buffer with the Put helpers and hands it to Begin, which checks the name
 * and limits and appends one complete index entry to entries_. Finish wraps those accumulated
 * bytes in the header and the checksum without changing the writer, so it can be called again
 * after further adds. Since a refusal is thrown before entries_ is touched, a rejected asset
 * leaves no partial entry behind.
 */
#include "platform/engine/asset_bundle_writer.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/engine/crc32.h"

namespace engine {

namespace fmt = bundle_format;

namespace {

template <typename T>
void PutLe(std::vector<uint8_t>& out, T value) {
  // sizeof(T) sets how many bytes are written, so callers cast to the exact field type. A negative
  // int32_t is sign-extended here and its low 4 bytes are kept: -2 becomes FE FF FF FF.
  const auto v = static_cast<uint64_t>(value);
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutFloat(std::vector<uint8_t>& out, float value) {
  // Refuses infinities and NaN. Finite values keep their exact bits: 0.5f is 0x3F000000, written
  // as 00 00 00 3F.
  if (!std::isfinite(value)) throw std::invalid_argument("A bundle holds finite numbers only");
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  PutLe(out, bits);
}

void PutName(std::vector<uint8_t>& out, const std::string& name) {
  // The upper bound, 1024, also keeps the cast to uint16_t below from cutting the length. Texture,
  // property, keyword and builder names pass through here too, so none of them may be empty.
  if (name.empty() || name.size() > fmt::kMaxNameBytes || name.find('\0') != std::string::npos) {
    throw std::invalid_argument("Bad name in a bundle: \"" + name + "\"");
  }
  PutLe(out, static_cast<uint16_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
}

void PutTexture(std::vector<uint8_t>& out, const Texture& texture) {
  PutName(out, texture.name);
  // A negative size is stored as 0 rather than refused.
  PutLe(out, static_cast<int32_t>(std::max(texture.width, 0)));
  PutLe(out, static_cast<int32_t>(std::max(texture.height, 0)));
}

}  // namespace

void AssetBundleWriter::Begin(fmt::AssetKind kind, const std::string& name, std::vector<uint8_t> payload) {
  auto& names = kind == fmt::AssetKind::kScene ? scene_names_ : asset_names_;
  if (std::find(names.begin(), names.end(), name) != names.end()) {
    throw std::invalid_argument("The name \"" + name + "\" is already in the bundle");
  }
  // Scenes count towards this limit too, although their names are tracked apart.
  if (count_ >= fmt::kMaxAssets) throw std::invalid_argument("A bundle holds at most 65536 assets");
  if (payload.size() > UINT32_MAX) throw std::invalid_argument("An asset of a bundle holds at most 4 GiB");
  // Built aside because PutName can still throw after the kind byte has been written; entries_
  // must only receive whole entries.
  std::vector<uint8_t> entry;
  PutLe(entry, static_cast<uint8_t>(kind));
  PutName(entry, name);
  PutLe(entry, static_cast<uint32_t>(payload.size()));
  entries_.insert(entries_.end(), entry.begin(), entry.end());
  entries_.insert(entries_.end(), payload.begin(), payload.end());
  names.push_back(name);
  ++count_;
}

void AssetBundleWriter::AddRecord(const std::string& name, std::string_view bytes) {
  Begin(fmt::AssetKind::kRecord, name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void AssetBundleWriter::AddSoundBank(const std::string& name, std::span<const uint8_t> bytes) {
  Begin(fmt::AssetKind::kSoundBank, name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void AssetBundleWriter::AddSprite(const Sprite& sprite) {
  // Written as a negated comparison so that NaN is refused as well. Infinity passes here and is
  // stopped by PutFloat.
  if (!(sprite.pixels_per_unit > 0.0f)) throw std::invalid_argument("A sprite needs positive pixels per unit");
  std::vector<uint8_t> p;
  PutTexture(p, sprite.texture);
  PutFloat(p, sprite.size.x);
  PutFloat(p, sprite.size.y);
  PutFloat(p, sprite.pixels_per_unit);
  Begin(fmt::AssetKind::kSprite, sprite.name, std::move(p));
}

void AssetBundleWriter::AddMaterial(const Material& material) {
  std::vector<uint8_t> p;
  // Kept apart from p because the count comes first in the payload and is known only after the
  // loop, which skips vector arrays. Each property is its kind, its name and its value: a float
  // named "_Gloss" takes 1 + (2 + 6) + 4 = 13 bytes.
  std::vector<uint8_t> properties;
  uint16_t count = 0;
  for (const auto& [name, value] : material.Values()) {
    if (std::holds_alternative<std::vector<Vector4>>(value)) continue;
    if (++count > fmt::kMaxMaterialProperties) throw std::invalid_argument("Too many material properties");
    if (const float* f = std::get_if<float>(&value)) {
      PutLe(properties, static_cast<uint8_t>(fmt::PropertyKind::kFloat));
      PutName(properties, name);
      PutFloat(properties, *f);
    } else if (const int* i = std::get_if<int>(&value)) {
      PutLe(properties, static_cast<uint8_t>(fmt::PropertyKind::kInt));
      PutName(properties, name);
      PutLe(properties, static_cast<int32_t>(*i));
    } else if (const Color* c = std::get_if<Color>(&value)) {
      PutLe(properties, static_cast<uint8_t>(fmt::PropertyKind::kColor));
      PutName(properties, name);
      for (float x : {c->r, c->g, c->b, c->a}) PutFloat(properties, x);
    } else if (const Vector4* v = std::get_if<Vector4>(&value)) {
      PutLe(properties, static_cast<uint8_t>(fmt::PropertyKind::kVector));
      PutName(properties, name);
      for (float x : {v->x, v->y, v->z, v->w}) PutFloat(properties, x);
    } else if (const Texture* t = std::get_if<Texture>(&value)) {
      PutLe(properties, static_cast<uint8_t>(fmt::PropertyKind::kTexture));
      PutName(properties, name);
      PutTexture(properties, *t);
    }
  }
  if (material.Keywords().size() > fmt::kMaxMaterialKeywords) throw std::invalid_argument("Too many keywords");
  PutLe(p, count);
  p.insert(p.end(), properties.begin(), properties.end());
  PutLe(p, static_cast<uint16_t>(material.Keywords().size()));
  for (const std::string& keyword : material.Keywords()) PutName(p, keyword);
  Begin(fmt::AssetKind::kMaterial, material.Name(), std::move(p));
}

void AssetBundleWriter::AddTemplate(const std::string& name, const std::string& builder) {
  std::vector<uint8_t> p;
  PutName(p, builder);
  Begin(fmt::AssetKind::kTemplate, name, std::move(p));
}

void AssetBundleWriter::AddScene(const std::string& name, const std::string& builder) {
  std::vector<uint8_t> p;
  PutName(p, builder);
  Begin(fmt::AssetKind::kScene, name, std::move(p));
}

std::vector<uint8_t> AssetBundleWriter::Finish() const {
  std::vector<uint8_t> out(std::begin(fmt::kMagic), std::end(fmt::kMagic));
  PutLe(out, fmt::kVersion);
  PutLe(out, static_cast<uint16_t>(0));
  PutLe(out, count_);
  out.insert(out.end(), entries_.begin(), entries_.end());
  // The sum is taken before PutLe appends to out, so it covers the header and entries but not
  // itself. With no assets the file is 12 + 4 = 16 bytes.
  PutLe(out, Crc32(out.data(), out.size()));
  return out;
}

bool AssetBundleWriter::WriteToFile(const std::filesystem::path& path) const {
  const std::vector<uint8_t> bytes = Finish();
  return WriteFileReplacing(path, bytes);
}

bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  static std::atomic<uint64_t> sequence{0};
  std::error_code ec;
  // An error here is not checked at once: if the folder is still missing, opening the temporary
  // file fails and gives false.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temporary = path;
  // The process id and the counter keep concurrent writers of one path off each other's temporary
  // file. Staying in the same folder lets the rename work within one file system.
  temporary += "." + std::to_string(::getpid()) + "." + std::to_string(++sequence) + ".tmp";
  bool ok = false;
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    ok = file.is_open() && static_cast<bool>(file.write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size())));
    if (ok) {
      // Buffered bytes may reach the disk only now, so a full disk can first show here. The
      // enclosing block then closes the file before the rename.
      file.flush();
      ok = static_cast<bool>(file);
    }
  }
  if (ok) {
    std::filesystem::rename(temporary, path, ec);
    ok = !ec;
  }
  if (!ok) std::filesystem::remove(temporary, ec);
  return ok;
}

}  // namespace engine
