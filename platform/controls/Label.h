#pragma once

#include "platform/text/CharacterLayouts.h"
#include "platform/text/LineChange.h"

#include <QLabel>
#include <QRectF>

#include <optional>

// A text label: plain text (never markup), its own colours, font, alignment and border.
//
// A run changes a label's text at every step, far more often than the display shows a frame;
// the label repaints once a frame, and then only the characters that changed since its last
// paint where the rest of the text stays in place. It draws its text from layouts made once
// per character, pixel for pixel as QLabel would draw it, and leaves the texts and settings
// that need Qt's layout of the whole text to QLabel.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption, const QRectF& designRect);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);
    void setCentred(bool centred);
    void setBorder(bool border);
    bool hasBorder() const { return border_; }
    // Whether the text as it stands is drawn character by character (else QLabel draws it).
    bool drawnByCharacter() { return lineOrigin().has_value(); }
    // How many characters it has drawn as copies of pictures of them (see CharacterLayouts).
    std::size_t charactersCopied() { return characters().charactersCopied(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks for the repaint of what changed since the text was last painted.
    void repaintChanges();
    // What is to be painted again of what changed since the text was last painted, which
    // from then on counts as painted.
    QRect takeChangedArea();
    // What of the text changed, as the label places it.
    LineChange lineChange();
    // The layouts of the characters in the label's font.
    CharacterLayouts& characters();
    // Lays the text out character by character into `line_` and gives where its top-left
    // is, as QLabel would place it; nothing when the text is QLabel's to draw.
    std::optional<QPointF> lineOrigin();
    // The label fills its background itself where the background is opaque.
    void fillOwnBackground();
    // Whether the label's style draws a label's text as Qt's text.
    bool styleDrawsPlainText();

    bool border_ = false;
    QString painted_;                 // the text as last painted
    bool paintedByCharacter_ = false; // and whether it was drawn character by character
    bool changed_ = false;            // the text changed since then
    std::optional<CharacterLayouts> characters_;
    QFont charactersFrom_; // the label's font the layouts were made for
    int charactersDpi_ = 0;
    const QStyle* checkedStyle_ = nullptr;
    bool plainTextStyle_ = false;
    CharacterLayouts::Line line_; // kept to spare allocations
    int charactersMade_ = 0;      // the layouts made so far, counted to tell them apart
    QString laidOut_;             // the text in line_, with the layouts it was laid out by
    int laidOutFor_ = -1;
    bool laidOutWhole_ = false; // and whether it was laid out character by character
};
