// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "About Zephyr ...": the version, a line about the program, its license, and
// the project's mail and web addresses, whose clicks the program opens with the
// browser rule.
#include <QDialog>

namespace zephyr::tray {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

signals:
    void mailClicked();
    void siteClicked();
};

}  // namespace zephyr::tray
