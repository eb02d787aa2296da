#pragma once

#include <optional>

#include <QString>

class QWidget;

// Every question and file choice the view puts to the learner. The window implementation shows
// message boxes and file dialogs; tests script the answers.
class IPrompts {
public:
    enum class Icon { None, Information, Warning, Error };

    struct FileChoice {
        QString path;
        int filterIndex = 1; // 1-based index of the chosen filter
    };

    virtual ~IPrompts() = default;

    /// A message with an OK button. An empty caption means the application's name.
    virtual void Message(const QString& text, const QString& caption = {}, Icon icon = Icon::None) = 0;
    /// A Yes/No question; true for Yes.
    virtual bool AskYesNo(const QString& text, const QString& caption = {}) = 0;
    /// A Yes/No question before something that throws the learner's work away: No is the default
    /// button, so a hasty Enter keeps the work. True for Yes.
    virtual bool Confirm(const QString& text, const QString& caption = {}) = 0;
    /// The open-file dialog. filter is "desc|patterns|desc|patterns|..." (patterns ';'-separated).
    virtual std::optional<FileChoice> OpenFile(const QString& filter) = 0;
    /// The open-file dialog as OpenFile, starting in folder.
    virtual std::optional<FileChoice> OpenFileIn(const QString& filter, const QString& folder) = 0;
    /// The folder chooser with title; the chosen folder's path, nullopt when cancelled.
    virtual std::optional<QString> ChooseFolder(const QString& title) = 0;
    /// The save-file dialog (asks before overwriting; the folder must exist).
    virtual std::optional<FileChoice> SaveFile(const QString& filter) = 0;
    /// A modal dialog of the program; returns true on OK. Tests decide instead of showing it.
    virtual bool RunDialog(QWidget& dialog) = 0;
};
