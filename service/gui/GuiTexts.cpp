/*
 * Builds the fixed window texts from the build's name and version constants and from QSysInfo.
 */
#include "service/gui/GuiTexts.h"

#include "format/BuildInfo.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace GuiTexts {

QString AppTitle()
{
    return QString::fromUtf8(kQvPrintName);
}

QString ProductName()
{
    return QString::fromUtf8(kQvPrintName);
}

QString Version()
{
    return QString::fromUtf8(kQvPrintVersion);
}

QString Platform()
{
    // Qt reports the kernel in lower case; names other than linux are shown unchanged.
    QString system = QSysInfo::kernelType();
    if (system == QLatin1String("linux"))
        system = QStringLiteral("Linux");
    return QStringLiteral("%1 (%2)").arg(system, QSysInfo::buildCpuArchitecture());
}

QString Caption()
{
    return ProductName() + QLatin1Char(' ') + Version();
}

QString WithoutAccelerator(const QString& caption)
{
    // The bracketed form must go first: once the ampersand is removed, "(S)" would no longer match
    // and would stay in the text. A plain "&Open" only loses its ampersand.
    static const QRegularExpression accelerator(QStringLiteral("\\(&.\\)$"));
    QString text = caption;
    text.remove(accelerator);
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

}   // namespace GuiTexts
