// The dial rooms: one main view, a code pad, and a dial of four rings opened over the room.
// The rings only show the answer; the code pad alone opens the door.
#include "rooms/dial_rooms.h"

#include <array>
#include <vector>

#include "app/sfx.h"
#include "rooms/dial_room_rows.h"
#include "rooms/framework/korvath_map.h"
#include "rooms/framework/room_scene.h"

namespace game {

namespace {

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
  for (const DialRow& row : dialRows())
    registerRoom(row.number, [&row] { return std::make_unique<DialRoom>(row); });
}

}  // namespace game
