#pragma once

#include <QStringList>

namespace echoloop::cli {

/// `echoloop-cli convert IN OUT`: decodes IN as the program's open does and writes OUT as its save
/// does, the format chosen by OUT's extension (wav, mp3, ogg, wma, vox), the title carried over.
/// args holds what follows "convert". Returns 0, or 1 with the error on stderr.
int ConvertCommand(const QStringList& args);

} // namespace echoloop::cli
