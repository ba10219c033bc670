/*
 * Builds the walkthrough as one string of HTML from checked rooms and their rows in the room
 * table. The page opens with a list of links, followed by a section per room with a picture and
 * three closed steps: nudge, clue and answer. Hints and clues come from the table, moves from the
 * checker's solution, and the answer step puts a short headline above the full list of moves. Text
 * from either source is escaped before it joins the markup, because the helper that writes a step
 * inserts its body as it stands.
 */
#include "app/walkthrough_guide.h"

#include <sstream>

#include "rooms/table/room_table.h"

namespace game {

namespace {

std::string escaped(const std::string& text) {
  std::string out;
  // One pass over the source characters, so the & of an entity just written is not escaped again:
  // a<b gives a&lt;b. Text that is already escaped would be escaped twice.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// What the answer is, before the moves that give it: the code, the panel's setting, the
// sorting.
std::string headline(const RoomEntry& e, const RoomCheck& c) {
  std::string out;
  bool pad = false, sorting = false;
  for (const Move& m : c.solution) {
    // rfind from position 0 tests for a prefix. The space after the answer keeps 12 from matching
    // a move that types 123.
    if (m.kind == Move::Pad && m.says.rfind("type " + std::string(e.answer) + " ", 0) == 0)
      pad = true;
    // Pressing OK is a panel move too, but it says nothing about the setting, so it is left out.
    // Each other panel move gets its own paragraph.
    if (m.kind == Move::Panel && m.says != "tap OK on the panel")
      out += "<p>On the panel: <strong>" + escaped(m.says) + "</strong>.</p>";
    sorting = sorting || m.kind == Move::Drop;
  }
  // Put in front of the panel text, so the code comes first wherever its move stands in the
  // solution, and once however many moves type it.
  if (pad) out = "<p>The code is <strong>" + escaped(e.answer) + "</strong>.</p>" + out;
  if (sorting) out += "<p>Each item and its bin are in the moves below.</p>";
  // Reached when the solution has no matching code, no panel setting and no sorting, so the answer
  // never opens with an empty headline.
  if (out.empty()) out = "<p>No code here: the moves below open the door.</p>";
  return out;
}

void step(std::ostringstream& s, int room, const char* id, const char* label,
          const std::string& body) {
  // Room 7 and "clue" give room7-clue, which ties the button to the block it controls. Ids must be
  // unique in the page, so a room may appear only once in the list.
  const std::string panel = "room" + std::to_string(room) + "-" + id;
  // aria-expanded="false" and hidden state the same closed start and must change together. Label
  // and body are written unescaped, so the caller escapes any plain text in them.
  s << "      <div class=\"step\" data-step=\"" << id << "\">\n"
    << "        <button type=\"button\" aria-expanded=\"false\" aria-controls=\"" << panel << "\">"
    << label << "</button>\n"
    << "        <div class=\"shown-on-ask\" id=\"" << panel << "\" hidden>" << body << "</div>\n"
    << "      </div>\n";
}

}  // namespace

std::string guidePicture(int room) {
  return "rooms/room" + std::to_string(room) + ".png";
}

std::string guidePage(const std::vector<RoomCheck>& rooms) {
  std::ostringstream s;
  s << "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
    << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    << "<title>Quillmere walkthrough</title>\n"
    << "<link rel=\"stylesheet\" href=\"guide.css\">\n"
    << "<script src=\"guide.js\" defer></script>\n</head>\n<body>\n"
    << "<header>\n  <h1>Quillmere walkthrough</h1>\n"
    << "  <p>Stuck in a room? Open one step at a time: a nudge first, then the clue, and the "
       "answer only if you still need it.</p>\n"
    << "  <nav aria-label=\"Rooms\">\n    <ol class=\"rooms\">\n";
  // These links point at the section ids written below, so both must keep the form room7.
  for (const RoomCheck& c : rooms)
    s << "      <li><a href=\"#room" << c.room << "\" aria-label=\"Room " << c.room << "\">"
      << c.room << "</a></li>\n";
  s << "    </ol>\n  </nav>\n</header>\n<main>\n";
  for (const RoomCheck& c : rooms) {
    const RoomEntry* e = findRoom(c.room);
    if (!e) continue;
    const std::string n = std::to_string(c.room);
    s << "  <section class=\"room\" id=\"room" << n << "\" aria-labelledby=\"room" << n
      << "-title\">\n"
      << "    <h2 id=\"room" << n << "-title\">Room " << n << "</h2>\n"
      << "    <img src=\"" << guidePicture(c.room) << "\" width=\"160\" height=\"240\" alt=\"Room "
      << n << " as you enter it\">\n"
      << "    <div class=\"steps\">\n";
    step(s, c.room, "nudge", "Nudge", "<p>" + escaped(e->hint) + "</p>");
    step(s, c.room, "clue", "Clue", "<p>" + escaped(e->clue) + "</p>");
    // The headline is markup already and must not be escaped again; only the words of each move
    // are. Moves keep the solution's order, which the numbered list shows.
    std::string answer = headline(*e, c) + "<ol class=\"moves\">";
    for (const Move& m : c.solution) answer += "<li>" + escaped(m.says) + "</li>";
    answer += "</ol>";
    step(s, c.room, "answer", "Answer", answer);
    s << "    </div>\n  </section>\n";
  }
  s << "</main>\n<footer>\n  <p>Places such as (160, 240) are points of the game's 320 by 480 "
       "screen, counted from its top left corner.</p>\n</footer>\n</body>\n</html>\n";
  return s.str();
}

}  // namespace game
