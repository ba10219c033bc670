#pragma once
// Key events reach every registered listener; each is told the scene that was on screen
// when the event arrived, so a scene change started by one listener does not alter what
// another sees.
#include <functional>
#include <string>
#include <vector>

namespace qm {

struct KeyEvent {
  std::string keyName;  // "back", ...
  std::string phase;    // "down" or "up"
  std::string scene;    // name of the scene on screen when the event arrived
};

using KeyListener = std::function<bool(const KeyEvent&)>;  // true: handled

class Keys {
 public:
  int add(KeyListener l);
  void remove(int id);
  bool has(int id) const;
  // Returns whether any listener claimed the event.
  bool dispatch(const KeyEvent& e);
  size_t count() const { return listeners_.size(); }

 private:
  struct Entry {
    int id;
    KeyListener fn;
  };
  std::vector<Entry> listeners_;
  int next_ = 1;
};

}  // namespace qm
