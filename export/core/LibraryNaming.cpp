#include "export/core/LibraryNaming.h"

#include <algorithm>

namespace echoloop::library {

namespace {

constexpr qsizetype kNameCut = 250;
constexpr qsizetype kStemCut = 250;
constexpr qsizetype kNameBytes = 250;
constexpr qsizetype kBaseLabel = 27;
constexpr qsizetype kNameLabel = 30;

// A cut between the halves of a surrogate pair would leave half a character in a file name.
QString LeftWhole(const QString& text, qsizetype count) {
    QString cut = text.left(count);
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) {
        cut.chop(1);
    }
    return cut;
}

QString LeftWholeBytes(QString text, qsizetype bytes) {
    while (text.toUtf8().size() > bytes) {
        text = LeftWhole(text, text.size() - 1);
    }
    return text;
}

// Besides the characters players and file systems treat specially, a name must not carry the
// invisible ones that change it: control characters (line breaks, tabs, terminal escapes) and the
// bidirectional controls, with which a name shows its end first and hides its real extension.
bool UnfitForFileName(QChar c) {
    static const QString kReserved = QStringLiteral(".?*\\/:><|\"");
    const char16_t u = c.unicode();
    return kReserved.contains(c) || c.category() == QChar::Other_Control || u == 0x061C || u == 0x200E ||
           u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

LibraryLocation LibraryLocationFor(const QString& mediaPath) {
    const qsizetype slash = mediaPath.lastIndexOf(u'/');
    const QString directory = mediaPath.left(slash + 1);
    const QString fileName = mediaPath.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString base = dot < 0 ? QString() : fileName.left(dot);
    const QString extension = fileName.mid(dot + 1);
    return {directory + base + u'_' + extension, base};
}

QString SentenceNumber(int k, int markCount) {
    return QString::number(k).rightJustified(markCount >= 100 ? 3 : 2, u'0');
}

QString FileNameText(const QString& text) {
    QString safe = text;
    for (QChar& c : safe) {
        if (UnfitForFileName(c)) {
            c = u' ';
        }
    }
    return safe.isEmpty() ? QStringLiteral("-") : safe;
}

SentenceNames NamesForSentence(const LibraryLocation& location, int k, int markCount, const QString& text,
                               bool lrcNaming) {
    SentenceNames names;
    names.number = SentenceNumber(k, markCount);
    if (!lrcNaming) {
        const QString name = location.base + names.number;
        names.stem = location.folder + u'/' + name;
        names.label = location.base.left(kBaseLabel) + names.number;
        return names;
    }
    const QString name = LeftWholeBytes(LeftWhole(names.number + FileNameText(text), kNameCut), kNameBytes);
    const QString path = location.folder + u'/' + name;
    // A deep folder would otherwise lose its own name to the cut and the files land beside it.
    const qsizetype keep = location.folder.size() + 1 + names.number.size();
    names.stem = LeftWhole(path, std::max(kStemCut, keep));
    names.label = LeftWhole(name, kNameLabel);
    return names;
}

QString CopyPath(const QString& stem, int copy, const char* extension) {
    return stem + QString::number(copy) + u'.' + QLatin1String(extension);
}

QString SentenceTitle(const QString& recordingTitle, const SentenceNames& names) {
    QString title = recordingTitle;
    title.remove(u' ');
    return title.isEmpty() ? names.label : title + names.number;
}

} // namespace echoloop::library
