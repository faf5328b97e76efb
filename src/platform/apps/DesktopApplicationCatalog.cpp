// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/apps/ApplicationCatalog.h"
#include "platform/apps/AppsLog.h"
#include "platform/apps/DesktopApplications.h"
#include "platform/apps/PinyinSpeller.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <mutex>

namespace zephyr::platform {

namespace {

// Keeps a shared, read-only list of applications up to date. Starting it sets the folders, watches
// them and reads them on a worker thread; a folder change restarts a short timer that leads to
// another reading. The worker replaces the list under the mutex, and the finished handler then
// announces the change.
class DesktopApplicationCatalog final : public ApplicationCatalog {
public:
    DesktopApplicationCatalog() {
        // Changes come in bursts (a package installs many entries): read once after.
        settle_.setSingleShot(true);
        settle_.setInterval(300);
        connect(&settle_, &QTimer::timeout, this, &DesktopApplicationCatalog::readAgain);
        // Each change restarts the wait: changes at 0, 100 and 250 ms lead to one reading at about
        // 550 ms.
        connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
    }

    ~DesktopApplicationCatalog() override {
        if (worker_) {
            // The worker uses this object's mutex and list, so it must end before they are
            // destroyed.
            worker_->wait();
            delete worker_;
        }
    }

    Applications applications() const override {
        // The lock covers only the pointer copy; a caller's list stays alive and unchanged after a
        // newer one replaces it.
        const std::lock_guard lock(mutex_);
        return applications_;
    }

    void start() override {
        folders_ = applicationFolders();
        watch();
        readAgain();
    }

private:
    void watch() {
        // A folder that is not there yet is watched through its parent, so an
        // applications folder made later is seen too.
        QStringList paths;
        for (const auto& folder : folders_) {
            const QString path = QString::fromStdString(folder.string());
            if (QFileInfo(path).isDir()) {
                paths << path;
                // The watcher does not look below a folder, so direct subfolders are added by
                // name.
                for (const QString& sub : QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                    paths << path + '/' + sub;
            } else {
                QDir up = QFileInfo(path).dir();
                while (!up.exists() && !up.isRoot()) up.setPath(QFileInfo(up.path()).path());
                paths << up.path();
            }
        }
        // Dropping the old paths first leaves no stale parent watched once the real folder exists.
        if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
        if (!paths.isEmpty()) watcher_.addPaths(paths);
    }

    void readAgain() {
        if (worker_ && worker_->isRunning()) {
            again_ = true;  // read once more when this reading is done
            return;
        }
        delete worker_;
        // Watching before reading means a change made during the reading still triggers another.
        watch();
        // The worker gets its own copy, so folders_ needs no lock.
        const auto folders = folders_;
        worker_ = QThread::create([this, folders] {
            // ICU's Han rules take megabytes: held only while reading.
            const PinyinSpeller pinyin;
            auto read = std::make_shared<const std::vector<ApplicationEntry>>(readApplications(folders, pinyin));
            {
                // The slow reading is already done here, so applications() waits only for a
                // pointer swap.
                const std::lock_guard lock(mutex_);
                applications_ = std::move(read);
            }
        });
        // With this object as context, the handler runs on its thread, so again_ needs no lock.
        connect(worker_, &QThread::finished, this, [this] {
            qCDebug(lcApps) << "applications read:" << (applications() ? applications()->size() : 0);
            emit changed();
            if (again_) {
                again_ = false;
                readAgain();
            }
        });
        worker_->start(QThread::LowPriority);
    }

    std::vector<std::filesystem::path> folders_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    QThread* worker_ = nullptr;
    bool again_ = false;
    mutable std::mutex mutex_;
    Applications applications_ = std::make_shared<const std::vector<ApplicationEntry>>();
};

}  // namespace

std::unique_ptr<ApplicationCatalog> makeDesktopApplicationCatalog() {
    return std::make_unique<DesktopApplicationCatalog>();
}

}  // namespace zephyr::platform
