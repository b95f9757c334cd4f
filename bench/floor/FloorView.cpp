// The floor for start-up and memory: a window of the main window's size that shows an empty
// OpenGL view of the same kind and size (a native GL window in a container) and only clears.
#include <QApplication>
#include <QOpenGLContext>
#include <QPalette>
#include <QWidget>
#include <QWindow>

#include <GL/gl.h>

namespace {

class ClearView : public QWindow {
public:
    ClearView() { setSurfaceType(QWindow::OpenGLSurface); }

protected:
    void exposeEvent(QExposeEvent*) override {
        if (!isExposed())
            return;
        if (!context_.isValid()) {
            context_.setFormat(requestedFormat());
            context_.create();
        }
        context_.makeCurrent(this);
        const QColor background = QGuiApplication::palette().color(QPalette::Window);
        glViewport(0, 0, width(), height());
        glClearColor(background.redF(), background.greenF(), background.blueF(), 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        context_.swapBuffers(this);
        context_.doneCurrent();
    }

private:
    QOpenGLContext context_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QWidget* container = QWidget::createWindowContainer(new ClearView, &window);
    container->setGeometry(0, 0, 985, 713);
    window.setGeometry(192, 114, 1088, 750);
    window.show();
    return app.exec();
}
