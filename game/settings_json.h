#pragma once
// The settings file as JSON, for the code that works on its text: the loader itself, the
// script runner's `expect setting`, the tests and the fuzzer. The rest of the game sees
// only game/gamesettings.h.
#include <nlohmann/json.hpp>
#include <string>

namespace game {

// First-run defaults, in their order.
nlohmann::json firstRunSettings();

// Decodes settings bytes into one JSON object. False, with the reason, for bytes beyond the
// size or depth limit (game/gamesettings.h), text that is not JSON, and JSON that is not an
// object.
bool decodeSettings(const std::string& bytes, nlohmann::json* out, std::string* why);

}  // namespace game
