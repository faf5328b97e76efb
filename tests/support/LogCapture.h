// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Catches what is logged while it lives, with the category it went to.
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace zephyr::test {

class LogCapture {
public:
    struct Line {
        QtMsgType type;
        std::string category;
        std::string text;
    };

    LogCapture() {
        lines().clear();
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            lines().push_back({type, context.category ? context.category : "", text.toStdString()});
        });
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines logged under one category.
    std::vector<Line> in(const std::string& category) const {
        std::vector<Line> found;
        for (const auto& line : lines())
            if (line.category == category) found.push_back(line);
        return found;
    }

private:
    static std::vector<Line>& lines() {
        static std::vector<Line> all;
        return all;
    }
    QtMessageHandler previous_ = nullptr;
};

}  // namespace zephyr::test
