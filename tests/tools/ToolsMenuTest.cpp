// The tools menu of the main frame and the tool management dialog: items between the separators,
// each opened the right way, the dialog's edits and messages, and what OK stores.
#include "tools/ToolsMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "player/core/CommandIds.h"
#include "tests/kit/FrameFixture.h"
#include "tools/CToolMangement.h"

using echoloop::test::FrameFixture;
namespace Cmd = echoloop::player::Cmd;

namespace {
constexpr int kAdd = 1104;
constexpr int kDelete = 1105;
constexpr int kModify = 1111;
constexpr int kMoveUp = 1107;

class ToolsFixture : public FrameFixture {
protected:
    void StoreTools(int count, const QStringList& entries) {
        m_settings->WriteInt("TOOLMENU", "TOOLCNT", count);
        for (int i = 0; i < entries.size(); ++i) {
            m_settings->WriteString("TOOLMENU", QStringLiteral("T%1").arg(i), entries[i]);
        }
    }
    void Make() {
        MakeFrame();
        m_frame->SetProgramStarter([this](const QString& path) {
            m_started << path;
            return true;
        });
    }
    // The texts of the tools popup, separators as "-".
    QStringList PopupTexts() const {
        QAction* manage = m_frame->CommandAction(Cmd::ManageTools);
        for (QAction* top : m_frame->menuBar()->actions()) {
            if (top->menu() && top->menu()->actions().contains(manage)) {
                QStringList texts;
                for (QAction* a : top->menu()->actions()) {
                    texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
                }
                return texts;
            }
        }
        return {};
    }
    QStringList m_started;
};

// The dictation commands above the tools.
const QStringList kDictationItems{"听写", "导入文稿...", "导入字幕...", "检查听写\tCtrl + J",
                                  "重放错句\tCtrl + E"};

QString Row(const QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return item ? item->text(0) + "|" + item->text(1) : QString();
}
} // namespace

TEST_F(ToolsFixture, WithNoToolsSavedTheMenuHasNoItemsAndTheDialogStartsEmpty) {
    Make();
    EXPECT_EQ(PopupTexts(), (kDictationItems + QStringList{"-", "-", "工具管理"}));
    EXPECT_TRUE(m_frame->CommandState(Cmd::ManageTools).enabled);
    m_prompts.onDialog = [](QWidget& widget) {
        EXPECT_EQ(dynamic_cast<CToolMangement&>(widget).List()->topLevelItemCount(), 0);
    };
    m_frame->RunCommand(Cmd::ManageTools);
}

TEST_F(ToolsFixture, StoredToolsSitBetweenTheSeparatorsAndOpenEachTheirWay) {
    const QString program = m_dir.filePath("drill");
    {
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    const QString document = m_dir.filePath("words list.txt");
    StoreTools(4, {"练习*" + program, "词典*https://dict.example.org/?q=a&b", "单词*" + document, "&坏*"});
    Make();
    EXPECT_EQ(PopupTexts(),
              (kDictationItems + QStringList{"-", "练习", "词典", "单词", "&&坏", "-", "工具管理"}));

    EXPECT_TRUE(m_frame->RunCommand(31000));
    EXPECT_EQ(m_started, QStringList{program});
    EXPECT_TRUE(m_frame->RunCommand(31001));
    EXPECT_TRUE(m_frame->RunCommand(31002));
    ASSERT_EQ(m_urls.size(), 2u);
    EXPECT_EQ(m_urls[0], QUrl("https://dict.example.org/?q=a&b"));
    EXPECT_EQ(m_urls[1], QUrl::fromLocalFile(document));
    // An empty path opens nothing, silently; an id beyond the tools is nobody's.
    EXPECT_TRUE(m_frame->RunCommand(31003));
    EXPECT_EQ(m_urls.size(), 2u);
    EXPECT_FALSE(m_frame->RunCommand(31004));
    EXPECT_EQ(m_started.size(), 1);
    // Choosing the menu item runs the same command.
    m_frame->Tools()->Items().at(0)->trigger();
    EXPECT_EQ(m_started, (QStringList{program, program}));
}

// A name typed without a folder is a program on PATH, as in a shell; an executable of that name in
// the folder the player was started from is not the one meant. What cannot be started is told.
TEST_F(ToolsFixture, ABareNameStartsTheProgramOnPathAndAToolThatCannotStartIsTold) {
    const QString onPath = m_dir.filePath("bin/echoloop-drill");
    const QString inStartFolder = m_dir.filePath("start/echoloop-drill");
    for (const QString& program : {onPath, inStartFolder}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(program).absolutePath()));
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    const QByteArray savedPath = qgetenv("PATH");
    const QString savedFolder = QDir::currentPath();
    qputenv("PATH", QFile::encodeName(m_dir.filePath("bin")));
    ASSERT_TRUE(QDir::setCurrent(m_dir.filePath("start")));
    StoreTools(2, {"练习*echoloop-drill", "缺*echoloop-missing"});
    Make();

    EXPECT_TRUE(m_frame->RunCommand(31000));
    EXPECT_TRUE(m_frame->RunCommand(31001));
    m_frame->SetProgramStarter([](const QString&) { return false; });
    EXPECT_TRUE(m_frame->RunCommand(31000));
    QDir::setCurrent(savedFolder);
    qputenv("PATH", savedPath);

    EXPECT_EQ(m_started, QStringList{onPath});
    EXPECT_TRUE(m_urls.empty());
    EXPECT_EQ(m_prompts.messages, (QStringList{"|找不到程序“echoloop-missing”：PATH 列出的文件夹里都没有它。",
                                               "|无法打开“echoloop-drill”。"}));
}

TEST_F(ToolsFixture, AStoredCountAboveEightBuildsNothingAtStartAndTheDialogMendsItToEight) {
    QStringList entries;
    for (int i = 0; i < 9; ++i) {
        entries << QStringLiteral("t%1*/opt/t%1").arg(i);
    }
    StoreTools(9, entries);
    Make();
    EXPECT_EQ(PopupTexts(), (kDictationItems + QStringList{"-", "-", "工具管理"})); // no tools built
    m_prompts.dialogAnswer = true;
    m_prompts.onDialog = [](QWidget& widget) {
        EXPECT_EQ(dynamic_cast<CToolMangement&>(widget).List()->topLevelItemCount(), 8);
    };
    m_frame->RunCommand(Cmd::ManageTools);
    EXPECT_EQ(m_settings->ReadInt("TOOLMENU", "TOOLCNT", -1), 8);
    EXPECT_EQ(m_frame->Tools()->Items().size(), 8);
    EXPECT_EQ(m_frame->Tools()->Items().last()->text(), "t7");
}

TEST_F(ToolsFixture, TheDialogAddsModifiesMovesAndDeletesAndOkStoresTheRows) {
    StoreTools(5, {"a*/opt/a", "b*/opt/b", "c*/opt/c", "d*/opt/d", "e*/opt/e"});
    Make();
    ASSERT_EQ(m_frame->Tools()->Items().size(), 5);
    m_prompts.dialogAnswer = true;
    m_prompts.onDialog = [this](QWidget& widget) {
        auto& d = dynamic_cast<CToolMangement&>(widget);
        QTreeWidget* list = d.List();
        // Delete b, d and e: deleting the last row selects nothing.
        list->topLevelItem(1)->setSelected(true);
        d.Button(kDelete)->click();
        EXPECT_EQ(Row(list, 1), "c|/opt/c");
        EXPECT_TRUE(list->topLevelItem(1)->isSelected()); // its successor
        list->topLevelItem(1)->setSelected(false);
        list->topLevelItem(3)->setSelected(true);
        d.Button(kDelete)->click();
        list->topLevelItem(2)->setSelected(true);
        d.Button(kDelete)->click();
        EXPECT_TRUE(list->selectedItems().isEmpty());
        ASSERT_EQ(list->topLevelItemCount(), 2);

        // An entry without a file is refused; a program path names itself.
        d.NameEdit()->setText("x");
        d.FileEdit()->clear();
        d.Button(kAdd)->click();
        EXPECT_EQ(m_prompts.messages.value(0), "提示|文件名不可以为空！");
        d.NameEdit()->clear();
        d.FileEdit()->setText("/usr/local/bin/Player.exe");
        d.Button(kAdd)->click();
        EXPECT_EQ(Row(list, 2), "Player|/usr/local/bin/Player.exe");
        EXPECT_EQ(d.NameEdit()->text(), "Player");

        // Modify the selected row; '*' leaves the name. Then move it to the top.
        d.NameEdit()->setText("听*力");
        d.FileEdit()->setText("/opt/listen");
        d.Button(kModify)->click();
        EXPECT_EQ(Row(list, 2), "听力|/opt/listen");
        d.Button(kMoveUp)->click();
        d.Button(kMoveUp)->click();
        d.Button(kMoveUp)->click(); // already first: nothing changes
        EXPECT_EQ(Row(list, 0), "听力|/opt/listen");
        EXPECT_EQ(Row(list, 1), "a|/opt/a");

        // Picking a row shows its texts in the edits.
        list->clearSelection();
        list->topLevelItem(2)->setSelected(true);
        EXPECT_EQ(d.NameEdit()->text(), "c");
        EXPECT_EQ(d.FileEdit()->text(), "/opt/c");
    };
    m_frame->RunCommand(Cmd::ManageTools);

    auto& s = *m_settings;
    EXPECT_EQ(s.ReadInt("TOOLMENU", "TOOLCNT", -1), 3);
    EXPECT_EQ(s.ReadString("TOOLMENU", "T0"), "听力*/opt/listen");
    EXPECT_EQ(s.ReadString("TOOLMENU", "T2"), "c*/opt/c");
    // Entries beyond the count stay in the store and are ignored.
    EXPECT_EQ(s.ReadString("TOOLMENU", "T3"), "d*/opt/d");
    EXPECT_EQ(s.ReadString("TOOLMENU", "T4"), "e*/opt/e");
    EXPECT_EQ(PopupTexts(), (kDictationItems + QStringList{"-", "听力", "a", "c", "-", "工具管理"}));
}

TEST_F(ToolsFixture, ANinthToolIsRefused) {
    Make();
    m_prompts.dialogAnswer = false;
    m_prompts.onDialog = [this](QWidget& widget) {
        auto& d = dynamic_cast<CToolMangement&>(widget);
        for (int i = 0; i < 9; ++i) {
            d.NameEdit()->setText(QStringLiteral("n%1").arg(i));
            d.FileEdit()->setText(QStringLiteral("/opt/n%1").arg(i));
            d.Button(kAdd)->click();
        }
        EXPECT_EQ(d.List()->topLevelItemCount(), 8);
        EXPECT_EQ(m_prompts.messages, QStringList{"提示|最多可以添加8个程序或文档!"});
    };
    m_frame->RunCommand(Cmd::ManageTools);
    // Cancelled: nothing stored, the menu unchanged.
    EXPECT_EQ(m_settings->ReadInt("TOOLMENU", "TOOLCNT", -1), -1);
    EXPECT_TRUE(m_frame->Tools()->Items().isEmpty());
}
