// The floor for start-up time and memory: an empty window with the agreement window's place and colour.
// It loads its font, as any window that is to show a word must.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setGeometry(150, 124, 475, 314);
    window.setPalette(QColor(0, 0, 128));
    window.fontInfo().family();
    window.show();
    return QApplication::exec();
}
