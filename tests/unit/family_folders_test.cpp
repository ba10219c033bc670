// A family has one name everywhere: its rows file, its art folder and its walkthrough folder
// are named alike, and a room's art file and walkthroughs sit in its own family's folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "rooms/table/room_table.h"

namespace {

namespace fs = std::filesystem;
using game::Family;

const std::map<Family, std::string> kFolder = {
    {Family::CodePad, "code_pad"},     {Family::Dial, "dial"},
    {Family::Slider, "slider"},        {Family::CloseUp, "close_up"},
    {Family::Sorting, "sorting"},      {Family::ItemChain, "item_chain"},
    {Family::Selection, "selection"},  {Family::ThreeView, "three_view"},
    {Family::PanelView, "panel_view"},
};

const std::string kSource = QM_SOURCE_DIR;
const std::string kArt = kSource + "/tools/artgen/rooms";
const std::string kScripts = kSource + "/tests/scripts/rooms";

// The folder of room `number`'s family, or "" when the table has no such room.
std::string folderOf(int number) {
  const game::RoomEntry* e = game::findRoom(number);
  if (!e) return "";
  auto it = kFolder.find(e->family);
  return it == kFolder.end() ? "?" : it->second;
}

TEST(FamilyFolders, EveryFamilyHasItsRowsArtAndWalkthroughs) {
  std::set<Family> used;
  for (const game::RoomEntry& e : game::roomTable().entries()) used.insert(e.family);
  for (Family f : used) {
    ASSERT_TRUE(kFolder.count(f)) << "a family without a name: " << static_cast<int>(f);
    const std::string& name = kFolder.at(f);
    EXPECT_TRUE(fs::is_regular_file(kSource + "/rooms/table/" + name + "_rows.cpp")) << name;
    EXPECT_TRUE(fs::is_directory(kArt + "/" + name)) << name;
    EXPECT_TRUE(fs::is_directory(kScripts + "/" + name)) << name;
  }
  std::set<std::string> names;
  for (Family f : used) names.insert(kFolder.at(f));
  for (const std::string& root : {kArt, kScripts})
    for (const auto& d : fs::directory_iterator(root))
      if (d.is_directory()) {
        EXPECT_TRUE(names.count(d.path().filename().string()))
            << d.path() << " is the folder of no family";
      }
}

// A room's own art file is room<NN>_<what>.cpp in its family's folder; any other file there is
// the family's helper, named after it.
TEST(FamilyFolders, EveryArtFileSitsInItsRoomsFamily) {
  const std::regex room(R"(room(\d\d)_[a-z0-9_]+\.cpp)");
  for (const auto& f : fs::recursive_directory_iterator(kArt)) {
    if (!f.is_regular_file() || f.path().parent_path() == fs::path(kArt)) continue;
    const std::string name = f.path().filename().string();
    const std::string folder = f.path().parent_path().filename().string();
    std::smatch m;
    if (std::regex_match(name, m, room)) {
      EXPECT_EQ(folderOf(std::stoi(m[1])), folder) << name;
    } else {
      EXPECT_EQ(name.rfind(folder + "_", 0), 0u)
          << folder << "/" << name << " is neither room<NN>_<what>.cpp nor a " << folder
          << " helper";
    }
  }
}

// Walkthroughs name their room: level<N>.qms, level<N>_<what>.qms or room<N>_<what>.qms.
TEST(FamilyFolders, EveryWalkthroughSitsInItsRoomsFamily) {
  const std::regex room(R"((?:level|room)(\d+)(?:_[a-z0-9_]+)?\.qms)");
  for (const auto& f : fs::recursive_directory_iterator(kScripts)) {
    if (!f.is_regular_file()) continue;
    const std::string name = f.path().filename().string();
    std::smatch m;
    if (std::regex_match(name, m, room)) {
      EXPECT_EQ(folderOf(std::stoi(m[1])), f.path().parent_path().filename().string()) << name;
    }
  }
}

}  // namespace
