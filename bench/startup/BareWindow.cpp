// The reference for start-up measurements: the smallest Qt program that shows a
// window of the command box's size the same way the box is shown.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    w.setFixedSize(340, 100);
    w.move(17, 344);
    w.show();
    return app.exec();
}
