// SPDX-License-Identifier: MIT
// The thin layer between the game's windows and Qt Widgets: twips, colour values,
// centring, fonts, plain-text labels, and message boxes behind an interface.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>

class QLabel;
class QWidget;

namespace finestre {

// 15 twips to the pixel; positions round to the nearest pixel.
constexpr int TwipPerPixel = 15;
int twipToPixel(int twip);
QRect twipRect(int left, int top, int width, int height);
// Places a child control with its place and size given in twips.
void place(QWidget* w, int left, int top, int width, int height);
// Gives a top-level window the client size width x height in twips.
void setClientSizeTwips(QWidget* w, int width, int height);

// Colour values are red + 256 * green + 65536 * blue.
QColor fromColourValue(std::int32_t v);
std::int32_t toColourValue(const QColor& c);

// Top-left so that the window's outer frame sits in the middle of its screen.
void centerOnScreen(QWidget* w);

// Qt's own texts (standard buttons, file pickers) in Italian, from qtbase_it in the given
// folder (by default the one Qt was installed with). Call it once the application exists
// and before the first window. Without the file the English texts stay and it returns
// false.
bool loadQtTranslations(const QString& folder = QString());

// The dialogs' sans serif at the given point size, expressed in pixels at 96 dpi so that
// text keeps fitting its fixed-size controls on screens that report another DPI.
QFont sansFont(double points, bool bold = false);

// A label that shows its text literally: names typed by the user are never markup.
void makePlainText(QLabel* label);

// Light grey (192, 192, 192), the dialogs' background.
void setBackground(QWidget* w, const QColor& c);

} // namespace finestre

// Message boxes. The real one wraps QMessageBox; tests script the answers, since a widget
// test that meets a real modal box would wait for ever.
class Dialoghi {
public:
    enum class Icona { Informazione, Avviso, Errore, Domanda };
    enum class Risposta { Ok, Si, No };
    virtual ~Dialoghi() = default;
    virtual Risposta chiedi(QWidget* parent, const QString& testo, const QString& titolo,
                            Icona icona, bool siNo, Risposta predefinita) = 0;
};

class DialoghiVeri : public Dialoghi {
public:
    Risposta chiedi(QWidget* parent, const QString& testo, const QString& titolo, Icona icona,
                    bool siNo, Risposta predefinita) override;
};
