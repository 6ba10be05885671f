/*
 * Does with plain Xlib what the tests need from a display: asking a window to close, covering the
 * screen and finding the top window. Each call opens a connection of its own, and only
 * `CoverTheScreen` leaves it open, as the handle that `Uncover` takes.
 */
#include <X11/Xlib.h>

namespace quillory {

void SendCloseRequest(const char* displayName, unsigned long window) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return;
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = window,
                           .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  // The event may still sit in Xlib's buffer here; closing the display sends it.
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
}

void* CoverTheScreen(const char* displayName) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return nullptr;
  const int screen = DefaultScreen(display);
  const Window cover = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0,
                                           static_cast<unsigned>(DisplayWidth(display, screen)),
                                           static_cast<unsigned>(DisplayHeight(display, screen)), 0, 0, 0);
  XMapRaised(display, cover);
  // Waits until the server has handled the mapping, so a caller that asks for the top window next
  // finds the cover there.
  XSync(display, False);
  // The server destroys a client's windows when its connection closes, so the connection alone is
  // enough to remove the cover later.
  return display;
}

void Uncover(void* cover) {
  if (cover) XCloseDisplay(static_cast<Display*>(cover));
}

unsigned long TopWindow(const char* displayName) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return 0;
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  Window top = None;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) && count > 0) {
    // Bottom to top; the last one that shows is the top.
    for (unsigned index = count; index-- > 0 && top == None;) {
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(display, children[index], &attributes) && attributes.map_state == IsViewable)
        top = children[index];
    }
  }
  if (children) XFree(children);
  XCloseDisplay(display);
  return top;
}

}  // namespace quillory
