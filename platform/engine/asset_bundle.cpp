/*
 * Parses a bundle file held in memory into a list of entries and looks them up by name. Open
 * verifies size, magic and checksum, then walks the entries with one Decoder for the file and a
 * second one confined to each payload; the first problem abandons the whole bundle. Records and
 * sound banks stay as ranges of the kept bytes, while the other kinds are decoded during Open.
 * LoadFromFileAsync runs ReadBundleFile and Open in a call posted to a later frame, and Finish
 * then publishes the result to the request and its completions.
 */
#include "platform/engine/asset_bundle.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/engine/crc32.h"
#include "platform/engine/later_frame.h"
#include "platform/engine/world.h"

namespace engine {

namespace fmt = bundle_format;

// Reads fields of a bundle after checking that each fits in what remains.
class AssetBundle::Decoder {
 public:
  Decoder(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Position() const { return pos_; }
  size_t Remaining() const { return size_ - pos_; }
  // Compares with what remains instead of adding to the position, so a huge n cannot wrap around;
  // a refused skip leaves the position alone.
  bool Skip(size_t n) {
    if (n > Remaining()) return false;
    pos_ += n;
    return true;
  }
  // Builds the value byte by byte, so the result does not depend on the host's byte order or on
  // alignment. The bytes 01 02 read as uint16_t give 0x0201.
  template <typename T>
  bool ReadLe(T& out) {
    if (sizeof(T) > Remaining()) return false;
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += sizeof(T);
    out = static_cast<T>(v);
    return true;
  }
  // NaN and infinity count as malformed, though the four bytes have been consumed and out has been
  // written by then.
  bool ReadFloat(float& out) {
    uint32_t bits = 0;
    if (!ReadLe(bits)) return false;
    std::memcpy(&out, &bits, sizeof(out));
    return std::isfinite(out);
  }
  // A name is a 16-bit length and that many bytes; an empty name, one above the limit or one
  // holding a NUL is refused.
  bool ReadName(std::string& out) {
    uint16_t length = 0;
    if (!ReadLe(length) || length == 0 || length > fmt::kMaxNameBytes || length > Remaining()) return false;
    out.assign(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return out.find('\0') == std::string::npos;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

namespace {

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Fills the digits from the right, lowest four bits first, so the width is fixed: 0x1A gives
// "0x0000001a".
std::string Hex(uint32_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s = "0x00000000";
  for (int i = 9; i >= 2; --i, v >>= 4) s[i] = kDigits[v & 0xF];
  return s;
}

}  // namespace

// The size is checked before the buffer is allocated, so an oversized file costs no memory. A file
// that yields fewer bytes than its reported size gives none.
std::optional<std::vector<uint8_t>> ReadBundleFile(const std::filesystem::path& path) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxBundleFileBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return std::nullopt;
  }
  return bytes;
}

OpenedAssetBundle AssetBundle::Open(std::vector<uint8_t> bytes, uint32_t expected_crc) {
  auto fail = [](std::string reason) { return OpenedAssetBundle::Failure(std::move(reason)); };
  // This check comes first because the magic comparison, the subtraction for body_size and the
  // header reads below rely on it.
  if (bytes.size() < fmt::kHeaderBytes + fmt::kTrailerBytes) return fail("too short to be a bundle");
  if (std::memcmp(bytes.data(), fmt::kMagic, sizeof(fmt::kMagic)) != 0) return fail("not a bundle file");
  const size_t body_size = bytes.size() - fmt::kTrailerBytes;
  const uint32_t stored_crc = ReadU32(bytes.data() + body_size);
  const uint32_t actual_crc = Crc32(bytes.data(), body_size);
  if (actual_crc != stored_crc) return fail("damaged: its CRC-32 does not match its contents");
  // An expected value of 0 means the caller asks for no particular checksum; the file's own
  // checksum has been verified either way.
  if (expected_crc != 0 && stored_crc != expected_crc) {
    return fail("CRC mismatch: expected " + Hex(expected_crc) + ", file has " + Hex(stored_crc));
  }

  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
  // From here the bundle owns the bytes, and the parameter must not be read again. The decoder
  // stops at body_size, so the trailer is never taken for an asset.
  bundle->bytes_ = std::move(bytes);
  bundle->crc_ = stored_crc;
  Decoder in(bundle->bytes_.data(), body_size);
  in.Skip(sizeof(fmt::kMagic));
  uint16_t version = 0;
  uint16_t reserved = 0;
  uint32_t count = 0;
  in.ReadLe(version);
  in.ReadLe(reserved);
  in.ReadLe(count);
  if (version != fmt::kVersion) return fail("unsupported bundle version " + std::to_string(version));
  if (reserved != 0) return fail("damaged: reserved header bits set");
  if (count > fmt::kMaxAssets) return fail("damaged: " + std::to_string(count) + " assets is above the limit");
  // Each entry takes at least its fixed bytes and a one-byte name: a count cannot claim more than fits.
  if (count > in.Remaining() / (fmt::kEntryFixedBytes + 1)) return fail("damaged: asset count beyond the file");
  bundle->entries_.reserve(count);

  for (uint32_t i = 0; i < count; ++i) {
    const std::string where = "damaged: asset " + std::to_string(i) + ": ";
    Entry e{};
    uint8_t kind = 0;
    uint32_t payload = 0;
    if (!in.ReadLe(kind) || kind == 0 || kind > fmt::kLastAssetKind) return fail(where + "unknown kind");
    e.kind = static_cast<AssetKind>(kind);
    if (!in.ReadName(e.name)) return fail(where + "bad name");
    if (!in.ReadLe(payload) || payload > in.Remaining()) return fail(where + "payload beyond the file");
    // An offset from the start of the bytes, since the decoder began there; the loaders add it to
    // bytes_.data() later.
    e.offset = in.Position();
    e.size = payload;
    // Bounded to this payload, so a wrong length inside it cannot make a field run into the next
    // asset.
    Decoder p(bundle->bytes_.data() + e.offset, e.size);
    bool ok = true;
    switch (e.kind) {
      // Raw bytes with no inner structure to check; a payload of size 0 is accepted.
      case AssetKind::kRecord:
      case AssetKind::kSoundBank:
        break;
      case AssetKind::kTemplate:
      case AssetKind::kScene:
        // Requiring nothing to remain makes a payload with extra bytes fail, here and in the kinds
        // below.
        ok = p.ReadName(e.builder) && p.Remaining() == 0;
        break;
      case AssetKind::kSprite: {
        e.sprite.name = e.name;
        int32_t w = 0;
        int32_t h = 0;
        // The chain reads fields in file order and stops at the first failure, so its terms cannot
        // be reordered. The range checks come last, once the values have been read.
        ok = p.ReadName(e.sprite.texture.name) && p.ReadLe(w) && p.ReadLe(h) && p.ReadFloat(e.sprite.size.x) &&
             p.ReadFloat(e.sprite.size.y) && p.ReadFloat(e.sprite.pixels_per_unit) && p.Remaining() == 0 && w >= 0 &&
             h >= 0 && e.sprite.pixels_per_unit > 0.0f;
        e.sprite.texture.width = w;
        e.sprite.texture.height = h;
        break;
      }
      case AssetKind::kMaterial: {
        // Created once, while the bundle is opened; LoadMaterial later hands out this same
        // pointer.
        e.material = Material::Create(e.name);
        uint16_t properties = 0;
        ok = p.ReadLe(properties) && properties <= fmt::kMaxMaterialProperties;
        for (uint16_t k = 0; ok && k < properties; ++k) {
          uint8_t property_kind = 0;
          std::string name;
          ok = p.ReadLe(property_kind) && p.ReadName(name);
          if (!ok) break;
          switch (static_cast<fmt::PropertyKind>(property_kind)) {
            case fmt::PropertyKind::kFloat: {
              float v = 0.0f;
              // The value is set even when the read failed, but ok then ends the loop and the
              // bundle is dropped before a caller can see it.
              ok = p.ReadFloat(v);
              e.material->SetFloat(name, v);
              break;
            }
            case fmt::PropertyKind::kInt: {
              int32_t v = 0;
              ok = p.ReadLe(v);
              e.material->SetInt(name, v);
              break;
            }
            case fmt::PropertyKind::kColor: {
              Color c;
              ok = p.ReadFloat(c.r) && p.ReadFloat(c.g) && p.ReadFloat(c.b) && p.ReadFloat(c.a);
              e.material->SetColor(name, c);
              break;
            }
            case fmt::PropertyKind::kVector: {
              Vector4 v;
              ok = p.ReadFloat(v.x) && p.ReadFloat(v.y) && p.ReadFloat(v.z) && p.ReadFloat(v.w);
              e.material->SetVector(name, v);
              break;
            }
            case fmt::PropertyKind::kTexture: {
              Texture t;
              int32_t w = 0;
              int32_t h = 0;
              ok = p.ReadName(t.name) && p.ReadLe(w) && p.ReadLe(h) && w >= 0 && h >= 0;
              t.width = w;
              t.height = h;
              e.material->SetTexture(name, t);
              break;
            }
            default:
              // The size of an unknown kind's value is not known, so the properties after it could
              // not be located.
              ok = false;
          }
        }
        uint16_t keywords = 0;
        // Testing ok first carries an earlier failure through, so a later successful read cannot
        // hide it.
        ok = ok && p.ReadLe(keywords) && keywords <= fmt::kMaxMaterialKeywords;
        for (uint16_t k = 0; ok && k < keywords; ++k) {
          std::string keyword;
          ok = p.ReadName(keyword);
          if (ok) e.material->EnableKeyword(keyword);
        }
        ok = ok && p.Remaining() == 0;
        break;
      }
    }
    if (!ok) return fail(where + "malformed payload");
    // The payload was read through its own decoder, so this one still stands at its start. The
    // skip cannot fail: the size was compared with the remaining bytes above.
    in.Skip(e.size);
    bundle->entries_.push_back(std::move(e));
  }
  if (in.Remaining() != 0) return fail("damaged: bytes after the last asset");

  // The maps point into the entries, which stay where they are from here on.
  for (size_t i = 0; i < bundle->entries_.size(); ++i) {
    const Entry& e = bundle->entries_[i];
    // Scenes and other assets have separate maps, so a scene may share its name with a sprite, but
    // a sprite and a record may not share one.
    auto& map = e.kind == AssetKind::kScene ? bundle->scenes_ : bundle->assets_;
    if (!map.emplace(e.name, i).second) return fail("damaged: the name \"" + e.name + "\" appears twice");
  }
  return std::shared_ptr<const AssetBundle>(std::move(bundle));
}

const AssetBundle::Entry* AssetBundle::FindAsset(std::string_view name) const {
  auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : &entries_[it->second];
}

// A name that exists under another kind gives null, the same as an unknown name.
const AssetBundle::Entry* AssetBundle::Find(std::string_view name, AssetKind kind) const {
  if (kind == AssetKind::kScene) {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &entries_[it->second];
  }
  const Entry* e = FindAsset(name);
  return e != nullptr && e->kind == kind ? e : nullptr;
}

// Scenes do not count here; ContainsScene answers for them.
bool AssetBundle::Contains(std::string_view name) const { return FindAsset(name) != nullptr; }

std::optional<AssetKind> AssetBundle::KindOf(std::string_view name) const {
  const Entry* e = FindAsset(name);
  return e ? std::optional<AssetKind>(e->kind) : std::nullopt;
}

// Names come in the order of the file, not sorted.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const Entry& e : entries_) {
    if (e.kind != AssetKind::kScene) names.push_back(e.name);
  }
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> paths;
  for (const Entry& e : entries_) {
    if (e.kind == AssetKind::kScene) {
      paths.push_back(std::string(kScenePathPrefix) + e.name + std::string(kSceneExtension));
    }
  }
  return paths;
}

bool AssetBundle::ContainsScene(std::string_view scene_name) const { return scenes_.count(scene_name) != 0; }

// The view points into the bundle's own bytes, so the caller must keep the bundle alive while
// using it. An empty record gives an empty view, which differs from none.
std::optional<std::string_view> AssetBundle::LoadRecord(std::string_view name) const {
  const Entry* e = Find(name, AssetKind::kRecord);
  if (e == nullptr) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(bytes_.data() + e->offset), e->size);
}

// As with LoadRecord, the span is valid only as long as the bundle.
std::optional<std::span<const uint8_t>> AssetBundle::LoadSoundBank(std::string_view name) const {
  const Entry* e = Find(name, AssetKind::kSoundBank);
  if (e == nullptr) return std::nullopt;
  return std::span<const uint8_t>(bytes_.data() + e->offset, e->size);
}

std::optional<Sprite> AssetBundle::LoadSprite(std::string_view name) const {
  const Entry* e = Find(name, AssetKind::kSprite);
  return e ? std::optional<Sprite>(e->sprite) : std::nullopt;
}

MaterialPtr AssetBundle::LoadMaterial(std::string_view name) const {
  const Entry* e = Find(name, AssetKind::kMaterial);
  return e ? e->material : nullptr;
}

// Gives the builder's name stored in the payload; nothing is built here.
std::optional<std::string> AssetBundle::LoadTemplate(std::string_view name) const {
  const Entry* e = Find(name, AssetKind::kTemplate);
  return e ? std::optional<std::string>(e->builder) : std::nullopt;
}

std::optional<std::string> AssetBundle::SceneBuilder(std::string_view scene_name) const {
  const Entry* e = Find(scene_name, AssetKind::kScene);
  return e ? std::optional<std::string>(e->builder) : std::nullopt;
}

// Returns an unfinished request at once. The posted call holds a reference to it, so the load
// completes even if the caller drops the request. Reading and parsing both happen inside that one
// call.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(World& world, std::filesystem::path path,
                                                                         uint32_t crc) {
  auto request = std::shared_ptr<AssetBundleCreateRequest>(new AssetBundleCreateRequest(world));
  PostToLaterFrame(world, [request, path = std::move(path), crc] {
    OpenedAssetBundle opened = [&] {
      std::error_code ec;
      // With the error code given, a failed query returns false instead of throwing, so it is
      // reported as a missing file too.
      if (!std::filesystem::is_regular_file(path, ec)) return OpenedAssetBundle::Failure("file not found");
      std::optional<std::vector<uint8_t>> bytes = ReadBundleFile(path);
      if (!bytes) return OpenedAssetBundle::Failure("cannot be read");
      return Open(std::move(*bytes), crc);
    }();
    if (!opened) {
      request->world_.GetConsole().LogError("Failed to load asset bundle " + path.string() + ": " + opened.Error());
      request->Finish(nullptr, opened.Error());
      return;
    }
    request->Finish(*std::move(opened), {});
  });
  return request;
}

// An empty function is ignored. On a finished request the completion is posted rather than called
// here, so the caller never sees it run inside this call; the captured self keeps the request
// alive until then.
void AssetBundleCreateRequest::AddCompletion(std::function<void(AssetBundleCreateRequest&)> completion) {
  if (!completion) return;
  if (!done_) {
    completions_.push_back(std::move(completion));
    return;
  }
  PostToLaterFrame(world_, [self = shared_from_this(), completion = std::move(completion)] { completion(*self); });
}

// The result and done_ are set before the completions run, so each of them sees a finished
// request. The list is emptied first: a completion that adds another finds done_ set and posts it,
// leaving the list being walked unchanged.
void AssetBundleCreateRequest::Finish(AssetBundlePtr bundle, std::string error) {
  bundle_ = std::move(bundle);
  error_ = std::move(error);
  done_ = true;
  for (auto& completion : std::exchange(completions_, {})) completion(*this);
}

}  // namespace engine
