/*
 * Builds a frameless window with a toggle button, a button for the reading view and a list of
 * choices that opens and closes. A click on a choice copies settings_, changes one field and gives
 * the copy to choose(), which stores it, renews the marks and calls chosen_. Opening, closing and
 * setting the reading view's action each call fit(), since they change the height the panel needs.
 * Opening remembers the active window in before_, and closing gives the keyboard back to it.
 */
#include "supports/SupportPanel.h"

#include "platform/design/Fonts.h"
#include "supports/KeyboardBackToDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The themes' names in the panel, in the order of Theme.
const std::array<const char*, 7> themeCaptions{
    "標準", "白黒反転", "黄×黒", "緑×黒", "クリーム", "グレー", "ピンク",
};

// Large enough for a finger at every scale (44 px at 1.25).
constexpr int targetHeight = 36;
constexpr int panelWidth = 140;
constexpr int gap = 8;

} // namespace

// `chosen` must hold a function, as choose() calls it without a check. It is not called for the
// settings given here, which are only shown.
SupportPanel::SupportPanel(SupportSettings settings,
                           std::function<void(const SupportSettings&)> chosen)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint),
      settings_(settings), chosen_(std::move(chosen)), keyboard_(new KeyboardBackToDialog(*this)) {
    setObjectName(QStringLiteral("supportPanel"));
    setWindowTitle(QStringLiteral("サポート"));
    setFont(fonts::named(fonts::pGothic, 10.5));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    toggle_ = new QPushButton(QStringLiteral("サポート"), this);
    toggle_->setObjectName(QStringLiteral("supportButton"));
    toggle_->setFont(fonts::named(fonts::pGothic, 12, true));
    toggle_->setMinimumHeight(targetHeight + 8);
    toggle_->setToolTip(QStringLiteral("文字と背景の色・UDフォント（F2）"));
    connect(toggle_, &QPushButton::clicked, this, [this] { setOpen(!isOpen()); });
    layout->addWidget(toggle_);
    // The reading view is one step away, as the page has it beside its サポート button.
    reading_ = new QPushButton(QStringLiteral("よみやすく表示"), this);
    reading_->setObjectName(QStringLiteral("readingViewButton"));
    reading_->setMinimumHeight(targetHeight);
    reading_->setToolTip(QStringLiteral("ふりがな・大きな文字・読み上げ"));
    reading_->hide(); // until there is a view to open
    connect(reading_, &QPushButton::clicked, this, [this] {
        if (toggleReading_)
            toggleReading_();
    });
    layout->addWidget(reading_);

    choices_ = new QWidget(this);
    auto* list = new QVBoxLayout(choices_);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    auto* heading = new QLabel(QStringLiteral("文字と背景の色"), choices_);
    heading->setMinimumHeight(targetHeight - 8);
    list->addWidget(heading);
    auto* group = new QButtonGroup(this);
    for (std::size_t n = 0; n < themes_.size(); ++n) {
        // Push buttons: all of each row is its target, not the caption alone.
        auto* button = new QPushButton(QString::fromUtf8(themeCaptions[n]), choices_);
        button->setCheckable(true);
        button->setObjectName(QStringLiteral("theme-") +
                              support_names::themeName(static_cast<Theme>(n)));
        button->setMinimumHeight(targetHeight);
        // The id is the theme's value, which the click handler casts back, so themeCaptions and
        // themes_ must keep the order of Theme. The group is exclusive by default, which keeps one
        // theme checked.
        group->addButton(button, static_cast<int>(n));
        list->addWidget(button);
        themes_[n] = button;
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        SupportSettings next = settings_;
        next.theme = static_cast<Theme>(id);
        choose(next);
    });
    universal_ = new QPushButton(QStringLiteral("色覚に配慮した色"), choices_);
    universal_->setObjectName(QStringLiteral("universalColours"));
    udFace_ = new QPushButton(QStringLiteral("UDフォント"), choices_);
    udFace_->setObjectName(QStringLiteral("udFace"));
    for (QPushButton* box : {universal_, udFace_}) {
        box->setCheckable(true);
        box->setMinimumHeight(targetHeight);
        list->addSpacing(4);
        list->addWidget(box);
    }
    connect(universal_, &QPushButton::clicked, this, [this](bool on) {
        SupportSettings next = settings_;
        next.universalColours = on;
        choose(next);
    });
    connect(udFace_, &QPushButton::clicked, this, [this](bool on) {
        SupportSettings next = settings_;
        next.udFace = on;
        choose(next);
    });
    layout->addWidget(choices_);
    choices_->hide();

    // From every screen of the program.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F2), this);
    key->setContext(Qt::ApplicationShortcut);
    connect(key, &QShortcut::activated, this, [this] { setOpen(!isOpen()); });
    showChoices();
    setFixedWidth(panelWidth);
    fit();
}

// Both rectangles are kept so that fit() can place the panel again whenever its height changes.
void SupportPanel::placeBeside(const QRect& desktop, const QRect& available) {
    desktop_ = desktop;
    available_ = available;
    fit();
}

void SupportPanel::onReadingView(std::function<void()> toggle) {
    toggleReading_ = std::move(toggle);
    // An empty function hides the button again.
    reading_->setVisible(bool(toggleReading_));
    fit();
}

bool SupportPanel::isOpen() const {
    // Asks about the choices relative to the panel: isVisible() would be false whenever the panel
    // itself is hidden, even with the choices open.
    return choices_->isVisibleTo(this);
}

void SupportPanel::setOpen(bool open) {
    if (open == isOpen())
        return;
    if (open) {
        // Read before the panel is activated, or it would find the panel itself. It is null when
        // the panel already had the keyboard, and becomes null if that window is deleted; closing
        // then activates nothing.
        before_ = QApplication::activeWindow() != this ? QApplication::activeWindow() : nullptr;
        choices_->show();
        fit();
        raise();
        // Must come before activateWindow(), while the activation is still ahead.
        if (!isActiveWindow())
            keyboard_->keepNextActivation(); // also over a dialog that waits
        activateWindow();
        themes_.at(static_cast<std::size_t>(settings_.theme))->setFocus();
    } else {
        choices_->hide();
        fit();
        if (before_) {
            before_->activateWindow();
            before_->raise();
        }
    }
}

void SupportPanel::keyPressEvent(QKeyEvent* event) {
    // Escape is used up only while the choices are open; otherwise it takes QWidget's usual way.
    if (event->key() == Qt::Key_Escape && isOpen()) {
        setOpen(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

void SupportPanel::choose(const SupportSettings& settings) {
    // Stored before the call, so settings() already gives the new choice to whatever chosen_ runs.
    settings_ = settings;
    showChoices();
    chosen_(settings_);
}

void SupportPanel::showChoices() {
    // A mark before each choice in use, which every theme shows alike.
    const auto mark = [](QPushButton& button, bool on, const QString& caption) {
        // setChecked() does not emit clicked, so renewing the marks does not lead back into
        // choose(). The text is built from the bare caption each time, so marks do not pile up.
        button.setChecked(on);
        button.setText((on ? QStringLiteral("● ") : QString()) + caption);
    };
    for (std::size_t n = 0; n < themes_.size(); ++n)
        mark(*themes_[n], settings_.theme == static_cast<Theme>(n),
             QString::fromUtf8(themeCaptions[n]));
    mark(*universal_, settings_.universalColours, QStringLiteral("色覚に配慮した色"));
    mark(*udFace_, settings_.udFace, QStringLiteral("UDフォント"));
}

void SupportPanel::fit() {
    // Hidden choices take no room in the layout, so the size hint shrinks when they close.
    adjustSize();
    setFixedHeight(sizeHint().height());
    // No place is known until placeBeside() has been called.
    if (desktop_.isNull())
        return;
    // In the free area right of the screens; where there is none, over the display's right
    // edge.
    const int left = std::min(desktop_.right() + 1 + gap, available_.right() + 1 - width());
    // QRect::right() is the last pixel inside, hence each + 1. With the desktop's right at 1119
    // and the panel 140 wide, a display ending at 1919 gives min(1128, 1780) = 1128; one ending at
    // 1199 gives min(1128, 1060) = 1060, over the desktop's edge.
    move(left, desktop_.top());
}
