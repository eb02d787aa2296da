/*
 * Creates the view, then adds the features to it one after another and hands the finished view to
 * the caller. Marks, recording and subtitles register their commands through free functions; the
 * subtitle widgets and the controllers are objects the view takes over. Features are built with a
 * reference to the view, so it has to exist first.
 */
#include "app/PlayerAssembly.h"

#include "export/ExportController.h"
#include "marks/MarksCommands.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/ViewServices.h"
#include "playlist/PlaylistController.h"
#include "recording/RecordingCommands.h"
#include "recording/TakeCompareController.h"
#include "resume/ResumeController.h"
#include "subtitles/SubtitleWidgets.h"
#include "subtitles/SubtitlesCommands.h"
#include "timers/TimerController.h"

namespace echoloop::app {

std::unique_ptr<CRizeDUZuzerIvazidView> AssemblePlayer(const ViewServices& services, QWidget* parent) {
    auto view = std::make_unique<CRizeDUZuzerIvazidView>(services, parent);
    marks::RegisterMarksCommands(*view);
    recording::RegisterRecordingCommands(*view);
    subtitles::RegisterSubtitlesCommands(*view);
    view->InstallFeature(std::make_unique<subtitles::SubtitleWidgets>(*view));
    auto playlist = std::make_unique<playlist::PlaylistController>(*view, services.prompts, services.settings,
                                                                   view.get());
    // Registering comes before the std::move below, which leaves playlist null; timers, compare
    // and library follow the same order.
    playlist->RegisterCommands(view->Commands());
    view->InstallPlaylist(std::move(playlist));
    auto timers = std::make_unique<timers::TimerController>(*view, services, view.get());
    timers->RegisterCommands(view->Commands());
    view->InstallFeature(std::move(timers));
    auto compare = std::make_unique<recording::TakeCompareController>(*view);
    compare->RegisterCommands(view->Commands());
    view->InstallFeature(std::move(compare));
    view->InstallFeature(std::make_unique<resume::ResumeController>(*view, services.frame, services.settings,
                                                                    services.resumeFile));
    auto library = std::make_unique<library::ExportController>(*view, services, view.get());
    library->RegisterCommands(view->Commands());
    view->InstallFeature(std::move(library));
    // A caller that gave a parent must release this pointer, since the parent deletes the view
    // too.
    return view;
}

} // namespace echoloop::app
