// The sorting rooms: four items drop into the room from above and the player drags each
// into the bin where it belongs. All four in their own bins open the door; all four gone
// with one or more in a wrong bin starts the room over through dummyscene.
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/globals.h"
#include "game/options.h"
#include "rooms/families.h"
#include "rooms/framework/room_scene.h"
#include "rooms/framework/timer_transition_cancellation.h"

namespace game {

namespace {

constexpr float kItemSize = 50;
constexpr float kItemStartY = -200;  // above the top of the screen
constexpr double kFallMs = 800;

// One sorting item: its picture and the bin it belongs in.
struct SortingPiece {
  qm::PicturePtr picture;
  Bin side = Bin::Left;
};

class SortingRoom : public RoomScene {
 public:
  explicit SortingRoom(const RoomEntry& entry) : RoomScene(entry), row_(entry.sorting()) {}

 protected:
  bool hasBackgroundStrip() const override { return false; }
  bool viewsTakeTouches() const override { return false; }

  // The items sit above the briefcase bar and below the exit picture.
  void buildOwnObjects() override {
    getDraggableObj();
    for (auto& p : pieces_) layer(8).insert(p.picture);
  }

  // The drag handler is the items' own: hung when they are built, so that an item can be
  // dragged during its fall; the scene's hide "did" takes it off with the rest.
  void detachOwnHandlers() override {
    for (auto& p : pieces_) p.picture->clearTouchHandlers();
  }

  std::vector<HitRect> extraHotspots(int) const override { return row_.zones; }

  // Each item's label says what it is and where it lies now.
  std::string spokenPlace() override {
    for (size_t i = 0; i < pieces_.size() && i < row_.items.size(); ++i) {
      const qm::Picture& pic = *pieces_[i].picture;
      const char* what = *row_.items[i].label ? row_.items[i].label : "An item";
      pieces_[i].picture->label = std::string(what) + ", " + whereItLies(pic.x, pic.y);
    }
    return RoomScene::spokenPlace();
  }
  std::string unseenState() const override {
    return RoomScene::unseenState() + ", sorted " + std::to_string(sortedCount_);
  }

  std::vector<qm::FocusSpot> focusSpots(int view) const override {
    std::vector<qm::FocusSpot> bins;
    if (view != 0) return bins;
    for (const HitRect& z : row_.zones) {
      qm::FocusSpot s;
      s.box = {z.x1, z.y1, z.x2 - z.x1, z.y2 - z.y1};
      const size_t i = bins.size();
      s.label = i < row_.binLabels.size() ? row_.binLabels[i] : "bin " + std::to_string(i + 1);
      s.drop = true;
      bins.push_back(s);
    }
    return bins;
  }

 private:
  // Builds the four items at x 60, 120, 180, 240 above the screen, hangs the drag handler
  // on each and starts their fall to the rest height, stashed as DROG1 to DROG4.
  void getDraggableObj() {
    pieces_.clear();
    sortedCount_ = 0;
    current_ = 0;
    for (size_t i = 0; i < row_.items.size(); ++i) {
      const SortingItem& it = row_.items[i];
      SortingPiece p;
      p.picture =
          engine().picture(roomPath(it.file), kItemSize, kItemSize, 60.f * (i + 1), kItemStartY);
      p.picture->name = "sorting item " + std::to_string(i + 1);
      p.picture->label = std::string(*it.label ? it.label : "An item") + ", falling";
      // Enter takes it; the ring then goes between the bins, and Enter drags it into one.
      p.picture->focus.carried = true;
      p.side = it.side;
      const int index = static_cast<int>(i);
      p.picture->addTouchHandler([this, index](qm::TouchEvent& e) {
        onItemTouch(index, e);
        return false;
      });
      pieces_.push_back(p);
      transitionStash()["DROG" + std::to_string(i + 1)] = engine().tweens().to(
          p.picture, {{}, row_.restY, {}, {}}, options::motionMs(kFallMs), qm::Easing::OutElastic);
    }
  }

  const HitRect* zone(Bin bin) const {
    const auto& z = row_.zones;
    switch (bin) {
      case Bin::Left:
        return z.empty() ? nullptr : &z.front();
      case Bin::Middle:
        return z.size() == 3 ? &z[1] : nullptr;
      case Bin::Right:
        return z.size() >= 2 ? &z.back() : nullptr;
    }
    return nullptr;
  }

  void onItemTouch(int index, const qm::TouchEvent& e) {
    switch (e.phase) {
      case qm::TouchPhase::Began:
        current_ = index;
        stack(current_);
        break;
      case qm::TouchPhase::Moved: {
        // The current item, which need not be the one under the finger: a touch that began
        // on the room picture drags the item last touched.
        auto& pic = *pieces_[current_].picture;
        pic.x = e.x;
        pic.y = e.y;
        break;
      }
      case qm::TouchPhase::Ended:
        stack(kNone);
        onDrop(e.x, e.y);
        break;
      default:
        break;
    }
  }

  // While a touch holds it, the current item is drawn above the other three, so a card
  // dragged over its neighbours stays in sight; let go, the four are back in their order.
  static constexpr int kNone = -1;
  void stack(int raised) {
    qm::Group& items = layer(8);
    for (size_t i = 0; i < pieces_.size(); ++i)
      if (static_cast<int>(i) != raised) items.insert(pieces_[i].picture);
    if (raised != kNone) items.insert(pieces_[raised].picture);
  }

  // The end of a touch judges the current item by the point where it ended.
  void onDrop(float x, float y) {
    SortingPiece& piece = pieces_[current_];
    // An item that has gone into a bin is done: it is never judged again. Without this, a
    // touch that began on the room picture and ended on an item lying over a bin would count
    // the item last dropped a second time (and so would the same end reaching a second item
    // beneath the first), and four such touches would open the door on a wrong sort.
    if (!piece.picture->visible) return;
    const HitRect* own = zone(piece.side);
    for (size_t b = 0; b < row_.zones.size(); ++b) {
      if (!row_.zones[b].contains(x, y)) continue;
      piece.picture->visible = false;
      if (&row_.zones[b] == own) ++sortedCount_;
      // Right bin or wrong, the item goes into it alike: that is all the picture shows.
      sayIntoBin(b);
      break;
    }
    if (sortedCount_ == static_cast<int>(pieces_.size())) {
      exitPicture()->visible = true;
    } else if (allHidden()) {
      engine().narration().say(
          "Not every item was in its own bin: the items fall onto the shelf again.");
      globals().sceneToReLoad = name();
      sortedCount_ = 0;
      engine().scenes().gotoScene("dummyscene");
    }
  }

  void sayIntoBin(size_t bin) {
    const SortingItem& item = row_.items[static_cast<size_t>(current_)];
    const std::string what = *item.label ? item.label : "An item";
    // The bin by its name alone ("Dish cupboard, a plate on its sign": the dish cupboard).
    std::string into = bin < row_.binLabels.size() ? row_.binLabels[bin] : "Bin";
    into = into.substr(0, into.find(','));
    into[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(into[0])));
    engine().narration().say(what + " goes into the " + into + ".");
  }

  bool allHidden() const {
    for (const auto& p : pieces_)
      if (p.picture->visible) return false;
    return true;
  }

  std::string whereItLies(float x, float y) const {
    static const char* kPlaces[] = {"first", "second", "third", "fourth"};
    if (y < row_.restY - 1) return "falling";
    if (y <= row_.restY + 1) {
      const int slot = static_cast<int>(std::lround(x / 60.f)) - 1;
      if (slot >= 0 && slot < 4 && std::fabs(x - 60.f * (slot + 1)) < 1)
        return std::string("on the shelf, ") + kPlaces[slot] + " from the left";
      return "on the shelf";
    }
    const char* side = x < 107 ? "on the left" : x < 213 ? "in the middle" : "on the right";
    return std::string("let go below the shelf, ") + side;
  }

  const SortingPayload& row_;
  std::vector<SortingPiece> pieces_;
  int sortedCount_ = 0;
  int current_ = 0;  // index of the item on which the latest touch began
};

}  // namespace

std::unique_ptr<RoomScene> makeSortingRoom(const RoomEntry& entry) {
  return std::make_unique<SortingRoom>(entry);
}

}  // namespace game
