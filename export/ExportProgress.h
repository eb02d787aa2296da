#pragma once

class QWidget;
namespace echoloop::library {
class LibraryExportRun;
}

namespace echoloop::library {

// Keeps the window alive while a library is written: a modal progress dialog counts the sentence
// files, and its Cancel stops the run after the files being written.
class ExportProgress {
public:
    ExportProgress(QWidget* parent, LibraryExportRun& run);
    /// Returns when the run has ended, whatever happens meanwhile (the application may be asked
    /// to quit). GUI thread.
    void Wait();

private:
    static constexpr int kPollMs = 50;
    static constexpr int kShowAfterMs = 300;
    QWidget* m_parent;
    LibraryExportRun& m_run;
};

} // namespace echoloop::library
