// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for start-up measurements: the smallest Qt program that shows a
// window of the command box's size the same way the box is shown. With
// "--controls" it also carries the box's text box, button and caption, which
// cost the style and font set-up any window with text pays.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    w.setFixedSize(340, 100);
    w.move(17, 344);
    if (argc > 1 && std::strcmp(argv[1], "--controls") == 0) {
        (new QLineEdit(&w))->setGeometry(20, 56, 230, 21);
        (new QPushButton(QString::fromUtf8("确 定"), &w))->setGeometry(256, 56, 65, 22);
        (new QLabel("Zephyr", &w))->move(30, 5);
    }
    w.show();
    return app.exec();
}
