#pragma once

// Editor-filled assets (records made by content tooling) stored in asset
// bundles as JSON objects whose members are the serialized field names
// (leading underscore, lower-case initial: `ItemId` is "_itemId").
// EditorAssetReaders is the registry of record types to their readers;
// RecordReader is what a reader reads one object through, over the core's
// typed getters. An absent (or null) member keeps the field's default; a
// member of the wrong JSON type fails the whole asset: Read logs one error
// naming the asset and the field path and gives null. One registry per
// owner (no process-wide state); frame-loop only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "core/json/json_object_extensions.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"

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
  // REQUIRES: `object` is a JSON object.
  RecordReader(const core::Json& object, std::string path) : object_(object), path_(std::move(path)) {}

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
  // An array of objects, each made by `element` (null elements stay null).
  template <typename T>
  void ReadList(std::string_view field, std::vector<std::shared_ptr<T>>& target,
                const std::function<std::shared_ptr<T>(const RecordReader&)>& element) const {
    const core::Json* list = Member(field);
    if (!list) return;
    if (!list->is_array()) Fail(field, "not a list");
    std::vector<std::shared_ptr<T>> read;
    read.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      const core::Json& item = (*list)[i];
      const std::string item_path = FieldPath(field) + "[" + std::to_string(i) + "]";
      if (item.is_null()) {
        read.push_back(nullptr);
        continue;
      }
      if (!item.is_object()) throw RecordFieldError(item_path, "not an object");
      read.push_back(element(RecordReader(item, item_path)));
    }
    target = std::move(read);
  }

  // Calls `read` with a reader of the nested object; nothing when the member
  // is absent or null.
  void ReadObject(std::string_view field, const std::function<void(const RecordReader&)>& read) const;

  const std::string& Path() const { return path_; }

 private:
  const core::Json* Member(std::string_view field) const;
  std::string FieldPath(std::string_view field) const;
  [[noreturn]] void Fail(std::string_view field, const std::string& reason) const;
  template <typename T>
  void ReadValue(std::string_view field, T& target) const;

  const core::Json& object_;
  const std::string path_;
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
    return ReadText<T>(*text, asset_name);
  }
  // The same over a record's text.
  template <typename T>
  std::shared_ptr<T> ReadText(std::string_view text, std::string_view asset_name) const {
    std::any read = ReadAny(std::type_index(typeid(T)), text, asset_name);
    if (auto* typed = std::any_cast<std::shared_ptr<T>>(&read)) return *typed;
    return nullptr;
  }

 private:
  struct Entry {
    std::string type_name;
    std::function<std::any(const RecordReader&)> read;
  };
  std::any ReadAny(std::type_index type, std::string_view text, std::string_view asset_name) const;
  static void LogFailure(std::string_view asset_name, std::string_view field, std::string_view reason);

  std::unordered_map<std::type_index, Entry> readers_;
};

}  // namespace assets
