/*
 * Shows text cut in the middle to fit, while its size hint is measured from the full text; a hint
 * taken from the cut text would keep the pane from growing back.
 */
#include "app/PaneLabel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QResizeEvent>

namespace echoloop::app {

namespace {
// Room for the frame and the label's own margins beside the text, pixels.
constexpr int kTextPadding = 8;
} // namespace

PaneLabel::PaneLabel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PaneLabel::SetFullText(const QString& text) {
    m_fullText = text;
    updateGeometry();
    // A new text may leave the width as it was, and then no resizeEvent would cut it.
    Elide();
}

void PaneLabel::SetPaneWidth(int width) {
    m_paneWidth = width;
    updateGeometry();
}

QSize PaneLabel::sizeHint() const {
    const int textWidth = fontMetrics().horizontalAdvance(m_fullText) + kTextPadding;
    // With a pane width of 100, a 60-pixel text asks for 100 and a 120-pixel text for 128.
    return {std::max(m_paneWidth, textWidth), QLabel::sizeHint().height()};
}

QSize PaneLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + kTextPadding,
            QLabel::minimumSizeHint().height()};
}

void PaneLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void PaneLabel::Elide() {
    const int room = std::max(0, contentsRect().width() - kTextPadding / 2);
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, room);
    setText(shown);
    setToolTip(shown == m_fullText ? QString() : m_fullText);
}

} // namespace echoloop::app
