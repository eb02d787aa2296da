/*
 * Lets the user edit two numbers in spin boxes and hands them back through Times and Interval;
 * applying them is left to the caller.
 */
#include "player/CIterateDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "player/OkCancelButtons.h"

CIterateDialog::CIterateDialog(int times, int interval, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("复读次数和延时"));
    setObjectName("CIterateDialog");
    // Spin boxes refuse values outside the ranges, which is the validation the dialog needs.
    m_times = new QSpinBox(this);
    m_times->setRange(1, 100);
    // A value passed in from outside the range is shown at the nearest end: 0 becomes 1, 250
    // becomes 100.
    m_times->setValue(std::clamp(times, 1, 100));
    m_times->setAccessibleName(tr("复读次数"));
    m_interval = new QSpinBox(this);
    m_interval->setRange(0, 500);
    m_interval->setValue(std::clamp(interval, 0, 500));
    m_interval->setAccessibleName(tr("自适应延时系数"));

    auto* buttons = echoloop::player::CreateOkCancelButtons(*this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("复读次数(1-100)"), this), 0, 0);
    grid->addWidget(m_times, 0, 1);
    grid->addWidget(new QLabel(tr("次"), this), 0, 2);
    grid->addWidget(new QLabel(tr("自适应延时系数(0-500)"), this), 1, 0);
    grid->addWidget(m_interval, 1, 1);
    grid->addWidget(new QLabel("%", this), 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 3);
}

// Reads the spin box as it stands, after Cancel too, so the caller must check the dialog's result
// before using it.
int CIterateDialog::Times() const {
    return m_times->value();
}

int CIterateDialog::Interval() const {
    return m_interval->value();
}
