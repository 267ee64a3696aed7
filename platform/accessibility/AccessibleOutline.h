#pragma once

#include <QString>

#include <optional>
#include <vector>

class QAccessibleInterface;

// What a screen reader is shown of the program's windows, read from their accessible
// interfaces (the ones the desktop hands to the accessibility bus) as plain data: each shown
// window with its controls and texts in one list, in the order a reader goes through them.
// A page without an accessibility bridge of its own builds its accessible tree from this, and
// keeps it in step with what changes in it (OutlineChanges.h).
namespace accessible_outline {

enum class ItemKind {
    Button,  // a push button: its caption
    Text,    // a label's text, or the lines printed on a surface; empty while there is none
    Picture, // a formula picture or a drawing: what it shows, in words
    Field,   // a text field: its text
};

struct Item {
    ItemKind kind = ItemKind::Text;
    // Names the control for as long as it exists (its accessible id), so that a page can keep
    // its element and send a press back to it.
    QString key;
    QString text;        // caption, label text, printed lines ("\n" between them), field text
    QString name;        // a picture's words, a field's name
    QString labelledBy;  // a field: the key of the label that names it
    bool enabled = true; // buttons and fields
    bool operator==(const Item&) const = default;
};

enum class WindowKind {
    Screen, // one of the program's screens
    Dialog, // a dialog that asks for input
    Alert,  // a message box that asks a question
};

struct Window {
    WindowKind kind = WindowKind::Screen;
    QString key;
    QString title;
    QString describedBy;  // an alert: the key of the text that asks its question
    bool blocked = false; // behind a modal dialog: nothing in it can be used
    std::vector<Item> items;
    bool operator==(const Window&) const = default;
};

struct Outline {
    std::vector<Window> windows; // the screens first, then the dialogs over them
    QString focus;               // the key of the item with the keyboard focus, if any
    bool operator==(const Outline&) const = default;
};

// The window behind `window` (a top-level widget's interface), or nothing when its role is
// none of the kinds above (a menu, a tooltip).
std::optional<Window> describe(QAccessibleInterface& window);
// Every shown window of the application.
Outline describeShown();

// The key of an accessible object, and the object a key names (nullptr once it has gone).
QString keyOf(QAccessibleInterface& object);
QAccessibleInterface* interfaceFor(const QString& key);

} // namespace accessible_outline
