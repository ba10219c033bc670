// The dial rooms: one main view, a code pad, and a dial of four rings opened over the room.
// The rings only show the answer; the code pad alone opens the door.
#include "rooms/dial_rooms.h"

#include <array>
#include <vector>

#include "app/sfx.h"
#include "rooms/framework/korvath_map.h"
#include "rooms/framework/room_scene.h"

namespace game {

namespace {

constexpr bool T = true, F = false;

struct DialRow {
  int number;
  HitRect pad;
  HitRect dial;
  std::array<bool, 4> movable;
  const char* answer;
  const char* mainView;
  const char* exitView;
  std::array<const char*, 4> rings;  // outermost first
  std::array<float, 4> start;        // angles at building
  std::array<float, 4> atOpening;    // added to each ring at every opening
  Departure departure;
};

constexpr std::array<float, 4> kNone = {0, 0, 0, 0};

const std::vector<DialRow>& rows() {
  static const std::vector<DialRow> table = {
      {4,
       {0, 100, 70, 150},
       {220, 300, 150, 250},
       {F, T, F, F},
       "30",
       "1_Door.jpg",
       "2_Door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       kNone,
       kNone,
       Departure::None},
      {6,
       {0, 100, 50, 100},
       {0, 100, 100, 200},
       {T, T, F, F},
       "9",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_4.png", "circle_3.png", "circle_2.png", "circle_01.png"},
       kNone,
       kNone,
       Departure::None},
      {15,
       {50, 100, 80, 160},
       {0, 100, 160, 250},
       {F, T, T, T},
       "20",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       kNone,
       kNone,
       Departure::None},
      {17,
       {220, 300, 100, 180},
       {220, 320, 180, 250},
       {F, T, T, F},
       "4938",
       "1_door.jpg",
       "2_door.jpg",
       {"c_4.png", "c_3.png", "c_2.png", "c_1.png"},
       {-135, 0, -45, -135},
       kNone,
       Departure::SponsorsAlert},
      {22,
       {0, 100, 100, 170},
       {0, 100, 170, 250},
       {T, T, T, T},
       "3",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       {45, -45, 135, -90},
       kNone,
       Departure::None},
      {27,
       {240, 300, 70, 150},
       {230, 320, 160, 250},
       {F, T, F, F},
       "985",
       "door_01.jpg",
       "door_02.jpg",
       {"circles_04.png", "circles_03.png", "circles_02.png", "circles_01.png"},
       kNone,
       kNone,
       Departure::None},
      {28,
       {220, 300, 70, 150},
       {220, 320, 160, 250},
       {F, T, T, F},
       "56",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       {-125, 0, 0, 55},
       kNone,
       Departure::None},
      {31,
       {220, 300, 70, 150},
       {220, 320, 150, 270},
       {F, T, T, T},
       "32",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_4.png", "circle_3.png", "circle_2.png", "circle_1.png"},
       kNone,
       kNone,
       Departure::None},
      {32,
       {190, 270, 80, 170},
       {0, 100, 160, 270},
       {T, T, T, F},
       "1202",
       "1_Door.jpg",
       "2_Door.jpg",
       {"c_04.png", "c_03.png", "c_02.png", "c_01.png"},
       {175, -90, 90, 0},
       kNone,
       Departure::None},
      {33,
       {230, 300, 70, 150},
       {0, 100, 160, 270},
       {T, T, T, T},
       "6734",
       "1_Door.jpg",
       "2_Door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       {20, -10, 65, -113},
       kNone,
       Departure::FeedbackAlert},
      {34,
       {0, 100, 70, 170},
       {0, 100, 170, 270},
       {F, T, T, T},
       "6",
       "1_Door.jpg",
       "2_Door.jpg",
       {"circle_4.png", "circle_3.png", "circle_2.png", "circle_1.png"},
       {-90, 0, 0, 0},
       kNone,
       Departure::None},
      {41,
       {220, 300, 50, 130},
       {40, 150, 80, 200},
       {F, T, T, F},
       "8",
       "doorclose.jpg",
       "dooropen.jpg",
       {"Wheelpuzzle1.png", "Wheelpuzzle2.png", "Wheelpuzzle3.png", "Wheelpuzzle4.png"},
       kNone,
       kNone,
       Departure::None},
      {42,
       {190, 270, 30, 120},
       {0, 100, 50, 200},
       {T, T, T, T},
       "71",
       "doorclose.jpg",
       "dooropen.jpg",
       {"Chairpuzzle1.png", "Chairpuzzle2.png", "Chairpuzzle3.png", "Chairpuzzle4.png"},
       kNone,
       {90, 75, 45, -21},
       Departure::None},
  };
  return table;
}

constexpr int kOpenDial = 0;
constexpr float kRingSize[4] = {300, 225, 150, 75};
constexpr float kDialX = 160, kDialY = 170;

class DialRoom : public OneViewPadRoom {
 public:
  explicit DialRoom(const DialRow& row)
      : OneViewPadRoom(row.number, row.departure, row.mainView, row.exitView, row.answer),
        row_(row) {}

 protected:
  // The four ring pictures, outermost first, centred on the dial and hidden, at their
  // starting angles. They wait in layer 2 until the overlay takes them.
  void getKorvathArt() {
    for (int k = 0; k < 4; ++k) {
      auto ring =
          engine().picture(roomPath(row_.rings[k]), kRingSize[k], kRingSize[k], kDialX, kDialY);
      ring->visible = false;
      ring->rotation = row_.start[k];
      rings_[k] = ring;
      layer(2).insert(ring);
    }
  }
  void buildOwnObjects() override { getKorvathArt(); }

  std::vector<ViewRule> rules() const override {
    return {padRule(row_.pad), actionRule(row_.dial, kOpenDial)};
  }

  void customAction(int id) override {
    if (id != kOpenDial) return;
    sfx::playTouchSound();
    for (int k = 0; k < 4; ++k) {
      rings_[k]->rotation += row_.atOpening[k];
      rings_[k]->visible = true;
    }
    Korvath_Map::roundPuzzle(rings_, row_.movable);
  }

 private:
  const DialRow& row_;
  std::array<qm::PicturePtr, 4> rings_;
};

}  // namespace

void registerDialRooms() {
  for (const DialRow& row : rows())
    registerRoom(row.number, [&row] { return std::make_unique<DialRoom>(row); });
}

}  // namespace game
