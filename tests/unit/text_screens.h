#pragma once
// The screens that hold text, and every alert: what the text checks (size and layout,
// contrast) look at, each opened in a fresh game.
#include <string>
#include <vector>

#include "menus_harness.h"
#include "rooms/table/room_table.h"

namespace text_screens {

struct Screen {
  std::string what, scene, script;
  nlohmann::json settings = nlohmann::json::object();  // members besides the usual ones
};

inline std::vector<Screen> screens() {
  std::vector<Screen> v = {
      {"menu", "", ""},
      {"More Apps", "", "tap 250 300"},
      {"download offer", "", "tap-on \"download button\""},
      {"options", "options", ""},
      {"controls: keyboard", "controls", ""},
      {"controls: rooms", "controls", "tap-on \"controls page\""},
      {"controls: gamepad", "controls", "tap-on \"controls page\"\ntap-on \"controls page\""},
      {"level select", "levels", ""},
      {"rating gate", "levels", "tap-on \"cell 25\"", {{"lastLevelOpened", 25}}},
      {"rating prompt", "", "", {{"ratedUsCount", 40}}},
      {"promotion screen", "postgameselfpromo", ""},
      {"promotion offer", "postgameselfpromo", "tap-on \"tile 3\""},
  };
  for (const game::RoomEntry& room : game::roomTable().entries()) {
    const std::string n = std::to_string(room.number);
    v.push_back({"room " + n, "level" + n, "wait 1000"});
    v.push_back({"room " + n + " hint", "level" + n, "tap-on \"hint key\""});
    if (room.number == 1) v.push_back({"Main Menu", "level1", "tap-on \"home key\""});
    if (room.hasPanel()) v.push_back({"room " + n + " panel", "level" + n, "show panel"});
  }
  return v;
}

// The box a command covers (a polygon's bounds).
inline qm::Box boundsOf(const qm::DrawCmd& c) {
  if (c.type != qm::DrawCmd::Polygon) return c.box;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const qm::Point& p : c.triangles) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The game to open a screen in: progress up to the last room, the game not yet rated (the
// gate stands at 25), and Large text on or off.
inline menus_test::GameRun::Options options(const Screen& s, bool large) {
  nlohmann::json settings =
      menus_test::settingsWith({{"lastLevelOpened", 50}, {"largeText", large}});
  settings.update(s.settings);
  return {settings, "desktop", false, s.scene};
}

// Brings the screen up; false (the runner's message in g.errors) when a step failed.
inline bool open(menus_test::GameRun& g, const Screen& s) {
  std::string script = s.script;
  if (script == "show panel") {
    // The panel as its room opens it; how it is reached is each room's own business.
    qm::DisplayObject* panel = g.find("puzzle panel");
    if (!panel) return false;
    panel->visible = true;
    script.clear();
  }
  return g.run("wait 300\n" + script);
}

}  // namespace text_screens
