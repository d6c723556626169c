#pragma once

// Millimetres and the two kinds of pixel that meet them.
//
// Reference pixels: the service measures text and gives symbols their natural size on a
// 96-dpi reference device, whatever the printer's resolution.
// Screen pixels: the designer shows its page at the screen's logical resolution.

// Reference pixels per millimetre.
inline constexpr double kReferencePxPerMm = 3.7795284673;

inline double ReferencePxToMm(double px)
{
    return px / kReferencePxPerMm;
}
inline double MmToReferencePx(double mm)
{
    return mm * kReferencePxPerMm;
}

// The screen's logical pixels per inch, 96 when there is no screen or it reports none.
double ScreenPxPerInch();
double ScreenPxToMm(double px);
double MmToScreenPx(double mm);
