/*
 * Runs the origin functions on tables of rows, then drives TServiceConfig through real config.ini
 * files in temporary folders. A slot ending in _data fills the table that QtTest feeds, row by
 * row, to the slot of the same name without that ending. Normalizing, pattern matching and the
 * verdict are tested apart, so a wrong verdict can be traced to the step behind it. The slots
 * share no state: each builds its own rules or its own file.
 */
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
    void unusableSettingsFailClosed_data();
    void unusableSettingsFailClosed();
    void longListsAreLookedUp();
};

void TestOriginRules::normalizedOrigin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("origin");
    QTest::newRow("as sent") << "https://pos.example.com"
                             << "https://pos.example.com";
    QTest::newRow("letter case and slash") << "HTTPS://POS.Example.com/"
                                           << "https://pos.example.com";
    // 443 is the default port of https, so the text with it and the text without it name the same
    // origin and must come out equal.
    QTest::newRow("default port dropped") << "https://pos.example.com:443"
                                          << "https://pos.example.com";
    QTest::newRow("other port kept") << "http://127.0.0.1:8080"
                                     << "http://127.0.0.1:8080";
    QTest::newRow("ipv6") << "http://[::1]:8918"
                          << "http://[::1]:8918";
    QTest::newRow("wildcard") << "https://*.Example.com"
                              << "https://*.example.com";
    // Text that is no origin gives an empty result. A lone closing slash is dropped, as in the row
    // with letter case, but a longer path is refused and not cut off.
    QTest::newRow("path is no origin") << "https://pos.example.com/till"
                                       << "";
    QTest::newRow("no scheme") << "pos.example.com"
                               << "";
    // Browsers send the word null as the Origin of pages without one of their own, such as
    // sandboxed frames. It has no scheme or host to normalize.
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
    // A pattern without a port covers only the default port of its scheme, here 443. A site on
    // 8443 has to be listed with that port, as in the next row.
    QTest::newRow("other port") << "https://pos.example.com"
                                << "https://pos.example.com:8443" << false;
    QTest::newRow("listed port") << "https://pos.example.com:8443"
                                 << "https://pos.example.com:8443" << true;
    QTest::newRow("wildcard one label") << "https://*.example.com"
                                        << "https://pos.example.com" << true;
    // The star stands for one or more whole labels, so both pos and a.b fit in front of
    // .example.com.
    QTest::newRow("wildcard two labels") << "https://*.example.com"
                                         << "https://a.b.example.com" << true;
    QTest::newRow("wildcard not the bare domain") << "https://*.example.com"
                                                  << "https://example.com" << false;
    // The dot after the star is part of what must match: evilexample.com ends in example.com but
    // not in .example.com.
    QTest::newRow("wildcard not a look-alike") << "https://*.example.com"
                                               << "https://evilexample.com" << false;
    QTest::newRow("wildcard not a suffix elsewhere") << "https://*.example.com"
                                                     << "https://example.com.evil.net" << false;
    QTest::newRow("wildcard keeps the port") << "https://*.example.com"
                                             << "https://pos.example.com:8443" << false;
    // A star has a meaning in patterns only. An origin that holds one is no match, even though the
    // two texts are equal.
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
    // The look-up sets agree with the pattern test, alone and among other patterns.
    QCOMPARE(TOriginIndex({pattern}).matches(NormalizedOrigin(origin)), matches);
    // The neighbours are one plain origin and one wildcard, and neither fits an origin of the
    // table, so only the tested pattern can decide. The index is handed a normalized origin, while
    // OriginMatches above gets the text of the row as it stands.
    QCOMPARE(TOriginIndex({"https://x.example", pattern, "https://*.y.example"}).matches(NormalizedOrigin(origin)),
             matches);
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
    // Each row gives the verdicts under allow, ask and deny, in that order. Where all three are
    // equal, a list or a fixed rule decides before the choice for unknown sites is looked at:
    // refused.example stays denied under allow, and a request without an Origin stays allowed
    // under deny.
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
        // Ten origins under three choices make 30 table rows. The choice and the origin are both
        // in the row name, so a failure tells which cell of the array above it came from.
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
    // The result is dereferenced without a check, which holds because the table passes only allow,
    // ask and deny.
    rules.unknown = *ParseUnknownOrigins(unknown);
    // 8918 is the port of the service itself: a loopback origin with this port counts as the
    // built-in page, one with port 9000 does not. buildIndex is not called here, so the verdicts
    // must also come out right without sets built beforehand.
    QCOMPARE(int(rules.verdictFor(origin, 8918)), verdict);
}

void TestOriginRules::securitySectionReadAndWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    {
        // The inner block ends the life of the QFile, which flushes and closes it before
        // TServiceConfig reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The list has spaces around its items and a comma at its end, which must yield two
        // trimmed origins and no empty third one. Deny is capitalized to show that letter case is
        // ignored. ServerPort is there to be found unchanged at the end.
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
    // False means refused. This origin was in the allowed list and has to leave it, while
    // c.example above was in neither list and is only added.
    config.rememberOrigin("https://a.example", false);
    QVERIFY(config.save());
    // A new TServiceConfig reads the file again, so the checks see what save wrote and not what
    // config still holds in memory.
    rules = TServiceConfig(path).originRules();
    QCOMPARE(rules.allowed, QStringList{"https://*.b.example"});
    // Refused origins are appended in the order of the calls, so c.example stands before
    // a.example.
    QCOMPARE(rules.denied, (QStringList{"https://c.example", "https://a.example"}));
    config.forgetOrigin("https://a.example");
    // The answer is reversed: c.example leaves the denied list and goes to the end of the allowed
    // one. With a.example forgotten, the denied list is then empty.
    config.rememberOrigin("https://c.example", true);
    QVERIFY(config.save());
    rules = TServiceConfig(path).originRules();
    QCOMPARE(rules.allowed, (QStringList{"https://*.b.example", "https://c.example"}));
    QCOMPARE(rules.denied, QStringList{});
    QCOMPARE(TServiceConfig(path).serverPort(), 9000);
}

void TestOriginRules::unusableSettingsFailClosed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("unknown");
    QTest::addColumn<QStringList>("allowed");
    QTest::addColumn<QString>("problem");
    const int allow = int(TUnknownOrigins::Allow);
    const int ask = int(TUnknownOrigins::Ask);
    const int deny = int(TUnknownOrigins::Deny);
    const QStringList pos{"https://pos.example.com"};
    // Which message applies depends on AllowedOrigins. With a site listed, an unusable choice such
    // as dney becomes Deny; with no site listed, a choice such as sometimes becomes Ask.
    const QString askUsed = "[Security] UnknownOrigins=%1 is not allow, ask or deny; ask is used (deny without the "
                            "window)";
    const QString denyUsed = "[Security] UnknownOrigins=%1 is not allow, ask or deny; deny is used, since "
                             "AllowedOrigins names the sites that may print";

    // A missing file or key is today's behaviour: every page prints.
    QTest::newRow("no file") << QByteArray() << allow << QStringList{} << "";
    QTest::newRow("no key") << QByteArray("[Security]\nAllowedOrigins=https://pos.example.com\n") << allow << pos << "";
    QTest::newRow("comment after the choice")
        << QByteArray("[Security]\nUnknownOrigins=deny ; comment\n") << deny << QStringList{} << "";
    QTest::newRow("comment after the list")
        << QByteArray("[Security]\nAllowedOrigins=https://pos.example.com ; the till\nUnknownOrigins=deny\n") << deny
        << pos << "";
    QTest::newRow("typo with a list") << QByteArray("[Security]\nAllowedOrigins=https://pos.example.com\n"
                                                    "UnknownOrigins=dney\n")
                                      << deny << pos << denyUsed.arg("dney");
    QTest::newRow("typo without a list") << QByteArray("[Security]\nUnknownOrigins=sometimes\n") << ask << QStringList{}
                                         << askUsed.arg("sometimes");
    // A semicolon directly after the value does not start a comment, so the choice read is "deny;"
    // and is reported. In the row with "deny ; comment" a space comes first and the rest is cut
    // off.
    QTest::newRow("trailing junk") << QByteArray("[Security]\nAllowedOrigins=https://pos.example.com\n"
                                                 "UnknownOrigins=deny;\n")
                                   << deny << pos << denyUsed.arg("deny;");
    // A key that is there without a value is unusable and reported. It is not treated like a
    // missing key, which would let every page print.
    QTest::newRow("empty") << QByteArray("[Security]\nUnknownOrigins=\n") << ask << QStringList{} << askUsed.arg("");
    // Commas alone name no site, so this counts as having no list, and the fallback is Ask and not
    // Deny.
    QTest::newRow("list of commas only") << QByteArray("[Security]\nAllowedOrigins=,,\nUnknownOrigins=0\n") << ask
                                         << QStringList{} << askUsed.arg("0");
    // A second [Security] is read with the first.
    QTest::newRow("choice in a second section")
        << QByteArray("[Security]\nAllowedOrigins=https://pos.example.com\n[Main]\nServerPort=9000\n"
                      "[Security]\nUnknownOrigins=deny\n")
        << deny << pos << "";
}

void TestOriginRules::unusableSettingsFailClosed()
{
    QFETCH(QByteArray, file);
    QFETCH(int, unknown);
    QFETCH(QStringList, allowed);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    // Empty bytes stand for the row without a file: nothing is created, and the service reads a
    // path that does not exist.
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // The starting text shows that originRules always sets the message. If it left the string
    // alone when nothing is wrong, the rows that expect no problem would find "<not set>".
    QString said = "<not set>";
    const TOriginRules rules = TServiceConfig(path).originRules(&said);
    QCOMPARE(int(rules.unknown), unknown);
    QCOMPARE(rules.allowed, allowed);
    QCOMPARE(said, problem);
    // An unknown site is never let through by a setting that could not be read.
    if (!problem.isEmpty())
        QVERIFY(rules.verdictFor("https://other.example", 8918) != TOriginVerdict::Allowed);
}

// 300000 origins and patterns: split, de-duplicated and looked up through their sets.
void TestOriginRules::longListsAreLookedUp()
{
    QStringList origins;
    for (int i = 0; i < 150000; ++i)
        origins << QStringLiteral("https://till%1.example.com").arg(i)
                << QStringLiteral("https://*.shop%1.example").arg(i);
    // The 150000 rounds give 300000 entries, and this text holds 300001. SplitOriginList must drop
    // the repeated till0 for the sizes below to agree.
    const QString text = origins.join(u',') + u',' + origins.first();   // one repeat at the end
    TOriginRules rules;
    rules.allowed = SplitOriginList(text);
    QCOMPARE(rules.allowed.size(), origins.size());
    rules.unknown = TUnknownOrigins::Deny;
    rules.buildIndex();
    QCOMPARE(rules.verdictFor("https://till149999.example.com", 8918), TOriginVerdict::Allowed);
    // Two labels in front of a wildcard's domain are found through the sets too, while the bare
    // domain on the next line is not.
    QCOMPARE(rules.verdictFor("https://a.b.shop77777.example", 8918), TOriginVerdict::Allowed);
    QCOMPARE(rules.verdictFor("https://shop77777.example", 8918), TOriginVerdict::Denied);
    // The loop ends at till149999, so this is the first number outside the list.
    QCOMPARE(rules.verdictFor("https://till150000.example.com", 8918), TOriginVerdict::Denied);
    // A list changed after the sets were built is searched as it is now.
    rules.allowed.removeLast();
    QCOMPARE(rules.verdictFor("https://a.shop149999.example", 8918), TOriginVerdict::Denied);
    QCOMPARE(rules.verdictFor("https://till149999.example.com", 8918), TOriginVerdict::Allowed);
}

QTEST_GUILESS_MAIN(TestOriginRules)
#include "tst_originrules.moc"
