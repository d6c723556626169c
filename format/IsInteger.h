#pragma once

#include <QString>

// The integer test applied to every stored or typed number: an optional "+" or "-", then one
// or more decimal digits, within the signed 32-bit range. Blanks, fractions and exponents fail.
// When value is given and the text passes, it receives the number.
bool IsInteger(const QString& text, qint32* value = nullptr);

// The number when the text passes IsInteger, else fallback.
qint32 IntegerOr(const QString& text, qint32 fallback);
