#pragma once
// The template every room scene is built on: its lifecycle, the nine layers, room views and
// hit rectangles, the interaction gate, the exit picture and the level-complete step, the
// back key and the stashes. It builds a room from its entry in the room table: views, exit
// picture, items, code pad and rules. A family with a puzzle device of its own (dial, strips,
// sorting items, panel) subclasses it once; every room of the family is then one row.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "rooms/framework/hud_art.h"
#include "rooms/table/room_entry.h"

namespace game {

// What reading aloud says when the exit picture shows, and the exit picture's label.
constexpr const char* kSpokenExit = "The door is open.";
constexpr const char* kExitLabel = "The open door: leave the room";

class PuzzlePanel;

class RoomScene : public qm::Scene {
 public:
  explicit RoomScene(const RoomEntry& entry);
  int number() const { return entry_.number; }
  const RoomEntry& entry() const { return entry_; }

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
  PickupItemPtr pickupItem(const std::string& name) const { return item(name); }
  // The puzzle panel of a panel room (the room checker sets its items), else nullptr.
  virtual const PuzzlePanel* puzzlePanel() const { return nullptr; }
  bool takesViewTouches() const { return viewsTakeTouches(); }
  // What the room remembers that its pictures do not show (the view GoToRememberedView
  // returns to; a family adds its own, such as how many items went into their own bins):
  // the room checker tells states apart by it too.
  virtual std::string unseenState() const { return "remembers " + std::to_string(rememberedView_); }

 protected:
  // ---- what a family may change; the defaults build the entry as it stands
  // The room views (getMainRoom): main view first, close-ups after it, all but the main
  // view hidden.
  virtual std::vector<qm::PicturePtr> getMainRoom();
  virtual qm::PicturePtr getDoorOpen();
  // The pickup items of getBriefcase, in slot order, all hidden.
  virtual std::vector<PickupItemPtr> getPickupItems();
  // The room's own objects, placed with layer(n) (2: between views and HUD, 8: above the pad).
  virtual void buildOwnObjects();
  virtual void attachOwnHandlers() {}
  virtual void detachOwnHandlers() {}
  // A rule's named action. The template runs SlidePad, ShowExit, ShowAnswerText and
  // GoToRememberedView; a family runs its device's own (OpenDial, OpenSlider, OpenPanel).
  virtual void runAction(Action action);
  // Extra pieces hide-all hides (slider overlays, panels).
  virtual void hideAllExtra() {}
  // Further rectangles to outline with --show-hotspots for the visible view.
  virtual std::vector<HitRect> extraHotspots(int view) const { return {}; }
  // The focus ring's invisible targets on a view: by default every rectangle of its rules
  // that can do something now. Sorting rooms add their bins as drop spots.
  virtual std::vector<qm::FocusSpot> focusSpots(int view) const;
  // What reading aloud says of what the room shows now: the exit picture, an open overlay of
  // the family's (dial, strips, panel), or the visible view's description. Asked after every
  // frame and said whenever it changes; a family also brings the labels of its pieces up to
  // date here (a ring's angle, a strip's place).
  virtual std::string spokenPlace();
  // Sorting rooms have no background strip.
  virtual bool hasBackgroundStrip() const { return true; }
  // Sorting rooms hang no touch handling on their room picture.
  virtual bool viewsTakeTouches() const { return true; }

  // ---- tools for families
  std::string roomPath(const std::string& file) const;  // assets/doors/door<N>/<file>
  qm::PicturePtr roomPicture(const std::string& file, float w, float h, bool visible);
  qm::Group& layer(int n);  // 1 to 9, bottom to top
  void showView(int index);
  void slidePadIn();  // the tween alone; the rule that asks for it plays the sound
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
  // The focus ring's label of item i: its name and whether it is selected.
  void labelItem(size_t i);
  // Reading aloud: what happened to an item of the bar ("Shirt goes into the briefcase.").
  void sayOfItem(const std::string& name, const char* what);
  // Whether the rule can act now, given an item the player may still select.
  bool ruleCanAct(const ViewRule& r) const;

  const RoomEntry& entry_;
  bool gateOpen_ = false;
  std::vector<qm::GroupPtr> layers_;
  std::vector<qm::PicturePtr> views_;
  std::vector<PickupItemPtr> items_;
  qm::PicturePtr exit_;
  qm::GroupPtr pad_;
  qm::TextPtr answerText_;
  int rememberedView_ = 0;
  int keyListener_ = -1;
  int narrationWatch_ = -1;
};

// Registers scene "level<N>" for every room of the table, each on its family's template.
void registerRooms();

}  // namespace game
