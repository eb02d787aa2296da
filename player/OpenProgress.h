#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "engine/IEditor.h"

class QProgressDialog;
class QWidget;

// Keeps the window alive while a recording decodes: repaints, and after a short while shows a
// progress dialog whose Cancel stops the decode. Keys and clicks meant for the rest of the program
// are dropped meanwhile, since what they would act on is about to change; a request to close the
// window still arrives, so the window can cancel the open and close (see Cancel).
class OpenProgress : public QObject, public echoloop::engine::IOpenObserver {
public:
    OpenProgress(QWidget* parent, QString fileName);
    ~OpenProgress() override;
    bool OnOpenProgress(int percent) override;
    void OnOpenDone() override;
    /// Ends the open at its next report, as the dialog's Cancel does.
    void Cancel() { m_cancelled = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kShowAfterMs = 300;
    QWidget* m_parent;
    QString m_fileName;
    QElapsedTimer m_clock;
    QProgressDialog* m_dialog = nullptr;
    bool m_cancelled = false;
};
