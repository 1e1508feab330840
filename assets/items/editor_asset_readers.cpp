/*
 * Turns a record's JSON text into a typed object. ReadAny looks up the reader registered for the
 * type, parses the text and hands the reader a RecordReader over the top object; nested objects
 * get readers of their own with a longer path. A field that cannot be read throws RecordFieldError
 * with that path, which ends the whole record: ReadAny logs it and returns an empty value. Each
 * Read here assigns its target only once the whole value has been read, so a failure leaves no
 * half-filled field.
 */
#include "assets/items/editor_asset_readers.h"

#include <cstdint>

#include "core/json/bounded_json.h"
#include "core/logging/logger.h"

namespace assets {

// An absent member and a null one look the same to callers. The pointer leads into `object_` and
// is valid only as long as that object.
const core::Json* RecordReader::Member(std::string_view field) const {
  const auto found = object_.find(field);
  if (found == object_.end() || found->is_null()) return nullptr;
  return &*found;
}

// The top object has an empty path, so its fields get no leading dot; below it, "_strings[2]" and
// "_order" join to "_strings[2]._order".
std::string RecordReader::FieldPath(std::string_view field) const {
  return path_.empty() ? std::string(field) : path_ + "." + std::string(field);
}

// Never returns; callers rely on this and use the value right after a failed type check without a
// return of their own.
void RecordReader::Fail(std::string_view field, const std::string& reason) const {
  throw RecordFieldError(FieldPath(field), reason);
}

template <typename T>
void RecordReader::ReadValue(std::string_view field, T& target) const {
  const core::Json* value = Member(field);
  // Checked before the getter so that an absent or null member keeps the default already in
  // `target`.
  if (!value) return;
  // Text is only text: the getters would turn an object or a list into an
  // error but a number into its digits, which hides a mistyped record.
  if constexpr (std::is_same_v<T, std::string>) {
    if (!value->is_string()) Fail(field, "not a text");
  }
  try {
    target = core::Get<T>(object_, field);
  } catch (const core::JsonError& error) {
    // The getter's error is rethrown with the field path, the only kind of error ReadAny turns
    // into a log line.
    Fail(field, error.what());
  }
}

void RecordReader::Read(std::string_view field, std::string& target) const { ReadValue(field, target); }
void RecordReader::Read(std::string_view field, bool& target) const { ReadValue(field, target); }
void RecordReader::Read(std::string_view field, int32_t& target) const { ReadValue(field, target); }
void RecordReader::Read(std::string_view field, float& target) const { ReadValue(field, target); }

namespace {

// The getters have no 32-bit unsigned target: read 64 bits and check the range.
uint32_t ToUint32(const core::Json& holder, std::string_view key) {
  const int64_t value = core::Get<int64_t>(holder, key);
  // The range is checked before the cast, which would wrap instead of failing: -1 would become
  // 4294967295, and 4294967296 would become 0.
  if (value < 0 || value > static_cast<int64_t>(UINT32_MAX)) {
    throw core::JsonOverflowError("not a number from 0 to 4294967295");
  }
  return static_cast<uint32_t>(value);
}

}  // namespace

void RecordReader::Read(std::string_view field, uint32_t& target) const {
  if (!Member(field)) return;
  try {
    target = ToUint32(object_, field);
  } catch (const core::JsonError& error) {
    Fail(field, error.what());
  }
}

// An empty list is a value and clears `target`; only an absent or null member leaves it as it was.
void RecordReader::Read(std::string_view field, std::vector<uint32_t>& target) const {
  std::vector<uint32_t> read;
  if (!ForEachElement(field, [&](const core::Json& item, const std::string& item_path) {
        try {
          // The getter reads a member of an object, not a bare value, so each element is wrapped
          // in an object with one member.
          read.push_back(ToUint32(core::Json{{"value", item}}, "value"));
        } catch (const core::JsonError& error) {
          throw RecordFieldError(item_path, error.what());
        }
      })) {
    return;
  }
  target = std::move(read);
}

void RecordReader::Read(std::string_view field, engine::Color& target) const {
  const core::Json* value = Member(field);
  if (!value) return;
  if (!value->is_object()) Fail(field, "not a colour object");
  const RecordReader channels(*value, FieldPath(field), bundle_);
  // Starts from the current colour so that absent channels keep their value. Working on a copy
  // means a bad "b" does not leave a new "r" and "g" in `target`.
  engine::Color color = target;
  channels.Read("r", color.r);
  channels.Read("g", color.g);
  channels.Read("b", color.b);
  channels.Read("a", color.a);
  target = color;
}

// Unlike a colour, a gradient is replaced whole: a key list absent from the record ends up empty,
// not taken from the old `target`.
void RecordReader::Read(std::string_view field, engine::Gradient& target) const {
  const core::Json* value = Member(field);
  if (!value) return;
  if (!value->is_object()) Fail(field, "not a gradient object");
  const RecordReader gradient(*value, FieldPath(field), bundle_);
  std::vector<std::shared_ptr<engine::GradientColorKey>> color_keys;
  std::vector<std::shared_ptr<engine::GradientAlphaKey>> alpha_keys;
  gradient.ReadList<engine::GradientColorKey>("colorKeys", color_keys, [](const RecordReader& key) {
    auto read = std::make_shared<engine::GradientColorKey>();
    key.Read("color", read->color);
    key.Read("time", read->time);
    return read;
  });
  gradient.ReadList<engine::GradientAlphaKey>("alphaKeys", alpha_keys, [](const RecordReader& key) {
    auto read = std::make_shared<engine::GradientAlphaKey>();
    key.Read("alpha", read->alpha);
    key.Read("time", read->time);
    return read;
  });
  std::vector<engine::GradientColorKey> colors;
  std::vector<engine::GradientAlphaKey> alphas;
  for (const auto& key : color_keys) {
    // ReadList keeps null elements as null pointers; they are dropped here, since the gradient
    // takes its keys by value.
    if (key) colors.push_back(*key);
  }
  for (const auto& key : alpha_keys) {
    if (key) alphas.push_back(*key);
  }
  engine::Gradient result;
  result.SetKeys(std::move(colors), std::move(alphas));
  target = std::move(result);
}

void RecordReader::Read(std::string_view field, std::optional<engine::Gradient>& target) const {
  // Without this check an absent member would still put an empty gradient into `target`, which
  // would then no longer read as none.
  if (!Member(field)) return;
  engine::Gradient gradient;
  Read(field, gradient);
  target = std::move(gradient);
}

void RecordReader::Read(std::string_view field, engine::Vector2& target) const {
  const core::Json* value = Member(field);
  if (!value) return;
  if (!value->is_object()) Fail(field, "not a vector object");
  const RecordReader coordinates(*value, FieldPath(field), bundle_);
  engine::Vector2 vector = target;
  coordinates.Read("x", vector.x);
  coordinates.Read("y", vector.y);
  target = vector;
}

void RecordReader::Read(std::string_view field, std::vector<std::string>& target) const {
  std::vector<std::string> read;
  if (!ForEachElement(field, [&](const core::Json& item, const std::string& item_path) {
        // A null element fails here as well, unlike in a list of sprites, where it stands for
        // none.
        if (!item.is_string()) throw RecordFieldError(item_path, "not a text");
        read.push_back(item.get<std::string>());
      })) {
    return;
  }
  target = std::move(read);
}

// The result tells "no list" from "empty list": an empty one returns true without calling `each`,
// so callers go on to replace their target. An exception from `each` stops the walk and passes
// through.
bool RecordReader::ForEachElement(std::string_view field,
                                  const std::function<void(const core::Json&, const std::string&)>& each) const {
  const core::Json* list = Member(field);
  if (!list) return false;
  if (!list->is_array()) Fail(field, "not a list");
  for (size_t i = 0; i < list->size(); ++i) each((*list)[i], FieldPath(field) + "[" + std::to_string(i) + "]");
  return true;
}

// The checks run from the record outwards: first that the value is a text, then that there is a
// bundle, then that the bundle holds the name as a T. `kind` only words the messages.
template <typename T>
T RecordReader::Resolve(const core::Json& value, const std::string& path, const char* kind) const {
  if (!value.is_string()) throw RecordFieldError(path, std::string("not the name of a ") + kind);
  const std::string name = value.get<std::string>();
  if (!bundle_) throw RecordFieldError(path, "no bundle to find the " + std::string(kind) + " " + name + " in");
  std::optional<T> asset = bundle_->LoadAsset<T>(name);
  if (!asset) throw RecordFieldError(path, "the bundle has no " + std::string(kind) + " named " + name);
  return std::move(*asset);
}

void RecordReader::ReadSprite(std::string_view field, std::optional<engine::Sprite>& target) const {
  // A null member counts as absent, so a record cannot clear a sprite that `target` already has.
  if (const core::Json* value = Member(field)) target = Resolve<engine::Sprite>(*value, FieldPath(field), "sprite");
}

void RecordReader::ReadMaterial(std::string_view field, engine::MaterialPtr& target) const {
  if (const core::Json* value = Member(field)) {
    target = Resolve<engine::MaterialPtr>(*value, FieldPath(field), "material");
  }
}

void RecordReader::ReadTemplate(std::string_view field, std::optional<std::string>& target) const {
  // A bundle hands a template out as its builder's name (a record as a view).
  if (const core::Json* value = Member(field)) target = Resolve<std::string>(*value, FieldPath(field), "template");
}

void RecordReader::ReadSpriteList(std::string_view field, std::vector<std::optional<engine::Sprite>>& target) const {
  std::vector<std::optional<engine::Sprite>> read;
  if (!ForEachElement(field, [&](const core::Json& item, const std::string& item_path) {
        // Null elements keep their place, so later sprites stay at their authored index. The
        // explicit optional gives both branches a common type.
        read.push_back(item.is_null()
                           ? std::nullopt
                           : std::optional<engine::Sprite>(Resolve<engine::Sprite>(item, item_path, "sprite")));
      })) {
    return;
  }
  target = std::move(read);
}

// An empty result means failure, and the typed caller turns it into null. The reader is looked up
// before the text is parsed, so an unregistered type is reported as such even when the text is bad
// too.
std::any EditorAssetReaders::ReadAny(std::type_index type, std::string_view text, std::string_view asset_name,
                                     const IAssetBundleWrapper* bundle) const {
  const auto reader = readers_.find(type);
  if (reader == readers_.end()) {
    LogFailure(asset_name, "", "no reader for this record type");
    return {};
  }
  const std::optional<core::Json> object = core::ParseBoundedJsonObject(text);
  if (!object) {
    LogFailure(asset_name, "", "the record is not a JSON object");
    return {};
  }
  try {
    // The RecordReader refers to `object`, which lives only until this method returns, so a reader
    // must copy out what it keeps.
    return reader->second.read(RecordReader(*object, "", bundle));
  } catch (const RecordFieldError& error) {
    LogFailure(asset_name, error.Field, error.what());
  }
  return {};
}

void EditorAssetReaders::LogFailure(std::string_view asset_name, std::string_view field, std::string_view reason) {
  std::string message = "Editor asset " + std::string(asset_name);
  // Failures of the whole record pass an empty field, and that part is left out. With one, the
  // line reads like "Editor asset Gems field cells could not be read: not a list".
  if (!field.empty()) message += " field " + std::string(field);
  message += " could not be read: " + std::string(reason);
  core::Logger::LogError(message);
}

}  // namespace assets
