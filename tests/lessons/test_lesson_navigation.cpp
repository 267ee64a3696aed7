// The three lessons clicked through: after every click the page number, the runs on the
// surface, the cues, beeps and dialogs, and the screen shown.
#include "app/AppScreen.h"
#include "app/ScreenRegistry.h"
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
    Next,   // Command2
    Back,   // Command3
    Menu,   // Command4
    ExitNo, // Command1, the dialog answered No
    Enter,  // the lesson's button on the menu shown (through the formula menu for Form5)
};

struct Click {
    Press press;
    int page;           // pageNumber afterwards
    int surface;        // the step whose screenful Picture1 shows; 0: blank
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
std::vector<Click> pageTurns(int first, int last, const char* form) {
    std::vector<Click> clicks;
    for (int k = first; k <= last; ++k)
        clicks.push_back({Press::Next, k, k, {}, form});
    return clicks;
}

std::vector<Click> join(std::initializer_list<std::vector<Click>> parts) {
    std::vector<Click> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const QString f2music = QStringLiteral("Form2 Music @Form2");

const Sequence form3Paging{
    "Form3Paging",
    ScreenId::Form3,
    join({
        pageTurns(1, 3, "Form3"),
        {
            // Back turns back one page, with the cue, printed as Next printed it.
            {Press::Back, 2, 2, {"Form3 Button @Form3"}, "Form3"},
            {Press::Back, 1, 1, {"Form3 Button @Form3"}, "Form3"},
            // Below page 1: the cue, then the beep, then the main menu.
            {Press::Back, 0, 0, {"Form3 Button @Form3", "beep @Form3", f2music}, "Form2"},
            {Press::Enter, 0, 0, {"Form2 Button @Form2"}, "Form3"},
            // Back on the blank screen right after arrival.
            {Press::Back, 0, 0, {"Form3 Button @Form3", "beep @Form3", f2music}, "Form2"},
            {Press::Enter, 0, 0, {"Form2 Button @Form2"}, "Form3"},
        },
        pageTurns(1, 4, "Form3"),
        {
            // Menu on page 4: the next visit is blank and Next shows page 1.
            {Press::Menu, 0, 0, {"Form3 Button @Form3", f2music}, "Form2"},
            {Press::Enter, 0, 0, {"Form2 Button @Form2"}, "Form3"},
        },
        pageTurns(1, 7, "Form3"),
        {
            // Exit answered No changes nothing but starts the music here.
            {Press::ExitNo,
             7,
             7,
             {"Form3 Exit @Form3", "msgbox @Form3", "Form3 Music @Form3"},
             "Form3"},
            {Press::Back, 6, 6, {"Form3 Button @Form3"}, "Form3"},
            {Press::Next, 7, 7, {}, "Form3"},
            // Next past page 7 prints nothing, plays the cue and leaves.
            {Press::Next, 0, 0, {"Form3 Button @Form3", f2music}, "Form2"},
            {Press::Enter, 0, 0, {"Form2 Button @Form2"}, "Form3"},
            {Press::Next, 1, 1, {}, "Form3"},
        },
    }),
};

const Sequence form4Paging{
    "Form4Paging",
    ScreenId::Form4,
    join({
        {
            // Back is enabled on the first arrival and leaves with the cue, without a beep.
            {Press::Back, 0, 0, {"Form4 Button @Form4", f2music}, "Form2"},
            {Press::Enter, 0, 0, {"Form2 Button @Form2"}, "Form4"},
        },
        pageTurns(1, 8, "Form4"),
        {
            // Back on the first screenful leaves.
            {Press::Back, 0, 0, {"Form4 Button @Form4", f2music}, "Form2"},
            {Press::Enter, 0, 0, {"Form2 Button @Form2"}, "Form4"},
        },
        pageTurns(1, 9, "Form4"),
        {
            // Back on the second screenful blanks the screen and disables itself, silently.
            {Press::Back, 0, 0, {}, "Form4", false},
            {Press::Back, 0, 0, {}, "Form4", false},
            // The disabled Back survives a visit to the menu.
            {Press::Menu, 0, 0, {"Form4 Button @Form4", f2music}, "Form2", false},
            {Press::Enter, 0, 0, {"Form2 Button @Form2"}, "Form4", false},
            // Next prints step 1 and enables Back.
            {Press::Next, 1, 1, {}, "Form4", true},
        },
        pageTurns(2, 12, "Form4"),
        {
            {Press::Back, 0, 0, {}, "Form4", false},
            {Press::Next, 1, 1, {}, "Form4", true},
        },
        pageTurns(2, 15, "Form4"),
        {
            {Press::ExitNo,
             15,
             15,
             {"Form4 Exit @Form4", "msgbox @Form4", "Form4 Music @Form4"},
             "Form4"},
            // Next past step 15 leaves for the main menu with the cue.
            {Press::Next, 0, 0, {"Form4 Button @Form4", f2music}, "Form2"},
            {Press::Enter, 0, 0, {"Form2 Button @Form2"}, "Form4"},
            {Press::Next, 1, 1, {}, "Form4"},
            // Menu from the first screenful keeps Back enabled.
            {Press::Menu, 0, 0, {"Form4 Button @Form4", f2music}, "Form2", true},
        },
    }),
};

const Sequence form5Paging{
    "Form5Paging",
    ScreenId::Form5,
    join({
        pageTurns(1, 7, "Form5"),
        {
            // Back from any step: the cue, and the blank start on the same screen.
            {Press::Back, 0, 0, {"Form5 Button @Form5"}, "Form5"},
            {Press::Next, 1, 1, {}, "Form5"},
            {Press::Back, 0, 0, {"Form5 Button @Form5"}, "Form5"},
            // Back on the blank screen: the cue, the beep, then the formula menu.
            {Press::Back, 0, 0, {"Form5 Button @Form5", "beep @Form5"}, "Form7"},
            {Press::Enter, 0, 0, {"Form7 Button @Form7"}, "Form5"},
            {Press::Back, 0, 0, {"Form5 Button @Form5", "beep @Form5"}, "Form7"},
            {Press::Enter, 0, 0, {"Form7 Button @Form7"}, "Form5"},
        },
        pageTurns(1, 15, "Form5"),
        {
            {Press::ExitNo,
             15,
             15,
             {"Form5 Exit @Form5", "msgbox @Form5", "Form5 Music @Form5"},
             "Form5"},
            // Next past step 15 leaves for the formula menu.
            {Press::Next, 0, 0, {"Form5 Button @Form5"}, "Form7"},
            {Press::Enter, 0, 0, {"Form7 Button @Form7"}, "Form5"},
        },
        pageTurns(1, 4, "Form5"),
        {
            // Menu leads to the main menu, not the formula menu.
            {Press::Menu, 0, 0, {"Form5 Button @Form5", f2music}, "Form2"},
            {Press::Enter, 0, 0, {"Form2 Button @Form2", "Form7 Button @Form7"}, "Form5"},
            {Press::Next, 1, 1, {}, "Form5"},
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
            GetParam().lesson == ScreenId::Form5 ? ScreenId::Form7 : ScreenId::Form2;
        registry.switchScreen(registry.screen(ScreenId::Form1), menu);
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
        if (lesson == ScreenId::Form5) {
            if (registry.current()->id() == ScreenId::Form2)
                click(ScreenId::Form2, "Command4");
            click(ScreenId::Form7, "Command1");
        } else {
            click(ScreenId::Form2, lesson == ScreenId::Form3 ? "Command1" : "Command3");
        }
    }

    void press(Press p) {
        const ScreenId lesson = GetParam().lesson;
        switch (p) {
        case Press::Next:
            return click(lesson, "Command2");
        case Press::Back:
            return click(lesson, "Command3");
        case Press::Menu:
            return click(lesson, "Command4");
        case Press::ExitNo:
            services.msgBoxAnswers.push_back(msgBoxNo);
            return click(lesson, "Command1");
        case Press::Enter:
            return enter();
        }
    }

    FakeServices services;
    ScreenRegistry registry{services};
};

TEST_P(LessonNavigation, EveryClick) {
    const Sequence& sequence = GetParam();
    const QString form = nameOf(sequence.lesson);
    const std::map<int, QStringList> surfaces = expectedSurfaces(form.toLower());
    ASSERT_FALSE(surfaces.empty()) << "no expected surfaces for " << form.toStdString();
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
                         testing::Values(form3Paging, form4Paging, form5Paging),
                         [](const testing::TestParamInfo<Sequence>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
