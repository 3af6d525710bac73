#pragma once
// The sky view under a test's mouse and keyboard: points are given in pixels of the sky's
// drawing area (inside its border), so that at the origin 0, 0 a pixel p is the twip 15 p.

#include "tests/support/FormFixture.h"
#include "toolkit/PictureBox.h"

#include <QTest>

struct SkyMouse {
    explicit SkyMouse(const FormFixture& fx) : sky(fx.control<toolkit::PictureBox>("Picture1")) {}

    QPoint widgetPoint(QPoint area) const { return area + sky->contentsRect().topLeft(); }

    void press(QPoint area, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mousePress(sky, button, {}, widgetPoint(area));
    }
    void move(QPoint area) const { QTest::mouseMove(sky, widgetPoint(area)); }
    void release(QPoint area, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseRelease(sky, button, {}, widgetPoint(area));
    }
    // Press, one move, release: a rubber band from one point to another.
    void drag(QPoint from, QPoint to) const
    {
        press(from);
        move(to);
        release(to);
    }
    void key(Qt::Key key) const { QTest::keyClick(sky, key); }

    toolkit::PictureBox* sky;
};
