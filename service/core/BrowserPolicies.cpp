/*
 * Adds one web origin to the JSON policy files of Chromium-family browsers and Firefox below a
 * root folder, or takes it out again. RunSitePolicyCommand checks the origin and the rights, then
 * EditSiteInBrowsers reads the record of earlier additions, edits the files and saves the record
 * last. The two Edit...PolicyFile functions work on text alone; writePolicyFile turns their result
 * into a write or, when changed text is empty, a removal. One record is passed by reference
 * through these steps: folders must be noted in it before they are created, and cleaned up before
 * it is saved.
 */
#include "service/core/BrowserPolicies.h"

#include "service/core/OriginRules.h"
#include "service/core/ServiceConfig.h"
#include "service/core/SiteOrigin.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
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
constexpr const char* kRecordFile = "var/lib/qvprint/site-policies.json";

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
    // An absent key reads as undefined and goes on as an empty list. A key holding null is neither
    // undefined nor an array, so it is refused like any other wrong type.
    const QJsonValue current = object.value(key);
    if (!current.isUndefined() && !current.isArray()) {
        *problem = QStringLiteral("%1 is not a list").arg(key);
        return false;
    }
    QJsonArray list = current.toArray();
    if (edit == TSiteEdit::Allow) {
        // A value already in the list is not added twice, so repeating an edit reports no change
        // and the file is not rewritten.
        if (list.contains(value))
            return false;
        list.append(value);
        object.insert(key, list);
        return true;
    }
    bool changed = false;
    // Runs backwards because removeAt shifts the later items down; going forwards would skip the
    // item after each removal. Duplicates of the value all go.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).toString() == value) {
            list.removeAt(i);
            changed = true;
        }
    }
    if (!changed)
        return false;
    // With dropEmpty false the emptied list stays as [], which keeps a key that somebody else set.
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

// What --allow-site created below the root, paths relative to it: the folders it made, the
// files it made and, per file, the keys it added. Only these go again with --disallow-site.
struct TCreatedRecord
{
    // The root is not stored in the record file; readRecord sets it from its caller. With root
    // "/", the path "/etc/firefox/policies/policies.json" is noted as
    // "etc/firefox/policies/policies.json".
    QString root;
    QStringList folders;
    QStringList files;
    // Maps a relative file path to slash-joined key paths inside that file, such as
    // "policies/LocalNetworkAccess".
    QMap<QString, QStringList> keys;

    QString relative(const QString& path) const { return QDir(root).relativeFilePath(path); }
    bool madeFile(const QString& path) const { return files.contains(relative(path)); }

    // Notes the folders above path that do not exist yet, which the caller then makes.
    void noteMissingFolders(const QString& path)
    {
        // Climbs from the file's folder until one exists, putting each parent in front of its
        // child. If only etc/opt exists, a file in etc/opt/edge/policies/managed notes
        // etc/opt/edge, then etc/opt/edge/policies, then the full folder. It must run before
        // mkpath, after which nothing would be missing.
        QStringList missing;
        for (QDir dir = QFileInfo(path).absoluteDir(); !dir.exists(); dir.setPath(QFileInfo(dir.path()).path()))
            missing.prepend(relative(dir.path()));
        for (const QString& folder : missing)
            if (!folders.contains(folder))
                folders << folder;
    }

    bool isEmpty() const { return folders.isEmpty() && files.isEmpty() && keys.isEmpty(); }
};

// Anything other than an array gives an empty list.
QStringList stringList(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

// A record that cannot be read counts as empty: nothing is taken for ours that was not.
TCreatedRecord readRecord(const QString& root)
{
    TCreatedRecord record;
    record.root = root;
    QFile file(underRoot(root, kRecordFile));
    if (!file.open(QIODevice::ReadOnly))
        return record;
    // Broken JSON gives a null document whose object() is empty, so the lists below come out empty
    // without a separate error check.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    record.folders = stringList(object.value(QStringLiteral("folders")));
    record.files = stringList(object.value(QStringLiteral("files")));
    const QJsonObject keys = object.value(QStringLiteral("keys")).toObject();
    for (auto key = keys.begin(); key != keys.end(); ++key)
        record.keys.insert(key.key(), stringList(key.value()));
    return record;
}

// Writes or removes one file; the new content appears whole or not at all.
// Folders and the file it makes are noted in record.
TPolicyFileChange writePolicyFile(const QString& path, const TPolicyEditResult& result, TCreatedRecord& record)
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
    // Empty text can stand for removal because toText gives at least a pair of braces, even for an
    // empty object.
    if (result.text.isEmpty()) {
        if (!QFile::remove(path)) {
            change.outcome = QStringLiteral("cannot be removed");
            change.failed = true;
        } else {
            change.outcome = QStringLiteral("removed");
            // Only the file and its keys are forgotten here. Its folders stay noted until
            // removeEmptyFolders has seen whether they are empty.
            record.files.removeAll(record.relative(path));
            record.keys.remove(record.relative(path));
        }
        return change;
    }
    // Asked before the write, since the file exists afterwards in either case. A file that was
    // there before is not noted as made here, so emptying it later does not delete it.
    const bool existed = QFile::exists(path);
    record.noteMissingFolders(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // A short write counts as a failure. Without a successful commit QSaveFile leaves the old file
    // as it was, while the folders noted above stay in the record so that a later removal can
    // still find them.
    if (!file.open(QIODevice::WriteOnly) || file.write(result.text) != result.text.size() || !file.commit()) {
        change.outcome = QStringLiteral("cannot be written: ") + file.errorString();
        change.failed = true;
        return change;
    }
    // Browsers run as other users: the policy must be readable by all.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    if (!existed && !record.madeFile(path))
        record.files << record.relative(path);
    change.outcome = QStringLiteral("written");
    return change;
}

// Removes the folders --allow-site made that are empty now, deepest first; a folder that holds
// anything stays, and stays noted.
void removeEmptyFolders(TCreatedRecord& record)
{
    // A sorted copy, because the loop takes entries out of record.folders. Depth is the number of
    // slashes: "etc/opt/edge/policies" has three and "etc/opt/edge" two, so the child is gone
    // before its parent is tested for being empty.
    QStringList deepestFirst = record.folders;
    std::sort(deepestFirst.begin(), deepestFirst.end(),
              [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
    for (const QString& folder : deepestFirst) {
        const QString path = QDir(record.root).filePath(folder);
        // A folder that no longer exists is simply forgotten. Hidden and system entries count as
        // content, so a folder holding just a dot file is kept.
        if (!QFileInfo::exists(path) ||
            (QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) &&
             QDir(record.root).rmdir(folder)))
            record.folders.removeAll(folder);
    }
}

// Writes the record, or removes it (and the folders made for it) once nothing is noted.
TPolicyFileChange saveRecord(TCreatedRecord record)
{
    const QString path = underRoot(record.root, kRecordFile);
    // The record's own folders are noted in a record of their own, kept beside it.
    TCreatedRecord own;
    own.root = record.root;
    const QString ownFoldersKey = QStringLiteral("recordFolders");
    {
        // readRecord does not load this key, so it is fetched from the old file before that is
        // overwritten or removed; otherwise the folders made for the record would be forgotten on
        // the second save.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            own.folders = stringList(QJsonDocument::fromJson(file.readAll()).object().value(ownFoldersKey));
    }
    if (record.isEmpty()) {
        // The file goes first, because its folder cannot be empty while the record is still in it.
        // If that fails, the folders are left alone.
        if (QFile::exists(path) && !QFile::remove(path))
            return {path, QStringLiteral("cannot be removed"), true};
        removeEmptyFolders(own);
        return {path, QStringLiteral("removed"), false};
    }
    // Folders noted by earlier saves are kept and just the newly missing ones are added, again
    // ahead of mkpath.
    own.noteMissingFolders(path);
    QJsonObject keys;
    for (auto key = record.keys.cbegin(); key != record.keys.cend(); ++key)
        keys.insert(key.key(), QJsonArray::fromStringList(key.value()));
    const QJsonObject object{{QStringLiteral("folders"), QJsonArray::fromStringList(record.folders)},
                             {QStringLiteral("files"), QJsonArray::fromStringList(record.files)},
                             {QStringLiteral("keys"), keys},
                             {ownFoldersKey, QJsonArray::fromStringList(own.folders)}};
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray text = toText(object);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return {path, QStringLiteral("cannot be written: ") + file.errorString(), true};
    return {path, QStringLiteral("written"), false};
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that is not there reads as empty text, which parseObject turns into an empty object,
    // so creating a file and editing one take the same path.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Edits one Chromium policy folder and returns an entry for each file it considered. A folder that
// does not exist lists no files, so every key then goes into the own file, and writePolicyFile
// creates the folder.
QList<TPolicyFileChange> editChromiumFolder(const QString& folder, const QString& origin, TSiteEdit edit,
                                            TCreatedRecord& record)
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
            // A neighbour that cannot be parsed is reported as failed but does not stop the rest.
            // Its keys are unknown, so they play no part in choosing where a list goes.
            changes << TPolicyFileChange{other.path, QStringLiteral("left untouched: ") + problem, true};
            continue;
        }
        others << other;
    }
    // Each list goes where the folder already sets it, else into our own file.
    QStringList ownKeys;
    QHash<QString, QStringList> otherKeys;
    for (const QString& key : kChromiumSitePolicies) {
        // The first file in name order that holds the key gets the edit; if a.json and b.json both
        // set it, only a.json is changed.
        const auto owner = std::find_if(others.cbegin(), others.cend(),
                                        [&key](const TOtherFile& other) { return other.object.contains(key); });
        if (owner != others.cend())
            otherKeys[owner->path] << key;
        else
            ownKeys << key;
    }
    // Goes over the files and not over the hash, whose order is arbitrary, so that the changes are
    // reported in name order.
    for (const TOtherFile& other : others) {
        if (otherKeys.contains(other.path))
            changes << writePolicyFile(
                other.path, EditChromiumPolicyFile(other.text, origin, edit, otherKeys.value(other.path), false),
                record);
    }
    // Removing also clears our own file of keys another file has taken over since.
    const QStringList keysInOwnFile = edit == TSiteEdit::Allow ? ownKeys : kChromiumSitePolicies;
    const QByteArray ownText = readFile(ownPath);
    // When other files hold all the keys, ownKeys is empty and nothing changes, so no own file is
    // made. Removal skips an absent file, which keeps it out of the report.
    if (edit == TSiteEdit::Allow || QFile::exists(ownPath))
        changes << writePolicyFile(ownPath, EditChromiumPolicyFile(ownText, origin, edit, keysInOwnFile, true), record);
    return changes;
}
}   // namespace

QString FirefoxDomain(const QString& origin)
{
    // "https://*.example.com:8443" -> "*.example.com"
    QString host = NormalizedOrigin(origin);
    host = host.mid(host.indexOf(QLatin1String("://")) + 3);
    // The colons inside an IPv6 address are not port marks, so a bracketed host is searched for
    // "]:" instead. "[::1]:8080" finds it at 4 and keeps 5 characters, "[::1]"; without a port the
    // search gives -1, port becomes 0 and the host is returned whole.
    const qsizetype port = host.startsWith(u'[') ? host.indexOf(QLatin1String("]:")) + 1 : host.indexOf(u':');
    return port > 0 ? host.left(port) : host;
}

QString ChromiumUrlPattern(const QString& origin)
{
    QString pattern = origin;
    pattern.replace(QLatin1String("://*."), QLatin1String("://[*.]"));
    return pattern;
}

// Applies the edit to all keys or to none: changes are made in a local object, so when a later key
// turns out not to be a list, the edits to earlier keys are dropped with it. ownFile also decides
// whether an emptied list is removed or left as [].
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
        // The problem text is tested and not the return value, because editList also answers false
        // when there was simply nothing to change.
        if (!problem.isEmpty())
            return malformed(problem);
    }
    if (!changed)
        return {};
    // The last key is gone from our own file, so empty text asks writePolicyFile to delete it.
    // Another file in the same state is written back as an empty object.
    if (ownFile && object.isEmpty())
        return {TPolicyEditResult::Status::Changed, {}, {}};
    return {TPolicyEditResult::Status::Changed, toText(object), {}};
}

namespace {
// One level of Firefox's file: the object under key in parent, created when absent (noted in
// addedKeys as path). Nothing, with the reason, when key holds something other than an object.
bool enterObject(const QJsonObject& parent, const QString& key, const QString& path, QJsonObject* child,
                 QStringList* addedKeys, TSiteEdit edit, QString* problem)
{
    // While removing, an absent level is entered as an empty object but not noted, so addedKeys
    // grows only when a site is allowed. A level already noted is not listed twice.
    const QJsonValue value = parent.value(key);
    if (!value.isUndefined() && !value.isObject()) {
        *problem = QStringLiteral("%1 is not an object").arg(key);
        return false;
    }
    if (value.isUndefined() && edit == TSiteEdit::Allow && !addedKeys->contains(path))
        *addedKeys << path;
    *child = value.toObject();
    return true;
}

// Puts child back under key, or drops it when it is empty and --allow-site added it.
void leaveObject(QJsonObject& parent, const QString& key, const QString& path, const QJsonObject& child,
                 QStringList* addedKeys)
{
    // Both conditions are needed: an empty object that was there before stays, and an added one
    // that has since gained other settings stays too, along with its note.
    if (child.isEmpty() && addedKeys->contains(path)) {
        parent.remove(key);
        addedKeys->removeAll(path);
    } else {
        parent.insert(key, child);
    }
}
}   // namespace

TPolicyEditResult EditFirefoxPolicyFile(const QByteArray& existing, const QString& origin, TSiteEdit edit,
                                        QStringList* addedKeys, bool ownFile)
{
    const QString policiesKey = QStringLiteral("policies");
    const QString accessKey = QStringLiteral("LocalNetworkAccess");
    const QString listKey = QStringLiteral("SkipDomains");
    const QString accessPath = policiesKey + u'/' + accessKey;
    const QString listPath = accessPath + u'/' + listKey;

    QJsonObject root;
    QString problem;
    if (!parseObject(existing, &root, &problem))
        return malformed(problem);
    // addedKeys is filled in before the edit is known to succeed. Returning without a change
    // restores this copy, so the record does not claim keys that were not written.
    const QStringList keysBefore = *addedKeys;
    QJsonObject policies;
    QJsonObject access;
    if (!enterObject(root, policiesKey, policiesKey, &policies, addedKeys, edit, &problem) ||
        !enterObject(policies, accessKey, accessPath, &access, addedKeys, edit, &problem)) {
        *addedKeys = keysBefore;
        return malformed(problem);
    }
    if (edit == TSiteEdit::Allow && !access.contains(listKey) && !addedKeys->contains(listPath))
        *addedKeys << listPath;
    // An emptied list stays unless it is ours: an administrator's empty list is theirs.
    if (!editList(access, listKey, FirefoxDomain(origin), edit, addedKeys->contains(listPath), &problem)) {
        *addedKeys = keysBefore;
        if (!problem.isEmpty())
            return malformed(problem);
        return {};
    }
    // The list has just been dropped as ours, so its note goes too; a key somebody adds later
    // under this name must not be taken for ours.
    if (!access.contains(listKey))
        addedKeys->removeAll(listPath);
    // The Qt JSON objects are copies, not references into root. The inner one must go back into
    // policies before policies goes back into root, or the edit would be lost.
    leaveObject(policies, accessKey, accessPath, access, addedKeys);
    leaveObject(root, policiesKey, policiesKey, policies, addedKeys);
    if (root.isEmpty() && ownFile)
        return {TPolicyEditResult::Status::Changed, {}, {}};
    return {TPolicyEditResult::Status::Changed, toText(root), {}};
}

QString PolicyRoot()
{
    // A variable that is set but empty counts as unset, so the edit then works on the real root.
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

QString PolicyRecordPath(const QString& root)
{
    return underRoot(root, kRecordFile);
}

// Edits every known browser location below root, going on past failures. The caller must look at
// the failed mark of each entry, since there is no overall result.
QList<TPolicyFileChange> EditSiteInBrowsers(const QString& origin, TSiteEdit edit, const QString& root)
{
    TCreatedRecord record = readRecord(root);
    QList<TPolicyFileChange> changes;
    for (const char* folder : kChromiumFolders)
        changes << editChromiumFolder(underRoot(root, folder), origin, edit, record);
    const QString firefox = underRoot(root, kFirefoxFile);
    if (edit == TSiteEdit::Allow || QFile::exists(firefox)) {
        const QString relative = record.relative(firefox);
        QStringList addedKeys = record.keys.value(relative);
        // A file that does not exist yet counts as ours. This is asked before writePolicyFile
        // runs, because afterwards the file may exist.
        const TPolicyEditResult result = EditFirefoxPolicyFile(readFile(firefox), origin, edit, &addedKeys,
                                                               !QFile::exists(firefox) || record.madeFile(firefox));
        const TPolicyFileChange change = writePolicyFile(firefox, result, record);
        // The new key notes are kept only once the file holding them is written. When the file was
        // removed, writePolicyFile has already erased its entry, and inserting one here would
        // bring it back.
        if (!change.failed && result.status == TPolicyEditResult::Status::Changed && !result.text.isEmpty()) {
            if (addedKeys.isEmpty())
                record.keys.remove(relative);
            else
                record.keys.insert(relative, addedKeys);
        }
        changes << change;
    }
    // Comes after the edits, which may have removed the last file in a folder, and before
    // saveRecord, which deletes the record only if no folder is left in it.
    if (edit == TSiteEdit::Disallow)
        removeEmptyFolders(record);
    const TPolicyFileChange recordChange = saveRecord(record);
    // The record is bookkeeping, so it appears in the result only when saving it failed.
    if (recordChange.failed)
        changes << recordChange;
    return changes;
}

// Returns 2 for an unusable origin, 1 when root rights are lacking or a file could not be changed,
// and 0 otherwise.
int RunSitePolicyCommand(const QString& originText, TSiteEdit edit)
{
    const QString command =
        edit == TSiteEdit::Allow ? QStringLiteral("--allow-site") : QStringLiteral("--disallow-site");
    // Checked only when allowing, so that this check cannot keep a site from being removed.
    if (edit == TSiteEdit::Allow) {
        const QString problem = AllowSiteProblem(originText);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "QvPrint: %s\n", qPrintable(problem));
            return 2;
        }
    }
    const QString origin = NormalizedOrigin(originText);
    if (origin.isEmpty() ||
        !(origin.startsWith(QLatin1String("https://")) || origin.startsWith(QLatin1String("http://")))) {
        std::fprintf(stderr, "QvPrint: %s needs a web origin such as https://pos.example.com, not \"%s\"\n",
                     qPrintable(command), qPrintable(originText));
        return 2;
    }
    const QString root = PolicyRoot();
    // Rights are demanded for the real root alone; with QVPRINT_POLICY_ROOT naming another folder
    // the command also runs as an ordinary user. Nothing has been written at this point.
    if (root == QLatin1String("/") && ::geteuid() != 0) {
        std::fprintf(stderr,
                     "QvPrint: %s writes the browsers' managed policies and needs root; run it with sudo. "
                     "It would write:\n",
                     qPrintable(command));
        for (const QString& path : PolicyFilePaths(root))
            std::fprintf(stderr, "  %s\n", qPrintable(path));
        std::fprintf(stderr, "  %s (what it added, so that --disallow-site takes back exactly that)\n",
                     qPrintable(PolicyRecordPath(root)));
        return 1;
    }
    // One failed file is enough for exit code 1, but the remaining changes are still printed and
    // the service's own configuration below is still updated.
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
