#pragma once

class QWidget;

namespace modal_blocking {

// Whether nothing in `window` (a top-level widget) can be used, for the modal dialog in front:
// a dialog modal to the whole program blocks every other window; one modal to its own window
// (as the program's questions are) blocks that window and the windows it belongs to, as Qt
// blocks them, and leaves the windows beside them usable.
bool blocked(const QWidget& window);

} // namespace modal_blocking
