#include "engine/keys.h"

namespace qm {

bool Keys::dispatch(const KeyEvent& e) {
  // Every listener registered when the event arrives gets it, even after one claims it.
  bool claimed = false;
  listeners_.callEach([&claimed](bool used) { claimed = used || claimed; }, e);
  return claimed;
}

}  // namespace qm
