/*
 * Passes text to and from the system's clipboard through SDL; reading prefers the game's own last
 * text unless that is empty.
 */
#include "engine/input/clipboard.h"

#include <SDL.h>

namespace taviq::clipboard {
namespace {

std::string own;

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool SetText(const std::string& text) {
  own = text;
  return HasWindow() && SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Text() {
  if (!own.empty() || !HasWindow()) return own;
  char* held = SDL_GetClipboardText();
  // SDL hands over a string that the caller must free, hence the copy.
  std::string text = held ? held : "";
  SDL_free(held);
  return text;
}

}  // namespace taviq::clipboard
