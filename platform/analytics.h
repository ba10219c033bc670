#pragma once
// The analytics client: start-up switches, a start with the game's keys, and design events.
#include <string>

namespace qm {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void setDebug(bool on) = 0;
  virtual void start(const std::string& gameKey, const std::string& secretKey,
                     const std::string& build) = 0;
  virtual void enableSystemInfo() = 0;
  virtual void designEvent(const std::string& eventId) = 0;
  virtual void sceneChanged(const std::string& scene) = 0;
};

}  // namespace qm
