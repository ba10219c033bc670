// The room table as a whole: every room declared once, rectangles that a finger can reach on
// the room picture, answers a code pad can type, rules that name real views and items, every
// file it names drawn by the art tool, and a walkthrough that solves every room.
#include "rooms/table/room_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/port/picture_names.h"
#include "rooms/table/asset_contract.h"

namespace {

using game::RoomEntry;
namespace contract = game::asset_contract;

// Reads the manifest as one path per line. A manifest that cannot be opened gives an empty set and
// no error, so the caller has to check for that first.
std::set<std::string> drawnFiles() {
  std::ifstream in(std::string(QM_BUILD_DIR) + "/assets/manifest.txt");
  std::set<std::string> files;
  for (std::string l; std::getline(in, l);) files.insert(l);
  return files;
}

std::string roomLabel(const RoomEntry& e) {
  return "room " + std::to_string(e.number);
}

// Every file the game loads for room `e`, as full asset paths.
std::vector<std::string> filesOf(const RoomEntry& e) {
  // The row's own names are bare, and the lambda turns each into a path for this room. Payload
  // files are added only when the row carries that payload.
  std::vector<std::string> files;
  auto room = [&](const char* f) { files.push_back(contract::roomFile(e.number, f)); };
  for (const auto& v : e.views) room(v.file);
  room(e.exitView);
  for (const auto& it : e.items) room(it.file);
  if (const auto* dial = e.payloadIf<game::DialPayload>())
    for (const char* f : dial->rings) room(f);
  if (const auto* slider = e.payloadIf<game::SliderPayload>())
    for (const char* f : slider->strips) room(f);
  if (const auto* sorting = e.payloadIf<game::SortingPayload>())
    for (const auto& it : sorting->items) room(it.file);
  if (e.hasPanel()) {
    // These two go in as they stand, without the room's prefix; the pictures of the panel's items
    // do get it.
    files.push_back(e.panel().screen);
    files.push_back("assets/ok.png");
    for (const auto& it : e.panel().items)
      for (const char* f : it.pictures) room(f);
  }
  return files;
}

TEST(RoomTable, EveryRoomFromOneToTheLastIsDeclaredOnce) {
  const game::RoomTable& table = game::roomTable();
  for (const std::string& p : table.problems()) ADD_FAILURE() << p;
  ASSERT_GE(game::roomCount(), 1);
  for (int n = game::kFirstRoom; n <= game::roomCount(); ++n) {
    const RoomEntry* e = game::findRoom(n);
    ASSERT_NE(e, nullptr) << "room " << n << " is not declared";
    EXPECT_EQ(e->number, n);
    EXPECT_NE(e->family, game::Family::None) << "room " << n;
  }
  // Each number was found above, so an equal size means that the table holds no row beyond them.
  EXPECT_EQ(table.entries().size(), size_t(game::roomCount()));
}

TEST(RoomTable, ASecondDeclarationAStrayNumberOrAGapIsAProblem) {
  game::RoomTable t;
  t.declare(3, game::Family::CodePad).answer = "12";
  // The first declaration wins: this call still hands back a row to write to, but the 99 never
  // reaches the room 3 that find() returns.
  t.declare(3, game::Family::Dial).answer = "99";
  t.declare(0, game::Family::CodePad);
  t.declare(game::kMaxRoomNumber + 1, game::Family::CodePad);
  t.declare(1, game::Family::CodePad);
  t.close();
  // The second 3, the two stray numbers, and room 2 missing below the last row.
  ASSERT_EQ(t.problems().size(), 4u);
  // Gaps can only be known once all rows are in, so close() reports them, after the problems that
  // declare() noted.
  EXPECT_EQ(t.problems().back(), "room 2 is not declared");
  // Rows 3 and 1 remain; the repeated and the stray declarations add none.
  EXPECT_EQ(t.entries().size(), 2u);
  EXPECT_STREQ(t.find(3)->answer, "12");
  EXPECT_EQ(t.find(0), nullptr);
}

// A row carries the payload its family's template reads, and no other.
TEST(RoomTable, ARowWhosePayloadIsNotItsFamilysIsAProblem) {
  using game::Family;
  struct Case {
    Family family;
    game::FamilyPayload payload;
    bool fits;
  };
  // ThreeView fits with a panel or with no payload at all, while Selection must have its panel.
  // CodePad and ItemChain fit with an empty payload.
  const Case cases[] = {
      {Family::Dial, game::DialPayload{}, true},
      {Family::Dial, std::monostate{}, false},
      {Family::Dial, game::SliderPayload{}, false},
      {Family::Slider, game::SliderPayload{}, true},
      {Family::Sorting, game::SortingPayload{}, true},
      {Family::Sorting, game::PanelPayload{}, false},
      {Family::Selection, game::PanelPayload{}, true},
      {Family::Selection, std::monostate{}, false},
      {Family::PanelView, game::PanelPayload{}, true},
      {Family::ThreeView, game::PanelPayload{}, true},
      {Family::ThreeView, std::monostate{}, true},
      {Family::ThreeView, game::DialPayload{}, false},
      {Family::CodePad, std::monostate{}, true},
      {Family::CodePad, game::PanelPayload{}, false},
      {Family::CloseUp, game::SortingPayload{}, false},
      {Family::ItemChain, std::monostate{}, true},
  };
  for (const Case& c : cases) {
    // A fresh table with room 1 alone has no gap and no repeat, so any problem it reports comes
    // from the payload.
    game::RoomTable t;
    t.declare(1, c.family).payload = c.payload;
    t.close();
    EXPECT_EQ(t.problems().empty(), c.fits)
        << "family " << static_cast<int>(c.family) << ", payload " << c.payload.index();
  }
}

// The accessors of a family's payload say which room lacks it.
TEST(RoomTable, AskingARowForAPayloadItLacksNamesTheRoom) {
  game::RoomEntry e;
  e.number = 31;
  // carry() puts a payload of the named type in the row; payloadIf() then gives a pointer for that
  // type and null for the others.
  e.carry<game::SliderPayload>();
  EXPECT_NE(e.payloadIf<game::SliderPayload>(), nullptr);
  EXPECT_EQ(e.payloadIf<game::DialPayload>(), nullptr);
  // Caught by hand because the message is checked as well as the type. If dial() returns, the
  // ADD_FAILURE below it is reached.
  try {
    (void)e.dial();
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& err) {
    EXPECT_STREQ(err.what(), "room 31: its row carries no dial");
  }
}

// The last row is the final room whatever its number: a room added after it takes that over.
TEST(RoomTable, TheLastRowIsTheFinalRoom) {
  // Room 2 is the final one in the first pass and an ordinary one in the second, which shows that
  // the number itself does not matter.
  for (int rooms : {2, 3}) {
    SCOPED_TRACE(std::to_string(rooms) + " rooms");
    game::RoomTable t;
    // Declared from the highest number down, so that the row declared last is room 1. Marking the
    // latest declaration instead of the highest number would fail here.
    for (int n = rooms; n >= 1; --n) t.declare(n, game::Family::CodePad);
    t.close();
    EXPECT_TRUE(t.problems().empty());
    for (int n = 1; n <= rooms; ++n) {
      const bool last = n == rooms;
      EXPECT_EQ(t.find(n)->departure == game::Departure::FinalRoom, last) << "room " << n;
      EXPECT_EQ(t.find(n)->traits.homeLeadsToPromo, last) << "room " << n;
    }
  }
  // A row that claims to be the final room while another follows it is a problem, and the only one
  // in this table.
  game::RoomTable early;
  early.declare(1, game::Family::CodePad).departure = game::Departure::FinalRoom;
  early.declare(2, game::Family::CodePad);
  early.close();
  EXPECT_EQ(early.problems().size(), 1u);
}

TEST(RoomTable, EveryRoomIsWholeAndReachable) {
  // A rectangle must be non-empty and lie on the part of a room picture the screen shows.
  auto onScreen = [](const game::HitRect& r) {
    // Edges may lie on the border itself: x2 of 320 passes, 321 does not.
    return !r.empty() && r.x1 >= 0 && r.x2 <= 320 && r.y1 >= 0 && r.y2 <= contract::kViewHangY;
  };
  for (const RoomEntry& e : game::roomTable().entries()) {
    SCOPED_TRACE(roomLabel(e));
    ASSERT_FALSE(e.views.empty());
    EXPECT_STRNE(e.exitView, "");
    // An empty answer means a room without a code pad, and passes with no turn of the loop.
    for (const char* c = e.answer; *c; ++c) EXPECT_TRUE(std::isdigit(*c)) << e.answer;
    const size_t hint = std::string(e.hint).size();
    EXPECT_TRUE(hint >= 13 && hint <= 125) << "hint of " << hint << " characters: " << e.hint;
    // The guide's clue says where the answer is, never the answer itself.
    EXPECT_GT(std::string(e.clue).size(), std::string(e.hint).size() / 2) << e.clue;
    // The guard is needed because the digit run below is empty at most characters, and would equal
    // an empty answer.
    if (*e.answer) {
      std::string digits;
      // Compares each whole run of digits with the answer, and goes on through the closing zero so
      // that a run at the very end counts too. With the answer 53, "page 53" fails, but "1534"
      // passes, being a different number.
      for (const char* c = e.clue;; ++c) {
        if (*c && std::isdigit(static_cast<unsigned char>(*c))) {
          digits += *c;
          continue;
        }
        EXPECT_NE(digits, e.answer) << "the clue gives the code: " << e.clue;
        digits.clear();
        if (!*c) break;
      }
    }

    std::set<std::string> items;
    for (const auto& it : e.items) {
      // insert() reports false for a name already in the set, which catches duplicates while
      // collecting the names that the rules are checked against below.
      EXPECT_TRUE(items.insert(it.name).second) << "item " << it.name << " twice";
      EXPECT_TRUE(it.slot >= 1 && it.slot <= 4) << it.name;
    }
    bool padReachable = false;
    for (const game::ViewRule& r : e.rules) {
      EXPECT_TRUE(onScreen(r.rect)) << "a rule's rectangle " << r.rect.x1 << "-" << r.rect.x2
                                    << ", " << r.rect.y1 << "-" << r.rect.y2;
      EXPECT_TRUE(r.view >= 0 && r.view < int(e.views.size())) << "rule on view " << r.view;
      // Only the upper bound is checked for these two, so a negative number passes. The cast to
      // int matters: compared with an unsigned size, -1 would turn into a huge number and fail.
      EXPECT_LT(r.goToView, int(e.views.size()));
      EXPECT_LT(r.remembers, int(e.views.size()));
      // Gathers every item the rule mentions. needItem counts only when the rule has a need;
      // otherwise it is left unchecked. The lookup builds a std::string from each pointer, so
      // names are compared by their text.
      std::vector<const char*> named = r.uses;
      named.insert(named.end(), r.gives.begin(), r.gives.end());
      if (r.need != game::Need::Nothing) named.push_back(r.needItem);
      for (const char* n : named) EXPECT_TRUE(items.count(n)) << "rule names item " << n;
      if (r.action == game::Action::SlidePad) padReachable = true;
    }
    // A pad that no rectangle slides in, or a rectangle that slides in no pad, is a mistake.
    EXPECT_EQ(padReachable, *e.answer != '\0');
    if (const auto* sorting = e.payloadIf<game::SortingPayload>()) {
      for (const game::HitRect& z : sorting->zones) EXPECT_TRUE(onScreen(z));
      EXPECT_EQ(sorting->items.size(), 4u);
      EXPECT_TRUE(sorting->zones.size() == 2 || sorting->zones.size() == 3);
    }
  }
}

TEST(RoomTable, EveryFileItNamesIsDrawn) {
  const std::set<std::string> drawn = drawnFiles();
  ASSERT_FALSE(drawn.empty()) << "no manifest: the art tool has not run";
  for (const RoomEntry& e : game::roomTable().entries()) {
    for (const std::string& f : filesOf(e)) {
      // Each picture must be there twice, under its plain name and under the one retinaName()
      // makes from it.
      EXPECT_TRUE(drawn.count(f)) << roomLabel(e) << ": " << f << " is not drawn";
      EXPECT_TRUE(drawn.count(qm::retinaName(f))) << roomLabel(e) << ": no @2x of " << f;
    }
  }
}

TEST(RoomTable, EveryRoomHasAWalkthrough) {
  namespace fs = std::filesystem;
  // Holds bare file names from all subfolders, so a script may lie in any of them. Only its
  // presence is checked; nothing is run here.
  std::set<std::string> scripts;
  for (const auto& f :
       fs::recursive_directory_iterator(std::string(QM_SOURCE_DIR) + "/tests/scripts/rooms"))
    scripts.insert(f.path().filename().string());
  for (const RoomEntry& e : game::roomTable().entries())
    EXPECT_TRUE(scripts.count("level" + std::to_string(e.number) + ".qms"))
        << roomLabel(e) << " has no walkthrough";
}

TEST(RoomTable, SceneNamesMapToRoomNumbers) {
  const int last = game::roomCount();
  // 0 means that the scene is no room. The number must be written exactly as the table has it: a
  // leading zero, a trailing letter or a number past the last room gives 0. The cases around the
  // last room follow roomCount(), so they hold when rooms are added.
  const std::pair<std::string, int> cases[] = {
      {"level1", 1},    {"level" + std::to_string(last), last},
      {"level7", 7},    {"level" + std::to_string(last + 1), 0},
      {"level0", 0},    {"level07", 0},
      {"levels", 0},    {"level", 0},
      {"menu", 0},      {"level4x", 0},
      {"level1000", 0},
  };
  for (const auto& [name, room] : cases) EXPECT_EQ(game::roomOfScene(name), room) << name;
}

}  // namespace
