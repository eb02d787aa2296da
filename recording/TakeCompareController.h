#pragma once

#include <QString>

#include "player/IPlayerEvents.h"

class CRizeDUZuzerIvazidView;
class CommandRegistry;

namespace echoloop::recording {

class ComparePanel;

// Sets each follow-read take against its sentence as the take ends (and the last take again on
// demand), and shows the result in a panel under the waveform.
class TakeCompareController : public IPlayerEvents {
public:
    explicit TakeCompareController(CRizeDUZuzerIvazidView& view);
    ~TakeCompareController() override;

    /// The comparison's commands: compare the last take, and the sentence then the take (A/B).
    void RegisterCommands(CommandRegistry& commands);

    void TakeRecorded() override;
    void RecordingOpened() override;
    void ChildrenPlaced(const player::ViewLayout& layout) override;

    /// Compares the last take with the current sentence and shows the panel; false (the learner
    /// told why) when there was nothing to compare.
    bool CompareLastTake();
    /// The panel; null until the first comparison.
    ComparePanel* Panel() const { return m_panel; }

private:
    /// Keeps overall as the current sentence's last score (and best, when it beats it) with the
    /// recording's memory, and tells the learner how it compares with before.
    void KeepScore(int overall);
    void Tell(const QString& text);

    CRizeDUZuzerIvazidView& m_view;
    ComparePanel* m_panel = nullptr; // a child of the view
};

} // namespace echoloop::recording
