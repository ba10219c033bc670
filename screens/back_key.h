#pragma once
// The back key of a menu screen: its press is kept from the platform, its release opens
// another scene. On Android the app-level listener may ask for the same change too; the one
// pending change opens it once.
#include <string>

#include "engine/scene.h"

namespace game {

// Listens on the scene's engine; returns the listener's id for Keys::remove.
int listenForBack(qm::Scene& scene, std::string to);

}  // namespace game
