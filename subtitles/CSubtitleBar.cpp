#include "subtitles/CSubtitleBar.h"

#include <QCoreApplication>
#include <QPainter>

CSubtitleBar::CSubtitleBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("subtitleBar"));
    // The name is the text itself; the description says what the widget is.
    setAccessibleDescription(QCoreApplication::translate("CSubtitleBar", "字幕条"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CSubtitleBar::SetText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    // The name changes with the accessibility "name changed" event, so a screen reader hears of
    // each new sentence as the bar shows it.
    setAccessibleName(text);
    update();
}

void CSubtitleBar::SetColors(const QColor& text, const QColor& background) {
    m_textColor = text;
    m_backColor = background;
    update();
}

void CSubtitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    painter.setFont(font());
    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs, m_text);
}
