#pragma once
// Key events reach every registered listener; each is told the scene that was on screen
// when the event arrived, so a scene change started by one listener does not alter what
// another sees.
#include <functional>
#include <string>
#include <vector>

#include "engine/listeners.h"

namespace qm {

struct KeyEvent {
  std::string keyName;  // "back", ...
  std::string phase;    // "down" or "up"
  std::string scene;    // name of the scene on screen when the event arrived
};

using KeyListener = std::function<bool(const KeyEvent&)>;  // true: handled

class Keys {
 public:
  int add(KeyListener l) { return listeners_.add(std::move(l)); }
  void remove(int id) { listeners_.remove(id); }
  bool has(int id) const { return listeners_.has(id); }
  // Returns whether any listener claimed the event.
  bool dispatch(const KeyEvent& e);
  size_t count() const { return listeners_.size(); }

 private:
  Listeners<KeyListener> listeners_;
};

}  // namespace qm
