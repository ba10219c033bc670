#pragma once
// One engine per process: the display tree, touch and key dispatch, scenes, timers and
// tweens, alerts and the frame. The frame is a single call that something else drives (the
// SDL loop, the script runner), so the engine never owns the thread.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/alerts.h"
#include "engine/focus.h"
#include "engine/keys.h"
#include "engine/narration.h"
#include "engine/port/services.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "engine/timers.h"

namespace qm {

class ScrollView;

class Engine {
 public:
  explicit Engine(Platform& p);
  ~Engine();

  Platform& platform() { return platform_; }
  Stage& stage() { return stage_; }
  SceneManager& scenes() { return scenes_; }
  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  Alerts& alerts() { return alerts_; }
  Keys& keys() { return keys_; }
  FocusRing& focus() { return focus_; }
  Narration& narration() { return narration_; }
  void log(const std::string& line);

  // Pictures are bound to the platform's library when created through this call.
  PicturePtr picture(const std::string& path, float w, float h, float x = 0, float y = 0);

  // Input, queued and delivered at the next frame (or deliver()).
  void touch(TouchPhase phase, float x, float y, int id = 0);
  // A key by name (focus.h lists them; "Escape" is the back key).
  void key(const std::string& name, const std::string& phase);
  // A gamepad button by name (focus.h); the engine turns it into its key.
  void button(const std::string& name, const std::string& phase);
  // The wheel or a two-finger scroll over a point, dy content units (positive: down).
  void wheel(float x, float y, float dy);
  // A touch the focus ring makes: the same dispatch as a finger, but it leaves the ring be.
  void syntheticTouch(TouchPhase phase, float x, float y);
  void resume();
  void onResume(std::function<void()> hook) { resumeHooks_.push_back(std::move(hook)); }

  // Delivers queued events, each followed by any scene change it asked for.
  void deliver();
  // One frame: deliver events, advance timers and tweens by dtMs, carry out a scene change.
  void frame(double dtMs);
  // Builds what is on screen as draw commands.
  DrawList drawList();
  // True while something moves on its own (tweens, timers, scrolling momentum).
  bool animating() const;

  void registerScrollView(const std::shared_ptr<ScrollView>& v);
  // When on, the game's debug layer (hit rectangles) is drawn.
  bool showHotspots = false;

 private:
  struct Input {
    enum { Touch, Key, Resume, Wheel } type;
    TouchPhase phase;
    float x, y;
    int id;
    std::string name, keyPhase;
    bool synthetic = false;
    float dy = 0;
  };
  void handle(const Input& in);
  // Reading aloud says the focused thing's label when the ring moves or the label changes.
  std::string spokenFocus_;
  bool focusMoved_ = false;
  Platform& platform_;
  Stage stage_;
  SceneManager scenes_;
  Timers timers_;
  Tweens tweens_;
  Alerts alerts_;
  Keys keys_;
  FocusRing focus_{*this};
  Narration narration_;
  std::deque<Input> queue_;
  std::vector<std::function<void()>> resumeHooks_;
  std::vector<std::weak_ptr<ScrollView>> scrollViews_;
};

}  // namespace qm
