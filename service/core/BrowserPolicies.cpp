#include "service/core/BrowserPolicies.h"

#include "service/core/OriginRules.h"
#include "service/core/ServiceConfig.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <array>
#include <cstdio>
#include <unistd.h>

namespace {
// The managed-policy folders of the Chromium family, below the root.
constexpr std::array kChromiumFolders{
    "etc/chromium/policies/managed",
    "etc/opt/chrome/policies/managed",
    "etc/opt/edge/policies/managed",
};
constexpr const char* kFirefoxFile = "etc/firefox/policies/policies.json";

QString underRoot(const QString& root, const char* path)
{
    return QDir(root).filePath(QLatin1String(path));
}

// Parses an object document; nothing (with the reason) for anything else.
bool parseObject(const QByteArray& text, QJsonObject* object, QString* problem)
{
    if (text.trimmed().isEmpty()) {
        *object = {};
        return true;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        *problem = QStringLiteral("not valid JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
        return false;
    }
    if (!document.isObject()) {
        *problem = QStringLiteral("not a JSON object");
        return false;
    }
    *object = document.object();
    return true;
}

// Adds or removes value in object[key], a list of strings. Answers whether it changed;
// false with problem when object[key] is something other than a list.
bool editList(QJsonObject& object, const QString& key, const QString& value, TSiteEdit edit, bool dropEmpty,
              QString* problem)
{
    const QJsonValue current = object.value(key);
    if (!current.isUndefined() && !current.isArray()) {
        *problem = QStringLiteral("%1 is not a list").arg(key);
        return false;
    }
    QJsonArray list = current.toArray();
    if (edit == TSiteEdit::Allow) {
        if (list.contains(value))
            return false;
        list.append(value);
        object.insert(key, list);
        return true;
    }
    bool changed = false;
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).toString() == value) {
            list.removeAt(i);
            changed = true;
        }
    }
    if (!changed)
        return false;
    if (list.isEmpty() && dropEmpty)
        object.remove(key);
    else
        object.insert(key, list);
    return true;
}

QByteArray toText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

TPolicyEditResult malformed(const QString& problem)
{
    return {TPolicyEditResult::Status::Malformed, {}, problem};
}

// Writes or removes one file; the new content appears whole or not at all.
TPolicyFileChange writePolicyFile(const QString& path, const TPolicyEditResult& result)
{
    TPolicyFileChange change{path, QStringLiteral("unchanged"), false};
    switch (result.status) {
    case TPolicyEditResult::Status::Unchanged:
        return change;
    case TPolicyEditResult::Status::Malformed:
        change.outcome = QStringLiteral("left untouched: ") + result.problem;
        change.failed = true;
        return change;
    case TPolicyEditResult::Status::Changed:
        break;
    }
    if (result.text.isEmpty()) {
        if (!QFile::remove(path)) {
            change.outcome = QStringLiteral("cannot be removed");
            change.failed = true;
        } else {
            change.outcome = QStringLiteral("removed");
        }
        return change;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(result.text) != result.text.size() || !file.commit()) {
        change.outcome = QStringLiteral("cannot be written: ") + file.errorString();
        change.failed = true;
        return change;
    }
    // Browsers run as other users: the policy must be readable by all.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    change.outcome = QStringLiteral("written");
    return change;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<TPolicyFileChange> editChromiumFolder(const QString& folder, const QString& origin, TSiteEdit edit)
{
    QList<TPolicyFileChange> changes;
    const QString ownPath = QDir(folder).filePath(kOwnPolicyFileName);
    // The other files of the folder, in the order the browser reads them.
    struct TOtherFile
    {
        QString path;
        QByteArray text;
        QJsonObject object;
    };
    QList<TOtherFile> others;
    for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        if (info.fileName() == kOwnPolicyFileName)
            continue;
        TOtherFile other{info.filePath(), readFile(info.filePath()), {}};
        QString problem;
        if (!parseObject(other.text, &other.object, &problem)) {
            changes << TPolicyFileChange{other.path, QStringLiteral("left untouched: ") + problem, true};
            continue;
        }
        others << other;
    }
    // Each list goes where the folder already sets it, else into our own file.
    QStringList ownKeys;
    QHash<QString, QStringList> otherKeys;
    for (const QString& key : kChromiumSitePolicies) {
        const auto owner = std::find_if(others.cbegin(), others.cend(),
                                        [&key](const TOtherFile& other) { return other.object.contains(key); });
        if (owner != others.cend())
            otherKeys[owner->path] << key;
        else
            ownKeys << key;
    }
    for (const TOtherFile& other : others) {
        if (otherKeys.contains(other.path))
            changes << writePolicyFile(
                other.path, EditChromiumPolicyFile(other.text, origin, edit, otherKeys.value(other.path), false));
    }
    // Removing also clears our own file of keys another file has taken over since.
    const QStringList keysInOwnFile = edit == TSiteEdit::Allow ? ownKeys : kChromiumSitePolicies;
    const QByteArray ownText = readFile(ownPath);
    if (edit == TSiteEdit::Allow || QFile::exists(ownPath))
        changes << writePolicyFile(ownPath, EditChromiumPolicyFile(ownText, origin, edit, keysInOwnFile, true));
    return changes;
}
}   // namespace

QString FirefoxDomain(const QString& origin)
{
    // "https://*.example.com:8443" -> "*.example.com"
    QString host = NormalizedOrigin(origin);
    host = host.mid(host.indexOf(QLatin1String("://")) + 3);
    const qsizetype port = host.startsWith(u'[') ? host.indexOf(QLatin1String("]:")) + 1 : host.indexOf(u':');
    return port > 0 ? host.left(port) : host;
}

QString ChromiumUrlPattern(const QString& origin)
{
    QString pattern = origin;
    pattern.replace(QLatin1String("://*."), QLatin1String("://[*.]"));
    return pattern;
}

TPolicyEditResult EditChromiumPolicyFile(const QByteArray& existing, const QString& origin, TSiteEdit edit,
                                         const QStringList& keys, bool ownFile)
{
    QJsonObject object;
    QString problem;
    if (!parseObject(existing, &object, &problem))
        return malformed(problem);
    bool changed = false;
    for (const QString& key : keys) {
        changed |= editList(object, key, ChromiumUrlPattern(origin), edit, ownFile, &problem);
        if (!problem.isEmpty())
            return malformed(problem);
    }
    if (!changed)
        return {};
    if (ownFile && object.isEmpty())
        return {TPolicyEditResult::Status::Changed, {}, {}};
    return {TPolicyEditResult::Status::Changed, toText(object), {}};
}

TPolicyEditResult EditFirefoxPolicyFile(const QByteArray& existing, const QString& origin, TSiteEdit edit)
{
    QJsonObject root;
    QString problem;
    if (!parseObject(existing, &root, &problem))
        return malformed(problem);
    const QJsonValue policiesValue = root.value(QStringLiteral("policies"));
    if (!policiesValue.isUndefined() && !policiesValue.isObject())
        return malformed(QStringLiteral("policies is not an object"));
    QJsonObject policies = policiesValue.toObject();
    const QJsonValue accessValue = policies.value(QStringLiteral("LocalNetworkAccess"));
    if (!accessValue.isUndefined() && !accessValue.isObject())
        return malformed(QStringLiteral("LocalNetworkAccess is not an object"));
    QJsonObject access = accessValue.toObject();
    if (!editList(access, QStringLiteral("SkipDomains"), FirefoxDomain(origin), edit, true, &problem)) {
        if (!problem.isEmpty())
            return malformed(problem);
        return {};
    }
    if (access.isEmpty())
        policies.remove(QStringLiteral("LocalNetworkAccess"));
    else
        policies.insert(QStringLiteral("LocalNetworkAccess"), access);
    if (policies.isEmpty() && root.size() == 1 && edit == TSiteEdit::Disallow)
        return {TPolicyEditResult::Status::Changed, {}, {}};
    root.insert(QStringLiteral("policies"), policies);
    return {TPolicyEditResult::Status::Changed, toText(root), {}};
}

QString PolicyRoot()
{
    const QString root = qEnvironmentVariable("QVPRINT_POLICY_ROOT");
    return root.isEmpty() ? QStringLiteral("/") : root;
}

QStringList PolicyFilePaths(const QString& root)
{
    QStringList paths;
    for (const char* folder : kChromiumFolders)
        paths << QDir(underRoot(root, folder)).filePath(kOwnPolicyFileName);
    paths << underRoot(root, kFirefoxFile);
    return paths;
}

QList<TPolicyFileChange> EditSiteInBrowsers(const QString& origin, TSiteEdit edit, const QString& root)
{
    QList<TPolicyFileChange> changes;
    for (const char* folder : kChromiumFolders)
        changes << editChromiumFolder(underRoot(root, folder), origin, edit);
    const QString firefox = underRoot(root, kFirefoxFile);
    if (edit == TSiteEdit::Allow || QFile::exists(firefox))
        changes << writePolicyFile(firefox, EditFirefoxPolicyFile(readFile(firefox), origin, edit));
    return changes;
}

int RunSitePolicyCommand(const QString& originText, TSiteEdit edit)
{
    const QString command =
        edit == TSiteEdit::Allow ? QStringLiteral("--allow-site") : QStringLiteral("--disallow-site");
    const QString origin = NormalizedOrigin(originText);
    if (origin.isEmpty() ||
        !(origin.startsWith(QLatin1String("https://")) || origin.startsWith(QLatin1String("http://")))) {
        std::fprintf(stderr, "QvPrint: %s needs a web origin such as https://pos.example.com, not \"%s\"\n",
                     qPrintable(command), qPrintable(originText));
        return 2;
    }
    const QString root = PolicyRoot();
    if (root == QLatin1String("/") && ::geteuid() != 0) {
        std::fprintf(stderr,
                     "QvPrint: %s writes the browsers' managed policies and needs root; run it with sudo. "
                     "It would write:\n",
                     qPrintable(command));
        for (const QString& path : PolicyFilePaths(root))
            std::fprintf(stderr, "  %s\n", qPrintable(path));
        return 1;
    }
    bool failed = false;
    for (const TPolicyFileChange& change : EditSiteInBrowsers(origin, edit, root)) {
        std::fprintf(stdout, "%s: %s\n", qPrintable(change.path), qPrintable(change.outcome));
        failed |= change.failed;
    }
    TServiceConfig config;
    if (edit == TSiteEdit::Allow)
        config.rememberOrigin(origin, true);
    else
        config.forgetOrigin(origin);
    if (!config.save()) {
        std::fprintf(stdout, "%s: cannot be written: %s\n", qPrintable(config.fileName()),
                     qPrintable(config.errorString()));
        failed = true;
    } else {
        std::fprintf(stdout, "%s: [Security] AllowedOrigins %s %s\n", qPrintable(config.fileName()),
                     edit == TSiteEdit::Allow ? "holds" : "no longer holds", qPrintable(origin));
    }
    std::fflush(stdout);
    return failed ? 1 : 0;
}
