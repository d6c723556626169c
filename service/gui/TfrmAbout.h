/*
 * Declares the About dialog and the link label it uses; the dialog is filled through its setters,
 * and the label keeps its hover state to itself.
 */
#pragma once

#include <QDialog>
#include <QLabel>

class QPushButton;

// The maker's web address: blue; red and underlined while the mouse is over it; a click opens it.
class TWebsiteLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TWebsiteLabel(QWidget* parent = nullptr);
    bool isHot() const { return m_hot; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Sets the flag and the look together; changing m_hot directly would leave the label painted
    // in its old state.
    void setHot(bool hot);
    bool m_hot = false;
};

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    void setSoftware(const QString& text);
    void setPlatform(const QString& text);
    void setVersion(const QString& text);
    void setLanguage(int p_intLanguage);

private:
    // These widgets are children of the dialog, and Qt deletes them with it.
    QLabel* m_lblSoftwareLabel;
    QLabel* m_lblSoftware;
    QLabel* m_lblPlatformLabel;
    QLabel* m_lblPlatform;
    QLabel* m_lblVersionLabel;
    QLabel* m_lblVersion;
    QLabel* m_lblWebsiteLabel;
    TWebsiteLabel* m_lblWebsite;
    QPushButton* m_btnClose;
};
