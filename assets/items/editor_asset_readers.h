#pragma once

// Editor-filled assets (records made by content tooling) stored in asset
// bundles as JSON objects whose members are the serialized field names
// (leading underscore, lower-case initial: `ItemId` is "_itemId").
// EditorAssetReaders is the registry of record types to their readers;
// RecordReader is what a reader reads one object through, over the core's
// typed getters. An absent (or null) member keeps the field's default; a
// member of the wrong JSON type fails the whole asset: Read logs one error
// naming the asset and the field path and gives null. A nested record is an
// object inline; a sprite, material or template field is the text name of
// that asset in the record's own bundle, and naming one the bundle does not
// hold as that kind fails the asset too. One registry per owner (no
// process-wide state); frame-loop only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "core/json/json_object_extensions.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"

namespace assets {

// A field that could not be read: `Field` is its path ("_strings[2]._order").
class RecordFieldError : public std::runtime_error {
 public:
  RecordFieldError(std::string field, const std::string& reason)
      : std::runtime_error(reason), Field(std::move(field)) {}
  std::string Field;
};

class RecordReader {
 public:
  // REQUIRES: `object` is a JSON object. `bundle` (may be null: then no
  // reference can be read) resolves asset names and must outlive the reader.
  RecordReader(const core::Json& object, std::string path, const IAssetBundleWrapper* bundle = nullptr)
      : object_(object), path_(std::move(path)), bundle_(bundle) {}

  // Whether the member is there and not null.
  bool Has(std::string_view field) const { return Member(field) != nullptr; }
  // Each leaves `target` unchanged when the member is absent or null and
  // throws RecordFieldError when it cannot be read.
  void Read(std::string_view field, std::string& target) const;
  void Read(std::string_view field, bool& target) const;
  void Read(std::string_view field, int32_t& target) const;
  void Read(std::string_view field, float& target) const;
  // A whole number from 0 to 4294967295.
  void Read(std::string_view field, uint32_t& target) const;
  // A list of such numbers.
  void Read(std::string_view field, std::vector<uint32_t>& target) const;
  // {"r": 1, "g": 0, "b": 0, "a": 1}; absent channels keep their value.
  void Read(std::string_view field, engine::Color& target) const;
  // {"colorKeys": [{"color": {...}, "time": 0}], "alphaKeys": [{"alpha": 1, "time": 0}]}.
  void Read(std::string_view field, engine::Gradient& target) const;
  // The same; an absent or null member leaves `target` as it was (empty when new).
  void Read(std::string_view field, std::optional<engine::Gradient>& target) const;
  // {"x": 1, "y": 2}; absent coordinates keep their value.
  void Read(std::string_view field, engine::Vector2& target) const;
  // A list of texts.
  void Read(std::string_view field, std::vector<std::string>& target) const;
  // An enumeration stored as its number; any 32-bit number is kept as it is.
  template <typename E>
  requires std::is_enum_v<E>
  void Read(std::string_view field, E& target) const {
    auto value = static_cast<int32_t>(target);
    Read(field, value);
    target = static_cast<E>(value);
  }
  // Asset references by name in the record's bundle.
  void ReadSprite(std::string_view field, std::optional<engine::Sprite>& target) const;
  void ReadMaterial(std::string_view field, engine::MaterialPtr& target) const;
  // A template as its builder's name.
  void ReadTemplate(std::string_view field, std::optional<std::string>& target) const;
  // A list of sprite names (null elements read as none).
  void ReadSpriteList(std::string_view field, std::vector<std::optional<engine::Sprite>>& target) const;
  // A nested object, read into `target` by `read` (which may leave fields as they are).
  template <typename T>
  void ReadObject(std::string_view field, T& target, const std::function<void(const RecordReader&, T&)>& read) const {
    const core::Json* value = Member(field);
    if (!value) return;
    if (!value->is_object()) Fail(field, "not an object");
    T object = target;
    read(RecordReader(*value, FieldPath(field), bundle_), object);
    target = std::move(object);
  }
  // An array of objects, each made by `element` (null elements stay null).
  template <typename T>
  void ReadList(std::string_view field, std::vector<std::shared_ptr<T>>& target,
                const std::function<std::shared_ptr<T>(const RecordReader&)>& element) const {
    std::vector<std::shared_ptr<T>> read;
    if (!ForEachElement(field, [&](const core::Json& item, const std::string& item_path) {
          if (item.is_null()) {
            read.push_back(nullptr);
            return;
          }
          if (!item.is_object()) throw RecordFieldError(item_path, "not an object");
          read.push_back(element(RecordReader(item, item_path, bundle_)));
        })) {
      return;
    }
    target = std::move(read);
  }
  // An array of objects read as values (null elements give a new T).
  template <typename T>
  void ReadValues(std::string_view field, std::vector<T>& target,
                  const std::function<void(const RecordReader&, T&)>& element) const {
    std::vector<T> read;
    if (!ForEachElement(field, [&](const core::Json& item, const std::string& item_path) {
          T value{};
          if (!item.is_null()) {
            if (!item.is_object()) throw RecordFieldError(item_path, "not an object");
            element(RecordReader(item, item_path, bundle_), value);
          }
          read.push_back(std::move(value));
        })) {
      return;
    }
    target = std::move(read);
  }

  const std::string& Path() const { return path_; }

 private:
  const core::Json* Member(std::string_view field) const;
  std::string FieldPath(std::string_view field) const;
  [[noreturn]] void Fail(std::string_view field, const std::string& reason) const;
  template <typename T>
  void ReadValue(std::string_view field, T& target) const;
  // Calls `each` with every element of the list and its path; false when the member is absent or null.
  bool ForEachElement(std::string_view field,
                      const std::function<void(const core::Json&, const std::string&)>& each) const;
  // The asset named by `value` (at `path`) in the bundle, as T; throws RecordFieldError.
  template <typename T>
  T Resolve(const core::Json& value, const std::string& path, const char* kind) const;

  const core::Json& object_;
  const std::string path_;
  const IAssetBundleWrapper* const bundle_;
};

class EditorAssetReaders {
 public:
  template <typename T>
  using Reader = std::function<std::shared_ptr<T>(const RecordReader&)>;

  // Replaces an earlier reader of T. `type_name` names T in messages.
  template <typename T>
  void Register(std::string type_name, Reader<T> reader) {
    readers_[std::type_index(typeid(T))] = {std::move(type_name), [reader = std::move(reader)](const RecordReader& r) {
                                              return std::any(std::shared_ptr<T>(reader(r)));
                                            }};
  }
  template <typename T>
  bool IsRegistered() const {
    return readers_.contains(std::type_index(typeid(T)));
  }

  // The record `asset_name` of the bundle read as T; null, with one error
  // logged, when the bundle has no such record, its text is not a JSON
  // object, a field cannot be read, or T has no reader.
  template <typename T>
  std::shared_ptr<T> Read(const IAssetBundleWrapper& bundle, std::string_view asset_name) const {
    const std::optional<std::string_view> text = bundle.LoadAsset<std::string_view>(asset_name);
    if (!text) {
      LogFailure(asset_name, "", "no such record in the bundle");
      return nullptr;
    }
    return ReadText<T>(*text, asset_name, &bundle);
  }
  // The same over a record's text; references are resolved in `bundle` (none without one).
  template <typename T>
  std::shared_ptr<T> ReadText(std::string_view text, std::string_view asset_name,
                              const IAssetBundleWrapper* bundle = nullptr) const {
    std::any read = ReadAny(std::type_index(typeid(T)), text, asset_name, bundle);
    if (auto* typed = std::any_cast<std::shared_ptr<T>>(&read)) return *typed;
    return nullptr;
  }

 private:
  struct Entry {
    std::string type_name;
    std::function<std::any(const RecordReader&)> read;
  };
  std::any ReadAny(std::type_index type, std::string_view text, std::string_view asset_name,
                   const IAssetBundleWrapper* bundle) const;
  static void LogFailure(std::string_view asset_name, std::string_view field, std::string_view reason);

  std::unordered_map<std::type_index, Entry> readers_;
};

}  // namespace assets
