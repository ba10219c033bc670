// The dial rooms: one main view, a code pad, and a dial of four rings opened over the room.
// The rings only show the answer; the code pad alone opens the door.
#include <array>
#include <vector>

#include "rooms/families.h"
#include "rooms/framework/korvath_map.h"
#include "rooms/framework/room_scene.h"

namespace game {

namespace {

constexpr float kRingSize[4] = {300, 225, 150, 75};
constexpr float kDialX = 160, kDialY = 170;

class DialRoom : public RoomScene {
 public:
  explicit DialRoom(const RoomEntry& entry) : RoomScene(entry), dial_(entry.dial) {}

 protected:
  // The four ring pictures, outermost first, centred on the dial and hidden, at their
  // starting angles. They wait in layer 2 until the overlay takes them.
  void getKorvathArt() {
    for (int k = 0; k < 4; ++k) {
      auto ring =
          engine().picture(roomPath(dial_.rings[k]), kRingSize[k], kRingSize[k], kDialX, kDialY);
      ring->visible = false;
      ring->rotation = dial_.start[k];
      rings_[k] = ring;
      layer(2).insert(ring);
    }
  }
  void buildOwnObjects() override { getKorvathArt(); }

  void runAction(Action action) override {
    if (action != Action::OpenDial) return RoomScene::runAction(action);
    for (int k = 0; k < 4; ++k) {
      rings_[k]->rotation += dial_.atOpening[k];
      rings_[k]->visible = true;
    }
    Korvath_Map::roundPuzzle(rings_, dial_.movable);
  }

 private:
  const DialPayload& dial_;
  std::array<qm::PicturePtr, 4> rings_;
};

}  // namespace

std::unique_ptr<RoomScene> makeDialRoom(const RoomEntry& entry) {
  return std::make_unique<DialRoom>(entry);
}

}  // namespace game
