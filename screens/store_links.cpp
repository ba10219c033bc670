#include "screens/store_links.h"

#include "game/context.h"

namespace game {

bool isIOS() {
  return platform().device.platformName == "iPhone OS";
}

void openSiblingGamePage(int sibling) {
  const SiblingGame& g = services().studio.siblings[sibling];
  platform().outward->showRatingPopup(g.iosId, g.androidPackage, {"google"});
}

void offerSiblingGame(int sibling, const std::string& message) {
  // The answer only opens a store page, so it may arrive after the screen has gone.
  engine().alerts().show("Free Game", message, {"Yes, sure", "Later"}, [sibling](int button) {
    if (button == 0) openSiblingGamePage(sibling);
  });
}

}  // namespace game
