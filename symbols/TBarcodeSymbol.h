#pragma once

#include "symbols/BarcodeType.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <functional>

class QPainter;

// A linear barcode: encodes Text in one of the 23 symbologies into an element string and
// draws the bars on a painter. Every read of Width and every drawing encodes anew.
class TBarcodeSymbol
{
public:
    TBarcodeSymbol();

    static constexpr int kTypeCount = 23;
    // The type's name ("bcCodeEAN13"), or an empty string for a number outside the table.
    static const char* TypeName(int type);
    // The symbology's common name ("EAN-13", "Code 128 B"), or an empty string likewise.
    static const char* CommonName(int type);
    static bool IsDigitsOnly(int type);
    // What the designer accepts as a type's content when it is typed; Any for a number outside
    // the table.
    enum class TTypedContent { Any, Digits, EightDigits };
    static TTypedContent TypedContent(int type);

    int Height() const { return m_height; }
    void setHeight(int value);
    const QString& Text() const { return m_text; }
    void setText(const QString& value);
    int Top() const { return m_top; }
    void setTop(int value);
    int Left() const { return m_left; }
    void setLeft(int value);
    int Modul() const { return m_modul; }
    void setModul(int value);   // 1..49; anything else keeps the previous width
    double Ratio() const { return m_ratio; }
    void setRatio(double value);
    TBarcodeType Typ() const { return m_typ; }
    void setTyp(TBarcodeType value);
    bool Checksum() const { return m_checkSum; }
    void setChecksum(bool value);
    TBarcodeOption ShowText() const { return m_showText; }
    void setShowText(TBarcodeOption value);
    TShowTextPosition ShowTextPosition() const { return m_showTextPosition; }
    void setShowTextPosition(TShowTextPosition value);
    const QFont& ShowTextFont() const { return m_showTextFont; }
    void setShowTextFont(const QFont& value);
    double Angle() const { return m_angle; }
    void setAngle(double value);
    TCheckSumMethod CheckSumMethod() const { return m_checkSumMethod; }
    void setCheckSumMethod(TCheckSumMethod value);

    QColor Color = Qt::white;      // spaces
    QColor ColorBar = Qt::black;   // full and half bars

    // Raised after a setter changed a value (Modul and ShowTextFont: after every accepted set).
    std::function<void()> OnChange;

    // The element code string of the current configuration. Throws SymbolError.
    QString Encode() const;
    // Pixel widths of the width classes 1..4, as of the last encoding.
    const std::array<int, 4>& modules() const { return m_modules; }
    // Sum of the pixel widths of all elements; encodes anew. Throws SymbolError.
    qint64 Width() const;
    // Draws the symbol at (Left, Top), turned by Angle; restores the painter's state.
    void DrawBarcode(QPainter& canvas) const;

private:
    void changed();
    QString shownText() const;

    int m_height = 0;
    QString m_text;
    int m_top = 0;
    int m_left = 0;
    int m_modul = 1;
    double m_ratio = 2.0;
    TBarcodeType m_typ = bcCodeEAN13;
    bool m_checkSum = false;
    TBarcodeOption m_showText = bcoNone;
    double m_angle = 0.0;
    TCheckSumMethod m_checkSumMethod = csmModulo10;
    QFont m_showTextFont;
    TShowTextPosition m_showTextPosition = stpTopLeft;
    mutable std::array<int, 4> m_modules{1, 2, 3, 4};
};
