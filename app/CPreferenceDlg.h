#pragma once

#include <cstdint>
#include <vector>

#include <QDialog>

#include "app/core/Preferences.h"

class ISettingsStore;
class IPrompts;
class QCheckBox;
class QLineEdit;

// "使用偏好": every standing choice of the learner in one dialog. Built anew for each showing, so
// it always starts from the stored values; OK writes them all.
class CPreferenceDlg : public QDialog {
    Q_OBJECT

public:
    /// Reads every option from section PREFERENCE.
    explicit CPreferenceDlg(ISettingsStore& settings, QWidget* parent = nullptr);

    /// Shows the dialog through prompts. OK with a speed step outside 0..40 is refused with a
    /// message and the dialog is shown again; on an accepted OK every option is written. Returns
    /// true on OK. GUI thread.
    bool Run(IPrompts& prompts);
    /// The values as the dialog holds them (after an OK: as written).
    const echoloop::app::Preferences& Values() const { return m_values; }

    QCheckBox* Box(int controlId) const;
    QLineEdit* SpeedStepEdit() const { return m_speedStepEdit; }

    /// The checked state and the speed step's text are OK to take. Tells the learner otherwise.
    bool Validate();

protected:
    void accept() override;

private:
    /// A check box for one option, named for its control id and bound to member.
    QCheckBox* AddBox(int controlId, const char* label, bool echoloop::app::Preferences::*member,
                      QWidget* parent);
    void ShowValues();
    void TakeValues();
    void WriteValues();

    ISettingsStore& m_settings;
    IPrompts* m_prompts = nullptr;
    echoloop::app::Preferences m_values;
    uint32_t m_windowStyle; // the whole WINSTYLE word as read
    QLineEdit* m_speedStepEdit;
    struct BoxBinding {
        int controlId;
        bool echoloop::app::Preferences::*member;
        QCheckBox* box;
    };
    std::vector<BoxBinding> m_boxes;
};
