#pragma once

#include <QDialog>

#include <functional>

class JobDesk;
class JobListModel;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QTimer;
class TKqLanguage;

// The Jobs window: the last journaled jobs (JobListModel), a state filter, Reprint and Cancel.
// It reads the journal again every second while it is shown, and takes its captions from the
// window's language each time it opens or the menu that opens it is shown.
class JobsView : public QDialog
{
    Q_OBJECT

public:
    using DeskSource = std::function<JobDesk*()>;
    JobsView(const TKqLanguage* language, DeskSource desk, QWidget* parent = nullptr);

    // Adds the menu item mmiJobs to menu; it opens the one JobsView of window.
    static QAction* addMenuItem(QMenu* menu, QWidget* window, const TKqLanguage* language, DeskSource desk);

    JobListModel* model() const { return m_model; }
    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void updateButtons();
    int selectedRow() const;
    void reprintSelected();
    void cancelSelected();

    const TKqLanguage* m_language;
    DeskSource m_desk;
    JobListModel* m_model;
    QLabel* m_lblState;
    QComboBox* m_cmbState;
    QTableView* m_tblJobs;
    QLabel* m_lblJobMessage;
    QPushButton* m_btnReprint;
    QPushButton* m_btnCancel;
    QPushButton* m_btnClose;
    QTimer* m_refresh;
};
