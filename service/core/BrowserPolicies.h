#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// QvPrint --allow-site / --disallow-site: a site is let through the browsers' local-network
// checks by their managed policies, which an administrator (root) may write.
//   Chromium, Google Chrome, Microsoft Edge: JSON files in <root>/etc/.../policies/managed/;
//   ours is qvprint.json, but a list another file there already sets is extended in that file,
//   since the browser takes a list policy from one file only.
//   Firefox: <root>/etc/firefox/policies/policies.json, merged.
// What --allow-site creates (folders, Firefox's file and keys) is noted in
// <root>/var/lib/qvprint/site-policies.json, so that --disallow-site removes exactly that once
// it is empty again and leaves everything that was there before.
// root is "/" unless the environment variable QVPRINT_POLICY_ROOT names another folder (tests).

enum class TSiteEdit { Allow, Disallow };

// The list policies of the Chromium family that let a site reach this computer, as Chrome's and
// Edge's policy documentation name them: LocalNetworkAccessAllowedForUrls (Chrome 139, Edge 140),
// LoopbackNetworkAllowedForUrls (146, loopback only), and LoopbackNetworkAccessAllowedForUrls,
// which the precedence list of LocalNetworkAccessAllowedForUrls names. A browser ignores a name
// it does not know, so writing all three is safe.
inline const QStringList kChromiumSitePolicies{QStringLiteral("LocalNetworkAccessAllowedForUrls"),
                                               QStringLiteral("LoopbackNetworkAllowedForUrls"),
                                               QStringLiteral("LoopbackNetworkAccessAllowedForUrls")};
inline const QString kOwnPolicyFileName = QStringLiteral("qvprint.json");

// One policy file edited in memory.
struct TPolicyEditResult
{
    enum class Status { Changed, Unchanged, Malformed };
    Status status = Status::Unchanged;
    QByteArray text;   // the new content when Changed; empty means the file is to be removed
    QString problem;   // why a Malformed file is left as it is
};

// The origin as the browsers' URL patterns write it: "https://*.example.com" becomes
// "https://[*.]example.com"; other origins stay as they are.
QString ChromiumUrlPattern(const QString& origin);

// Firefox lists sites by host name: "https://*.example.com:8443" becomes "*.example.com".
QString FirefoxDomain(const QString& origin);

// existing: the file's content, empty when there is none. keys: the policies this file holds
// the site in. ownFile: our qvprint.json, whose lists and the file itself go once empty.
TPolicyEditResult EditChromiumPolicyFile(const QByteArray& existing, const QString& origin, TSiteEdit edit,
                                         const QStringList& keys, bool ownFile);
// policies.LocalNetworkAccess.SkipDomains holds the site's host, the shape Mozilla's policy
// templates document. addedKeys: the key paths ("policies/LocalNetworkAccess") --allow-site
// created; Allow adds those it creates, Disallow removes an emptied one only when it is listed
// there (and takes it off the list). ownFile: the file was created by --allow-site and goes once
// it holds nothing.
TPolicyEditResult EditFirefoxPolicyFile(const QByteArray& existing, const QString& origin, TSiteEdit edit,
                                        QStringList* addedKeys, bool ownFile);

// What happened to one file.
struct TPolicyFileChange
{
    QString path;
    QString outcome;   // "written", "removed", "unchanged" or the reason it was left untouched
    bool failed = false;
};

QString PolicyRoot();
// Where --allow-site notes what it created, below root.
QString PolicyRecordPath(const QString& root);
// The files --allow-site would write for a root (for the message without root).
QStringList PolicyFilePaths(const QString& root);
// Edits every browser's files under root. Folders are made as needed: a browser installed later
// finds its policy already there. Disallow removes the folders, files and keys Allow created
// once they are empty.
QList<TPolicyFileChange> EditSiteInBrowsers(const QString& origin, TSiteEdit edit, const QString& root);

// The whole command: checks ORIGIN and root, edits the browsers' files and [Security]
// AllowedOrigins of config.ini, and reports each file on standard output. Returns the exit code.
int RunSitePolicyCommand(const QString& origin, TSiteEdit edit);
