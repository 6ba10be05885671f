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
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
}

}  // namespace quillory
