#pragma once

#include <algorithm>

#include <QByteArray>
#include <QString>

#include "settings/SettingsKeys.h"

// The per-user settings store: sections of upper-case keys holding integers, strings and binary
// blocks. Reads never fail: a missing or malformed value yields the default. GUI thread.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual int ReadInt(const QString& section, const QString& key, int defaultValue) const = 0;
    virtual QString ReadString(const QString& section, const QString& key,
                               const QString& defaultValue = {}) const = 0;
    /// The stored block, or an empty array when it is missing.
    virtual QByteArray ReadBinary(const QString& section, const QString& key) const = 0;

    virtual void WriteInt(const QString& section, const QString& key, int value) = 0;
    virtual void WriteString(const QString& section, const QString& key, const QString& value) = 0;
    virtual void WriteBinary(const QString& section, const QString& key, const QByteArray& value) = 0;
    /// Writes pending changes to disk, replacing the file whole. False when it could not be
    /// replaced (a full disk, no write access): the file on disk stays as it was and FlushError says
    /// why; the changes stay pending for the next Flush.
    virtual bool Flush() = 0;
    virtual QString FlushError() const = 0;

    // Typed access through the key table, so every default lives in one place.
    int Read(const IntKey& k) const {
        return std::clamp(ReadInt(k.section, k.key, k.defaultValue), k.minValue, k.maxValue);
    }
    QString Read(const StringKey& k) const { return ReadString(k.section, k.key, k.defaultValue); }
    /// The block when its length is exactly k.length, otherwise empty (use the built-in default).
    QByteArray Read(const BinaryKey& k) const {
        QByteArray value = ReadBinary(k.section, k.key);
        return value.size() == k.length ? value : QByteArray();
    }
    void Write(const IntKey& k, int value) { WriteInt(k.section, k.key, value); }
    void Write(const StringKey& k, const QString& value) { WriteString(k.section, k.key, value); }
    void Write(const BinaryKey& k, const QByteArray& value) { WriteBinary(k.section, k.key, value); }
};
