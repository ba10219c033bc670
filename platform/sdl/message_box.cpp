/*
 * Shows an information box through SDL without a parent window, turning SDL's zero for success
 * into true.
 */
#include "platform/sdl/message_box.h"

#include <SDL.h>

namespace qm {

bool showMessageBox(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                  nullptr) == 0;
}

}  // namespace qm
