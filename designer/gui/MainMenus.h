#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMainWindow;
class QMenu;
class QToolButton;
enum class Language;

// The designer's menu bar and tool bar: every action with its caption, tool tip and keys, found
// by its object name (actNew, actZoomIn, actGrid1…; the tool buttons btnAddRect…). What an
// action does is the window's, which connects to them.
class MainMenus : public QObject
{
    Q_OBJECT
public:
    explicit MainMenus(QMainWindow* window);

    QAction* action(const char* name) const;
    QMenu* menu(const char* name) const;
    QToolButton* deleteButton() const { return m_deleteButton; }

    // Open Recent: the files, newest first; disabled when there are none.
    void showRecentFiles(const QStringList& files);
    // The check marks of the grid and the language rows.
    void showGrid(double gridMm);
    void showLanguage(Language language);

signals:
    void recentChosen(const QString& path);
    void gridChosen(double gridMm);
    void languageChosen(Language language);

private:
    void buildMenus();
    void buildViewActions(QMenu* view);
    void buildLanguageMenu(QMenu* view);
    void buildToolBar();

    QMainWindow* m_window;
    QMenu* m_recentMenu = nullptr;
    QToolButton* m_deleteButton = nullptr;
};
