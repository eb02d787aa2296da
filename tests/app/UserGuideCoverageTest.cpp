#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "app/UiTranslations.h"
#include "settings/SettingsKeys.h"
#include "shortcuts/core/AccelTable.h"
#include "shortcuts/core/VirtualKeys.h"
#include "tests/support/QtApp.h"

namespace {

// The guides are read as the learner's browser gets them, from the source tree.
QString Guide(const char* name) {
    QFile file(QStringLiteral(ECHOLOOP_SOURCE_DIR "/docs/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A menu item's text as the guide names it: without the key after the tab and the trailing blank
// one item carries.
QString CommandText(const char* menuText) {
    return QString::fromUtf8(menuText).section(u'\t', 0, 0).trimmed();
}

// "Ctrl + \" as the guides write it: "<kbd>Ctrl</kbd>+<kbd>\</kbd>".
QString KeyMarkup(const QString& keyText) {
    QStringList keys;
    for (const QString& key : keyText.split(QStringLiteral(" + "))) {
        keys << QStringLiteral("<kbd>%1</kbd>").arg(key);
    }
    return keys.join(u'+');
}

QString MenuTextOf(int command) {
    for (const auto& popup : echoloop::app::MainMenu()) {
        for (const auto& item : popup.items) {
            if (item.id == command) {
                return CommandText(item.text);
            }
        }
    }
    return {};
}

class UserGuideCoverage : public testing::TestWithParam<const char*> {};

// Both guides name every menu command (the English one gives the Chinese text in brackets while the
// interface still shows it), so a learner finds any item they see in the guide.
TEST_P(UserGuideCoverage, EveryMenuCommandIsExplained) {
    const QString guide = Guide(GetParam());
    ASSERT_FALSE(guide.isEmpty()) << GetParam();
    for (const auto& popup : echoloop::app::MainMenu()) {
        const QString title =
            QString::fromUtf8(popup.title).remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
        EXPECT_TRUE(guide.contains(title)) << GetParam() << ": menu " << title.toStdString();
        for (const auto& item : popup.items) {
            if (item.id != 0) {
                EXPECT_TRUE(guide.contains(CommandText(item.text)))
                    << GetParam() << ": " << item.id << " " << item.text;
            }
        }
    }
}

// Every default key stands in the row of the command it runs.
TEST_P(UserGuideCoverage, EveryDefaultKeyIsGivenWithItsCommand) {
    const QStringList rows = Guide(GetParam()).split(QStringLiteral("<tr>"));
    const auto& defaults = echoloop::shortcuts::DefaultShortcutTable();
    for (size_t i = 0; i < defaults.size(); ++i) {
        const int commandId = echoloop::shortcuts::ShortcutCommand(int(i));
        const QString keyText = echoloop::shortcuts::KeyText(defaults[i]);
        const QString command = MenuTextOf(commandId);
        const QString key = KeyMarkup(keyText);
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
            return row.contains(key) && (command.isEmpty() || row.contains(command));
        });
        EXPECT_TRUE(found) << GetParam() << ": " << commandId << " " << command.toStdString() << " "
                           << keyText.toStdString();
    }
}

// A menu text as the English interface shows it, written as HTML: without its key and mnemonic,
// "&&" an ampersand.
QString EnglishMenuText(const char* source) {
    QString text = QCoreApplication::translate("MainMenu", source).section(u'\t', 0, 0).trimmed();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&');
    return text.replace(QStringLiteral("\x01"), QStringLiteral("&amp;"));
}

// The English guide calls every menu and command what the English interface calls it.
TEST(EnglishUserGuide, NamesTheMenusAsTheEnglishInterfaceDoes) {
    echoloop::test::EnsureQtApp();
    const echoloop::app::UiTranslations english(*qApp, echoloop::app::InterfaceLanguage::English);
    ASSERT_TRUE(english.HasOwnTexts());
    const QString guide = Guide("user-guide.en.html");
    ASSERT_FALSE(guide.isEmpty());
    for (const auto& popup : echoloop::app::MainMenu()) {
        const QString title = EnglishMenuText(popup.title);
        EXPECT_NE(title, QString::fromUtf8(popup.title)) << popup.title << " is not translated";
        EXPECT_TRUE(guide.contains(title)) << "menu " << title.toStdString();
        for (const auto& item : popup.items) {
            if (item.id != 0) {
                const QString text = EnglishMenuText(item.text);
                EXPECT_TRUE(guide.contains(text)) << item.id << " " << text.toStdString();
            }
        }
    }
}

// The walk-through promises what a fresh install does: the default number of plays, and whether a
// pause follows each play, come from the settings' defaults, not from a wish.
TEST_P(UserGuideCoverage, TheWalkThroughStatesTheRepeatDefaults) {
    const QString guide = Guide(GetParam());
    const bool english = QString::fromLatin1(GetParam()).contains(QStringLiteral(".en."));
    const QString plays = QString::number(Keys::IterateTimes.defaultValue);
    EXPECT_TRUE(guide.contains(english ? QStringLiteral("plays %1 times").arg(plays)
                                       : QStringLiteral("默认每句播放 %1 遍").arg(plays)))
        << GetParam();
    ASSERT_EQ(Keys::IterateInterval.defaultValue, 0);
    EXPECT_TRUE(guide.contains(english ? QStringLiteral("no pause between the plays")
                                       : QStringLiteral("遍与遍之间没有停顿")))
        << GetParam();
    EXPECT_FALSE(guide.contains(QStringLiteral("pause after each play that grows"))) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Guides, UserGuideCoverage, testing::Values("user-guide.html", "user-guide.en.html"),
                         [](const auto& info) {
                             return std::string(info.param == std::string("user-guide.html") ? "Chinese"
                                                                                             : "English");
                         });

} // namespace
