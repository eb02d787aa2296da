/*
 * Checks that the chosen interface language reaches Qt's own buttons and the engine's error
 * messages, and that the effect lasts only as long as the UiTranslations object. Each test creates
 * that object, then compares the button texts of a message box and the error for a missing file.
 * The Chinese test also reads the error before and after the object's life, expecting English both
 * times.
 */
#include "app/UiTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineError.h"
#include "engine/decode/MediaDecoder.h"
#include "tests/support/QtApp.h"

namespace {

// Takes the text from the exception that decoding a missing file throws, so it is in the language
// in force at the call. If nothing is thrown the result is empty, which matches no expected
// message.
QString EngineMessageForMissingFile(const QString& path) {
    try {
        echoloop::engine::DecodeMediaFile(path, {});
    } catch (const echoloop::engine::EngineError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

TEST(UiTranslations, QtsOwnButtonsAndTheEngineMessagesSpeakChinese) {
    echoloop::test::EnsureQtApp();
    auto& app = *qApp;
    QTemporaryDir dir;
    const QString missing = dir.filePath("lesson.mp3");
    EXPECT_EQ(EngineMessageForMissingFile(missing), QString("The file \"%1\" does not exist.").arg(missing));
    {
        // The surrounding block ends this object's life before the last check of the test.
        const echoloop::app::UiTranslations translations(app, echoloop::app::InterfaceLanguage::Chinese);
        ASSERT_TRUE(translations.HasQtTexts()) << "qt6-translations-l10n is not installed";
        EXPECT_TRUE(translations.HasOwnTexts());
        QMessageBox box(QMessageBox::Question, "Echoloop", "要保存断点和文本吗？",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        const std::pair<QMessageBox::StandardButton, QString> buttons[] = {{QMessageBox::Yes, "是"},
                                                                           {QMessageBox::No, "否"},
                                                                           {QMessageBox::Ok, "确定"},
                                                                           {QMessageBox::Cancel, "取消"}};
        for (const auto& [button, text] : buttons) {
            // Only the beginning is compared, because a button's text may have a mnemonic such as
            // (&Y) after the word.
            EXPECT_TRUE(box.button(button)->text().startsWith(text))
                << box.button(button)->text().toStdString();
        }
        EXPECT_EQ(EngineMessageForMissingFile(missing), QString("文件 \"%1\" 不存在。").arg(missing));
    }
    // Gone with the object: nothing else in the process is left translated.
    EXPECT_EQ(EngineMessageForMissingFile(missing), QString("The file \"%1\" does not exist.").arg(missing));
}

TEST(UiTranslations, AnEnglishInterfaceLeavesQtAndTheEngineInEnglish) {
    echoloop::test::EnsureQtApp();
    QTemporaryDir dir;
    const QString missing = dir.filePath("lesson.mp3");
    const echoloop::app::UiTranslations translations(*qApp, echoloop::app::InterfaceLanguage::English);
    EXPECT_TRUE(translations.HasQtTexts());
    EXPECT_TRUE(translations.HasOwnTexts()) << "the English translation is not in the resources";
    QMessageBox box(QMessageBox::Question, "Echoloop", "Save the marks?",
                    QMessageBox::Yes | QMessageBox::Cancel);
    // The mnemonic marker may stand before any letter, so it is removed before comparing.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), "Yes");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), "Cancel");
    EXPECT_EQ(EngineMessageForMissingFile(missing), QString("The file \"%1\" does not exist.").arg(missing));
}

} // namespace
