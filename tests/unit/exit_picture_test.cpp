// Each room's exit picture is the full-size view its row names (`exitFrom`) as the player
// leaves it: the door swung open inside its frame, and what solving changed (an item taken, a
// lock's light gone green) in the small solved areas the art tool declared. The two pictures
// differ nowhere else, and where the outside should show through the doorway nothing covers
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/port/picture_names.h"
#include "platform/sdl/sdl_backend.h"
#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"

namespace {

namespace fs = std::filesystem;
const fs::path kBuild = QM_BUILD_DIR;

struct Area {
  double x = 0, y = 0, w = 0, h = 0;
};
struct DoorAreas {
  std::vector<Area> doors, views;
  std::vector<Area> solved;
};

// "door x y w h view x y w h" and "solved x y w h" lines, picture units; false when the file
// is missing or declares no door.
bool readDoorAreas(const std::string& picture, DoorAreas& out) {
  std::ifstream in(kBuild / "door_areas" / (picture + ".txt"));
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    std::string kind, view;
    Area d, v;
    if (!(l >> kind >> d.x >> d.y >> d.w >> d.h)) continue;
    if (kind == "solved") {
      out.solved.push_back(d);
    } else if (kind == "door" && l >> view >> v.x >> v.y >> v.w >> v.h && view == "view") {
      out.doors.push_back(d);
      out.views.push_back(v);
    }
  }
  return !out.doors.empty();
}

int channelDiff(const qm::PixelImage& a, const qm::PixelImage& b, int x, int y) {
  const auto p = a.at(x, y), q = b.at(x, y);
  return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
}

// A JPEG codes 16 x 16 blocks on their own, and smooths colour across a block's edge by a
// pixel or two: a change inside an area can alter the blocks it touches and no others.
constexpr int kBlock = 16, kBlockSpill = 2;
bool inBlocksOf(const Area& a, double scale, int x, int y) {
  const int x0 = int(a.x * scale) / kBlock * kBlock - kBlockSpill;
  const int y0 = int(a.y * scale) / kBlock * kBlock - kBlockSpill;
  const int x1 = (int((a.x + a.w) * scale) / kBlock + 1) * kBlock + kBlockSpill;
  const int y1 = (int((a.y + a.h) * scale) / kBlock + 1) * kBlock + kBlockSpill;
  return x >= x0 && x < x1 && y >= y0 && y < y1;
}

struct Outcome {
  int outside = 0;               // changed pixels outside every door area
  int firstX = -1, firstY = -1;  // the first of them
  int viewPixels = 0, viewChanged = 0;
};

Outcome compare(const qm::PixelImage& closed, const qm::PixelImage& open, const DoorAreas& areas,
                double scale) {
  Outcome o;
  for (int y = 0; y < open.height; ++y) {
    for (int x = 0; x < open.width; ++x) {
      if (channelDiff(closed, open, x, y) == 0) continue;
      const auto in = [&](const std::vector<Area>& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Area& a) { return inBlocksOf(a, scale, x, y); });
      };
      if (in(areas.doors) || in(areas.solved)) continue;
      if (o.outside++ == 0) o.firstX = x, o.firstY = y;
    }
  }
  // Daylight against a closed leaf: wood, panes and straps all differ plainly from the sky,
  // hills and path beyond; a lock, dial or shelf drawn over the doorway does not.
  constexpr int kPlainly = 24;
  for (const Area& v : areas.views) {
    for (int y = int(v.y * scale); y < int((v.y + v.h) * scale); ++y) {
      for (int x = int(v.x * scale); x < int((v.x + v.w) * scale); ++x) {
        ++o.viewPixels;
        if (channelDiff(closed, open, x, y) > kPlainly) ++o.viewChanged;
      }
    }
  }
  return o;
}

TEST(ExitPictures, DifferFromTheViewTheirRowNamesOnlyInTheDoorwayAndWhatSolvingChanged) {
  int compared = 0;
  for (const game::RoomEntry& room : game::roomTable().entries()) {
    if (!*room.mainView() || !*room.exitView) continue;
    SCOPED_TRACE("room " + std::to_string(room.number) + ": " + room.exitView);
    ASSERT_GE(room.exitFrom, 0);
    ASSERT_LT(room.exitFrom, int(room.views.size())) << "exitFrom names no view of the room";
    const game::ViewFile& from = room.views[room.exitFrom];
    ASSERT_EQ(from.size, game::ViewSize::Full) << "an exit picture is drawn from a full view";
    const std::string view = game::asset_contract::roomFile(room.number, from.file);
    const std::string exit = game::asset_contract::roomFile(room.number, room.exitView);
    // A room whose pictures are not drawn yet has nothing to compare.
    if (!fs::exists(kBuild / view) || !fs::exists(kBuild / exit)) continue;
    DoorAreas areas;
    ASSERT_TRUE(readDoorAreas(exit, areas))
        << "the art tool declared no door area for this exit picture (kit::door(open) or "
           "art::declareDoorArea)";
    // What solving changed stays small: the rest of the picture is the named view itself.
    double solved = 0;
    for (const Area& a : areas.solved) solved += a.w * a.h;
    EXPECT_LE(solved, game::asset_contract::kViewW * game::asset_contract::kViewH / 8)
        << "the solved areas cover too much of the picture to compare it with " << view;
    for (double scale : {1.0, 2.0}) {
      const auto file = [scale](const std::string& p) {
        return (kBuild / (scale == 1 ? p : qm::retinaName(p))).string();
      };
      const qm::PixelImage open = qm::readPng(file(exit));
      const qm::PixelImage closed = qm::readPng(file(view));
      ASSERT_GT(open.width, 0);
      ASSERT_EQ(closed.width, open.width);
      ASSERT_EQ(closed.height, open.height);
      const Outcome o = compare(closed, open, areas, scale);
      EXPECT_EQ(o.outside, 0) << "at scale " << scale << ", against " << view << ", " << o.outside
                              << " pixels change outside the door and the solved "
                              << "areas, the first at (" << o.firstX << ", " << o.firstY << ")";
      ASSERT_GT(o.viewPixels, 0);
      EXPECT_GE(o.viewChanged, o.viewPixels * 97 / 100)
          << "at scale " << scale << ", only " << o.viewChanged << " of " << o.viewPixels
          << " pixels of the doorway show the outside: something is drawn over the door";
    }
    ++compared;
  }
  EXPECT_GT(compared, 0) << "no room has both pictures drawn in " << kBuild;
}

// A room with a code pad shows its lock's light red while the door is shut and green on the
// open-door picture, and so does a room whose wall console (multiview::panelConsole) opens its
// puzzle panel: somewhere in what solving changed, a pixel turns from red to green.
TEST(ExitPictures, ShowTheLockOrConsoleLightGreen) {
  const std::vector<int> consoleRooms = {3, 37, 45};
  for (const game::RoomEntry& room : game::roomTable().entries()) {
    const bool console = std::count(consoleRooms.begin(), consoleRooms.end(), room.number) > 0;
    if ((!*room.answer && !console) || !*room.exitView) continue;
    SCOPED_TRACE("room " + std::to_string(room.number));
    const std::string view =
        game::asset_contract::roomFile(room.number, room.views.at(room.exitFrom).file);
    const std::string exit = game::asset_contract::roomFile(room.number, room.exitView);
    if (!fs::exists(kBuild / view) || !fs::exists(kBuild / exit)) continue;
    DoorAreas areas;
    ASSERT_TRUE(readDoorAreas(exit, areas));
    const qm::PixelImage closed = qm::readPng((kBuild / view).string());
    const qm::PixelImage open = qm::readPng((kBuild / exit).string());
    bool turned = false;
    for (const Area& a : areas.solved) {
      for (int y = std::max(0, int(a.y)); !turned && y < std::min(open.height, int(a.y + a.h));
           ++y) {
        for (int x = std::max(0, int(a.x)); x < std::min(open.width, int(a.x + a.w)); ++x) {
          const auto was = closed.at(x, y), now = open.at(x, y);
          if (was.r > was.g + 40 && now.g > now.r + 40) {
            turned = true;
            break;
          }
        }
      }
    }
    EXPECT_TRUE(turned)
        << "no light turns from red to green (kit::keypadBox or multiview::panelConsole with "
           "Lock::Open)";
  }
}

}  // namespace
