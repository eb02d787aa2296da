#include "app/QtPrompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/QtApp.h"

namespace {

TEST(QtPrompts, FilterPairsBecomeQtNameFiltersShowingEachPatternOnce) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"音频文件 (*.mp3;*.wav)|*.mp3;*.wav|所有文件 (*.*)|*.*||",
         {"音频文件 (*.mp3 *.wav)", "所有文件 (*.*)"}},
        {"Mp3 files (*.mp3)|*.mp3|CD track (*.cda)|*.cda|", {"Mp3 files (*.mp3)", "CD track (*.cda)"}},
        {"MP3|*.mp3|", {"MP3 (*.mp3)"}},
        {"Wave|*.wav; *.WAV", {"Wave (*.wav *.WAV)"}},
        {"Speech (mono)|*.wav|", {"Speech (mono) (*.wav)"}}, // parentheses that are not its patterns
        {"Old (*.mp2)|*.mp3|", {"Old (*.mp2) (*.mp3)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtPrompts::QtFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
    }
}

// Escape and the window's close button reach the question box; only a click on a button answers.
TEST(QtPrompts, EscapeAndTheCloseButtonNeverAnswerNo) {
    echoloop::test::EnsureQtApp();
    QtPrompts prompts;
    QStringList seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
        seen << (box->isVisible() ? "open after Escape" : "closed by Escape");
        box->close();
        seen << (box->isVisible() ? "open after close" : "closed by close");
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(prompts.AskYesNo("要保存断点和文本吗？"));
    EXPECT_EQ(seen, (QStringList{"open after Escape", "open after close"}));
}

// A question whose Yes deletes files answers No to Enter; the others keep Yes.
TEST(QtPrompts, AQuestionCanDefaultToNo) {
    echoloop::test::EnsureQtApp();
    QtPrompts prompts;
    QList<bool> noIsDefault;
    const auto answerNo = [&noIsDefault] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        noIsDefault << (box->defaultButton() == box->button(QMessageBox::No));
        box->button(QMessageBox::No)->click();
    };
    QTimer::singleShot(0, answerNo);
    EXPECT_FALSE(prompts.AskYesNo("要删除这些句库文件吗？", {}, IPrompts::Default::No));
    QTimer::singleShot(0, answerNo);
    EXPECT_FALSE(prompts.AskYesNo("要保存断点和文本吗？"));
    EXPECT_EQ(noIsDefault, (QList<bool>{true, false}));
}

} // namespace
