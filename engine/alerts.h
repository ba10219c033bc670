#pragma once
// Native-style alert dialogs, drawn by the engine above every scene. They never block: the
// answer arrives later through the callback. Several can be open, newest on top, and one can
// stay up across a scene change.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/lifetime.h"

namespace qm {

class Stage;
class TextMetrics;

// Button index (0-based) of the answer, or -1 when closed without a button.
using AlertAnswer = std::function<void(int button)>;

struct AlertInfo {
  int id;
  std::string title, message;
  std::vector<std::string> buttons;
};

// What reading aloud says of an alert: its title, its message and its buttons.
std::string spokenAlert(const AlertInfo& a);

class Alerts {
 public:
  explicit Alerts(Stage& s) : stage_(s) {}
  // Told of every alert that opens, once it is on screen.
  std::function<void(const AlertInfo&)> onShown;
  // With an owner, the answer is dropped if the owner is gone when it arrives.
  int show(const std::string& title, const std::string& message,
           const std::vector<std::string>& buttons, AlertAnswer answer = {}, Lifetime owner = {});
  // Closes an alert as if the given button (or -1) were pressed.
  void answer(int id, int button);
  void dismissTop() {
    if (!open_.empty()) answer(open_.back().info.id, -1);
  }
  const AlertInfo* top() const { return open_.empty() ? nullptr : &open_.back().info; }
  size_t count() const { return open_.size(); }
  // Where a button of the top alert is drawn (for scripts that press it with a real tap).
  bool buttonCentre(const std::string& label, Point* out) const;
  std::vector<AlertInfo> all() const;

 private:
  struct Open {
    AlertInfo info;
    AlertAnswer answer;
    Lifetime owner;
    bool hasOwner;
    GroupPtr dialog;
    std::vector<Box> buttonBoxes;
  };
  GroupPtr buildDialog(Open& a);
  Stage& stage_;
  std::vector<Open> open_;
  int next_ = 1;
};

}  // namespace qm
