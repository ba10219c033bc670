#pragma once
// The pieces every room carries along its bottom edge: the briefcase bar and its pickup
// items, the background strip, the level label with the home key, and the hint key.
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace game {

// A picture in the briefcase bar that the player picks up, selects and uses.
struct PickupItem {
  qm::PicturePtr picture;
  std::string name;
  bool selected = false;
};
using PickupItemPtr = std::shared_ptr<PickupItem>;

namespace artassets {

// The four slots as one group, slot 1 on the left at (30, 410).
qm::GroupPtr getBriefcaseBar();
// A hidden 40x40 item centred on its slot (1 to 4).
PickupItemPtr getPickupItem(const std::string& path, const std::string& name, int slot);
// Home key, level label plate and level label ("Level" + levelInPlay) in one group.
qm::GroupPtr getHomeKey();
qm::PicturePtr getHintKey();
qm::ShapePtr getBackgroundStrip();

}  // namespace artassets
}  // namespace game
