#include "app/QtPrompts.h"

#include <gtest/gtest.h>

namespace {

TEST(QtPrompts, FilterPairsBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"音频文件 (*.mp3;*.wav)|*.mp3;*.wav|所有文件 (*.*)|*.*||",
         {"音频文件 (*.mp3;*.wav) (*.mp3 *.wav)", "所有文件 (*.*) (*.*)"}},
        {"MP3|*.mp3|", {"MP3 (*.mp3)"}},
        {"Wave|*.wav; *.WAV", {"Wave (*.wav *.WAV)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtPrompts::QtFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
    }
}

} // namespace
