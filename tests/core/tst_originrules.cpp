#include "service/core/OriginRules.h"
#include "service/core/ServiceConfig.h"

#include <QTemporaryDir>
#include <QtTest>

// Which web sites may print: origin patterns, the verdict for each kind of origin, and
// [Security] of config.ini read and written.
class TestOriginRules : public QObject
{
    Q_OBJECT

private slots:
    void normalizedOrigin_data();
    void normalizedOrigin();
    void originMatches_data();
    void originMatches();
    void verdict_data();
    void verdict();
    void securitySectionReadAndWritten();
    void unknownChoiceFallsBackToAllowWithProblem();
};

void TestOriginRules::normalizedOrigin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("origin");
    QTest::newRow("as sent") << "https://pos.example.com"
                             << "https://pos.example.com";
    QTest::newRow("letter case and slash") << "HTTPS://POS.Example.com/"
                                           << "https://pos.example.com";
    QTest::newRow("default port dropped") << "https://pos.example.com:443"
                                          << "https://pos.example.com";
    QTest::newRow("other port kept") << "http://127.0.0.1:8080"
                                     << "http://127.0.0.1:8080";
    QTest::newRow("ipv6") << "http://[::1]:8918"
                          << "http://[::1]:8918";
    QTest::newRow("wildcard") << "https://*.Example.com"
                              << "https://*.example.com";
    QTest::newRow("path is no origin") << "https://pos.example.com/till"
                                       << "";
    QTest::newRow("no scheme") << "pos.example.com"
                               << "";
    QTest::newRow("opaque origin") << "null"
                                   << "";
}

void TestOriginRules::normalizedOrigin()
{
    QFETCH(QString, text);
    QFETCH(QString, origin);
    QCOMPARE(NormalizedOrigin(text), origin);
}

void TestOriginRules::originMatches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same") << "https://pos.example.com"
                          << "https://pos.example.com" << true;
    QTest::newRow("case") << "https://POS.example.com"
                          << "https://pos.example.com" << true;
    QTest::newRow("other scheme") << "https://pos.example.com"
                                  << "http://pos.example.com" << false;
    QTest::newRow("other port") << "https://pos.example.com"
                                << "https://pos.example.com:8443" << false;
    QTest::newRow("listed port") << "https://pos.example.com:8443"
                                 << "https://pos.example.com:8443" << true;
    QTest::newRow("wildcard one label") << "https://*.example.com"
                                        << "https://pos.example.com" << true;
    QTest::newRow("wildcard two labels") << "https://*.example.com"
                                         << "https://a.b.example.com" << true;
    QTest::newRow("wildcard not the bare domain") << "https://*.example.com"
                                                  << "https://example.com" << false;
    QTest::newRow("wildcard not a look-alike") << "https://*.example.com"
                                               << "https://evilexample.com" << false;
    QTest::newRow("wildcard not a suffix elsewhere") << "https://*.example.com"
                                                     << "https://example.com.evil.net" << false;
    QTest::newRow("wildcard keeps the port") << "https://*.example.com"
                                             << "https://pos.example.com:8443" << false;
    QTest::newRow("origin with a star") << "https://*.example.com"
                                        << "https://*.example.com" << false;
    QTest::newRow("empty pattern") << ""
                                   << "https://pos.example.com" << false;
}

void TestOriginRules::originMatches()
{
    QFETCH(QString, pattern);
    QFETCH(QString, origin);
    QFETCH(bool, matches);
    QCOMPARE(OriginMatches(pattern, origin), matches);
}

void TestOriginRules::verdict_data()
{
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<int>("verdict");
    const int yes = int(TOriginVerdict::Allowed);
    const int no = int(TOriginVerdict::Denied);
    const int ask = int(TOriginVerdict::Ask);
    // Every choice × listed, wildcard, refused before, unknown, no Origin, the built-in page.
    struct Row
    {
        const char* origin;
        int allow, askChoice, deny;
    };
    const Row rows[] = {
        {"https://pos.example.com", yes, yes, yes},
        {"https://till.shop.example", yes, yes, yes},
        {"https://refused.example", no, no, no},
        {"https://other.example", yes, ask, no},
        {"", yes, yes, yes},
        {"http://127.0.0.1:8918", yes, yes, yes},
        {"http://localhost:8918", yes, yes, yes},
        {"http://[::1]:8918", yes, yes, yes},
        {"http://127.0.0.1:9000", yes, ask, no},   // another local page is a site like any other
        {"null", yes, ask, no},
    };
    for (const Row& row : rows) {
        QTest::addRow("allow %s", row.origin) << "allow" << row.origin << row.allow;
        QTest::addRow("ask %s", row.origin) << "ask" << row.origin << row.askChoice;
        QTest::addRow("deny %s", row.origin) << "deny" << row.origin << row.deny;
    }
}

void TestOriginRules::verdict()
{
    QFETCH(QString, unknown);
    QFETCH(QString, origin);
    QFETCH(int, verdict);
    TOriginRules rules;
    rules.allowed = {"https://pos.example.com", "https://*.shop.example"};
    rules.denied = {"https://refused.example"};
    rules.unknown = *ParseUnknownOrigins(unknown);
    QCOMPARE(int(rules.verdictFor(origin, 8918)), verdict);
}

void TestOriginRules::securitySectionReadAndWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Main]\r\nServerPort=9000\r\n[Security]\r\nAllowedOrigins= https://a.example , https://*.b.example,"
                   "\r\nUnknownOrigins=Deny\r\n");
    }
    TServiceConfig config(path);
    QString problem;
    TOriginRules rules = config.originRules(&problem);
    QCOMPARE(problem, QString());
    QCOMPARE(rules.allowed, (QStringList{"https://a.example", "https://*.b.example"}));
    QCOMPARE(rules.unknown, TUnknownOrigins::Deny);

    // An answer moves the origin between the lists; forgetting takes it out of both.
    config.rememberOrigin("https://c.example", false);
    config.rememberOrigin("https://a.example", false);
    QVERIFY(config.save());
    rules = TServiceConfig(path).originRules();
    QCOMPARE(rules.allowed, QStringList{"https://*.b.example"});
    QCOMPARE(rules.denied, (QStringList{"https://c.example", "https://a.example"}));
    config.forgetOrigin("https://a.example");
    config.rememberOrigin("https://c.example", true);
    QVERIFY(config.save());
    rules = TServiceConfig(path).originRules();
    QCOMPARE(rules.allowed, (QStringList{"https://*.b.example", "https://c.example"}));
    QCOMPARE(rules.denied, QStringList{});
    QCOMPARE(TServiceConfig(path).serverPort(), 9000);
}

void TestOriginRules::unknownChoiceFallsBackToAllowWithProblem()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    QVERIFY(WriteConfigValue(ConfigKeys::UnknownOrigins, "sometimes", path));
    QString problem;
    QCOMPARE(TServiceConfig(path).originRules(&problem).unknown, TUnknownOrigins::Allow);
    QCOMPARE(problem, QString("[Security] UnknownOrigins=sometimes is not allow, ask or deny; allow is used"));
    // A missing section is today's behaviour: every page prints.
    QCOMPARE(TServiceConfig(dir.filePath("none.ini")).originRules(&problem).unknown, TUnknownOrigins::Allow);
    QCOMPARE(problem, QString());
}

QTEST_GUILESS_MAIN(TestOriginRules)
#include "tst_originrules.moc"
