// The learner's fonts and colours for the subtitle bar and the dictation list, and the favourite
// saying: each chosen in a dialog and kept in the settings store.
#include <QColorDialog>

#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IPrompts.h"
#include "player/StyleConversion.h"
#include "settings/ISettingsStore.h"
#include "subtitles/CDictationList.h"
#include "subtitles/CSubtitleBar.h"
#include "subtitles/CTitleDlg.h"
#include "subtitles/FontColourDialog.h"
#include "subtitles/core/StyleBlobs.h"

using namespace echoloop::subtitles;

namespace {

/// The system's colour chooser, fully open, preset with colorRef; the chosen COLORREF on OK.
std::optional<uint32_t> ChooseColorRef(IPrompts& prompts, QWidget* parent, const QString& title,
                                       uint32_t colorRef) {
    QColorDialog dialog(ColorFromColorRef(colorRef), parent);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setWindowTitle(title);
    // With this option Qt shows its own widget dialog instead of the platform's colour chooser.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (!prompts.RunDialog(dialog)) {
        return std::nullopt;
    }
    return ColorRefFromColor(dialog.currentColor());
}

} // namespace

// Does nothing until CreateSubtitleBar() has made the bar. That method calls this one itself, so a
// font or colour set earlier still reaches the new bar.
void CRizeDUZuzerIvazidView::ApplyBarStyle() {
    if (m_barWidget) {
        m_barWidget->setFont(m_barFont);
        m_barWidget->SetColors(ColorFromColorRef(m_barColor), ColorFromColorRef(m_barBackColor));
    }
}

void CRizeDUZuzerIvazidView::OnSubtitleFont() {
    FontColourDialog dialog(tr("字幕字体"), m_barFont, ColorFromColorRef(m_barColor), this);
    const bool ok = m_services.prompts->RunDialog(dialog);
    // Cleared on OK and Cancel alike. While the flag is set and m_editedItem is the current
    // sentence, FollowSentenceInList() returns early; once it is cleared, the next follow step can
    // open that row's editor again.
    m_labelEditActive = 0;
    if (!ok) {
        return;
    }
    m_barLogFont = LogFontFromFont(dialog.SelectedFont(), m_barLogFont);
    // The font shown is rebuilt from the log font, the same value that is encoded for the settings
    // below, so the bar on screen matches what is stored. It must be set before LayoutChildren(),
    // because the bar's height can depend on it.
    m_barFont = FontFromLogFont(m_barLogFont);
    m_barColor = ColorRefFromColor(dialog.SelectedColor());
    // Beside the dictation list and in split display the bar is as tall as its font.
    LayoutChildren();
    ApplyBarStyle();
    m_services.settings->Write(Keys::ViewBarFont, EncodeLogFont(m_barLogFont));
    m_services.settings->Write(Keys::ViewBarColor, EncodeColorRef(m_barColor));
}

// Cancel leaves members and settings as they were. Without a list the choice is still kept in the
// members, and CreateDictationList() applies it when the list is made.
void CRizeDUZuzerIvazidView::OnEditorFont() {
    FontColourDialog dialog(tr("编辑器字体"), m_editFont, ColorFromColorRef(m_editColor), this);
    const bool ok = m_services.prompts->RunDialog(dialog);
    m_labelEditActive = 0;
    if (!ok) {
        return;
    }
    m_editLogFont = LogFontFromFont(dialog.SelectedFont(), m_editLogFont);
    m_editFont = FontFromLogFont(m_editLogFont);
    m_editColor = ColorRefFromColor(dialog.SelectedColor());
    ApplyListStyle();
    m_services.settings->Write(Keys::ViewEditFont, EncodeLogFont(m_editLogFont));
    m_services.settings->Write(Keys::ViewEditColor, EncodeColorRef(m_editColor));
}

void CRizeDUZuzerIvazidView::OnSubtitleBackground() {
    const auto chosen = ChooseColorRef(*m_services.prompts, this, tr("字幕背景"), m_barBackColor);
    m_labelEditActive = 0;
    // Tests whether a colour was chosen, not its value: black is COLORREF 0 and still counts as a
    // choice.
    if (!chosen) {
        return;
    }
    m_barBackColor = *chosen;
    ApplyBarStyle();
    m_services.settings->Write(Keys::ViewBarBackColor, EncodeColorRef(m_barBackColor));
}

void CRizeDUZuzerIvazidView::OnEditorBackground() {
    const auto chosen = ChooseColorRef(*m_services.prompts, this, tr("编辑器背景"), m_backColor);
    m_labelEditActive = 0;
    if (!chosen) {
        return;
    }
    m_backColor = *chosen;
    ApplyListStyle();
    m_services.settings->Write(Keys::ViewBackColor, EncodeColorRef(m_backColor));
}

// Resets the four colours and leaves both fonts alone. The defaults are written out like chosen
// colours, so they replace whatever the store held. No dialog opens here, so the row-edit flag is
// not touched.
void CRizeDUZuzerIvazidView::OnDefaultColours() {
    m_barColor = Keys::kDefaultTextColor;
    m_barBackColor = Keys::kDefaultBackColor;
    m_backColor = Keys::kDefaultBackColor;
    m_editColor = Keys::kDefaultTextColor;
    ApplyBarStyle();
    ApplyListStyle();
    auto& settings = *m_services.settings;
    settings.Write(Keys::ViewBarBackColor, EncodeColorRef(m_barBackColor));
    settings.Write(Keys::ViewBackColor, EncodeColorRef(m_backColor));
    settings.Write(Keys::ViewEditColor, EncodeColorRef(m_editColor));
    settings.Write(Keys::ViewBarColor, EncodeColorRef(m_barColor));
}

void CRizeDUZuzerIvazidView::OnFavouriteSaying() {
    CTitleDlg dialog(m_saying, this);
    if (m_services.prompts->RunDialog(dialog)) {
        // Member and store change together, and only on OK.
        m_saying = dialog.Saying();
        m_services.settings->Write(Keys::TitleSaying, m_saying);
    }
    m_labelEditActive = 0;
}
