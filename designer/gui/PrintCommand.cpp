/*
 * Asks for an alias, then starts a print that finishes after this function has returned. The
 * printer object therefore lives on the heap: a cancelled dialog deletes it at once, otherwise the
 * finished handler releases it, enables the action again and shows the outcome.
 */
#include "designer/gui/PrintCommand.h"

#include "designer/core/DesignModel.h"
#include "designer/gui/DesignPrinter.h"
#include "designer/gui/Languages.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/PageRendering.h"
#include "designer/gui/PrintDialog.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

void PrintDesign(QWidget* window, QAction* action, const DesignModel& model)
{
    auto* printer = new DesignPrinter(QString(), int(Languages::current()) + 1, window);
    // A copy: the dialog writes the chosen alias into it, so the job text carries that alias while
    // the model keeps its own.
    DesignModel::State state = model.state();
    PrintDialog dialog(window, printer->configDir());
    if (!dialog.Execute(state.header.printAlias)) {
        delete printer;
        return;
    }
    const QString alias = state.header.printAlias;
    // Becomes null if the action is destroyed while the job is still printing.
    QPointer<QAction> shown(action);
    QObject::connect(printer, &DesignPrinter::finished, window,
                     [window, printer, shown, alias](const DesignPrintOutcome& outcome) {
                         printer->deleteLater();
                         if (shown)
                             shown->setEnabled(true);
                         const QString text = DesignPrintMessage(outcome, alias);
                         if (outcome.printed())
                             MessageBoxes::information(window, text);
                         else
                             MessageBoxes::warning(window, text);
                     });
    if (action)
        action->setEnabled(false);
    printer->print(DesignJobText(state));
}
