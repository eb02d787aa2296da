#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The subtitle bar: the current sentence's text in the learner's font and colours, wrapped at
// word boundaries from the top left. A screen reader reads the text as the bar's name, and hears
// of every change.
class CSubtitleBar : public QWidget {
    Q_OBJECT

public:
    explicit CSubtitleBar(QWidget* parent = nullptr);

    /// Shows text (repainting only when it changed). GUI thread.
    void SetText(const QString& text);
    const QString& Text() const { return m_text; }
    void SetColors(const QColor& text, const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_textColor;
    QColor m_backColor;
};
