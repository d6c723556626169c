/*
 * Converts between millimetres and screen pixels at the screen's logical resolution, asked for
 * anew on each call.
 */
#include "format/PixelUnits.h"

#include <QGuiApplication>
#include <QScreen>

double ScreenPxPerInch()
{
    // Without a QGuiApplication there is no screen to ask, so 96 serves.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const double ppi = screen->logicalDotsPerInch();
            if (ppi > 0)
                return ppi;
        }
    }
    return 96.0;
}

double ScreenPxToMm(double px)
{
    return px * 25.4 / ScreenPxPerInch();
}

double MmToScreenPx(double mm)
{
    return mm * ScreenPxPerInch() / 25.4;
}
