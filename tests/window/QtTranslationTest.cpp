// Qt's own texts in the user's language: a field's context menu.
#include "app/PlandorApplication.h"
#include "ui/TSpinEdit.h"

#include <QAction>
#include <QLocale>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace plandor {
namespace {

QStringList ContextMenuEntries(const QLocale& locale) {
    QTranslator translator;
    InstallQtTranslation(translator, locale);
    TSpinEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text();
    return entries;
}

TEST(QtTranslationTest, ASlovakUserGetsTheFieldsContextMenuInSlovak) {
    const QStringList slovak{"&Späť\tCtrl+Z",        "Zn&ovu\tCtrl+Shift+Z", "Vys&trihnúť\tCtrl+X",
                             "&Kopírovať\tCtrl+C",   "V&ložiť\tCtrl+V",      "Odstrániť",
                             "Vybrať všetko\tCtrl+A"};
    EXPECT_EQ(ContextMenuEntries(QLocale(QLocale::Slovak, QLocale::Slovakia)), slovak);
}

TEST(QtTranslationTest, AnEnglishUserKeepsEnglish) {
    const QStringList english{"&Undo\tCtrl+Z",     "&Redo\tCtrl+Shift+Z", "Cu&t\tCtrl+X",
                              "&Copy\tCtrl+C",     "&Paste\tCtrl+V",      "Delete",
                              "Select All\tCtrl+A"};
    EXPECT_EQ(ContextMenuEntries(QLocale(QLocale::English, QLocale::UnitedStates)), english);
}

} // namespace
} // namespace plandor
