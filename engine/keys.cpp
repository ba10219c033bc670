#include "engine/keys.h"

#include <algorithm>

namespace qm {

int Keys::add(KeyListener l) {
  int id = next_++;
  listeners_.push_back({id, std::move(l)});
  return id;
}

void Keys::remove(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [id](const Entry& e) { return e.id == id; }),
                   listeners_.end());
}

bool Keys::has(int id) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [id](const Entry& e) { return e.id == id; });
}

bool Keys::dispatch(const KeyEvent& e) {
  // Every listener registered when the event arrives gets it, even after one claims it.
  auto snapshot = listeners_;
  bool claimed = false;
  for (auto& l : snapshot) {
    claimed = l.fn(e) || claimed;
  }
  return claimed;
}

}  // namespace qm
