#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Every screen was designed for a desktop of 800 × 600 pixels. The program shows that design
// desktop enlarged by one factor through Qt's high-DPI scaling (on top of the desktop's own),
// so that places, sizes, fonts, pictures, drawings and dialogs all grow together and are drawn
// at the display's resolution.
namespace display_scale {

inline constexpr QSize designDesktop{800, 600};

// The largest factor in steps of 0.25, at least 1, at which the design desktop fits in
// `available` (logical pixels).
double fittingFactor(QSize available);

// The value for QT_SCALE_FACTOR: `factor` on top of the one already set, if any.
QByteArray combinedSetting(const QByteArray& existing, double factor);

// Where the design desktop's top-left corner lies, in logical pixels: at factor 1 the screens
// stand at their design places; above it the design desktop is centred on `available` (or
// put at its top-left corner when it does not fit).
QPoint desktopOrigin(double factor, const QRect& available);
// The same on the available geometry of the application's primary screen.
QPoint desktopOrigin(double factor);

// Decides the factor before the application is made: `requested`, or for none the fitting
// factor of the screen the program starts on, asked of the window system by a short-lived
// QGuiApplication made from the same arguments. Sets QT_SCALE_FACTOR and returns the factor.
double apply(std::optional<double> requested, int argc, char** argv);

} // namespace display_scale
