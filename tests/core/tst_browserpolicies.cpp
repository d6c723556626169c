#include "service/core/AppPaths.h"
#include "service/core/BrowserPolicies.h"
#include "service/core/ServiceConfig.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using TFileTree = QMap<QString, QByteArray>;   // path below the root -> content
Q_DECLARE_METATYPE(TFileTree)

// --allow-site and --disallow-site on a policy root of the test's own: the files of a machine
// before, after allowing a site, and after taking it out again.
class TestBrowserPolicies : public QObject
{
    Q_OBJECT

private slots:
    void allowThenDisallow_data();
    void allowThenDisallow();
    void urlPatterns_data();
    void urlPatterns();
    void command_data();
    void command();
};

namespace {
const QString kChromium = QStringLiteral("etc/chromium/policies/managed/");
const QString kChrome = QStringLiteral("etc/opt/chrome/policies/managed/");
const QString kEdge = QStringLiteral("etc/opt/edge/policies/managed/");
const QString kFirefox = QStringLiteral("etc/firefox/policies/policies.json");

void writeTree(const QString& root, const TFileTree& tree)
{
    for (auto file = tree.cbegin(); file != tree.cend(); ++file) {
        const QString path = QDir(root).filePath(file.key());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.value());
    }
}

TFileTree readTree(const QString& root)
{
    TFileTree tree;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            tree.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return tree;
}

// Files as JSON where they parse (key order and spacing do not count), else as bytes.
QString described(const TFileTree& tree)
{
    QStringList lines;
    for (auto file = tree.cbegin(); file != tree.cend(); ++file) {
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(file.value(), &error);
        const QByteArray text =
            error.error == QJsonParseError::NoError ? json.toJson(QJsonDocument::Compact) : "raw:" + file.value();
        lines << file.key() + " = " + QString::fromUtf8(text);
    }
    return lines.join('\n');
}

// Our own file in each Chromium-family folder, with both lists.
TFileTree ownFiles(const QByteArray& pattern)
{
    const QByteArray both = R"({"LocalNetworkAccessAllowedForUrls":[")" + pattern +
                            R"("],"LoopbackNetworkAllowedForUrls":[")" + pattern + R"("]})";
    return {{kChromium + "qvprint.json", both}, {kChrome + "qvprint.json", both}, {kEdge + "qvprint.json", both}};
}

TFileTree merged(TFileTree a, const TFileTree& b)
{
    for (auto file = b.cbegin(); file != b.cend(); ++file)
        a.insert(file.key(), file.value());
    return a;
}
}   // namespace

void TestBrowserPolicies::allowThenDisallow_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<TFileTree>("before");
    QTest::addColumn<TFileTree>("afterAllow");
    QTest::addColumn<bool>("allowFails");
    QTest::addColumn<TFileTree>("afterDisallow");

    const QByteArray site = "https://pos.example.com";
    const QByteArray firefoxSite = R"({"policies":{"LocalNetworkAccess":{"SkipDomains":["pos.example.com"]}}})";

    QTest::newRow("no policies yet") << QString(site) << TFileTree{}
                                     << merged(ownFiles(site), {{kFirefox, firefoxSite}}) << false << TFileTree{};

    const TFileTree others{
        {kChromium + "admin.json",
         R"({"HomepageLocation":"https://intranet","LocalNetworkAccessAllowedForUrls":["https://till.example"]})"},
        {kChromium + "zz-other.json", R"({"PasswordManagerEnabled":false})"},
        {kChrome + "qvprint.json", R"({"LoopbackNetworkAllowedForUrls":["https://till.example"]})"},
        {kFirefox, R"({"policies":{"DisableTelemetry":true,"LocalNetworkAccess":{"Enabled":true,)"
                   R"("SkipDomains":["till.example"]}}})"},
    };
    // A list another file sets is extended there (the browser reads a list from one file only);
    // the other list goes into our file; unrelated files and keys stay as they are.
    QTest::newRow("other keys, files and sites")
        << QString(site) << others
        << TFileTree{
               {kChromium + "admin.json",
                R"({"HomepageLocation":"https://intranet","LocalNetworkAccessAllowedForUrls":["https://till.example",)"
                R"("https://pos.example.com"]})"},
               {kChromium + "qvprint.json", R"({"LoopbackNetworkAllowedForUrls":["https://pos.example.com"]})"},
               {kChromium + "zz-other.json", R"({"PasswordManagerEnabled":false})"},
               {kChrome + "qvprint.json",
                R"({"LocalNetworkAccessAllowedForUrls":["https://pos.example.com"],)"
                R"("LoopbackNetworkAllowedForUrls":["https://till.example","https://pos.example.com"]})"},
               {kEdge + "qvprint.json", ownFiles(site).value(kEdge + "qvprint.json")},
               {kFirefox, R"({"policies":{"DisableTelemetry":true,"LocalNetworkAccess":{"Enabled":true,)"
                          R"("SkipDomains":["till.example","pos.example.com"]}}})"},
           }
        << false << others;

    // Allowing twice changes nothing; taking the site out then leaves nothing of ours.
    QTest::newRow("already allowed") << QString(site) << merged(ownFiles(site), {{kFirefox, firefoxSite}})
                                     << merged(ownFiles(site), {{kFirefox, firefoxSite}}) << false << TFileTree{};

    QTest::newRow("wildcard site")
        << "https://*.example.com" << TFileTree{}
        << merged(ownFiles("https://[*.]example.com"),
                  {{kFirefox, R"({"policies":{"LocalNetworkAccess":{"SkipDomains":["*.example.com"]}}})"}})
        << false << TFileTree{};

    // A file that does not parse is reported and left byte for byte; the others are written.
    const QByteArray brokenFirefox = "{ \"policies\": { \"DisableTelemetry\": true, }";
    const QByteArray brokenChromium = "[\"a list, not an object\"]";
    QTest::newRow("malformed files left untouched")
        << QString(site) << TFileTree{{kFirefox, brokenFirefox}, {kChromium + "broken.json", brokenChromium}}
        << merged(ownFiles(site), {{kFirefox, brokenFirefox}, {kChromium + "broken.json", brokenChromium}}) << true
        << TFileTree{{kFirefox, brokenFirefox}, {kChromium + "broken.json", brokenChromium}};

    QTest::newRow("list policy that is no list")
        << QString(site) << TFileTree{{kEdge + "qvprint.json", R"({"LoopbackNetworkAllowedForUrls":"x"})"}}
        << merged(ownFiles(site),
                  {{kEdge + "qvprint.json", R"({"LoopbackNetworkAllowedForUrls":"x"})"}, {kFirefox, firefoxSite}})
        << true << TFileTree{{kEdge + "qvprint.json", R"({"LoopbackNetworkAllowedForUrls":"x"})"}};
}

void TestBrowserPolicies::allowThenDisallow()
{
    QFETCH(QString, origin);
    QFETCH(TFileTree, before);
    QFETCH(TFileTree, afterAllow);
    QFETCH(bool, allowFails);
    QFETCH(TFileTree, afterDisallow);

    QTemporaryDir root;
    writeTree(root.path(), before);

    const QList<TPolicyFileChange> allowed = EditSiteInBrowsers(origin, TSiteEdit::Allow, root.path());
    const bool failed = std::any_of(allowed.cbegin(), allowed.cend(), [](const auto& c) { return c.failed; });
    QCOMPARE(failed, allowFails);
    QCOMPARE(described(readTree(root.path())), described(afterAllow));
    for (const TPolicyFileChange& change : allowed) {
        if (change.failed)
            QVERIFY2(change.outcome.startsWith("left untouched: "), qPrintable(change.outcome));
    }

    // Taking the site out leaves every other file and key as it was, and ours gone once empty.
    EditSiteInBrowsers(origin, TSiteEdit::Disallow, root.path());
    QCOMPARE(described(readTree(root.path())), described(afterDisallow));
}

void TestBrowserPolicies::urlPatterns_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("chromium");
    QTest::addColumn<QString>("firefox");
    QTest::newRow("site") << "https://pos.example.com"
                          << "https://pos.example.com"
                          << "pos.example.com";
    QTest::newRow("port") << "https://pos.example.com:8443"
                          << "https://pos.example.com:8443"
                          << "pos.example.com";
    QTest::newRow("wildcard") << "https://*.example.com"
                              << "https://[*.]example.com"
                              << "*.example.com";
    QTest::newRow("ipv6") << "http://[fd00::5]:8080"
                          << "http://[fd00::5]:8080"
                          << "[fd00::5]";
}

void TestBrowserPolicies::urlPatterns()
{
    QFETCH(QString, origin);
    QFETCH(QString, chromium);
    QFETCH(QString, firefox);
    QCOMPARE(ChromiumUrlPattern(origin), chromium);
    QCOMPARE(FirefoxDomain(origin), firefox);
}

void TestBrowserPolicies::command_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<TFileTree>("before");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("allowedOrigins");   // [Security] AllowedOrigins afterwards
    QTest::addColumn<bool>("policyWritten");

    QTest::newRow("origin as typed") << "HTTPS://POS.example.com/" << TFileTree{} << 0 << "https://pos.example.com"
                                     << true;
    QTest::newRow("no scheme") << "pos.example.com" << TFileTree{} << 2 << "" << false;
    QTest::newRow("not a web origin") << "ftp://files.example.com" << TFileTree{} << 2 << "" << false;
    QTest::newRow("path") << "https://pos.example.com/till" << TFileTree{} << 2 << "" << false;
    // The other browsers and the service still get the site; the exit code reports the file.
    QTest::newRow("malformed file") << "https://pos.example.com" << TFileTree{{kFirefox, "{"}} << 1
                                    << "https://pos.example.com" << true;
}

void TestBrowserPolicies::command()
{
    QFETCH(QString, origin);
    QFETCH(TFileTree, before);
    QFETCH(int, exitCode);
    QFETCH(QString, allowedOrigins);
    QFETCH(bool, policyWritten);

    QTemporaryDir root;
    QTemporaryDir config;
    writeTree(root.path(), before);
    qputenv("QVPRINT_POLICY_ROOT", root.path().toUtf8());
    SetConfigDirOverride(config.path());
    QCOMPARE(RunSitePolicyCommand(origin, TSiteEdit::Allow), exitCode);
    QCOMPARE(TServiceConfig().read(ConfigKeys::AllowedOrigins), allowedOrigins);
    QCOMPARE(QFile::exists(root.filePath(kChromium + "qvprint.json")), policyWritten);
    if (exitCode == 0) {
        QCOMPARE(RunSitePolicyCommand(origin, TSiteEdit::Disallow), 0);
        QCOMPARE(TServiceConfig().read(ConfigKeys::AllowedOrigins), QString());
        QCOMPARE(readTree(root.path()), before);
    }
    SetConfigDirOverride(QString());
    qunsetenv("QVPRINT_POLICY_ROOT");
}

QTEST_GUILESS_MAIN(TestBrowserPolicies)
#include "tst_browserpolicies.moc"
