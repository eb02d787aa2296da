#pragma once

#include <QStringList>

namespace echoloop::cli {

/// `echoloop-cli export FILE... [--copies N] [--pause PERCENT] [--lrc-names] [--unicode] [--replace]
/// [--force]`: writes each file's sentence library from its marks file (NAME.lrc beside it) as the
/// player's export would, with N copies (1-5, default 1) and the pause in percent of each sentence
/// (0-500, default 0); --replace deletes an earlier library of the file in its folder first.
/// Prints one line per file, "FILE: N sentences" (with a note when marks past the limit were left
/// out) or "FILE: failed: reason", and goes on after a bad file; on a terminal a progress line
/// counts the sentences. args holds what follows "export". Returns 0, or 1 when any file failed or
/// the arguments are wrong. --force exports a marks file that a zero byte stopped before its end;
/// without it such a file fails.
int ExportCommand(const QStringList& args);

} // namespace echoloop::cli
