// The known members of settings.json: their first-run defaults, what is valid for each, the
// repair of those that are not, and the migration of a file from an earlier build.
#include <algorithm>
#include <cmath>

#include "game/gamesettings.h"
#include "game/settings_json.h"
#include "rooms/table/room_table.h"

namespace game {

using nlohmann::json;

namespace {

json levelRecord() {
  return {{"open", true}, {"type", "free"}};
}

bool wholeNumber(const json& v) {
  return v.is_number() && std::isfinite(v.get<double>()) &&
         v.get<double>() == std::floor(v.get<double>());
}

bool validLevelRecord(const json& r) {
  return r.is_object() && r.contains("open") && r["open"].is_boolean() && r.contains("type") &&
         r["type"].is_string();
}

// One record a room. A file of a later build, with more rooms, keeps its further records.
bool validLevelData(const json& v) {
  return v.is_array() && v.size() >= static_cast<size_t>(roomCount()) &&
         std::all_of(v.begin(), v.end(), validLevelRecord);
}

// A whole number in [lo, hi], or a number to be brought into it; the fitted value.
std::optional<int> fitted(const json& v, double lo, double hi) {
  if (!v.is_number() || !std::isfinite(v.get<double>())) return std::nullopt;
  return static_cast<int>(std::clamp(std::floor(v.get<double>()), lo, hi));
}

// The rooms a file knows: this build's, or more when a later build wrote it.
double roomsOf(const json& t) {
  auto levels = t.find("levelData");
  const size_t n = static_cast<size_t>(roomCount());
  return static_cast<double>(
      levels != t.end() && validLevelData(*levels) ? std::max(n, levels->size()) : n);
}

}  // namespace

json firstRunSettings() {
  json levels = json::array();
  for (int i = 0; i < roomCount(); ++i) levels.push_back(levelRecord());
  json j = json::object();
  j["soundOn"] = true;
  j["playerType"] = "free";
  j["lastLevelOpened"] = 1;
  j["levelData"] = levels;
  j["latesthighlight"] = "#RoomEscape : Find your way out";
  j["ratedUsOnAppStore"] = "No";
  j["ratedUsCount"] = 0;
  j["version"] = kSettingsVersion;
  return j;
}

bool validSetting(const std::string& key, const json& v) {
  if (key == "soundOn") return v.is_boolean();
  if (key == "playerType" || key == "latesthighlight") return v.is_string();
  if (key == "levelData") return validLevelData(v);
  if (key == "ratedUsOnAppStore") return v == "No" || v == "Yes" || v == "Never";
  if (key == "ratedUsCount")
    return wholeNumber(v) && v.get<double>() >= 0 && v.get<double>() <= kMaxRatedUsCount;
  if (key == "lastLevelOpened")
    return wholeNumber(v) && v.get<double>() >= 1 && v.get<double>() <= roomCount();
  if (key == "version") return wholeNumber(v) && v.get<double>() >= 0 && v.get<double>() <= 1e9;
  return true;
}

void migrateSettings(json& t) {
  // Rooms added since the file was written start as every room does.
  auto levels = t.find("levelData");
  if (levels != t.end() && levels->is_array() &&
      levels->size() < static_cast<size_t>(roomCount()) &&
      std::all_of(levels->begin(), levels->end(), validLevelRecord))
    while (levels->size() < static_cast<size_t>(roomCount())) levels->push_back(levelRecord());
  auto version = t.find("version");
  if (version == t.end() || (validSetting("version", *version) && *version < kSettingsVersion))
    t["version"] = kSettingsVersion;
}

std::vector<std::string> repairSettings(json& t, const json& fallback) {
  std::vector<std::string> changed;
  static const json known = firstRunSettings();
  for (auto& [key, byDefault] : known.items()) {
    auto it = t.find(key);
    // Progress counts the rooms of the file's own build, which may be a later one.
    const bool progress = key == "lastLevelOpened";
    if (it != t.end() &&
        (progress ? wholeNumber(*it) && *it >= 1 && *it <= roomsOf(t) : validSetting(key, *it)))
      continue;
    changed.push_back(key);
    // A number out of range is brought back into it; anything else comes from the fallback.
    std::optional<int> fit;
    if (it != t.end() && progress) fit = fitted(*it, 1, roomsOf(t));
    if (it != t.end() && key == "ratedUsCount" && wholeNumber(*it) && it->get<double>() > 0)
      fit = kMaxRatedUsCount;
    auto from = fallback.find(key);
    t[key] = fit ? json(*fit) : from != fallback.end() ? *from : byDefault;
  }
  return changed;
}

}  // namespace game
