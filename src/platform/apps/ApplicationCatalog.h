// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The installed applications the box's list offers.
#include "platform/apps/ApplicationEntry.h"

#include <QObject>
#include <memory>
#include <vector>

namespace zephyr::platform {

using Applications = std::shared_ptr<const std::vector<ApplicationEntry>>;

class ApplicationCatalog : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The applications as last read; empty until the first reading is done.
    virtual Applications applications() const = 0;
    // Reads the applications without holding up the caller, and again when
    // their folders change.
    virtual void start() = 0;

signals:
    void changed();
};

// The desktop's own: the data folders' desktop entries read through GIO on a
// worker thread, the folders watched. Failures are logged under "zephyr.apps".
std::unique_ptr<ApplicationCatalog> makeDesktopApplicationCatalog();

}  // namespace zephyr::platform
