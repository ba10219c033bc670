#pragma once
// The settings file as JSON, for the code that works on its text: the loader itself, the
// script runner's `expect setting`, the tests and the fuzzer. The rest of the game sees
// only game/gamesettings.h.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// The format of settings.json this build writes, in its `version` member. A file without
// one was written before the member existed: version 0.
constexpr int kSettingsVersion = 1;

// First-run defaults, in their order, then the version.
nlohmann::json firstRunSettings();

// Decodes settings bytes into one JSON object. False, with the reason, for bytes beyond the
// size or depth limit (game/gamesettings.h), text that is not JSON, and JSON that is not an
// object.
bool decodeSettings(const std::string& bytes, nlohmann::json* out, std::string* why);

// What a damaged file still plainly holds: the top-level members whose value is whole JSON,
// seen to end (a `,` or `}` after it, so a number cut short is not taken), within the depth
// limit. The scan starts after the opening brace and, past a member it cannot read, goes on
// at the next top-level member of the game's own layout (a line that starts with two spaces
// and a quote). Known members are taken only when valid as they are.
nlohmann::json scanDamagedSettings(const std::string& bytes);

// True when `value` is valid as it is for the known member `key` (any value is, for a member
// the game does not know).
bool validSetting(const std::string& key, const nlohmann::json& value);

// Brings a decoded file written by an earlier build up to this one, in place: the per-room
// members grow to this build's room count, and `version` becomes kSettingsVersion (a file of
// a later build keeps its own). Nothing is lost and nothing counts as a repair.
void migrateSettings(nlohmann::json& t);

// Checks each known member (lastLevelOpened against the file's own rooms: a later build's
// levelData may hold more): one out of range is brought back into it, one of the wrong type
// (or none) is taken from `fallback` (valid members), or from the defaults when `fallback`
// lacks it. Returns the names it changed.
std::vector<std::string> repairSettings(nlohmann::json& t, const nlohmann::json& fallback);

}  // namespace game
