#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace plandor {

// Places a window's outer frame, frame included, at a given rectangle of the screen, or inside
// the screen's available area where the rectangle does not fit there, and keeps its outer size.
// A window manager's frame is known only once the window is mapped and framed, so the client
// area is fitted whenever the frame shows or changes; a size the user chose since the last fit
// is left alone.
class OuterSize : public QObject {
    Q_OBJECT
public:
    // Lives as long as window.
    OuterSize(QWidget& window, const QRect& outer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    QWidget& window_;
    const QSize outer_;
    // The frame that the client area was last fitted to; none until the window manager adds one.
    QSize fittedFrame_{0, 0};
};

} // namespace plandor
