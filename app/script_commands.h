#pragma once
// The script language (docs/scripts.md) as one table: a row per command or expectation, with
// the words that pick it, its arguments as the documentation writes them, its --help line, the
// check of its arguments (run over the whole script before anything plays) and what it does.
//
// Arguments are read from `args`: a word with `|` takes one of those words, `[X]` may be left
// out, `X...` takes the rest of the line; any other word is a placeholder that the row's
// `check` reads. A new command is one row.
#include <string>
#include <vector>

#include "app/script_line.h"
#include "app/script_play.h"

namespace game {

struct ScriptCommand {
  const char* name;  // the leading words: "tap", "expect scene", "expect no alert"
  const char* args;  // "X1 Y1 X2 Y2 [N]", "visible|hidden", "" for none
  const char* help;  // one line for --help
  // Reads the arguments, throwing BadScriptLine; the word count and choices are checked
  // already. Null when there is nothing more to read.
  void (*check)(const ScriptLine&);
  void (*run)(ScriptPlay&, const ScriptLine&);
};

const std::vector<ScriptCommand>& scriptCommands();

// The row that `line` names, its words and arguments checked; throws BadScriptLine.
const ScriptCommand& checkScriptLine(const ScriptLine& line);

// "tap X Y": the form docs/scripts.md shows.
std::string scriptUsage(const ScriptCommand& c);

// The key names `key NAME` takes.
const std::vector<std::string>& scriptKeyNames();

// Every command and expectation with its help line, for --help.
std::string scriptCommandsHelp();

}  // namespace game
