/*
 * Lays out one line edit with a clear button and a default OK button. The constructor fills the
 * edit from the caller's text, OK only accepts the dialog, and Saying() reads the edit itself, so
 * storing an accepted text is left to the caller.
 */
#include "subtitles/CTitleDlg.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTitleDlg::CTitleDlg(const QString& saying, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CTitleDlg"));
    setWindowTitle(tr("我喜欢的话"));
    m_saying = new QLineEdit(this);
    m_saying->setObjectName(QStringLiteral("saying"));
    m_saying->setAccessibleName(tr("我喜欢的话"));
    m_saying->setMaxLength(kMaxLength);
    m_saying->setText(saying.left(kMaxLength));
    m_saying->setMinimumWidth(m_saying->fontMetrics().averageCharWidth() * 40);

    auto* clear = new QPushButton(tr("清空"), this);
    clear->setAccessibleName(tr("清空"));
    // Push buttons in a dialog are auto-default and would take Enter while focused; with this off,
    // Enter stays with OK.
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_saying->clear();
        // The click moved the focus to the button; giving it back lets typing go on at once.
        m_saying->setFocus();
    });
    auto* ok = new QPushButton(tr("确定"), this);
    ok->setAccessibleName(tr("确定"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_saying);
    layout->addLayout(buttons);
}

QString CTitleDlg::Saying() const {
    return m_saying->text().left(kMaxLength);
}
