#pragma once

#include <QWidget>

namespace matematika {

// Tells the X11 window manager that `window` belongs to `owner`
// (WM_TRANSIENT_FOR), so that the window manager keeps it above `owner` as it
// keeps a dialog above its main window, while it stays an ordinary window in
// every other way. Qt writes that property only for dialogs and tool windows
// and deletes it from any other window each time it shows, so it is written
// again after every show. Elsewhere (Wayland, Windows, offscreen) it does
// nothing: there the transient parent Qt knows is all there is.
void KeepOwnedOnX11(QWidget& window, QWidget& owner);

}  // namespace matematika
