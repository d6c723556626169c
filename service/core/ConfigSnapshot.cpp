#include "service/core/ConfigSnapshot.h"

#include "service/core/ServiceConfig.h"

#include <QFile>

#include <ctime>
#include <list>
#include <mutex>
#include <sys/stat.h>

namespace {
// What tells one version of a file from another without reading it.
struct TFileStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};   // status change: set by the kernel on every write, never by a program

    bool operator==(const TFileStamp& other) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
               same(modified, other.modified) && same(changed, other.changed);
    }
};

TFileStamp stampOf(const QString& path)
{
    TFileStamp stamp;
    struct stat info
    {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return stamp;
}

// File systems keep times in steps (a kernel tick, on some a second or two): a file written
// again within the same step as the reading before could keep its times and size. A file that
// changed less than this before it was read is read again next time, until it has rested.
constexpr time_t kSettleSec = 2;

struct TCached
{
    QString path;
    TFileStamp stamp;
    std::shared_ptr<const TConfigSnapshot> snapshot;
};

// A few files: the service's own, and those tests and --config-dir name.
constexpr size_t kKeptFiles = 4;

std::mutex g_mutex;
std::list<TCached> g_cache;   // the most recently used first

std::shared_ptr<const TConfigSnapshot> readSnapshot(const QString& path)
{
    auto snapshot = std::make_shared<TConfigSnapshot>(TConfigSnapshot{TIniFile(path), {}, {}});
    snapshot->originRules = ReadOriginRules(snapshot->ini, &snapshot->originProblem);
    snapshot->originRules.buildIndex();
    return snapshot;
}
}   // namespace

std::shared_ptr<const TConfigSnapshot> ConfigSnapshot(const QString& path)
{
    const std::lock_guard lock(g_mutex);
    const TFileStamp now = stampOf(path);
    for (auto entry = g_cache.begin(); entry != g_cache.end(); ++entry) {
        if (entry->path != path)
            continue;
        if (entry->stamp == now) {
            g_cache.splice(g_cache.begin(), g_cache, entry);
            return entry->snapshot;
        }
        g_cache.erase(entry);
        break;
    }
    timespec readAt{};
    ::clock_gettime(CLOCK_REALTIME, &readAt);
    std::shared_ptr<const TConfigSnapshot> snapshot = readSnapshot(path);
    // A file that changed while it was read, or could not be read, is not kept.
    // Nor is one that changed just before: it is read again until it has rested.
    const bool settled = !now.exists || (now.changed.tv_sec + kSettleSec < readAt.tv_sec &&
                                         now.modified.tv_sec + kSettleSec < readAt.tv_sec);
    if (!settled || snapshot->ini.readFailed() || !(stampOf(path) == now))
        return snapshot;
    g_cache.push_front(TCached{path, now, snapshot});
    if (g_cache.size() > kKeptFiles)
        g_cache.pop_back();
    return snapshot;
}

void ForgetConfigSnapshot(const QString& path)
{
    const std::lock_guard lock(g_mutex);
    g_cache.remove_if([&path](const TCached& entry) { return entry.path == path; });
}
