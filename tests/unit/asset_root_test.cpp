// Where a game started without --assets or QM_ASSETS finds its pictures and sounds: next to
// its binary (a build tree), else in the data folder of the prefix it is installed in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_host.h"

namespace {

namespace fs = std::filesystem;

// The same folder, however its name ends.
std::string folder(const fs::path& p) {
  return (p / "").lexically_normal().string();
}

struct AssetRootTest : ::testing::Test {
  fs::path prefix = fs::temp_directory_path() /
                    ("qm-asset-root-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::path bin = prefix / "bin";
  fs::path data = prefix / "share" / "quillmere";
  void SetUp() override {
    fs::remove_all(prefix);
    fs::create_directories(bin);
  }
  void TearDown() override { fs::remove_all(prefix); }
};

TEST_F(AssetRootTest, AnInstalledGameFindsThePrefixDataFolder) {
  fs::create_directories(data / "assets");
  EXPECT_EQ(folder(game::findAssetRoot(bin.string() + "/")), folder(data));
}

TEST_F(AssetRootTest, AssetsNextToTheBinaryComeFirst) {
  fs::create_directories(data / "assets");
  fs::create_directories(bin / "assets");
  EXPECT_EQ(folder(game::findAssetRoot(bin.string() + "/")), folder(bin));
}

TEST_F(AssetRootTest, NoAssetsFolderAnywhereFindsNothing) {
  fs::create_directories(data);  // the data folder alone is not enough
  EXPECT_EQ(game::findAssetRoot(bin.string() + "/"), "");
  EXPECT_EQ(game::findAssetRoot(""), "");
}

}  // namespace
