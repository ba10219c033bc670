/*
 * Turns the back key into a scene change; the listener refers to the scene, so remove it before
 * the scene goes.
 */
#include "screens/back_key.h"

#include "engine/engine.h"

namespace game {

int listenForBack(qm::Scene& scene, std::string to) {
  qm::Engine& e = scene.engine();
  return e.keys().add([&scene, &e, to = std::move(to)](const qm::KeyEvent& ev) {
    if (ev.keyName != "back") return false;
    if (ev.phase == "up" && ev.scene == scene.name()) e.scenes().gotoScene(to);
    return true;
  });
}

}  // namespace game
