#pragma once

class QDialog;
class QDialogButtonBox;

namespace echoloop::player {

/// The "确定" / "取消" buttons every settings dialog ends with, wired to accept and reject.
QDialogButtonBox* CreateOkCancelButtons(QDialog& dialog);

} // namespace echoloop::player
