#include "app/core/InterfaceLanguage.h"

#include <QStringList>
#include <QtGlobal>

namespace echoloop::app {

namespace {

enum class Named { English, Chinese, Other };

// "en", "en_US.UTF-8", "en@quot" name English; "zh_CN", "zh_TW.Big5" Chinese. The language is the
// part before any territory, encoding or modifier, so "eng" or "english" name no language we know.
Named LanguageOf(const QString& locale) {
    const QString code = locale.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
    if (code == u"en") {
        return Named::English;
    }
    if (code == u"zh") {
        return Named::Chinese;
    }
    return Named::Other;
}

} // namespace

InterfaceLanguage ChooseInterfaceLanguage(const LocaleVariables& variables) {
    // LANGUAGE lists preferences in order; the first one we have a translation for wins.
    for (const QString& entry : variables.language.split(u':', Qt::SkipEmptyParts)) {
        switch (LanguageOf(entry)) {
        case Named::English:
            return InterfaceLanguage::English;
        case Named::Chinese:
            return InterfaceLanguage::Chinese;
        case Named::Other:
            break;
        }
    }
    for (const QString* locale : {&variables.lcAll, &variables.lcMessages, &variables.lang}) {
        if (!locale->isEmpty()) {
            return LanguageOf(*locale) == Named::English ? InterfaceLanguage::English
                                                         : InterfaceLanguage::Chinese;
        }
    }
    return InterfaceLanguage::Chinese;
}

LocaleVariables LocaleVariablesFromEnvironment() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString UserGuideFileName(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? QStringLiteral("user-guide.en.html")
                                                  : QStringLiteral("user-guide.html");
}

} // namespace echoloop::app
