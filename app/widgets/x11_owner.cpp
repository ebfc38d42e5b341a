#include "app/widgets/x11_owner.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#ifdef MATEMATIKA_X11
#include <xcb/xcb.h>

#include <QGuiApplication>
#endif

namespace matematika {

#ifdef MATEMATIKA_X11

namespace {

void WriteOwner(const QWidget& window, const QWidget& owner) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const auto ownerId = static_cast<xcb_window_t>(owner.winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
  xcb_flush(connection);
}

}  // namespace

void KeepOwnedOnX11(QWidget& window, QWidget& owner) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  QWindow* handle = window.windowHandle();
  if (!handle) return;
  // Qt deletes the property as it maps the window. Written as the window
  // turns visible, the window manager most often reads it as it takes the
  // window on; written again once Qt has finished showing, it stays.
  if (window.property("ownedOnX11").toBool()) return;
  window.setProperty("ownedOnX11", true);
  QObject::connect(handle, &QWindow::visibleChanged, &window,
                   [&window, guarded = QPointer<QWidget>(&owner)](bool visible) {
                     if (!visible || !guarded) return;
                     WriteOwner(window, *guarded);
                     QTimer::singleShot(0, &window, [&window, guarded] {
                       if (guarded && window.isVisible()) WriteOwner(window, *guarded);
                     });
                   });
  if (window.isVisible()) WriteOwner(window, owner);
}

#else

void KeepOwnedOnX11(QWidget&, QWidget&) {}

#endif

}  // namespace matematika
