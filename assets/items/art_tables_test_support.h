#pragma once

// For tests: TestBundle packs records (JSON), sprites, materials and
// templates into an asset-bundle file in memory and opens it, so the art
// tables are read back as the client reads them; ArtTablesTest is the
// fixture that reads them from its bundle_ with every art reader
// registered, recording the log.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/item_assets_test_support.h"
#include "core/json/json_object_extensions.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"

namespace assets::testing {

class TestBundle {
 public:
  TestBundle& Record(const std::string& name, const core::Json& record) {
    writer_.AddRecord(name, record.dump());
    return *this;
  }
  TestBundle& Sprite(const std::string& name) {
    writer_.AddSprite(engine::Sprite::Named(name));
    return *this;
  }
  TestBundle& Material(const std::string& name) {
    writer_.AddMaterial(engine::Material(name));
    return *this;
  }
  TestBundle& Template(const std::string& name, const std::string& builder) {
    writer_.AddTemplate(name, builder);
    return *this;
  }
  AssetBundleWrapperPtr Open() const {
    engine::OpenedAssetBundle opened = engine::AssetBundle::Open(writer_.Finish());
    EXPECT_EQ(opened.Error(), "");
    return std::make_shared<AssetBundleWrapper>(opened ? *opened : nullptr);
  }

 private:
  engine::AssetBundleWriter writer_;
};

// The name of a sprite field's picture; "" for none.
inline std::string NameOf(const std::optional<engine::Sprite>& sprite) { return sprite ? sprite->name : ""; }

class ArtTablesTest : public ::testing::Test {
 protected:
  ArtTablesTest() { RegisterArtTableReaders(readers_); }

  // The record of bundle_ read as T; a failure to read fails the test.
  template <typename T>
  std::shared_ptr<T> Read(const std::string& name) {
    auto read = readers_.Read<T>(*bundle_, name);
    EXPECT_NE(read, nullptr) << name;
    return read;
  }

  LogRecorder log_;
  EditorAssetReaders readers_;
  AssetBundleWrapperPtr bundle_;
};

}  // namespace assets::testing
