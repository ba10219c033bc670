// No room asks for colour vision alone. Wherever the art tool declares a set of colours the
// player must tell apart, every two of them stay at least kApart (CIEDE2000) apart for each
// kind of dichromacy, or both carry signs that differ and that the picture really shows. The
// panel's colour items, drawn by the game, show the same signs as the clues they answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "colour_vision.h"
#include "engine/port/picture_names.h"
#include "menus_harness.h"
#include "rooms/framework/puzzle_panel.h"
#include "rooms/table/room_table.h"

namespace {

namespace fs = std::filesystem;
using colour_vision::Box;
using colour_vision::Rgb;
using game::ColourCue;
const fs::path kBuild = QM_BUILD_DIR;
constexpr double kApart = 20;
// A sign reads when the patch matches its shape this well, and better than any other sign.
constexpr double kSignMatch = 0.7;

struct Declared {
  std::string set;
  Box sample;
  ColourCue cue = ColourCue::None;
  Box cueArea;
  bool shaped = false;  // the patch itself is the sign
};

// "colour SET x y w h cue NAME x y w h" lines ("shape" for "cue" where the patch itself is
// the sign), picture units.
std::vector<Declared> readColourSets(const fs::path& file) {
  std::vector<Declared> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    std::string kind, cueWord, cueName;
    Declared d;
    Box& s = d.sample;
    Box& c = d.cueArea;
    if (l >> kind >> d.set >> s.x >> s.y >> s.w >> s.h >> cueWord >> cueName >> c.x >> c.y >> c.w >>
            c.h &&
        kind == "colour" && (cueWord == "cue" || cueWord == "shape") &&
        game::cueNamed(cueName, &d.cue)) {
      d.shaped = cueWord == "shape";
      out.push_back(d);
    }
  }
  return out;
}

Box scaled(Box b, double k) {
  return {b.x * k, b.y * k, b.w * k, b.h * k};
}

// What is wrong with the set of colours `set` of a picture (drawn at `scale` pixels a unit);
// empty when every two of them can be told apart.
std::vector<std::string> faults(const qm::PixelImage& img, double scale,
                                const std::vector<Declared>& set) {
  std::vector<std::string> out;
  std::vector<Rgb> colour;
  std::vector<bool> signShown;
  for (const Declared& d : set) {
    colour.push_back(colour_vision::meanColour(img, scaled(d.sample, scale)));
    double score = 0;
    ColourCue seen =
        colour_vision::bestCue(img, scaled(d.cueArea, scale), colour.back(), &score, d.shaped);
    signShown.push_back(d.cue != ColourCue::None && seen == d.cue && score >= kSignMatch);
    if (d.cue != ColourCue::None && !signShown.back())
      out.push_back(std::string("the ") + game::cueName(d.cue) + " declared at " +
                    std::to_string(int(d.cueArea.x)) + "," + std::to_string(int(d.cueArea.y)) +
                    " is not in the picture (best match " + game::cueName(seen) + ", " +
                    std::to_string(score) + ")");
  }
  for (size_t i = 0; i < set.size(); ++i) {
    for (size_t j = i + 1; j < set.size(); ++j) {
      if (signShown[i] && signShown[j] && set[i].cue != set[j].cue) continue;
      for (colour_vision::Vision v : colour_vision::kDichromacies) {
        const double d = colour_vision::distance(v, colour[i], colour[j]);
        if (d < kApart)
          out.push_back("colours " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                        " are " + std::to_string(d) + " apart for " + colour_vision::visionName(v) +
                        ", with no signs that tell them apart");
      }
    }
  }
  return out;
}

// A small picture: a patch of each colour, with its sign drawn dark in the middle or not.
struct Patch {
  Rgb colour;
  ColourCue drawn, declared;
};
qm::PixelImage fixture(const std::vector<Patch>& patches, std::vector<Declared>* declared) {
  constexpr int kSide = 24;
  qm::PixelImage img;
  img.width = kSide * int(patches.size());
  img.height = kSide;
  img.rgba.assign(size_t(img.width) * img.height * 4, 255);
  for (size_t i = 0; i < patches.size(); ++i) {
    const Box sign{i * kSide + 4.0, 4, 16, 16};
    for (int y = 0; y < kSide; ++y) {
      for (int x = int(i) * kSide; x < int(i + 1) * kSide; ++x) {
        Rgb c = patches[i].colour;
        const auto& outline = game::cueOutline(patches[i].drawn);
        if (!outline.empty() &&
            colour_vision::insideOutline(outline, (x + 0.5 - sign.x) / sign.w - 0.5,
                                         (y + 0.5 - sign.y) / sign.h - 0.5))
          c = {0.05, 0.05, 0.05};
        uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
        p[0] = uint8_t(c.r * 255);
        p[1] = uint8_t(c.g * 255);
        p[2] = uint8_t(c.b * 255);
      }
    }
    declared->push_back({"set", {i * kSide + 1.0, 20, 22, 3}, patches[i].declared, sign});
  }
  return img;
}

TEST(ColourCues, TheCheckTellsSignsFromColoursAlone) {
  const Rgb red{0.91, 0.19, 0.16}, green{0.2, 0.83, 0.35};
  const Rgb seaGreen{0.3, 0.75, 0.5}, skyBlue{0.35, 0.6, 0.85};
  const Rgb black{0, 0, 0}, yellow{1, 0.92, 0.2};
  struct Case {
    const char* what;
    std::vector<Patch> patches;
    bool passes;
  };
  const Case cases[] = {
      {"red and green, no signs",
       {{red, ColourCue::None, ColourCue::None}, {green, ColourCue::None, ColourCue::None}},
       false},
      {"red and green, signs drawn and declared",
       {{red, ColourCue::Triangle, ColourCue::Triangle},
        {green, ColourCue::Circle, ColourCue::Circle}},
       true},
      {"a sign declared that is not drawn",
       {{red, ColourCue::None, ColourCue::Triangle}, {green, ColourCue::Circle, ColourCue::Circle}},
       false},
      {"a sign declared that another one is drawn for",
       {{red, ColourCue::Cross, ColourCue::Triangle},
        {green, ColourCue::Circle, ColourCue::Circle}},
       false},
      {"the same sign on both",
       {{red, ColourCue::Circle, ColourCue::Circle}, {green, ColourCue::Circle, ColourCue::Circle}},
       false},
      {"black and yellow need no sign",
       {{black, ColourCue::None, ColourCue::None}, {yellow, ColourCue::None, ColourCue::None}},
       true},
      // 40 apart for normal vision, protanopia and deuteranopia; 10 for tritanopia.
      {"sea green and sky blue, too close for tritanopia alone",
       {{seaGreen, ColourCue::None, ColourCue::None}, {skyBlue, ColourCue::None, ColourCue::None}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Declared> declared;
    const qm::PixelImage img = fixture(c.patches, &declared);
    const auto found = faults(img, 1, declared);
    EXPECT_EQ(found.empty(), c.passes) << (found.empty() ? "" : found.front());
  }
}

TEST(ColourCues, EveryDeclaredSetCanBeToldApartWithoutFullColourVision) {
  const fs::path root = kBuild / "colour_sets";
  ASSERT_TRUE(fs::is_directory(root)) << "the art tool wrote no colour sets";
  std::set<std::string> pictures;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::string picture = fs::relative(e.path(), root).string();
    picture.resize(picture.size() - 4);  // ".txt"
    pictures.insert(picture);
    SCOPED_TRACE(picture);
    std::map<std::string, std::vector<Declared>> sets;
    for (const Declared& d : readColourSets(e.path())) sets[d.set].push_back(d);
    ASSERT_FALSE(sets.empty());
    // The double-size file: a small sign is still a few pixels across there.
    const std::string retina = qm::retinaName(picture);
    const qm::PixelImage img =
        qm::readPng((kBuild / (retina.empty() ? picture + "@2x" : retina)).string());
    ASSERT_GT(img.width, 0);
    for (const auto& [name, set] : sets) {
      SCOPED_TRACE(name);
      EXPECT_GE(set.size(), 2u);
      for (const std::string& f : faults(img, 2, set)) ADD_FAILURE() << f;
    }
  }
  // The rooms whose puzzles ask to tell colours apart declare them.
  for (const char* picture : {"assets/doors/door3/3_Door.jpg", "assets/doors/door20/1_door.jpg",
                              "assets/doors/door21/1_door.jpg"})
    EXPECT_EQ(pictures.count(picture), 1u) << picture;
}

// Room 21's panel: each colour the player can choose shows the sign its lamp carries, larger
// with the Colour cues option on; black (nothing chosen) shows none.
TEST(ColourCues, ThePanelsColoursShowTheLampsSigns) {
  for (bool large : {false, true}) {
    SCOPED_TRACE(large ? "Colour cues on" : "Colour cues off");
    menus_test::GameRun g(
        {menus_test::settingsWith({{"colourCues", large}}), "desktop", false, "level21"});
    const game::RoomEntry* room = game::findRoom(21);
    ASSERT_NE(room, nullptr);
    auto panel = game::getPuzzle(room->panel(), 21);
    const game::PanelItem& row = *panel->items()[0].row;
    ASSERT_EQ(row.kind, game::PanelItemKind::CycleColour);
    ASSERT_EQ(row.cues.size(), row.colours.size());
    float width[2] = {0, 0};
    for (size_t pos = 1; pos <= row.colours.size(); ++pos) {
      const auto& cue = *panel->items()[0].cue;
      EXPECT_EQ(cue.name, std::string("panel cue ") + game::cueName(row.cues[pos - 1]));
      EXPECT_EQ(cue.points.size(), game::cueOutline(row.cues[pos - 1]).size());
      for (const qm::Point& p : cue.points) width[large] = std::max(width[large], 2 * p.x);
      panel->tap(0);
    }
    EXPECT_GT(width[large], large ? 30.f : 18.f);
  }
  // The lamps' signs, left to right, are those of the answer's colours.
  const game::RoomEntry* room = game::findRoom(21);
  std::vector<Declared> lamps =
      readColourSets(kBuild / "colour_sets/assets/doors/door21/1_door.jpg.txt");
  ASSERT_EQ(lamps.size(), room->panel().items.size());
  for (size_t i = 0; i < lamps.size(); ++i) {
    const game::PanelItem& item = room->panel().items[i];
    EXPECT_EQ(lamps[i].cue, item.cues[item.answer - 1]) << "lamp " << i + 1;
  }
}

// Room 3's panel answers the niche with the same shapes, left to right: the shape the answer
// position of each item shows is the one its niche colour is declared as.
TEST(ColourCues, RoomThreesPanelShapesAreTheNichesShapes) {
  menus_test::GameRun g({menus_test::settingsWith({}), "desktop", false, "level3"});
  const game::RoomEntry* room = game::findRoom(3);
  ASSERT_NE(room, nullptr);
  auto panel = game::getPuzzle(room->panel(), 3);
  const std::vector<Declared> niche =
      readColourSets(kBuild / "colour_sets/assets/doors/door3/3_Door.jpg.txt");
  ASSERT_EQ(niche.size(), panel->items().size());
  for (size_t i = 0; i < niche.size(); ++i) {
    const auto& item = panel->items()[i];
    ASSERT_EQ(item.row->kind, game::PanelItemKind::CycleShape);
    // Position k shows value k - 1 (position 1 shows nothing).
    const qm::DisplayObject& shown = *item.values[item.row->answer - 2];
    const ColourCue drawn = shown.kind() == qm::Kind::Rect     ? ColourCue::Square
                            : shown.kind() == qm::Kind::Circle ? ColourCue::Circle
                                                               : ColourCue::Triangle;
    EXPECT_EQ(drawn, niche[i].cue) << "item " << i + 1;
  }
}

}  // namespace
