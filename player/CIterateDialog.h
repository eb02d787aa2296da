#pragma once

#include <QDialog>

class QSpinBox;

// "复读次数和延时": how often each sentence plays and the pause after it, as a percentage of the
// sentence's length.
class CIterateDialog : public QDialog {
    Q_OBJECT

public:
    CIterateDialog(int times, int interval, QWidget* parent = nullptr);
    int Times() const;
    int Interval() const;

private:
    QSpinBox* m_times;
    QSpinBox* m_interval;
};
