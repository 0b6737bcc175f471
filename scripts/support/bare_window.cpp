// The benchmark's yardstick: the least that Qt needs to show a window with one button. The button
// stands where the chooser's first does, so that the same pixels tell when either is on screen.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application{argc, argv};
    QWidget window;
    window.setGeometry(395, 392, 409, 79);
    QPushButton button{"Muy Fácil", &window};
    button.setGeometry(8, 16, 73, 49);
    window.show();
    return QApplication::exec();
}
