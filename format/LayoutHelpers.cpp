/*
 * Stateless helpers for cutting text, random names, font styles, alignment and paper checks. Codes
 * from a record become typed values first and Qt settings in a second step, as with
 * AlignmentFromCode and ToQtAlignment. Odd codes and sizes are mapped to some value; only
 * PaperSideError reports a problem, as text.
 */
#include "format/LayoutHelpers.h"

#include <QRandomGenerator>

void SplitText(const QString& text, const QString& separator, QStringList& list)
{
    // Entries already in list stay in front, which is why SplitKeepEmpty passes a fresh one.
    list.append(text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive));
}

QStringList SplitKeepEmpty(const QString& text, const QString& separator)
{
    QStringList list;
    SplitText(text, separator, list);
    return list;
}

QStringList SplitLineBreaks(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // Skips the LF of a CR LF pair, which would otherwise end a second, empty line.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Runs even with nothing left: "a\n" gives "a" and "", and an empty text gives one empty line.
    lines << text.mid(start);
    return lines;
}

QString RandomName()
{
    static constexpr char16_t kAlphabet[] = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kAlphabetSize = 62;
    QString name(20, Qt::Uninitialized);
    // bounded gives 0 to 61, so the literal's closing null is never drawn.
    for (QChar& c : name)
        c = QChar(kAlphabet[QRandomGenerator::global()->bounded(kAlphabetSize)]);
    return name;
}

TFontStyles FontStyleCodeToStyles(const QString& code)
{
    TFontStyles styles;
    styles.bold = code.contains(QLatin1Char('1'));
    styles.italic = code.contains(QLatin1Char('2'));
    styles.underline = code.contains(QLatin1Char('3'));
    styles.strikeOut = code.contains(QLatin1Char('4'));
    return styles;
}

void ApplyFontStyles(QFont& font, const TFontStyles& styles)
{
    font.setBold(styles.bold);
    font.setItalic(styles.italic);
    font.setUnderline(styles.underline);
    font.setStrikeOut(styles.strikeOut);
}

TTextAlign AlignmentFromCode(qint32 code)
{
    if (code == 0)
        return TTextAlign::Left;
    if (code == 1)
        return TTextAlign::Center;
    return TTextAlign::Right;
}

Qt::Alignment ToQtAlignment(TTextAlign align)
{
    switch (align) {
    case TTextAlign::Left:
        return Qt::AlignLeft;
    case TTextAlign::Center:
        return Qt::AlignHCenter;
    case TTextAlign::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

int CheckFontSize(qint32 size)
{
    // The unsigned cast turns -1 into 0xFFFFFFFF, whose low byte is 255; 300 is 256 + 44.
    return int(quint32(size) & 0xFFu);
}

QString CheckFontName(const QString& name)
{
    return name;
}

QString PaperSideError(const QString& side, double sideMm)
{
    // Both limits are allowed; NaN fails both comparisons and so gets the error.
    if (sideMm >= kMinPaperSideMm && sideMm <= kMaxPaperSideMm)
        return {};
    return QStringLiteral("Paper %1 %2 mm is outside %3 mm to %4 mm")
        .arg(side, QString::number(sideMm), QString::number(kMinPaperSideMm), QString::number(kMaxPaperSideMm));
}
