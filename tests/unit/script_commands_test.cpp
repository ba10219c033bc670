// The script language has one table (app/script_commands.cpp): docs/scripts.md documents each
// of its forms and no other, and a line the table cannot read stops the script before
// anything plays.
#include "app/script_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/script_runner.h"

namespace {

// The forms in the first column of the Commands and Expectations tables of docs/scripts.md.
std::multiset<std::string> documentedForms() {
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/docs/scripts.md");
  std::multiset<std::string> forms;
  bool inTables = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inTables = line == "## Commands" || line == "## Expectations";
    if (!inTables || line.rfind("| `", 0) != 0) continue;
    // The first cell ends at the first " |" that is not escaped.
    std::string cell;
    for (size_t i = 2; i < line.size() && line.compare(i, 2, " |") != 0; ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') ++i;
      cell += line[i];
    }
    std::istringstream spans(cell);
    std::string span;
    for (bool inSpan = false; std::getline(spans, span, '`'); inSpan = !inSpan)
      if (inSpan) forms.insert(span);
  }
  return forms;
}

TEST(ScriptCommands, TheDocumentationShowsEveryFormOfTheTableOnce) {
  std::multiset<std::string> table;
  for (const game::ScriptCommand& c : game::scriptCommands()) table.insert(game::scriptUsage(c));
  EXPECT_EQ(documentedForms(), table);
}

// Each bad line comes after one that would fail if it ran: the run must end with exit 2 at
// the bad line, having played nothing.
TEST(ScriptCommands, ABadLineIsReadBeforeAnythingPlays) {
  const char* bad[] = {
      "key foo",                         // no such key
      "key",                             // no key at all
      "expect music banana",             // a word outside the choices
      "expect exit maybe",               //
      "expect ad D",                     //
      "ads A fill B maybe C none",       //
      "ads A fill D none C none",        // no network D
      "type 12a",                        // not digits
      "type \"\"",                       // no digits
      "tap 10",                          // too few words
      "tap 10 20 30",                    // too many
      "resume now",                      //
      "expect no alert please",          //
      "expect picture a.png x",          // a measure without its number
      "expect picture a.png visible 3",  // a state with one
      "expect setting soundOn nope",     // not JSON
      "expect setting soundOn",          // no value
      "expect",                          //
      "expect weather fine",             // no such expectation
      "jump 3 4",                        // no such command
      "shot /tmp/x",                     // outside the shots folder
      "dump ../x",                       //
  };
  for (const char* line : bad) {
    std::ostringstream err;
    EXPECT_FALSE(
        game::checkScript(std::string("expect scene nowhere\n") + line + "\n", "in.qms", err))
        << line;
    EXPECT_NE(err.str().find("in.qms:2: cannot read"), std::string::npos)
        << line << ": " << err.str();
  }
}

TEST(ScriptCommands, GoodLinesAreRead) {
  const char* good[] = {
      "expect setting soundOn true # a comment",
      "expect setting levelData [1, 2] #",
      "expect setting name \"a # b\"",
      "expect picture a.png rotation 90",
      "expect picture a.png plain",
      "expect music stopped",
      "ads C none A fill B none",
      "key back",
      "type 0123",
      "drag 1 2 3 4",
      "tap 1 2 # tapped",
  };
  for (const char* line : good) {
    std::ostringstream err;
    EXPECT_TRUE(game::checkScript(std::string(line) + "\n", "in.qms", err)) << err.str();
  }
}

}  // namespace
