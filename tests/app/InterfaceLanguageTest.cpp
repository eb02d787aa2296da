#include "app/core/InterfaceLanguage.h"

#include <gtest/gtest.h>

namespace {

using echoloop::app::ChooseInterfaceLanguage;
using echoloop::app::InterfaceLanguage;
using echoloop::app::LocaleVariables;

constexpr auto En = InterfaceLanguage::English;
constexpr auto Zh = InterfaceLanguage::Chinese;

TEST(InterfaceLanguage, TheLocaleVariablesChooseEnglishOnlyWhenTheyNameEnglish) {
    struct Case {
        LocaleVariables variables; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        InterfaceLanguage expected;
    };
    const Case cases[] = {
        {{"", "", "", ""}, Zh}, // nothing set: the program's own language
        {{"", "", "", "en_US.UTF-8"}, En},
        {{"", "", "", "en"}, En},
        {{"", "", "", "en_GB"}, En},
        {{"", "", "", "en_IE@euro"}, En},
        {{"", "", "", "zh_CN.UTF-8"}, Zh},
        {{"", "", "", "de_DE.UTF-8"}, Zh}, // no German translation: the program's own language
        {{"", "", "", "C.UTF-8"}, Zh},
        {{"", "", "", "POSIX"}, Zh},
        {{"", "", "", "eng"}, Zh}, // not a language code we speak
        {{"en_US", "", "", "zh_CN.UTF-8"}, En},
        {{"zh_CN", "", "", "en_US.UTF-8"}, Zh},
        {{"de:fr:en", "", "", "zh_CN.UTF-8"}, En}, // the first preference we can honour
        {{"de:zh_TW:en", "", "", "en_US.UTF-8"}, Zh},
        {{"de:fr", "", "", "en_US.UTF-8"}, En}, // nothing we speak in LANGUAGE: the locale decides
        {{":", "", "", "en_US.UTF-8"}, En},
        {{"", "C", "", "en_US.UTF-8"}, Zh},           // LC_ALL overrides everything below it
        {{"", "en_US.UTF-8", "", "zh_CN.UTF-8"}, En}, // ...in both directions
        {{"", "", "en_US.UTF-8", "zh_CN.UTF-8"}, En}, // LC_MESSAGES before LANG
        {{"", "", "zh_CN.UTF-8", "en_US.UTF-8"}, Zh},
    };
    for (const Case& c : cases) {
        const LocaleVariables& v = c.variables;
        EXPECT_EQ(ChooseInterfaceLanguage(v), c.expected)
            << "LANGUAGE=" << v.language.toStdString() << " LC_ALL=" << v.lcAll.toStdString()
            << " LC_MESSAGES=" << v.lcMessages.toStdString() << " LANG=" << v.lang.toStdString();
    }
}

TEST(InterfaceLanguage, EachLanguageHasItsOwnUserGuide) {
    EXPECT_EQ(echoloop::app::UserGuideFileName(Zh), "user-guide.html");
    EXPECT_EQ(echoloop::app::UserGuideFileName(En), "user-guide.en.html");
}

} // namespace
