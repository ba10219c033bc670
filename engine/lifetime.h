#pragma once
// A token that says whether an owner (a scene, an alert) still exists. Callbacks that may
// arrive late check it first, so a timer or alert answer that outlives its scene is harmless.
#include <memory>

namespace qm {

using Lifetime = std::weak_ptr<const void>;
using LifetimeOwner = std::shared_ptr<const void>;

inline LifetimeOwner newLifetime() {
  return std::make_shared<int>(0);
}
// True when the callback may run: it has no owner, or its owner is still alive.
inline bool alive(const Lifetime& l, bool hadOwner) {
  return !hadOwner || !l.expired();
}

}  // namespace qm
