#include "marks/core/MediaExtensions.h"

#include <QCoreApplication>

namespace echoloop::marks {

QStringList MediaNamePatterns() {
    QStringList patterns;
    for (const char* extension : kMediaExtensions) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(extension));
    }
    return patterns;
}

QString MediaOpenFilter() {
    return QCoreApplication::translate("MediaExtensions", "所有支持的声音文件") + u'|' +
           MediaNamePatterns().join(u';') +
           QStringLiteral("|Mp3 files (*.mp3)|*.mp3|Wav files (*.wav)|*.wav|Dialogic ADPCM files "
                          "(*.vox)|*.vox|Ogg Vorbis files (*.ogg)|*.ogg|Window Media files "
                          "(*.wma)|*.wma|CD track (*.cda)|*.cda|");
}

} // namespace echoloop::marks
