#include "ui/WindowFont.h"

#include <QFontDatabase>

namespace plandor {

QFont WindowFont() {
    const QString designed = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(designed)) {
        QFont font(designed);
        font.setPixelSize(11);
        return font;
    }
    // DejaVu Sans Condensed at 10 pixels is about as wide as the designed font at 11.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}

} // namespace plandor
