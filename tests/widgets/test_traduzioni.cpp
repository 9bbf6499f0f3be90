// SPDX-License-Identifier: MIT
// Qt's own texts in Italian: the standard buttons of a message box read as an Italian
// desktop shows them, and stay in English when the translations are missing.
#include "finestre.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Testo(QMessageBox::StandardButton b) {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    return box.button(b)->text().remove(QLatin1Char('&'));
}

} // namespace

TEST(TraduzioniQt, PulsantiStandardInItaliano) {
    // Without the translation file the English texts stay.
    QTemporaryDir vuota;
    EXPECT_FALSE(finestre::loadQtTranslations(vuota.path()));
    EXPECT_EQ(Testo(QMessageBox::Yes), "Yes");

    ASSERT_TRUE(finestre::loadQtTranslations());
    EXPECT_EQ(Testo(QMessageBox::Yes), QStringLiteral("S\u00ec"));
    EXPECT_EQ(Testo(QMessageBox::No), "No");
    EXPECT_EQ(Testo(QMessageBox::Ok), "OK");
}
