// The floor for start-up time and memory: a bare window with the agreement window's place and colour.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setGeometry(150, 124, 475, 314);
    window.setPalette(QColor(0, 0, 128));
    window.show();
    return QApplication::exec();
}
