/*
 * Owns an SDL window with its OpenGL context and translates SDL events into the engine's own.
 * create() goes through video, context attributes, window and context in that order, and returns
 * null if a step fails. The other methods use impl_ and so need a window that create() has
 * returned. Those that reach GL, such as glVersion() and setVsync(), also need the context to be
 * current, which create() arranges and makeCurrent() restores.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/log.h"

namespace zuvo::render {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool videoInitialised = false;
  // Releases in the reverse order of creation: the context before its window, and the window
  // before the video subsystem. Each test skips a step that was never reached, so the early
  // returns in create() need no cleanup of their own.
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::unique_ptr<Window> Window::create(const WindowConfig& config) {
  std::unique_ptr<Window> w(new Window());
  w->impl_ = std::make_unique<Impl>();
  Impl& im = *w->impl_;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error("render", std::string("SDL video init failed: ") + SDL_GetError());
    return nullptr;
  }
  // Set only after success, so that the destructor's quit call matches an init that took effect.
  im.videoInitialised = true;

  // The context must be described before the window exists. No multisampling
  // here: antialiasing lives in our own framebuffer so it can change at run time.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

  // With high DPI allowed, the drawable may have more pixels than the window has units, so
  // drawableSize() and windowSize() can differ.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
  // Desktop fullscreen covers the screen at its current resolution and does not switch the display
  // mode.
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int width = config.width > 0 ? config.width : 1280, height = config.height > 0 ? config.height : 720;
  if (width != config.width || height != config.height) log::warn("render", "window size must be positive; using 1280x720");
  im.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (im.window) im.context = SDL_GL_CreateContext(im.window);
  // Checked before the context, which is also null when there is no window, so the log names the
  // step that failed.
  if (!im.window) {
    log::error("render", std::string("cannot create the window: ") + SDL_GetError());
    return nullptr;
  }
  if (!im.context) {
    log::error("render", std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(im.window, im.context);
  // Reads the version from the current context, so it has to follow SDL_GL_MakeCurrent. epoxy
  // encodes it as 10 * major + minor: 3.3 is 33.
  if (epoxy_gl_version() < 33) {
    log::error("render", "OpenGL 3.3 or newer is needed; the context offers " + w->glVersion());
    return nullptr;
  }
  w->fullscreen_ = config.fullscreen;
  // Needs the current context as well, and must come before the log line, which reports the vsync
  // setting actually obtained.
  w->setVsync(config.vsync);
  log::info("render", "window on '" + w->videoDriver() + "', OpenGL " + w->glVersion() +
                          (w->vsync_ ? ", vsync" : ", no vsync"));
  return w;
}

// Defined here because Impl must be a complete type where impl_ is destroyed.
Window::~Window() = default;

std::vector<WindowEvent> Window::pollEvents(const std::function<void(const void*)>& forward) {
  std::vector<WindowEvent> out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // SDL sends a quit event after the last window is closed, in addition to that window's close
    // event, so one click on the close button can yield CloseRequested twice.
    if (e.type == SDL_QUIT) {
      out.push_back({WindowEventKind::CloseRequested});
    } else if (e.type == SDL_WINDOWEVENT && SDL_GetWindowFromID(e.window.windowID) == impl_->window) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // Reports changes only: a repeated gain or loss of focus adds no event.
          if (!focus_) out.push_back({WindowEventKind::FocusGained});
          focus_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (focus_) out.push_back({WindowEventKind::FocusLost});
          focus_ = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // Asks for the size in pixels, since the event itself carries the size in window units.
          const RenderSize s = drawableSize();
          out.push_back({WindowEventKind::Resized, s.width, s.height});
          break;
        }
        case SDL_WINDOWEVENT_CLOSE: out.push_back({WindowEventKind::CloseRequested}); break;
        default: break;
      }
    }
    // Runs for every event, including those of other windows that were not translated above. The
    // pointer is to a local that the next poll overwrites, so the callback must not keep it.
    if (forward) forward(&e);
  }
  return out;
}

bool Window::setFullscreen(bool on) {
  // On refusal fullscreen_ keeps its old value, so it still matches the window.
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::warn("render", std::string("fullscreen switch refused: ") + SDL_GetError());
    return false;
  }
  fullscreen_ = on;
  return true;
}

bool Window::setVsync(bool on) {
  const bool ok = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
  // True only when vsync was both requested and accepted; the return value tells whether the
  // driver took the setting, on or off.
  vsync_ = on && ok;
  return ok;
}

RenderSize Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {w, h};
}

RenderSize Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return {w, h};
}

void Window::swapBuffers() { SDL_GL_SwapWindow(impl_->window); }
void Window::makeCurrent() { SDL_GL_MakeCurrent(impl_->window, impl_->context); }

std::string Window::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

std::string Window::glVersion() const {
  const GLubyte* v = glGetString(GL_VERSION);
  // glGetString gives null when it fails, and a std::string must not be built from null.
  return v ? reinterpret_cast<const char*>(v) : "";
}

}  // namespace zuvo::render
