/*
 * Tests how shortcut keys travel from the settings store to the frame's menu actions and global
 * hotkeys, and through the shortcut dialog back to the store. A frame takes its keys from the
 * store when it is built, so a test that needs stored keys fills the store before MakeFrame. Tests
 * that edit keys set m_prompts.onDialog to act on the dialog while RunCommand has it open, and
 * m_prompts.dialogAnswer to confirm or cancel it. The last tests use the dialog without a frame
 * and check the trigger text made from a hotkey binding.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "player/core/CommandIds.h"
#include "shortcuts/AccelDialogWindow.h"
#include "shortcuts/CMyHotKeyCtrl.h"
#include "shortcuts/PortalHotkeyService.h"
#include "shortcuts/core/AccelTable.h"
#include "shortcuts/core/VirtualKeys.h"
#include "tests/kit/FrameFixture.h"
#include "tests/support/QtApp.h"

using echoloop::test::FrameFixture;
using namespace echoloop::shortcuts;
namespace Cmd = echoloop::player::Cmd;

namespace {

// Sends the press straight to the widget, whichever one has the focus. sendEvent returns only
// after delivery, so the effect can be checked on the next line.
void Type(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

// onDialog receives a plain QWidget, so this relies on the command under test opening the shortcut
// dialog and no other.
AccelDialogWindow& Window(QWidget& dialog) {
    auto* window = qobject_cast<AccelDialogWindow*>(&dialog);
    EXPECT_NE(window, nullptr);
    return *window;
}

class ShortcutSettings : public FrameFixture {
protected:
    // Fills the store with the default table, the listed entries replaced. The int of each pair is
    // a table index, not a command id: {16, ...} is open and {6, ...} is insert mark. Call it
    // before MakeFrame, or the frame will not have seen the keys.
    void Store(const std::vector<std::pair<int, ShortcutRecord>>& changes, int hotAdd = 0, int hotDel = 0) {
        ShortcutTable keys = DefaultShortcutTable();
        for (const auto& [i, key] : changes) {
            keys[i] = key;
            // Only the replaced entries get a key text here, while the encoded table written below
            // holds all of them.
            m_settings->WriteString(Keys::kAccelStringSection, Keys::AccelStringKey(i), KeyText(key));
        }
        m_settings->Write(Keys::AccelValue, EncodeShortcutTable(keys));
        m_settings->Write(Keys::AccelHotAddMark, hotAdd);
        m_settings->Write(Keys::AccelHotDelMark, hotDel);
    }
    // The key the action really answers to. It can be empty while MenuText still names a key, as
    // happens when two entries store F3, so the two are checked separately.
    QKeySequence Shortcut(int id) const { return m_frame->CommandAction(id)->shortcut(); }
    QString MenuText(int id) const { return m_frame->CommandAction(id)->text(); }
};

TEST_F(ShortcutSettings, AnEmptyStoreGivesTheDefaultKeysAndTheMenuTexts) {
    MakeFrame();
    EXPECT_TRUE(m_frame->m_accelDlg.m_defaultsInUse);
    EXPECT_EQ(Shortcut(Cmd::OpenFile), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(Shortcut(Cmd::WindowUpOrPreviousTrack), QKeySequence(Qt::Key_PageUp));
    EXPECT_EQ(MenuText(Cmd::OpenFile), QStringLiteral("打开\tF8"));
    EXPECT_EQ(MenuText(Cmd::Stop), QStringLiteral("停止\tCtrl + \\"));
    EXPECT_TRUE(m_frame->CommandState(Cmd::ShortcutSettings).enabled);
}

TEST_F(ShortcutSettings, AStoredTableSetsTheKeysAndTheMenuTexts) {
    // Open gets F3, which entry 6 has by default, so the two collide; entry 4 gets a second
    // modifier and entry 9 loses its key.
    Store({{16, {0x72, 0}}, {4, {0x41, kModCtrl | kModAlt}}, {9, {0, 0}}});
    MakeFrame();
    EXPECT_FALSE(m_frame->m_accelDlg.m_defaultsInUse);
    EXPECT_EQ(MenuText(Cmd::OpenFile), QStringLiteral("打开\tF3"));
    EXPECT_EQ(Shortcut(Cmd::AutoSplitSettings), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    EXPECT_EQ(MenuText(Cmd::AutoSplitSettings), QStringLiteral("参数设置\tCtrl + Alt + A"));
    // An entry without a key has no shortcut and an empty key text.
    EXPECT_TRUE(Shortcut(Cmd::Stop).isEmpty());
    // The tab stays in the text even with nothing after it.
    EXPECT_EQ(MenuText(Cmd::Stop), QStringLiteral("停止\t"));
    // F3 is insert mark's key too: the first entry (6) keeps it, open gives way rather than
    // leaving a key that neither command answers.
    EXPECT_EQ(Shortcut(Cmd::InsertMark), QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(Shortcut(Cmd::OpenFile).isEmpty());
}

TEST_F(ShortcutSettings, KeysTypedIntoTheFieldsSurviveARestart) {
    MakeFrame();
    m_prompts.dialogAnswer = true;
    // Runs while the RunCommand below has the dialog open, so the edits are all made before
    // dialogAnswer confirms them.
    m_prompts.onDialog = [](QWidget& dialog) {
        AccelDialogWindow& window = Window(dialog);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("快捷键和热键设置"));
        EXPECT_EQ(window.Field(0)->text(), QStringLiteral("\\"));
        Type(window.Field(16), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier); // open: Ctrl + Shift + O
        Type(window.Field(1), Qt::Key_X, Qt::AltModifier);                          // refused: X alone
        Type(window.Field(2), Qt::Key_X, Qt::AltModifier | Qt::ControlModifier);    // kept
        Type(window.Field(23), Qt::Key_Return);                                     // Enter is a key here
        Type(window.Field(24), Qt::Key_Backspace);                                  // no key
        Type(window.Field(10), Qt::Key_F5);
        window.CtrlTabButton()->click(); // back to Ctrl + Tab
        window.InsertMarkBox()->setChecked(true);
        EXPECT_EQ(window.Field(1)->text(), QStringLiteral("X"));
        EXPECT_EQ(window.Field(23)->text(), QStringLiteral("Enter"));
        EXPECT_EQ(window.Field(10)->text(), QStringLiteral("Ctrl + Tab"));
    };
    m_frame->RunCommand(Cmd::ShortcutSettings);
    EXPECT_EQ(m_view.labelEditClears, 1);

    const QByteArray stored = m_settings->Read(Keys::AccelValue);
    // 25 entries of 4 bytes each. Asserted because the slices below take entry i from offset 4 *
    // i.
    ASSERT_EQ(stored.size(), 100);
    // Two little-endian 16-bit values: key code 0x004F, then modifiers 0x0003, which is Ctrl (2)
    // plus Shift (1). Entry 2 below has 0x0006, Ctrl (2) plus Alt (4). The length is passed
    // because the zero bytes would otherwise end the literal early.
    EXPECT_EQ(stored.mid(4 * 16, 4), QByteArray("\x4F\x00\x03\x00", 4));
    EXPECT_EQ(stored.mid(4 * 2, 4), QByteArray("\x58\x00\x06\x00", 4));
    EXPECT_EQ(m_settings->ReadString(Keys::kAccelStringSection, QStringLiteral("16")),
              QStringLiteral("Ctrl + Shift + O"));
    // Entry 13 was not edited and the store began empty, so confirming writes the texts of
    // untouched entries too.
    EXPECT_EQ(m_settings->ReadString(Keys::kAccelStringSection, QStringLiteral("13")),
              QStringLiteral("Page Up"));
    EXPECT_EQ(m_settings->Read(Keys::AccelHotAddMark), 1);
    EXPECT_EQ(m_settings->Read(Keys::AccelHotDelMark), 0);

    // The first pass checks the frame that had the dialog open, the second a frame built from the
    // store, so the live update and the reload must give the same keys.
    for (int restart = 0; restart < 2; ++restart) {
        EXPECT_EQ(Shortcut(Cmd::OpenFile), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)) << restart;
        EXPECT_EQ(MenuText(Cmd::OpenFile), QStringLiteral("打开\tCtrl + Shift + O")) << restart;
        EXPECT_EQ(Shortcut(Cmd::NextSentence), QKeySequence(Qt::Key_X)) << restart;
        EXPECT_EQ(Shortcut(Cmd::PreviousSentence), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X)) << restart;
        EXPECT_EQ(Shortcut(Cmd::Slower), QKeySequence(Qt::Key_Return)) << restart;
        EXPECT_TRUE(Shortcut(Cmd::FollowRead).isEmpty()) << restart;
        EXPECT_EQ(MenuText(Cmd::FollowRead), QStringLiteral("自动跟读对比\t")) << restart;
        EXPECT_EQ(Shortcut(Cmd::SplitDisplay), QKeySequence(Qt::CTRL | Qt::Key_Tab)) << restart;
        EXPECT_TRUE(m_frame->m_accelDlg.m_hotAddMark) << restart;
        MakeFrame(); // a new frame reads the store afresh
    }
}

TEST_F(ShortcutSettings, AKeyAnotherCommandHasIsRefusedWithANote) {
    MakeFrame();
    m_prompts.dialogAnswer = true;
    m_prompts.onDialog = [](QWidget& dialog) {
        AccelDialogWindow& window = Window(dialog);
        EXPECT_TRUE(window.Note()->isHidden());
        // The presses run in this order on one dialog, so each starts from what the earlier ones
        // left. The two free ones come after refusals, which shows that a refusal does not block
        // the field.
        const struct {
            int field;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* holder; // nullptr: the key is free and taken
        } presses[] = {
            {16, Qt::Key_J, Qt::ControlModifier, "检查听写"}, // a fixed key of the menu
            {16, Qt::Key_E, Qt::ControlModifier, "重放错句"},
            {16, Qt::Key_F3, Qt::NoModifier, "插入断点"}, // another field's key
            {9, Qt::Key_PageUp, Qt::NoModifier, "窗口上移(上一首)"},
            {6, Qt::Key_F3, Qt::NoModifier, nullptr}, // a field keeps its own key
            {16, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier, nullptr},
        };
        for (const auto& p : presses) {
            const QString before = window.Field(p.field)->text();
            Type(window.Field(p.field), p.key, p.modifiers);
            const QString note = window.Note()->text();
            if (p.holder) {
                EXPECT_EQ(window.Field(p.field)->text(), before) << p.holder;
                // isVisibleTo asks whether the note would show along with its window, so the check
                // does not depend on the dialog being on screen.
                EXPECT_TRUE(window.Note()->isVisibleTo(&window)) << p.holder;
                EXPECT_TRUE(note.contains(QString::fromUtf8(p.holder))) << note.toStdString();
            } else {
                // Taking a key also hides the note that an earlier refusal left: the F3 press on
                // field 6 follows the refused Page Up.
                EXPECT_TRUE(window.Note()->isHidden()) << note.toStdString();
            }
        }
        EXPECT_EQ(window.Field(16)->text(), QStringLiteral("Ctrl + Shift + J"));
        // Split display's button is refused the same way while another field has Ctrl + Tab.
        Type(window.Field(10), Qt::Key_Backspace);
        // Field 10 has Ctrl + Tab by default and had to be emptied first, or field 12 would not be
        // its only holder. The code 0x09 is Tab.
        window.Field(12)->SetKey({0x09, kModCtrl});
        window.CtrlTabButton()->click();
        EXPECT_TRUE(window.Field(10)->text().isEmpty());
        EXPECT_TRUE(window.Note()->text().contains(QStringLiteral("显示字幕")));
        // Once the other field lets the key go, this one takes it.
        Type(window.Field(6), Qt::Key_Backspace);
        // The same press was refused in the list above. The check goes by what the fields hold
        // now, since outside the dialog F3 is still insert mark's key.
        Type(window.Field(16), Qt::Key_F3);
        EXPECT_EQ(window.Field(16)->text(), QStringLiteral("F3"));
        EXPECT_TRUE(window.Note()->isHidden());
    };
    m_frame->RunCommand(Cmd::ShortcutSettings);
    EXPECT_EQ(Shortcut(Cmd::OpenFile), QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(Shortcut(Cmd::InsertMark).isEmpty());
    EXPECT_EQ(Shortcut(Cmd::DictationCheck), QKeySequence(Qt::CTRL | Qt::Key_J));
}

TEST_F(ShortcutSettings, AStoredTableThatHasAFixedKeyKeepsTheLearnersKeyWorking) {
    MakeFrame();
    EXPECT_EQ(Shortcut(Cmd::DictationCheck), QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_EQ(MenuText(Cmd::DictationCheck), QStringLiteral("检查听写\tCtrl + J"));

    // 0x4A is J. The dialog refuses Ctrl + J for this field, so the collision is written straight
    // to the store.
    Store({{16, {0x4A, kModCtrl}}});
    MakeFrame();
    // One key on two actions would be dead for both: the learner's command keeps it.
    EXPECT_EQ(Shortcut(Cmd::OpenFile), QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_TRUE(Shortcut(Cmd::DictationCheck).isEmpty());
    EXPECT_EQ(MenuText(Cmd::DictationCheck), QStringLiteral("检查听写\t"));
    // Only the colliding key is withdrawn; the other fixed key keeps working.
    EXPECT_EQ(Shortcut(Cmd::ReplayMistakes), QKeySequence(Qt::CTRL | Qt::Key_E));

    // Given another key, the command lets Ctrl + J go back to the dictation check.
    m_prompts.dialogAnswer = true;
    m_prompts.onDialog = [](QWidget& dialog) { Type(Window(dialog).Field(16), Qt::Key_F8); };
    m_frame->RunCommand(Cmd::ShortcutSettings);
    // No new frame is made here: the fixed key must return on the running one.
    EXPECT_EQ(Shortcut(Cmd::OpenFile), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(Shortcut(Cmd::DictationCheck), QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_EQ(MenuText(Cmd::DictationCheck), QStringLiteral("检查听写\tCtrl + J"));
}

TEST_F(ShortcutSettings, DefaultsThenCancelChangesNothing) {
    // Both kinds of setting start away from their defaults, the key at Ctrl + O and the insert
    // mark box checked, so a cancel that let either edit through would show.
    Store({{16, {0x4F, kModCtrl}}}, 1, 0);
    MakeFrame();
    const QByteArray before = m_settings->Read(Keys::AccelValue);
    m_prompts.dialogAnswer = false;
    m_prompts.onDialog = [](QWidget& dialog) {
        AccelDialogWindow& window = Window(dialog);
        EXPECT_EQ(window.Field(16)->text(), QStringLiteral("Ctrl + O"));
        EXPECT_TRUE(window.InsertMarkBox()->isChecked());
        // The button fills in the fields only. The store and the menu actions keep the old keys
        // until the dialog is confirmed.
        window.DefaultsButton()->click();
        EXPECT_EQ(window.Field(16)->text(), QStringLiteral("F8"));
        window.InsertMarkBox()->setChecked(false);
    };
    m_frame->RunCommand(Cmd::ShortcutSettings);
    EXPECT_EQ(m_settings->Read(Keys::AccelValue), before);
    EXPECT_EQ(m_settings->Read(Keys::AccelHotAddMark), 1);
    EXPECT_EQ(Shortcut(Cmd::OpenFile), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(m_frame->m_accelDlg.m_hotAddMark);
    // The same single clear as after a confirmed dialog, so it does not depend on the answer.
    EXPECT_EQ(m_view.labelEditClears, 1);
}

// Follows the registered hotkeys through a confirmed edit, a cancelled dialog and a confirm with
// the hotkeys off.
TEST_F(ShortcutSettings, UncheckingTheInsertMarkBoxReleasesItsHotkeyAtOnce) {
    Store({{6, {0x72, kModCtrl}}}, 1, 0);
    MakeFrame();
    m_frame->RunCommand(Cmd::HotKeysAllowed);
    // Hotkey ids are not table indices: insert mark is entry 6 of the table but hotkey 5. Hotkey 6
    // is delete mark, whose stored mark is 0, so it is not registered.
    EXPECT_EQ(m_hotkeys.registered.count(5), 1u);
    // The table's kModCtrl arrives as the hotkey flag kHotControl, while the key code 0x72 is
    // passed on as it is.
    EXPECT_EQ(m_hotkeys.registered[5], (HotKeyBinding{kHotControl, 0x72}));
    EXPECT_EQ(m_hotkeys.registered.count(6), 0u);
    m_prompts.dialogAnswer = true;
    m_prompts.onDialog = [](QWidget& dialog) {
        AccelDialogWindow& window = Window(dialog);
        window.InsertMarkBox()->setChecked(false);
        Type(window.Field(0), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    };
    m_frame->RunCommand(Cmd::ShortcutSettings);
    EXPECT_EQ(m_hotkeys.registered.count(5), 0u);
    // The new key, 0x50 for P, replaces the old binding under the same id as soon as the dialog is
    // confirmed.
    EXPECT_EQ(m_hotkeys.registered[0], (HotKeyBinding{kHotControl | kHotAlt, 0x50}));
    // Ids 0 to 4 are left: 5 went with its box, and 6 was not registered to begin with.
    EXPECT_EQ(m_hotkeys.registered.size(), 5u);
    // While the dialog is open the grabs rest, so the keys reach its fields; cancel brings them back.
    m_prompts.dialogAnswer = false;
    m_prompts.onDialog = [this](QWidget&) { EXPECT_TRUE(m_hotkeys.registered.empty()); };
    m_frame->RunCommand(Cmd::ShortcutSettings);
    EXPECT_EQ(m_hotkeys.registered.size(), 5u);
    // With the hotkeys off, confirming the dialog leaves them off.
    m_prompts.dialogAnswer = true;
    // The command is a toggle, and the hotkeys were on, so this turns them off.
    m_frame->RunCommand(Cmd::HotKeysAllowed);
    m_frame->RunCommand(Cmd::ShortcutSettings);
    EXPECT_TRUE(m_hotkeys.registered.empty());
}

TEST_F(ShortcutSettings, AHotkeyRunsItsCommand) {
    // Commands the view accepts. The mini display's is left out because the frame carries it out
    // itself, as the end of the test checks.
    m_view.handled = {Cmd::PlayPause, Cmd::BackToSentenceStart, Cmd::DeleteMark};
    MakeFrame();
    m_frame->ShowWithPlacement();
    // Asserted because the test calls it directly to stand in for the desktop reporting a pressed
    // hotkey.
    ASSERT_TRUE(m_hotkeys.activated);
    m_hotkeys.activated(0);
    m_hotkeys.activated(4);
    m_hotkeys.activated(6);
    m_hotkeys.activated(7); // no such id
    const std::vector<int> expected = {Cmd::PlayPause, Cmd::BackToSentenceStart, Cmd::DeleteMark};
    // The whole list is compared, order included, so this also shows that id 7 sent nothing.
    EXPECT_EQ(m_view.commands, expected);
    m_hotkeys.activated(3); // the frame's own mini display
    EXPECT_TRUE(m_frame->m_miniDisplay);
}

TEST_F(ShortcutSettings, ADesktopWithoutGlobalHotkeysIsToldOnce) {
    m_hotkeys.unavailable = QStringLiteral("no grabs here");
    MakeFrame();
    m_frame->RunCommand(Cmd::HotKeysAllowed);
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QStringLiteral("no grabs here"));
    // Cleared so that a repeated message would show. The two commands that follow turn the hotkeys
    // off and on again, and the second must not bring the text back.
    m_frame->statusBar()->clearMessage();
    m_frame->RunCommand(Cmd::HotKeysAllowed);
    m_frame->RunCommand(Cmd::HotKeysAllowed);
    EXPECT_TRUE(m_frame->statusBar()->currentMessage().isEmpty());
    // The setting stays on even though the desktop cannot register anything.
    EXPECT_TRUE(m_frame->m_hotKeysEnabled);
}

TEST(AccelDialogWindow, TheFiveKeysThatAreAlwaysGlobalHotkeysAreMarked) {
    echoloop::test::EnsureQtApp();
    AccelDialogWindow window;
    int marked = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Only a label whose whole text is the marker counts, so other labels that mention hotkeys
        // would not add to the sum.
        marked += label->text() == QStringLiteral("（热键）") ? 1 : 0;
    }
    EXPECT_EQ(marked, 5);
}

TEST(AccelDialogWindow, EnterConfirmsUnlessAKeyFieldHasTheFocus) {
    echoloop::test::EnsureQtApp();
    AccelDialogWindow window;
    window.show();
    window.activateWindow();
    window.Field(5)->setFocus();
    // A key field takes Enter as its new key, so the press must not reach the dialog and close it.
    Type(window.Field(5), Qt::Key_Return);
    EXPECT_EQ(window.Field(5)->text(), QStringLiteral("Enter"));
    EXPECT_TRUE(window.isVisible());
    // Escape is not taken as a key: even from a key field it closes the dialog as rejected.
    Type(window.Field(5), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);

    // The rejection hid the window, so it is shown again; result() must then change from Rejected
    // to Accepted.
    window.show();
    window.InsertMarkBox()->setFocus();
    // Qt passes a key press that a widget ignores on to its parent, so Enter sent to the check box
    // reaches the dialog and confirms it.
    Type(window.InsertMarkBox(), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

} // namespace

namespace {

// Modifiers come first in capitals, joined by plus signs, then the key's name, with letters in
// lower case: Ctrl and Shift with 0x41 give CTRL+SHIFT+a. Without a key name the whole trigger is
// empty, so Ctrl with 0x6A gives no dangling "CTRL+".
TEST(PortalTrigger, ModifiersThenTheKeysName) {
    const std::pair<HotKeyBinding, const char*> cases[] = {
        {{0, 0xDC}, "backslash"},
        {{kHotControl | kHotShift, 0x41}, "CTRL+SHIFT+a"},
        {{kHotAlt, 0x74}, "ALT+F5"},
        {{0, 0xBB}, "equal"},
        {{kHotControl, 0x6A}, ""}, // a key without a portal name: the desktop asks
        {{0, 0}, ""},
    };
    for (const auto& [binding, trigger] : cases) {
        EXPECT_EQ(PortalTrigger(binding), QString::fromLatin1(trigger)) << trigger;
    }
}

} // namespace
