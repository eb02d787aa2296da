#pragma once

#include <QLabel>

namespace echoloop::app {

// One pane of the status bar. It asks for its given width, or its whole text where that is
// wider, but gives way down to a few pixels when the window is narrow: the text is then cut
// with "…" and shown whole as the tooltip, so panes never draw over each other.
class PaneLabel : public QLabel {
    Q_OBJECT

public:
    explicit PaneLabel(QWidget* parent = nullptr);

    /// The whole text, elided to the pane's width when shown.
    void SetFullText(const QString& text);
    const QString& FullText() const { return m_fullText; }
    /// The width the pane asks for when its text is shorter, pixels.
    void SetPaneWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString m_fullText;
    int m_paneWidth = 0;
};

} // namespace echoloop::app
