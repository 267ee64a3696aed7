#include "platform/accessibility/AccessibleOutline.h"

#include "platform/accessibility/ModalBlocking.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <map>

namespace accessible_outline {
namespace {

// An item with where it stands in its window, for putting the items in order.
struct Placed {
    Item item;
    QRect rect;
    int tabPosition = -1; // buttons: their place in the window's Tab order
};

// Each widget of `window` that Tab reaches, by its place in the order Tab goes.
std::map<const QObject*, int> tabOrder(QWidget& window) {
    std::map<const QObject*, int> order;
    int position = 0;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        order.emplace(w, position++);
    return order;
}

QString labelOf(QAccessibleInterface& field) {
    const auto labels = field.relations(QAccessible::Label);
    return labels.isEmpty() || !labels.first().first ? QString() : keyOf(*labels.first().first);
}

Item itemOf(ItemKind kind, const QString& key, const QString& text, const QString& name = {}) {
    Item item;
    item.kind = kind;
    item.key = key;
    item.text = text;
    item.name = name;
    return item;
}

// Where `object` stands in `window`, in the window's own coordinates: all that reading order
// needs. Not the interface's rect(), which maps every control to the screen through the
// platform: in a page that asks the browser for the pixel ratio each time, and costs more than
// everything else in an outline together. An object that is not a widget stands where the
// widget it is part of stands.
QRect placeIn(const QWidget& window, QAccessibleInterface& object) {
    for (QAccessibleInterface* part = &object; part; part = part->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(part->object());
        if (!widget)
            continue;
        const QPoint origin = window.isAncestorOf(widget)
                                  ? widget->mapTo(&window, QPoint(0, 0))
                                  : window.mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)));
        return {origin, widget->size()};
    }
    return {};
}

// What the items of a window are collected with: the window, and the places of its widgets in
// the order Tab goes.
struct Collecting {
    const QWidget& window;
    std::map<const QObject*, int> tabs;
};

// The children of `node`. A widget's interface (Qt's QAccessibleWidget) has the widget's child
// widgets that are not windows as its children, and lists them anew for each child it is asked
// for and for their count: asked for one after another, they cost as much again as there are
// of them, most of describing a window. So they are taken from the widget once, when there are
// as many as the interface counts; else, for an interface with children of its own making,
// asked for one by one.
std::vector<QAccessibleInterface*> childrenOf(QAccessibleInterface& node) {
    const int count = node.childCount();
    std::vector<QAccessibleInterface*> children;
    children.reserve(static_cast<std::size_t>(count));
    if (const auto* widget = qobject_cast<const QWidget*>(node.object())) {
        for (QObject* object : widget->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow())
                children.push_back(QAccessible::queryAccessibleInterface(child));
        }
        if (std::ssize(children) == count)
            return children;
        children.clear();
    }
    for (int i = 0; i < count; ++i)
        children.push_back(node.child(i));
    return children;
}

// The items of `node`'s children and of theirs, in the order of the tree.
void collect(QAccessibleInterface& node, const Collecting& in, std::vector<Placed>& placed) {
    for (QAccessibleInterface* child : childrenOf(node)) {
        if (!child || !child->isValid())
            continue;
        const QAccessible::State state = child->state();
        if (state.invisible)
            continue;
        const QString key = keyOf(*child);
        const QRect rect = placeIn(in.window, *child);
        const bool enabled = !state.disabled;
        switch (child->role()) {
        case QAccessible::Button: {
            Item button = itemOf(ItemKind::Button, key, child->text(QAccessible::Name));
            button.enabled = enabled;
            const auto tab = in.tabs.find(child->object());
            placed.push_back(
                {button, rect, tab == in.tabs.end() ? int(in.tabs.size()) : tab->second});
            continue; // a button's parts are the button
        }
        case QAccessible::EditableText: {
            Item field = itemOf(ItemKind::Field, key, child->text(QAccessible::Value),
                                child->text(QAccessible::Name));
            field.labelledBy = labelOf(*child);
            field.enabled = enabled;
            placed.push_back({field, rect});
            continue;
        }
        case QAccessible::Graphic:
            if (const QString words = child->text(QAccessible::Name); !words.isEmpty())
                placed.push_back({itemOf(ItemKind::Picture, key, {}, words), rect});
            break;
        case QAccessible::StaticText: {
            // A surface says what its drawing shows, and reads as the lines printed on it.
            if (const QString words = child->text(QAccessible::Description); !words.isEmpty())
                placed.push_back(
                    {itemOf(ItemKind::Picture, key + QStringLiteral("-picture"), {}, words), rect});
            // There while it shows nothing too: a result that is cleared when a run starts and
            // shown when it ends changes only its text, not the items around it.
            QAccessibleTextInterface* printed = child->textInterface();
            const QString text = printed ? printed->text(0, printed->characterCount())
                                         : child->text(QAccessible::Name);
            placed.push_back({itemOf(ItemKind::Text, key, text), rect});
            break;
        }
        default:
            break;
        }
        collect(*child, in, placed);
    }
}

// Reading order: line after line from the top, each line from the left. A line is what
// stands beside its top-most item, down to half the height of the lowest item in it, so that a
// tall picture and the first of the labels beside it make one line and the next label another.
// Buttons then take the places of buttons in the order Tab goes through them, so that Tab in a
// page goes as it does in the window.
std::vector<Item> inReadingOrder(std::vector<Placed> placed) {
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });
    for (auto line = placed.begin(); line != placed.end();) {
        int lowest = line->rect.height();
        auto end = std::next(line);
        for (; end != placed.end() && end->rect.top() <= line->rect.top() + lowest / 2; ++end)
            lowest = std::min(lowest, end->rect.height());
        std::stable_sort(line, end, [](const Placed& a, const Placed& b) {
            return a.rect.left() < b.rect.left();
        });
        line = end;
    }
    std::vector<Placed> buttons;
    for (const Placed& p : placed)
        if (p.item.kind == ItemKind::Button)
            buttons.push_back(p);
    std::stable_sort(buttons.begin(), buttons.end(), [](const Placed& a, const Placed& b) {
        return a.tabPosition < b.tabPosition;
    });
    std::vector<Item> items;
    auto nextButton = buttons.begin();
    for (const Placed& p : placed)
        items.push_back(p.item.kind == ItemKind::Button ? (nextButton++)->item : p.item);
    return items;
}

QWidget* widgetOf(QAccessibleInterface& window) {
    return qobject_cast<QWidget*>(window.object());
}

// The control with the keyboard focus; while no window is active (a page's window between a
// dialog that closed and the screen's activation), the one the topmost usable window gives the
// focus to when it is, so that the keyboard does not lose its place.
QWidget* focusedControl(const Outline& outline) {
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    for (auto window = outline.windows.rbegin(); window != outline.windows.rend(); ++window) {
        if (window->blocked)
            continue;
        QAccessibleInterface* shown = interfaceFor(window->key);
        QWidget* widget = shown ? widgetOf(*shown) : nullptr;
        return widget ? widget->focusWidget() : nullptr;
    }
    return nullptr;
}

} // namespace

QString keyOf(QAccessibleInterface& object) {
    return QString::number(QAccessible::uniqueId(&object));
}

QAccessibleInterface* interfaceFor(const QString& key) {
    bool ok = false;
    const auto id = static_cast<QAccessible::Id>(key.toUInt(&ok));
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

std::optional<Window> describe(QAccessibleInterface& window) {
    QWidget* widget = widgetOf(window);
    if (!widget)
        return std::nullopt;
    Window described;
    switch (window.role()) {
    case QAccessible::Window:
        described.kind = WindowKind::Screen;
        break;
    case QAccessible::Dialog:
        described.kind = WindowKind::Dialog;
        break;
    case QAccessible::AlertMessage:
        described.kind = WindowKind::Alert;
        break;
    default:
        return std::nullopt;
    }
    described.key = keyOf(window);
    described.title = window.text(QAccessible::Name);
    described.blocked = modal_blocking::blocked(*widget);
    std::vector<Placed> placed;
    collect(window, {*widget, tabOrder(*widget)}, placed);
    described.items = inReadingOrder(std::move(placed));
    if (described.kind == WindowKind::Alert) {
        const QString question = window.text(QAccessible::Value);
        for (const Item& item : described.items)
            if (item.kind == ItemKind::Text && item.text == question)
                described.describedBy = item.key;
    }
    return described;
}

Outline describeShown() {
    Outline outline;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(widget);
        if (!window)
            continue;
        if (auto described = describe(*window))
            outline.windows.push_back(std::move(*described));
    }
    // Screens before dialogs, each kind in a steady order.
    std::stable_sort(outline.windows.begin(), outline.windows.end(),
                     [](const Window& a, const Window& b) {
                         return std::pair(a.kind != WindowKind::Screen, a.key.toUInt()) <
                                std::pair(b.kind != WindowKind::Screen, b.key.toUInt());
                     });
    if (QWidget* focused = focusedControl(outline)) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(focused);
        const QString key = control ? keyOf(*control) : QString();
        for (const Window& window : outline.windows)
            for (const Item& item : window.items)
                if (item.key == key &&
                    (item.kind == ItemKind::Button || item.kind == ItemKind::Field))
                    outline.focus = key;
    }
    return outline;
}

} // namespace accessible_outline
