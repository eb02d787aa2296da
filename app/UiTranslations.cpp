/*
 * Loads the translators for the chosen language, installs those that loaded, and takes the same
 * ones out again on destruction.
 */
#include "app/UiTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace echoloop::app {

UiTranslations::UiTranslations(QCoreApplication& app, InterfaceLanguage language)
    : m_app(app), m_language(language) {
    const bool english = language == InterfaceLanguage::English;
    if (!english) {
        m_qtLoaded =
            m_qt.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (m_qtLoaded) {
            m_app.installTranslator(&m_qt);
        }
    }
    m_oursLoaded = m_ours.load(english ? QStringLiteral(":/i18n/echoloop_en.qm")
                                       : QStringLiteral(":/i18n/echoloop_zh_CN.qm"));
    if (m_oursLoaded) {
        // Installed after Qt's own, because Qt asks the latest installed translator first, so our
        // texts win where both have one.
        m_app.installTranslator(&m_ours);
    }
}

UiTranslations::~UiTranslations() {
    if (m_oursLoaded) {
        m_app.removeTranslator(&m_ours);
    }
    if (m_qtLoaded) {
        m_app.removeTranslator(&m_qt);
    }
}

} // namespace echoloop::app
