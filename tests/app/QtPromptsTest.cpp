/*
 * Covers the conversion of bar-separated file filters into Qt name filters, and the answers the
 * modal question boxes give to keys, closing and clicks. A question blocks its caller in a nested
 * event loop, so the tests queue a zero-delay timer first; it fires inside that loop and acts on
 * the active modal widget.
 */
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
    // Labels and patterns alternate between bars, and semicolons become spaces. Patterns already
    // shown in the label's parentheses are not added twice; otherwise they are appended, as "MP3"
    // becomes "MP3 (*.mp3)". A missing final bar is accepted.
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
        // sendEvent delivers synchronously, so visibility can be checked on the next line.
        QApplication::sendEvent(box, &escape);
        seen << (box->isVisible() ? "open after Escape" : "closed by Escape");
        box->close();
        seen << (box->isVisible() ? "open after close" : "closed by close");
        // The click ends the nested loop; until then AskYesNo cannot return.
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(prompts.AskYesNo("要保存断点和文本吗？"));
    EXPECT_EQ(seen, (QStringList{"open after Escape", "open after close"}));
}

// Enter answers with the default button: Yes for a plain question, No before work is thrown away.
TEST(QtPrompts, EnterKeepsTheWorkWhenAskedBeforeItIsThrownAway) {
    echoloop::test::EnsureQtApp();
    QtPrompts prompts;
    // Each timer fires once, so this must be called again before every question.
    const auto pressEnterSoon = [] {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
        });
    };
    pressEnterSoon();
    EXPECT_TRUE(prompts.AskYesNo("要保存断点和文本吗？"));
    pressEnterSoon();
    EXPECT_FALSE(prompts.Confirm("重新断句吗？"));
}

} // namespace
