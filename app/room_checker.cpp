/*
 * Plays rooms through their real scenes, turns what was reached into a graph of states, and judges
 * that graph. For a room, an Explorer rebuilds the scene, replays a stored path, tries one further
 * move and names the result by its observed text, so paths ending in the same text share a node.
 * The edges recorded on the way are then walked backwards from the door and from the home states.
 * The table run uses one host for all rooms, so each rebuild has to reset the globals that earlier
 * play changed.
 */
#include "app/room_checker.h"

#include <chrono>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "app/walkthrough_guide.h"
#include "game/context.h"
#include "game/globals.h"
#include "rooms/families.h"
#include "rooms/framework/room_scene.h"
#include "rooms/table/room_table.h"

namespace game {

namespace {

// There is no default case, so a compiler that warns about unhandled enumerators points out a
// family added later; None ends as "room".
const char* familyName(Family f) {
  switch (f) {
    case Family::CodePad:
      return "code pad";
    case Family::Dial:
      return "dial";
    case Family::Slider:
      return "slider";
    case Family::CloseUp:
      return "close-up";
    case Family::Sorting:
      return "sorting";
    case Family::ItemChain:
      return "item chain";
    case Family::Selection:
      return "selection";
    case Family::ThreeView:
      return "three views";
    case Family::PanelView:
      return "panel and view";
    case Family::None:
      break;
  }
  return "room";
}

// Two moves read "a; b"; the empty path, that of the first node, reads "(the start)".
std::string movesText(const std::vector<Move>& moves) {
  std::string s;
  for (size_t i = 0; i < moves.size(); ++i) s += (i ? "; " : "") + moves[i].says;
  return s.empty() ? "(the start)" : s;
}

// One reached state: the moves that reach it from a fresh room, and what it offers.
struct Node {
  std::string key;
  std::vector<Move> path;
  bool home = false;  // the main view with nothing open over it, or the door open
  struct Edge {
    int to;
    bool back;  // the back key
  };
  // Stays empty for the door and for states not expanded before the limit; the same target may
  // appear more than once.
  std::vector<Edge> edges;
};

// Good for one run, as nodes_, index_ and door_ fill up and are not reset. A node is known by its
// position in nodes_, which stays valid while the vector grows. The host and the entry are held by
// reference and must outlive the explorer.
class Explorer {
 public:
  Explorer(GameHost& host, const RoomEntry& entry, const std::string& startShot)
      : host_(host),
        e_(host.engine()),
        entry_(entry),
        scene_("level" + std::to_string(entry.number)),
        startShot_(startShot) {}

  RoomCheck run() {
    RoomCheck check;
    check.room = entry_.number;
    e_.scenes().add(scene_, [this] { return makeRoom(entry_); });
    RoomScene* start = fresh();
    if (!start) {
      check.problems.push_back("the room cannot be built");
      return check;
    }
    // A picture that cannot be written fails the room through `problems`, but the exploration goes
    // on.
    if (!startShot_.empty() &&
        !(host_.screen() && host_.screen()->screenshot(e_.drawList(), startShot_, 0.5f)))
      check.problems.push_back("cannot write " + startShot_);
    // Node 0 is the start. It is in seen_ from that member's initial value, so a move leading back
    // here adds an edge but no new work.
    nodes_.push_back({observe(e_), {}, false, {}});
    index_[nodes_[0].key] = 0;
    std::deque<int> queue{0};
    while (!queue.empty()) {
      const int id = queue.front();
      queue.pop_front();
      // The door's node stands for having left the room, so there are no moves to try from it.
      if (id == door_) continue;
      RoomScene* room = replay(nodes_[id].path);
      if (!room) continue;
      nodes_[id].home = atMainView(*room) || exitShown();
      // Taken by value before the loop: reach rebuilds the room for each move, after which `room`
      // may no longer be the live scene.
      const std::vector<Move> moves = movesIn(*room);
      for (const Move& m : moves) {
        ++check.moves;
        // A copy, since reach may append to nodes_ and so move its elements.
        std::vector<Move> path = nodes_[id].path;
        path.push_back(m);
        const int to = reach(path, m);
        if (to < 0) continue;
        nodes_[id].edges.push_back({to, m.kind == Move::Back});
        // A new node is the last one: with 5 nodes it gets index 5 and the size becomes 6, so 5 ==
        // 6 - 1. An older state fails this test; the newest one, reached a second time, passes it
        // and is stopped by seen_.
        if (to == static_cast<int>(nodes_.size()) - 1 && !seen_.count(to)) {
          seen_.insert(to);
          queue.push_back(to);
        }
      }
      // Tested after all moves of a state, so the count can overshoot the limit. States still
      // queued are judged without edges, but `truncated` fails the room in any case.
      if (nodes_.size() > kStateLimit) {
        check.truncated = true;
        check.problems.push_back("more than " + std::to_string(kStateLimit) +
                                 " states: not explored to the end");
        break;
      }
    }
    for (const std::string& p : problems_) check.problems.push_back(p);
    check.states = nodes_.size();
    if (door_ >= 0) check.solution = nodes_[door_].path;
    judge(&check);
    registerRooms();  // the table's own rooms again
    return check;
  }

 private:
  // A freshly built room: through dummyscene, as the room's own reload goes.
  RoomScene* fresh() {
    while (e_.alerts().count()) e_.alerts().dismissTop();
    // The completed mark is erased so that a door opened in an earlier replay does not carry over.
    Globals& g = globals();
    g.levelInPlay = entry_.number;
    g.puzzle1Completed.erase(entry_.number);
    g.sceneToReLoad = scene_;
    host_.log().lines.clear();
    e_.scenes().gotoScene("dummyscene");
    settle(e_);
    noteMissingFiles("building the room");
    return current();
  }

  // Null once play has left the room, or when the scene is not a RoomScene.
  RoomScene* current() {
    if (e_.scenes().currentName() != scene_) return nullptr;
    return dynamic_cast<RoomScene*>(e_.scenes().current());
  }

  bool exitShown() {
    auto exit = globals().exitPicture.lock();
    return exit && exit->effectivelyVisible();
  }

  // Null when the build fails, a move throws or the path ends outside the room.
  RoomScene* replay(const std::vector<Move>& path) {
    if (!fresh()) return nullptr;
    for (const Move& m : path)
      if (!playSafely(m, path)) return nullptr;
    return current();
  }

  bool playSafely(const Move& m, const std::vector<Move>& path) {
    try {
      play(e_, m);
    } catch (const std::exception& ex) {
      problems_.insert("\"" + m.says + "\" throws (" + ex.what() + "), after: " + movesText(path));
      return false;
    }
    noteMissingFiles(movesText(path));
    return true;
  }

  // The log is emptied after each look, so a line is reported with the moves just played and not
  // again with later ones.
  void noteMissingFiles(const std::string& when) {
    for (const std::string& line : host_.log().lines)
      if (line.find("picture missing") != std::string::npos ||
          line.find("sound missing") != std::string::npos)
        problems_.insert(line + " (" + when + ")");
    host_.log().lines.clear();
  }

  // The state that `path` (ending with `m`) leads to: its node, made when new; -1 when the
  // move could not be played.
  int reach(const std::vector<Move>& path, const Move& m) {
    // `path` must hold at least `m`. The state before it is replayed for each move, because the
    // move tried previously has changed the room.
    std::vector<Move> before(path.begin(), path.end() - 1);
    if (!replay(before) || !playSafely(m, path)) return -1;
    if (e_.scenes().currentName() != scene_) {
      // Out of the room: through the open door, or away to the menu, which is no way on
      // (the room's own restarts, such as the sorting reload, stay in the room).
      if (m.kind != Move::Door) return -1;
      // All ways out share one node. The search is breadth first, so the first path to get here is
      // a shortest one.
      if (door_ < 0) {
        door_ = static_cast<int>(nodes_.size());
        nodes_.push_back({"the door", path, true, {}});
      }
      return door_;
    }
    std::string key = observe(e_);
    auto it = index_.find(key);
    if (it != index_.end()) return it->second;
    const int id = static_cast<int>(nodes_.size());
    index_[key] = id;
    nodes_.push_back({key, path, false, {}});
    return id;
  }

  // The states from which `targets` can be reached, by every move or without the back key.
  std::vector<bool> reaching(const std::vector<bool>& targets, bool withBack) const {
    std::vector<std::vector<int>> into(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i)
      for (const Node::Edge& ed : nodes_[i].edges)
        if (withBack || !ed.back) into[ed.to].push_back(static_cast<int>(i));
    std::vector<bool> can = targets;
    std::deque<int> queue;
    for (size_t i = 0; i < can.size(); ++i)
      if (can[i]) queue.push_back(static_cast<int>(i));
    while (!queue.empty()) {
      int n = queue.front();
      queue.pop_front();
      for (int from : into[n])
        if (!can[from]) {
          can[from] = true;
          queue.push_back(from);
        }
    }
    return can;
  }

  void judge(RoomCheck* check) const {
    // If the door was never reached no target is set, and every state counts as a dead end.
    std::vector<bool> door(nodes_.size(), false), home(nodes_.size(), false);
    if (door_ >= 0) door[door_] = true;
    for (size_t i = 0; i < nodes_.size(); ++i) home[i] = nodes_[i].home;
    const std::vector<bool> toDoor = reaching(door, true);
    const std::vector<bool> toHome = reaching(home, false);
    // Limits the descriptions, not the counts: of 5 dead ends, 5 are counted and the first 3
    // described. Nodes lie in order of discovery, so those have the shortest paths.
    constexpr int kShown = 3;
    int deadShown = 0, stuckShown = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (!toDoor[i]) {
        ++check->deadEnds;
        if (deadShown++ < kShown)
          check->problems.push_back("dead end: the door cannot be reached after: " +
                                    movesText(nodes_[i].path));
      }
      if (!toHome[i]) {
        ++check->noWayBack;
        if (stuckShown++ < kShown)
          check->problems.push_back("no way back to the main view by taps after: " +
                                    movesText(nodes_[i].path));
      }
    }
  }

  GameHost& host_;
  qm::Engine& e_;
  const RoomEntry& entry_;
  const std::string scene_;
  const std::string startShot_;
  std::vector<Node> nodes_;
  std::map<std::string, int> index_;
  std::set<int> seen_{0};
  std::set<std::string> problems_;
  int door_ = -1;
};

}  // namespace

RoomCheck checkRoom(GameHost& host, const RoomEntry& entry, const std::string& startShot) {
  return Explorer(host, entry, startShot).run();
}

std::string reportOf(const RoomCheck& c) {
  std::ostringstream s;
  // Null for a row that is not in the table, which is then called "room".
  const RoomEntry* e = findRoom(c.room);
  s << "level" << c.room << " (" << familyName(e ? e->family : Family::None) << "): " << c.states
    << " states, " << c.moves << " moves, " << c.deadEnds << " dead ends, " << c.noWayBack
    << " without a way back; ";
  if (c.solution.empty())
    s << "the door is never reached";
  else
    s << "solution in " << c.solution.size() << " moves: " << movesText(c.solution);
  for (const std::string& p : c.problems) s << "\n  " << p;
  return s.str();
}

int checkRooms(const HostOptions& options, int only, const std::string& guideDir,
               std::ostream& out) {
  HostOptions o = options;
  o.headless = true;
  o.quiet = true;
  o.adsFill = false;
  o.firstScene.clear();
  GameHost host(o);
  if (host.alreadyRunning()) return GameHost::kAlreadyRunningExit;
  namespace fs = std::filesystem;
  std::error_code ec;
  // With the error code a failure does not throw here; it is left to the later writes into the
  // folder to show it.
  if (!guideDir.empty()) fs::create_directories(fs::path(guideDir) / "rooms", ec);
  const auto began = std::chrono::steady_clock::now();
  size_t failed = 0, states = 0, moves = 0, deadEnds = 0;
  std::vector<RoomCheck> checked;
  for (const RoomEntry& entry : roomTable().entries()) {
    if (only && entry.number != only) continue;
    const std::string shot =
        guideDir.empty() ? "" : (fs::path(guideDir) / guidePicture(entry.number)).string();
    RoomCheck c = checkRoom(host, entry, shot);
    out << reportOf(c) << "\n" << std::flush;
    failed += c.passed() ? 0 : 1;
    states += c.states;
    moves += c.moves;
    // Both kinds are summed, so a state that has neither a way to the door nor one back counts
    // twice.
    deadEnds += c.deadEnds + c.noWayBack;
    checked.push_back(std::move(c));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // The time is cut, not rounded, to tenths: 12.37 s gives 123, then 12.3.
  out << checked.size() << " rooms checked: " << states << " states, " << moves << " moves, "
      << deadEnds << " dead ends; " << (checked.size() - failed) << " passed, " << failed
      << " failed (" << static_cast<int>(seconds * 10) / 10.0 << " s)\n";
  if (!guideDir.empty() && failed) {
    // No guide for rooms that can leave a player stuck: the build that asked for it stops.
    out << "no walkthrough guide written: " << failed << " rooms failed\n";
  } else if (!guideDir.empty()) {
    const fs::path page = fs::path(guideDir) / "index.html";
    std::ofstream file(page);
    file << guidePage(checked);
    // Flushed before the test because a write error may not show while the text is still in the
    // stream's buffer.
    if (!file.flush()) {
      out << "cannot write " << page.string() << "\n";
      return 2;
    }
    out << "the walkthrough guide is " << page.string() << "\n";
  }
  return failed ? 1 : 0;
}

}  // namespace game
