/*
 * Runs the site policy editor against throwaway directory trees and checks the files that result.
 * A machine's state is held as a map from relative path to content: writeTree puts the starting
 * state on disk, EditSiteInBrowsers or RunSitePolicyCommand changes it, and readTree or
 * readPolicies brings it back for comparison. Between the two, described evens out JSON
 * formatting, so the table rows can spell their JSON freely. A file or folder that is created,
 * changed or left behind against expectation therefore shows up as a difference. The command test
 * also depends on process-wide settings, which it sets before the first call and clears at its
 * end.
 */
#include "service/core/AppPaths.h"
#include "service/core/BrowserPolicies.h"
#include "service/core/ServiceConfig.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using TFileTree = QMap<QString, QByteArray>;   // path below the root -> content; "dir/": an empty folder
// Lets a tree travel through QVariant, which Qt Test uses to store the columns and QFETCH to read
// them. The alias is needed here: the comma in QMap<QString, QByteArray> would split the macro's
// argument in two.
Q_DECLARE_METATYPE(TFileTree)

// --allow-site and --disallow-site on a policy root of the test's own: the files of a machine
// before, after allowing a site, and after taking it out again.
class TestBrowserPolicies : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs the test once for each row
    // it added, so a renamed test must take its data slot along.
    void allowThenDisallow_data();
    void allowThenDisallow();
    void sitesOneAfterAnother();
    void urlPatterns_data();
    void urlPatterns();
    void command_data();
    void command();
};

namespace {
// Relative to the policy root and ending in a slash, so that a file name can be appended directly
// and the bare constant is itself a valid "empty folder" key of a TFileTree.
const QString kChromium = QStringLiteral("etc/chromium/policies/managed/");
const QString kChrome = QStringLiteral("etc/opt/chrome/policies/managed/");
const QString kEdge = QStringLiteral("etc/opt/edge/policies/managed/");
const QString kFirefox = QStringLiteral("etc/firefox/policies/policies.json");

void writeTree(const QString& root, const TFileTree& tree)
{
    for (auto file = tree.cbegin(); file != tree.cend(); ++file) {
        const QString path = QDir(root).filePath(file.key());
        // For a key ending in a slash, absolutePath() yields that folder itself, not its parent,
        // so this one call creates both the parents of a file and an empty folder such as
        // "etc/firefox/".
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (file.key().endsWith('/'))
            continue;
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.value());
    }
}

// The files below root, and the folders that hold nothing.
TFileTree readTree(const QString& root)
{
    TFileTree tree;
    // Hidden entries are included so that a leftover dot file, or a folder kept alive by one,
    // cannot slip past the comparison.
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isDir()) {
            // Only a folder without entries gets a key of its own; any other is implied by what
            // lies below it. With a/b/ empty, the tree holds "a/b/" and not "a/". The slash
            // matches the keys that writeTree takes.
            if (QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                tree.insert(QDir(root).relativeFilePath(path) + '/', {});
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            tree.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return tree;
}

// The policy files only: what --allow-site notes for itself is not the browsers' business.
TFileTree readPolicies(const QString& root)
{
    TFileTree tree = readTree(root);
    // The keys are relative to the root, so the record's path has to be made relative before it
    // can match. Without a record in the tree this removes nothing.
    tree.remove(QDir(root).relativeFilePath(PolicyRecordPath(root)));
    return tree;
}

// Files as JSON where they parse (key order and spacing do not count), else as bytes.
QString described(const TFileTree& tree)
{
    // QMap iterates in key order, so two equal trees give the same lines in the same order, and a
    // mismatch is printed as readable text.
    QStringList lines;
    for (auto file = tree.cbegin(); file != tree.cend(); ++file) {
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(file.value(), &error);
        // The compact form drops spacing, and QJsonObject sorts its keys, but the order inside
        // arrays still counts: a site must be appended after those already listed. An empty folder
        // has no content, which does not parse, and becomes "etc/firefox/ = raw:".
        const QByteArray text =
            error.error == QJsonParseError::NoError ? json.toJson(QJsonDocument::Compact) : "raw:" + file.value();
        lines << file.key() + " = " + QString::fromUtf8(text);
    }
    return lines.join('\n');
}

// Our own file in each Chromium-family folder, with every list.
TFileTree ownFiles(const QByteArray& pattern)
{
    // The quote just before each closing )" is part of the JSON, so the pattern lands between
    // quotes. The pattern is inserted without escaping and must hold no quote or backslash.
    const QByteArray all = R"({"LocalNetworkAccessAllowedForUrls":[")" + pattern +
                           R"("],"LoopbackNetworkAllowedForUrls":[")" + pattern +
                           R"("],"LoopbackNetworkAccessAllowedForUrls":[")" + pattern + R"("]})";
    return {{kChromium + "qvprint.json", all}, {kChrome + "qvprint.json", all}, {kEdge + "qvprint.json", all}};
}

// On a key present in both, the entry of b replaces that of a. Rows use this to start from
// ownFiles() and override a single file, such as the Edge one in "list policy that is no list".
TFileTree merged(TFileTree a, const TFileTree& b)
{
    for (auto file = b.cbegin(); file != b.cend(); ++file)
        a.insert(file.key(), file.value());
    return a;
}
}   // namespace

// Each row gives three states of the same root. afterAllow is compared without the record of
// --allow-site, afterDisallow with everything on disk. allowFails means that at least one file was
// reported as failed, not that the whole edit failed.
void TestBrowserPolicies::allowThenDisallow_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<TFileTree>("before");
    QTest::addColumn<TFileTree>("afterAllow");
    QTest::addColumn<bool>("allowFails");
    QTest::addColumn<TFileTree>("afterDisallow");

    const QByteArray site = "https://pos.example.com";
    // Firefox is given the bare host, without the scheme that the Chromium lists carry.
    const QByteArray firefoxSite = R"({"policies":{"LocalNetworkAccess":{"SkipDomains":["pos.example.com"]}}})";

    // The last tree is empty although nested folders had to be created for the files: readTree
    // lists empty folders, so the created ones must be gone as well.
    QTest::newRow("no policies yet") << QString(site) << TFileTree{}
                                     << merged(ownFiles(site), {{kFirefox, firefoxSite}}) << false << TFileTree{};

    // Covers a list owned by a foreign file, an unrelated file, a qvprint.json that already names
    // another site, and no Edge folder at all. In the Chrome case the file must survive the
    // removal, because till.example is still in it.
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
               {kChromium + "qvprint.json", R"({"LoopbackNetworkAllowedForUrls":["https://pos.example.com"],)"
                                            R"("LoopbackNetworkAccessAllowedForUrls":["https://pos.example.com"]})"},
               {kChromium + "zz-other.json", R"({"PasswordManagerEnabled":false})"},
               {kChrome + "qvprint.json",
                R"({"LocalNetworkAccessAllowedForUrls":["https://pos.example.com"],)"
                R"("LoopbackNetworkAllowedForUrls":["https://till.example","https://pos.example.com"],)"
                R"("LoopbackNetworkAccessAllowedForUrls":["https://pos.example.com"]})"},
               {kEdge + "qvprint.json", ownFiles(site).value(kEdge + "qvprint.json")},
               {kFirefox, R"({"policies":{"DisableTelemetry":true,"LocalNetworkAccess":{"Enabled":true,)"
                          R"("SkipDomains":["till.example","pos.example.com"]}}})"},
           }
        << false << others;

    // Allowing a site already there changes nothing; taking it out removes our own files and
    // only the site from a Firefox file --allow-site did not make.
    QTest::newRow("already allowed") << QString(site) << merged(ownFiles(site), {{kFirefox, firefoxSite}})
                                     << merged(ownFiles(site), {{kFirefox, firefoxSite}}) << false
                                     << TFileTree{
                                            {kChromium, {}},
                                            {kChrome, {}},
                                            {kEdge, {}},
                                            {kFirefox, R"({"policies":{"LocalNetworkAccess":{"SkipDomains":[]}}})"}};

    // What was there before stays as it was: empty policy folders, empty lists and files, and
    // the other keys of a file; only what --allow-site added goes.
    const TFileTree emptyFolders{{kChromium, {}}, {kEdge, {}}, {"etc/firefox/", {}}};
    // The Chrome folder is missing from the starting state, so it must vanish again while the
    // empty Chromium and Edge folders stay.
    QTest::newRow("empty policy folders there before")
        << QString(site) << emptyFolders << merged(ownFiles(site), {{kFirefox, firefoxSite}}) << false << emptyFolders;
    // This row, the next and "Firefox file holding nothing" start from three depths of emptiness,
    // [] then {} then a bare file, and all reach the same file after allowing. Since they must
    // return to different states, the Firefox file alone cannot tell what to remove; simply
    // pruning whatever is empty would break them.
    const QByteArray emptyFirefoxList = R"({"policies":{"LocalNetworkAccess":{"SkipDomains":[]}}})";
    QTest::newRow("empty Firefox list there before")
        << QString(site) << TFileTree{{kFirefox, emptyFirefoxList}} << merged(ownFiles(site), {{kFirefox, firefoxSite}})
        << false << TFileTree{{kFirefox, emptyFirefoxList}};
    const QByteArray emptyFirefoxPolicy = R"({"policies":{"LocalNetworkAccess":{}}})";
    QTest::newRow("empty Firefox policy there before")
        << QString(site) << TFileTree{{kFirefox, emptyFirefoxPolicy}}
        << merged(ownFiles(site), {{kFirefox, firefoxSite}}) << false << TFileTree{{kFirefox, emptyFirefoxPolicy}};
    // The whole LocalNetworkAccess object was added here, so it goes as a whole, while the key
    // beside it keeps the file alive.
    QTest::newRow("Firefox file with another policy")
        << QString(site) << TFileTree{{kFirefox, R"({"policies":{"DisableTelemetry":true}})"}}
        << merged(ownFiles(site), {{kFirefox, R"({"policies":{"DisableTelemetry":true,)"
                                              R"("LocalNetworkAccess":{"SkipDomains":["pos.example.com"]}}})"}})
        << false << TFileTree{{kFirefox, R"({"policies":{"DisableTelemetry":true}})"}};
    QTest::newRow("Firefox file holding nothing")
        << QString(site) << TFileTree{{kFirefox, "{}"}} << merged(ownFiles(site), {{kFirefox, firefoxSite}}) << false
        << TFileTree{{kFirefox, "{}"}};
    // An empty list still counts as set by its file: the site goes into admin.json, only the two
    // other lists go into qvprint.json, and the list ends as [] again instead of being dropped.
    const TFileTree emptyChromiumList{{kChromium + "admin.json", R"({"LoopbackNetworkAllowedForUrls":[]})"}};
    QTest::newRow("empty list of another Chromium file")
        << QString(site) << emptyChromiumList
        << merged(
               ownFiles(site),
               {{kChromium + "admin.json", R"({"LoopbackNetworkAllowedForUrls":["https://pos.example.com"]})"},
                {kChromium + "qvprint.json", R"({"LocalNetworkAccessAllowedForUrls":["https://pos.example.com"],)"
                                             R"("LoopbackNetworkAccessAllowedForUrls":["https://pos.example.com"]})"},
                {kFirefox, firefoxSite}})
        << false << emptyChromiumList;

    // The same wildcard is spelled differently for each browser: [*.]example.com with the scheme
    // for Chromium, *.example.com without it for Firefox.
    QTest::newRow("wildcard site")
        << "https://*.example.com" << TFileTree{}
        << merged(ownFiles("https://[*.]example.com"),
                  {{kFirefox, R"({"policies":{"LocalNetworkAccess":{"SkipDomains":["*.example.com"]}}})"}})
        << false << TFileTree{};

    // A file that does not parse is reported and left byte for byte; the others are written.
    const QByteArray brokenFirefox = "{ \"policies\": { \"DisableTelemetry\": true, }";
    // Valid JSON of the wrong shape, unlike the Firefox text, which does not parse. It is
    // therefore compared in its compact form, the Firefox one as raw bytes.
    const QByteArray brokenChromium = "[\"a list, not an object\"]";
    // One bad file does not hold back its folder: qvprint.json is still written next to
    // broken.json with all three lists.
    QTest::newRow("malformed files left untouched")
        << QString(site) << TFileTree{{kFirefox, brokenFirefox}, {kChromium + "broken.json", brokenChromium}}
        << merged(ownFiles(site), {{kFirefox, brokenFirefox}, {kChromium + "broken.json", brokenChromium}}) << true
        << TFileTree{{kFirefox, brokenFirefox}, {kChromium + "broken.json", brokenChromium}};

    // A value of the wrong type makes the whole file off limits. The two other lists are not added
    // to it either, so Edge ends up without the site while the other browsers get it.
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
    // The edit reports file by file, so a single failed change among successful ones is enough to
    // match allowFails.
    const bool failed = std::any_of(allowed.cbegin(), allowed.cend(), [](const auto& c) { return c.failed; });
    QCOMPARE(failed, allowFails);
    QCOMPARE(described(readPolicies(root.path())), described(afterAllow));
    for (const TPolicyFileChange& change : allowed) {
        // Checks the wording only for failed files; in rows where nothing fails the loop verifies
        // nothing.
        if (change.failed)
            QVERIFY2(change.outcome.startsWith("left untouched: "), qPrintable(change.outcome));
    }

    // Taking the site out leaves every other file, key and folder as it was, and ours gone once
    // empty, the note of what was ours included.
    EditSiteInBrowsers(origin, TSiteEdit::Disallow, root.path());
    QCOMPARE(described(readTree(root.path())), described(afterDisallow));
}

// Sites allowed one after another share our files; the last one out takes them along.
void TestBrowserPolicies::sitesOneAfterAnother()
{
    QTemporaryDir root;
    // The foreign Firefox key and the empty Edge folder must both outlive two sites, so the state
    // to return to has to survive the second Allow and the first Disallow.
    const TFileTree before{{kFirefox, R"({"policies":{"DisableTelemetry":true}})"}, {kEdge, {}}};
    writeTree(root.path(), before);
    // The first site is allowed twice below, yet one Disallow must take it out completely: a
    // repeated Allow may neither duplicate the entry nor need a matching second removal.
    const QString first = QStringLiteral("https://pos.example.com");
    const QString second = QStringLiteral("https://till.example.com");
    for (const QString& site : {first, first, second})
        EditSiteInBrowsers(site, TSiteEdit::Allow, root.path());

    EditSiteInBrowsers(first, TSiteEdit::Disallow, root.path());
    const QByteArray secondOnly = R"({"LocalNetworkAccessAllowedForUrls":["https://till.example.com"],)"
                                  R"("LoopbackNetworkAllowedForUrls":["https://till.example.com"],)"
                                  R"("LoopbackNetworkAccessAllowedForUrls":["https://till.example.com"]})";
    // Read without the record, since one site is still allowed at this point and only the
    // browsers' files are of interest.
    QCOMPARE(described(readPolicies(root.path())),
             described({{kChromium + "qvprint.json", secondOnly},
                        {kChrome + "qvprint.json", secondOnly},
                        {kEdge + "qvprint.json", secondOnly},
                        {kFirefox, R"({"policies":{"DisableTelemetry":true,)"
                                   R"("LocalNetworkAccess":{"SkipDomains":["till.example.com"]}}})"}}));

    // With the last site gone nothing of ours may remain, so the full tree is read this time,
    // record and empty folders included.
    EditSiteInBrowsers(second, TSiteEdit::Disallow, root.path());
    QCOMPARE(described(readTree(root.path())), described(before));
}

void TestBrowserPolicies::urlPatterns_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("chromium");
    QTest::addColumn<QString>("firefox");
    QTest::newRow("site") << "https://pos.example.com"
                          << "https://pos.example.com"
                          << "pos.example.com";
    // The port stays in the Chromium pattern but is dropped for Firefox, so there a site on port
    // 8443 has the same entry as one on the default port.
    QTest::newRow("port") << "https://pos.example.com:8443"
                          << "https://pos.example.com:8443"
                          << "pos.example.com";
    QTest::newRow("wildcard") << "https://*.example.com"
                              << "https://[*.]example.com"
                              << "*.example.com";
    // The brackets stay in the Firefox form, and the port to cut is the one after them. Cutting at
    // the first colon would leave "[fd00".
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

// The rows fix three exit codes: 0 when everything was written, 1 when a file could not be edited
// but the rest was, and 2 when the origin is refused, with neither the service's list nor the
// Chromium file written.
void TestBrowserPolicies::command_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<TFileTree>("before");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("allowedOrigins");   // [Security] AllowedOrigins afterwards
    QTest::addColumn<bool>("policyWritten");

    // Scheme and host are lowered and the lone trailing slash is dropped before the origin is
    // stored. A real path, as in the "path" row, is refused instead of being cut off.
    QTest::newRow("origin as typed") << "HTTPS://POS.example.com/" << TFileTree{} << 0 << "https://pos.example.com"
                                     << true;
    QTest::newRow("no scheme") << "pos.example.com" << TFileTree{} << 2 << "" << false;
    QTest::newRow("not a web origin") << "ftp://files.example.com" << TFileTree{} << 2 << "" << false;
    QTest::newRow("path") << "https://pos.example.com/till" << TFileTree{} << 2 << "" << false;
    // Refused before any file is touched.
    QTest::newRow("wildcard over a public suffix") << "https://*.com" << TFileTree{} << 2 << "" << false;
    QTest::newRow("numeric host") << "https://0x7f.1" << TFileTree{} << 2 << "" << false;
    QTest::newRow("port 0") << "https://pos.example.com:0" << TFileTree{} << 2 << "" << false;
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
    // RunSitePolicyCommand takes no root, so the environment variable and the config override must
    // both be in place before the first call.
    qputenv("QVPRINT_POLICY_ROOT", root.path().toUtf8());
    SetConfigDirOverride(config.path());
    QCOMPARE(RunSitePolicyCommand(origin, TSiteEdit::Allow), exitCode);
    QCOMPARE(TServiceConfig().read(ConfigKeys::AllowedOrigins), allowedOrigins);
    // The Chromium file stands in for the policy files as a whole; their content is the subject of
    // allowThenDisallow.
    QCOMPARE(QFile::exists(root.filePath(kChromium + "qvprint.json")), policyWritten);
    // The way back is tried only after a full success. With the malformed Firefox file the exit
    // code is 1, and the row ends with the checks above.
    if (exitCode == 0) {
        QCOMPARE(RunSitePolicyCommand(origin, TSiteEdit::Disallow), 0);
        QCOMPARE(TServiceConfig().read(ConfigKeys::AllowedOrigins), QString());
        // Compares raw bytes, not JSON. That works because the row that gets here starts from an
        // empty tree, and it also requires the record to be gone.
        QCOMPARE(readTree(root.path()), before);
    }
    // Both settings belong to the process, not to this row, and point into directories that are
    // deleted when the function returns.
    SetConfigDirOverride(QString());
    qunsetenv("QVPRINT_POLICY_ROOT");
}

// Creates a QCoreApplication, so the test runs without a display. The .moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBrowserPolicies)
#include "tst_browserpolicies.moc"
