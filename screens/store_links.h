#pragma once
// The store pages the menu screens offer: this game's rating popup and a sibling game's page.
#include <string>

namespace game {

// The store's popup for a sibling game (entries 0 to 2 of the studio's list).
void openSiblingGamePage(int sibling);
// "Free Game": asks whether to download the sibling game; "Yes, sure" opens its page.
void offerSiblingGame(int sibling, const std::string& message);
// True on the platforms of the iOS store.
bool isIOS();

}  // namespace game
