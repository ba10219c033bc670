// The code-pad rooms: read the answer from the room's pictures, tap the lock to bring the
// code pad, type it. Room 1 adds two close-ups and the shirt that leads from one to the other.
#include "rooms/code_pad_rooms.h"

#include <vector>

#include "rooms/framework/room_scene.h"

namespace game {

namespace {

struct CloseUp {
  const char* file;
};

struct CodePadRow {
  int number;
  const char* mainView;
  const char* exitView;
  HitRect pad;  // on every view of the room
  const char* answer;
  std::vector<const char*> closeUps;  // full-size close-ups after the main view
  struct Item {
    const char* file;
    const char* name;
    int slot;
  };
  std::vector<Item> items;
  std::vector<ViewRule> moves;  // the room's own view rules, tested before the pad
};

ViewRule go(int view, HitRect r, int target) {
  ViewRule rule;
  rule.view = view;
  rule.rect = r;
  rule.goToView = target;
  return rule;
}

// Room 1: the left of the room leads to the wardrobe, where leaving puts the shirt in the
// bar; with the shirt selected, the right of the room leads to the misted mirror.
std::vector<ViewRule> roomOneMoves() {
  ViewRule toWardrobe = go(0, {0, 120, 50, 300}, 1);
  toWardrobe.when = ViewRule::When::ItemHidden;
  toWardrobe.item = "shirt";
  ViewRule toMirror = go(0, {250, 320, 50, 300}, 2);
  toMirror.when = ViewRule::When::ItemShownAndSelected;
  toMirror.item = "shirt";
  toMirror.useItem = true;
  ViewRule back = go(1, {0, 120, 50, 200}, 0);
  back.item = "shirt";
  back.pickUp = true;
  return {toWardrobe, toMirror, back};
}

const std::vector<CodePadRow>& rows() {
  static const std::vector<CodePadRow> table = {
      {1,
       "1_Door.jpg",
       "4_Door.jpg",
       {200, 250, 60, 150},
       "15",
       {"2_Door.jpg", "3_Door.jpg"},
       {{"shirt.jpg", "shirt", 1}},
       roomOneMoves()},
      {2, "1_Door.jpg", "2_Door.jpg", {0, 100, 100, 200}, "4143", {}, {}, {}},
      {5, "1_door.jpg", "2_door.jpg", {180, 250, 100, 180}, "97586", {}, {}, {}},
      {11, "1_door.jpg", "2_door.jpg", {190, 260, 90, 160}, "10", {}, {}, {}},
      {13, "door_01.jpg", "door_02.jpg", {225, 300, 100, 170}, "1215", {}, {}, {}},
      {16, "1_door.jpg", "2_door.jpg", {0, 80, 100, 200}, "3503", {}, {}, {}},
      {18, "1_door.jpg", "2_door.jpg", {30, 100, 70, 150}, "1", {}, {}, {}},
      {26, "1_Door.jpg", "2_Door.jpg", {80, 250, 50, 200}, "20", {}, {}, {}},
      {35, "DoorClose.jpg", "DoorOpen.jpg", {180, 270, 90, 200}, "5", {}, {}, {}},
  };
  return table;
}

class CodePadRoom : public RoomScene {
 public:
  explicit CodePadRoom(const CodePadRow& row) : RoomScene(row.number), row_(row) {}

 protected:
  std::vector<qm::PicturePtr> getMainRoom() override {
    std::vector<qm::PicturePtr> views{roomPicture(row_.mainView, 384, 402, true)};
    for (const char* file : row_.closeUps) views.push_back(roomPicture(file, 384, 402, false));
    return views;
  }
  qm::PicturePtr getDoorOpen() override { return roomPicture(row_.exitView, 384, 402, false); }
  std::vector<PickupItemPtr> getPickupItems() override {
    std::vector<PickupItemPtr> items;
    for (auto& it : row_.items)
      items.push_back(artassets::getPickupItem(roomPath(it.file), it.name, it.slot));
    return items;
  }
  std::string padAnswer() const override { return row_.answer; }
  std::vector<ViewRule> rules() const override {
    std::vector<ViewRule> all;
    for (int view = 0; view <= static_cast<int>(row_.closeUps.size()); ++view)
      all.push_back(padRule(row_.pad, view));
    // The rectangles never overlap the pad's, so their order against it does not matter.
    all.insert(all.end(), row_.moves.begin(), row_.moves.end());
    return all;
  }

 private:
  const CodePadRow& row_;
};

}  // namespace

void registerCodePadRooms() {
  for (const CodePadRow& row : rows())
    registerRoom(row.number, [&row] { return std::make_unique<CodePadRoom>(row); });
}

}  // namespace game
