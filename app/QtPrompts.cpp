/*
 * Puts the program's questions to the user as modal Qt dialogs and turns their results into plain
 * values: a bool, or an optional that is empty on cancel. The three file choosers share
 * RunFileDialog, which has QtFilters rewrite the '|' separated filter string for Qt. Calls block
 * until the dialog closes, with events still being handled meanwhile.
 */
#include "app/QtPrompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "app/QuestionBox.h"

namespace {
constexpr const char* kAppCaption = "Echoloop";

QString CaptionOr(const QString& caption) {
    return caption.isEmpty() ? QString::fromLatin1(kAppCaption) : caption;
}

QMessageBox::Icon BoxIcon(IPrompts::Icon icon) {
    switch (icon) {
    case IPrompts::Icon::Information:
        return QMessageBox::Information;
    case IPrompts::Icon::Warning:
        return QMessageBox::Warning;
    case IPrompts::Icon::Error:
        return QMessageBox::Critical;
    case IPrompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

std::optional<IPrompts::FileChoice> RunFileDialog(QWidget* parent, const QString& filter, bool save,
                                                  const QString& folder = {}) {
    QFileDialog dialog(parent);
    if (!folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QtPrompts::QtFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    IPrompts::FileChoice choice;
    choice.path = dialog.selectedFiles().constFirst();
    // The index counts from 1: the second filter gives 1 + 1 = 2. A filter not found gives -1,
    // raised to 0, so the answer is 1.
    choice.filterIndex = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())) + 1;
    return choice;
}
} // namespace

void QtPrompts::Message(const QString& text, const QString& caption, Icon icon) {
    QMessageBox box(BoxIcon(icon), CaptionOr(caption), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtPrompts::AskYesNo(const QString& text, const QString& caption) {
    echoloop::app::QuestionBox box(CaptionOr(caption), text, m_parent);
    return box.exec() == QMessageBox::Yes;
}

bool QtPrompts::Confirm(const QString& text, const QString& caption) {
    echoloop::app::QuestionBox box(CaptionOr(caption), text, m_parent);
    // This is the one difference from AskYesNo: Enter on its own answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<IPrompts::FileChoice> QtPrompts::OpenFile(const QString& filter) {
    return RunFileDialog(m_parent, filter, false);
}

std::optional<IPrompts::FileChoice> QtPrompts::OpenFileIn(const QString& filter, const QString& folder) {
    return RunFileDialog(m_parent, filter, false, folder);
}

std::optional<QString> QtPrompts::ChooseFolder(const QString& title) {
    // Only folders of the file system can be chosen, as with the shell's chooser.
    const QString folder =
        QFileDialog::getExistingDirectory(m_parent, title.isEmpty() ? QStringLiteral("Open") : title);
    // An empty path is how Qt reports a cancel.
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

std::optional<IPrompts::FileChoice> QtPrompts::SaveFile(const QString& filter) {
    return RunFileDialog(m_parent, filter, true);
}

bool QtPrompts::RunDialog(QWidget& dialog) {
    auto* modal = qobject_cast<QDialog*>(&dialog);
    // A widget that is not a QDialog is never shown and gives false, the same answer as a cancel.
    return modal && modal->exec() == QDialog::Accepted;
}

// Takes name and pattern pairs: "Sound|*.mp3;*.wav||" becomes the one entry "Sound (*.mp3 *.wav)".
// The empty pair left by the closing bars ends the list, and a name with no pattern part after it
// is dropped.
QStringList QtPrompts::QtFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) {
            break;
        }
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
        }
        // Qt reads the patterns from the name's last parentheses: a name that already shows its
        // own patterns there ("Mp3 files (*.mp3)") gets them in Qt's form instead of twice.
        QString name = parts[i];
        static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\(([^()]*)\\)$"));
        const QRegularExpressionMatch shown = shownPatterns.match(name);
        if (shown.hasMatch()) {
            const QStringList named =
                shown.captured(1).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
            // Equal lists in the same order are needed: "Mp3 files (*.mp3)" with *.mp3 is cut to
            // "Mp3 files", while "Sound (old)" keeps its parentheses.
            if (named == patterns) {
                name.truncate(shown.capturedStart());
            }
        }
        // One arg call with both values fills them in a single pass, so a %2 inside a name stays
        // as text.
        result << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
    }
    return result;
}
