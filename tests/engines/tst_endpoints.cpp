// The endpoint table and the result codes: the one place that says which request target asks
// for what, and which text a page receives for each result.
#include "format/BuildInfo.h"
#include "service/engines/Endpoints.h"
#include "service/engines/ResultCode.h"

#include <QtTest>

#include <optional>

// Checks two small translations, table by table. A request target is first reduced to a document
// name, which is then looked up to get an endpoint with its kind, its print job or the function
// that produces its answer. Result codes are turned into text and back again. Each _data function
// fills the rows that the function of the same name then runs through one at a time; these
// declarations let the enum types and the optional travel through those tables as QVariant values.
Q_DECLARE_METATYPE(EndpointKind)
Q_DECLARE_METATYPE(PrintJobKind)
Q_DECLARE_METATYPE(ResultCode)
Q_DECLARE_METATYPE(std::optional<ResultCode>)

class TestEndpoints : public QObject
{
    Q_OBJECT

private slots:
    // The job column is compared for print rows and the answer column for information rows.
    // Elsewhere "receipt" and the empty text just fill the column and say nothing about the
    // endpoint.
    void targets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("document");
        QTest::addColumn<EndpointKind>("kind");
        QTest::addColumn<PrintJobKind>("job");   // for print jobs
        QTest::addColumn<QString>("answer");     // for information

        const auto receipt = PrintJobKind::Receipt;
        const auto ticket = PrintJobKind::Ticket;
        const auto info = EndpointKind::Information;
        const auto unknown = EndpointKind::Unknown;
        const auto print = EndpointKind::PrintJob;
        const QString name = QStringLiteral("Quenvo云打印");
        // The form pages have always read, with the build's version in it.
        const QString version = QStringLiteral("v") + QLatin1String(kQvPrintVersion);
        // Taken from the same function the program offers, so the rows below check that the
        // endpoint leads to it, not what the address says.
        const QString contact = contactAddress();

        QTest::newRow("receipt") << "/PrintReceipt"
                                 << "PrintReceipt" << print << receipt << "";
        // The document keeps the case it was sent in; the lookup is what ignores case.
        QTest::newRow("receipt, any case") << "/printRECEIPT"
                                           << "printRECEIPT" << print << receipt << "";
        QTest::newRow("ticket") << "/PrintTicket"
                                << "PrintTicket" << print << ticket << "";
        QTest::newRow("ticket, upper case") << "/PRINTTICKET"
                                            << "PRINTTICKET" << print << ticket << "";
        // Every slash goes, wherever it stands.
        QTest::newRow("slash inside") << "/Print/Receipt"
                                      << "PrintReceipt" << print << receipt << "";
        QTest::newRow("slashes around") << "//PrintTicket/"
                                        << "PrintTicket" << print << ticket << "";
        // The query stays part of the document.
        QTest::newRow("query") << "/PrintReceipt?copy=1"
                               << "PrintReceipt?copy=1" << unknown << receipt << "";
        QTest::newRow("software") << "/software"
                                  << "software" << info << receipt << name;
        QTest::newRow("soft") << "/SOFT"
                              << "SOFT" << info << receipt << name;
        QTest::newRow("version") << "/Version"
                                 << "Version" << info << receipt << version;
        QTest::newRow("ver") << "/ver"
                             << "ver" << info << receipt << version;
        QTest::newRow("about") << "/about"
                               << "about" << info << receipt << contact;
        QTest::newRow("author") << "/AUTHOR"
                                << "AUTHOR" << info << receipt << contact;
        // A kind of its own, without an answer function: the list is not a fixed text the table
        // could supply.
        QTest::newRow("printers") << "/printers"
                                  << "printers" << EndpointKind::PrinterList << receipt << "";
        QTest::newRow("printers, any case") << "/Printers/"
                                            << "Printers" << EndpointKind::PrinterList << receipt << "";
        QTest::newRow("jobs") << "/jobs"
                              << "jobs" << EndpointKind::JobStream << receipt << "";
        // As with print jobs, a query makes the name a different one, so even a known endpoint is
        // no longer found.
        QTest::newRow("printers with a query") << "/printers?x=1"
                                               << "printers?x=1" << unknown << receipt << "";
        // With the slash gone nothing is left, so "/" and an empty target end up as the same
        // unknown document.
        QTest::newRow("root") << "/"
                              << "" << unknown << receipt << "";
        QTest::newRow("nothing") << ""
                                 << "" << unknown << receipt << "";
        // The whole name has to match; beginning with "software" is not enough.
        QTest::newRow("longer name") << "/softwares"
                                     << "softwares" << unknown << receipt << "";
        // The blank is neither trimmed nor skipped, so " soft" is not "soft".
        QTest::newRow("space") << "/ soft"
                               << " soft" << unknown << receipt << "";
        // %70 stands for "p", so decoding would turn this into the printer list. The name is
        // looked up exactly as it arrived.
        QTest::newRow("percent-encoded, not decoded") << "/%70rinters"
                                                      << "%70rinters" << unknown << receipt << "";
        // Lower-casing, not case folding: the long s (U+017F) folds to "s" but lower-cases to
        // itself; the Kelvin sign (U+212A) lower-cases to "k".
        QTest::newRow("long s") << QStringLiteral("/\u017Foft") << QStringLiteral("\u017Foft") << unknown << receipt
                                << "";
        QTest::newRow("Kelvin sign") << QStringLiteral("/PrintTic\u212Aet") << QStringLiteral("PrintTic\u212Aet")
                                     << print << ticket << "";
    }
    // Follows one target through both steps: the text is reduced to a document, and the lookup
    // then works on that document alone. An unknown name also yields an endpoint, one whose kind
    // is Unknown, so the result can be used without a null check.
    void targets()
    {
        QFETCH(QString, target);
        QFETCH(QString, document);
        QFETCH(EndpointKind, kind);
        QFETCH(PrintJobKind, job);
        QFETCH(QString, answer);
        QCOMPARE(documentFromRequestTarget(target), document);
        const Endpoint& endpoint = endpointFor(document);
        QCOMPARE(endpoint.kind, kind);
        // isPrintDocument must agree with the table for every row, including the unknown and
        // information ones.
        QCOMPARE(isPrintDocument(document), kind == EndpointKind::PrintJob);
        if (kind == EndpointKind::PrintJob)
            QCOMPARE(endpoint.job, job);
        // The answer function is set for information endpoints and null for the other kinds, so
        // callers have to test it or the kind before calling it.
        QCOMPARE(endpoint.answer != nullptr, kind == EndpointKind::Information);
        if (endpoint.answer)
            QCOMPARE(endpoint.answer(), answer);
    }

    void resultTexts_data()
    {
        QTest::addColumn<ResultCode>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("printed") << ResultCode::Printed << "1";
        QTest::newRow("nothing printed") << ResultCode::NothingPrinted << "-1";
        QTest::newRow("header rejected") << ResultCode::HeaderRejected << "-2";
        QTest::newRow("items rejected") << ResultCode::ItemsRejected << "-3";
    }
    // Both overloads of resultText must give the same text for a code that is present, and reading
    // the text back must return the code it came from.
    void resultTexts()
    {
        QFETCH(ResultCode, code);
        QFETCH(QString, text);
        QCOMPARE(resultText(code), text);
        QCOMPARE(resultText(std::optional<ResultCode>(code)), text);
        QCOMPARE(resultCodeFromText(text), std::optional<ResultCode>(code));
    }

    // Having no result is different from a failed one: an empty optional becomes empty text, not
    // "-1".
    void noResult()
    {
        QCOMPARE(resultText(std::optional<ResultCode>()), QString());
        // Reading is by exact text, not by number: "+1", "01" and "1 " would all parse as 1 but
        // are refused, and so are the neighbours "0" and "-4".
        for (const char* text : {"", "0", "-4", "+1", "1 ", " -1", "01", "ok"})
            QVERIFY2(!resultCodeFromText(QString::fromLatin1(text)), text);
    }
};

// A core application is enough for comparing texts, so this test needs no display or GUI platform
// plugin.
QTEST_GUILESS_MAIN(TestEndpoints)
#include "tst_endpoints.moc"
