#pragma once

#include <QDialog>

class ISettingsStore;
class IPrompts;
class QSpinBox;

// The move-step dialog of the split display: how many pixels one window-up or window-down moves
// the band. The object lives with the frame; m_step is the frame's working step.
class CDlgStep : public QDialog {
    Q_OBJECT

public:
    /// Reads WINDOW/STEP into m_step.
    explicit CDlgStep(ISettingsStore& settings, QWidget* parent = nullptr);

    /// Shows the dialog through prompts; on OK takes the new step and writes WINDOW/STEP.
    /// Returns true on OK. GUI thread.
    bool Run(IPrompts& prompts);
    /// The step field (tests type into it).
    QSpinBox* StepEdit() const { return m_edit; }

    int m_step;

private:
    ISettingsStore& m_settings;
    QSpinBox* m_edit;
};
