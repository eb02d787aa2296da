#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// QSettings treats '/' in a key as a group separator; the store's sections are flat.
QString PathOf(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}
} // namespace

SettingsStore::SettingsStore() : SettingsStore(DefaultPath()) {}

SettingsStore::SettingsStore(const QString& iniPath) : m_settings(iniPath, QSettings::IniFormat) {
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
}

SettingsStore::~SettingsStore() {
    m_settings.sync();
}

QString SettingsStore::DefaultPath() {
    // GenericConfigLocation honours $XDG_CONFIG_HOME and falls back to ~/.config.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/echoloop/echoloop.ini");
}

QString SettingsStore::FilePath() const {
    return m_settings.fileName();
}

QVariant SettingsStore::Value(const QString& section, const QString& key) const {
    return m_settings.value(PathOf(section, key));
}

void SettingsStore::SetValue(const QString& section, const QString& key, const QVariant& value) {
    m_settings.setValue(PathOf(section, key), value);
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

void SettingsStore::Flush() {
    m_settings.sync();
}
