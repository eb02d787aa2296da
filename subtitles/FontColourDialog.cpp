/*
 * Puts Qt's font chooser and a colour button into one dialog with shared OK and Cancel buttons.
 * The constructor sends the starting font and colour through the same setters that later changes
 * use, so the chooser, the swatch and m_color agree from the start. The caller reads both choices
 * through the getters; the dialog applies nothing itself.
 */
#include "subtitles/FontColourDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "player/OkCancelButtons.h"

FontColourDialog::FontColourDialog(const QString& title, const QFont& font, const QColor& color,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FontColourDialog"));
    setWindowTitle(title);
    // Qt's own font chooser, shown inside this dialog, whose buttons also confirm the colour.
    m_fonts = new QFontDialog(this);
    // A QFontDialog is a window of its own even with a parent; the plain widget flag makes it a
    // child that the layout can place.
    m_fonts->setWindowFlags(Qt::Widget);
    // The native chooser can't be embedded, and the chooser's own buttons would compete with this
    // dialog's.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    SetSelectedFont(font);
    m_fonts->setAccessibleName(tr("字体"));

    auto* colorLabel = new QLabel(tr("颜色："), this);
    m_colorButton = new QPushButton(this);
    m_colorButton->setObjectName(QStringLiteral("color"));
    m_colorButton->setAccessibleName(tr("颜色"));
    m_colorButton->setAutoDefault(false);
    colorLabel->setBuddy(m_colorButton);
    connect(m_colorButton, &QPushButton::clicked, this, &FontColourDialog::ChooseColor);
    // Must come after the button is created, because the setter writes the button's text and
    // style.
    SetSelectedColor(color);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(m_colorButton);
    colorRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colorRow);
    layout->addWidget(echoloop::player::CreateOkCancelButtons(*this));
}

// The font comes straight from the chooser; no conversion back to pixels is made here.
QFont FontColourDialog::SelectedFont() const {
    return m_fonts->currentFont();
}

void FontColourDialog::SetSelectedFont(const QFont& font) {
    // The chooser lists sizes in points; the program's fonts are sized in pixels at 96 dpi.
    constexpr double kPixelsToPoints = 72.0 / 96.0;
    QFont shown = font;
    // pixelSize() is -1 for a font sized in points, and such a font passes unchanged. A 24 pixel
    // font becomes 24 * 0.75 = 18 points.
    if (font.pixelSize() > 0) {
        shown.setPointSizeF(font.pixelSize() * kPixelsToPoints);
    }
    m_fonts->setCurrentFont(shown);
}

void FontColourDialog::SetSelectedColor(const QColor& color) {
    m_color = color;
    // The button shows the colour as a swatch and says it in words for a screen reader.
    m_colorButton->setText(color.name());
    // Lightness runs from 0 to 255, and the darker half gets white lettering: #000080 has about 64
    // and gets white, #ffff80 about 191 and gets black.
    m_colorButton->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                                     .arg(color.name(), color.lightness() < 128 ? "white" : "black"));
    m_colorButton->setAccessibleDescription(color.name());
}

void FontColourDialog::ChooseColor() {
    const QColor chosen =
        QColorDialog::getColor(m_color, this, tr("颜色"), QColorDialog::DontUseNativeDialog);
    // A cancelled chooser returns an invalid colour, and the present one then stays.
    if (chosen.isValid()) {
        SetSelectedColor(chosen);
    }
}
