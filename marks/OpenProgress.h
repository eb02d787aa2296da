#pragma once

#include <QElapsedTimer>
#include <QString>

#include "engine/IEditor.h"

class QProgressDialog;
class QWidget;

// Keeps the window alive while a recording decodes: repaints, and after a short while shows a
// progress dialog whose Cancel stops the decode.
class OpenProgress : public echoloop::engine::IOpenObserver {
public:
    OpenProgress(QWidget* parent, QString fileName);
    ~OpenProgress() override;
    bool OnOpenProgress(int percent) override;
    void OnOpenDone() override;

private:
    static constexpr int kShowAfterMs = 300;
    QWidget* m_parent;
    QString m_fileName;
    QElapsedTimer m_clock;
    QProgressDialog* m_dialog = nullptr;
    bool m_cancelled = false;
};
