// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/LoadGuard.h"

#include "news/NewsLog.h"
#include "news/PageTitle.h"

#include <QPointer>
#include <QVariantList>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace zephyr::news {

namespace {

// Before the new document is committed the page still holds the last one,
// which is complete: only a document in the middle of arriving is measured.
QString measureScript() {
    // The length and the start travel separately, so at most kTitleWithin characters are copied
    // out of the page however long the document is.
    return QStringLiteral(
               "(function () {"
               "  if (document.readyState !== 'loading' || !document.documentElement) return null;"
               "  var html = document.documentElement.outerHTML;"
               "  return [html.length, html.substring(0, %1)];"
               "})()")
        .arg(kTitleWithin);
}

}  // namespace

LoadGuard::LoadGuard(QWebEngineView& view, QObject* parent) : QObject(parent), view_(view) {
    tick_.setInterval(500);
    connect(&tick_, &QTimer::timeout, this, &LoadGuard::look);
}

void LoadGuard::watch() {
    // A new number for each load lets answers that were asked for during an earlier one be
    // recognised and dropped.
    ++generation_;
    tick_.start();
}

void LoadGuard::finished() { tick_.stop(); }

void LoadGuard::look() {
    // The script's answer comes back later, when this object may be gone or another load begun;
    // the guarded pointer and the copied number detect both.
    const QPointer<LoadGuard> self(this);
    const quint64 generation = generation_;
    view_.page()->runJavaScript(measureScript(), [self, generation](const QVariant& result) {
        // A stopped tick means the load has ended, shown its title or been given up, so a late
        // measurement no longer counts.
        if (!self || generation != self->generation_ || !self->tick_.isActive()) return;
        const QVariantList measured = result.toList();
        // The script's null becomes an empty list and ends here, leaving the next tick to ask
        // again.
        if (measured.size() != 2) return;
        const auto length = static_cast<std::size_t>(measured[0].toLongLong());
        const std::string start = measured[1].toString().toStdString();
        switch (judgePartialPage(length, start)) {
        case PartialPage::Undecided: break;
        case PartialPage::NewsTitleSeen: self->tick_.stop(); break;
        case PartialPage::NotNews: self->stopLoad(generation, "no news page title near its top"); break;
        }
    });
}

void LoadGuard::giveUp() {
    tick_.stop();
    const QPointer<LoadGuard> self(this);
    const quint64 generation = generation_;
    // While a server has not answered, the page still holds its previous, complete document, so
    // "loading" singles out a document that is arriving.
    view_.page()->runJavaScript(QStringLiteral("document.readyState"), [self, generation](const QVariant& state) {
        if (self && state.toString() == QLatin1String("loading"))
            self->stopLoad(generation, "still arriving when the error panel showed");
    });
}

void LoadGuard::stopLoad(quint64 generation, const char* why) {
    if (generation != generation_) return;  // a refresh began another load since
    tick_.stop();
    qCDebug(lcNews) << "page load stopped:" << why;
    view_.stop();
}

}  // namespace zephyr::news
