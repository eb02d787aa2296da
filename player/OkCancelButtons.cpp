/*
 * Gives a dialog its row of standard Ok and Cancel buttons with translated labels, whose signals
 * end the dialog as accepted or rejected.
 */
#include "player/OkCancelButtons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace echoloop::player {

QDialogButtonBox* CreateOkCancelButtons(QDialog& dialog) {
    // The dialog is the parent and deletes the row; the caller still has to add it to a layout.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("OkCancelButtons", "确定"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("OkCancelButtons", "取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace echoloop::player
