#pragma once

#include <QStringList>

#include "tests/kit/ViewHarness.h"

namespace echoloop::test {

/// Stores paths as the playlist in the harness's settings (COUNT, F0 ...), with position and sort type.
void StorePlaylist(ViewHarness& h, const QStringList& paths, int position = 0, int sortType = 0);

/// Short WAVs name0.wav ... in the harness's folder (seconds each); their paths.
QStringList MakeWavs(ViewHarness& h, const QString& stem, int count, int seconds = 1);

} // namespace echoloop::test
