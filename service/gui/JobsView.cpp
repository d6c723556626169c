/*
 * Shows the jobs of a JobDesk in a table with a state filter and two actions, and reads them again
 * on a timer while the window is visible. The desk is asked for through m_desk at each refresh and
 * passed on to the model. Refreshes, filter changes, selection changes and the model's signals all
 * lead to updateButtons, which derives both action buttons from the selected row. Reprint and
 * cancel go through the model for that row and leave their outcome in m_lblJobMessage.
 */
#include "service/gui/JobsView.h"

#include "service/core/TKqLanguage.h"
#include "service/delivery/JobProtocol.h"
#include "service/server/JobListModel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Often enough to follow a job through its states, rarely enough to cost nothing.
constexpr int kRefreshMs = 1000;
}   // namespace

// Widgets, model and timer are children of the dialog and are deleted with it. The language is
// only borrowed and must outlive the view, since retranslate reads it each time.
JobsView::JobsView(const TKqLanguage* language, DeskSource desk, QWidget* parent)
    : QDialog(parent)
    , m_language(language)
    , m_desk(std::move(desk))
    , m_model(new JobListModel(language, this))
    , m_lblState(new QLabel(this))
    , m_cmbState(new QComboBox(this))
    , m_tblJobs(new QTableView(this))
    , m_lblJobMessage(new QLabel(this))
    , m_btnReprint(new QPushButton(this))
    , m_btnCancel(new QPushButton(this))
    , m_btnClose(new QPushButton(this))
    , m_refresh(new QTimer(this))
{
    setObjectName(QStringLiteral("frmJobs"));
    m_cmbState->setObjectName(QStringLiteral("cmbJobState"));
    m_tblJobs->setObjectName(QStringLiteral("tblJobs"));
    m_lblJobMessage->setObjectName(QStringLiteral("lblJobMessage"));
    m_btnReprint->setObjectName(QStringLiteral("btnReprint"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancelJob"));
    m_btnClose->setObjectName(QStringLiteral("btnCloseJobs"));
    resize(820, 420);

    m_tblJobs->setModel(m_model);
    m_tblJobs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tblJobs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tblJobs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblJobs->verticalHeader()->hide();
    m_tblJobs->horizontalHeader()->setStretchLastSection(true);
    m_lblJobMessage->setWordWrap(true);
    m_lblJobMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(m_lblState);
    filterRow->addWidget(m_cmbState);
    filterRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_lblJobMessage, 1);
    buttonRow->addWidget(m_btnReprint);
    buttonRow->addWidget(m_btnCancel);
    buttonRow->addWidget(m_btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(m_tblJobs, 1);
    layout->addLayout(buttonRow);

    // Entry 0 is every state; the others carry their state's wire name.
    m_cmbState->addItem(QString());
    for (JobState state : JobListModel::filterStates())
        m_cmbState->addItem(jobStateName(state), jobStateName(state));
    // Connected after the items are added, because the first addItem already moves the current
    // index from -1 to 0. An index of -1 means no filter, just like entry 0.
    connect(m_cmbState, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model->setStateFilter(index <= 0 ? std::nullopt : jobStateFromName(m_cmbState->itemData(index).toString()));
        updateButtons();
    });
    // This must follow setModel, which gives the table a new selection model; replacing the model
    // later would lose the connection.
    connect(m_tblJobs->selectionModel(), &QItemSelectionModel::selectionChanged, this, &JobsView::updateButtons);
    // A reset clears the selection without a selectionChanged signal, so the buttons have to
    // follow the reset itself.
    connect(m_model, &QAbstractItemModel::modelReset, this, &JobsView::updateButtons);
    // The selected job can change its state while the selection stays the same.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &JobsView::updateButtons);
    connect(m_btnReprint, &QPushButton::clicked, this, &JobsView::reprintSelected);
    connect(m_btnCancel, &QPushButton::clicked, this, &JobsView::cancelSelected);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_refresh, &QTimer::timeout, this, &JobsView::refresh);
    m_refresh->setInterval(kRefreshMs);
    // Gives the labels, the buttons and filter entry 0 their first texts, so entry 0 must exist by
    // now.
    retranslate();
    updateButtons();
}

QAction* JobsView::addMenuItem(QMenu* menu, QWidget* window, const TKqLanguage* language, DeskSource desk)
{
    // Before the window has chosen a language its menus show their built-in Simplified Chinese.
    TKqLanguage builtIn;
    builtIn.ChangeToChineseSimplified();
    const QString caption = language->GetCI(TCaption::MenuJobs);
    auto* item = new QAction(caption.isEmpty() ? builtIn.GetCI(TCaption::MenuJobs) : caption, menu);
    item->setObjectName(QStringLiteral("mmiJobs"));
    menu->addAction(item);
    // The window's language may have changed since the menu was last shown.
    connect(menu, &QMenu::aboutToShow, item, [item, language] { item->setText(language->GetCI(TCaption::MenuJobs)); });
    connect(item, &QAction::triggered, window, [window, language, desk = std::move(desk)] {
        // Finds the view by the object name its constructor sets. Closing only hides the dialog,
        // so later clicks bring back the same one with its filter; it is deleted together with
        // window.
        auto* view = window->findChild<JobsView*>(QStringLiteral("frmJobs"));
        if (!view)
            view = new JobsView(language, desk, window);
        view->show();
        // show does nothing for a view that is already open behind other windows, hence the raise
        // and the activation.
        view->raise();
        view->activateWindow();
    });
    return item;
}

void JobsView::retranslate()
{
    setWindowTitle(m_language->GetCI(TCaption::JobsTitle));
    m_lblState->setText(m_language->GetCI(TCaption::JobsStateFilterLabel));
    m_cmbState->setItemText(0, m_language->GetCI(TCaption::JobsAllStates));
    // Each state is recovered from the wire name in the item data, not from the visible text,
    // which depends on the language. Changing the texts in place keeps the chosen filter.
    for (int item = 1; item < m_cmbState->count(); ++item)
        if (const auto state = jobStateFromName(m_cmbState->itemData(item).toString()))
            m_cmbState->setItemText(item, m_model->stateText(*state));
    m_btnReprint->setText(m_language->GetCI(TCaption::JobsReprint));
    m_btnCancel->setText(m_language->GetCI(TCaption::JobsCancel));
    m_btnClose->setText(m_language->GetCI(TCaption::JobsClose));
    m_model->retranslate();
}

void JobsView::showEvent(QShowEvent* event)
{
    retranslate();
    // The timer first fires after a full interval, so without this call the table would show old
    // rows for a second.
    refresh();
    m_refresh->start();
    QDialog::showEvent(event);
}

void JobsView::hideEvent(QHideEvent* event)
{
    // A hidden view needs no rows, and showEvent starts the timer again.
    m_refresh->stop();
    QDialog::hideEvent(event);
}

void JobsView::refresh()
{
    // Both an empty m_desk and a source that returns null lead to a null desk for the model.
    JobDesk* desk = m_desk ? m_desk() : nullptr;
    // The job is copied before the model changes, because its row number may mean another job
    // afterwards. If the selection is lost and job 40 has moved from row 2 to row 3, its seq finds
    // row 3 again. A job no longer listed leaves nothing selected.
    const std::optional<JobRecord> selected = m_model->jobAt(selectedRow());
    m_model->setDesk(desk);
    if (selected && selectedRow() < 0) {
        const int row = m_model->rowOf(selected->seq);
        if (row >= 0)
            m_tblJobs->selectRow(row);
    }
    updateButtons();
}

int JobsView::selectedRow() const
{
    const QModelIndexList rows = m_tblJobs->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void JobsView::updateButtons()
{
    // Without a selection the row is -1, and this relies on jobAt giving an empty optional for it.
    // Both conditions test job before they read its fields.
    const std::optional<JobRecord> job = m_model->jobAt(selectedRow());
    // A job in a final state but with empty text cannot be reprinted from here.
    m_btnReprint->setEnabled(job && isFinalState(job->state) && !job->text.isEmpty());
    // A held job may be one waiting for CUPS, which can still be taken back; the desk says if not.
    m_btnCancel->setEnabled(job && (job->state == JobState::Queued || job->state == JobState::Held));
}

void JobsView::reprintSelected()
{
    // An event means the reprint was taken, and the label shows its id and state; without one it
    // shows the problem. A missing id leaves the part before the colon empty.
    const JobDesk::Reprint again = m_model->reprint(selectedRow());
    m_lblJobMessage->setText(again.event ? QStringLiteral("%1: %2").arg(again.event->id.value_or(QString()),
                                                                        m_model->stateText(again.event->state))
                                         : again.problem);
    updateButtons();
}

void JobsView::cancelSelected()
{
    QString problem;
    // After a success the empty text also wipes the message of an earlier action.
    if (m_model->cancel(selectedRow(), &problem))
        problem.clear();
    m_lblJobMessage->setText(problem);
    updateButtons();
}
