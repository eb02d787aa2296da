#pragma once

#include <QStringList>

#include "player/IPrompts.h"

// The learner's answers through message boxes and file dialogs, parented to the main window.
class QtPrompts : public IPrompts {
public:
    /// parent: the window the boxes are modal to; may change later through SetParent.
    explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    void Message(const QString& text, const QString& caption = {}, Icon icon = Icon::None) override;
    bool AskYesNo(const QString& text, const QString& caption = {}) override;
    bool Confirm(const QString& text, const QString& caption = {}) override;
    std::optional<FileChoice> OpenFile(const QString& filter) override;
    std::optional<FileChoice> OpenFileIn(const QString& filter, const QString& folder) override;
    std::optional<QString> ChooseFolder(const QString& title) override;
    std::optional<FileChoice> SaveFile(const QString& filter) override;
    /// Runs a QDialog modally; anything else is not a dialog and answers false.
    bool RunDialog(QWidget& dialog) override;

    /// "desc|patterns|desc|patterns|" as Qt's name filters, "desc (p1 p2)", in the same order.
    static QStringList QtFilters(const QString& filter);

private:
    QWidget* m_parent;
};
