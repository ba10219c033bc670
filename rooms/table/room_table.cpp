/*
 * Collects the room rows into one table, checks them as a set and looks rooms up by number or
 * scene name. The first call of roomTable() has each family's declare function add its rows
 * through declare(), then close() sorts and checks them. Faults in the rows don't stop the build:
 * they gather as texts in problems_.
 */
#include "rooms/table/room_table.h"

#include <algorithm>
#include <iterator>

namespace game {

namespace {

// Whether `p` is what the template of family `f` reads. No default: a new family must say.
bool fitsFamily(Family f, const FamilyPayload& p) {
  switch (f) {
    case Family::Dial:
      return std::holds_alternative<DialPayload>(p);
    case Family::Slider:
      return std::holds_alternative<SliderPayload>(p);
    case Family::Sorting:
      return std::holds_alternative<SortingPayload>(p);
    case Family::Selection:
    case Family::PanelView:
      return std::holds_alternative<PanelPayload>(p);
    case Family::ThreeView:  // a panel or a code pad
      return std::holds_alternative<PanelPayload>(p) || std::holds_alternative<std::monostate>(p);
    case Family::None:
    case Family::CodePad:
    case Family::CloseUp:
    case Family::ItemChain:
      return std::holds_alternative<std::monostate>(p);
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

const char* payloadName(const FamilyPayload& p) {
  // Indexed by the variant's position, so the names must follow the order of FamilyPayload's
  // alternatives; the assertion below checks their count, not their order.
  static const char* const names[] = {"no payload", "a dial", "strips", "sorting items", "a panel"};
  static_assert(std::variant_size_v<FamilyPayload> == std::size(names));
  return names[p.index()];
}

}  // namespace

RoomEntry& RoomTable::declare(int number, Family family) {
  if (number < kFirstRoom || number > kMaxRoomNumber) {
    problems_.push_back("room " + std::to_string(number) + " is outside 1 to " +
                        std::to_string(kMaxRoomNumber));
    // The caller fills in its row whatever happens, so a rejected one gets a blank spare entry to
    // write to, which never joins the table.
    discarded_ = RoomEntry{};
    return discarded_;
  }
  if (find(number)) {
    problems_.push_back("room " + std::to_string(number) + " is declared twice");
    discarded_ = RoomEntry{};
    return discarded_;
  }
  entries_.emplace_back();
  RoomEntry& e = entries_.back();
  e.number = number;
  e.family = family;
  return e;
}

// Runs after the last declare(): sorting moves entries, so a reference from declare() may then
// name another room.
void RoomTable::close() {
  std::sort(entries_.begin(), entries_.end(),
            [](const RoomEntry& a, const RoomEntry& b) { return a.number < b.number; });
  int expected = kFirstRoom;
  for (RoomEntry& e : entries_) {
    // Rooms 1, 2 and 5 report 3 and 4 here, then expected becomes 6. Gaps after the highest room
    // go unnoticed.
    for (; expected < e.number; ++expected)
      problems_.push_back("room " + std::to_string(expected) + " is not declared");
    ++expected;
    if (!fitsFamily(e.family, e.payload))
      problems_.push_back("room " + std::to_string(e.number) + " carries " +
                          payloadName(e.payload) + ", which its family does not read");
    if (e.departure == Departure::FinalRoom && &e != &entries_.back())
      problems_.push_back("room " + std::to_string(e.number) +
                          " departs as the final room but is not the last row");
  }
  if (entries_.empty()) return;
  RoomEntry& last = entries_.back();
  if (last.departure != Departure::None && last.departure != Departure::FinalRoom)
    problems_.push_back("room " + std::to_string(last.number) +
                        ", the last row, has a departure of its own");
  // Set by position, so a newly added highest room becomes the final one without a change to its
  // row.
  last.departure = Departure::FinalRoom;
  last.traits.homeLeadsToPromo = true;
}

const RoomEntry* RoomTable::find(int number) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [number](const RoomEntry& e) { return e.number == number; });
  return it == entries_.end() ? nullptr : &*it;
}

int roomOfScene(const std::string& sceneName) {
  const std::string prefix = "level";
  // The length limit also keeps n from overflowing below, and refusing a leading zero leaves each
  // room one spelling: "level24" gives 2, then 24, while "level024" gives 0.
  if (sceneName.rfind(prefix, 0) != 0 || sceneName.size() == prefix.size() ||
      sceneName.size() > prefix.size() + std::to_string(kMaxRoomNumber).size() ||
      sceneName[prefix.size()] == '0')
    return 0;
  int n = 0;
  for (size_t i = prefix.size(); i < sceneName.size(); ++i) {
    if (sceneName[i] < '0' || sceneName[i] > '9') return 0;
    n = n * 10 + (sceneName[i] - '0');
  }
  return n >= kFirstRoom && n <= roomCount() ? n : 0;
}

const RoomTable& roomTable() {
  // Built once, on first use; a declare function must not call roomTable(), as re-entering this
  // initialisation is undefined.
  static const RoomTable table = [] {
    RoomTable t;
    declareCodePadRooms(t);
    declareDialRooms(t);
    declareSliderRooms(t);
    declareCloseUpRooms(t);
    declareSortingRooms(t);
    declareItemChainRooms(t);
    declareSelectionRooms(t);
    declareThreeViewRooms(t);
    declarePanelViewRooms(t);
    t.close();
    return t;
  }();
  return table;
}

}  // namespace game
