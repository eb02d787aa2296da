/*
 * Builds the dialog for the noise level and keeps two values: the one in the edit and the
 * committed one. Typing changes only the edit, while the defaults button sets both at once. The
 * caller picks one of them after the dialog closes, so a default once pressed outlasts a cancel.
 */
#include "marks/CDialogSilence.h"

#include <algorithm>
#include <climits>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "player/OkCancelButtons.h"

namespace {
// The arrows step within 1-100, but any integer typed in is taken as it is.
class NoiseSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    // With 250 typed in, one step up gives 100; with -7, one step down gives 1.
    void stepBy(int steps) override { setValue(std::clamp(value() + steps, 1, 100)); }
};
} // namespace

CDialogSilence::CDialogSilence(int noiseLevel, QWidget* parent) : QDialog(parent), m_committed(noiseLevel) {
    setWindowTitle(tr("自动断句参数设置"));
    setObjectName("CDialogSilence");
    m_edit = new NoiseSpinBox(this);
    // Must come before setValue: the spin box's own default range of 0 to 99 would otherwise clamp
    // the level passed in.
    m_edit->setRange(INT_MIN, INT_MAX);
    m_edit->setValue(noiseLevel);
    m_edit->setAccessibleName(tr("背景噪音平均值"));
    auto* defaults = new QPushButton(tr("缺省值"), this);
    connect(defaults, &QPushButton::clicked, this, [this] {
        m_committed = kDefaultNoiseLevel;
        m_edit->setValue(kDefaultNoiseLevel);
    });
    auto* buttons = echoloop::player::CreateOkCancelButtons(*this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("背景噪音平均值(1-100):"), this), 0, 0);
    grid->addWidget(m_edit, 0, 1);
    grid->addWidget(defaults, 0, 2);
    grid->addWidget(buttons, 1, 0, 1, 3);
}

int CDialogSilence::NoiseLevel() const {
    return m_edit->value();
}
