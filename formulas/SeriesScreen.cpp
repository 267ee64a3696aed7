#include "formulas/SeriesScreen.h"

#include "platform/Fonts.h"
#include "platform/QBColor.h"

namespace {

Label* addSeriesLabel(PictureSurface& surface, const QString& name, const QRectF& rect,
                      QColor colour, double fontSize) {
    auto* label = new Label(&surface, name, {}, rect);
    label->setBackColor(Qt::white);
    label->setForeColor(colour);
    label->setCentred(true);
    label->setFont(fonts::named(fonts::pGothic, fontSize));
    return label;
}

} // namespace

SeriesScreen::SeriesScreen(Shell& shell, ScreenId id)
    : FormulaScreen(shell, id), settings_(seriesRunSettings(id)) {
    stop_ =
        addToolbarButton(QStringLiteral("Command6"), QStringLiteral("中止"), *layout().stopLeft);
    const SeriesLabelsLayout& labels = *layout().labels;
    value_ = addSeriesLabel(picture1(), QStringLiteral("Label3"), labels.value,
                            bgrColor(0x000000FF), labels.valueFontSize);
    progress_ =
        addSeriesLabel(picture1(), QStringLiteral("Label2"), labels.progress, Qt::black, 12);
    hint_ =
        addSeriesLabel(picture1(), QStringLiteral("Label1"), labels.hint, bgrColor(0x00FF0000), 12);
}

void SeriesScreen::activate() {
    stop_->setEnabled(false);
    picture1().cls();
    hint_->setCaption({});
    progress_->setCaption({});
    value_->setCaption({});
}

void SeriesScreen::beforeExplanation() {
    if (!settings_.nextEmptiesLabels)
        return;
    picture1().cls();
    progress_->setCaption({});
    value_->setCaption({});
}

void SeriesScreen::emptyLabels(const LeavingReset& reset) {
    if (reset.emptiesHint)
        hint_->setCaption({});
    if (reset.emptiesProgress)
        progress_->setCaption({});
}

void SeriesScreen::calculateClick() {}
