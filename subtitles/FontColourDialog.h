#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

// A font chooser with a text colour beside it: the subtitle bar and the dictation list each take
// their font and their text colour from one dialog.
class FontColourDialog : public QDialog {
    Q_OBJECT

public:
    FontColourDialog(const QString& title, const QFont& font, const QColor& color, QWidget* parent = nullptr);

    QFont SelectedFont() const;
    QColor SelectedColor() const { return m_color; }
    void SetSelectedFont(const QFont& font);
    void SetSelectedColor(const QColor& color);

private:
    void ChooseColor();

    QFontDialog* m_fonts = nullptr;
    QPushButton* m_colorButton = nullptr;
    QColor m_color;
};
