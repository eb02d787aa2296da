/*
 * Checks how the main window's rectangle and show state travel through the settings store. Saved
 * values are written to m_settings before MakeFrame, or left there by an earlier close;
 * ShowWithPlacement then applies them, and close writes the current ones back. The store outlives
 * a single frame, so one test can build a second frame and see what the first one saved.
 */
#include <QScreen>

#include "tests/kit/FrameFixture.h"

using echoloop::test::FrameFixture;

namespace {

TEST_F(FrameFixture, FirstRunIs772By333CentredOnTheScreen) {
    MakeFrame();
    m_frame->ShowWithPlacement();
    EXPECT_EQ(m_frame->geometry().size(), QSize(772, 333));
    EXPECT_FALSE(m_frame->isMaximized());
    const QRect available = m_frame->screen()->availableGeometry();
    // One pixel of slack covers integer rounding when the leftover space is odd.
    EXPECT_LE(std::abs(m_frame->frameGeometry().center().x() - available.center().x()), 1);
    EXPECT_LE(std::abs(m_frame->frameGeometry().center().y() - available.center().y()), 1);
}

TEST_F(FrameFixture, ClosingWritesThePlacementAndTheNextStartRestoresIt) {
    MakeFrame();
    m_frame->ShowWithPlacement();
    m_frame->setGeometry(40, 50, 600, 300);
    m_frame->close();
    EXPECT_TRUE(m_view.destroyed);
    EXPECT_EQ(m_settings->Read(Keys::ViewMaximized), 1);
    EXPECT_EQ(m_settings->Read(Keys::ViewLeft), 40);
    EXPECT_EQ(m_settings->Read(Keys::ViewTop), 50);
    // Right and bottom are stored as left + width and top + height: 40 + 600 = 640 and 50 + 300 =
    // 350. QRect::right() would give 639.
    EXPECT_EQ(m_settings->Read(Keys::ViewRight), 640);
    EXPECT_EQ(m_settings->Read(Keys::ViewBottom), 350);

    MakeFrame();
    m_frame->ShowWithPlacement();
    EXPECT_EQ(m_frame->geometry(), QRect(40, 50, 600, 300));
}

TEST_F(FrameFixture, MaximisedStateComesBackOverTheNormalRectangle) {
    m_settings->Write(Keys::ViewMaximized, 3);
    m_settings->Write(Keys::ViewLeft, 30);
    m_settings->Write(Keys::ViewTop, 40);
    m_settings->Write(Keys::ViewRight, 530);
    m_settings->Write(Keys::ViewBottom, 440);
    MakeFrame();
    m_frame->ShowWithPlacement();
    EXPECT_TRUE(m_frame->isMaximized());
    EXPECT_EQ(m_frame->normalGeometry(), QRect(30, 40, 500, 400));
    m_frame->close();
    // Closing while maximised keeps the normal rectangle in the store, so right stays 530 instead
    // of becoming the maximised edge.
    EXPECT_EQ(m_settings->Read(Keys::ViewMaximized), 3);
    EXPECT_EQ(m_settings->Read(Keys::ViewRight), 530);
}

TEST_F(FrameFixture, AWindowSavedOffEveryScreenComesBackOnOne) {
    m_settings->Write(Keys::ViewMaximized, 1);
    m_settings->Write(Keys::ViewLeft, 5000);
    m_settings->Write(Keys::ViewTop, 40);
    m_settings->Write(Keys::ViewRight, 5500);
    m_settings->Write(Keys::ViewBottom, 440);
    MakeFrame();
    m_frame->ShowWithPlacement();
    const QRect available = m_frame->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(m_frame->geometry())) << m_frame->geometry().x();
    // Only the position is corrected; the size still follows the stored edges, 5500 - 5000 by 440
    // - 40.
    EXPECT_EQ(m_frame->geometry().size(), QSize(500, 400));
    m_frame->close();
    EXPECT_LT(m_settings->Read(Keys::ViewLeft), available.right());
}

TEST_F(FrameFixture, MinimisedStateComesBackNormal) {
    m_settings->Write(Keys::ViewMaximized, 2);
    m_settings->Write(Keys::ViewLeft, 30);
    m_settings->Write(Keys::ViewTop, 40);
    m_settings->Write(Keys::ViewRight, 530);
    m_settings->Write(Keys::ViewBottom, 440);
    MakeFrame();
    m_frame->ShowWithPlacement();
    EXPECT_FALSE(m_frame->isMaximized());
    EXPECT_FALSE(m_frame->isMinimized());
    EXPECT_EQ(m_frame->geometry(), QRect(30, 40, 500, 400));
}

} // namespace
