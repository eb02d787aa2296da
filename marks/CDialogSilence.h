#pragma once

#include <QDialog>

class QSpinBox;

// "自动断句参数设置": the background-noise level that steers the automatic split.
class CDialogSilence : public QDialog {
    Q_OBJECT

public:
    CDialogSilence(int noiseLevel, QWidget* parent = nullptr);
    /// The value in the edit (what OK stores).
    int NoiseLevel() const;
    /// The value that stands if the dialog is cancelled: the start value, or 4 once "缺省值" was pressed.
    int CommittedNoiseLevel() const { return m_committed; }

    static constexpr int kDefaultNoiseLevel = 4;

private:
    QSpinBox* m_edit;
    int m_committed;
};
