// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/ui/AboutBox.h"

#include "core/ProgramTitle.h"
#include "core/ProjectAddresses.h"
#include "core/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace zephyr::tray {

namespace {
// Lays out a small fixed-size dialog: one frame holding a column of centred labels, the last two
// of them links. A click on a link opens nothing here; it leaves the dialog as mailClicked() or
// siteClicked(), and whoever is connected acts on it. The sizes are in twips, 1440 to the inch, so
// at 96 dpi (15 twips a pixel) 4215 by 2100 comes to 281 by 140 pixels.
constexpr int kWidthTwips = 4215;
constexpr int kHeightTwips = 2100;

QLabel* line(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A line that reads as a link and is clicked as one; the program decides how
// to open it.
QLabel* link(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    // The "#" is only a target that makes the label emit linkActivated; the signals it is
    // connected to carry no address. Escaping keeps a & or < in the text from being read as
    // markup.
    QLabel* label = line(parent, name, QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(tip);
    // Read as the address, not its markup.
    label->setAccessibleName(text);
    label->setAccessibleDescription(tip);
    return label;
}
}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("About Zephyr ..."));  // not translated: English in either language
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* lines = new QVBoxLayout(frame);
    // The title is a string_view, so its length is passed along rather than relying on a
    // terminating zero.
    lines->addWidget(line(frame, "Version", QString::fromUtf8(kProgramTitle.data(), qsizetype(kProgramTitle.size()))));
    lines->addWidget(line(frame, "Motto", tr("一行命令，打开一切；音乐与歌词随行。")));
    QLabel* licenseLine = line(frame, "License", tr("许可证：GPL-3.0-or-later"));
    licenseLine->setToolTip(tr("本程序按 GNU 通用公共许可证第 3 版或更高版本发布，不提供任何担保。"));
    lines->addWidget(licenseLine);
    const QString mail = QString::fromStdString(projectMail());
    QLabel* mailLine = link(frame, "Mail", mail, tr("点击进入"));
    connect(mailLine, &QLabel::linkActivated, this, &AboutBox::mailClicked);
    lines->addWidget(mailLine);
    QLabel* siteLine = link(frame, "Site", QString::fromStdString(projectSite()), tr("欢迎光临 Zephyr 的小站"));
    connect(siteLine, &QLabel::linkActivated, this, &AboutBox::siteClicked);
    lines->addWidget(siteLine);
    lines->setContentsMargins(4, 4, 4, 4);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 8);
    outer->addWidget(frame);

    // Centred on the screen it opens on.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        // Needs the fixed size set above. A 281 by 140 box on a 1920 by 1080 screen at the origin
        // goes from the centre (959, 539) to (819, 469). Without a screen the position is left to
        // the window system.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

}  // namespace zephyr::tray
