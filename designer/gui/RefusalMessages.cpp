/*
 * Words the message about a refused character and asks for consent only where a look-alike exists;
 * the answer is returned and the replacing is left to the caller.
 */
#include "designer/gui/RefusalMessages.h"

#include "designer/gui/MessageBoxes.h"

#include "designer/gui/Languages.h"

namespace {

QString Tr(const char* text)
{
    return Languages::tx(text);
}

}   // namespace

bool OfferLookAlikes(QWidget* parent, const RefusedCharacter& refused)
{
    const QString shown =
        refused.shownAs.size() == 1 ? QStringLiteral("“%1”").arg(refused.shownAs) : Tr("a line break");
    // simplified turns line breaks and runs of spaces into single spaces, so the quoted text stays
    // on one line.
    QString text = Tr("The text “%1” holds %2, which a print job cannot carry: the printer would stop the "
                      "text there.")
                       .arg(refused.fieldText.simplified(), shown);
    if (refused.lookAlike.isNull()) {
        MessageBoxes::warning(parent, text + u' ' + Tr("Please remove it."));
        return false;
    }
    text += u' ' + Tr("Use the full-width look-alike “%1” instead?").arg(refused.lookAlike);
    return MessageBoxes::show(parent, MessageBoxes::Icon::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}
