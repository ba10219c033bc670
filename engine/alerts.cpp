/*
 * Builds modal alert dialogs out of ordinary display objects and keeps a record of each one while
 * it is open. Showing an alert normalises its buttons, lays out the dialog, puts it on the stage's
 * alert layer and adds its record at the end of a list, so the newest is last. A lifted touch on a
 * button comes back through the alert's id, which finds the record, removes the dialog and then
 * runs the callback. The spoken text and the button lookup read the same records.
 */
#include "engine/alerts.h"

#include <algorithm>

#include "engine/stage.h"
#include "engine/text_layout.h"

namespace qm {

namespace {
// In canvas units at text scale 1. The panel width stays fixed while the other sizes grow, so
// larger text makes the panel taller.
const float kPanelW = 270;
const float kTitleSize = 17, kMessageSize = 14, kButtonSize = 16;
const float kButtonH = 44;
const Color kPanel{0.97f, 0.96f, 0.94f, 0.98f};
const Color kInk{0.1f, 0.1f, 0.12f, 1};
const Color kButtonInk{0.05f, 0.38f, 0.85f, 1};
const Color kRule{0.75f, 0.74f, 0.72f, 1};
}  // namespace

int Alerts::show(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons, AlertAnswer answer, Lifetime owner) {
  Open a;
  a.info = {next_++, title, message, buttons};
  if (a.info.buttons.empty()) a.info.buttons.push_back("OK");
  // Labels past the third are dropped, so a callback gets 0 to 2 from a button, or -1.
  if (a.info.buttons.size() > 3) a.info.buttons.resize(3);
  a.answer = std::move(answer);
  // Tells "no owner given" apart from "owner gone since", as both look expired by the time of the
  // answer.
  a.hasOwner = !owner.expired();
  a.owner = owner;
  // Must come before the move into the list: it reads the id and labels and fills in the button
  // boxes.
  a.dialog = buildDialog(a);
  stage_.alerts().insert(a.dialog);
  open_.push_back(std::move(a));
  if (onShown) onShown(open_.back().info);
  return open_.back().info.id;
}

std::string spokenAlert(const AlertInfo& a) {
  std::string text = a.title;
  // Closes the text so far with a full stop unless it already ends in punctuation. Title "Quit?",
  // message "Sure", buttons Yes and No give "Quit? Sure. Buttons: Yes or No."
  auto sentence = [&](const std::string& part) {
    if (part.empty()) return;
    if (!text.empty() && text.back() != '.' && text.back() != '?' && text.back() != '!')
      text += ".";
    text += (text.empty() ? "" : " ") + part;
  };
  sentence(a.message);
  std::string buttons;
  for (size_t i = 0; i < a.buttons.size(); ++i)
    buttons += (i == 0 ? "" : i + 1 == a.buttons.size() ? " or " : ", ") + a.buttons[i];
  sentence((a.buttons.size() == 1 ? "Button: " : "Buttons: ") + buttons + ".");
  return text;
}

GroupPtr Alerts::buildDialog(Open& a) {
  auto g = newGroup();
  g->name = "alert:" + a.info.title;
  // The dim layer takes every touch, so nothing beneath reacts while the dialog is up.
  auto dim = newRect(160, 240, 400, 640, {0, 0, 0, 0.45f});
  // The layer spans x -40 to 360 and y -80 to 560; without bleed it would be cut at the canvas
  // edge, leaving the margins undimmed.
  dim->bleed = true;
  dim->addTouchHandler([](TouchEvent&) { return true; });
  dim->focus.mode = FocusMode::Cover;
  g->insert(dim);

  // Every size and step grows with the text scale; the text wraps to the panel's width.
  const float k = textScale();
  const float titleSize = kTitleSize * k, messageSize = kMessageSize * k;
  const float buttonSize = kButtonSize * k, buttonH = kButtonH * std::max(1.f, k * 0.85f);
  const float titleStep = 22 * k, messageStep = 18 * k;
  auto titleLines = wrapText(a.info.title, titleSize, true, kPanelW - 30);
  auto messageLines = wrapText(a.info.message, messageSize, false, kPanelW - 30);
  // Three buttons stand one under another; with larger text two do too when a label would
  // not fit its half of the row.
  bool stacked = a.info.buttons.size() == 3;
  // Two buttons at a larger scale have 270 / 2 - 16 = 119 units for each label; one wider label
  // stacks both.
  for (size_t i = 0; i < a.info.buttons.size() && !stacked && k > 1; ++i)
    stacked =
        measureText(a.info.buttons[i], buttonSize, true).x > kPanelW / a.info.buttons.size() - 16;
  const size_t rows = stacked ? a.info.buttons.size() : 1;
  float buttonsH = buttonH * rows;
  float textH = titleLines.size() * titleStep + 8 + messageLines.size() * messageStep;
  float panelH = 24 + textH + 18 + buttonsH;
  // Centred on y 240. At scale 1 with one title line, one message line and a single row, the
  // height is 24 + 48 + 18 + 44 = 134, so the top is 173 and the buttons start at 263.
  float top = 240 - panelH / 2;

  auto panel = newRoundedRect(160, 240, kPanelW, panelH, 12, kPanel);
  g->insert(panel);
  float y = top + 22 * k;
  for (auto& l : titleLines) {
    g->insert(newText(l, 160, y, titleSize, true, kInk));
    y += titleStep;
  }
  y += 8;
  for (auto& l : messageLines) {
    g->insert(newText(l, 160, y, messageSize, false, kInk));
    y += messageStep;
  }
  float buttonsTop = top + panelH - buttonsH;
  size_t n = a.info.buttons.size();
  int id = a.info.id;
  for (size_t i = 0; i < n; ++i) {
    Box b;
    if (stacked) {
      b = {160 - kPanelW / 2, buttonsTop + buttonH * i, kPanelW, buttonH};
    } else {
      float w = kPanelW / n;
      b = {160 - kPanelW / 2 + w * i, buttonsTop, w, buttonH};
    }
    // Kept in the same order as the labels, since buttonCentre looks up both with one index.
    a.buttonBoxes.push_back(b);
    // The button: a pill in the panel's own colour (unseen until pressed darkens it) under
    // the label, and the hit area over the whole row.
    auto buttonGroup = newGroup();
    buttonGroup->pressable = true;
    buttonGroup->insert(newRoundedRect(b.x + b.w / 2, b.y + b.h / 2, b.w - 8, b.h - 8, 8, kPanel));
    g->insert(buttonGroup);
    auto hit = newRect(b.x + b.w / 2, b.y + b.h / 2, b.w, b.h, {1, 1, 1, 0.01f});
    int button = static_cast<int>(i);
    hit->label = a.info.buttons[i];
    // Captures the id, not the record, which moves into the list after this and shifts when an
    // older alert closes. Each phase is claimed, but only Ended answers.
    hit->addTouchHandler([this, id, button](TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) answer(id, button);
      return true;
    });
    buttonGroup->insert(hit);
    g->insert(newRect(b.x + b.w / 2, b.y + 0.5f, b.w, 1, kRule));
    if (!stacked && i > 0) g->insert(newRect(b.x, b.y + b.h / 2, 1, b.h, kRule));
    g->insert(newText(a.info.buttons[i], b.x + b.w / 2, b.y + b.h / 2, buttonSize,
                      i + 1 == n && n > 1, kButtonInk));
  }
  return g;
}

// The record leaves the list before the callback runs, so the callback can open or close other
// alerts, and a second answer to the same id finds nothing.
void Alerts::answer(int id, int button) {
  auto it =
      std::find_if(open_.begin(), open_.end(), [id](const Open& o) { return o.info.id == id; });
  if (it == open_.end()) return;
  Open a = std::move(*it);
  open_.erase(it);
  a.dialog->removeSelf();
  if (!a.answer) return;
  if (a.hasOwner && a.owner.expired()) return;  // its scene is gone: the answer is dropped
  a.answer(button);
}

// Searches the newest alert only; the first matching label wins, and on false the output point is
// left untouched.
bool Alerts::buttonCentre(const std::string& label, Point* out) const {
  if (open_.empty()) return false;
  const Open& a = open_.back();
  for (size_t i = 0; i < a.info.buttons.size(); ++i) {
    if (a.info.buttons[i] == label) {
      const Box& b = a.buttonBoxes[i];
      *out = {b.x + b.w / 2, b.y + b.h / 2};
      return true;
    }
  }
  return false;
}

// Copies, oldest first.
std::vector<AlertInfo> Alerts::all() const {
  std::vector<AlertInfo> v;
  for (auto& o : open_) v.push_back(o.info);
  return v;
}

}  // namespace qm
