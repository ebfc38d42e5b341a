/*
 * Clears a window's _NET_WM_NAME on X11 by writing it as an empty UTF8_STRING over Qt's xcb
 * connection; other builds get an empty function.
 */
#include "app/widgets/x11_caption.h"

#ifdef MATEMATIKA_X11
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#endif

namespace matematika {

#ifdef MATEMATIKA_X11

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  // A failed request gives a null reply and so XCB_ATOM_NONE; std::free accepts null.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

}  // namespace

void ClearX11Caption(QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle()) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  // The atoms are looked up once, on the first call's connection.
  static const xcb_atom_t name = Atom(connection, "_NET_WM_NAME");
  static const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
  // Length 0 with no data leaves the property present but empty.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), name,
                      utf8, 8, 0, nullptr);
  xcb_flush(connection);
}

#else

// Without X11 there is no such name to clear.
void ClearX11Caption(QWidget*) {}

#endif

}  // namespace matematika
