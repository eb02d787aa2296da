#pragma once

#include <QString>
#include <QStringList>

namespace echoloop::recording {

/// The save dialog's filters in "name|pattern|" pairs; filter n (1-based) writes kTakeExtensions[n − 1].
inline constexpr char16_t kTakeSaveFilter[] =
    u"Mp3 files (*.mp3)|*.mp3|Window Media files (*.wma)|*.wma|Wav files (*.wav)|*.wav|"
    u"Dialogic ADPCM files (*.vox)|*.vox|Ogg Vorbis files (*.ogg)|*.ogg|CD track (*.cda)|*.cda|";

/// The extensions a take may be saved with, in the order of the filters.
inline constexpr const char16_t* kTakeExtensions[] = {u"mp3", u"wma", u"wav", u"vox", u"ogg", u"cda"};

/// The filters of kTakeSaveFilter as a file dialog's name filters ("Mp3 files (*.mp3)", ...), in
/// order. Any thread.
QStringList TakeSaveNameFilters();

/// The path a take is saved to: the chosen path kept when its file name ends in one of
/// kTakeExtensions exactly (case-sensitive), otherwise with "." and the extension of the chosen
/// filter (1-based; an index outside 1..6 counts as the first) appended. Any thread.
QString FixTakeExtension(const QString& chosenPath, int filterIndex);

} // namespace echoloop::recording
