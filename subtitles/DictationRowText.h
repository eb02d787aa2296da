#pragma once

#include "subtitles/CDictationList.h"
#include "subtitles/core/DictationCheck.h"

// How a checked dictation row shows its check: the score, then the sentence's words with the
// missed ones underlined, a wrong word struck through with the right one after it, and extra
// words struck through; colour marks them too, but never alone. The same in words for screen
// readers.
CDictationList::RowCheck DictationRowCheck(const echoloop::subtitles::DictationCheck& check);

/// The lesson's score for the status bar: "听写得分 85%（已检查 12 句，其中 3 句有错）".
QString LessonScoreText(const echoloop::subtitles::LessonScore& score);
