/*
 * Edits the window move step in a spin box; the constructor loads the stored step, and Run shows
 * it, then keeps and stores the new one only on OK.
 */
#include "app/CDlgStep.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "player/IPrompts.h"
#include "player/OkCancelButtons.h"
#include "settings/ISettingsStore.h"

CDlgStep::CDlgStep(ISettingsStore& settings, QWidget* parent)
    : QDialog(parent), m_step(settings.Read(Keys::WindowStep)), m_settings(settings),
      m_edit(new QSpinBox(this)) {
    setWindowTitle(tr("移动步长设置"));
    setObjectName(QStringLiteral("CDlgStep"));
    m_edit->setObjectName(QStringLiteral("step"));
    m_edit->setRange(1, 99);
    m_edit->setAccessibleName(tr("移动步长"));

    auto* label = new QLabel(tr("移动步长"), this);
    label->setBuddy(m_edit);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_edit, 1);

    auto* buttons = echoloop::player::CreateOkCancelButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

bool CDlgStep::Run(IPrompts& prompts) {
    // The field is filled again on each run, so a number typed before a Cancel does not come back.
    // A step outside 1 to 99 shows clamped, while m_step keeps its value until OK.
    m_edit->setValue(m_step);
    if (!prompts.RunDialog(*this)) {
        return false;
    }
    m_step = m_edit->value();
    m_settings.Write(Keys::WindowStep, m_step);
    return true;
}
