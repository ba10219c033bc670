#pragma once
// The template every room scene is built on: its lifecycle, the nine layers, room views and
// hit rectangles, the interaction gate, the exit picture and the level-complete step, the
// back key and the stashes. A room family subclasses it once and describes each room by a
// row of data; the family supplies the pictures and the rules, the template does the rest.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "rooms/framework/departure.h"
#include "rooms/framework/hit_rect.h"
#include "rooms/framework/hud_art.h"
#include "rooms/framework/view_rule.h"

namespace game {

class RoomScene : public qm::Scene {
 public:
  RoomScene(int number, Departure departure = Departure::None);
  int number() const { return number_; }

  void create() final;
  void showWill() final;
  void showDid() final;
  void hideWill() final;
  void hideDid() final;
  void destroy() final;

  // Read by tests and tools.
  int visibleView() const;
  const std::vector<qm::PicturePtr>& views() const { return views_; }
  bool gateOpen() const { return gateOpen_; }

 protected:
  // ---- what a family supplies
  // The room views (getMainRoom): main view first, close-ups after it, all but the main
  // view hidden.
  virtual std::vector<qm::PicturePtr> getMainRoom() = 0;
  virtual qm::PicturePtr getDoorOpen() = 0;
  // The pickup items of getBriefcase, in slot order, all hidden.
  virtual std::vector<PickupItemPtr> getPickupItems() { return {}; }
  // The code pad's answer; empty when the room has no pad.
  virtual std::string padAnswer() const { return {}; }
  // The room's own objects, placed with layer(n) (2: between views and HUD, 8: above the pad).
  virtual void buildOwnObjects() {}
  virtual void attachOwnHandlers() {}
  virtual void detachOwnHandlers() {}
  // Tested in order against a touch that ends on the visible view; the first that holds acts.
  virtual std::vector<ViewRule> rules() const { return {}; }
  virtual void customAction(int id) {}
  // Extra pieces hide-all hides (slider overlays, panels).
  virtual void hideAllExtra() {}
  // Further rectangles to outline with --show-hotspots for the visible view.
  virtual std::vector<HitRect> extraHotspots(int view) const { return {}; }
  // Sorting rooms have no background strip.
  virtual bool hasBackgroundStrip() const { return true; }

  // ---- tools for families
  std::string roomPath(const std::string& file) const;  // assets/doors/door<N>/<file>
  qm::PicturePtr roomPicture(const std::string& file, float w, float h, bool visible);
  qm::Group& layer(int n);  // 1 to 9, bottom to top
  void showView(int index);
  void slidePadIn();
  void makeAllViewsInVisible();
  void completeLevel();
  PickupItemPtr item(const std::string& name) const;
  const qm::GroupPtr& pad() const { return pad_; }
  const qm::PicturePtr& exitPicture() const { return exit_; }
  // Redraws the --show-hotspots outlines for the view now shown.
  void refreshHotspots();

 private:
  void onViewTouchEnded(int view, float x, float y);
  void onItemTouchEnded(const PickupItemPtr& item);
  void onExitTouchEnded();
  bool onKey(const qm::KeyEvent& e);
  bool ruleHolds(const ViewRule& r) const;

  int number_;
  Departure departure_;
  bool gateOpen_ = false;
  std::vector<qm::GroupPtr> layers_;
  std::vector<qm::PicturePtr> views_;
  std::vector<PickupItemPtr> items_;
  qm::PicturePtr exit_;
  qm::GroupPtr pad_;
  int keyListener_ = -1;
};

// A room with a single view and a code pad: its main view, exit picture and answer are all a
// family's row needs to give.
class OneViewPadRoom : public RoomScene {
 public:
  OneViewPadRoom(int number, Departure departure, std::string mainView, std::string exitView,
                 std::string answer);

 protected:
  std::vector<qm::PicturePtr> getMainRoom() override;
  qm::PicturePtr getDoorOpen() override;
  std::string padAnswer() const override { return answer_; }

 private:
  std::string mainView_, exitView_, answer_;
};

// Registers scene "level<N>" for a room made by `make`.
void registerRoom(int number, std::function<std::unique_ptr<RoomScene>()> make);

}  // namespace game
