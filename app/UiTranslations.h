#pragma once

#include <QTranslator>

class QCoreApplication;

namespace echoloop::app {

// The interface speaks Chinese whatever the desktop's locale: Qt's own texts (message box buttons,
// file dialogs) from Qt's Chinese translation, the engine's messages from ours. Installed for as
// long as this object lives.
class UiTranslations {
public:
    explicit UiTranslations(QCoreApplication& app);
    ~UiTranslations();
    UiTranslations(const UiTranslations&) = delete;
    UiTranslations& operator=(const UiTranslations&) = delete;

    /// Whether Qt's own Chinese texts were found (qt6-translations-l10n); without them Qt's
    /// buttons stay English and everything else still works.
    bool HasQtTexts() const { return m_qtLoaded; }

private:
    QCoreApplication& m_app;
    QTranslator m_qt;
    QTranslator m_ours;
    bool m_qtLoaded = false;
    bool m_oursLoaded = false;
};

} // namespace echoloop::app
