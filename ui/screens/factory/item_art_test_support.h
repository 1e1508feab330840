/*
 * Builds one set of item art over the fixture's world, asset library and items config, and lends
 * it to a factory's dependencies. Apply makes a new item assets factory on each call, while the
 * attribute factory and the repository are the same objects every time. The members are built in
 * declaration order, later ones from earlier ones.
 */
#pragma once

// The item art and attribute rows of the fixture login's catalogue, for the
// factory tests whose screens show cards: Apply puts both into a factory's
// dependencies. REQUIRES: the fixture outlives it and the factories built over it.

#include <memory>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_asset_repository.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_test_support.h"
#include "testing/factory/factory_fixture.h"
#include "testing/fixtures/fixture_login.h"
#include "ui/screens/factory/view_controller_factory.h"

namespace screens::testing {

class ItemArt {
 public:
  explicit ItemArt(testing_factory::FactoryFixture& fixture) : fixture_(fixture) {}

  void Apply(ViewControllerFactoryDependencies& dependencies) {
    dependencies.itemAssetsFactory = std::make_shared<assets::ItemAssetsFactory>(
        World(), *fixture_.Bench().Library(), basic_, repository_, *fixture_.Backend().Configs().ItemsConfig(), skins_);
    dependencies.itemAttributeFactory = attributes_;
    // The empty owner makes this pointer refer to the member without counting or deleting it, so
    // this object must stay alive for as long as the dependencies use the repository.
    dependencies.itemAssetsRepository =
        std::shared_ptr<assets::IItemAssetsRepository>(std::shared_ptr<void>(), &repository_);
  }

 private:
  engine::World& World() { return fixture_.Bench().World(); }

  testing_factory::FactoryFixture& fixture_;
  ::testing_support::KeyLocalization texts_;
  assets::SkinAssetsCollection skins_;
  assets::ItemAssetRepository repository_{std::make_shared<assets::BuiltinItemAssetsCollection>()};
  // Declared after the repository, skins and texts because its initialiser takes all three; above
  // them it would be handed members not yet constructed.
  assets::BasicItemAssetsFactory basic_{World(),
                                        *fixture_.Bench().Library(),
                                        fixture_.Bench().Library()->BundleItemAssets(),
                                        fixture_.Bench().Library()->BundleStringSharedAssets(),
                                        repository_,
                                        skins_,
                                        texts_};
  assets::testing::FakeAttributesConfig attributesConfig_;
  std::shared_ptr<const assets::ItemAttributeFactory> attributes_ = std::make_shared<assets::ItemAttributeFactory>(
      *fixture_.Backend().Configs().ItemsConfig(), attributesConfig_, nullptr, texts_);
};

}  // namespace screens::testing
