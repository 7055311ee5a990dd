#include "engine/window.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/render/gl.h"
#include "engine/ui/ui.h"

namespace taviq {
namespace {

using Kind = input::Event::Kind;

constexpr std::pair<SDL_Keycode, input::Key> kKeys[] = {
    {SDLK_ESCAPE, input::Key::Back},  {SDLK_AC_BACK, input::Key::Back},
    {SDLK_RETURN, input::Key::Enter}, {SDLK_KP_ENTER, input::Key::KeypadEnter},
    {SDLK_SPACE, input::Key::Space},  {SDLK_BACKSPACE, input::Key::Backspace},
    {SDLK_LEFT, input::Key::Left},    {SDLK_RIGHT, input::Key::Right},
    {SDLK_UP, input::Key::Up},        {SDLK_DOWN, input::Key::Down},
    {SDLK_a, input::Key::A},          {SDLK_r, input::Key::R},
    {SDLK_KP_1, input::Key::Keypad1}};

/// From parts of the window, counted from the top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Vec2(application::ScreenSize()); }

void PushMouse(Kind kind, SDL_Window* window, IVec2 at) {
  IVec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  input::Push({.kind = kind, .position = ToScreen(Vec2(at) / Vec2(size))});
}

void PushFinger(Kind kind, const SDL_TouchFingerEvent& finger) {
  input::Push(
      {.kind = kind, .position = ToScreen({finger.x, finger.y}), .finger = static_cast<int>(finger.fingerId & 0xffff)});
}

void PushKey(Kind kind, const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys)
    if (code == event.keysym.sym && (!event.repeat || key == input::Key::Backspace))
      input::Push({.kind = kind, .key = key});
}

void Forward(const SDL_Event& event, SDL_Window* window) {
  switch (event.type) {
    case SDL_QUIT:
      return application::Quit();
    case SDL_MOUSEMOTION:
      return PushMouse(Kind::PointerMove, window, {event.motion.x, event.motion.y});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PushMouse(event.button.state ? Kind::PointerDown : Kind::PointerUp, window,
                       {event.button.x, event.button.y});
    case SDL_MOUSEWHEEL:
      return input::Push({.kind = Kind::Wheel, .position = {0, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return PushFinger(Kind::PointerDown, event.tfinger);
    case SDL_FINGERMOTION:
      return PushFinger(Kind::PointerMove, event.tfinger);
    case SDL_FINGERUP:
      return PushFinger(Kind::PointerUp, event.tfinger);
    case SDL_KEYDOWN:
      return PushKey(Kind::KeyDown, event.key);
    case SDL_KEYUP:
      return PushKey(Kind::KeyUp, event.key);
    case SDL_TEXTINPUT:
      return input::Push({.kind = Kind::Text, .text = event.text.text});
    default:
      return;
  }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const EngineOptions& options, std::string& failure) {
  const bool visible = options.display == EngineOptions::Display::Window;
  // One gesture must not arrive as both a touch and a click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Without this folder there can be no Wayland, whose library would print a complaint of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
  if (!visible) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
  }
  const auto fail = [&](const std::string& what) {
    failure = what;
    return nullptr;
  };

  auto opened = std::make_unique<Window>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("there is no display: ") + SDL_GetError());
  // With no display SDL falls back to a window that nobody can see.
  if (visible && !SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
    return fail("there is no display to open a window on");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  opened->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.size.x, options.size.y, flags);
  if (opened->window) opened->context = SDL_GL_CreateContext(opened->window);
  if (!opened->context) return fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
  SDL_GL_SetSwapInterval(visible ? 1 : 0);
  return opened;
}

Window::~Window() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents(const std::function<void(bool paused)>& onPause) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
    if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED) onPause(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED) onPause(false);
    Forward(event, window);
  }
  // On a phone this raises and lowers the keyboard.
  if (ui::IsTyping() != static_cast<bool>(SDL_IsTextInputActive()))
    ui::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  IVec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  application::SetScreenSize(size);
}

void Window::Present() {
  SDL_GL_SwapWindow(window);
  // Off the screen a swap waits for nothing, and frames would pile up undrawn.
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) glFinish();
}

}  // namespace taviq

#if defined(__SANITIZE_ADDRESS__)
/// Under ASan no library is unloaded. The video drivers load and unload libraries of their own, and a leak of one
/// that is gone is reported from an unknown module, which no suppression can name.
extern "C" int dlclose(void*) { return 0; }
#endif
