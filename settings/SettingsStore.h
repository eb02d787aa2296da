#pragma once

#include <optional>

#include <QHash>
#include <QSettings>
#include <QVariant>

#include "settings/ISettingsStore.h"

// The settings store on an INI file: one group per section, the same keys, binary blocks as byte
// arrays. Nothing here throws; a value of the wrong kind reads as the default. Only a regular file
// is read or replaced, itself or where a link leads: a FIFO in its place would block the start for
// good, and renaming over a device would replace the device.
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
    /// Why the file was not read, so the store started with every default (it is not a regular
    /// file); empty when it was read or there was none. GUI thread.
    QString ReadError() const { return m_readError; }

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
    /// The regular file a flush replaces: the path itself, or the file at the end of its links; a
    /// new file only at the path itself. Empty, m_flushError set, when there is none to replace.
    QString FileToReplace();

    QString m_path;
    // Read only: QSettings replaces its file without noticing a failed write (a full disk leaves an
    // empty file and reports success), so writes collect here and Flush replaces the file itself.
    // None when the file was refused.
    mutable std::optional<QSettings> m_settings;
    QHash<QString, QVariant> m_written;
    bool m_pending = false;
    QString m_readError;
    QString m_flushError;
};
