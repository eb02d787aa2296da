#pragma once

#include <QHash>
#include <QSettings>
#include <QVariant>

#include "settings/ISettingsStore.h"

// The settings store on an INI file: one group per section, the same keys, binary blocks as byte
// arrays. Nothing here throws; a value of the wrong kind reads as the default.
class SettingsStore : public ISettingsStore {
public:
    /// The user's store, $XDG_CONFIG_HOME/echoloop/echoloop.ini (default ~/.config).
    SettingsStore();
    /// A store kept in the given INI file (tests point this at a temp dir).
    explicit SettingsStore(const QString& iniPath);
    ~SettingsStore() override;

    /// Where the user's store lives.
    static QString DefaultPath();
    /// The INI file this store reads and writes.
    QString FilePath() const;

    int ReadInt(const QString& section, const QString& key, int defaultValue) const override;
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue = {}) const override;
    QByteArray ReadBinary(const QString& section, const QString& key) const override;
    void WriteInt(const QString& section, const QString& key, int value) override;
    void WriteString(const QString& section, const QString& key, const QString& value) override;
    void WriteBinary(const QString& section, const QString& key, const QByteArray& value) override;
    bool Flush() override;
    QString FlushError() const override { return m_flushError; }

private:
    QVariant Value(const QString& section, const QString& key) const;
    void SetValue(const QString& section, const QString& key, const QVariant& value);

    bool WriteWhole(const QString& target);

    // Read only: QSettings replaces its file without noticing a failed write (a full disk leaves an
    // empty file and reports success), so writes collect here and Flush replaces the file itself.
    mutable QSettings m_settings;
    QHash<QString, QVariant> m_written;
    bool m_pending = false;
    QString m_flushError;
};
