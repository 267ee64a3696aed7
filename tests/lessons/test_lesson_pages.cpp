// The shape of the three lessons' tables: which steps clear, set the size or enable Back,
// the colours used, how each lesson opens and closes, and how many lines each screenful holds.
#include "lessons/LessonPages.h"

#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct Shape {
    const char* name;
    const Lesson& (*steps)();
    std::vector<int> clearing; // the steps that clear the surface
    std::vector<int>
        screenfuls; // lines on the surface at each step before a clearing one and at the end
};

int lineCount(const PageStep& step) {
    int lines = 0;
    for (const TextRun& run : step.runs)
        lines += run.endsLine ? 1 : 0;
    return lines;
}

class LessonPages : public testing::TestWithParam<Shape> {};

TEST_P(LessonPages, HaveTheirShape) {
    const Shape& shape = GetParam();
    const Lesson& lesson = shape.steps();
    ASSERT_FALSE(lesson.empty());

    std::vector<int> clearing;
    std::vector<int> screenfuls;
    int lines = 0;
    for (std::size_t i = 0; i < lesson.size(); ++i) {
        const PageStep& step = lesson[i];
        const int k = static_cast<int>(i) + 1;
        SCOPED_TRACE(testing::Message() << shape.name << " step " << k);
        if (step.clear) {
            clearing.push_back(k);
            if (k > 1)
                screenfuls.push_back(lines);
            lines = 0;
        }
        lines += lineCount(step);
        // Only step 1 sets the size, to 11 points.
        EXPECT_EQ(step.fontSize, k == 1 ? std::optional<double>(11) : std::nullopt);
        ASSERT_FALSE(step.runs.empty());
        // Every step ends its last line, and adds a blank line before its text.
        EXPECT_TRUE(step.runs.back().endsLine);
        EXPECT_TRUE(step.runs.front().text.isEmpty() && step.runs.front().endsLine);
        for (const TextRun& run : step.runs) {
            EXPECT_TRUE(run.colour == 0 || run.colour == 12 || run.colour == 2) << run.colour;
            EXPECT_TRUE(!run.text.isEmpty() || run.endsLine) << "an empty run inside a line";
            // Green is the closing hint of the last step only.
            if (run.colour == 2) {
                EXPECT_EQ(k, static_cast<int>(lesson.size()));
            }
        }
    }
    screenfuls.push_back(lines);
    EXPECT_EQ(clearing, shape.clearing);
    EXPECT_EQ(screenfuls, shape.screenfuls);

    // The last step closes with two blank lines and the green hint.
    const std::vector<TextRun>& last = lesson.back().runs;
    ASSERT_GE(last.size(), 3u);
    EXPECT_EQ(last[last.size() - 1].colour, 2);
    EXPECT_TRUE(last[last.size() - 1].text.startsWith(u"　"));
    EXPECT_TRUE(last[last.size() - 1].text.contains(u"［次へ］をクリックすると"));
    EXPECT_TRUE(last[last.size() - 2].text.isEmpty());
    EXPECT_TRUE(last[last.size() - 3].text.isEmpty());
}

TEST(LessonPages, OnlyThePeriodTwoLessonEnablesBackAtStepOne) {
    for (const Lesson* lesson : {&firstPeriodPages(), &secondPeriodPages(), &thirdPeriodPages()})
        for (std::size_t i = 0; i < lesson->size(); ++i) {
            const bool enables = lesson == &secondPeriodPages() && i == 0;
            EXPECT_EQ((*lesson)[i].enableButton.toString(),
                      enables ? QStringLiteral("backButton") : QString());
        }
}

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, LessonPages,
    testing::Values(
        Shape{"FirstPeriod", &firstPeriodPages, {1, 2, 3, 4, 5, 6, 7}, {6, 3, 5, 4, 4, 7, 8}},
        Shape{"SecondPeriod", &secondPeriodPages, {1, 9}, {19, 18}},
        Shape{"ThirdPeriod", &thirdPeriodPages, {1, 3, 10, 12}, {10, 21, 5, 13}}),
    [](const testing::TestParamInfo<Shape>& param) { return std::string(param.param.name); });

} // namespace
