#include "settings/SettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include "engine/file/LocalFile.h"

using echoloop::engine::FileKind;
using echoloop::engine::KindOf;

namespace {
// QSettings treats '/' in a key as a group separator; the store's sections are flat.
QString PathOf(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}
// The lines of an INI text that hold a key: neither blank nor a section heading. Values never span
// lines (the writer escapes line breaks).
qsizetype KeyLines(const QByteArray& ini) {
    qsizetype count = 0;
    for (const QByteArray& line : ini.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('[')) {
            ++count;
        }
    }
    return count;
}

// Makes a rename in folder durable; a failure here leaves the new file in place, so it is not one.
void SyncFolder(const QString& folder) {
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(DefaultPath()) {}

SettingsStore::SettingsStore(const QString& iniPath) : m_path(iniPath) {
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    // Asked before QSettings opens the file: opening a FIFO waits for a writer that never comes.
    const FileKind kind = KindOf(iniPath, true);
    if (kind == FileKind::Missing || kind == FileKind::Regular) {
        m_settings.emplace(iniPath, QSettings::IniFormat);
        return;
    }
    m_readError = QCoreApplication::translate(
                      "SettingsStore", "The settings file %1 is not a regular file, so it was not read; "
                                       "the program starts with the default settings.")
                      .arg(QDir::toNativeSeparators(iniPath));
}

SettingsStore::~SettingsStore() {
    Flush();
}

QString SettingsStore::DefaultPath() {
    // GenericConfigLocation honours $XDG_CONFIG_HOME and falls back to ~/.config.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/echoloop/echoloop.ini");
}

QString SettingsStore::FilePath() const {
    return m_path;
}

QVariant SettingsStore::Value(const QString& section, const QString& key) const {
    const QString path = PathOf(section, key);
    const auto written = m_written.constFind(path);
    if (written != m_written.cend()) {
        return *written;
    }
    return m_settings ? m_settings->value(path) : QVariant();
}

void SettingsStore::SetValue(const QString& section, const QString& key, const QVariant& value) {
    m_written.insert(PathOf(section, key), value);
    m_pending = true;
}

int SettingsStore::ReadInt(const QString& section, const QString& key, int defaultValue) const {
    const QVariant value = Value(section, key);
    if (!value.isValid() || value.typeId() == QMetaType::QByteArray) {
        return defaultValue;
    }
    bool ok = false;
    const int result = value.toString().trimmed().toInt(&ok);
    return ok ? result : defaultValue;
}

QString SettingsStore::ReadString(const QString& section, const QString& key,
                                  const QString& defaultValue) const {
    const QVariant value = Value(section, key);
    if (!value.isValid() || value.typeId() == QMetaType::QByteArray) {
        return defaultValue;
    }
    // An INI value holding a comma is read back as a list; the store only ever wrote one string.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

QByteArray SettingsStore::ReadBinary(const QString& section, const QString& key) const {
    const QVariant value = Value(section, key);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void SettingsStore::WriteInt(const QString& section, const QString& key, int value) {
    SetValue(section, key, value);
}

void SettingsStore::WriteString(const QString& section, const QString& key, const QString& value) {
    SetValue(section, key, value);
}

void SettingsStore::WriteBinary(const QString& section, const QString& key, const QByteArray& value) {
    SetValue(section, key, value);
}

bool SettingsStore::Flush() {
    if (!m_pending) {
        return true;
    }
    const QString target = FileToReplace();
    if (target.isEmpty() || !WriteWhole(target)) {
        return false;
    }
    m_pending = false;
    m_flushError.clear();
    return true;
}

QString SettingsStore::FileToReplace() {
    const auto refuse = [this](const char* cause) {
        m_flushError =
            QCoreApplication::translate("SettingsStore", "Cannot write the settings to %1: %2")
                .arg(QDir::toNativeSeparators(m_path), QCoreApplication::translate("SettingsStore", cause));
        return QString();
    };
    switch (KindOf(m_path, false)) {
    case FileKind::Missing:
    case FileKind::Regular:
        return QFileInfo(m_path).absoluteFilePath();
    case FileKind::Link:
        break;
    case FileKind::Folder:
    case FileKind::Other:
        return refuse(QT_TRANSLATE_NOOP("SettingsStore", "it is not a regular file"));
    }
    // A store kept behind a link (a folder of dotfiles) is replaced where the links lead, but only
    // a regular file there: a device, FIFO or socket is not ours to replace, and a link to nothing
    // must not make folders or files wherever it happens to point.
    switch (KindOf(m_path, true)) {
    case FileKind::Regular:
        return QFileInfo(m_path).canonicalFilePath();
    case FileKind::Missing:
        return refuse(QT_TRANSLATE_NOOP("SettingsStore", "it is a link to a file that does not exist"));
    default:
        return refuse(
            QT_TRANSLATE_NOOP("SettingsStore", "it is a link to something that is not a regular file"));
    }
}

bool SettingsStore::WriteWhole(const QString& target) {
    const QFileInfo targetInfo(target);
    QDir().mkpath(targetInfo.absolutePath());
    const QString temporary =
        targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".saving");
    const auto fail = [&](const QString& cause) {
        QFile::remove(temporary);
        m_flushError = QCoreApplication::translate("SettingsStore", "Cannot write the settings to %1: %2")
                           .arg(QDir::toNativeSeparators(target), cause);
        return false;
    };

    qsizetype keys = 0;
    {
        QFile::remove(temporary);
        QSettings out(temporary, QSettings::IniFormat);
        const QStringList stored = m_settings ? m_settings->allKeys() : QStringList();
        for (const QString& key : stored) {
            out.setValue(key, m_settings->value(key));
        }
        for (auto it = m_written.cbegin(); it != m_written.cend(); ++it) {
            out.setValue(it.key(), it.value());
        }
        keys = out.allKeys().size();
        out.sync();
        if (out.status() != QSettings::NoError) {
            return fail(QCoreApplication::translate("SettingsStore", "no write access or the disk is full"));
        }
    }

    // The INI writer can lose the error of its last buffered write, so count what reached the file:
    // one line per key, the last one ended.
    QFile written(temporary);
    if (!written.open(QIODevice::ReadOnly)) {
        return fail(written.errorString());
    }
    const QByteArray bytes = written.readAll();
    if (KeyLines(bytes) != keys || (!bytes.isEmpty() && !bytes.endsWith('\n'))) {
        return fail(QCoreApplication::translate("SettingsStore", "the disk is full"));
    }
    if (fsync(written.handle()) != 0) {
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    written.close();
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    SyncFolder(targetInfo.absolutePath());
    return true;
}
