/*
 * Checks first the pure conversions between stored font and colour records and Qt's QFont and
 * QColor, then the commands that let the user choose them. A dialog test installs onDialog, which
 * works the dialog as a user would, and dialogAnswer, which decides whether it counts as accepted;
 * both must be set before the command runs. The results are then read from the view's fields and
 * from the VIEW settings. The last tests cover the window title taken from a saying and the switch
 * between the two display styles.
 */
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "player/StyleConversion.h"
#include "player/core/CommandIds.h"
#include "player/core/PlayState.h"
#include "player/core/ViewTimerIds.h"
#include "subtitles/CSubtitleBar.h"
#include "subtitles/CTitleDlg.h"
#include "subtitles/FontColourDialog.h"
#include "subtitles/core/StyleBlobs.h"
#include "tests/kit/ViewHarness.h"

using echoloop::test::ViewHarness;
using namespace echoloop::subtitles;
namespace Cmd = echoloop::player::Cmd;
namespace PlayState = echoloop::player::PlayState;
namespace ViewTimer = echoloop::player::ViewTimer;

namespace {

std::optional<uint32_t> StoredColor(ViewHarness& h, const char* key) {
    // An empty optional equals no colour, so a value that could not be decoded fails a comparison
    // instead of passing as black.
    return DecodeColorRef(h.settings->ReadBinary("VIEW", key));
}

// Starts from the default record, so the fields not given here keep their default values. As in a
// Windows LOGFONT, a negative height is a character height and a positive one a cell height.
LogFont Font(int32_t height, int32_t weight, bool italic, bool underline, const char* face) {
    LogFont font = DefaultLogFont();
    font.height = height;
    font.weight = weight;
    font.italic = italic;
    font.underline = underline;
    font.faceName = QString::fromUtf8(face);
    return font;
}

} // namespace

TEST(StyleConversion, AStoredFontComesBackFromTheScreenFontItDescribes) {
    for (const LogFont& stored :
         {DefaultLogFont(), Font(-24, 700, false, false, "DejaVu Sans"),
          Font(-13, 400, true, true, "Noto Sans CJK SC"), Font(-40, 300, false, true, "宋体")}) {
        const QFont screen = FontFromLogFont(stored);
        EXPECT_EQ(screen.pixelSize(), -stored.height) << stored.faceName.toStdString();
        // The round trip must give back the identical record, and the next line adds the binary
        // encoding on top, so a font that is loaded and saved unchanged does not drift.
        EXPECT_EQ(LogFontFromFont(screen, stored), stored) << stored.faceName.toStdString();
        EXPECT_EQ(DecodeLogFont(EncodeLogFont(LogFontFromFont(screen, stored))), stored);
    }
    // A cell height and a missing height still give a drawable size; a chosen point size is
    // stored in pixels at 96 dpi.
    EXPECT_EQ(FontFromLogFont(Font(20, 400, false, false, "宋体")).pixelSize(), 20);
    // A height of 0 falls back to 16 pixels.
    EXPECT_EQ(FontFromLogFont(Font(0, 0, false, false, "")).pixelSize(), 16);
    QFont chosen("DejaVu Sans");
    chosen.setPointSize(18);
    // 18 points at 96 dpi are 18 * 96 / 72 = 24 pixels, stored as -24.
    EXPECT_EQ(LogFontFromFont(chosen, DefaultLogFont()).height, -24);
}

TEST(StyleConversion, ColorRefsAreBlueGreenRed) {
    // Red sits in the lowest byte: in 0x00804000 blue is 0x80, green 0x40 and red 0x00.
    EXPECT_EQ(ColorFromColorRef(0x00804000), QColor(0x00, 0x40, 0x80));
    EXPECT_EQ(ColorFromColorRef(0x0000FFFF), QColor(Qt::yellow));
    // The alpha value 0x78 is dropped; the top byte of the result stays zero.
    EXPECT_EQ(ColorRefFromColor(QColor(0x12, 0x34, 0x56, 0x78)), 0x00563412u);
}

TEST(SubtitleStyle, TheSubtitleFontAndColourAreChosenTogetherAndKept) {
    ViewHarness h;
    h.Start();
    h.view->OnCommand(Cmd::Dictation); // beside the list the bar is as tall as its font
    QFont chosen = h.view->m_barFont;
    chosen.setPixelSize(24);
    h.prompts.onDialog = [&](QWidget& dialog) {
        auto* fonts = qobject_cast<FontColourDialog*>(&dialog);
        // An ASSERT inside the lambda leaves the lambda alone; the test body goes on after the
        // command returns.
        ASSERT_NE(fonts, nullptr);
        EXPECT_EQ(fonts->SelectedColor(), QColor(Qt::yellow)); // preset with the bar's colour
        fonts->SetSelectedFont(chosen);
        fonts->SetSelectedColor(QColor(255, 0, 0));
    };
    h.prompts.dialogAnswer = true;
    // Set by hand so that the check after the command can show that the command ended the label
    // edit.
    h.view->m_labelEditActive = 1;
    h.view->OnCommand(Cmd::SubtitleFont);

    EXPECT_EQ(h.view->m_labelEditActive, 0);
    const auto stored = DecodeLogFont(h.settings->ReadBinary("VIEW", "BARFONT"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->height, -24);
    // Pure red, 255 in the lowest byte.
    EXPECT_EQ(StoredColor(h, "BARCOLOR"), 0x000000FFu);
    // The bar's height follows the font, three times its pixel size plus 5: 77 pixels for 24. The
    // default 16 pixels give 53 in the same way.
    EXPECT_EQ(h.view->m_subtitleRect.height(), 5 + 3 * 24);
    auto* bar = h.view->findChild<CSubtitleBar*>();
    EXPECT_EQ(bar->font().pixelSize(), 24);

    // The next start draws with what was kept.
    h.Destroy();
    ViewHarness again;
    // The second harness has settings of its own, so the stored font is carried over by hand. It
    // can still be read here because Destroy ends the view and not the settings.
    again.settings->WriteBinary("VIEW", "BARFONT", h.settings->ReadBinary("VIEW", "BARFONT"));
    again.Start();
    EXPECT_EQ(again.view->m_barFont.pixelSize(), 24);
}

TEST(SubtitleStyle, ACancelledDialogChangesAndWritesNothing) {
    for (int id : {Cmd::SubtitleFont, Cmd::EditorFont, Cmd::SubtitleBackground, Cmd::EditorBackground}) {
        ViewHarness h;
        h.Start();
        h.prompts.dialogAnswer = false;
        h.view->OnCommand(id);
        // All six keys are checked for each command, because a font dialog sets a colour too. The
        // settings start out fresh, so a key that is not empty was written by the command.
        for (const char* key :
             {"BARFONT", "EDITFONT", "BARCOLOR", "EDITCOLOR", "BARBACKCOLOR", "BACKCOLOR"}) {
            EXPECT_TRUE(h.settings->ReadBinary("VIEW", key).isEmpty()) << id << " " << key;
        }
    }
}

TEST(SubtitleStyle, BackgroundsAreChosenInTheColourDialog) {
    const struct {
        int command;
        const char* key;
        // A pointer to member lets one loop check the right field of the view for each command.
        unsigned CRizeDUZuzerIvazidView::*member;
    } cases[] = {
        {Cmd::SubtitleBackground, "BARBACKCOLOR", &CRizeDUZuzerIvazidView::m_barBackColor},
        {Cmd::EditorBackground, "BACKCOLOR", &CRizeDUZuzerIvazidView::m_backColor},
    };
    for (const auto& c : cases) {
        ViewHarness h;
        h.Start();
        h.prompts.onDialog = [](QWidget& dialog) {
            auto* colors = qobject_cast<QColorDialog*>(&dialog);
            ASSERT_NE(colors, nullptr);
            EXPECT_EQ(colors->currentColor(), QColor(0x00, 0x40, 0x80)); // preset with the default
            colors->setCurrentColor(QColor(0x10, 0x20, 0x30));
        };
        h.prompts.dialogAnswer = true;
        h.view->OnCommand(c.command);
        // QColor(0x10, 0x20, 0x30) turns into 0x00302010 with red lowest. Both the live field and
        // the stored value must change.
        EXPECT_EQ((*h.view).*c.member, 0x00302010u) << c.key;
        EXPECT_EQ(StoredColor(h, c.key), 0x00302010u) << c.key;
    }
}

TEST(SubtitleStyle, DefaultColoursAreRestoredAndWrittenButTheFontsStay) {
    ViewHarness h;
    h.settings->WriteBinary("VIEW", "BARCOLOR", EncodeColorRef(0x00111111));
    h.settings->WriteBinary("VIEW", "BACKCOLOR", EncodeColorRef(0x00222222));
    h.settings->WriteBinary("VIEW", "EDITFONT", EncodeLogFont(Font(-30, 400, false, false, "宋体")));
    h.Start();
    // Makes sure the prepared colour was really loaded; otherwise finding the default afterwards
    // would prove nothing.
    ASSERT_EQ(h.view->m_barColor, 0x00111111u);
    h.view->OnCommand(Cmd::DefaultColours);
    EXPECT_EQ(StoredColor(h, "BARCOLOR"), 0x0000FFFFu);
    // EDITCOLOR and BARBACKCOLOR were not prepared above, so finding them stored shows that the
    // command writes all four colours, not just the changed ones.
    EXPECT_EQ(StoredColor(h, "EDITCOLOR"), 0x0000FFFFu);
    EXPECT_EQ(StoredColor(h, "BARBACKCOLOR"), 0x00804000u);
    EXPECT_EQ(StoredColor(h, "BACKCOLOR"), 0x00804000u);
    EXPECT_EQ(h.view->m_editFont.pixelSize(), 30);
}

TEST(FavouriteSaying, BecomesTheWindowTitleOnTheTitleTimer) {
    ViewHarness h;
    h.Start();
    h.view->OnTimer(ViewTimer::Title);
    EXPECT_EQ(h.frame.title, "Echoloop");

    h.prompts.onDialog = [](QWidget& dialog) {
        auto* title = qobject_cast<CTitleDlg*>(&dialog);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->SayingEdit()->text(), "Echoloop");
        // Longer than the edit accepts: what is kept below is cut to kMaxLength characters.
        title->SayingEdit()->setText(QString(300, u'学'));
    };
    h.prompts.dialogAnswer = true;
    h.view->m_labelEditActive = 1;
    h.view->OnCommand(Cmd::FavouriteSaying);
    EXPECT_EQ(h.view->m_labelEditActive, 0);
    const QString saying(CTitleDlg::kMaxLength, u'学');
    EXPECT_EQ(h.settings->ReadString("TITLE", "SAYING1", ""), saying);
    h.view->OnTimer(ViewTimer::Title);
    EXPECT_EQ(h.frame.title, saying);

    // "清空" empties the saying; the title stays what it was.
    h.prompts.onDialog = [](QWidget& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == "清空") {
                button->click();
            }
        }
    };
    h.view->OnCommand(Cmd::FavouriteSaying);
    // The fallback "?" tells a stored empty saying from a missing key.
    EXPECT_EQ(h.settings->ReadString("TITLE", "SAYING1", "?"), "");
    h.view->OnTimer(ViewTimer::Title);
    EXPECT_EQ(h.frame.title, saying);
}

TEST(DisplayStyle, EitherStyleStopsPlaybackEvenWhenAlreadyChosen) {
    // The waveform style appears twice in a row: the second time the style stays the same, yet
    // playback has to stop again.
    const struct {
        int command, visualType;
    } cases[] = {{Cmd::SpectrumDisplay, 2}, {Cmd::WaveformDisplay, 1}, {Cmd::WaveformDisplay, 1}};
    ViewHarness h;
    h.Start();
    ASSERT_TRUE(h.Open(h.MakeWav("tone.wav", 2)));
    for (const auto& c : cases) {
        h.view->OnCommand(Cmd::PlayPause);
        ASSERT_EQ(h.view->m_playState, PlayState::Playing);
        h.view->OnCommand(c.command);
        EXPECT_EQ(h.view->m_playState, PlayState::Stopped) << c.command;
        EXPECT_EQ(h.view->m_visualType, c.visualType);
        ICommandTarget::CommandUi ui;
        // Both commands are queried after each switch, so exactly one of them must be checked.
        h.view->OnUpdateCommand(Cmd::SpectrumDisplay, ui);
        EXPECT_EQ(ui.checked, c.visualType == 2);
        h.view->OnUpdateCommand(Cmd::WaveformDisplay, ui);
        EXPECT_EQ(ui.checked, c.visualType == 1);
    }
}
