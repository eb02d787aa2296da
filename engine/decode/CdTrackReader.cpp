/*
 * Turns a .cda file, which holds only a track's description, into PCM read from the disc itself.
 * Decode takes the track number from the file, opens a drive or disc image, checks that the track
 * exists and is audio, then copies it sector by sector into a MappedPcmWriter. The libcdio handles
 * sit in unique_ptrs, so a throw at any step releases what was opened so far.
 */
#include "engine/decode/CdTrackReader.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>
}

#include "engine/EngineError.h"
#include "engine/decode/DecodeMonitor.h"
#include "engine/decode/FormatText.h"
#include "engine/pcm/MappedPcmWriter.h"

namespace echoloop::engine {

namespace {

// A .cda file: "RIFF", 36, "CDDA", "fmt ", 24, then version, track, serial, start, length and
// the two MSF addresses.
constexpr qint64 kCdaSize = 44;
// The five 4-byte fields up to 24 fill bytes 0 to 19 and the version takes 20 and 21, which puts
// the track number at 22.
constexpr int kTrackOffset = 22;
// A frame is two 16-bit samples, 4 bytes, so a raw sector of 2352 bytes holds 588 frames.
constexpr int kFramesPerSector = CDIO_CD_FRAMESIZE_RAW / 4;

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(path);
}

void QuietLog(cdio_log_level_t, const char*) {}

struct DriveDeleter {
    void operator()(cdrom_drive_t* drive) const { cdio_cddap_close(drive); }
};
struct ParanoiaDeleter {
    void operator()(cdrom_paranoia_t* paranoia) const { cdio_paranoia_free(paranoia); }
};
struct CdioDeleter {
    void operator()(CdIo_t* cdio) const { cdio_destroy(cdio); }
};

// Goes by the extension alone; the file is not opened.
bool IsImage(const QString& device) {
    const QString suffix = QFileInfo(device).suffix().toLower();
    return suffix == "cue" || suffix == "bin" || suffix == "toc" || suffix == "nrg";
}

} // namespace

int CdTrackReader::ReadTrackNumber(const QString& cdaPath) {
    QFile file(cdaPath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EngineError(
            EngineError::tr("Cannot read the file %1: %2").arg(Quoted(cdaPath), file.errorString()));
    }
    // At most 44 bytes are read: a shorter file fails the size test, which keeps the fixed offsets
    // below in range, and anything after them in a longer file is ignored.
    const QByteArray bytes = file.read(kCdaSize);
    if (bytes.size() != kCdaSize || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "CDDAfmt ") {
        throw EngineError(EngineError::tr("The file %1 is not an audio CD track.").arg(Quoted(cdaPath)));
    }
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.constData());
    // Low byte first: 05 00 is track 5, while 01 01 would be 257 and is refused as above the limit
    // of 99.
    const int track = raw[kTrackOffset] | (raw[kTrackOffset + 1] << 8);
    if (track < 1 || track > CDIO_CD_MAX_TRACKS) {
        throw EngineError(EngineError::tr("The file %1 names no valid CD track.").arg(Quoted(cdaPath)));
    }
    return track;
}

// A device set on the reader wins over the environment variable. An empty result tells Decode to
// look for a drive itself.
QString CdTrackReader::Device() const {
    if (!m_device.isEmpty()) {
        return m_device;
    }
    return QString::fromLocal8Bit(qgetenv("ECHOLOOP_CD_DEVICE"));
}

DecodedMedia CdTrackReader::Decode(DecodeMonitor& monitor) const {
    static std::once_flag quiet;
    // The log handler is global to libcdio, so it is replaced once per process, whichever thread
    // decodes first.
    std::call_once(quiet, [] { cdio_log_set_handler(QuietLog); });

    const int track = ReadTrackNumber(m_cdaPath);
    const QString device = Device();
    const QByteArray deviceName = QFile::encodeName(device);
    // Without a name only real drives are searched. With one, DRIVER_UNKNOWN lets libcdio find the
    // fitting driver, so an image file works as well as a drive.
    std::unique_ptr<CdIo_t, CdioDeleter> cdio(device.isEmpty()
                                                  ? cdio_open(nullptr, DRIVER_DEVICE)
                                                  : cdio_open(deviceName.constData(), DRIVER_UNKNOWN));
    if (!cdio) {
        throw EngineError(
            device.isEmpty()
                ? EngineError::tr("No CD drive with a disc was found to read %1.").arg(Quoted(m_cdaPath))
                : EngineError::tr("Cannot open the CD %1 to read %2.")
                      .arg(Quoted(device), Quoted(m_cdaPath)));
    }
    std::unique_ptr<cdrom_drive_t, DriveDeleter> drive(
        cdio_cddap_identify_cdio(cdio.get(), CDDA_MESSAGE_FORGETIT, nullptr));
    // On failure cdio still owns the handle and frees it during the throw. Releasing it before
    // this check would leak it.
    if (!drive) {
        throw EngineError(EngineError::tr("The CD in %1 cannot be read as an audio CD.").arg(Quoted(device)));
    }
    cdio.release(); // the drive owns it now
    if (IsImage(device)) {
        // Image files hold CD audio little-endian; guessing from the samples can go wrong on quiet
        // tracks.
        drive->bigendianp = 0;
    }
    if (cdio_cddap_open(drive.get()) != 0) {
        throw EngineError(EngineError::tr("The disc cannot be read as an audio CD."));
    }
    // The range is tested first, so the audio check is asked only about a track number the disc
    // reaches.
    if (track > cdio_cddap_tracks(drive.get()) || !cdio_cddap_track_audiop(drive.get(), track)) {
        throw EngineError(EngineError::tr("The disc has no audio track %1 (named by %2).")
                              .arg(track)
                              .arg(Quoted(m_cdaPath)));
    }
    const lsn_t first = cdio_cddap_track_firstsector(drive.get(), track);
    const lsn_t last = cdio_cddap_track_lastsector(drive.get(), track);
    if (first < 0 || last < first) {
        throw EngineError(EngineError::tr("The disc's track %1 cannot be read.").arg(track));
    }

    // Declared after drive, so it is freed first; it reads through the drive.
    std::unique_ptr<cdrom_paranoia_t, ParanoiaDeleter> paranoia(cdio_paranoia_init(drive.get()));
    if (!paranoia) {
        throw EngineError(EngineError::tr("Out of memory while reading the CD."));
    }
    // FULL contains the NEVERSKIP bit and the XOR clears it, so a damaged spot is given up after a
    // number of retries instead of holding the read forever.
    cdio_paranoia_modeset(paranoia.get(), PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
    cdio_paranoia_seek(paranoia.get(), first, SEEK_SET);

    MappedPcmWriter writer(m_store, kRate, kChannels);
    // The last sector belongs to the track, hence the + 1: sectors 150 to 299 are 150 sectors, or
    // 88200 frames.
    const uint64_t sectors = static_cast<uint64_t>(last - first + 1);
    for (uint64_t done = 0; done < sectors; ++done) {
        monitor.CheckCancel();
        // The buffer belongs to paranoia and is reused by later reads, so it is appended before
        // the next turn and never freed here.
        const int16_t* samples = cdio_paranoia_read(paranoia.get(), nullptr);
        if (!samples) {
            throw EngineError(EngineError::tr("Reading track %1 from the CD failed.").arg(track));
        }
        writer.Append(samples, kFramesPerSector);
        monitor.Report(done + 1, sectors);
    }

    DecodedMedia media;
    // At 44100 Hz stereo this is 1411, cut from 1411.2. It is passed as both bounds because the
    // rate of CD audio is constant.
    const int kbps = kRate * kChannels * 16 / 1000;
    media.formatText = FormatText(QStringLiteral("CD Audio"), kRate, kChannels, kbps, kbps);
    media.peaks = writer.Peaks();
    media.pcm = writer.Finish();
    monitor.Complete();
    return media;
}

} // namespace echoloop::engine
