// TALVORIN: the desktop program.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("TALVORIN");
    window.setWindowTitle("TALVORIN");
    window.show();
    return app.exec();
}
