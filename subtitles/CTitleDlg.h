#pragma once

#include <QDialog>

class QLineEdit;

// The favourite saying: a short text of the learner's that the title timer shows as the main
// window's title.
class CTitleDlg : public QDialog {
    Q_OBJECT

public:
    /// The saying's longest length in characters.
    static constexpr int kMaxLength = 256;

    explicit CTitleDlg(const QString& saying, QWidget* parent = nullptr);
    /// The saying as edited (the longest kMaxLength characters). GUI thread.
    QString Saying() const;
    /// The saying's edit, for a script or a test that types into it.
    QLineEdit* SayingEdit() const { return m_saying; }

private:
    QLineEdit* m_saying = nullptr;
};
