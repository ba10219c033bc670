#include "rooms/framework/room_scene.h"

#include <cmath>

#include "engine/text_layout.h"
#include "game/context.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/options.h"
#include "game/sfx.h"
#include "rooms/framework/code_pad.h"
#include "rooms/framework/leaving_room.h"
#include "rooms/framework/timer_transition_cancellation.h"
#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"
#include "services/ads_management.h"
#include "services/rating.h"

namespace game {

namespace contract = asset_contract;
// The code pad slides in from below over this time (none with Reduce motion on).
constexpr double kPadSlideMs = 300;

// Keeps a reference, not a copy, so the entry must outlive the scene.
RoomScene::RoomScene(const RoomEntry& entry) : entry_(entry) {}

std::string RoomScene::roomPath(const std::string& file) const {
  return contract::roomFile(entry_.number, file);
}

qm::PicturePtr RoomScene::roomPicture(const std::string& file, float w, float h, bool visible) {
  // Room views hang from the middle of their bottom edge.
  auto p = engine().picture(roomPath(file), w, h, contract::kViewHangX, contract::kViewHangY);
  p->anchorY = 1;
  p->visible = visible;
  // A full-size view overhangs the canvas on purpose: its sides fill a wide window's margins.
  p->bleed = w == contract::kViewW;
  return p;
}

std::vector<qm::PicturePtr> RoomScene::getMainRoom() {
  std::vector<qm::PicturePtr> views;
  for (const ViewFile& v : entry_.views) {
    const bool detail = v.size == ViewSize::Detail;
    // views.empty() is true just for the first entry, so the main view alone starts visible.
    views.push_back(roomPicture(v.file, detail ? contract::kDetailW : contract::kViewW,
                                detail ? contract::kDetailH : contract::kViewH, views.empty()));
  }
  return views;
}

qm::PicturePtr RoomScene::getDoorOpen() {
  return roomPicture(entry_.exitView, contract::kViewW, contract::kViewH, false);
}

std::vector<PickupItemPtr> RoomScene::getPickupItems() {
  std::vector<PickupItemPtr> items;
  for (const ItemFile& it : entry_.items)
    items.push_back(artassets::getPickupItem(roomPath(it.file), it.name, it.slot));
  return items;
}

void RoomScene::sayOfItem(const std::string& name, const char* what) {
  for (const ItemFile& f : entry_.items)
    if (name == f.name) engine().narration().say(std::string(*f.label ? f.label : f.name) + what);
}

void RoomScene::labelItem(size_t i) {
  if (i >= items_.size() || i >= entry_.items.size()) return;
  const ItemFile& f = entry_.items[i];
  std::string label = *f.label ? f.label : f.name;
  items_[i]->picture->label = label + (items_[i]->selected ? ", selected" : ", in the briefcase");
}

void RoomScene::buildOwnObjects() {
  const AnswerText& t = entry_.answerText;
  if (!*t.text) return;
  answerText_ = qm::newText(t.text, t.x, t.y, t.size * qm::textScale(), false,
                            {t.colour.r, t.colour.g, t.colour.b, 1});
  answerText_->additive = t.additive;
  answerText_->fitWidth = t.width;
  answerText_->visible = false;
  answerText_->name = "answer text";
  layer(2).insert(answerText_);
}

qm::Group& RoomScene::layer(int n) {
  // at() throws for an n outside 1 to 9, and also before showWill has made the layers.
  return *layers_.at(n - 1);
}

void RoomScene::create() {
  gateOpen_ = true;
}

void RoomScene::showWill() {
  layers_.clear();
  // A dark wood backdrop behind everything, for the band between the room and the HUD and
  // for the area around a detail close-up; it takes no touches.
  auto backdrop = qm::newRect(globals()._hW, globals()._hH, 400, 640, {0.13f, 0.09f, 0.06f, 1});
  backdrop->name = "room backdrop";
  backdrop->bleed = true;
  view().insert(backdrop);
  for (int i = 0; i < 9; ++i) {
    layers_.push_back(qm::newGroup());
    view().insert(layers_.back());
  }
  // 1. briefcase bar and pickup items
  auto bar = artassets::getBriefcaseBar();
  items_ = getPickupItems();
  for (size_t i = 0; i < items_.size(); ++i) labelItem(i);
  // 2. the code pad, parked
  rememberedView_ = 0;
  if (*entry_.answer) pad_ = utility::getNumPad(entry_.answer);
  // 3. the exit picture, known to whatever solves the room
  exit_ = getDoorOpen();
  exit_->visible = false;
  exit_->name = "exit picture";
  exit_->label = kExitLabel;
  // A player on the keys finds the ring on the door as it opens, whatever opened it.
  exit_->focus.claimsRing = true;
  globals().exitPicture = exit_;
  // 4. bar and items as one group
  auto briefcase = qm::newGroup();
  briefcase->insert(bar);
  for (auto& it : items_) briefcase->insert(it->picture);
  // 5. the room views
  views_ = getMainRoom();
  for (size_t i = 0; i < views_.size(); ++i) {
    views_[i]->visible = i == 0;
    layer(1).insert(views_[i]);
  }
  // 6. HUD keys
  layer(4).insert(artassets::getHomeKey());
  layer(5).insert(artassets::getHintKey());
  // 7. the room's own objects
  buildOwnObjects();
  // 8. the background strip
  if (hasBackgroundStrip()) layer(3).insert(artassets::getBackgroundStrip());
  // 9. the rest of the layers
  layer(6).insert(briefcase);
  if (pad_) layer(7).insert(pad_);
  layer(9).insert(exit_);
}

void RoomScene::showDid() {
  engine().scenes().purgeHidden();
  cacheInterstitial();
  for (auto& it : items_) {
    std::weak_ptr<PickupItem> weak = it;
    it->picture->addTouchHandler([this, weak](qm::TouchEvent& e) {
      if (e.phase == qm::TouchPhase::Ended)
        if (auto item = weak.lock()) onItemTouchEnded(item);
      return false;
    });
  }
  for (size_t i = 0; i < views_.size(); ++i) {
    const int index = static_cast<int>(i);
    views_[i]->focus.spots = [this, index] { return focusSpots(index); };
  }
  for (size_t i = 0; i < views_.size() && viewsTakeTouches(); ++i) {
    int index = static_cast<int>(i);
    views_[i]->addTouchHandler([this, index](qm::TouchEvent& e) {
      if (e.phase == qm::TouchPhase::Ended) onViewTouchEnded(index, e.x, e.y);
      return false;
    });
  }
  exit_->addTouchHandler([this](qm::TouchEvent& e) {
    if (e.phase == qm::TouchPhase::Ended) onExitTouchEnded();
    return false;
  });
  attachOwnHandlers();
  keyListener_ = engine().keys().add([this](const qm::KeyEvent& e) { return onKey(e); });
  refreshHotspots();
  engine().narration().say("Room " + std::to_string(entry_.number) + ".");
  narrationWatch_ = engine().narration().watch([this] { return spokenPlace(); });
}

std::string RoomScene::spokenPlace() {
  if (exit_ && exit_->effectivelyVisible()) return kSpokenExit;
  // The pad once it has slid in: its display, as the player types.
  if (pad_ && pad_->effectivelyVisible() && std::fabs(pad_->x) < 1) {
    const std::string shown = utility::padDisplay(pad_);
    return shown.empty() ? "The code pad, its display empty."
                         : "The code pad. Its display shows " + shown + ".";
  }
  const int view = visibleView();
  if (view < 0) return "";
  return entry_.views[static_cast<size_t>(view)].description;
}

void RoomScene::hideWill() {
  engine().keys().remove(keyListener_);
  keyListener_ = -1;
  engine().narration().unwatch(narrationWatch_);
  narrationWatch_ = -1;
  // Before the next scene builds: the stashes are shared and it may stash at once.
  cancelAllTransitions();
  cancelAllTimers();
  engine().stage().debug().clear();
}

void RoomScene::hideDid() {
  for (auto& it : items_) it->picture->clearTouchHandlers();
  for (auto& v : views_) {
    v->clearTouchHandlers();
    v->focus.spots = nullptr;
  }
  if (exit_) exit_->clearTouchHandlers();
  detachOwnHandlers();
}

void RoomScene::destroy() {
  // Closed first, since the touch callbacks test the gate before they use views_ or exit_, which
  // are emptied below.
  gateOpen_ = false;
  views_.clear();
  items_.clear();
  exit_.reset();
  pad_.reset();
  answerText_.reset();
  layers_.clear();
}

int RoomScene::visibleView() const {
  for (size_t i = 0; i < views_.size(); ++i)
    if (views_[i]->visible) return static_cast<int>(i);
  // No view is showing, as after ShowExit; refreshHotspots then draws nothing.
  return -1;
}

void RoomScene::showView(int index) {
  // Checked before anything is hidden, so a bad index leaves the present view up instead of a
  // blank room.
  if (index < 0 || index >= static_cast<int>(views_.size())) return;
  for (auto& v : views_) v->visible = false;
  views_[index]->visible = true;
}

void RoomScene::slidePadIn() {
  if (!pad_) return;
  // A second slide-in replaces the first in the stash; the pad ends at 0 either way.
  transitionStash()["MVN"] =
      engine().tweens().to(pad_, {0.f, {}, {}, {}}, options::motionMs(kPadSlideMs));
}

// Items, pad and answer text stay as they are. The caller has to show a view again or leave the
// room.
void RoomScene::makeAllViewsInVisible() {
  for (auto& v : views_) v->visible = false;
  if (exit_) exit_->visible = false;
  hideAllExtra();
}

PickupItemPtr RoomScene::item(const std::string& name) const {
  for (auto& it : items_)
    if (it->name == name) return it;
  return nullptr;
}

bool RoomScene::ruleHolds(const ViewRule& r) const {
  if (r.need == Need::Nothing) return true;
  auto it = item(r.needItem);
  if (!it) return false;
  switch (r.need) {
    case Need::ItemHidden:
      return !it->picture->visible;
    case Need::ItemShownAndSelected:
      return it->picture->visible && it->selected;
    case Need::ItemSelected:
      return it->selected;
    case Need::Nothing:
      break;
  }
  return true;
}

bool RoomScene::ruleCanAct(const ViewRule& r) const {
  if (r.need != Need::ItemSelected) return ruleHolds(r);
  auto it = item(r.needItem);
  return it && it->picture->visible;
}

std::vector<qm::FocusSpot> RoomScene::focusSpots(int view) const {
  std::vector<qm::FocusSpot> spots;
  if (!viewsTakeTouches()) return spots;
  std::vector<const ViewRule*> earlier;  // rules of the view before this one that hold now
  for (const ViewRule& r : entry_.rules) {
    if (r.view != view) continue;
    const HitRect& rect = r.rect;
    bool seen = false;
    for (auto& s : spots)
      seen = seen || (s.box.x == rect.x1 && s.box.y == rect.y1 && s.box.x + s.box.w == rect.x2 &&
                      s.box.y + s.box.h == rect.y2);
    if (!seen && ruleCanAct(r) && !rect.empty()) {
      // The first point, middle first, that no earlier rule takes for itself.
      qm::Point at{-1, -1};
      static constexpr float kFractions[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
      for (float fy : kFractions) {
        for (float fx : kFractions) {
          qm::Point p{rect.x1 + (rect.x2 - rect.x1) * fx, rect.y1 + (rect.y2 - rect.y1) * fy};
          bool taken = false;
          for (const ViewRule* e : earlier) taken = taken || e->rect.contains(p.x, p.y);
          if (!taken && rect.contains(p.x, p.y) && at.x < 0) at = p;
        }
      }
      if (at.x >= 0) {
        qm::FocusSpot s;
        s.box = {rect.x1, rect.y1, rect.x2 - rect.x1, rect.y2 - rect.y1};
        s.label = *r.label ? r.label : "spot " + std::to_string(spots.size() + 1);
        s.at = at;
        spots.push_back(s);
      }
    }
    if (ruleHolds(r)) earlier.push_back(&r);
  }
  return spots;
}

void RoomScene::onViewTouchEnded(int view, float x, float y) {
  if (!gateOpen_ || view >= static_cast<int>(views_.size()) || !views_[view]->visible) return;
  for (const ViewRule& r : entry_.rules) {
    if (r.view != view || !r.rect.contains(x, y) || !ruleHolds(r)) continue;
    sfx::playTouchSound();
    for (const char* name : r.uses)
      if (auto it = item(name)) {
        it->picture->visible = false;
        sayOfItem(name, " is used.");
      }
    for (const char* name : r.gives)
      if (auto it = item(name)) {
        it->picture->visible = true;
        sayOfItem(name, " goes into the briefcase.");
      }
    if (r.goToView != kStay) showView(r.goToView);
    if (r.remembers != kStay) rememberedView_ = r.remembers;
    runAction(r.action);
    break;
  }
  refreshHotspots();
}

void RoomScene::runAction(Action action) {
  switch (action) {
    case Action::SlidePad:
      slidePadIn();
      break;
    case Action::ShowExit:
      for (auto& v : views_) v->visible = false;
      exit_->visible = true;
      break;
    case Action::ShowAnswerText:
      // Once shown it stays for the visit; hide-all leaves it be.
      if (answerText_) answerText_->visible = true;
      break;
    case Action::GoToRememberedView:
      showView(rememberedView_);
      break;
    // Actions the template doesn't know do nothing here; a family overrides runAction for its own
    // and passes the rest on.
    default:
      break;
  }
}

void RoomScene::onItemTouchEnded(const PickupItemPtr& picked) {
  if (!gateOpen_ || !picked->picture->effectivelyVisible()) return;
  bool wasSelected = picked->selected;
  for (auto& it : items_) {
    it->selected = false;
    it->picture->setHighlight(false);
  }
  if (!wasSelected) {
    picked->selected = true;
    picked->picture->setHighlight(true);
    sfx::playTouchSound();
  }
  for (size_t i = 0; i < items_.size(); ++i) labelItem(i);
}

namespace {
// The rooms that ask before they are left, and the mail a "Yes, Please" writes to support.
struct MailAlert {
  const char* title;
  const char* message;
  const char* subject;
  const char* body;
};
// The alerts are static because the button callback uses the pointer after this call has returned.
const MailAlert* mailAlertFor(Departure departure) {
  static const MailAlert feedback{"Feedback",
                                  "Did you like the game? Please share your feedback with us.",
                                  "Quillmere - Feedback", ""};
  static const MailAlert notification{
      "Notification", "Do you want us to notify you when we release the next version of this game?",
      "Quillmere", "Send me a link to the next part of this game when it is ready."};
  if (departure == Departure::FeedbackAlert) return &feedback;
  if (departure == Departure::NotificationAlert) return &notification;
  return nullptr;
}
}  // namespace

void RoomScene::onExitTouchEnded() {
  if (!gateOpen_ || !exit_->effectivelyVisible()) return;
  // Asked first; the step goes on at once and the answer arrives over the next room.
  if (const MailAlert* ask = mailAlertFor(entry_.departure)) {
    engine().alerts().show(ask->title, ask->message, {"No, Thanks", "Yes, Please"},
                           [ask](int button) {
                             // Buttons count from 0 in the order listed, so 1 is "Yes, Please".
                             if (button == 1)
                               platform().outward->showMailPopup(services().studio.supportEmail,
                                                                 ask->subject, ask->body);
                           });
  }
  completeLevel();
}

void RoomScene::completeLevel() {
  Globals& g = globals();
  sfx::playTouchSound();
  makeAllViewsInVisible();
  // The room is still the current scene here, which the placement rule needs.
  showInterstitialSequentially("Level End", leavingRoom(entry_));
  // The gate has then saved, opened its alert and asked for the menu itself.
  if (entry_.departure == Departure::RatingGate && !passRatingGateAfterRoom24()) return;
  if (entry_.departure != Departure::FinalRoom) g.levelInPlay += 1;
  gamesettings().raiseLastLevelOpened(g.levelInPlay);
  gamesettings().save();
  if (entry_.departure == Departure::SponsorsAlert)
    engine().alerts().show("Sponsors", "Visit our sponsor's ads and help us keep games free.",
                           {"OK"});
  engine().scenes().gotoScene(entry_.departure == Departure::FinalRoom
                                  ? "postgameselfpromo"
                                  : "level" + std::to_string(g.levelInPlay));
}

bool RoomScene::onKey(const qm::KeyEvent& e) {
  if (e.keyName != "back") return false;
  if (e.phase == "down") return true;
  if (e.phase != "up" || e.scene != name()) return false;
  if (!views_.empty() && !views_[0]->visible) {
    sfx::playTouchSound();
    // A door opened over a close-up stays open: the pad is gone since its right answer, so
    // hiding the door with the close-up would leave the room with no way on.
    const bool doorOpen = exit_ && exit_->visible;
    makeAllViewsInVisible();
    showView(0);
    if (doorOpen) exit_->visible = true;
    refreshHotspots();
  } else {
    engine().scenes().gotoScene("menu");
  }
  return false;  // the release is left to the app-level listener
}

void RoomScene::refreshHotspots() {
  qm::Group& debug = engine().stage().debug();
  // Cleared before the flag is tested, so outlines of the previous view never linger.
  debug.clear();
  if (!engine().showHotspots) return;
  int view = visibleView();
  if (view < 0) return;
  std::vector<HitRect> rects;
  for (const ViewRule& r : entry_.rules)
    if (r.view == view) rects.push_back(r.rect);
  for (const HitRect& r : extraHotspots(view)) rects.push_back(r);
  for (const HitRect& r : rects) {
    // newRect takes a centre and a size: x 120 to 220 and y 210 to 300 become centre (170, 255),
    // size 100 x 90.
    auto box = qm::newRect((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, r.x2 - r.x1, r.y2 - r.y1,
                           {1, 0.1f, 0.4f, 0.18f});
    box->stroke = {1, 0.1f, 0.4f, 0.95f};
    box->strokeWidth = 1.5f;
    debug.insert(box);
  }
}

}  // namespace game
