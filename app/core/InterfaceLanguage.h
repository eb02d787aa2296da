#pragma once

#include <QString>

namespace echoloop::app {

// The languages the interface can speak. Chinese is the program's own; English is a translation.
enum class InterfaceLanguage { Chinese, English };

/// The locale variables that name the user's language, as the environment holds them (unset and
/// empty are alike).
struct LocaleVariables {
    QString language;   // LANGUAGE: a colon-separated list of preferences, "en_GB:en:zh_CN"
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
};

/// The language the interface speaks for these variables. The C library's order decides: LANGUAGE's
/// first entry that names a language we speak, then the first of LC_ALL, LC_MESSAGES and LANG that is
/// set. English when that names English ("en", "en_US.UTF-8"), otherwise Chinese, the program's own
/// language, also for a C or POSIX locale and for languages we have no translation for.
InterfaceLanguage ChooseInterfaceLanguage(const LocaleVariables& variables);

/// The variables of this process's environment.
LocaleVariables LocaleVariablesFromEnvironment();

/// The user guide's file name in the docs folder for the language: "user-guide.html" in Chinese,
/// "user-guide.en.html" in English.
QString UserGuideFileName(InterfaceLanguage language);

} // namespace echoloop::app
