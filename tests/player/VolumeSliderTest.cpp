/*
 * Drives the volume slider the way a user does, with synthetic key and wheel events, and compares
 * the view's volume with the value offered to assistive technology. Small helpers build an event
 * and deliver it synchronously, so the volume can be read straight after. A second test opens a
 * recording in a shown, active window and checks which widget holds the keyboard focus.
 */
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "tests/kit/ViewHarness.h"

using echoloop::test::ViewHarness;

namespace {
// sendEvent returns after the widget has handled the event and does not take ownership, so a
// temporary will do here. postEvent would need a heap object.
void Send(QWidget* to, QEvent&& event) {
    QApplication::sendEvent(to, &event);
}

QKeyEvent Key(Qt::Key key) {
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier);
}

// The delta goes into the y part of the angle delta, in eighths of a degree: 120 is one notch of
// 15 degrees. The pixel delta stays empty.
QWheelEvent Wheel(int delta) {
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}
} // namespace

TEST(VolumeSlider, UpPageUpAndTheWheelUpMakeItLouderAndItReadsTheVolume) {
    ViewHarness h;
    h.Start();
    auto& v = *h.view;
    QSlider* slider = v.m_volumeSlider;
    // A start well inside the range leaves room for a full step either way: Up gives 37282 and
    // Down returns to 30000, so no step is cut short at an end.
    slider->setValue(30000);
    ASSERT_EQ(v.m_volume, 30000);

    struct Case {
        const char* name;
        std::function<void()> act;
        int louderBy;
    };
    const Case cases[] = {
        {"Up", [&] { Send(slider, Key(Qt::Key_Up)); }, 7282},
        {"Down", [&] { Send(slider, Key(Qt::Key_Down)); }, -7282},
        {"Page Up", [&] { Send(slider, Key(Qt::Key_PageUp)); }, 7282},
        {"Page Down", [&] { Send(slider, Key(Qt::Key_PageDown)); }, -7282},
        {"wheel up", [&] { Send(slider, Wheel(120)); }, 7282}, // a wheel notch moves a page at most
        {"wheel down", [&] { Send(slider, Wheel(-120)); }, -7282},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, since the cases share one view and carry on from the volume
        // the last one left.
        const int before = v.m_volume;
        c.act();
        EXPECT_EQ(v.m_volume - before, c.louderBy) << c.name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider);
        // ASSERT rather than EXPECT, because the pointer is dereferenced next.
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->valueInterface(), nullptr);
        EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), v.m_volume) << c.name;
    }
}

TEST(VolumeSlider, TheWaveformKeepsTheKeyboardWhenAFileOpens) {
    ViewHarness h;
    h.Start();
    h.view->show();
    // Qt reports a focus widget only while one of the application's windows is active.
    QApplication::setActiveWindow(h.view.get());
    ASSERT_TRUE(h.Open(h.MakeWav("ten.wav", 10)));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), h.view->m_display);
    h.view->hide();
}
