/*
 * Puts each origin of a table through AllowSiteProblem and then through ParseCommandLine, and
 * expects the same text from both, where an empty text means the origin is taken. The refusals
 * fall into five groups: wildcards over a public suffix, port 0, hosts that are too long, numeric
 * hosts, and text that is no origin. --disallow-site is tested apart, because none of these
 * refusals apply to it.
 */
#include "service/core/CommandLine.h"
#include "service/core/SiteOrigin.h"

#include <QTest>

// What QvPrint --allow-site refuses before it touches a policy file: the whole message of each
// refusal, and the origins it still takes.
class TestSiteOrigin : public QObject
{
    Q_OBJECT

private slots:
    void allowSite_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("message");   // empty: allowed

        const QString suffix = "--allow-site %1: %2 is a public suffix, so *.%2 would let every site under it print; "
                               "name one site (%3://pos.example.%2) or the sites of one domain (%3://*.example.%2)";
        // Public suffixes of both sections of the list (publicsuffix.org): ICANN and private.
        QTest::newRow("every .com site") << "https://*.com" << suffix.arg("https://*.com", "com", "https");
        QTest::newRow("a country's second level")
            << "https://*.co.uk" << suffix.arg("https://*.co.uk", "co.uk", "https");
        QTest::newRow("a hosting suffix")
            << "https://*.github.io" << suffix.arg("https://*.github.io", "github.io", "https");
        // The argument is repeated in the letters typed, but the suffix is shown in its ASCII
        // form, xn--p1ai.
        QTest::newRow("an IDN suffix") << QString::fromUtf8("http://*.рф")
                                       << suffix.arg(QString::fromUtf8("http://*.рф"), "xn--p1ai", "http");
        // The list has the rule *.ck, which makes every name directly under ck a suffix, foo.ck
        // included. The port plays no part in this test.
        QTest::newRow("a wildcard rule's suffix")
            << "https://*.foo.ck:8443" << suffix.arg("https://*.foo.ck:8443", "foo.ck", "https");
        // example.co.uk is one label longer than the suffix co.uk, so the wildcard stays within a
        // single registered domain.
        QTest::newRow("wildcard below a registered domain") << "https://*.example.co.uk"
                                                            << "";
        QTest::newRow("wildcard below a .com domain") << "https://*.example.com"
                                                      << "";

        const QString portZero = "--allow-site %1: port 0 is no port a page can come from; leave the port out for "
                                 "the scheme's own (%2) or give the page's port";
        QTest::newRow("port 0") << "https://pos.example.com:0" << portZero.arg("https://pos.example.com:0", "443");
        QTest::newRow("port 0 of an IPv6 address") << "http://[::1]:0" << portZero.arg("http://[::1]:0", "80");
        // 00 is zero as a number, so it is refused like 0, and the message repeats it as typed.
        QTest::newRow("port 0 of a wildcard")
            << "https://*.example.com:00" << portZero.arg("https://*.example.com:00", "443");
        QTest::newRow("a port of its own") << "https://pos.example.com:8443"
                                           << "";

        // Labels of 63 characters, the most a label may have, joined into hosts of each length.
        const auto hostOf = [](int length) {
            // Adds labels until the host is long enough, then cuts it to length. For 254 it grows
            // through 63, 127, 191 and 255 characters, and the cut leaves a last label of 62. A
            // length that is a multiple of 64 would end in a dot, so none is used.
            QString host;
            while (host.size() < length)
                host += (host.isEmpty() ? "" : ".") + QString(63, u'a');
            return host.left(length);
        };
        // The scheme and its slashes add 8 characters, hence 4039 for the whole origin and 4031
        // for the host. The message shows only the first 80 characters, followed by an ellipsis.
        const QString longHost = "https://" + hostOf(4031);
        QTest::newRow("a host of 4031 characters")
            << longHost
            << QString("--allow-site %1… (4039 characters): the host has 4031 characters; a host name has at most 253")
                   .arg(longHost.left(80));
        const QString host254 = "https://" + hostOf(254);
        QTest::newRow("a host of 254 characters")
            << host254
            << QString("--allow-site %1… (262 characters): the host has 254 characters; a host name has at most 253")
                   .arg(host254.left(80));
        QTest::newRow("a host of 253 characters") << "https://" + hostOf(253) << "";

        // %3 is filled where the whole host can be read as an IPv4 address, and is empty for five
        // parts, a name before the number, or a wildcard.
        const QString numeric = "--allow-site %1: %2 is a numeric host in a form other than dotted IPv4%3; write an "
                                "IPv4 address as four numbers from 0 to 255 (%4://127.0.0.1) or an IPv6 address in "
                                "brackets (%4://[::1])";
        const QString loopback = " (a browser reads it as 127.0.0.1)";
        QTest::newRow("hexadecimal") << "https://0x7f.1" << numeric.arg("https://0x7f.1", "0x7f.1", loopback, "https");
        QTest::newRow("one number") << "http://2130706433"
                                    << numeric.arg("http://2130706433", "2130706433", loopback, "http");
        // The last part fills all the bytes that remain, so the 1 in 127.1 stands for 0.0.1.
        QTest::newRow("two parts") << "http://127.1:8080"
                                   << numeric.arg("http://127.1:8080", "127.1", loopback, "http");
        // A leading zero marks an octal number: 0177 is 64 + 56 + 7 = 127.
        QTest::newRow("octal") << "http://0177.0.0.1"
                               << numeric.arg("http://0177.0.0.1", "0177.0.0.1", loopback, "http");
        QTest::newRow("upper-case hexadecimal")
            << "HTTPS://0X7F.0.0.1" << numeric.arg("HTTPS://0X7F.0.0.1", "0X7F.0.0.1", loopback, "https");
        QTest::newRow("five parts") << "https://1.2.3.4.5"
                                    << numeric.arg("https://1.2.3.4.5", "1.2.3.4.5", "", "https");
        // A number in the last label is enough to make the whole host numeric, whatever stands
        // before it. That is why 123.example, further down, is accepted: its last label is a name.
        QTest::newRow("hexadecimal last label")
            << "https://pos.0x1" << numeric.arg("https://pos.0x1", "pos.0x1", "", "https");
        QTest::newRow("wildcard over a number")
            << "https://*.0.0.1" << numeric.arg("https://*.0.0.1", "0.0.1", "", "https");
        QTest::newRow("dotted IPv4") << "http://127.0.0.1:8080"
                                     << "";
        QTest::newRow("IPv6 in brackets") << "http://[::1]:8918"
                                          << "";
        QTest::newRow("IPv4 in IPv6") << "http://[::ffff:127.0.0.1]"
                                      << "";
        QTest::newRow("a name starting with digits") << "https://123.example"
                                                     << "";

        const QString notAnOrigin = "--allow-site needs a web origin such as https://pos.example.com, not \"%1\"";
        QTest::newRow("no scheme") << "pos.example.com" << notAnOrigin.arg("pos.example.com");
        QTest::newRow("a path") << "https://pos.example.com/till" << notAnOrigin.arg("https://pos.example.com/till");
        QTest::newRow("as typed") << "HTTPS://POS.example.com/"
                                  << "";
    }
    void allowSite()
    {
        QFETCH(QString, origin);
        QFETCH(QString, message);
        QCOMPARE(AllowSiteProblem(origin), message);
        // The command line refuses it with that message, before anything is written.
        const TCommandLine cl = ParseCommandLine({"--allow-site", origin});
        QCOMPARE(cl.error, message);
        // A refused command line leaves the mode at Gui, so the mode alone does not show that
        // something went wrong; the error text does.
        QCOMPARE(cl.mode, message.isEmpty() ? TCommandLine::Mode::AllowSite : TCommandLine::Mode::Gui);
        if (message.isEmpty())
            QCOMPARE(cl.siteOrigin, origin);
    }

    // A site allowed before these checks can still be taken back.
    void disallowSiteTakesAnyOrigin()
    {
        // --allow-site refuses each of these three in the table above, for the suffix, the numeric
        // host and port 0.
        for (const char* origin : {"https://*.com", "https://0x7f.1", "https://pos.example.com:0"}) {
            const TCommandLine cl = ParseCommandLine({"--disallow-site", origin});
            QVERIFY2(cl.error.isEmpty(), qPrintable(cl.error));
            QCOMPARE(cl.mode, TCommandLine::Mode::DisallowSite);
        }
    }
};

QTEST_GUILESS_MAIN(TestSiteOrigin)
#include "tst_siteorigin.moc"
