// The code-pad rooms: read the answer from the room's pictures, tap the lock to bring the
// code pad, type it. Room 1 adds two close-ups and the shirt that leads from one to the other.
#include "rooms/code_pad_rooms.h"

#include <vector>

#include "rooms/code_pad_room_rows.h"
#include "rooms/framework/room_scene.h"

namespace game {

namespace {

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
  for (const CodePadRow& row : codePadRows())
    registerRoom(row.number, [&row] { return std::make_unique<CodePadRoom>(row); });
}

}  // namespace game
