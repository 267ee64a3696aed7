#pragma once

#include "app/ScreenRegistry.h"
#include "formulas/FormulaScreen.h"
#include "framework/AppScreen.h"
#include "framework/ScreenCatalogue.h"
#include "platform/controls/PictureSurface.h"
#include "support/FakeServices.h"
#include "support/Printers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The ten formula screens, Machin's to Euler's.
inline std::vector<ScreenId> formulaScreens() {
    std::vector<ScreenId> ids;
    for (int n = screenNumber(ScreenId::Machin); n <= screenNumber(ScreenId::Euler); ++n)
        ids.push_back(screenAt(n));
    return ids;
}

// A screen's name for traces and test names: "MatsunagaPiSquared".
inline std::string screenName(ScreenId id) {
    return screenDesign(id).name.toStdString();
}

// A fresh program with fake services, and the ways into a formula screen that a student has.
class FormulaScreenTest : public testing::Test {
protected:
    FakeServices services;
    ScreenRegistry screens{services};

    FormulaScreenTest() { screens.startUp(); }

    // Shows the screen as the formula menu does: from whichever screen is current.
    FormulaScreen& open(ScreenId id) {
        screens.switchScreen(*screens.current(), id);
        return dynamic_cast<FormulaScreen&>(screens.screen(id));
    }

    static CommandButton& button(Screen& screen, const char* name) {
        auto* b = screen.findChild<CommandButton*>(QString::fromLatin1(name));
        if (!b)
            throw std::runtime_error(std::string("no button ") + name);
        return *b;
    }

    static Label& label(Screen& screen, const char* name) {
        auto* l = screen.findChild<Label*>(QString::fromLatin1(name));
        if (!l)
            throw std::runtime_error(std::string("no label ") + name);
        return *l;
    }
};

// A surface's printed lines as text, one string a line ("" for a blank line), runs joined.
inline QStringList printedTexts(const PictureSurface& surface) {
    QStringList lines;
    for (const PrintedLine& line : surface.printedLines()) {
        QString text;
        for (const PrintedRun& run : line)
            text += run.text;
        lines << text;
    }
    return lines;
}

// How many pixels of the surface's own drawing differ from its background: printed text.
inline int inkPixels(const PictureSurface& surface) {
    const QImage image = surface.image();
    const QRgb background = surface.backColor().rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ++count;
    return count;
}
