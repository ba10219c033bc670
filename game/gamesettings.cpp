#include "game/gamesettings.h"

#include <algorithm>
#include <cmath>

#include "engine/port/services.h"
#include "game/settings_json.h"
#include "rooms/table/room_table.h"

namespace game {

using nlohmann::json;

struct GameSettings::Tables {
  json table = json::object();
  // The table as start-up left it. While the file is held off, what differs from it is what
  // this session changed, laid over the file once it can be read.
  json baseline;
};

GameSettings::GameSettings() : tables_(std::make_unique<Tables>()) {}
GameSettings::~GameSettings() = default;
GameSettings::GameSettings(GameSettings&&) noexcept = default;
GameSettings& GameSettings::operator=(GameSettings&&) noexcept = default;

static GameSettings g_settings;

// A JSON number as an int, clamped so that no conversion can overflow.
static int clampedInt(const json& v, double lo, double hi) {
  double d = v.get<double>();
  if (!std::isfinite(d)) d = lo;
  return static_cast<int>(std::clamp(std::floor(d), lo, hi));
}

GameSettings& gamesettings() {
  return g_settings;
}
void resetGameSettings() {
  g_settings = GameSettings{};
}

bool GameSettings::soundOn() const {
  auto it = tables_->table.find("soundOn");
  return !(it != tables_->table.end() && it->is_boolean() && !it->get<bool>());
}

int GameSettings::lastLevelOpened() const {
  auto it = tables_->table.find("lastLevelOpened");
  if (it == tables_->table.end() || !it->is_number()) return 1;
  return clampedInt(*it, 1, roomCount());
}

void GameSettings::setSoundOn(bool on) {
  tables_->table["soundOn"] = on;
}

void GameSettings::setRatedUsOnAppStore(const std::string& state) {
  tables_->table["ratedUsOnAppStore"] = state;
}

void GameSettings::raiseLastLevelOpened(int candidate) {
  tables_->table["lastLevelOpened"] = std::max(lastLevelOpened(), candidate);
}

std::string GameSettings::ratedUsOnAppStore() const {
  auto it = tables_->table.find("ratedUsOnAppStore");
  return it != tables_->table.end() && it->is_string() ? it->get<std::string>() : "No";
}

int GameSettings::ratedUsCount() const {
  auto it = tables_->table.find("ratedUsCount");
  return it != tables_->table.end() && it->is_number() ? clampedInt(*it, 0, kMaxRatedUsCount) : 0;
}

void GameSettings::setRatedUsCount(int n) {
  // Saturates, so that a count at its cap is saved as the loader accepts it.
  tables_->table["ratedUsCount"] = std::clamp(n, 0, kMaxRatedUsCount);
}

std::optional<bool> GameSettings::option(const std::string& key) const {
  auto it = tables_->table.find(key);
  if (it == tables_->table.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

void GameSettings::setOption(const std::string& key, bool on) {
  tables_->table[key] = on;
}

json firstRunSettings() {
  json levels = json::array();
  for (int i = 0; i < roomCount(); ++i) levels.push_back({{"open", true}, {"type", "free"}});
  json j = json::object();
  j["soundOn"] = true;
  j["playerType"] = "free";
  j["lastLevelOpened"] = 1;
  j["levelData"] = levels;
  j["latesthighlight"] = "#RoomEscape : Find your way out";
  j["ratedUsOnAppStore"] = "No";
  j["ratedUsCount"] = 0;
  return j;
}

bool decodeSettings(const std::string& bytes, json* out, std::string* why) {
  if (bytes.size() > kMaxSettingsBytes) {
    *why = "larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
    return false;
  }
  // Nesting is counted before parsing: the tree of a file nested without limit would take
  // the stack with it wherever it is walked recursively (printing, comparing).
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : bytes) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxSettingsDepth) {
        *why = "nested deeper than " + std::to_string(kMaxSettingsDepth) + " levels";
        return false;
      }
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  try {
    // The parser rejects truncated text, invalid UTF-8 and numbers beyond a double's range.
    *out = json::parse(bytes);
  } catch (const json::exception& e) {
    std::string what = e.what();
    size_t at = what.find("] ");
    *why = at == std::string::npos ? what : what.substr(at + 2);
    // The message quotes the bytes it stopped at; only printable ones go to the console.
    for (char& c : *why)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return false;
  }
  if (!out->is_object()) {
    *why = "not a JSON object";
    return false;
  }
  return true;
}

namespace {

bool wholeNumber(const json& v) {
  return v.is_number() && std::isfinite(v.get<double>()) &&
         v.get<double>() == std::floor(v.get<double>());
}

// One record per room, each with a boolean `open` and a text `type`.
bool validLevelData(const json& v) {
  if (!v.is_array() || v.size() != static_cast<size_t>(roomCount())) return false;
  return std::all_of(v.begin(), v.end(), [](const json& r) {
    return r.is_object() && r.contains("open") && r["open"].is_boolean() && r.contains("type") &&
           r["type"].is_string();
  });
}

// Checks one known member; returns false when it had to be changed. A value out of range is
// brought back into it; one of the wrong type (or none) is replaced by `fallback`.
bool repairMember(json& t, const std::string& key, const json& fallback) {
  auto it = t.find(key);
  bool ok = it != t.end();
  if (ok) {
    const json& v = *it;
    if (key == "soundOn")
      ok = v.is_boolean();
    else if (key == "playerType" || key == "latesthighlight")
      ok = v.is_string();
    else if (key == "levelData")
      ok = validLevelData(v);
    else if (key == "ratedUsOnAppStore")
      ok = v.is_string() && (v == "No" || v == "Yes" || v == "Never");
    else if (key == "ratedUsCount") {
      ok = wholeNumber(v) && v.get<double>() >= 0;
      if (ok && v.get<double>() > kMaxRatedUsCount) {
        t[key] = kMaxRatedUsCount;
        return false;
      }
    } else if (key == "lastLevelOpened") {
      ok = v.is_number() && std::isfinite(v.get<double>());
      if (ok) {
        double d = std::floor(v.get<double>());
        int clamped = static_cast<int>(std::clamp(d, 1.0, static_cast<double>(roomCount())));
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

// Brings every known member of `t` into shape against the defaults; the names changed.
std::vector<std::string> repairAgainstDefaults(json& t) {
  std::vector<std::string> changed;
  const json defaults = firstRunSettings();
  for (auto& [key, value] : defaults.items())
    if (!repairMember(t, key, value)) changed.push_back(key);
  return changed;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : ", ") + p;
  return s;
}

}  // namespace

// Reading, judging and repairing settings.json on behalf of gamesettings.
struct SettingsFile {
  GameSettings& s;
  qm::Storage& storage;

  void say(const std::string& text) {
    if (s.log_) s.log_->line("settings: " + text);
  }
  // A message about why the file is held off, said once however many saves try again.
  void sayOnce(const std::string& text) {
    if (text == s.lastHoldMessage_) return;
    s.lastHoldMessage_ = text;
    say(text);
  }

  // The last good generation, repaired; nothing when there is none that decodes.
  std::optional<json> backup() {
    qm::ReadResult r = storage.readChecked(kSettingsBackupFile, kMaxSettingsBytes);
    json t;
    std::string why;
    if (r.status != qm::ReadStatus::Ok || !decodeSettings(r.bytes, &t, &why)) return std::nullopt;
    repairAgainstDefaults(t);
    s.backup_ = r.bytes;
    return t;
  }

  // Takes in what a read of settings.json found (anything but Missing and Unreadable). Sets
  // the table; returns false when the file needs a repair whose copy could not be kept, so
  // the file must be left alone.
  bool adopt(const qm::ReadResult& r, bool* mustSave) {
    *mustSave = false;
    json loaded;
    std::string why;
    bool decoded = r.status == qm::ReadStatus::Ok && decodeSettings(r.bytes, &loaded, &why);
    if (r.status == qm::ReadStatus::TooLarge)
      why = "larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
    std::optional<json> good = backup();
    std::string problem, outcome;
    if (decoded) {
      // Every member is kept, known or not; a known one that is missing or wrong comes from
      // the last good generation when it has it, else from the defaults.
      json defaults = firstRunSettings();
      std::vector<std::string> repaired;
      for (auto& [key, value] : defaults.items()) {
        bool fromBackup = good && good->contains(key);
        if (!repairMember(loaded, key, fromBackup ? (*good)[key] : value))
          repaired.push_back(key + (fromBackup ? " (from the last good save)" : ""));
      }
      s.tables_->table = loaded;
      if (repaired.empty()) {
        s.onDisk_ = r.bytes;
        s.hold_ = GameSettings::Hold::None;
        return true;
      }
      problem = "repaired " + joined(repaired);
      outcome = "every other member was kept";
    } else {
      problem = "settings.json could not be read (" + why + ")";
      if (good) {
        s.tables_->table = *good;
        outcome = "restored the last good save from " + std::string(kSettingsBackupFile);
      } else {
        s.tables_->table = firstRunSettings();
        outcome = "started from the defaults (there is no last good save)";
      }
    }
    // The original bytes go aside first; settings.json is replaced only once they are safe.
    std::optional<std::string> kept = storage.keepCopy(kSettingsFile, kCorruptSuffix);
    if (!kept) {
      s.hold_ = GameSettings::Hold::Uncopied;
      sayOnce(problem +
              "; no copy of the original could be kept, so settings.json is left as it "
              "is and the game " +
              outcome + " in memory");
      return false;
    }
    s.hold_ = GameSettings::Hold::None;
    s.lastHoldMessage_.clear();
    say(problem + "; kept the original as " + *kept + "; " + outcome);
    // A generation that needed repair is not a good one: the backup keeps what it has.
    s.onDisk_.reset();
    *mustSave = true;
    return true;
  }

  // Called by a save while the file is held off: reads it again, and lays this session's
  // changes over what it holds. True when the save may go ahead.
  bool retry() {
    qm::ReadResult r = storage.readChecked(kSettingsFile, kMaxSettingsBytes);
    if (r.status == qm::ReadStatus::Unreadable) return false;
    if (r.status == qm::ReadStatus::Missing) {  // gone meanwhile: nothing left to keep
      s.hold_ = GameSettings::Hold::None;
      s.tables_->baseline = s.tables_->table;
      return true;
    }
    GameSettings session;
    session.tables_->table = s.tables_->table;
    const bool wasUnreadable = s.hold_ == GameSettings::Hold::Unreadable;
    bool mustSave = false;
    bool ok = adopt(r, &mustSave);
    if (ok && wasUnreadable)
      say("settings.json can be read again; this session's changes go into it");
    int fileLevel = s.lastLevelOpened();
    // What this session changed is what differs from the table start-up left.
    for (auto& [key, value] : session.tables_->table.items()) {
      auto base = s.tables_->baseline.find(key);
      if (base == s.tables_->baseline.end() || *base != value) s.tables_->table[key] = value;
    }
    // Progress never falls, whichever side holds more of it.
    s.tables_->table["lastLevelOpened"] = std::max(fileLevel, session.lastLevelOpened());
    if (ok) s.tables_->baseline = s.tables_->table;
    return ok;
  }

  void load() {
    qm::ReadResult r = storage.readChecked(kSettingsFile, kMaxSettingsBytes);
    if (r.status == qm::ReadStatus::Missing) {  // first run
      s.tables_->table = firstRunSettings();
      s.tables_->baseline = s.tables_->table;
      s.save();
      return;
    }
    if (r.status == qm::ReadStatus::Unreadable) {
      s.tables_->table = firstRunSettings();
      s.tables_->baseline = s.tables_->table;
      s.hold_ = GameSettings::Hold::Unreadable;
      sayOnce("settings.json exists but cannot be read (" + r.error +
              "); the game plays on with the defaults in memory and leaves the file as it is, "
              "trying again at each save");
      return;
    }
    bool mustSave = false;
    adopt(r, &mustSave);
    s.tables_->baseline = s.tables_->table;
    if (mustSave) s.save();
  }
};

void GameSettings::save() {
  if (!storage_) return;
  if (hold_ != Hold::None && !SettingsFile{*this, *storage_}.retry()) return;
  std::string bytes = tables_->table.dump(2, ' ', false, json::error_handler_t::replace);
  // The generation being replaced becomes the backup, when it is a good one and differs.
  if (onDisk_ && *onDisk_ != bytes && onDisk_ != backup_) {
    if (storage_->write(kSettingsBackupFile, *onDisk_)) backup_ = onDisk_;
  }
  if (storage_->write(kSettingsFile, bytes)) {
    onDisk_ = std::move(bytes);
  } else if (log_) {
    log_->line("settings: could not save " + std::string(kSettingsFile));
  }
}

void loadSettings(qm::Storage& storage, qm::Log* log) {
  GameSettings& s = gamesettings();
  s = GameSettings{};
  s.bind(&storage, log);
  SettingsFile{s, storage}.load();
}

}  // namespace game
