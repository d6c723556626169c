#pragma once

// Print… of the designer: the design's job text goes to the service when one runs, so that its
// queue, log and settings apply; when none answers, the designer lays the job out and prints it
// itself with the service's own engine, aliases and printer settings.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QThread;
class QWebSocket;

// What one print came to, and which way it went.
struct DesignPrintOutcome
{
    enum class Route { Service, Designer };
    Route route = Route::Service;
    int port = 0;   // the service's port, asked first in either case
    // "1", "-1", "-2" or "-3"; empty when the service took the job but gave no result.
    QString result;
    // Why there is no result: no answer in time, the connection closed.
    QString problem;
    // The engine's log lines when the designer printed itself.
    QStringList logLines;

    bool printed() const { return result == QLatin1String("1"); }
};

class DesignPrinter : public QObject
{
    Q_OBJECT
public:
    // A service on this machine accepts at once; one that has not within this time is taken
    // for none, before anything was sent, so the job can never print twice.
    static constexpr int kConnectTimeoutMs = 3000;
    // A job in the service waits for the jobs before it, CUPS and its pictures.
    static constexpr int kReplyTimeoutMs = 120000;

    // configDir: the service's folder of config.ini and printer.ini; empty means the service's
    // own (ConfigDir()). language: the service's language number for the log lines (1 to 7).
    explicit DesignPrinter(const QString& configDir = QString(), int language = 3, QObject* parent = nullptr);
    ~DesignPrinter() override;   // waits for a print of its own under way

    QString configDir() const { return m_configDir; }
    int serverPort() const;   // ServerPort of the service's config.ini
    bool busy() const { return m_state != State::Idle; }
    void setReplyTimeoutMs(int ms) { m_replyTimeoutMs = ms; }

    // One job text (records joined by "&", without the grave accent that ends it). Ends in
    // finished(); false, and nothing happens, while a print is under way.
    bool print(const QString& jobText);

signals:
    void finished(const DesignPrintOutcome& outcome);

private:
    enum class State { Idle, Connecting, Waiting, PrintingItself };

    void onConnected();
    void onTextMessage(const QString& text);
    void onSocketGone();
    void onTimeout();
    void printItself();
    void finish(DesignPrintOutcome outcome);
    void dropSocket();

    QString m_configDir;
    int m_language;
    int m_replyTimeoutMs = kReplyTimeoutMs;
    State m_state = State::Idle;
    QString m_jobText;
    int m_port = 0;
    QWebSocket* m_socket = nullptr;
    QTimer m_timer;
    std::unique_ptr<QThread> m_thread;
};

// What a person reads about the outcome, in the designer's current language: printed or the
// result code and its meaning, the way it went, and, when the designer printed itself and the
// job failed, the engine's line that says why.
QString DesignPrintMessage(const DesignPrintOutcome& outcome, const QString& alias);
