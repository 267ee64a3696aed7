/*
 * Tests the reader that says a page sentence by sentence, using a voice that only records.
 * RecordingVoice keeps the callback given to say() until the test calls finish(), so a test
 * decides when a sentence ends and can look at the reader in between. The fixture loads three
 * sentences in two paragraphs and collects the sentence numbers the reader reports as marked.
 */
#include "platform/sound/Voice.h"
#include "supports/ReadAloud.h"

#include <gtest/gtest.h>

namespace {

// Records what it is asked to say; the test ends each text when it likes.
class RecordingVoice final : public Voice {
public:
    bool japanese = true;
    bool kanaOnly = false;
    QStringList said;
    std::vector<double> rates;
    std::function<void()> done;
    int pauses = 0, resumes = 0, stops = 0;

    bool speaksJapanese() const override { return japanese; }
    bool readsKanaOnly() const override { return kanaOnly; }
    void say(const QString& text, double rate, std::function<void()> whenDone) override {
        said << text;
        rates.push_back(rate);
        done = std::move(whenDone);
    }
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
    void stop() override {
        ++stops;
        // A stopped text must not report its end, or finish() could still push the reader on to
        // another sentence.
        done = nullptr;
    }
    void finish() {
        // Moved out and cleared before the call, because the reader answers an ending by saying
        // the next sentence, which sets done again. Clearing it afterwards would lose that new
        // callback.
        auto ending = std::move(done);
        done = nullptr;
        ASSERT_TRUE(ending);
        ending();
    }
};

struct ReadAloudTest : testing::Test {
    // voice and marked are declared before reader, which is built with the voice's address and a
    // callback that writes to marked; they also outlive it.
    RecordingVoice voice;
    std::vector<int> marked;
    ReadAloud reader{&voice, [this](int sentence) { marked.push_back(sentence); }};
    const ReadingContent content = reading_content::contentOf(
        {QStringLiteral("一つ目です。二つ目です。"), QStringLiteral("三つ目です。")});
    void SetUp() override { reader.setContent(content); }
};

TEST_F(ReadAloudTest, ReadsEachSentenceInTurnMarkingTheOneBeingSaid) {
    reader.play();
    voice.finish();
    voice.finish();
    EXPECT_EQ(reader.sentence(), 2);
    // The third ending finds no sentence left: the reader marks -1, stops and gives the voice
    // nothing more, so done stays empty.
    voice.finish();
    EXPECT_EQ(voice.said,
              (QStringList{QStringLiteral("一つ目です。"), QStringLiteral("二つ目です。"),
                           QStringLiteral("三つ目です。")}));
    EXPECT_EQ(marked, (std::vector<int>{0, 1, 2, -1}));
    EXPECT_EQ(reader.state(), ReadAloud::State::Stopped);
    EXPECT_FALSE(voice.done);
}

TEST_F(ReadAloudTest, PauseResumeStopAndAChosenSentence) {
    reader.play(1);
    EXPECT_EQ(voice.said, QStringList{QStringLiteral("二つ目です。")});
    reader.pause();
    EXPECT_EQ(reader.state(), ReadAloud::State::Paused);
    reader.play(); // goes on where it paused, not from the start
    // One resume and still one text said: the voice went on inside the sentence and was not given
    // it again.
    EXPECT_EQ(voice.resumes, 1);
    EXPECT_EQ(voice.said.size(), 1);
    reader.stop();
    EXPECT_EQ(reader.sentence(), -1);
    EXPECT_EQ(voice.stops, 1);
    reader.play();
    EXPECT_EQ(voice.said.last(), QStringLiteral("一つ目です。"));
}

TEST_F(ReadAloudTest, TheSpeedChosenHoldsFromTheNextSentence) {
    reader.setSpeed(ReadAloud::usualSpeed);
    reader.play();
    // 99 is beyond the table and is held to its last speed. The first sentence was already handed
    // over at 1.0, so the new rate shows only in the second, after finish(); below, -3 is held to
    // 0 in the same way.
    reader.setSpeed(99);
    voice.finish();
    EXPECT_EQ(voice.rates, (std::vector<double>{1.0, ReadAloud::speeds.back()}));
    reader.setSpeed(-3);
    EXPECT_EQ(reader.speed(), 0);
}

TEST_F(ReadAloudTest, GoesOnWhenMoreOfThePageIsPrintedAndStopsWhenThePageChanges) {
    reader.play(1);
    // Sentence 1 is being said when a fourth sentence is added behind the three. What has been
    // read is unchanged, so the reading goes on.
    reader.setContent(reading_content::contentOf(
        {QStringLiteral("一つ目です。二つ目です。"), QStringLiteral("三つ目です。四つ目。")}));
    EXPECT_EQ(reader.state(), ReadAloud::State::Reading);
    reader.setContent(reading_content::contentOf({QStringLiteral("別のページです。")}));
    EXPECT_EQ(reader.state(), ReadAloud::State::Stopped);
    // One stop in all, from the change to another page; the longer page caused none.
    EXPECT_EQ(voice.stops, 1);
}

// A voice that reads kana only is given each kanji word in kana; another the text as shown.
TEST(ReadAloud, AVoiceThatReadsKanaOnlyIsGivenKana) {
    const ReadingContent content = reading_content::contentOf({QStringLiteral("円周率です。")});
    for (const bool kanaOnly : {true, false}) {
        RecordingVoice voice;
        voice.kanaOnly = kanaOnly;
        ReadAloud reader(&voice, nullptr);
        reader.setContent(content);
        reader.play();
        EXPECT_EQ(voice.said, QStringList{kanaOnly ? kanaText(QStringLiteral("円周率です。"))
                                                   : spokenText(QStringLiteral("円周率です。"))});
    }
    // Checks kanaText itself: if it gave its input back unchanged, the comparison above would
    // still pass.
    EXPECT_FALSE(kanaText(QStringLiteral("円周率です。")).contains(u'円'));
}

TEST(ReadAloud, WithoutAJapaneseVoiceNothingIsSaid) {
    RecordingVoice voice;
    voice.japanese = false;
    ReadAloud reader(&voice, nullptr);
    reader.setContent(reading_content::contentOf({QStringLiteral("文です。")}));
    EXPECT_FALSE(reader.canSpeak());
    reader.play();
    EXPECT_TRUE(voice.said.isEmpty());
    // A null voice is accepted and treated like one that cannot speak Japanese: play() leaves the
    // reader stopped.
    ReadAloud none(nullptr, nullptr);
    EXPECT_FALSE(none.canSpeak());
    none.play();
    EXPECT_EQ(none.state(), ReadAloud::State::Stopped);
}

} // namespace
