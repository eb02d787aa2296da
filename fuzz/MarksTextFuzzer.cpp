// A marks file's bytes through everything that reads them when a recording is opened: encoding
// detection, the LRC reader and the conversion to marks; then the save path, whose Unicode form
// must give the same text back, or a learner's texts would be lost on the next open.
#include <cstdlib>

#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "subtitles/core/LrcCodec.h"

namespace {

constexpr int64_t kRate = 22050;
constexpr uint32_t kLength = 10 * 60 * kRate;

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace echoloop::marks;
    const QString text = DecodeMarksBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QVector<CLyric> lyrics;
    QString header;
    bool hasLyrics = true;
    ReadLrcText(text, lyrics, header, hasLyrics);
    Check(hasLyrics == !lyrics.isEmpty());
    for (qsizetype i = 1; i < lyrics.size(); ++i) {
        Check(lyrics[i - 1].m_time < lyrics[i].m_time);
    }

    uint32_t marks[kMaxMarks + 1];
    marks[kMaxMarks] = 0xFEEDFACE;
    const int count = MarksFromLyrics(
        lyrics, kLength, [](int64_t ms) { return ms * kRate / 1000; }, marks, kMaxMarks);
    Check(count >= 0 && count <= kMaxMarks && marks[kMaxMarks] == 0xFEEDFACE);
    for (int i = 1; i < count; ++i) {
        Check(marks[i - 1] < marks[i]);
    }

    const QString saved = MarksFileText(header, lyrics);
    Check(DecodeMarksBytes(EncodeMarksText(saved, true)) == saved);
    return 0;
}
