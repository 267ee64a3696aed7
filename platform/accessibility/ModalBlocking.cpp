#include "platform/accessibility/ModalBlocking.h"

#include <QApplication>
#include <QWidget>

namespace modal_blocking {
namespace {

// The window that `window` belongs to, if any (a dialog's, the window it was opened over).
const QWidget* ownerOf(const QWidget& window) {
    const QWidget* parent = window.parentWidget();
    return parent ? parent->window() : nullptr;
}

} // namespace

bool blocked(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget* w = &window; w; w = ownerOf(*w))
        if (w == modal)
            return false; // the dialog, or a window of its own
    if (modal->windowModality() != Qt::WindowModal)
        return true;
    // Blocked where the window and the dialog belong to one window.
    for (const QWidget* w = &window; w; w = ownerOf(*w))
        for (const QWidget* m = ownerOf(*modal); m; m = ownerOf(*m))
            if (m == w)
                return true;
    return false;
}

} // namespace modal_blocking
