/*
 * Keeps the player's settings as one JSON object shared by the whole process and tolerates damage
 * in the file it comes from. Loading binds the storage, parses the file, checks each known member
 * against the first-run defaults and writes back only when something had to change. The getters
 * check types again, because the table is public and may hold anything. Setters change memory
 * alone; nothing reaches the storage until save is called.
 */
#include "app/gamesettings.h"

#include <algorithm>
#include <cmath>

#include "platform/services.h"

namespace game {

static GameSettings g_settings;

// The visit counter only ever grows by one; far above any real count it is held here, so it
// can neither overflow nor lose its meaning (still well past the prompt's threshold).
constexpr double kMaxCount = 1e9;

// A JSON number as an int, clamped so that no conversion can overflow.
static int clampedInt(const nlohmann::json& v, double lo, double hi) {
  // Rounds down and then clamps, so with limits 1 and 50 a stored 7.9 reads as 7 and 80 as 50. A
  // value that is not finite becomes the lower limit.
  double d = v.get<double>();
  if (!std::isfinite(d)) d = lo;
  return static_cast<int>(std::clamp(std::floor(d), lo, hi));
}

GameSettings& gamesettings() {
  return g_settings;
}
void resetGameSettings() {
  // This drops the bound storage and log as well, so save does nothing until loadSettings binds
  // them again.
  g_settings = GameSettings{};
}

bool GameSettings::soundOn() const {
  auto it = table.find("soundOn");
  return !(it != table.end() && it->is_boolean() && !it->get<bool>());
}

int GameSettings::lastLevelOpened() const {
  auto it = table.find("lastLevelOpened");
  if (it == table.end() || !it->is_number()) return 1;
  return clampedInt(*it, 1, kLevelCount);
}

void GameSettings::raiseLastLevelOpened(int candidate) {
  // The stored value goes through the getter, so a missing or mistyped one counts as 1. With 7
  // stored, 5 leaves 7 and 9 gives 9. The candidate is stored as given; the upper limit is applied
  // on reading.
  table["lastLevelOpened"] = std::max(lastLevelOpened(), candidate);
}

std::string GameSettings::ratedUsOnAppStore() const {
  auto it = table.find("ratedUsOnAppStore");
  return it != table.end() && it->is_string() ? it->get<std::string>() : "No";
}

int GameSettings::ratedUsCount() const {
  auto it = table.find("ratedUsCount");
  return it != table.end() && it->is_number() ? clampedInt(*it, 0, kMaxCount) : 0;
}

// Without a bound storage this is a no-op. A failed write is only logged, and the table in memory
// keeps its changes.
void GameSettings::save() {
  if (!storage_) return;
  if (!storage_->write(kSettingsFile, table.dump(2)) && log_)
    log_->line("settings: could not save " + std::string(kSettingsFile));
}

// These keys are also the list that loadSettings checks: a member added here gets filled into
// older files, but its type is tested only if repairMember has a branch for it.
nlohmann::json firstRunSettings() {
  nlohmann::json levels = nlohmann::json::array();
  for (int i = 0; i < kLevelCount; ++i) levels.push_back({{"open", true}, {"type", "free"}});
  nlohmann::json j = nlohmann::json::object();
  j["soundOn"] = true;
  j["playerType"] = "free";
  j["lastLevelOpened"] = 1;
  j["levelData"] = levels;
  j["latesthighlight"] = "#RoomEscape : Find your way out";
  j["ratedUsOnAppStore"] = "No";
  j["ratedUsCount"] = 0;
  return j;
}

namespace {

bool wholeNumber(const nlohmann::json& v) {
  return v.is_number() && std::isfinite(v.get<double>()) &&
         v.get<double>() == std::floor(v.get<double>());
}

// Fifty records, each with a boolean `open` and a text `type`.
bool validLevelData(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != static_cast<size_t>(kLevelCount)) return false;
  return std::all_of(v.begin(), v.end(), [](const nlohmann::json& r) {
    return r.is_object() && r.contains("open") && r["open"].is_boolean() && r.contains("type") &&
           r["type"].is_string();
  });
}

// Checks one known member; returns false when it had to be replaced.
bool repairMember(nlohmann::json& t, const std::string& key, const nlohmann::json& fallback) {
  auto it = t.find(key);
  bool ok = it != t.end();
  if (ok) {
    const nlohmann::json& v = *it;
    if (key == "soundOn")
      ok = v.is_boolean();
    else if (key == "playerType" || key == "latesthighlight")
      ok = v.is_string();
    else if (key == "levelData")
      ok = validLevelData(v);
    else if (key == "ratedUsOnAppStore")
      ok = v.is_string() && (v == "No" || v == "Yes" || v == "Never");
    else if (key == "ratedUsCount") {
      // A count of -3 or 12.5 fails here and falls to the default 0, whereas 5e12 is a valid
      // number and is held at 1e9 instead.
      ok = wholeNumber(v) && v.get<double>() >= 0;
      if (ok && v.get<double>() > kMaxCount) {
        // Returning false here means the table was changed, so the caller must save it.
        t[key] = static_cast<int>(kMaxCount);
        return false;
      }
    } else if (key == "lastLevelOpened") {
      ok = v.is_number() && std::isfinite(v.get<double>());
      if (ok) {
        // A value out of range is brought back into it rather than thrown away.
        double d = std::floor(v.get<double>());
        // So 72 becomes 50, 0 becomes 1 and 3.7 becomes 3; text or a missing member takes the
        // default.
        int clamped = static_cast<int>(std::clamp(d, 1.0, static_cast<double>(kLevelCount)));
        if (d != clamped || !wholeNumber(v)) {
          t[key] = clamped;
          return false;
        }
      }
    }
  }
  if (!ok) t[key] = fallback;
  return ok;
}

}  // namespace

void loadSettings(qm::Storage& storage, qm::Log* log) {
  GameSettings& s = gamesettings();
  // Binding comes first because each save below needs the storage.
  s.bind(&storage, log);
  auto bytes = storage.read(kSettingsFile);
  nlohmann::json defaults = firstRunSettings();
  if (!bytes) {
    s.table = defaults;
    s.save();
    return;
  }
  // With exceptions off, broken text yields a discarded value, which the object test then rejects.
  nlohmann::json loaded = nlohmann::json::parse(*bytes, nullptr, false);
  if (!loaded.is_object()) {
    storage.write(std::string(kSettingsFile) + ".corrupt", *bytes);
    s.table = defaults;
    s.save();
    if (log)
      log->line(
          "settings: settings.json could not be read; kept it as settings.json.corrupt "
          "and started from the defaults");
    return;
  }
  s.table = loaded;  // every member, known or not
  std::string repaired;
  for (auto& [key, value] : defaults.items()) {
    if (!repairMember(s.table, key, value)) repaired += (repaired.empty() ? "" : ", ") + key;
  }
  if (!repaired.empty()) {
    // The original bytes are copied aside before save overwrites the file. A file that needed no
    // repair is not rewritten.
    storage.write(std::string(kSettingsFile) + ".corrupt", *bytes);
    s.save();
    if (log)
      log->line("settings: repaired " + repaired +
                " (original kept as settings.json.corrupt); every other member was kept");
  }
}

}  // namespace game
