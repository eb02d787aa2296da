#pragma once

#include <QTranslator>

#include "app/core/InterfaceLanguage.h"

class QCoreApplication;

namespace echoloop::app {

// The interface's texts in the chosen language, installed for as long as this object lives.
// Chinese, the program's own language: Qt's own texts (message box buttons, file dialogs) from
// Qt's Chinese translation, the engine's messages from ours. English: our English translation of
// the Chinese texts; Qt and the engine speak English of themselves.
class UiTranslations {
public:
    UiTranslations(QCoreApplication& app, InterfaceLanguage language);
    ~UiTranslations();
    UiTranslations(const UiTranslations&) = delete;
    UiTranslations& operator=(const UiTranslations&) = delete;

    /// Whether Qt's own texts in the interface's language are there: always in English; in Chinese
    /// when Qt's Chinese translation was found (qt6-translations-l10n). Without it Qt's buttons stay
    /// English and everything else still works.
    bool HasQtTexts() const { return m_language == InterfaceLanguage::English || m_qtLoaded; }

    /// Whether our own translation for the language was loaded from the program's resources.
    bool HasOwnTexts() const { return m_oursLoaded; }

private:
    QCoreApplication& m_app;
    InterfaceLanguage m_language;
    QTranslator m_qt;
    QTranslator m_ours;
    bool m_qtLoaded = false;
    bool m_oursLoaded = false;
};

} // namespace echoloop::app
