#pragma once

#include <QDialog>
#include <QImage>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QScrollArea;

// "Preview as printed": the page exactly as QvPrint --render writes it for the job text, at
// a chosen printer resolution, with the service's result code and its log lines.
class PrintPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    PrintPreviewDialog(QWidget* owner, const QString& jobText, int dotsPerInch);

    int dotsPerInch() const;
    void setDotsPerInch(int dotsPerInch);
    QString result() const { return m_result; }
    // The page as decoded from the PNG the service wrote; null when it refused the job.
    const QImage& pageImage() const { return m_page; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The whole page in view, as large as the window allows: how the dialog opens.
    void fitToWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void showPage();

    QString m_jobText;
    QString m_result;
    QImage m_page;
    double m_zoom = 1;
    QComboBox* m_dpiBox;
    QLabel* m_resultLabel;
    QScrollArea* m_scroll;
    QLabel* m_pageLabel;
    QPlainTextEdit* m_log;
};
