// The dial rooms: one main view, a code pad, and a dial of four rings opened over the room.
// The rings only show the answer; the code pad alone opens the door.
#include <array>
#include <cmath>
#include <string>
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
  explicit DialRoom(const RoomEntry& entry) : RoomScene(entry), dial_(entry.dial()) {}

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
    overlay_ = Korvath_Map::roundPuzzle(rings_, dial_.movable, dial_.inLine);
    if (!overlay_) return;
    qm::walk(*overlay_, [](qm::DisplayObject& o, int) {
      if (o.name == "dial OK") o.label = "OK, close the dial";
    });
  }

  std::string spokenPlace() override {
    if (!overlay_ || !rings_[0]->effectivelyVisible()) return RoomScene::spokenPlace();
    bool whole = true;
    int k = 0;
    qm::walk(*overlay_, [&](qm::DisplayObject& o, int) {
      if (o.name.rfind("touch circle ", 0) != 0 || k >= 4) return;
      o.label = ringLabel(k);
      whole = whole && std::fabs(offset(k)) <= kInLineDegrees;
      ++k;
    });
    if (whole)
      return std::string("Every ring of the dial is in line: the picture is whole, and reads ") +
             dial_.reads + ".";
    return std::string("The dial, four rings one inside another. ") + dial_.face;
  }

 private:
  // Ring k's offset from where it reads in line, from -180 to 180.
  float offset(int k) const {
    float d = std::fmod(rings_[k]->rotation - dial_.inLine[k], 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
  }
  bool inLineWith(int a, int b) const {
    float d = std::fabs(offset(a) - offset(b));
    d = std::min(d, 360 - d);
    return d <= kInLineDegrees;
  }
  std::string ringLabel(int k) const {
    static const char* kNames[4] = {"The outer ring", "The second ring", "The third ring",
                                    "The centre"};
    float angle = std::fmod(rings_[k]->rotation, 360.f);
    if (angle < 0) angle += 360;
    std::string label = std::string(kNames[k]) + (dial_.movable[k] ? ", turns" : ", fixed") +
                        ", at " + std::to_string(static_cast<int>(std::lround(angle)) % 360) +
                        " degrees: ";
    if (k == 0)
      label += inLineWith(0, 1) ? "its picture runs on into the ring inside it"
                                : "its picture breaks off at the ring inside it";
    else
      label += inLineWith(k, k - 1) ? "its picture runs on from the ring outside it"
                                    : "its picture breaks off from the ring outside it";
    return label;
  }
  // How far from in line a ring may lie and still look joined.
  static constexpr float kInLineDegrees = 6;

  const DialPayload& dial_;
  std::array<qm::PicturePtr, 4> rings_;
  qm::GroupPtr overlay_;
};

}  // namespace

std::unique_ptr<RoomScene> makeDialRoom(const RoomEntry& entry) {
  return std::make_unique<DialRoom>(entry);
}

}  // namespace game
