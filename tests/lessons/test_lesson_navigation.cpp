// The three lessons clicked through: after every click the page number, the runs on the
// surface, the cues, beeps and dialogs, and the screen shown.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "lessons/LessonScreen.h"
#include "lessons/LessonSupport.h"
#include "support/FakeServices.h"
#include "support/SurfaceText.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace lessontest;

namespace {

enum class Press {
    Next,   // nextButton
    Back,   // backButton
    Menu,   // menuButton
    ExitNo, // exitButton, the dialog answered No
    Enter,  // the lesson's button on the menu shown (through the formula menu for
            // ThirdPeriodIntroduction)
};

struct Click {
    Press press;
    int page;           // pageNumber afterwards
    int surface;        // the step whose screenful the page surface shows; 0: blank
    QStringList events; // cues, beeps and dialogs of this click, in order
    const char* shown;  // the visible screen afterwards
    bool backEnabled = true;
};

struct Sequence {
    const char* name;
    ScreenId lesson;
    std::vector<Click> clicks;
};

// Next from step first - 1 to last, each printing its step without a sound.
std::vector<Click> pageTurns(int first, int last, const char* lesson) {
    std::vector<Click> clicks;
    for (int k = first; k <= last; ++k)
        clicks.push_back({Press::Next, k, k, {}, lesson});
    return clicks;
}

std::vector<Click> join(std::initializer_list<std::vector<Click>> parts) {
    std::vector<Click> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const QString menuMusic = QStringLiteral("MainMenu Music @MainMenu");

const Sequence firstPeriodPaging{
    "FirstPeriodPaging",
    ScreenId::FirstPeriod,
    join({
        pageTurns(1, 3, "FirstPeriod"),
        {
            // Back turns back one page, with the cue, printed as Next printed it.
            {Press::Back, 2, 2, {"FirstPeriod Button @FirstPeriod"}, "FirstPeriod"},
            {Press::Back, 1, 1, {"FirstPeriod Button @FirstPeriod"}, "FirstPeriod"},
            // Below page 1: the cue, then the beep, then the main menu.
            {Press::Back,
             0,
             0,
             {"FirstPeriod Button @FirstPeriod", "beep @FirstPeriod", menuMusic},
             "MainMenu"},
            {Press::Enter, 0, 0, {"MainMenu Button @MainMenu"}, "FirstPeriod"},
            // Back on the blank screen right after arrival.
            {Press::Back,
             0,
             0,
             {"FirstPeriod Button @FirstPeriod", "beep @FirstPeriod", menuMusic},
             "MainMenu"},
            {Press::Enter, 0, 0, {"MainMenu Button @MainMenu"}, "FirstPeriod"},
        },
        pageTurns(1, 4, "FirstPeriod"),
        {
            // Menu on page 4: the next visit is blank and Next shows page 1.
            {Press::Menu, 0, 0, {"FirstPeriod Button @FirstPeriod", menuMusic}, "MainMenu"},
            {Press::Enter, 0, 0, {"MainMenu Button @MainMenu"}, "FirstPeriod"},
        },
        pageTurns(1, 7, "FirstPeriod"),
        {
            // Exit answered No changes nothing but starts the music here.
            {Press::ExitNo,
             7,
             7,
             {"FirstPeriod Exit @FirstPeriod", "msgbox @FirstPeriod",
              "FirstPeriod Music @FirstPeriod"},
             "FirstPeriod"},
            {Press::Back, 6, 6, {"FirstPeriod Button @FirstPeriod"}, "FirstPeriod"},
            {Press::Next, 7, 7, {}, "FirstPeriod"},
            // Next past page 7 prints nothing, plays the cue and leaves.
            {Press::Next, 0, 0, {"FirstPeriod Button @FirstPeriod", menuMusic}, "MainMenu"},
            {Press::Enter, 0, 0, {"MainMenu Button @MainMenu"}, "FirstPeriod"},
            {Press::Next, 1, 1, {}, "FirstPeriod"},
        },
    }),
};

const Sequence secondPeriodPaging{
    "SecondPeriodPaging",
    ScreenId::SecondPeriod,
    join({
        {
            // Back is enabled on the first arrival and leaves with the cue, without a beep.
            {Press::Back, 0, 0, {"SecondPeriod Button @SecondPeriod", menuMusic}, "MainMenu"},
            {Press::Enter, 0, 0, {"MainMenu Button @MainMenu"}, "SecondPeriod"},
        },
        pageTurns(1, 8, "SecondPeriod"),
        {
            // Back on the first screenful leaves.
            {Press::Back, 0, 0, {"SecondPeriod Button @SecondPeriod", menuMusic}, "MainMenu"},
            {Press::Enter, 0, 0, {"MainMenu Button @MainMenu"}, "SecondPeriod"},
        },
        pageTurns(1, 9, "SecondPeriod"),
        {
            // Back on the second screenful blanks the screen and disables itself, silently.
            {Press::Back, 0, 0, {}, "SecondPeriod", false},
            {Press::Back, 0, 0, {}, "SecondPeriod", false},
            // The disabled Back survives a visit to the menu.
            {Press::Menu,
             0,
             0,
             {"SecondPeriod Button @SecondPeriod", menuMusic},
             "MainMenu",
             false},
            {Press::Enter, 0, 0, {"MainMenu Button @MainMenu"}, "SecondPeriod", false},
            // Next prints step 1 and enables Back.
            {Press::Next, 1, 1, {}, "SecondPeriod", true},
        },
        pageTurns(2, 12, "SecondPeriod"),
        {
            {Press::Back, 0, 0, {}, "SecondPeriod", false},
            {Press::Next, 1, 1, {}, "SecondPeriod", true},
        },
        pageTurns(2, 15, "SecondPeriod"),
        {
            {Press::ExitNo,
             15,
             15,
             {"SecondPeriod Exit @SecondPeriod", "msgbox @SecondPeriod",
              "SecondPeriod Music @SecondPeriod"},
             "SecondPeriod"},
            // Next past step 15 leaves for the main menu with the cue.
            {Press::Next, 0, 0, {"SecondPeriod Button @SecondPeriod", menuMusic}, "MainMenu"},
            {Press::Enter, 0, 0, {"MainMenu Button @MainMenu"}, "SecondPeriod"},
            {Press::Next, 1, 1, {}, "SecondPeriod"},
            // Menu from the first screenful keeps Back enabled.
            {Press::Menu, 0, 0, {"SecondPeriod Button @SecondPeriod", menuMusic}, "MainMenu", true},
        },
    }),
};

const Sequence thirdPeriodPaging{
    "ThirdPeriodPaging",
    ScreenId::ThirdPeriod,
    join({
        pageTurns(1, 7, "ThirdPeriod"),
        {
            // Back from any step: the cue, and the blank start on the same screen.
            {Press::Back, 0, 0, {"ThirdPeriod Button @ThirdPeriod"}, "ThirdPeriod"},
            {Press::Next, 1, 1, {}, "ThirdPeriod"},
            {Press::Back, 0, 0, {"ThirdPeriod Button @ThirdPeriod"}, "ThirdPeriod"},
            // Back on the blank screen: the cue, the beep, then the formula menu.
            {Press::Back,
             0,
             0,
             {"ThirdPeriod Button @ThirdPeriod", "beep @ThirdPeriod"},
             "FormulaMenu"},
            {Press::Enter, 0, 0, {"FormulaMenu Button @FormulaMenu"}, "ThirdPeriod"},
            {Press::Back,
             0,
             0,
             {"ThirdPeriod Button @ThirdPeriod", "beep @ThirdPeriod"},
             "FormulaMenu"},
            {Press::Enter, 0, 0, {"FormulaMenu Button @FormulaMenu"}, "ThirdPeriod"},
        },
        pageTurns(1, 15, "ThirdPeriod"),
        {
            {Press::ExitNo,
             15,
             15,
             {"ThirdPeriod Exit @ThirdPeriod", "msgbox @ThirdPeriod",
              "ThirdPeriod Music @ThirdPeriod"},
             "ThirdPeriod"},
            // Next past step 15 leaves for the formula menu.
            {Press::Next, 0, 0, {"ThirdPeriod Button @ThirdPeriod"}, "FormulaMenu"},
            {Press::Enter, 0, 0, {"FormulaMenu Button @FormulaMenu"}, "ThirdPeriod"},
        },
        pageTurns(1, 4, "ThirdPeriod"),
        {
            // Menu leads to the main menu, not the formula menu.
            {Press::Menu, 0, 0, {"ThirdPeriod Button @ThirdPeriod", menuMusic}, "MainMenu"},
            {Press::Enter,
             0,
             0,
             {"MainMenu Button @MainMenu", "FormulaMenu Button @FormulaMenu"},
             "ThirdPeriod"},
            {Press::Next, 1, 1, {}, "ThirdPeriod"},
        },
    }),
};

// One entry per line, for readable failures.
std::string text(const QStringList& lines) {
    return lines.join(u'\n').toStdString();
}

const char* pressName(Press press) {
    switch (press) {
    case Press::Next:
        return "Next";
    case Press::Back:
        return "Back";
    case Press::Menu:
        return "Menu";
    case Press::ExitNo:
        return "Exit, No";
    case Press::Enter:
        return "Enter";
    }
    return "?";
}

class LessonNavigation : public testing::TestWithParam<Sequence> {
protected:
    void SetUp() override {
        registry.startUp();
        // To the menu that leads to the lesson, then in.
        const ScreenId menu =
            GetParam().lesson == ScreenId::ThirdPeriod ? ScreenId::FormulaMenu : ScreenId::MainMenu;
        registry.switchScreen(registry.screen(ScreenId::Title), menu);
        enter();
        services.clearLog();
    }

    void TearDown() override {
        for (int n = 1; n <= screenCount; ++n)
            if (AppScreen* s = registry.existing(screenAt(n)))
                s->hide();
    }

    // Clicks a button of the screen shown, as the student does: a disabled one does nothing.
    void click(ScreenId on, const char* button) {
        AppScreen* screen = registry.current();
        ASSERT_TRUE(screen != nullptr);
        ASSERT_EQ(screen->id(), on) << "clicking " << button;
        auto* b = screen->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b != nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void enter() {
        const ScreenId lesson = GetParam().lesson;
        if (lesson == ScreenId::ThirdPeriod) {
            if (registry.current()->id() == ScreenId::MainMenu)
                click(ScreenId::MainMenu, "thirdPeriodButton");
            click(ScreenId::FormulaMenu, "introductionButton");
        } else {
            click(ScreenId::MainMenu,
                  lesson == ScreenId::FirstPeriod ? "firstPeriodButton" : "secondPeriodButton");
        }
    }

    void press(Press p) {
        const ScreenId lesson = GetParam().lesson;
        switch (p) {
        case Press::Next:
            return click(lesson, "nextButton");
        case Press::Back:
            return click(lesson, "backButton");
        case Press::Menu:
            return click(lesson, "menuButton");
        case Press::ExitNo:
            services.msgBoxAnswers.push_back(msgBoxNo);
            return click(lesson, "exitButton");
        case Press::Enter:
            return enter();
        }
    }

    FakeServices services;
    ScreenRegistry registry{services};
};

TEST_P(LessonNavigation, EveryClick) {
    const Sequence& sequence = GetParam();
    const std::map<int, QStringList> surfaces = expectedSurfaces(sequence.lesson);
    ASSERT_FALSE(surfaces.empty())
        << "no expected surfaces for " << nameOf(sequence.lesson).toStdString();
    auto& lesson = static_cast<LessonScreen&>(registry.screen(sequence.lesson));

    int number = 0;
    for (const Click& c : sequence.clicks) {
        ++number;
        SCOPED_TRACE(testing::Message() << "click " << number << ": " << pressName(c.press));
        services.clearLog();
        press(c.press);
        if (HasFatalFailure())
            return;

        EXPECT_EQ(lesson.pageNumber(), c.page);
        const QStringList expected = c.surface == 0 ? QStringList() : surfaces.at(c.surface);
        EXPECT_EQ(text(surfaceText(lesson.picture())), text(expected));
        for (const PrintedLine& line : lesson.picture().printedLines())
            for (const PrintedRun& run : line)
                EXPECT_EQ(run.fontSize, 11.0) << run.text.toStdString();
        if (c.surface == 0) {
            // Nothing left of an earlier page, in the drawing either.
            QImage blank(lesson.picture().image());
            blank.fill(Qt::white);
            EXPECT_TRUE(lesson.picture().image() == blank) << "the surface is not blank";
        }
        EXPECT_EQ(text(soundsAndDialogs(services)), text(c.events));
        EXPECT_EQ(text(visibleScreens()), c.shown);
        EXPECT_EQ(lesson.backButton().isEnabled(), c.backEnabled);
    }
}

void PrintTo(const Sequence& sequence, std::ostream* out) {
    *out << sequence.name;
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonNavigation,
                         testing::Values(firstPeriodPaging, secondPeriodPaging, thirdPeriodPaging),
                         [](const testing::TestParamInfo<Sequence>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
