#pragma once

#include <QWidget>

namespace matematika {

// On X11, Qt names a window that has no caption after the program. A screen
// without a caption shows none: this clears the name Qt gave its window.
// Elsewhere it does nothing.
void ClearX11Caption(QWidget* window);

}  // namespace matematika
