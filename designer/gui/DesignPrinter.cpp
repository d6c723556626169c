/*
 * Runs one print at a time as a small state machine. print() opens a WebSocket to the local
 * service; once connected, the job text is sent and the first valid result code ends the print. If
 * no connection comes about, printItself() runs the same job on a worker thread with settings read
 * from the configuration folder. Both ways end in finish(), which cleans up and emits the outcome.
 * m_state decides which socket and timer callbacks still count, and one timer serves both the
 * connect and the reply wait.
 */
#include "designer/gui/DesignPrinter.h"

#include "designer/gui/Languages.h"
#include "service/core/AppPaths.h"
#include "service/core/LogTimeStamp.h"
#include "service/core/PrinterAliasFile.h"
#include "service/core/PrinterOutputSettings.h"
#include "service/core/ServiceConfig.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/JobRunner.h"
#include "service/engines/ResultCode.h"

#include <QDir>
#include <QMutex>
#include <QThread>
#include <QUrl>
#include <QWebSocket>

#include <utility>

namespace {

// Used both as the path of the service's URL and as the document name given to RunPrintJob, so
// either route names the job alike.
const QString kDocument = QStringLiteral("PrintReceipt");

// The printing settings of the service's config.ini and its aliases, read as its worker reads
// them before each job; what cannot be used becomes a log line, as there.
void readServiceSettings(const QString& configDir, TJobEngines& engines, QStringList* logLines)
{
    const TServiceConfig config(configDir + QStringLiteral("/config.ini"));
    QStringList problems;
    const TPauseSetting cupsTimeout = config.cupsTimeoutMs();
    const TPauseSetting pictureTimeout = config.pictureTimeoutMs();
    for (const TPauseSetting& setting : {cupsTimeout, pictureTimeout})
        if (!setting.problem.isEmpty())
            problems << setting.problem;
    TPrintSettings settings{config.pdfOutputDir(), cupsTimeout.ms, pictureTimeout.ms};
    settings.printerOutputs = ReadPrinterOutputSettings(config.ini(), &problems);
    // The picture files the service may read are the same for the designer's own print.
    const TFolderListSetting pictureFolders = config.localPictureFolders();
    if (!pictureFolders.problem.isEmpty())
        problems << pictureFolders.problem;
    settings.localPictures = TLocalPictureRule{pictureFolders.set, pictureFolders.folders, false};
    for (const QString& problem : problems)
        *logLines << QStringLiteral("[%1] %2: %3").arg(LogTimeStamp(), config.fileName(), problem);

    const QString aliasFile = configDir + QStringLiteral("/printer.ini");
    QString error;
    const QList<TPrinterRelevance> pairs = ReadPrinterRelevances(aliasFile, &error);
    if (!error.isEmpty())
        *logLines << QStringLiteral("[%1] %2: %3").arg(LogTimeStamp(), aliasFile, error);
    engines.setPrinterRelevances(pairs);
    engines.setPrintSettings(settings);
}

// The meaning of a result code, for the message.
QString resultMeaning(const QString& result)
{
    // Text that is no result code is described like NothingPrinted. Printed leaves the switch and
    // gives an empty string.
    switch (resultCodeFromText(result).value_or(ResultCode::NothingPrinted)) {
    case ResultCode::Printed:
        break;
    case ResultCode::NothingPrinted:
        return Languages::tx("Nothing printed: a part of the job was empty, or printing failed.");
    case ResultCode::HeaderRejected:
        return Languages::tx("The paper header was refused.");
    case ResultCode::ItemsRejected:
        return Languages::tx("An item record was refused.");
    }
    return {};
}

}   // namespace

DesignPrinter::DesignPrinter(const QString& configDir, int language, QObject* parent)
    : QObject(parent)
    , m_configDir(configDir.isEmpty() ? ConfigDir() : QDir::cleanPath(configDir))
    , m_language(language)
{
    // Each start() replaces the limit still running, so the reply wait takes over from the connect
    // wait.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DesignPrinter::onTimeout);
}

// The worker's lambda holds this, and destroying a running QThread is fatal, so the destructor
// blocks until the thread ends. A finish() call still queued then is discarded with the object,
// and finished() is not emitted for it.
DesignPrinter::~DesignPrinter()
{
    dropSocket();
    if (m_thread)
        m_thread->wait();
}

int DesignPrinter::serverPort() const
{
    return ReadServerPort(m_configDir + QStringLiteral("/config.ini"));
}

bool DesignPrinter::print(const QString& jobText)
{
    if (busy())
        return false;
    m_jobText = jobText;
    // Kept for the whole print, so the outcome names the port that was really tried even if
    // config.ini changes meanwhile.
    m_port = serverPort();
    // Set before open(), because the callbacks ignore whatever arrives in the Idle state.
    m_state = State::Connecting;
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(m_socket, &QWebSocket::connected, this, &DesignPrinter::onConnected);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &DesignPrinter::onTextMessage);
    // Qt 6.4 names the signal error(), beside the getter of the same name.
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &DesignPrinter::onSocketGone);
    connect(m_socket, &QWebSocket::disconnected, this, &DesignPrinter::onSocketGone);
    m_timer.start(kConnectTimeoutMs);
    m_socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/%2").arg(m_port).arg(kDocument)));
    return true;
}

void DesignPrinter::onConnected()
{
    if (m_state != State::Connecting)
        return;
    // From here on a lost connection or a timeout is reported and never leads to printItself(),
    // since the service may already be printing the job.
    m_state = State::Waiting;
    m_timer.start(m_replyTimeoutMs);
    // The grave accent marks the end of the job; callers pass the text without it.
    m_socket->sendTextMessage(m_jobText + QLatin1Char('`'));
}

void DesignPrinter::onTextMessage(const QString& text)
{
    // Other text is skipped without restarting the timer, so the reply limit counts from the
    // sending of the job.
    if (m_state != State::Waiting || !resultCodeFromText(text))
        return;
    DesignPrintOutcome outcome;
    outcome.port = m_port;
    outcome.result = text;
    finish(outcome);
}

// Reached from both the error and the disconnected signal. Whichever comes first changes the state
// and drops the socket, so one failure is handled once.
void DesignPrinter::onSocketGone()
{
    if (m_state == State::Connecting) {
        // Refused, or no WebSocket service there: nothing was sent.
        printItself();
    } else if (m_state == State::Waiting) {
        DesignPrintOutcome outcome;
        outcome.port = m_port;
        outcome.problem = Languages::tx("The service closed the connection without a result.");
        finish(outcome);
    }
}

void DesignPrinter::onTimeout()
{
    if (m_state == State::Connecting) {
        printItself();
    } else if (m_state == State::Waiting) {
        DesignPrintOutcome outcome;
        outcome.port = m_port;
        // Whole seconds by integer division: 120000 ms reads as 120.
        outcome.problem = Languages::tx("The service gave no result within %1 s; the job may still print.")
                              .arg(m_replyTimeoutMs / 1000);
        finish(outcome);
    }
}

void DesignPrinter::printItself()
{
    // The designer's own print has no time limit; it ends when RunPrintJob returns.
    m_timer.stop();
    dropSocket();
    m_state = State::PrintingItself;
    // The engines install their font substitutes where they are made; the page view made them
    // on this thread already.
    auto engines = std::make_shared<TJobEngines>();
    engines->Initialize();
    // The worker gets copies and touches no member; it uses this only to queue the final call. The
    // shared pointer keeps the engines alive for as long as the lambda needs them.
    const QString configDir = m_configDir, jobText = m_jobText;
    const int language = m_language, port = m_port;
    // Layout, picture downloads and CUPS may take seconds: the window keeps drawing meanwhile.
    m_thread.reset(QThread::create([this, engines, configDir, jobText, language, port] {
        DesignPrintOutcome outcome;
        outcome.route = DesignPrintOutcome::Route::Designer;
        outcome.port = port;
        readServiceSettings(configDir, *engines, &outcome.logLines);
        TKqLanguage lng;
        if (!lng.ChangeTo(language))
            lng.ChangeToEnglish();
        QStringList lines;
        const std::optional<ResultCode> result = RunPrintJob(*engines, QStringLiteral("127.0.0.1"), kDocument, jobText,
                                                             lng, [&lines](const QString& line) { lines << line; });
        engines->Close();
        outcome.logLines << lines;
        // A run that yields no code counts as NothingPrinted, so on this route the result comes
        // from a code and is not left to the problem text.
        outcome.result = resultText(result.value_or(ResultCode::NothingPrinted));
        // Queued so that finish() runs on this object's thread. Called directly it would wait for
        // the very thread it runs on and then delete it, and would stop a timer of another thread.
        QMetaObject::invokeMethod(
            this, [this, outcome] { finish(outcome); }, Qt::QueuedConnection);
    }));
    m_thread->start();
}

void DesignPrinter::finish(DesignPrintOutcome outcome)
{
    m_timer.stop();
    dropSocket();
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
    // Idle comes before the signal, with socket and thread already gone, so a slot on finished()
    // can call print() again at once.
    m_state = State::Idle;
    emit finished(outcome);
}

void DesignPrinter::dropSocket()
{
    if (!m_socket)
        return;
    // m_socket is cleared first, so a nested call returns early. Disconnecting before abort()
    // keeps the resulting disconnected signal from reaching onSocketGone(), and deleteLater() is
    // needed because this often runs inside one of the socket's own signals.
    QWebSocket* socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

QString DesignPrintMessage(const DesignPrintOutcome& outcome, const QString& alias)
{
    const bool byService = outcome.route == DesignPrintOutcome::Route::Service;
    const QString port = QString::number(outcome.port);
    // The arguments go in with one arg() call, which replaces all places in a single pass; an
    // alias that contains "%2" therefore stays as it is.
    if (outcome.result.isEmpty())
        return Languages::tx("Sent to “%1” through the running service (port %2), without a result: %3")
            .arg(alias, port, outcome.problem);
    if (outcome.printed())
        return byService ? Languages::tx("Printed to “%1” through the running service (port %2).").arg(alias, port)
                         : Languages::tx("Printed to “%1” by the designer itself: no service answered on port %2.")
                               .arg(alias, port);
    const QString code = outcome.result + QLatin1Char(' ') + resultMeaning(outcome.result);
    if (byService)
        return Languages::tx("Not printed to “%1” through the running service (port %2): %3").arg(alias, port, code);
    // The engine's lines after the job's parts name the refused field or the printer error.
    QStringList after;
    // Each line with the PrintValue mark empties the list, so only what follows the last one
    // remains: from part 1, part 2, error the message shows just the error. Without such a line
    // the whole log is shown.
    for (const QString& line : outcome.logLines) {
        if (line.contains(QStringLiteral("：PrintValue=")))
            after.clear();
        else
            after << line;
    }
    const QString why = after.isEmpty() ? QString() : QStringLiteral("\n\n") + after.join(u'\n');
    return Languages::tx("Not printed to “%1” by the designer itself (no service answered on port %2): %3")
               .arg(alias, port, code) +
           why;
}
