/*
 * Builds the name patterns and the open dialog's filter text from kMediaExtensions, so a kind
 * added there reaches the folder scan, the first entry and the groups, while the one-by-one
 * entries are fixed text.
 */
#include "marks/core/MediaExtensions.h"

#include <iterator>

#include <QCoreApplication>

namespace echoloop::marks {

namespace {

// The range excludes end: (0, kAudioKinds) gives 13 patterns, "*.mp2" to "*.opus", and the rest
// are the five film ones.
QStringList PatternsOf(int first, int end) {
    QStringList patterns;
    for (int i = first; i < end; ++i) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(kMediaExtensions[i]));
    }
    return patterns;
}

// "Name (*.a;*.b)|*.a;*.b"
QString Group(const QString& name, const QStringList& patterns) {
    const QString joined = patterns.join(u';');
    // Both values go in with one arg call, so a "%2" inside a translated name stays plain text.
    return QStringLiteral("%1 (%2)|%2|").arg(name, joined);
}

} // namespace

QStringList MediaNamePatterns() {
    return PatternsOf(0, int(std::size(kMediaExtensions)));
}

QString MediaOpenFilter() {
    return QCoreApplication::translate("MediaExtensions", "所有支持的声音文件") + u'|' +
           MediaNamePatterns().join(u';') +
           QStringLiteral("|Mp3 files (*.mp3)|*.mp3|Wav files (*.wav)|*.wav|Dialogic ADPCM files "
                          "(*.vox)|*.vox|Ogg Vorbis files (*.ogg)|*.ogg|Window Media files "
                          "(*.wma)|*.wma|CD track (*.cda)|*.cda|") +
           Group(QCoreApplication::translate("MediaExtensions", "声音文件"), PatternsOf(0, kAudioKinds)) +
           Group(QCoreApplication::translate("MediaExtensions", "视频文件"),
                 PatternsOf(kAudioKinds, int(std::size(kMediaExtensions))));
}

} // namespace echoloop::marks
